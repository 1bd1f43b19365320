/*
 * Stores a conic as nine matrix entries in row order and answers questions about it by plain
 * matrix arithmetic. set_coefficients writes each off-diagonal coefficient to both of its places,
 * and the other methods count on that symmetry: evaluate reads one copy and doubles it, and
 * find_inverse works out six entries instead of nine. Meetings with lines are handed to the free
 * solvers, with the form itself as their first argument.
 */
#include "apps/graphics/QuadraticForm.h"

#include "apps/graphics/ConicMeets.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/Transform.h"

quadratic_form::quadratic_form() {
    const SCReal one(real_one), z;
    set_coefficients(one, one, z, z, z, -one);
}

quadratic_form::quadratic_form(SCReal a, SCReal b, SCReal c, SCReal d, SCReal e, SCReal f) {
    set_coefficients(a, b, c, d, e, f);
}

void quadratic_form::set_coefficients(SCReal a, SCReal b, SCReal c, SCReal d, SCReal e, SCReal f) {
    m[0] = a;
    m[4] = b;
    m[8] = f;
    m[1] = m[3] = c;
    m[2] = m[6] = d;
    m[5] = m[7] = e;
}

SCReal quadratic_form::evaluate(s_point p) const {
    const SCReal two(plane::kTwo);
    const SCReal quad = (m[0] * p.x * p.x + m[4] * p.y * p.y) + two * m[1] * p.x * p.y;
    const SCReal lin = (two * m[2] * p.x + two * m[5] * p.y) + m[8];
    return quad + lin;
}

SCReal quadratic_form::evaluate(s_vector3D v) const {
    const SCReal two(plane::kTwo);
    const SCReal quad = m[0] * v.x * v.x + m[4] * v.y * v.y + two * m[1] * v.x * v.y;
    const SCReal lin = two * m[2] * v.x * v.z + two * m[5] * v.y * v.z + m[8] * v.z * v.z;
    return quad + lin;
}

bool quadratic_form::is_close_to(const quadratic_form& o, SCReal tol) const {
    // The comparison is negated so that an undefined difference, for which it does not hold,
    // counts as not close.
    for (int i = 0; i < 9; ++i)
        if (!(fabs(m[i] - o.m[i]) <= tol)) return false;
    return true;
}

bool quadratic_form::find_inverse(quadratic_form& out) const {
    const SCReal two(plane::kTwo);
    const SCReal det = m[0] * m[4] * m[8] - m[0] * m[5] * m[5] - m[4] * m[2] * m[2] - m[1] * m[1] * m[8] +
                       two * m[1] * m[2] * m[5];
    // An undefined determinant has no inverse either.
    if (!(fabs(det) >= plane::kTiny)) return false;
    // Each entry is a cofactor divided by det. The arguments are worked out before out is written,
    // so out may be this same form. For the unit circle det is -1, and the result is again (1, 1,
    // 0, 0, 0, -1).
    const SCReal r = SCReal(real_one) / det;
    out.set_coefficients((m[4] * m[8] - m[5] * m[5]) * r, (m[0] * m[8] - m[2] * m[2]) * r,
                         (m[2] * m[5] - m[1] * m[8]) * r, (m[1] * m[5] - m[4] * m[2]) * r,
                         (m[1] * m[2] - m[0] * m[5]) * r, (m[0] * m[4] - m[1] * m[1]) * r);
    return true;
}

// Computes nᵀ·m·n, since a point of the image lies on the new conic when n takes it back onto the
// old one. For a shift by (2, 0) the unit circle gets D = -2 and F = 3, which is (x - 2)² + y² =
// 1.
void quadratic_form::apply_transform(const transform& t) {
    const SCReal* n = t.inv;
    SCReal p[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SCReal s;
            for (int k = 0; k < 3; ++k) s = s + m[3 * i + k] * n[3 * k + j];
            p[3 * i + j] = s;
        }
    // m can be overwritten from here on because the old matrix is fully absorbed in p.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SCReal s;
            for (int k = 0; k < 3; ++k) s = s + n[3 * k + i] * p[3 * k + j];
            m[3 * i + j] = s;
        }
}

int quadratic_form::solve_linear(SCReal a, SCReal b, SCReal c, s_vector& p1, s_vector& p2, int& fail) {
    return solve_quadratic_form_linear(*this, a, b, c, p1, p2, fail);
}

int quadratic_form::solve_linear(SCReal a, SCReal b, SCReal c, s_vector3D& p1, s_vector3D& p2, int& fail) {
    return solve_quadratic_form_linear(*this, a, b, c, p1, p2, fail);
}

int quadratic_form::solve_linears(SCReal a1, SCReal b1, SCReal c1, SCReal d1, SCReal a2, SCReal b2, SCReal c2,
                                  SCReal d2, s_vector3D& p1, s_vector3D& p2, int& fail) {
    return solve_quadratic_form_linears(*this, a1, b1, c1, d1, a2, b2, c2, d2, p1, p2, fail);
}
