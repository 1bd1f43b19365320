/*
 * Solves linear third-order equations through the roots of a cubic. The Euler form is tried first
 * and turned into constant coefficients by x = e^t; failing that, constant coefficients are read
 * from the equation directly. Both routes build a cubic in x, which doubles as the polynomial's
 * unknown, and hand it with the remaining term K to one shared solver, which makes three basis
 * functions from the roots and subtracts a particular solution when K is present. The equation is
 * deleted only once an answer exists, so a failed route leaves it for the next.
 */
#include "cas/commands/DsolveThirdOrder.h"

#include <initializer_list>

#include "cas/algebra/ComplexParts.h"
#include "cas/commands/CheckSolveAnswers.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/commands/DsolveSecondOrder.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Solve.h"

namespace {

void to_free(std::initializer_list<alg_expr_node*> ts) {
    for (alg_expr_node* t : ts) alg_delete(t);
}

alg_expr_node* to_failed(alg_expr_node* E, int* solved) {
    *solved = 0;
    return E;
}

alg_expr_node* to_ex(const alg_expr_node* r, const alg_expr_node* x) { return ds_exp(ds_mul(alg_copy(r), alg_copy(x))); }

const alg_expr_node* to_root(const alg_expr_node* roots, int i) { return alg_operand(roots, i)->rest->operand; }

// The general solution when y''' is all there is.
alg_expr_node* to_y_triple_zero(const alg_expr_node* x, const alg_expr_node* y) {
    return ds_sub(alg_copy(y), ds_add(ds_add(ds_mul(alg_const1(), ds_pow(alg_copy(x), alg_two())),
                                             ds_mul(alg_const2(), alg_copy(x))),
                                      alg_const3()));
}

// e^(ri·x)·∫ e^(−ri·x)·K/((ri − rj)(ri − rk)) dx.
alg_expr_node* alg_nondouji_3ord_3ans(const alg_expr_node* K, const alg_expr_node* ri, const alg_expr_node* rj,
                                      const alg_expr_node* rk, const alg_expr_node* x) {
    alg_expr_node* minus = ds_mul(alg_minus_one(), alg_copy(ri));
    // The three roots must be pairwise distinct, or this denominator is zero.
    alg_expr_node* den = ds_mul(ds_sub(alg_copy(ri), alg_copy(rj)), ds_sub(alg_copy(ri), alg_copy(rk)));
    alg_expr_node* integrand = alg_simplify_trig_d(ds_div(ds_mul(to_ex(minus, x), alg_copy(K)), den));
    alg_delete(minus);
    return alg_simplify_trig_d(ds_mul(to_ex(ri, x), alg_integrate(integrand, x)));
}

// The particular solution of y''' + ... = K by variation of parameters.
alg_expr_node* alg_nondouji_3ord(const alg_expr_node* K, const alg_expr_node* r1, const alg_expr_node* r2,
                                 const alg_expr_node* r3, const alg_expr_node* x) {
    // The null arguments choose the case: all three set means distinct roots, r3 null means r1
    // simple and r2 double, and r2 null as well means r1 triple.
    if (r3) {
        alg_expr_node* t1 = alg_nondouji_3ord_3ans(K, r1, r2, r3, x);
        alg_expr_node* t2 = alg_nondouji_3ord_3ans(K, r2, r3, r1, x);
        alg_expr_node* t3 = alg_nondouji_3ord_3ans(K, r3, r1, r2, x);
        return alg_dsolve_expand_particular(alg_simplify_d(ds_add(ds_add(t1, t2), t3)));
    }
    alg_expr_node* m1 = ds_mul(alg_minus_one(), alg_copy(r1));
    if (r2) {
        alg_expr_node* m2 = ds_mul(alg_minus_one(), alg_copy(r2));
        // D is (r1 − r2)² multiplied out. The integrals follow the partial fractions of 1/((r −
        // r1)(r − r2)²): 1/D for r1, −1/D for r2 and −1/(r1 − r2) for the squared factor. D and
        // diff are copied in their earlier uses and consumed in the last, so the order matters.
        alg_expr_node* D = ds_sub(ds_add(ds_pow(alg_copy(r1), alg_two()), ds_pow(alg_copy(r2), alg_two())),
                                  ds_mul(ds_mul(alg_two(), alg_copy(r1)), alg_copy(r2)));
        alg_expr_node* diff = ds_sub(alg_copy(r1), alg_copy(r2));
        alg_expr_node* i1 = alg_integrate(ds_div(ds_mul(alg_copy(K), to_ex(m1, x)), alg_copy(D)), x);
        alg_expr_node* f2 = ds_sub(ds_mul(alg_copy(diff), alg_copy(x)), alg_one());
        alg_expr_node* i2 = alg_integrate(ds_div(ds_mul(ds_mul(f2, to_ex(m2, x)), alg_copy(K)), D), x);
        alg_expr_node* i3 =
            alg_integrate(ds_div(ds_mul(ds_mul(alg_minus_one(), alg_copy(K)), to_ex(m2, x)), diff), x);
        alg_expr_node* t1 = ds_mul(to_ex(r1, x), i1);
        alg_expr_node* t2 = ds_mul(to_ex(r2, x), i2);
        alg_expr_node* t3 = ds_mul(ds_mul(alg_copy(x), to_ex(r2, x)), i3);
        to_free({m1, m2});
        return alg_simplify_trig_d(ds_add(ds_add(t1, t2), t3));
    }
    alg_expr_node* Q = ds_mul(to_ex(m1, x), alg_copy(K));
    alg_delete(m1);
    alg_expr_node* x2 = ds_pow(alg_copy(x), alg_two());
    // The kernel (x − t)²/2·e^(r(x − t)) multiplied out gives the weights t²/2, −t and 1/2 inside,
    // with 1, x and x² outside. For r1 = 0 and K = 2 the terms are x³/3, −x³ and x³, together
    // x³/3, whose third derivative is 2.
    alg_expr_node* i1 = alg_integrate(ds_mul(ds_div(alg_copy(x2), alg_two()), alg_copy(Q)), x);
    alg_expr_node* i2 = alg_integrate(ds_mul(ds_mul(alg_minus_one(), alg_copy(x)), alg_copy(Q)), x);
    alg_expr_node* i3 = alg_integrate(ds_div(Q, alg_two()), x);
    alg_expr_node* t1 = ds_mul(to_ex(r1, x), i1);
    alg_expr_node* t2 = ds_mul(ds_mul(alg_copy(x), to_ex(r1, x)), i2);
    alg_expr_node* t3 = ds_mul(ds_mul(x2, to_ex(r1, x)), i3);
    return alg_simplify_trig_d(ds_add(ds_add(t1, t2), t3));
}

alg_expr_node* to_re(const alg_expr_node* r) { return alg_re(alg_copy(r)); }

// The basis functions of the pair α ± iβ: e^(αx)·cos(βx) and
// e^(αx)·sin(βx). alpha and beta consumed.
void alg_change_3_2ans(alg_expr_node* alpha, alg_expr_node* beta, const alg_expr_node* x, alg_expr_node** Y2,
                       alg_expr_node** Y3) {
    alg_expr_node* bx = ds_mul(beta, alg_copy(x));
    *Y2 = ds_mul(to_ex(alpha, x), alg_evaluate_node(alg_create_unary(TAG_COS, alg_copy(bx))));
    *Y3 = ds_mul(to_ex(alpha, x), alg_evaluate_node(alg_create_unary(TAG_SIN, bx)));
    alg_delete(alpha);
}

// The basis of three distinct roots: a conjugate pair as cosine and sine.
void alg_change_3ans(const alg_expr_node* roots, const alg_expr_node* x, alg_expr_node** Y1, alg_expr_node** Y2,
                     alg_expr_node** Y3) {
    // Each row names two roots to test as a pair, then the one left over, counted from 1. For the
    // cubic r³ − 1, the roots 1 and −1/2 ± i√3/2 give e^x, e^(−x/2)·cos(√3x/2) and
    // e^(−x/2)·sin(√3x/2).
    static const int tries[3][3] = {{2, 3, 1}, {1, 3, 2}, {2, 1, 3}};
    for (const auto& t : tries) {
        alg_expr_node* pair = ds_list();
        alg_append(pair, alg_copy(alg_operand(roots, t[0])));
        alg_append(pair, alg_copy(alg_operand(roots, t[1])));
        alg_expr_node *alpha = nullptr, *beta = nullptr;
        const int conj = alg_com_result(pair, &alpha, &beta);
        alg_delete(pair);
        if (!conj) continue;
        alg_expr_node* re = to_re(to_root(roots, t[2]));
        *Y1 = to_ex(re, x);
        alg_delete(re);
        alg_change_3_2ans(alpha, beta, x, Y2, Y3);
        return;
    }
    alg_expr_node** out[3] = {Y1, Y2, Y3};
    for (int i = 0; i < 3; ++i) {
        // Without a pair each root gives its own exponential; for a real root the real part is the
        // root itself.
        alg_expr_node* re = to_re(to_root(roots, i + 1));
        *out[i] = to_ex(re, x);
        alg_delete(re);
    }
}

} // namespace

