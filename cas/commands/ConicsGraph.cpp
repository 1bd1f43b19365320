/*
 * Turns six conic coefficients and a graph mode into equations that can be plotted.
 * alg_conics_graph checks the operands, reduces the coefficients to decimals in a CgConic and lets
 * cg_mode pick a builder, which returns a list of equations, or null when the conic does not fit
 * the mode. Rotated conics first pass through alg_rotate_formula, are built in the turned frame
 * and come back through alg_conics_reincline with the same angle. The builders share a CgContext
 * with the two variables and the parameter angle. A null result and an arithmetic failure both end
 * as error 16.
 */
#include "cas/commands/ConicsGraph.h"

#include <initializer_list>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FloatCleaning.h"

namespace {

// The coefficients are held as BCD reals; any arithmetic error is a Domain
// error of the mode.
struct CgFail {};

// Turns the kernel's error code into an exception, so a builder never carries on with the result
// of a failed division or root; alg_conics_graph catches it.
obcd cg_ok(obcd v, int err) {
    if (err) throw CgFail{};
    return v;
}
obcd cg_add(obcd a, obcd b) {
    int e = 0;
    const obcd r = real_add(a, b, &e);
    return cg_ok(r, e);
}
obcd cg_sub(obcd a, obcd b) {
    int e = 0;
    const obcd r = real_sub(a, b, &e);
    return cg_ok(r, e);
}
obcd cg_mul(obcd a, obcd b) {
    int e = 0;
    const obcd r = real_mult(a, b, &e);
    return cg_ok(r, e);
}
obcd cg_div(obcd a, obcd b) {
    int e = 0;
    const obcd r = real_div(a, b, &e);
    return cg_ok(r, e);
}
obcd cg_sqrt(obcd a) {
    int e = 0;
    const obcd r = real_sqrt(a, &e);
    return cg_ok(r, e);
}
// n is narrowed to 16 bits, so only small constants belong here.
obcd cg_num(int n) {
    obcd r;
    int_to_real(static_cast<int16_t>(n), &r);
    return r;
}
obcd cg_neg(obcd a) { return cg_sub(real_0(), a); }

// Values within rounding of 0 are 0.
obcd cg_clean(obcd a) { return real_is_less(real_fabs(a), moresmallnumber()) ? real_0() : a; }

// These three tests share the threshold of cg_clean, so exactly one of them holds for a given
// value. The shape decisions use them because a coefficient left by a rotation may miss 0 by
// rounding.
bool cg_zero(obcd a) { return real_is_zero(cg_clean(a)); }
bool cg_pos(obcd a) { return !cg_zero(a) && real_is_greater(a, real_0()); }
bool cg_negative(obcd a) { return !cg_zero(a) && real_is_less(a, real_0()); }

alg_expr_node* cg_real(obcd a) { return exCreateReal(cg_clean(a)); }

alg_expr_node* cg_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* cg_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }

// x and y are borrowed from the command node, which must outlive the builders. tau is a separate
// tree; cg_tau copies it because each trig node takes over its argument.
struct CgContext {
    const alg_expr_node* x;
    const alg_expr_node* y;
    alg_expr_node* tau;  // owned
};

alg_expr_node* cg_tau(const CgContext& c) { return alg_copy(c.tau); }
alg_expr_node* cg_trig(uint8_t tag, alg_expr_node* arg) { return alg_evaluate(alg_create_unary(tag, arg)); }

// Copies the borrowed variable and takes over e, so the finished equation does not depend on the
// command node.
alg_expr_node* cg_eq(const alg_expr_node* v, alg_expr_node* e) {
    return alg_create_binary(TAG_EQUAL, alg_copy(v), alg_clean_floats_solve(e));
}

// The list takes over the equations in the order given; alg_conics_reincline relies on the x
// equation coming first.
alg_expr_node* cg_list(std::initializer_list<alg_expr_node*> eqs) {
    alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* e : eqs) alg_append(l, e);
    return l;
}

