/*
 * Inverts a Laplace transform by breaking it into terms that single rules can handle and adding up
 * their inverses. The entry point works with a positive placeholder T in place of the real t and
 * splits the expression by expansion or partial fractions. The s-free factors and the exponential
 * delay come off a term before alg_inverse_laplace picks a rule by the shape of its root. Rational
 * terms end as residues at the roots of a linear or quadratic denominator. A rule that does not
 * apply hands back an invLaplace node, which callers recognise by its root tag.
 */
#include "cas/calculus/InverseLaplace.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/calculus/Laplace.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/commands/TransformHelpers.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/PartialFractions.h"

namespace {

alg_expr_node* il_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* il_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* il_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* il_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* il_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }

// Same test as alg_is_present with the arguments the other way round, the order
// alg_split_constant_top expects of its callback.
int il_holds(const alg_expr_node* piece, const alg_expr_node* x) { return alg_is_present(x, piece); }

// invLaplace(F, s, t) left standing and final.
alg_expr_node* il_unevaluated(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    // F moves into the new node while s and t are copied, so a caller must not free F afterwards.
    alg_expr_node* n = alg_create_tagged(TAG_INVLAPLACE, 0);
    alg_append(n, F);
    alg_append(n, alg_copy(s));
    alg_append(n, alg_copy(t));
    n->flags = static_cast<uint8_t>((n->flags | ALG_FINAL) & ~ALG_NUMERIC);
    return n;
}

// Looks at the root alone: an invLaplace buried in a sum or product goes unnoticed, so the rules
// have to return a failure bare.
bool il_is_unevaluated(const alg_expr_node* r) { return r->tag == TAG_INVLAPLACE; }

alg_expr_node* il_step(const alg_expr_node* t) { return alg_evaluate(alg_create_unary(TAG_HEAVISIDE, alg_copy(t))); }

// p = a·s + b: copies of a and b.
bool il_linear(const alg_expr_node* p, const alg_expr_node* s, alg_expr_node** a, alg_expr_node** b) {
    // The list holds {exponent, coefficient} pairs with the leading one first. 3·s + 6 gives a = 3
    // and b = 6; 3·s has a single pair, so b becomes zero.
    alg_expr_node* list = alg_coefficient_list(alg_copy(p), s);
    const bool ok = alg_cl_is_valid_polynomial(list, s) && alg_cl_is_linear(list);
    // The outputs are written on success alone, so after a false result the caller has nothing to
    // free.
    if (ok) {
        *a = alg_copy(alg_operand(list->first, 2));
        *b = list->count == 2 ? alg_copy(alg_operand(alg_operand(list, 2), 2)) : alg_zero();
    }
    alg_delete(list);
    return ok;
}

alg_expr_node* il_factorial(int n) {
    return alg_evaluate(alg_create_unary(TAG_FACTORIAL, alg_from_short(static_cast<int16_t>(n))));
}

// K(n) = t^(n-1)/((m-n)!·(n-1)!), the weight of G^(m-n)(r) in the residue.
alg_expr_node* alg_inverse_laplacian_coefficient(const alg_expr_node* t, int m, int n) {
    // For m = 3 the weights are t^2/2 at n = 3, t at n = 2 and 1/2 at n = 1.
    return il_div(il_pow(alg_copy(t), alg_from_short(static_cast<int16_t>(n - 1))),
                  il_times(il_factorial(m - n), il_factorial(n - 1)));
}