// Consumes cubic and K even when it fails and returns null; x and y are borrowed. K stands on the
// left side of the equation, and null means there is no such term.
alg_expr_node* alg_3ord_const_coef(alg_expr_node* cubic, alg_expr_node* K, const alg_expr_node* x,
                                   const alg_expr_node* y) {
    alg_expr_node* roots = alg_solve(alg_copy(cubic), x);
    if (ds_is_error(roots)) {
        to_free({roots, cubic, K});
        return nullptr;
    }
    alg_expr_node* poly = alg_copy(cubic);
    roots = alg_check_solve_ans(roots, cubic, x);
    if (ds_is_list(roots) && roots->count == 1 && ds_is_eq(roots->first)) {
        // One root only, when the solve command kept to real roots: unless
        // it is triple, the three come from Cardano's formulas.
        alg_expr_node* d2 = alg_derivative_d(alg_derivative_d(alg_copy(poly), x), x);
        d2 = alg_approximate(ds_subst(d2, x, roots->first->rest->operand));
        // At a triple root the second derivative is zero, so a nonzero value shows that this root
        // is not triple. For x³ − 1 it is 6x, which is 6 at x = 1.
        if (!alg_is_numeric_zero(d2)) {
            if (alg_expr_node* three = alg_cardano_roots(poly, x)) {
                alg_delete(roots);
                roots = three;
            }
        }
        alg_delete(d2);
    }
    alg_delete(poly);
    // to_root reads the right side of an entry unchecked, so anything but one to three equations x
    // = value, with the value free of x, must stop here.
    bool usable = roots && ds_is_list(roots) && roots->count >= 1 && roots->count <= 3;
    for (int i = 1; usable && i <= roots->count; ++i) {
        const alg_expr_node* r = alg_operand(roots, i);
        usable = ds_is_eq(r) && alg_are_same(r->first, x) && !ds_has(r->rest->operand, x);
    }
    if (!usable) {
        to_free({roots, K});
        return nullptr;
    }
    alg_expr_node *Y1 = nullptr, *Y2 = nullptr, *Y3 = nullptr, *Yp = nullptr;
    if (roots->count == 3) {
        if (K) Yp = alg_nondouji_3ord(K, to_root(roots, 1), to_root(roots, 2), to_root(roots, 3), x);
        alg_change_3ans(roots, x, &Y1, &Y2, &Y3);
    } else if (roots->count == 2) {
        if (K) Yp = alg_nondouji_3ord(K, to_root(roots, 1), to_root(roots, 2), nullptr, x);
        Y1 = to_ex(to_root(roots, 1), x);
        Y2 = to_ex(to_root(roots, 2), x);
        // The second root is taken as the double one; the factor x gives a third independent
        // function. The single-root case does the same with x and x².
        Y3 = ds_mul(to_ex(to_root(roots, 2), x), alg_copy(x));
    } else {
        if (K) Yp = alg_nondouji_3ord(K, to_root(roots, 1), nullptr, nullptr, x);
        Y1 = to_ex(to_root(roots, 1), x);
        Y2 = ds_mul(to_ex(to_root(roots, 1), x), alg_copy(x));
        Y3 = ds_mul(to_ex(to_root(roots, 1), x), ds_pow(alg_copy(x), alg_two()));
    }
    to_free({roots, K});
    alg_expr_node* rhs =
        ds_add(ds_add(ds_mul(alg_const3(), Y3), ds_mul(alg_const2(), Y2)), ds_mul(alg_const1(), Y1));
    // The equation reads y''' + ... + K = 0 while Yp was built for ... = K, hence the minus. For
    // y''' + 2 = 0, Yp is x³/3, and −x³/3 has the third derivative −2.
    if (Yp) rhs = ds_sub(rhs, Yp);
    return ds_list1(ds_eq(alg_copy(y), rhs));
}

