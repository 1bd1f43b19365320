/*
 * Evaluates a diff node whose operands are f, the variable, an optional order and an optional
 * point. alg_apply_derivative validates the operands and maps the command over lists and a one-row
 * matrix, then alg_nth_derivative differentiates, tidies the result and substitutes the point.
 * Both consume the node and return its replacement, which can be the node itself when nothing is
 * done. Mode flags set around these steps are shared state, so their order matters.
 */
#include "cas/calculus/DerivativeNode.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Higher orders are left to the user to ask for step by step.
constexpr int kMaxOrder = 100;
// Results up to this size are brought over a common denominator.
constexpr int kComdenNodes = 80;

bool dn_is_one_row_matrix(const alg_expr_node* g) {
    return g && g->tag == TAG_MATRIX && g->count == 1 && g->first && g->first->tag == TAG_MATRIX;
}

// diff of a one-row matrix: the row as a list, the command taken over it,
// a list result made the row of a new matrix.
alg_expr_node* dn_over_row(alg_expr_node* d) {
    alg_expr_node* matrix = d->first;
    alg_expr_node* row = alg_extract_first(matrix);
    // With the row retagged as a list, the list distribution handles it element by element; a
    // result that is not a list goes back unwrapped.
    row->tag = TAG_LIST;
    d->first = row;
    alg_expr_node* r = alg_distribute_lists(d, TAG_LIST);
    if (r->tag != TAG_LIST) return r;
    r->tag = TAG_MATRIX;
    return alg_create_unary_nonnumber(TAG_MATRIX, r);
}

// Whether alg_nodecount(t) <= limit; the count stops past the limit.
bool dn_nodes_at_most(const alg_expr_node* t, int limit) {
    int left = limit;
    auto walk = [&left](auto& self, const alg_expr_node* e) -> bool {
        if (!e) return true;
        // With limit 80 the 80th node brings left to 0 and passes, while the 81st makes it -1 and
        // ends the walk. An error node anywhere reached also answers false.
        if (e->tag == TAG_ERROR || --left < 0) return false;
        if (alg_is_leaf(e)) return true;
        alg_check_stack();
        return !alg_any_operand(e, [&](const alg_expr_node* op) { return !self(self, op); });
    };
    return walk(walk, t);
}

} // namespace

alg_expr_node* alg_apply_derivative(alg_expr_node* d) {
    set_calc_abs(0);
    // diff(f, x) becomes diff(f, x, 1), so operand 3 exists for the checks below.
    if (d->count == 2) alg_append(d, alg_one());
    if (basic_general_simplify(&d)) return d;
    // Must precede the matrix test below, which turns any matrix operand into error 43.
    if (dn_is_one_row_matrix(d->first)) return dn_over_row(d);
    if (alg_member_has_type(d, TAG_LIST)) return alg_distribute_lists(d, TAG_LIST);
    if (alg_member_has_type(d, TAG_MATRIX)) return alg_make_error_expression(d, 43);
    alg_make_integer_value(d, 2);
    const alg_expr_node* order = alg_operand(d, 3);
    if (order->tag != TAG_INTEGER || alg_numeric_sign(order) < 0) return alg_make_error_expression(d, 16);
    // Order 100 is still computed, 101 stays unevaluated. Order 0 passes too and leaves f
    // undifferentiated.
    if (alg_compare_to_byte(order, kMaxOrder) > 0) return d;
    const int n = alg_integer_value(order);
    const alg_expr_node* point = d->count >= 4 ? alg_operand(d, 4) : nullptr;
    if (point) {
        if (alg_is_eqn_type(point)) return alg_make_error_expression(d, 43);
        // Trial substitution on a copy: only an error matters, and it replaces the whole result;
        // otherwise the value is discarded.
        alg_expr_node* value = apply_safe_evalat(alg_copy(d->first), alg_operand(d, 2), point);
        if (!get_complex_result_ok() && alg_is_explicitly_complex(value)) value = alg_make_error_expression(value, 17);
        if (alg_propagate_error_expression(&value)) {
            alg_delete(d);
            return value;
        }
        alg_delete(value);
    }
    return alg_nth_derivative(d, point, n);
}

alg_expr_node* alg_nth_derivative(alg_expr_node* d, const alg_expr_node* point, int n) {
    if (alg_is_final(d)) return d;
    set_diff_at_zero(point && n == 1 && alg_is_numeric_zero(point));
    const alg_expr_node* x = alg_operand(d, 2);
    alg_expr_node* r = d->first;
    // Detached so that deleting d later does not free the expression being differentiated.
    d->first = nullptr;
    const bool ofDerivative = r->tag == TAG_DIFF;
    if (ofDerivative) {
        // An operand that is itself a diff takes the function rule directly, with no chain factor.
        for (int i = 0; i < n; ++i) r = alg_derivative_wrt_first(r, x);
    } else {
        r = alg_repeated_derivative(r, x, n);
    }
    if (dn_nodes_at_most(r, kComdenNodes) && !alg_comden_keeps_quotient(r)) r = alg_comden_recursive(r);
    if (point) {
        set_diff_abs(1);
        r = apply_safe_evalat(r, x, point);
        set_diff_abs(0);
        // A signum of 0 kept for the substitution gets the ordinary rule.
        if (alg_type_is_present(r, TAG_SIGNUM)) r = alg_evaluate(r);
    }
    // x is borrowed from d, as is the point passed by alg_apply_derivative, so d is deleted only
    // after the substitution.
    alg_delete(d);
    set_diff_at_zero(0);
    return r;
}