// k·v² + l·v + m in the variable v.
alg_expr_node* cg_quadratic(obcd k, obcd l, obcd m, const alg_expr_node* v) {
    return cg_plus(cg_plus(cg_times(cg_real(k), alg_expression_to_power(alg_copy(v), alg_two())),
                           cg_times(cg_real(l), alg_copy(v))),
                   cg_real(m));
}

// u = (-P/Q)·v² + (-R/Q)·v + (-S/Q).
alg_expr_node* alg_conics_make_parabola(const alg_expr_node* u, const alg_expr_node* v, obcd P, obcd Q, obcd R,
                                        obcd S) {
    // Solves P v² + Q u + R v + S = 0 for u, so Q must not be 0; cg_mode tests that beforehand.
    // For y² - 4x = 0, P = 1 and Q = -4 give x = 0.25 y².
    return cg_eq(u, cg_quadratic(cg_neg(cg_div(P, Q)), cg_neg(cg_div(R, Q)), cg_neg(cg_div(S, Q)), v));
}

// Coefficients of A x² + B xy + C y² + D x + E y + F = 0. Once alg_rotate_formula has succeeded, B
// is no longer a coefficient but the rotation angle in radians.
struct CgConic {
    obcd A, B, C, D, E, F;
};

// Rotates the conic so that its xy term vanishes; false when B is 0 or the
// conic is degenerate. B receives the angle.
bool alg_rotate_formula(CgConic* k) {
    const obcd two = real_2();
    if (cg_zero(k->B)) return false;
    // det is the determinant of the symmetric matrix with rows (2A, B, D), (B, 2C, E), (D, E, 2F).
    // It is 0 for a degenerate conic such as a pair of lines. For xy - 1 = 0 only the last term
    // remains: -(2·(-1))·1² = 2.
    obcd det = cg_mul(cg_mul(cg_mul(two, k->A), cg_mul(two, k->C)), cg_mul(two, k->F));
    det = cg_add(det, cg_mul(cg_mul(two, k->B), cg_mul(k->D, k->E)));
    det = cg_sub(det, cg_mul(cg_mul(two, k->A), cg_mul(k->E, k->E)));
    det = cg_sub(det, cg_mul(cg_mul(two, k->C), cg_mul(k->D, k->D)));
    det = cg_sub(det, cg_mul(cg_mul(two, k->F), cg_mul(k->B, k->B)));
    if (cg_zero(det)) return false;
    int e = 0;
    obcd theta, s, c;
    // The angle comes from tan 2θ = B/(C - A), which has no value for A = C. That case takes θ =
    // π/4 directly, where sine and cosine are both √2/2. xy - 1 = 0 becomes A = -1/2, C = 1/2.
    if (cg_zero(cg_sub(k->C, k->A))) {
        theta = cg_div(real_pi(), cg_num(4));
        const obcd half = cg_div(k->B, two);
        const obcd r2 = cg_div(cg_sqrt(two), two);
        const obcd a = cg_sub(k->A, half), cc = cg_add(k->A, half);
        const obcd d = cg_mul(cg_sub(k->D, k->E), r2), ee = cg_mul(cg_add(k->D, k->E), r2);
        k->A = a;
        k->C = cc;
        k->D = d;
        k->E = ee;
    } else {
        // Half an arctangent keeps θ between -π/4 and π/4. With this θ the mixed term B cos 2θ -
        // (C - A) sin 2θ vanishes.
        theta = cg_div(cg_ok(real_arctan(cg_div(k->B, cg_sub(k->C, k->A)), &e), e), two);
        s = cg_ok(real_sin(theta, &e), e);
        c = cg_ok(real_cos(theta, &e), e);
        // Substitutes x = cX + sY, y = -sX + cY. The new values go to locals first, because each
        // of them needs old coefficients that the assignments below overwrite.
        const obcd d = cg_sub(cg_mul(k->D, c), cg_mul(k->E, s));
        const obcd ee = cg_add(cg_mul(k->D, s), cg_mul(k->E, c));
        const obcd bsc = cg_mul(k->B, cg_mul(s, c));
        const obcd a = cg_sub(cg_add(cg_mul(k->A, cg_mul(c, c)), cg_mul(k->C, cg_mul(s, s))), bsc);
        const obcd cc = cg_add(cg_add(cg_mul(k->A, cg_mul(s, s)), cg_mul(k->C, cg_mul(c, c))), bsc);
        k->A = cg_clean(a);
        k->C = cg_clean(cc);
        k->D = cg_clean(d);
        k->E = cg_clean(ee);
    }
    k->B = theta;
    return true;
}

