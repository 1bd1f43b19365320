#include "cas/commands/RangeAppoint.h"

#include "cas/algebra/ExpressionCompare.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

bool ra_is_real(const alg_expr_node* e) { return e && (e->tag == TAG_REAL || e->tag == TAG_INTEGER); }

// value (an approximation) within [lo, hi].
bool ra_between(const alg_expr_node* v, const alg_expr_node* lo, const alg_expr_node* hi) {
    if (!ra_is_real(v)) return false;
    const int a = alg_extended_numeric_compare(v, lo);
    const int b = alg_extended_numeric_compare(v, hi);
    return (a == 0 || a == 1) && (b == 0 || b == 2);
}

void ra_keep(alg_expr_node* out, const alg_expr_node* var, const alg_expr_node* value) {
    alg_append(out, alg_create_binary(TAG_EQUAL, alg_copy(var), alg_copy(value)));
}

} // namespace

alg_expr_node* alg_rangeapp_main(alg_expr_node* node) {
    if (node->count != 3) return alg_make_error_expression(node, 45);
    const alg_expr_node* solutions = node->first;
    const alg_expr_node* low = alg_operand(node, 2);
    const alg_expr_node* high = alg_operand(node, 3);
    if (solutions->tag != TAG_LIST && solutions->tag != TAG_EQUAL) return node;
    alg_expr_node* lo = nullptr;
    alg_expr_node* hi = nullptr;
    alg_change_infinity(low, high, &lo, &hi);
    if (!ra_is_real(lo) || !ra_is_real(hi)) {
        alg_delete(lo);
        alg_delete(hi);
        return node;
    }
    if (alg_extended_numeric_compare(lo, hi) == 1) {
        alg_expr_node* t = lo;
        lo = hi;
        hi = t;
    }
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    const int n = solutions->tag == TAG_LIST ? solutions->count : 1;
    alg_expr_node* failure = nullptr;
    for (int i = 1; i <= n && !failure; ++i) {
        CASBreakCheck0();
        const alg_expr_node* eq = solutions->tag == TAG_LIST ? alg_operand(solutions, i) : solutions;
        if (!eq || eq->tag != TAG_EQUAL || eq->count != 2) continue;
        const alg_expr_node* var = eq->first;
        alg_expr_node* value = alg_copy(alg_operand(eq, 2));
        alg_expr_node* exact = alg_copy(value);
        if (alg_type_is_present(value, TAG_CONSTN)) {
            value = alg_discon_conn(value, low, high, &exact, 0);
            if (value && value->tag == TAG_ERROR) {
                failure = value;
                alg_delete(exact);
                break;
            }
        }
        if (!value) {
            alg_delete(exact);
            continue;
        }
        if (value->tag == TAG_LIST && exact && exact->tag == TAG_LIST && exact->count == value->count) {
            for (int j = 1; j <= value->count; ++j) {
                alg_expr_node* a = alg_approximate(alg_copy(alg_operand(value, j)));
                if (ra_between(a, lo, hi)) ra_keep(out, var, alg_operand(exact, j));
                alg_delete(a);
            }
        } else if (!alg_type_is_present(value, TAG_CONSTN)) {
            alg_expr_node* a = alg_approximate(alg_copy(value));
            if (ra_between(a, lo, hi)) ra_keep(out, var, exact);
            alg_delete(a);
        }
        alg_delete(value);
        alg_delete(exact);
    }
    alg_delete(lo);
    alg_delete(hi);
    if (failure) {
        alg_delete(out);
        alg_delete(node);
        return failure;
    }
    alg_delete(node);
    return out;
}
