/*
 * Answers shape questions about a coefficient list without changing it. The linear and quadratic
 * tests share a helper that returns the leading exponent, while the polynomial test walks the
 * pairs itself and accepts an empty list.
 */
#include "cas/calculus/CoefficientListTests.h"

#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

bool cl_is_pair(const alg_expr_node* p) { return p && p->tag == TAG_LIST && p->count == 2; }

// The exponent of the first pair, or null when the list is not one of pairs.
const alg_expr_node* cl_leading_exponent(const alg_expr_node* list, int most) {
    if (!list || list->tag != TAG_LIST || list->count < 1 || list->count > most) return nullptr;
    // The whole list is checked first, so a malformed later pair rejects it even when the leading
    // exponent fits.
    for (int i = 1; i <= list->count; ++i)
        if (!cl_is_pair(alg_operand(list, i))) return nullptr;
    return list->first->first;
}

} // namespace

int alg_cl_is_linear(const alg_expr_node* list) {
    // At most two pairs: {{1, a}, {0, b}} passes, but the second exponent is not looked at.
    const alg_expr_node* e = cl_leading_exponent(list, 2);
    return e && alg_is_numeric_one(e);
}

int alg_cl_is_quadratic(const alg_expr_node* list) {
    const alg_expr_node* e = cl_leading_exponent(list, 3);
    return e && alg_sameas_byte(e, 2);
}

int alg_cl_is_valid_polynomial(const alg_expr_node* list, const alg_expr_node* x) {
    if (!list || list->tag != TAG_LIST) return 0;
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (!cl_is_pair(pair)) return 0;
        const alg_expr_node* e = pair->first;
        // The tag test comes first, so the sign is asked of integers only.
        if (e->tag != TAG_INTEGER || alg_numeric_sign(e) < 0) return 0;
        if (alg_is_present(x, pair->rest->operand)) return 0;
    }
    return 1;
}