// The residue of e^(s·t)·G/(s - r)^m at the pole r (G and r consumed):
// e^(r·t)·Σ K(n)·G^(m-n)(r) over n = m .. 1, expanded.
alg_expr_node* alg_inverse_laplacian_component(alg_expr_node* G, alg_expr_node* pole, int order, const alg_expr_node* s,
                                               const alg_expr_node* t) {
    alg_expr_node* sum = alg_zero();
    alg_expr_node* derivative = G;
    // Pass k pairs the k-th derivative of G with K(order - k), so derivatives are built one from
    // the next. For 1/(s - 2)^2, G = 1 and order = 2: k = 0 adds t·1, k = 1 adds 1·0, and the
    // result is t·e^(2·t).
    for (int k = 0; k < order; ++k) {
        CASBreakCheck0();
        if (k > 0) derivative = alg_derivative(derivative, s);
        // The substitution overwrites its target, and the next pass still needs the derivative as
        // a function of s.
        alg_expr_node* value = alg_copy(derivative);
        alg_simple_subst_and_eval(&value, s, pole);
        const int n = order - k;
        alg_expr_node* K = alg_inverse_laplacian_coefficient(t, order, n);
        sum = il_plus(sum, il_times(K, value));
    }
    alg_delete(derivative);
    // The pole is borrowed by the substitutions in the loop and given up here, so this must stay
    // after the last of them.
    return alg_expand(il_times(il_pow(alg_e(), il_times(pole, alg_copy(t))), sum));
}

// The residue at the pole r of order m of G/(a·s + b)^m.
alg_expr_node* alg_inverse_laplace_linear_term(alg_expr_node* G, const alg_expr_node* p, const alg_expr_node* m,
                              const alg_expr_node* s, const alg_expr_node* t) {
    // G is consumed on every path, the null ones included; p, m, s and t stay with the caller.
    // Null means that the rule does not fit.
    alg_expr_node *a = nullptr, *b = nullptr;
    if (!il_linear(p, s, &a, &b)) {
        alg_delete(G);
        return nullptr;
    }
    alg_expr_node* r = nullptr;
    if (alg_type_is_present(m, TAG_SYMBOL) || m->tag == TAG_SYMBOL) {
        // A symbolic order covers only a numerator free of s.
        if (alg_is_present(s, G)) {
            alg_delete(a);
            alg_delete(b);
            alg_delete(G);
            return nullptr;
        }
        // With a symbolic order the number of derivatives is unknown, so the closed form
        // G·t^(m-1)·e^(-b·t/a)/(a^m·Gamma(m)) replaces the residue loop. 1/(2·s + 6)^m gives
        // t^(m-1)·e^(-3·t)/(2^m·Gamma(m)). This line uses up b; a is copied and freed below.
        alg_expr_node* decay = il_pow(alg_e(), il_div(il_times(alg_minus_one(), il_times(b, alg_copy(t))), alg_copy(a)));
        alg_expr_node* below = il_times(il_pow(alg_copy(a), alg_copy(m)),
                                        alg_evaluate(alg_create_unary(TAG_GAMMA, alg_copy(m))));
        r = il_times(il_times(G, il_div(il_times(il_pow(alg_copy(t), il_minus(alg_copy(m), alg_one())), decay), below)),
                     il_step(t));
        alg_delete(a);
        return r;
    }
    // The order becomes a loop count, so anything but a positive integer is turned away.
    if (m->tag != TAG_INTEGER || alg_numeric_sign(m) <= 0) {
        alg_delete(a);
        alg_delete(b);
        alg_delete(G);
        return nullptr;
    }
    const int order = alg_number(m);
    // Since (a·s + b)^m = a^m·(s - r)^m with r = -b/a, the factor a^m moves into G. 6/(2·s + 4)
    // has its pole at -2 and G = 3, giving 3·e^(-2·t). The pole takes a copy of a because the
    // power below consumes the original.
    alg_expr_node* pole = il_div(il_times(alg_minus_one(), b), alg_copy(a));
    alg_expr_node* am = il_pow(a, alg_copy(m));
    if (!alg_is_null_infinity(am)) G = il_div(G, am);
    else alg_delete(am);
    r = alg_inverse_laplacian_component(G, pole, order, s, t);
    // An undelayed term arrives with the placeholder symbol marked positive and needs no step. A
    // delayed argument such as T - 2 is not a symbol, so it gets heaviside(T - 2) unless the first
    // test already finds it positive.
    if (!alg_is_positive_real_heaviside(t) &&
        !(t->tag == TAG_SYMBOL && (alg_symbol_assumptions(t) & ALG_ASSUME_POSITIVE)))
        r = il_times(r, il_step(t));
    return r;
}

