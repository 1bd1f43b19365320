/*
 * Hands line equations and the conic's matrix to s_linearquad, which counts from 1, and unpacks
 * its solutions into vectors. The variants differ in the number of unknowns and equations and in
 * whether one unknown has a prescribed value. The working arrays are local because the solver
 * reorders and overwrites them.
 */
#include "apps/graphics/ConicMeets.h"

#include "apps/graphics/DenseSolvers.h"

namespace {

// The form's matrix as the quadratic of the solver (rows and columns 1-3).
void LoadForm(const quadratic_form& q, SCReal (*B)[6]) {
    // The matrix is stored by rows, so m[5] goes to B[2][3].
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) B[i + 1][j + 1] = q.m[3 * i + j];
}

} // namespace

int solve_quadratic_form_linear(quadratic_form& q, SCReal a, SCReal b, SCReal c, s_vector& p1, s_vector& p2,
                                int& fail) {
    SCReal A[2][5], rhs[2], B[4][6], d[5], x1[5], x2[5];
    A[1][1] = a;
    A[1][2] = b;
    // The constant changes sides, hence the minus.
    rhs[1] = -c;
    LoadForm(q, B);
    const int n = s_linearquad(2, A, rhs, x1, x2, &fail, B, 0, d);
    if (fail) return 0;
    if (n >= 1) p1 = s_vector(x1[1], x1[2]);
    if (n == 2) p2 = s_vector(x2[1], x2[2]);
    return n;
}

int solve_quadratic_form_linear(quadratic_form& q, SCReal a, SCReal b, SCReal c, s_vector3D& p1, s_vector3D& p2,
                                int& fail) {
    SCReal A[2][5], rhs[2], B[5][6], d[5], x1[5], x2[5];
    A[1][1] = a;
    A[1][2] = b;
    A[1][3] = c;
    // All three entries are 1 because the solver's reordering decides which coordinate is held.
    // Row and column 4 of B stay zero, as the homogeneous form has no separate constant.
    for (int i = 1; i <= 3; ++i) d[i] = SCReal(real_one);
    LoadForm(q, B);
    const int n = s_linearquad(3, A, rhs, x1, x2, &fail, B, 1, d);
    if (fail) return 0;
    if (n >= 1) p1 = s_vector3D(x1[1], x1[2], x1[3]);
    if (n == 2) p2 = s_vector3D(x2[1], x2[2], x2[3]);
    return n;
}

int solve_quadratic_form_linears(quadratic_form& q, SCReal a1, SCReal b1, SCReal c1, SCReal d1, SCReal a2,
                                 SCReal b2, SCReal c2, SCReal d2, s_vector3D& p1, s_vector3D& p2, int& fail) {
    SCReal A[3][5], rhs[3], B[5][6], d[5], x1[5], x2[5];
    A[1][1] = a1, A[1][2] = b1, A[1][3] = c1, rhs[1] = d1;
    A[2][1] = a2, A[2][2] = b2, A[2][3] = c2, rhs[2] = d2;
    LoadForm(q, B);
    // Two equations in three unknowns leave one free, so nothing is prescribed and d only goes
    // along with the swaps.
    const int n = s_linearquad(3, A, rhs, x1, x2, &fail, B, 0, d);
    if (fail) return 0;
    if (n >= 1) p1 = s_vector3D(x1[1], x1[2], x1[3]);
    if (n == 2) p2 = s_vector3D(x2[1], x2[2], x2[3]);
    return n;
}
