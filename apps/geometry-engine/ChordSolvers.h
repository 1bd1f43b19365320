// Front ends of the dense solvers for the circle steps: a 3 × 3 linear
// system, and the line in (X, Y, Z) space given by two planes met with a
// cylinder or a double cone (the centres and radii (X, Y, R) of circles at
// a distance from, or tangent to, a given circle).
#pragma once

#include "apps/graphics/SVector.h"
#include "apps/graphics/SVector3D.h"

// Rows A1..A3 against b1..b3; singular 1 and (0, 0, 0) when there is no
// single solution (pivots below 1e-10 count as zero).
s_vector3D solvelinears(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector3D a3, SCReal b3,
                        int& singular);
// A1·X = b1, A2·X = b2 met with (X.x − c.x)² + (X.y − c.y)² = rho². Both
// outputs are written; the count says how many are solutions.
int s_cylinderchord(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector centre, SCReal rho,
                    s_vector3D& p1, s_vector3D& p2, int& flag);
// The same line met with (X.x − a.x)² + (X.y − a.y)² − (X.z − a.z)² = rho².
int s_hyperboloidchord(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector3D apex, SCReal rho,
                       s_vector3D& p1, s_vector3D& p2, int& flag);
// k ≠ 0: the cone with apex (w.x, w.y, k·w.z); k = 0: the cylinder about
// (w.x, w.y) of radius √(w.z² + r²) (the square itself when tiny).
int gspecialhchord(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector3D w, SCReal r, int k,
                   s_vector3D& p1, s_vector3D& p2, int& flag);