// N/p^m for p quadratic in s (its coefficient list given): p = A·(s - r1)·(s - r2)
// with the roots of the quadratic formula, each pole by the linear-term
// rule; null when either pole has no inverse.
alg_expr_node* alg_inverse_laplace_quadratic_term(const alg_expr_node* N, const alg_expr_node* list,
                                                  const alg_expr_node* m, const alg_expr_node* s,
                                                  const alg_expr_node* t) {
    alg_expr_node* r = nullptr;
    alg_expr_node* A = nullptr;
    // Powers missing from the list count as zero: s^2 + 4 has no linear pair and keeps B = 0. A
    // has no such default, so the list must contain a pair of exponent 2, which the degree test in
    // alg_inverse_laplace_term ensures.
    alg_expr_node* B = alg_zero();
    alg_expr_node* C = alg_zero();
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        alg_expr_node* c = alg_copy(alg_operand(pair, 2));
        const int e = alg_number(pair->first);
        if (e == 2) A = c;
        else if (e == 1) {
            alg_delete(B);
            B = c;
        } else {
            alg_delete(C);
            C = c;
        }
    }
    // For s^2 + 4 this is -16, the roots are 2i and -2i, and the two residues e^(2i·t)/(4i) and
    // -e^(-2i·t)/(4i) add up to sin(2·t)/2. Complex roots are the reason why
    // alg_apply_inverse_laplace switches complex results on.
    alg_expr_node* disc = il_minus(il_pow(alg_copy(B), alg_two()), il_times(alg_num(4), il_times(alg_copy(A), C)));
    alg_expr_node* root = il_pow(disc, alg_half());
    alg_expr_node* twoA = il_times(alg_two(), alg_copy(A));
    alg_expr_node* r1 = il_div(il_plus(il_times(alg_minus_one(), alg_copy(B)), alg_copy(root)), alg_copy(twoA));
    alg_expr_node* r2 = il_div(il_minus(il_times(alg_minus_one(), B), root), twoA);
    alg_expr_node* f1 = il_minus(alg_copy(s), r1);
    alg_expr_node* f2 = il_minus(alg_copy(s), r2);
    // With equal roots the other factor would vanish at the pole and the division below would
    // break down. s^2 + 2·s + 1 gives s + 1 twice, hence one pole of order 2·m.
    if (alg_compare(f1, f2) == 0) {
        // A double root: one pole of twice the order.
        alg_expr_node* m2 = il_times(alg_two(), alg_copy(m));
        r = alg_inverse_laplace_linear_term(il_div(alg_copy(N), A), f1, m2, s, t);
        alg_delete(m2);
    } else {
        // At one root the other factor is regular, so it joins the numerator and is evaluated, or
        // differentiated for higher orders, together with N.
        alg_expr_node* G1 = il_div(alg_copy(N), il_times(alg_copy(A), il_pow(alg_copy(f2), alg_copy(m))));
        alg_expr_node* G2 = il_div(alg_copy(N), il_times(A, il_pow(alg_copy(f1), alg_copy(m))));
        alg_expr_node* r1t = alg_inverse_laplace_linear_term(G1, f1, m, s, t);
        // The linear-term rule would have consumed G2; when the first pole fails it is not called,
        // so G2 is freed here.
        alg_expr_node* r2t = r1t ? alg_inverse_laplace_linear_term(G2, f2, m, s, t) : (alg_delete(G2), nullptr);
        if (r1t && r2t) r = il_plus(r1t, r2t);
        else {
            alg_delete(r1t);
            alg_delete(r2t);
        }
    }
    alg_delete(f1);
    alg_delete(f2);
    return r;
}