// {x = X, y = Y} turned back by theta.
alg_expr_node* alg_conics_reincline(alg_expr_node* list, obcd theta) {
    int e = 0;
    const obcd s = cg_ok(real_sin(theta, &e), e);
    const obcd c = cg_ok(real_cos(theta, &e), e);
    // The right-hand sides are copied because the old list is freed as a whole at the end.
    alg_expr_node* X = alg_copy(alg_operand(alg_operand(list, 1), 2));
    alg_expr_node* Y = alg_copy(alg_operand(alg_operand(list, 2), 2));
    // Uses the same signs as the substitution in alg_rotate_formula; changing only one of the two
    // would tilt the curve wrongly. This line works on copies so that the next one can consume X
    // and Y.
    alg_expr_node* x = alg_expand(cg_plus(cg_times(alg_copy(X), cg_real(c)), cg_times(alg_copy(Y), cg_real(s))));
    alg_expr_node* y = alg_expand(cg_plus(cg_times(X, cg_real(cg_neg(s))), cg_times(Y, cg_real(c))));
    alg_expr_node* out = cg_list({cg_eq(alg_operand(list, 1)->first, x), cg_eq(alg_operand(list, 2)->first, y)});
    alg_delete(list);
    return out;
}

alg_expr_node* cg_ellipse(const CgConic& k, const CgContext& ctx) {
    if (!cg_zero(k.B) || !((cg_pos(k.A) && cg_pos(k.C)) || (cg_negative(k.A) && cg_negative(k.C)))) return nullptr;
    const obcd four = cg_num(4);
    // Completing the squares gives A(x - h)² + C(y - k)² = Q/(4AC), hence the half-axes
    // √(CQ)/(2AC) and √(AQ)/(2AC). For x² + 4y² - 4 = 0, Q = 64, so rx = 16/8 = 2 and ry = 8/8 =
    // 1.
    const obcd Q = cg_sub(cg_add(cg_mul(k.C, cg_mul(k.D, k.D)), cg_mul(k.A, cg_mul(k.E, k.E))),
                          cg_mul(four, cg_mul(k.A, cg_mul(k.C, k.F))));
    const obcd S = cg_clean(cg_mul(k.C, Q));
    // C·Q is 0 for a single point and negative when there are no real points. A has the sign of C,
    // so a positive C·Q also makes the root of A·Q real.
    if (!cg_pos(S)) return nullptr;
    const obcd twoAC = cg_mul(real_2(), cg_mul(k.A, k.C));
    const obcd rx = cg_div(cg_sqrt(S), twoAC);
    const obcd ry = cg_div(cg_sqrt(cg_mul(k.A, Q)), twoAC);
    const obcd h = cg_neg(cg_div(k.D, cg_mul(real_2(), k.A)));
    const obcd kk = cg_neg(cg_div(k.E, cg_mul(real_2(), k.C)));
    return cg_list({cg_eq(ctx.x, cg_plus(cg_times(cg_real(rx), cg_trig(TAG_COS, cg_tau(ctx))), cg_real(h))),
                    cg_eq(ctx.y, cg_plus(cg_times(cg_real(ry), cg_trig(TAG_SIN, cg_tau(ctx))), cg_real(kk)))});
}

// 1/(√q·f) for the hyperbola parametrisation.
alg_expr_node* cg_reciprocal(obcd q, alg_expr_node* f) {
    // q has to be positive; cg_hyperbola ensures this by comparing the signs of V and the leading
    // coefficient first.
    return alg_expression_to_power(cg_times(cg_real(cg_sqrt(q)), f), alg_minus_one());
}