alg_expr_node* alg_euler_3(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    alg_expr_node *A2 = nullptr, *A1 = nullptr, *A0 = nullptr, *G = nullptr;
    // A result of 0 covers both an equation not of Euler form and y''' = 0 already solved, so E
    // and *solved are passed on just as the test left them.
    if (!alg_check_euler(&E, x, y, solved, &A2, &A1, &A0, &G, 3)) return E;
    // From x = e^t: r(r − 1)(r − 2) + A2·r(r − 1) + A1·r + A0.
    alg_expr_node* c2 = ds_sub(alg_copy(A2), alg_three());
    // Collected by powers this is r³ + (A2 − 3)·r² + (A1 − A2 + 2)·r + A0. With A2 = 3, A1 = 1 and
    // A0 = 0 only r³ remains: a triple root 0 and the basis 1, ln(x), ln(x)².
    alg_expr_node* c1 = ds_sub(ds_add(A1, alg_two()), A2);
    alg_expr_node* cubic = ds_add(ds_add(ds_add(ds_pow(alg_copy(x), alg_three()),
                                                ds_mul(c2, ds_pow(alg_copy(x), alg_two()))),
                                         ds_mul(c1, alg_copy(x))),
                                  A0);
    // From here x plays the part of t, so G must be rewritten with e^x for x; ln(x) goes back in
    // once S is known.
    if (G) {
        alg_expr_node* ex = ds_exp(alg_copy(x));
        G = ds_subst(G, x, ex);
        alg_delete(ex);
    }
    alg_expr_node* S = alg_3ord_const_coef(cubic, G, x, y);
    // An integral left standing still runs over x, so putting ln(x) into it would not be a valid
    // change of variable. This counts as unsolved, and E goes on to the next method.
    if (!S || alg_type_is_present(S, TAG_INTEGRAL)) {
        alg_delete(S);
        return to_failed(E, solved);
    }
    alg_expr_node* lnx = ds_ln(alg_copy(x));
    S = ds_subst(S, x, lnx);
    alg_delete(lnx);
    alg_delete(E);
    *solved = 1;
    return S;
}

