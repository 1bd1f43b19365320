/*
 * Computes the gcd and lcm of two evaluated operands. Both handlers first run shared checks that
 * may settle the command outright, then take the operands out of the node, convert them to inert
 * form and call a common gcd routine, which deals with special values and zeros before any
 * polynomial work. The lcm is built from that gcd as b * (a / g). Operands are consumed along the
 * way, so each early exit frees the ones it does not return.
 */
#include "cas/solve/GcdCommands.h"

#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/RemoveInert.h"

namespace {

bool gcdcmd_special(const alg_expr_node* x) {
    return alg_is_null_infinity(x) || x->tag == TAG_UNDEFINED || x->tag == TAG_ERROR;
}

bool gcdcmd_has_infinity(const alg_expr_node* x) { return alg_type_is_present(x, TAG_INFINITY); }

alg_expr_node* gcdcmd_undefined(alg_expr_node* a, alg_expr_node* b) {
    alg_delete(a);
    alg_delete(b);
    return alg_create_tagged(TAG_UNDEFINED, 0);
}

// The checks the two commands share; answers the node or null to go on.
alg_expr_node* gcdcmd_preliminaries(alg_expr_node** node) {
    // The node is passed by address because a check may replace it. A result other than null is
    // final for the caller, even when it is the command itself handed back.
    alg_expr_node* n = *node;
    if (n->count == 2 && (n->first->tag == TAG_MATRIX || n->rest->operand->tag == TAG_MATRIX))
        return alg_make_error_expression(n, 43);
    if (alg_binary_simplify_no_eqns(node)) return *node;
    if (alg_get_graph_calc_ok()) return *node;
    // The whole command is evaluated again once these forms are opened, since its operands may
    // then look different.
    if (alg_type_is_present2(*node, TAG_HELD, TAG_FIXED_PRODUCT)) return alg_reevaluate(alg_uninertify_FIXED_noeval(*node));
    return nullptr;
}

// The two operands taken out of the command node, which is freed.
void gcdcmd_operands(alg_expr_node* node, alg_expr_node** a, alg_expr_node** b) {
    *a = node->first;
    *b = node->rest->operand;
    // Only the command node goes; both operands live on and belong to the caller.
    alg_free_node_shell(node);
}

} // namespace

alg_expr_node* alg_gcd_top(alg_expr_node* a, alg_expr_node* b) {
    // The order of these tests decides mixed cases: Undefined wins over a complex operand, and a
    // complex operand over infinity.
    if (gcdcmd_special(a) || gcdcmd_special(b)) return gcdcmd_undefined(a, b);
    if (alg_is_explicitly_complex(a) || alg_is_explicitly_complex(b)) {
        alg_delete(a);
        alg_delete(b);
        return alg_one();
    }
    const bool ia = gcdcmd_has_infinity(a);
    const bool ib = gcdcmd_has_infinity(b);
    if (ia || ib) {
        alg_delete(a);
        alg_delete(b);
        // Infinity is settled before zero, so gcd(0, infinity) is 1 and not infinity.
        return ia && ib ? alg_infinity() : alg_one();
    }
    // With both operands zero, this branch returns the second one, so gcd(0, 0) is 0.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return b;
    }
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return a;
    }
    // Products and powers are searched for common factors as they stand, which keeps their
    // factored form; other operands are expanded first.
    const bool structural = a->tag == TAG_TIMES || a->tag == TAG_POWER || b->tag == TAG_TIMES || b->tag == TAG_POWER;
    if (!structural) return alg_gcd_noexpand(alg_expand(a), alg_expand(b));
    // Both operands are passed by address and may be changed by the call, so what is left of them
    // is freed afterwards.
    alg_expr_node* g = alg_remove_gcd_term_term(&a, &b);
    alg_delete(a);
    alg_delete(b);
    return g;
}

