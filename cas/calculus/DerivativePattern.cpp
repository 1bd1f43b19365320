/*
 * Integrates a product in which one factor is, up to a numeric constant, the derivative of the
 * other factor's base. The entry function splits the integrand into a constant product K and
 * exactly two factors that depend on x, then offers both orderings first to the power pattern and
 * then to the plain product pattern. A pattern differentiates f, divides the other factor by the
 * result and accepts when the quotient approximates to a real number. An indefinite node is then
 * replaced by the antiderivative, while a four-operand node goes through dp_definite for the
 * checks and the values at the bounds. K and an integration constant are applied last, once a
 * pattern has succeeded.
 */
#include "cas/calculus/DerivativePattern.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/DefiniteIntegral.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RemoveInert.h"

namespace {

// Decides by the tag of an approximated copy, so e itself stays exact; a null approximation counts
// as not real.
bool dp_approximates_real(const alg_expr_node* e) {
    alg_expr_node* a = alg_approximate(alg_copy(e));
    const bool real = a && (a->tag == TAG_REAL || a->tag == TAG_INTEGER);
    alg_delete(a);
    return real;
}

bool dp_no_value(const alg_expr_node* v) {
    return !v || v->tag == TAG_UNDEFINED || v->tag == TAG_ERROR || alg_limit_has_null_infinity(v);
}

// R (consumed) between the bounds of the definite node after the checks:
// 1 with *node replaced by the value or by the solver's error, 0 when the
// pattern must be left to the other strategies.
int dp_definite(alg_expr_node** node, alg_expr_node* R, bool cleanLogs) {
    // Type 0 goes on, type 2 means the node is already settled and counts as done, and other types
    // give up. R is owned here, so each exit frees it.
    switch (alg_integrate_singularity_type(node)) {
    case 0: break;
    case 2: alg_delete(R); return 1;
    default: alg_delete(R); return 0;
    }
    int unsure = 0;
    // The difference of the values at the bounds is the integral only if R has no jump between
    // them, so a discontinuity found or an undecided check both give up.
    alg_expr_node* Z = alg_check_discontinuous(*node, R, &unsure);
    if (Z || unsure) {
        alg_delete(Z);
        alg_delete(R);
        return 0;
    }
    const alg_expr_node* x = alg_operand(*node, 2);
    // With a < b, direction -1 at the upper bound and 1 at the lower one approach each bound from
    // inside the interval. The lower value is not computed once the upper one has failed.
    alg_expr_node* upper = alg_definite_value_at(R, x, alg_operand(*node, 4), -1);
    alg_expr_node* lower = upper ? alg_definite_value_at(R, x, alg_operand(*node, 3), 1) : nullptr;
    alg_delete(R);
    if (!upper || !lower) {
        alg_delete(upper);
        alg_delete(lower);
        return 0;
    }
    alg_expr_node* V = alg_expression_minus_expression(upper, lower);
    if (dp_no_value(V)) {
        alg_delete(V);
        return 0;
    }
    if (cleanLogs && alg_type_is_present2(V, TAG_LN, TAG_LOG)) {
        V = alg_expand(V);
        // The log simplifier gets a copy, so the expanded V is still there when it fails.
        alg_expr_node* s = alg_simplify_logs(alg_copy(V));
        if (s && s->tag != TAG_ERROR) {
            alg_delete(V);
            V = s;
        } else {
            alg_delete(s);
        }
        V = alg_evaluate(alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(V)));
    }
    // x and the bounds live in the old node, so it is freed only once V is complete.
    alg_delete(*node);
    *node = V;
    return 1;
}

} // namespace

// Uses f^p f' -> f^(p+1)/(p+1). For x (x^2+1)^3: f' = 2x, c = 1/2, p1 = 4, and R = (x^2+1)^4 / 8.
int alg_is_fx_times_dfx_power(alg_expr_node** node, const alg_expr_node* P, const alg_expr_node* g) {
    const alg_expr_node* x = alg_operand(*node, 2);
    const alg_expr_node* f = P->first;
    const alg_expr_node* p = alg_operand(P, 2);
    // The choice between power and logarithm below needs to know whether p + 1 is zero, so a
    // symbolic exponent is refused.
    if (!dp_approximates_real(p)) return 0;
    alg_expr_node* df = alg_derivative(alg_copy(f), x);
    // A zero derivative cannot be the divisor below, and a remaining diff node means f was not
    // fully differentiated.
    if (alg_is_numeric_zero(df) || alg_type_is_present(df, TAG_DIFF)) {
        alg_delete(df);
        return 0;
    }
    alg_expr_node* c = alg_factor_lite(alg_expression_divided_by_expression(alg_copy(g), df));
    if (!dp_approximates_real(c)) {
        alg_delete(c);
        return 0;
    }
    alg_expr_node* p1 = alg_expression_plus_expression(alg_copy(p), alg_one());
    alg_expr_node* R;
    // For p = -1 the antiderivative is a logarithm: 2x (x^2+1)^-1 has c = 1 and gives ln|x^2+1|.
    // With complex results allowed the absolute value is left out.
    if (alg_is_numeric_zero(p1)) {
        alg_delete(p1);
        alg_expr_node* arg =
            get_complex_result_ok() ? alg_copy(f) : alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(f)));
        R = alg_expression_times_expression(c, alg_evaluate(alg_create_unary(TAG_LN, arg)));
    } else {
        alg_expr_node* power = alg_expression_to_power(alg_copy(f), alg_copy(p1));
        R = alg_expression_times_expression(alg_expression_divided_by_expression(c, p1), power);
    }
    if ((*node)->count != 4) {
        alg_delete(*node);
        *node = R;
        return 1;
    }
    return dp_definite(node, R, true);
}