// When the curve opens along x the pair is √(V/A)/sin t and √(-V/C)/tan t about the centre;
// otherwise the roles swap. It fits because 1/sin² t - 1/tan² t = 1. For x² - y² - 4 = 0, V = 4
// gives x = 2/sin t, y = 2/tan t.
alg_expr_node* cg_hyperbola(const CgConic& k, bool alongX, const CgContext& ctx) {
    if (!cg_zero(k.B) || !((cg_pos(k.A) && cg_negative(k.C)) || (cg_negative(k.A) && cg_pos(k.C)))) return nullptr;
    // V is the right-hand side of A(x - h)² + C(y - k)² = V. At 0 the conic is two crossing lines,
    // not a hyperbola.
    const obcd V = cg_clean(
        cg_sub(cg_div(cg_add(cg_div(cg_mul(k.D, k.D), k.A), cg_div(cg_mul(k.E, k.E), k.C)), cg_num(4)), k.F));
    if (cg_zero(V)) return nullptr;
    const obcd lead = alongX ? k.A : k.C;
    // The curve opens along the axis whose coefficient has the sign of V, so a request for the
    // other axis is refused.
    if (cg_pos(V) != cg_pos(lead)) return nullptr;
    const obcd h = cg_neg(cg_div(k.D, cg_mul(real_2(), k.A)));
    const obcd kk = cg_neg(cg_div(k.E, cg_mul(real_2(), k.C)));
    const auto sine = [&] { return cg_trig(TAG_SIN, cg_tau(ctx)); };
    const auto tangent = [&] { return cg_times(sine(), alg_expression_to_power(cg_trig(TAG_COS, cg_tau(ctx)), alg_minus_one())); };
    alg_expr_node *X, *Y;
    if (alongX) {
        X = cg_reciprocal(cg_div(k.A, V), sine());
        Y = cg_reciprocal(cg_div(cg_neg(k.C), V), tangent());
    } else {
        X = cg_reciprocal(cg_div(cg_neg(k.A), V), tangent());
        Y = cg_reciprocal(cg_div(k.C, V), sine());
    }
    return cg_list({cg_eq(ctx.x, cg_plus(X, cg_real(h))), cg_eq(ctx.y, cg_plus(Y, cg_real(kk)))});
}

// The rotated parabola's parametric pair, built in its own frame and turned
// back by the rotation angle (held in B).
alg_expr_node* alg_conics_reincline_parabola(const CgConic& k, const CgContext& ctx) {
    // The parameter T = cos(t/2)/sin(t/2) runs through all real numbers while t makes one full
    // turn. For C ≠ 0, Y = T - E/(2C) completes the square in C Y² + D X + E Y + F = 0 and leaves
    // X = -(C/D) T² + (E² - 4CF)/(4CD).
    const obcd four = cg_num(4);
    alg_expr_node* half = cg_times(cg_tau(ctx), alg_half());
    alg_expr_node* T = cg_times(cg_trig(TAG_COS, alg_copy(half)), alg_expression_to_power(cg_trig(TAG_SIN, half), alg_minus_one()));
    alg_expr_node *X, *Y;
    const auto square = [](alg_expr_node* t) { return alg_expression_to_power(t, alg_two()); };
    // Mode 23 has already made sure that just one of A and C is nonzero and that the other
    // variable has a linear term; the divisions by D or E depend on it.
    if (!cg_zero(k.C)) {
        Y = cg_plus(alg_copy(T), cg_real(cg_neg(cg_div(k.E, cg_mul(real_2(), k.C)))));
        const obcd nd = cg_neg(k.D);
        X = cg_plus(cg_times(square(T), cg_real(cg_div(k.C, nd))),
                    cg_real(cg_neg(cg_div(cg_sub(cg_mul(k.E, k.E), cg_mul(four, cg_mul(k.C, k.F))), cg_mul(four, cg_mul(k.C, nd))))));
    } else {
        X = cg_plus(alg_copy(T), cg_real(cg_neg(cg_div(k.D, cg_mul(real_2(), k.A)))));
        const obcd ne = cg_neg(k.E);
        Y = cg_plus(cg_times(square(T), cg_real(cg_div(k.A, ne))),
                    cg_real(cg_neg(cg_div(cg_sub(cg_mul(k.D, k.D), cg_mul(four, cg_mul(k.A, k.F))), cg_mul(four, cg_mul(k.A, ne))))));
    }
    return alg_conics_reincline(cg_list({cg_eq(ctx.x, X), cg_eq(ctx.y, Y)}), k.B);
}