alg_expr_node* alg_gcd_main(alg_expr_node* node) {
    if (node->count != 2) return node;
    if (alg_expr_node* answer = gcdcmd_preliminaries(&node)) return answer;
    if (alg_type_is_present(node, TAG_REAL)) {
        // The tag is saved beforehand because alg_exact may return a different node.
        const uint8_t tag = node->tag;
        node = alg_exact(node);
        // Made exact, the command may already have answered (an overflow
        // becomes an error node, for one).
        if (node->tag != tag || node->count != 2) return node;
    }
    alg_expr_node* a = nullptr;
    alg_expr_node* b = nullptr;
    gcdcmd_operands(node, &a, &b);
    alg_expr_node* g = alg_gcd_top(alg_make_inert_gcd(a), alg_make_inert_gcd(b));
    g = alg_remove_inert(g);
    // A number's gcd is never negative.
    if (alg_is_numeric_flag(g)) g = alg_apply_abs(alg_create_unary(TAG_ABS, g));
    return g;
}

alg_expr_node* alg_lcm_main(alg_expr_node* node) {
    if (node->count != 2) return node;
    if (alg_expr_node* answer = gcdcmd_preliminaries(&node)) return answer;
    alg_expr_node* a = nullptr;
    alg_expr_node* b = nullptr;
    gcdcmd_operands(node, &a, &b);
    if (gcdcmd_special(a) || gcdcmd_special(b)) return gcdcmd_undefined(a, b);
    if (alg_expression_compare_to_zero(a) == 0 || alg_expression_compare_to_zero(b) == 0) {
        // The operand opposite the zero is examined: zero with infinity is Undefined, zero with
        // anything else is 0.
        const bool infinite = gcdcmd_has_infinity(alg_expression_compare_to_zero(a) == 0 ? b : a);
        alg_delete(a);
        alg_delete(b);
        return infinite ? alg_create_tagged(TAG_UNDEFINED, 0) : alg_zero();
    }
    if (gcdcmd_has_infinity(a) || gcdcmd_has_infinity(b)) return alg_expand(alg_expression_times_expression(a, b));
    if (alg_type_is_present(a, TAG_REAL)) a = alg_exact(a);
    if (alg_type_is_present(b, TAG_REAL)) b = alg_exact(b);
    // The gcd counts as 1 for an explicitly complex operand, which makes the lcm the plain
    // product.
    if (alg_is_explicitly_complex(a) || alg_is_explicitly_complex(b)) return alg_expression_times_expression(a, b);
    // Result 2 marks a negative operand, which is negated, so lcm(-4, 6) goes on as lcm(4, 6).
    if (alg_expression_compare_to_zero(a) == 2) a = alg_distribute(alg_minus_one(), a);
    if (alg_expression_compare_to_zero(b) == 2) b = alg_distribute(alg_minus_one(), b);
    a = alg_make_inert_gcd(a);
    b = alg_make_inert_gcd(b);
    // The gcd consumes its arguments, while a and b are still needed for the comparisons and the
    // quotient.
    alg_expr_node* g = alg_gcd_top(alg_copy(a), alg_copy(b));
    if (g->tag == TAG_ERROR) {
        alg_delete(a);
        alg_delete(b);
        return g;
    }
    // A gcd equal to one operand means that operand divides the other, which is then the lcm: for
    // 4 and 12, g = 4 and the answer is 12.
    if (alg_are_same(g, a)) {
        alg_delete(g);
        alg_delete(a);
        return alg_remove_inert(b);
    }
    if (alg_are_same(g, b)) {
        alg_delete(g);
        alg_delete(b);
        return alg_remove_inert(a);
    }
    // For 4 and 6, g = 2, the cofactor is 4 / 2 = 2 and the result 6 * 2 = 12. Dividing first
    // avoids forming the full product 24.
    alg_expr_node* cofactor = alg_remove_inert(alg_quotient(a, g));
    return alg_expression_times_expression(alg_remove_inert(b), cofactor);
}
