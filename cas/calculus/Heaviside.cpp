/*
 * Evaluates a step as far as the sign of its argument is known and otherwise rewrites it to a
 * standard form. The argument is first cleared of inert parts; then numbers and infinities are
 * decided, next signs that are known or assumed, and last a linear argument is rescaled. The node
 * is consumed on the way, so callers must go on with the returned pointer.
 */
#include "cas/calculus/Heaviside.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/RemoveInert.h"

namespace {

alg_expr_node* hv_node(alg_expr_node* u) { return alg_compute_numeric_flag(alg_create_unary(TAG_HEAVISIDE, u)); }

// 0, 1/2 or 1 by the sign of a numeric argument; infinities by their sign.
alg_expr_node* hv_numeric(alg_expr_node* node) {
    alg_expr_node* u = node->first;
    // An infinity is replaced by 1 or -1 so that the comparison below can decide it; one without a
    // sign gives an error, as does a complex argument.
    if (u->tag == TAG_INFINITY) {
        if (alg_is_null_infinity(u)) return alg_make_error_expression(node, 251);
        const bool up = alg_is_infinity(u);
        alg_delete(u);
        node->first = up ? alg_one() : alg_minus_one();
        u = node->first;
    }
    if (alg_is_explicitly_complex(u)) return alg_make_error_expression(node, 251);
    const int c = alg_expression_compare_to_zero(u);
    // Codes 0, 1 and 2 stand for zero, positive and negative. A higher code leaves the sign open,
    // and the node is returned unevaluated.
    if (c > 2) return node;
    alg_delete(node);
    return c == 0 ? alg_half() : c == 1 ? alg_one() : alg_zero();
}

bool hv_marked(const alg_expr_node* u, uint8_t mark) {
    return u->tag == TAG_SYMBOL && (alg_symbol_assumptions(u) & mark);
}

// A step of one variable gets the slope 1 or -1: heaviside(-2x+4) is
// heaviside(-x+2).
alg_expr_node* hv_normalise(alg_expr_node* node) {
    alg_expr_node* v = alg_extract_first(node);
    alg_expr_node* c = alg_times_extract_numerics(&v);
    const alg_expr_node* single = alg_delta_single_symbol(v);
    // The symbol is copied because v, where it was found, is consumed by the product below.
    alg_expr_node* x = single ? alg_copy(single) : nullptr;
    alg_expr_node* w = alg_expression_times_expression(c, v);
    if (!x) return hv_node(w);
    ScopedRestore release([x] { alg_delete(x); });
    alg_expr_node* list = alg_coefficient_list(alg_copy(w), x);
    if (!alg_cl_is_valid_polynomial(list, x) || !alg_cl_is_linear(list) ||
        alg_is_numeric_one(alg_operand(list->first, 2))) {
        alg_delete(list);
        return hv_node(w);
    }
    const alg_expr_node* a = alg_operand(list->first, 2);
    alg_expr_node* absA = alg_apply_unary_tag(TAG_ABS, alg_copy(a));
    // Dividing by |a| > 0 keeps the sign of the argument and so the step: 3x - 6 gives s = 1 and
    // b/|a| = -2, hence x - 2. An infinite slope gets its sign directly, since infinity over
    // infinity has no value.
    alg_expr_node* s = alg_is_infinity(a)         ? alg_one()
                       : alg_is_minus_infinity(a) ? alg_minus_one()
                                                  : alg_expression_divided_by_expression(alg_copy(a), alg_copy(absA));
    alg_expr_node* arg = alg_expression_times_expression(s, alg_copy(x));
    if (list->count == 2) {
        alg_expr_node* b = alg_copy(alg_operand(alg_operand(list, 2), 2));
        arg = alg_expression_plus_expression(arg, alg_expression_divided_by_expression(b, alg_copy(absA)));
    }
    alg_delete(absA);
    alg_delete(list);
    alg_delete(w);
    return hv_node(arg);
}

} // namespace

alg_expr_node* alg_apply_heaviside(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    if (basic_unary_simplify(&node)) return node;
    node->first = alg_compute_numeric_flag(alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(node->first)));
    alg_expr_node* u = node->first;
    if (alg_is_numeric_flag(u) || u->tag == TAG_INFINITY) return hv_numeric(node);
    if (alg_is_positive_real_heaviside(u) || hv_marked(u, ALG_ASSUME_POSITIVE)) {
        alg_delete(node);
        return alg_one();
    }
    if (alg_is_negative_real(u) || hv_marked(u, ALG_ASSUME_NEGATIVE)) {
        alg_delete(node);
        return alg_zero();
    }
    return hv_normalise(node);
}