// N/D rational in s by the residues of the poles of D.
alg_expr_node* alg_inverse_laplace_term(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    // F is kept intact until an inverse exists, because the unevaluated answer is built from it;
    // the work below runs on copies.
    if (!alg_is_rational_function(F, s)) return il_unevaluated(F, s, t);
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(alg_copy(F), &N, &D);
    alg_expr_node* p = nullptr;
    alg_expr_node* m = nullptr;
    // Splits the denominator into base and order: (s + 1)^3 gives p = s + 1 and m = 3, while s^2 +
    // 4 is taken whole with m = 1.
    if (D->tag == TAG_POWER && D->count == 2) {
        p = alg_copy(D->first);
        m = alg_copy(alg_operand(D, 2));
    } else {
        p = alg_copy(D);
        m = alg_one();
    }
    alg_delete(D);
    alg_expr_node* list = alg_coefficient_list(alg_copy(p), s);
    // The leading pair comes first, so its exponent is the degree; -1 stands for a list of another
    // form and fails both tests below.
    const int degree = list && list->tag == TAG_LIST && list->count > 0 && list->first->first->tag == TAG_INTEGER
                           ? alg_number(list->first->first)
                           : -1;
    alg_expr_node* r = nullptr;
    // A fractional order has no residue of this kind; such powers of a linear base are served by
    // alg_inverse_laplace_t_neg_power.
    if (degree == 1 && m->tag != TAG_RATIONAL) {
        r = alg_inverse_laplace_linear_term(N, p, m, s, t);
        // The linear rule has consumed N, whereas the quadratic rule borrows it, so the common
        // cleanup may free it in the second case alone.
        N = nullptr;
    } else if (degree == 2 && m->tag == TAG_INTEGER && alg_cl_is_valid_polynomial(list, s)) {
        r = alg_inverse_laplace_quadratic_term(N, list, m, s, t);
    }
    alg_delete(N);
    alg_delete(list);
    alg_delete(p);
    alg_delete(m);
    if (!r) return il_unevaluated(F, s, t);
    alg_delete(F);
    return r;
}

// (a·s + b)^e with e negative: t^(-e-1)·e^(-b·t/a)·a^e/Gamma(-e).
alg_expr_node* alg_inverse_laplace_t_neg_power(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    const alg_expr_node* e = alg_operand(F, 2);
    alg_expr_node *a = nullptr, *b = nullptr;
    if (alg_type_is_present(e, TAG_SYMBOL) && !alg_is_present(s, e)) {
        // A pole of symbolic order m = -e: no rational function, but the
        // linear-term rule covers 1/(a·s+b)^m.
        alg_expr_node* m = alg_evaluate(il_times(alg_minus_one(), alg_copy(e)));
        // F->first is lent, not given away, which leaves F whole for the unevaluated answer if the
        // rule declines.
        alg_expr_node* r = alg_inverse_laplace_linear_term(alg_one(), F->first, m, s, t);
        alg_delete(m);
        if (r) {
            alg_delete(F);
            return r;
        }
        return il_unevaluated(F, s, t);
    }
    // The sign of the exponent is tested first, so a and b are allocated only when the base is
    // linear and there is nothing to free on this exit.
    if (!alg_is_negative_real(e) || !il_linear(F->first, s, &a, &b)) return alg_inverse_laplace_term(F, s, t);
    // Pulling a^e out of (a·s + b)^e holds for fractional e when a is positive; other cases go to
    // the rational route, which still handles integer orders.
    if (!alg_is_positive_real_nonzero(a)) {
        alg_delete(a);
        alg_delete(b);
        return alg_inverse_laplace_term(F, s, t);
    }
    // (s + 3)^(-1/2) has minusE = 1/2 and becomes t^(-1/2)·e^(-3·t)/Gamma(1/2), times the step.
    alg_expr_node* minusE = il_times(alg_minus_one(), alg_copy(e));
    alg_expr_node* r = il_pow(alg_copy(t), il_minus(alg_copy(minusE), alg_one()));
    r = il_times(r, il_pow(alg_e(), il_div(il_times(alg_minus_one(), il_times(b, alg_copy(t))), alg_copy(a))));
    r = il_times(r, il_pow(a, alg_copy(e)));
    r = il_div(r, alg_evaluate(alg_create_unary(TAG_GAMMA, minusE)));
    alg_delete(F);
    return il_times(r, il_step(t));
}

