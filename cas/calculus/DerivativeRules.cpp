/*
 * Gives the outer derivative of single functions, and differentiates nodes that are themselves
 * derivatives, substitutions or integrals. The function rules either retag the node they are given
 * or take its operand out and build a new expression around it. The rules for the compound nodes
 * get x as well, and answer zero, a changed node or an unevaluated diff; the integral rule calls
 * alg_derivative again for the integrand and the bounds. The small building helpers consume their
 * operands, except d_at, which works on a copy.
 */
#include "cas/calculus/DerivativeRules.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/Derivative.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// Only the tag changes; the operands and the flags stay as they were.
alg_expr_node* d_retag(alg_expr_node* f, uint8_t tag) {
    f->tag = tag;
    return f;
}

alg_expr_node* d_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* d_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* d_power(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
alg_expr_node* d_square(alg_expr_node* u) { return d_power(u, alg_two()); }

// 1 + sign * u^2, u consumed.
alg_expr_node* d_one_plus_square(alg_expr_node* u, int sign) {
    alg_expr_node* square = d_square(u);
    if (sign < 0) square = d_times(alg_minus_one(), square);
    return d_plus(alg_one(), square);
}

// The value of g with t replaced by c, evaluated; g, t and c borrowed.
alg_expr_node* d_at(const alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* c) {
    alg_expr_node* v = alg_copy(g);
    alg_safe_subst_and_eval(&v, t, c);
    return v;
}

} // namespace

// The final flag makes alg_nth_derivative hand the node back instead of trying it again.
alg_expr_node* alg_unevaluated_derivative(alg_expr_node* f, const alg_expr_node* x) {
    alg_expr_node* d = alg_create_binary_nonnumber(TAG_DIFF, f, alg_copy(x));
    d->flags |= ALG_FINAL;
    return d;
}

// Answers 0 only when complex results are allowed and none of the three other settings is on.
int alg_abs_has_derivative() {
    return !get_complex_result_ok() || alg_get_variablereal() || get_diff_at_zero() || get_calc_abs();
}

alg_expr_node* alg_d_sin(alg_expr_node* f) { return d_retag(f, TAG_COS); }

alg_expr_node* alg_d_cos(alg_expr_node* f) { return alg_distribute(alg_minus_one(), d_retag(f, TAG_SIN)); }

// Written in tan itself rather than cos, so the consumed node becomes the base of the square.
alg_expr_node* alg_d_tan(alg_expr_node* f) { return d_plus(alg_one(), d_square(f)); }

alg_expr_node* alg_d_ln(alg_expr_node* f) { return d_power(alg_extract_first(f), alg_minus_one()); }

alg_expr_node* alg_d_log(alg_expr_node* f) {
    alg_expr_node* ln10 = alg_create_unary(TAG_LN, alg_ten());
    return d_power(d_times(ln10, alg_extract_first(f)), alg_minus_one());
}

// Evaluated after retagging, so the new signum node goes through its own rules.
alg_expr_node* alg_d_abs(alg_expr_node* f) { return alg_evaluate_node(d_retag(f, TAG_SIGNUM)); }

alg_expr_node* alg_d_arcsin(alg_expr_node* f) {
    return d_power(d_one_plus_square(alg_extract_first(f), -1), alg_minus_half());
}

alg_expr_node* alg_d_arccos(alg_expr_node* f) { return alg_distribute(alg_minus_one(), alg_d_arcsin(f)); }

alg_expr_node* alg_d_arctan(alg_expr_node* f) {
    return d_power(d_one_plus_square(alg_extract_first(f), 1), alg_minus_one());
}

alg_expr_node* alg_d_sh(alg_expr_node* f) { return d_retag(f, TAG_COSH); }

alg_expr_node* alg_d_ch(alg_expr_node* f) { return d_retag(f, TAG_SINH); }

alg_expr_node* alg_d_th(alg_expr_node* f) { return alg_make_power(d_retag(f, TAG_COSH), alg_minus_two()); }

alg_expr_node* alg_d_arcsh(alg_expr_node* f) {
    return d_power(d_one_plus_square(alg_extract_first(f), 1), alg_minus_half());
}