// √(a v² + b v + c) of a perfect square in v; null when it is none.
alg_expr_node* alg_poly_sqrt(obcd a, obcd b, obcd c, const alg_expr_node* v) {
    // a = 0 is refused even for a constant, so cg_two_lines handles a constant radicand itself.
    if (!cg_pos(a)) return nullptr;
    if (!cg_zero(cg_sub(cg_mul(cg_num(4), cg_mul(a, c)), cg_mul(b, b)))) return nullptr;
    alg_expr_node* lead = cg_times(cg_real(cg_sqrt(a)), alg_copy(v));
    if (cg_zero(c)) return lead;
    const obcd rc = cg_sqrt(c);
    // The sign of b decides the sign between the terms: 4v² - 12v + 9 gives 2v - 3.
    return cg_plus(lead, cg_real(cg_pos(b) ? rc : cg_neg(rc)));
}

alg_expr_node* cg_one_line(const CgConic& k, const CgContext& ctx) {
    const obcd four = cg_num(4);
    if (!cg_zero(k.A) && !cg_zero(k.C)) {
        // All three differences must vanish for the left side to be the square of one linear
        // expression.
        if (!cg_zero(cg_sub(cg_mul(four, cg_mul(k.A, k.C)), cg_mul(k.B, k.B))) ||
            !cg_zero(cg_sub(cg_mul(four, cg_mul(k.A, k.F)), cg_mul(k.D, k.D))) ||
            !cg_zero(cg_sub(cg_mul(four, cg_mul(k.C, k.F)), cg_mul(k.E, k.E))))
            return nullptr;
        // The signs of B and D fix the line. (x - y + 1)² has B = -2 and D = 2, so the slope is 1
        // and the shift 1: y = x + 1.
        const obcd r1 = cg_sqrt(cg_div(k.A, k.C)), r2 = cg_sqrt(cg_div(k.F, k.C));
        const bool bNeg = cg_negative(k.B), dNeg = cg_negative(k.D);
        const obcd slope = bNeg ? r1 : cg_neg(r1);
        const obcd shift = bNeg == dNeg ? cg_neg(r2) : r2;
        return cg_list({cg_eq(ctx.y, cg_plus(cg_times(alg_copy(ctx.x), cg_real(slope)), cg_real(shift)))});
    }
    if (!cg_zero(k.A)) {
        if (!cg_zero(k.B) || !cg_zero(k.E)) return nullptr;
        // Without y terms, A x² + D x + F needs the double root x = -D/(2A), which means 4F/A =
        // (D/A)².
        const obcd q = cg_div(k.D, k.A);
        if (!cg_zero(cg_sub(cg_div(cg_mul(four, k.F), k.A), cg_mul(q, q)))) return nullptr;
        return cg_list({cg_eq(ctx.x, cg_real(cg_neg(cg_div(k.D, cg_mul(real_2(), k.A)))))});
    }
    if (!cg_zero(k.B) || !cg_zero(k.D) || cg_zero(k.C)) return nullptr;
    const obcd q = cg_div(k.E, k.C);
    if (!cg_zero(cg_sub(cg_div(cg_mul(four, k.F), k.C), cg_mul(q, q)))) return nullptr;
    return cg_list({cg_eq(ctx.y, cg_real(cg_neg(cg_div(k.E, cg_mul(real_2(), k.C)))))});
}