alg_expr_node* alg_inverse_laplace_poly(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    // The value of an F free of s is dropped and a bare delta(t) returned, so the constant factor
    // must come off beforehand, as alg_inverse_laplace_top_term and alg_inverse_laplace_sum do.
    if (!alg_is_present(s, F)) {
        alg_delete(F);
        return alg_evaluate(alg_create_unary(TAG_DELTA, alg_copy(t)));
    }
    alg_expr_node* n = nullptr;
    // A power of s turns into a derivative of the delta: s gives delta(t, 1) and s^3 gives
    // delta(t, 3). Other polynomials are left standing, which is why callers expand first.
    if (alg_are_same(F, s)) {
        alg_delete(F);
        n = alg_one();
    } else if (F->tag == TAG_POWER && alg_are_same(F->first, s)) {
        n = alg_extract_power(F);
    } else {
        return il_unevaluated(F, s, t);
    }
    alg_expr_node* d = alg_create_unary(TAG_DELTA, alg_copy(t));
    if (!alg_is_numeric_zero(n)) alg_append(d, n);
    else alg_delete(n);
    return alg_evaluate(d);
}

// arctan(N/(a·s + b)): sin(N·t/a)/t·e^(-b·t/a).
alg_expr_node* alg_inverse_laplace_arctan(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    alg_expr_node *N = nullptr, *D = nullptr;
    alg_extract_numerator_denominator(alg_copy(F->first), &N, &D);
    alg_expr_node *a = nullptr, *b = nullptr;
    // N has to be free of s because it becomes the frequency of the sine. F is still untouched
    // here and can be returned unevaluated.
    if (alg_is_present(s, N) || !il_linear(D, s, &a, &b)) {
        alg_delete(N);
        alg_delete(D);
        return il_unevaluated(F, s, t);
    }
    alg_delete(D);
    alg_delete(F);
    // arctan(2/(s + 3)) gives sin(2·t)/t here and gains the factor e^(-3·t) below; with b = 0 that
    // factor would be 1 and is skipped.
    alg_expr_node* r = il_div(alg_apply_unary_tag(TAG_SIN, il_div(il_times(N, alg_copy(t)), alg_copy(a))), alg_copy(t));
    if (alg_is_numeric_zero(b)) {
        alg_delete(a);
        alg_delete(b);
        return r;
    }
    return il_times(r, il_pow(alg_e(), il_div(il_times(alg_minus_one(), il_times(b, alg_copy(t))), a)));
}

alg_expr_node* alg_inverse_laplace_of_laplace(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    // The two transforms cancel when the inner one was taken to this same s: laplace(f(x), x, s)
    // becomes f(t) by putting t for x.
    if (F->count != 3 || alg_operand(F, 2)->tag != TAG_SYMBOL || alg_operand(F, 3)->tag != TAG_SYMBOL ||
        !alg_are_same(alg_operand(F, 3), s))
        return il_unevaluated(F, s, t);
    alg_expr_node* g = alg_copy(F->first);
    if (g->tag == TAG_PROTECT) g = alg_evaluate(g);
    g = apply_safe_subst(g, alg_operand(F, 2), t);
    alg_delete(F);
    return alg_evaluate(g);
}

alg_expr_node* alg_inverse_laplace_top_term(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t);

// Consumes F by popping its operands. Unlike alg_inverse_laplace_sum, it keeps going past a term
// without an inverse: that term stays in the result as an invLaplace node beside the solved ones.
alg_expr_node* alg_inverse_laplace_top_sum(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    alg_expr_node* sum = alg_zero();
    while (F->count > 0) {
        alg_expr_node* op = alg_list_pop(F);
        if (op->tag != TAG_PLUS) {
            // Expansion is tried before partial fractions. (s + 1)/s^2 already splits by
            // expansion, while 1/(s·(s + 1)) needs alg_pfe to become 1/s - 1/(s + 1). If neither
            // yields a sum, the operand is used as it was.
            alg_expr_node* e = alg_expand(alg_copy(op));
            if (e->tag != TAG_PLUS) {
                alg_delete(e);
                e = alg_pfe(alg_copy(op), s);
            }
            if (e->tag == TAG_PLUS) {
                alg_delete(op);
                op = e;
            } else {
                alg_delete(e);
            }
        }
        alg_expr_node* r =
            op->tag == TAG_PLUS ? alg_inverse_laplace_top_sum(op, s, t) : alg_inverse_laplace_top_term(op, s, t);
        sum = il_plus(sum, r);
    }
    alg_delete(F);
    return sum;
}