namespace {

// y''' + P2·y'' + P1·y' + P0·y + K read from E (borrowed): 1 with the
// constant coefficients P[0..2] and K (null when absent); 2 when E is
// y''' = 0 alone; 0 when E is not of that form.
int alg_change_ord3(alg_expr_node* E, alg_expr_node* P[3], alg_expr_node** K, const alg_expr_node* x,
                    const alg_expr_node* y) {
    alg_expr_node *a = nullptr, *b = nullptr;
    bool single = false;
    if (!alg_dsolve_linear(E, y, 3, &a, &b, &single)) return 0;
    if (single) {
        to_free({a, b});
        return 2;
    }
    alg_expr_node* s = ds_div(b, a);
    P[0] = P[1] = P[2] = nullptr;
    *K = nullptr;
    bool ok = true;
    // Terms are peeled off from y'' down to y, each rest feeding the next step, and what remains
    // after y is K. A step without a rest ends the loop early: y''' + 2y'' = 0 stops at k = 2 with
    // P[2] = 2, and P[1] and P[0] are filled with zero below.
    for (int k = 2; k >= 0 && ok && s; --k) {
        alg_expr_node *c = nullptr, *rest = nullptr;
        bool one = false;
        ok = alg_dsolve_linear(s, y, k, &c, &rest, &one);
        alg_delete(s);
        s = nullptr;
        if (!ok) break;
        alg_expr_node* yp = alg_dsolve_marker(y, k);
        ok = !ds_has(c, x) && !ds_has(c, y) && !ds_has(c, yp) && !alg_type_is_present(c, TAG_DERIV1_MARK);
        alg_delete(yp);
        // Stored even when the coefficient was rejected, so that the clean-up after the loop frees
        // both c and rest.
        P[k] = c;
        if (one) alg_delete(rest);
        else if (k == 0) *K = rest;
        else s = rest;
        if (!ok) break;
    }
    alg_delete(s);
    // K may depend on x, but a y left in it means the equation is not linear.
    if (ok && *K && ds_has(*K, y)) ok = false;
    if (!ok) {
        to_free({P[0], P[1], P[2], *K});
        return 0;
    }
    for (int k = 0; k < 3; ++k)
        if (!P[k]) P[k] = alg_zero();
    return 1;
}

} // namespace

alg_expr_node* alg_douji_3ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    *solved = 0;
    alg_expr_node* P[3] = {nullptr, nullptr, nullptr};
    alg_expr_node* K = nullptr;
    const int flag = alg_change_ord3(E, P, &K, x, y);
    if (flag == 0) return to_failed(E, solved);
    if (flag == 2) {
        alg_delete(E);
        *solved = 1;
        return to_y_triple_zero(x, y);
    }
    alg_expr_node* cubic = ds_add(ds_add(ds_add(ds_pow(alg_copy(x), alg_three()),
                                                ds_mul(P[2], ds_pow(alg_copy(x), alg_two()))),
                                         ds_mul(P[1], alg_copy(x))),
                                  P[0]);
    // An integral left in S is accepted here, unlike in alg_euler_3, because no substitution for x
    // follows.
    alg_expr_node* S = alg_3ord_const_coef(cubic, K, x, y);
    if (!S) return to_failed(E, solved);
    alg_delete(E);
    *solved = 1;
    return S;
}

alg_expr_node* alg_3ord_diffeq(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved) {
    E = alg_euler_3(E, x, y, solved);
    if (!*solved) E = alg_douji_3ord(E, x, y, solved);
    if (*solved) {
        // A solved E may be a list or, from to_y_triple_zero, a bare expression; both leave here
        // as a list.
        alg_expr_node* r = alg_check_y_ln(E, y);
        return ds_is_list(r) ? r : ds_list1(r);
    }
    return alg_make_diff_eq(ds_list1(E), y, 2);
}
