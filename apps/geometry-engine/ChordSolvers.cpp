/*
 * Recasts conditions on a point (X, Y, Z) as arrays for the dense solvers and turns the answers
 * back into vectors. Planes carries two plane equations into both chord functions and two
 * candidate points out again, while gspecialhchord chooses between those functions by k. The
 * returned count has to be read before either point is used.
 */
#include "apps/geometry-engine/ChordSolvers.h"

#include "apps/graphics/DenseSolvers.h"
#include "apps/graphics/PlaneReals.h"

namespace {

// Two planes as the solver's 1-based rows.
struct Planes {
    // Row 0 and column 0 are left unset so that indices start at 1; columns 1 to 3 are filled,
    // matching the dimension 3 passed to the solvers.
    SCReal A[3][5];
    SCReal rhs[3];
    SCReal x1[5];
    SCReal x2[5];
    Planes(const s_vector3D& a1, const SCReal& b1, const s_vector3D& a2, const SCReal& b2) {
        for (int j = 0; j < 3; ++j) {
            A[1][j + 1] = a1.component(j);
            A[2][j + 1] = a2.component(j);
        }
        rhs[1] = b1;
        rhs[2] = b2;
    }
    void Out(s_vector3D& p1, s_vector3D& p2) const {
        p1 = s_vector3D(x1[1], x1[2], x1[3]);
        p2 = s_vector3D(x2[1], x2[2], x2[3]);
    }
};

} // namespace

s_vector3D solvelinears(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector3D a3, SCReal b3,
                        int& singular) {
    UseNormalTiny = true;
    SCReal A[9], b[3] = {b1, b2, b3}, x[3];
    const s_vector3D* rows[3] = {&a1, &a2, &a3};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) A[3 * i + j] = rows[i]->component(j);
    singular = 0;
    s_newgauss(3, A, b, x, &singular, 3);
    if (singular) return s_vector3D();
    return s_vector3D(x[0], x[1], x[2]);
}

int s_cylinderchord(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector centre, SCReal rho,
                    s_vector3D& p1, s_vector3D& p2, int& flag) {
    Planes s(a1, b1, a2, b2);
    SCReal c[5] = {SCReal(), centre.x, centre.y, SCReal(), SCReal()};
    flag = 0;
    // The 2 limits the quadratic to X and Y, which makes the sphere a cylinder; Z follows from the
    // planes.
    const int n = s_spherechord(3, s.A, s.rhs, s.x1, s.x2, &flag, 0, 2, c, rho);
    s.Out(p1, p2);
    return n;
}

int s_hyperboloidchord(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector3D apex, SCReal rho,
                       s_vector3D& p1, s_vector3D& p2, int& flag) {
    Planes s(a1, b1, a2, b2);
    SCReal c[5] = {SCReal(), apex.x, apex.y, apex.z, SCReal()};
    flag = 0;
    // The array arguments select the dense solver's overload, so this is not a recursive call.
    const int n = s_hyperboloidchord(3, s.A, s.rhs, s.x1, s.x2, &flag, 0, 3, c, rho);
    s.Out(p1, p2);
    return n;
}

int gspecialhchord(s_vector3D a1, SCReal b1, s_vector3D a2, SCReal b2, s_vector3D w, SCReal r, int k,
                   s_vector3D& p1, s_vector3D& p2, int& flag) {
    // With rho zero the surface is a double cone: w.z = −5 and k = 1 ask for a distance of |Z + 5|
    // from (w.x, w.y), k = −1 for |Z − 5|.
    if (k != 0)
        return s_hyperboloidchord(a1, b1, a2, b2, s_vector3D(w.x, w.y, plane::Int(k) * w.z), SCReal(), p1, p2,
                                  flag);
    // For w.z = −5 and r = 0 this is 25 and rho is 5, so the sign of w.z does not matter here.
    const SCReal rho2 = w.z * w.z + r * r;
    const SCReal rho = rho2 > plane::kTiny ? sqrt(rho2) : rho2;
    return s_cylinderchord(a1, b1, a2, b2, s_vector(w.x, w.y), rho, p1, p2, flag);
}