alg_expr_node* alg_inverse_laplace_top_term(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    // The extractions below strip F in place, so the full term is saved for the unevaluated
    // answer.
    alg_expr_node* term = alg_copy(F);
    alg_expr_node* c = alg_extract_constants_from_product(&F, s);
    // e^(-tau·s)·G(s) inverts to g(t - tau).
    alg_expr_node* a = alg_extract_u_from_exp_u_t(&F, s, TAG_INVLAPLACE);
    // Taking the exponential out can expose further s-free factors, so constants are collected a
    // second time.
    alg_expr_node* c2 = alg_extract_constants_from_product(&F, s);
    c = il_times(c, c2);
    // a is -tau. 3·e^(-2·s)/s gives c = 3 and a = -2, so 1/s is inverted directly at t - 2 and the
    // answer is 3·heaviside(t - 2).
    alg_expr_node* shifted = alg_is_numeric_zero(a) ? alg_copy(t) : il_plus(alg_copy(t), alg_copy(a));
    alg_delete(a);
    alg_expr_node* r = alg_inverse_laplace(alg_evaluate(F), s, shifted);
    alg_delete(shifted);
    // The failed node holds the stripped F and the shifted argument, so it is replaced by one
    // built from the saved term, with constant and delay back inside.
    if (il_is_unevaluated(r)) {
        alg_delete(r);
        alg_delete(c);
        return il_unevaluated(term, s, t);
    }
    alg_delete(term);
    return il_times(c, r);
}

// The smallest of the result, its exponential form expanded, and that
// form turned back into sines and cosines.
alg_expr_node* alg_inverse_laplace_try_to_simp(alg_expr_node* A) {
    if (alg_type_is_present3(A, TAG_INVLAPLACE, TAG_LAPLACE, TAG_INTEGRAL)) return A;
    alg_expr_node* B = alg_complex_expand(alg_trig_to_exp(alg_copy(A)));
    if (B->tag == TAG_ERROR) {
        alg_delete(B);
        return A;
    }
    alg_expr_node* C = alg_comden_recursive(alg_evaluate(alg_exp_to_trig(alg_copy(B))));
    const int nA = alg_nodecount(A), nB = alg_nodecount(B), nC = alg_nodecount(C);
    // A must be strictly smaller than both rivals. With counts 9, 14 and 9 it loses the tie and C
    // is returned; between B and C a tie goes to B.
    if (nA < nB && nA < nC) {
        alg_delete(B);
        alg_delete(C);
        return A;
    }
    alg_delete(A);
    if (nC < nB) {
        alg_delete(B);
        return C;
    }
    alg_delete(C);
    return B;
}

// Term by term, each with its factor free of s taken out; the first term
// left unevaluated makes the whole sum so.
alg_expr_node* alg_inverse_laplace_sum(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    alg_expr_node* sum = alg_zero();
    while (F->count > 0) {
        alg_expr_node *c = nullptr, *d = nullptr;
        alg_delete(alg_split_constant_top(alg_list_pop(F), s, &c, &d, il_holds));
        alg_expr_node* r = alg_inverse_laplace(d, s, t);
        // The node returned stands for this one term and merely signals failure;
        // alg_inverse_laplace_top_term discards it and rebuilds from its saved copy.
        if (il_is_unevaluated(r)) {
            alg_delete(c);
            alg_delete(sum);
            alg_delete(F);
            return r;
        }
        sum = il_plus(sum, il_times(c, r));
    }
    alg_delete(F);
    return sum;
}

} // namespace

