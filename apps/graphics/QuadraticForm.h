// A plane conic as the symmetric 3×3 matrix of its equation
// A·x² + B·y² + 2C·xy + 2D·x + 2E·y + F = 0 (rows (A, C, D), (C, B, E),
// (D, E, F)): evaluated at points, moved by affine maps, inverted for
// tangency and met with lines. A plain value; the default is the unit
// circle.
#pragma once

#include "apps/graphics/SVector.h"
#include "apps/graphics/SVector3D.h"
#include "core/SCReal.h"

class transform;

class quadratic_form {
public:
    // x² + y² - 1.
    quadratic_form();
    quadratic_form(SCReal a, SCReal b, SCReal c, SCReal d, SCReal e, SCReal f);

    void set_coefficients(SCReal a, SCReal b, SCReal c, SCReal d, SCReal e, SCReal f);
    SCReal evaluate(s_point p) const;
    // The homogeneous value at (x, y, w).
    SCReal evaluate(s_vector3D v) const;
    // Every entry within tol (inclusive).
    bool is_close_to(const quadratic_form& o, SCReal tol) const;
    // The inverse matrix (the dual conic) into out; false, and out
    // untouched, when the determinant is below 1e-10.
    bool find_inverse(quadratic_form& out) const;
    // Becomes the form of the image of the conic under t.
    void apply_transform(const transform& t);
    // Where the line a·x + b·y + c = 0 meets the conic: the count (0-2) of
    // points written. fail set means the elimination failed: nothing is
    // written and the count means nothing.
    int solve_linear(SCReal a, SCReal b, SCReal c, s_vector& p1, s_vector& p2, int& fail);
    // The same for the homogeneous line a·x + b·y + c·w = 0; one coordinate
    // of each answer is held at 1.
    int solve_linear(SCReal a, SCReal b, SCReal c, s_vector3D& p1, s_vector3D& p2, int& fail);
    // The homogeneous conic with a1·x + b1·y + c1·w = d1 and
    // a2·x + b2·y + c2·w = d2.
    int solve_linears(SCReal a1, SCReal b1, SCReal c1, SCReal d1, SCReal a2, SCReal b2, SCReal c2, SCReal d2,
                      s_vector3D& p1, s_vector3D& p2, int& fail);

    SCReal m[9];
};