alg_expr_node* cg_two_lines(const CgConic& k, const CgContext& ctx) {
    const obcd four = cg_num(4), two = real_2();
    // Solves C y² + (Bx + E) y + (Ax² + Dx + F) = 0 for y; the roots are straight lines only if
    // the discriminant R is a perfect square in x. For x² - y² = 0, R = 4x² and the lines are y =
    // x and y = -x.
    if (!cg_zero(k.C)) {
        // R = (Bx + E)² - 4C(Ax² + Dx + F) as a quadratic in x.
        const obcd a = cg_sub(cg_mul(k.B, k.B), cg_mul(four, cg_mul(k.C, k.A)));
        const obcd b = cg_sub(cg_mul(two, cg_mul(k.B, k.E)), cg_mul(four, cg_mul(k.C, k.D)));
        const obcd c = cg_sub(cg_mul(k.E, k.E), cg_mul(four, cg_mul(k.C, k.F)));
        // A constant R stands for parallel lines and must be positive; at 0 they coincide, which
        // is the case of cg_one_line.
        if (cg_zero(a) && cg_zero(b) && !cg_pos(c)) return nullptr;
        alg_expr_node* s = nullptr;
        if (cg_zero(a) && cg_zero(b)) s = cg_real(cg_sqrt(c));
        else s = alg_poly_sqrt(cg_clean(a), cg_clean(b), cg_clean(c), ctx.x);
        if (!s) return nullptr;
        alg_expr_node* P = cg_plus(cg_times(cg_real(k.B), alg_copy(ctx.x)), cg_real(k.E));
        const obcd den = cg_div(real_1(), cg_mul(two, k.C));
        // y1 is built from copies so that y2 can consume P and s.
        alg_expr_node* y1 = alg_expand(cg_times(cg_real(den), cg_plus(cg_times(alg_minus_one(), alg_copy(P)), cg_times(alg_minus_one(), alg_copy(s)))));
        alg_expr_node* y2 = alg_expand(cg_times(cg_real(den), cg_plus(cg_times(alg_minus_one(), P), s)));
        return cg_list({cg_eq(ctx.y, y1), cg_eq(ctx.y, y2)});
    }
    if (cg_zero(k.A)) {
        // The equation factors as B(x + E/B)(y + D/B) just when BF = DE. For xy - 2x - 3y + 6 = 0
        // this gives y = 2 and x = 3.
        if (cg_zero(k.B) || !cg_zero(cg_sub(cg_mul(k.B, k.F), cg_mul(k.D, k.E)))) return nullptr;
        return cg_list({cg_eq(ctx.y, cg_real(cg_neg(cg_div(k.D, k.B)))), cg_eq(ctx.x, cg_real(cg_neg(cg_div(k.E, k.B))))});
    }
    if (cg_zero(k.B)) {
        // Two distinct vertical lines need a positive discriminant and no y term.
        const obcd disc = cg_sub(cg_mul(k.D, k.D), cg_mul(four, cg_mul(k.A, k.F)));
        if (!cg_zero(k.E) || !cg_pos(disc)) return nullptr;
        const obcd r = cg_sqrt(disc), den = cg_mul(two, k.A);
        return cg_list({cg_eq(ctx.x, cg_real(cg_div(cg_sub(cg_neg(k.D), r), den))),
                        cg_eq(ctx.x, cg_real(cg_div(cg_add(cg_neg(k.D), r), den)))});
    }
    // C = 0, A, B ≠ 0: x = (-(By + D) ± s)/(2A) with s² = (By + D)² - 4A(Ey + F).
    const obcd a = cg_mul(k.B, k.B);
    const obcd b = cg_sub(cg_mul(two, cg_mul(k.B, k.D)), cg_mul(four, cg_mul(k.A, k.E)));
    const obcd c = cg_sub(cg_mul(k.D, k.D), cg_mul(four, cg_mul(k.A, k.F)));
    // s only answers whether the radicand is a perfect square; the roots below are computed from
    // the numbers.
    alg_expr_node* s = alg_poly_sqrt(cg_clean(a), cg_clean(b), cg_clean(c), ctx.y);
    if (!s) return nullptr;
    alg_delete(s);
    // The square root is √a·y ± √c: the two roots are linear in y.
    const obcd ra = cg_sqrt(a), rc = cg_pos(b) ? cg_sqrt(c) : cg_neg(cg_sqrt(c));
    const obcd den = cg_mul(two, k.A);
    // root 1: (-(By + D) - (ra y + rc))/(2A); root 2: with + instead.
    const obcd c1 = cg_div(cg_sub(cg_neg(k.B), ra), den), e1 = cg_div(cg_sub(cg_neg(k.D), rc), den);
    const obcd c2 = cg_div(cg_add(cg_neg(k.B), ra), den), e2 = cg_div(cg_add(cg_neg(k.D), rc), den);
    // ra is |B|, so one root loses its y and is the vertical line x = other; the remaining one is
    // solved for y. For (x - 1)(x - y) = 0, c1 = 0, e1 = 1, c2 = 1 and e2 = 0, which gives y = x
    // and x = 1.
    const bool firstHasY = !cg_zero(c1), secondHasY = !cg_zero(c2);
    if (firstHasY == secondHasY) return nullptr;
    const obcd cy = firstHasY ? c1 : c2, ey = firstHasY ? e1 : e2, other = firstHasY ? e2 : e1;
    alg_expr_node* line = cg_plus(cg_times(cg_real(cg_div(real_1(), cy)), alg_copy(ctx.x)), cg_real(cg_neg(cg_div(ey, cy))));
    return cg_list({cg_eq(ctx.y, line), cg_eq(ctx.x, cg_real(other))});
}