// The order of the tests matters: sums go first so that the later rules see single terms, and
// polynomials go before powers so that s^2 becomes a delta derivative instead of reaching the
// negative-power rule.
alg_expr_node* alg_inverse_laplace(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t) {
    CASBreakCheck0();
    if (F->tag == TAG_PLUS) return alg_inverse_laplace_sum(F, s, t);
    if (alg_is_polynomial(F, s)) return alg_inverse_laplace_poly(F, s, t);
    if (F->tag == TAG_POWER && F->count == 2) return alg_inverse_laplace_t_neg_power(F, s, t);
    if (F->tag == TAG_ARCTAN && F->count == 1) return alg_inverse_laplace_arctan(F, s, t);
    if (F->tag == TAG_LAPLACE) return alg_inverse_laplace_of_laplace(F, s, t);
    return alg_inverse_laplace_term(F, s, t);
}

alg_expr_node* alg_apply_inverse_laplace(alg_expr_node* node) {
    if (!node) return node;
    node = alg_laplace_check_expression(node);
    if (node->tag == TAG_ERROR) return node;
    if (basic_general_simplify(&node)) return node;
    if (node->first->tag == TAG_LIST) return alg_distribute_lists(node, TAG_LIST);
    if (alg_type_is_present(node->first, TAG_INFINITY) || node->first->tag == TAG_INFINITY) {
        node->flags |= ALG_FINAL;
        return node;
    }
    alg_expr_node* Lp = exCreateSymbol("Lp");
    // A null result means the symbol was protected by this call. The cleanup below undoes the
    // protection in that case alone, leaving one that was already in force.
    alg_expr_node* refused = alg_protect(Lp);
    const int complexSaved = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([Lp, refused, complexSaved] {
        set_complex_result_ok(complexSaved);
        if (!refused) alg_unprotect(Lp);
        alg_delete(refused);
        alg_delete(Lp);
    });
    alg_expr_node* F = alg_transform_rewrite_expression(alg_copy(node->first));
    // s and t point into node, so node has to outlive the last use of them in the substitution at
    // the end.
    const alg_expr_node* s = alg_operand(node, 2);
    const alg_expr_node* t = alg_operand(node, 3);
    if (alg_type_is_present(F, TAG_INTEGRAL)) {
        alg_delete(F);
        node->flags |= ALG_FINAL;
        return node;
    }
    // The whole computation runs on a placeholder, so t may be any expression: for t = 5, 1/s^2 is
    // inverted to T first and 5 is put in afterwards. Marking T positive keeps steps out of
    // undelayed terms.
    alg_expr_node* T = alg_transform_token_for_w("LAPLARG", F, exCreateSymbol("LAPLARG"));
    alg_symbol_assumptions(T) |= ALG_ASSUME_POSITIVE;
    F = alg_transform_set_pos_real(F, s, T);
    // Splits the root by the same two attempts that alg_inverse_laplace_top_sum later makes on its
    // operands.
    if (F->tag != TAG_PLUS) {
        alg_expr_node* e = alg_expand(alg_copy(F));
        if (e->tag != TAG_PLUS) {
            alg_delete(e);
            e = alg_pfe(alg_copy(F), s);
        }
        if (e->tag == TAG_PLUS) {
            alg_delete(F);
            F = e;
        } else {
            alg_delete(e);
        }
    }
    alg_expr_node* R =
        F->tag == TAG_PLUS ? alg_inverse_laplace_top_sum(F, s, T) : alg_inverse_laplace_top_term(F, s, T);
    R = alg_inverse_laplace_try_to_simp(R);
    if (R->tag == TAG_INVLAPLACE) R->flags |= ALG_FINAL;
    R = alg_transform_substitute(R, T, t);
    alg_delete(T);
    // Putting the real t in can fail even though the inverse in T exists; the error is then
    // reported on the original node, kept whole for this purpose.
    if (R->tag == TAG_ERROR) {
        alg_delete(R);
        return alg_make_error_expression(node, 43);
    }
    alg_delete(node);
    return R;
}
