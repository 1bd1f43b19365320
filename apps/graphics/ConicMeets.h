// Where lines meet a conic given by its quadratic form: the system of the
// linear equations and the form handed to the linear-quadratic solver.
// The count of points is returned; with fail set nothing is written and
// the count means nothing; one point is written to p1, two to p1 and p2.
#pragma once

#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/SVector.h"
#include "apps/graphics/SVector3D.h"

// The line a·x + b·y + c = 0.
int solve_quadratic_form_linear(quadratic_form& q, SCReal a, SCReal b, SCReal c, s_vector& p1, s_vector& p2,
                                int& fail);
// The homogeneous line a·x + b·y + c·w = 0; the solver holds one of the
// three coordinates at 1.
int solve_quadratic_form_linear(quadratic_form& q, SCReal a, SCReal b, SCReal c, s_vector3D& p1, s_vector3D& p2,
                                int& fail);
// a1·x + b1·y + c1·w = d1 and a2·x + b2·y + c2·w = d2 with the homogeneous
// conic.
int solve_quadratic_form_linears(quadratic_form& q, SCReal a1, SCReal b1, SCReal c1, SCReal d1, SCReal a2,
                                 SCReal b2, SCReal c2, SCReal d2, s_vector3D& p1, s_vector3D& p2, int& fail);