// k is passed by value because the rotated modes overwrite it. The cases reject a conic that lacks
// their shape before dividing by its coefficients.
alg_expr_node* cg_mode(int mode, CgConic k, const CgContext& ctx) {
    switch (mode) {
    case 19:
    case 20:
        if (!cg_zero(k.A) || !cg_zero(k.B) || cg_zero(k.C) || cg_zero(k.D)) return nullptr;
        return cg_list({alg_conics_make_parabola(ctx.x, ctx.y, k.C, k.D, k.E, k.F)});
    case 21:
    case 22:
        if (!cg_zero(k.B) || !cg_zero(k.C) || cg_zero(k.A) || cg_zero(k.E)) return nullptr;
        return cg_list({alg_conics_make_parabola(ctx.y, ctx.x, k.A, k.E, k.D, k.F)});
    case 23: {
        if (!alg_rotate_formula(&k)) return nullptr;
        // After the turn a parabola keeps exactly one squared term. The next test also demands a
        // linear term in the other variable, without which only parallel lines could remain.
        if (cg_zero(k.A) == cg_zero(k.C)) return nullptr;
        if ((cg_zero(k.A) && cg_zero(k.D)) || (cg_zero(k.C) && cg_zero(k.E))) return nullptr;
        return alg_conics_reincline_parabola(k, ctx);
    }
    case 24:
    case 25:
    case 26: {
        const bool same = real_is_equal(k.A, k.C);
        // Modes 24 and 25 take circles, so A must equal C; mode 26 takes only ellipses with A
        // different from C.
        if ((mode == 26) == same) return nullptr;
        return cg_ellipse(k, ctx);
    }
    case 27:
    case 30: {
        if (!alg_rotate_formula(&k)) return nullptr;
        const obcd theta = k.B;
        // cg_ellipse and cg_hyperbola refuse a nonzero B, so the angle moves to theta and B is
        // cleared.
        k.B = real_0();
        if ((cg_zero(k.A) && cg_zero(k.D)) || (cg_zero(k.C) && cg_zero(k.E))) return nullptr;
        alg_expr_node* r = nullptr;
        if (mode == 27) {
            if (cg_pos(k.A) != cg_pos(k.C)) return nullptr;
            r = cg_ellipse(k, ctx);
        } else {
            if (cg_pos(k.A) == cg_pos(k.C) || cg_zero(k.A) || cg_zero(k.C)) return nullptr;
            // U equals -4V of cg_hyperbola, so alongX names the axis that its sign test accepts.
            // For xy - 1 = 0, turned to A = -1/2 and C = 1/2, U = -4 and the curve opens along the
            // turned y axis.
            const obcd U = cg_clean(cg_sub(cg_mul(cg_num(4), k.F),
                                           cg_add(cg_div(cg_mul(k.D, k.D), k.A), cg_div(cg_mul(k.E, k.E), k.C))));
            if (cg_zero(U)) return nullptr;
            const bool alongX = (cg_negative(U) && cg_pos(k.A)) || (cg_pos(U) && cg_negative(k.A));
            r = cg_hyperbola(k, alongX, ctx);
        }
        return r ? alg_conics_reincline(r, theta) : nullptr;
    }
    case 28:
    case 29:
        return cg_hyperbola(k, mode == 28, ctx);
    case 31:
        // Writing y as a function of x needs E ≠ 0; a vertical line belongs to mode 32.
        if (!cg_zero(k.A) || !cg_zero(k.B) || !cg_zero(k.C) || cg_zero(k.E)) return nullptr;
        return cg_list({cg_eq(ctx.y, cg_plus(cg_times(cg_real(cg_neg(cg_div(k.D, k.E))), alg_copy(ctx.x)),
                                             cg_real(cg_neg(cg_div(k.F, k.E)))))});
    case 32:
        if (!cg_zero(k.A) || !cg_zero(k.B) || !cg_zero(k.C) || !cg_zero(k.E) || cg_zero(k.D)) return nullptr;
        return cg_list({cg_eq(ctx.x, cg_real(cg_neg(cg_div(k.F, k.D))))});
    case 33:
        return cg_one_line(k, ctx);
    case 34:
        return cg_two_lines(k, ctx);
    default:
        return nullptr;
    }
}

} // namespace

