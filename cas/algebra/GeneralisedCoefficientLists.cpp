/*
 * Keeps a series as a list of (exponent, coefficient) pairs and reads, edits and multiplies such
 * lists. Lookup and editing walk the pairs from the largest exponent down and stop at the first
 * one that is not greater than the target, so they depend on the strictly decreasing order.
 * Changes to single terms go through alg_gcl_ex_set_coefficient, which keeps that order and drops
 * zeros. Addition and multiplication are built on it, so like terms merge as they arrive.
 */
#include "cas/algebra/GeneralisedCoefficientLists.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/CoefficientListPairs.h"

namespace {

// Up to 199 nodes a coefficient is expanded whatever it holds; from 200 to 499 only without ln,
// log or e; from 500 on not at all.
constexpr int kAlwaysExpand = 199;  // nodes
constexpr int kExpandWithoutLogs = 500;

// False for null and for the empty list as well, so after a true result list->first can be read.
bool gcl_is_list(const alg_expr_node* list) { return list && list->tag == TAG_LIST && list->count > 0; }

const alg_expr_node* gcl_exp(const alg_expr_node* pair) { return pair->first; }
const alg_expr_node* gcl_coef(const alg_expr_node* pair) { return pair->rest->operand; }

// Large coefficients stay as they are: expanding them costs more than the
// series gains, above all where logarithms and e multiply out.
alg_expr_node* gcl_prepare(alg_expr_node* c) {
    const int nodes = alg_nodecount(c);
    if (nodes <= kAlwaysExpand ||
        (nodes < kExpandWithoutLogs && !alg_type_is_present3(c, TAG_LN, TAG_LOG, TAG_E)))
        return alg_expand(c);
    return c;
}

} // namespace

alg_link_node* alg_gcl_ex_first(const alg_expr_node* list, const alg_expr_node** c, const alg_expr_node** e) {
    *c = nullptr;
    *e = nullptr;
    if (!gcl_is_list(list)) return nullptr;
    *c = gcl_coef(list->first);
    *e = gcl_exp(list->first);
    return list->rest;
}

// The last pair comes with a null link, so a loop has to test c or e, not the returned link. With
// two pairs, the first call returns a link, the second delivers the last pair and returns null,
// and a third sets both outputs to null.
alg_link_node* alg_gcl_ex_next(const alg_link_node* link, const alg_expr_node** c, const alg_expr_node** e) {
    *c = nullptr;
    *e = nullptr;
    if (!link) return nullptr;
    *c = gcl_coef(link->operand);
    *e = gcl_exp(link->operand);
    return link->next;
}

alg_expr_node* alg_gcl_ex_coefficient(const alg_expr_node* list, const alg_expr_node* e) {
    if (gcl_is_list(list))
        for (int i = 1; i <= list->count; ++i) {
            const alg_expr_node* pair = alg_operand(list, i);
            // The comparison gives 0 for equal, 1 for greater and 2 for less. Looking for 1 among
            // 5/3, 1/2, -3 stops at 1/2, since later exponents are smaller still.
            const int cmp = alg_numeric_compare(gcl_exp(pair), e);
            if (cmp == 0) return alg_copy(gcl_coef(pair));
            if (cmp == 2) break;
        }
    return alg_zero();
}

alg_expr_node* alg_gcl_ex_degree(const alg_expr_node* list) {
    return gcl_is_list(list) ? alg_copy(gcl_exp(list->first)) : nullptr;
}

alg_expr_node* alg_gcl_ex_leading_coefficient(const alg_expr_node* list) {
    return gcl_is_list(list) ? alg_copy(gcl_coef(list->first)) : alg_zero();
}

// Stores c as given, neither expanded nor tested for zero, so the caller must pass a nonzero c to
// keep the list free of zero pairs.
alg_expr_node* alg_gcl_ex_set_leading_coefficient(alg_expr_node* list, alg_expr_node* c) {
    if (!gcl_is_list(list)) {
        alg_delete(c);
        return list;
    }
    alg_delete(list->first->rest->operand);
    list->first->rest->operand = c;
    return list;
}

alg_expr_node* alg_gcl_ex_set_coefficient(alg_expr_node* list, alg_expr_node* e, alg_expr_node* c) {
    // Expansion comes before the zero test, so that a coefficient whose terms cancel when
    // multiplied out counts as zero.
    c = gcl_prepare(c);
    const bool zero = alg_is_numeric_zero(c);
    cl_pairs::Pairs pairs = cl_pairs::take(list);
    size_t i = 0;
    bool found = false;
    // Leaves i at the pair with exponent e or at the place where it belongs: for 1 in 5/3, 1/2, -3
    // that is index 1, and past the last pair when e is the smallest.
    for (; i < pairs.size(); ++i) {
        const int cmp = alg_numeric_compare(gcl_exp(pairs[i]), e);
        if (cmp == 1) continue;
        found = cmp == 0;
        break;
    }
    if (found) {
        // The pair keeps its own exponent node, so the one passed in is freed.
        alg_delete(e);
        if (zero) {
            alg_delete(c);
            alg_delete(pairs[i]);
            pairs.erase(pairs.begin() + static_cast<long>(i));
        } else {
            cl_pairs::replace_coefficient(pairs[i], c);
        }
    } else if (zero) {
        alg_delete(e);
        alg_delete(c);
    } else {
        pairs.insert(pairs.begin() + static_cast<long>(i), alg_create_binary(TAG_LIST, e, c));
    }
    return cl_pairs::put(list, pairs);
}

alg_expr_node* alg_gcl_ex_add_to_coefficient(alg_expr_node* list, alg_expr_node* e, alg_expr_node* c) {
    // The lookup borrows e and returns a copy, so e and the list are still whole for the call
    // below. A sum of zero removes the pair there.
    alg_expr_node* sum = alg_expression_plus_expression(c, alg_gcl_ex_coefficient(list, e));
    return alg_gcl_ex_set_coefficient(list, e, sum);
}

// Builds the product term by term: (1/2, 1), (0, 1) times (1/2, 1), (0, -1) first puts -1 at
// exponent 1/2, then adds 1, which removes that pair and leaves (1, 1), (0, -1).
alg_expr_node* alg_gcl_ex_multiply(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (gcl_is_list(a) && gcl_is_list(b))
        for (int i = 1; i <= a->count; ++i) {
            const alg_expr_node* p = alg_operand(a, i);
            for (int j = 1; j <= b->count; ++j) {
                const alg_expr_node* q = alg_operand(b, j);
                alg_expr_node* e = alg_expression_plus_expression(alg_copy(gcl_exp(p)), alg_copy(gcl_exp(q)));
                alg_expr_node* c = alg_expression_times_expression(alg_copy(gcl_coef(p)), alg_copy(gcl_coef(q)));
                out = alg_gcl_ex_add_to_coefficient(out, e, c);
            }
        }
    alg_delete(a);
    alg_delete(b);
    return out;
}

// Looks at the node's tag and not its value, so a decimal exponent such as 2.0 counts as
// non-integer.
int alg_gcl_has_non_integer_exponent(const alg_expr_node* list) {
    if (!gcl_is_list(list)) return 0;
    for (int i = 1; i <= list->count; ++i)
        if (gcl_exp(alg_operand(list, i))->tag != TAG_INTEGER) return 1;
    return 0;
}