// The case of exponent 1: for sin(x) cos(x), c = 1 and R = sin(x)^2 / 2.
int alg_is_fx_times_dfx2(alg_expr_node** node, const alg_expr_node* f, const alg_expr_node* g) {
    const alg_expr_node* x = alg_operand(*node, 2);
    alg_expr_node* d = alg_derivative(alg_copy(f), x);
    if (alg_is_numeric_zero(d) || alg_type_is_present(d, TAG_DIFF) ||
        (alg_limit_has_infinity(d) && alg_contains_var(d, x))) {
        alg_delete(d);
        return 0;
    }
    alg_expr_node* c = alg_expression_divided_by_expression(alg_copy(g), d);
    if (!dp_approximates_real(c)) {
        alg_delete(c);
        return 0;
    }
    alg_expr_node* R = alg_expression_times_expression(alg_expression_divided_by_expression(c, alg_two()),
                                                       alg_expression_to_power(alg_copy(f), alg_two()));
    if ((*node)->count != 4) {
        alg_delete(*node);
        *node = R;
        return 1;
    }
    return dp_definite(node, R, false);
}

// For 3 x (x^2+1)^2, K = 3 and the two dependent factors are x and the power. The power pattern
// gives (x^2+1)^3 / 6, and K makes it (x^2+1)^3 / 2.
int alg_is_fx_times_dfx(alg_expr_node** node) {
    alg_expr_node* n = *node;
    if (n->count < 2) return 0;
    const alg_expr_node* x = alg_operand(n, 2);
    const alg_expr_node* f = n->first;
    if (x->tag != TAG_SYMBOL || f->tag != TAG_TIMES || f->count < 2 || !alg_contains_var(f, x)) return 0;
    const alg_expr_node* A = nullptr;
    const alg_expr_node* B = nullptr;
    alg_expr_node* K = alg_create_tagged(TAG_TIMES, 0);
    int dependent = 0;
    for (int i = 1; i <= f->count; ++i) {
        const alg_expr_node* op = alg_operand(f, i);
        if (!alg_contains_var(op, x)) {
            alg_append(K, alg_copy(op));
            continue;
        }
        ++dependent;
        if (!A)
            A = op;
        else
            B = op;
    }
    // A third dependent factor has overwritten B by now, which does no harm because the count
    // rejects the integrand.
    if (dependent != 2) {
        alg_delete(K);
        return 0;
    }
    K = reduce_sum_product_list(K);
    // The third operand of a three-operand node is the integration constant; it is copied now
    // because success deletes the node.
    alg_expr_node* constant = n->count == 3 ? alg_copy(alg_operand(n, 3)) : nullptr;
    // The pattern functions replace the node; the two factors are copied
    // first because they live in it.
    alg_expr_node* a = alg_copy(A);
    alg_expr_node* b = alg_copy(B);
    int done = 0;
    if (a->tag == TAG_POWER && a->count == 2) done = alg_is_fx_times_dfx_power(node, a, b);
    if (!done && b->tag == TAG_POWER && b->count == 2) done = alg_is_fx_times_dfx_power(node, b, a);
    if (!done) done = alg_is_fx_times_dfx2(node, a, b);
    if (!done) done = alg_is_fx_times_dfx2(node, b, a);
    alg_delete(a);
    alg_delete(b);
    if (!done) {
        alg_delete(K);
        alg_delete(constant);
        return 0;
    }
    // An error from the definite checks is passed on as it is, without the factor K.
    if ((*node)->tag == TAG_ERROR) {
        alg_delete(K);
        alg_delete(constant);
        return 1;
    }
    if (!alg_is_numeric_one(K))
        *node = alg_expression_times_expression(K, *node);
    else
        alg_delete(K);
    if (constant) *node = alg_evaluate(alg_create_binary(TAG_PLUS, *node, constant));
    return 1;
}