alg_expr_node* alg_conics_graph(alg_expr_node* node) {
    if (node->count != 4) return alg_make_error_expression(node, 45);
    // On a nonzero result node already holds what the command has to return.
    if (basic_general_simplify(&node)) return node;
    const alg_expr_node* list = node->first;
    if (list->tag != TAG_LIST || list->count != 6 || alg_test_map(list, alg_is_eqn_type) ||
        alg_type_is_present(list, TAG_INFINITY))
        return alg_make_error_expression(node, 43);
    obcd k[6];
    for (int i = 0; i < 6; ++i) {
        alg_expr_node* a = alg_clean_floats_solve(alg_approximate(alg_copy(alg_operand(list, i + 1))));
        const int status = expression_convert_OBCD(a, &k[i]);
        alg_delete(a);
        if (status) return alg_make_error_expression(node, 43);
        k[i] = cg_clean(k[i]);
    }
    const alg_expr_node* m = alg_operand(node, 2);
    // A mode that is not a small integer becomes 0, which no case accepts, so it ends as error 16.
    const int mode = m->tag == TAG_INTEGER && m->count <= 2 ? alg_integer_value(m) : 0;
    // Created after the last early return, so the tree in tau is freed at one place below, also
    // after a CgFail.
    CgContext ctx{alg_operand(node, 3), alg_operand(node, 4), exCreateSymbol("t")};
    const int unit = alg_get_angle_mode();
    // The trig nodes work in radians while t counts in the user's unit, so t is scaled by π/180,
    // or by π/200 in mode 2.
    if (unit != 1)
        ctx.tau = alg_expression_times_expression(
            ctx.tau, alg_expression_divided_by_expression(alg_pi(), alg_num(unit == 2 ? 200 : 180)));
    alg_expr_node* result = nullptr;
    try {
        result = cg_mode(mode, CgConic{k[0], k[1], k[2], k[3], k[4], k[5]}, ctx);
    } catch (const CgFail&) {
        result = nullptr;
    }
    alg_delete(ctx.tau);
    if (!result) return alg_make_error_expression(node, 16);
    // ctx.x and ctx.y point into node, so it can go only after the equations have been built.
    alg_delete(node);
    return result;
}