// The two roots are kept apart because joining them changes the branch: at u = -2 the product is
// -1/sqrt(3), while (u^2 - 1)^(-1/2) would be 1/sqrt(3).
alg_expr_node* alg_d_arcch(alg_expr_node* f) {
    alg_expr_node* u = alg_extract_first(f);
    alg_expr_node* above = d_power(d_plus(alg_one(), alg_copy(u)), alg_minus_half());
    alg_expr_node* below = d_power(d_plus(alg_minus_one(), u), alg_minus_half());
    return d_times(above, below);
}

alg_expr_node* alg_d_arcth(alg_expr_node* f) {
    return d_power(d_one_plus_square(alg_extract_first(f), -1), alg_minus_one());
}

alg_expr_node* alg_d_heaviside(alg_expr_node* f) { return d_retag(f, TAG_DELTA); }

// A missing order counts as 0, so delta(u) becomes delta(u, 1) and delta(u, 2) becomes delta(u,
// 3).
alg_expr_node* alg_d_delta(alg_expr_node* f) {
    alg_expr_node* order = f->count >= 2 ? alg_list_pop_last(f) : alg_zero();
    while (f->count > 1) alg_delete(alg_list_pop_last(f));
    return alg_append(f, d_plus(order, alg_one()));
}

alg_expr_node* alg_d_d(alg_expr_node* d, const alg_expr_node* x) {
    const alg_expr_node* v = alg_operand(d, 2);
    const bool wrtX = alg_are_same(v, x);
    const bool independent =
        d->count == 4 ? (wrtX || !alg_is_present(x, alg_operand(d, 4))) : !alg_is_present(x, d->first);
    if (independent) {
        alg_delete(d);
        return alg_zero();
    }
    // diff(g, x, 2) becomes diff(g, x, 3). A node without an order stands for the first
    // derivative, so the next line gives it order 2.
    if (wrtX && d->count == 3) {
        alg_expr_node* order = alg_list_pop_last(d);
        return alg_append(d, d_plus(alg_one(), order));
    }
    if (wrtX && d->count == 2) return alg_append(d, alg_two());
    return alg_unevaluated_derivative(d, x);
}

// Once x has been replaced, the value no longer varies with it: x^2 | x = 3 is the constant 9.
alg_expr_node* alg_d_evalat(alg_expr_node* w, const alg_expr_node* x) {
    const alg_expr_node* condition = alg_operand(w, 2);
    const bool substituted = condition && condition->count >= 1 && alg_are_same(condition->first, x);
    if (substituted || !alg_is_present(x, w)) {
        alg_delete(w);
        return alg_zero();
    }
    return alg_unevaluated_derivative(w, x);
}

// For the integral of t x over t from 0 to x^2, the upper bound gives 2x * x^3, the lower one 0,
// and the differentiated integrand x^4 / 2, together 5/2 x^4.
alg_expr_node* alg_d_integrate(alg_expr_node* integral, const alg_expr_node* x) {
    const alg_expr_node* t = alg_operand(integral, 2);
    const bool definite = integral->count >= 4;
    if (alg_are_same(t, x)) {
        // Differentiating an indefinite integral by its own variable gives back the integrand.
        if (!definite) return alg_extract_first(integral);
        alg_delete(integral);
        return alg_zero();
    }
    // The bound terms need the original integrand, so they are built before it is consumed and
    // replaced below. They stay null for an indefinite integral, where only the integrand is
    // differentiated.
    alg_expr_node* bounds = nullptr;
    if (definite) {
        const alg_expr_node* a = alg_operand(integral, 3);
        const alg_expr_node* b = alg_operand(integral, 4);
        const alg_expr_node* g = integral->first;
        alg_expr_node* upper = d_times(alg_derivative(alg_copy(b), x), d_at(g, t, b));
        alg_expr_node* lower = d_times(alg_derivative(alg_copy(a), x), d_at(g, t, a));
        bounds = alg_expression_minus_expression(upper, lower);
    }
    integral->first = alg_derivative(integral->first, x);
    // The flag belonged to the old integrand; with it cleared, the integral of the new one can be
    // evaluated.
    integral->flags = static_cast<uint8_t>(integral->flags & ~ALG_FINAL);
    alg_expr_node* inner = alg_evaluate_node(integral);
    return bounds ? d_plus(bounds, inner) : inner;
}
