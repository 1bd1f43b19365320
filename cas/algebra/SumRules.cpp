/*
 * Evaluates a sum node, consuming it and returning the simplified tree. alg_plus_top works in a
 * fixed order: the x + 0 shortcut, flattening, sorting with sum_containers as the hook for special
 * operands, folding of the numbers, then merging of like neighbours. During the last two steps the
 * operands live in a detached chain, while the emptied sum node waits to be refilled or deleted.
 * The merge compares neighbours only, so it relies on the sorting before it. alg_clear_fuzzy_zeros
 * enters the sum rule again once it has turned tiny decimals into exact zeros.
 */
#include "cas/algebra/SumRules.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/OperandChains.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/RelationArithmetic.h"
#include "cas/algebra/Relations.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

bool sum_is_decimal_value(const alg_expr_node* n) {
    return n && (n->tag == TAG_REAL || (n->tag == TAG_COMPLEX && n->count == 2 && n->first->tag == TAG_REAL));
}

bool sum_is_unsigned_infinity(const alg_expr_node* n) { return alg_is_null_infinity(n); }

// Borrowed from the infinity, which still owns it, so the division in alg_extended_numeric_add
// works on copies.
alg_expr_node* sum_direction(const alg_expr_node* inf) { return inf->count >= 1 ? inf->first : nullptr; }

// The sum's two-operand shortcut: x + 0 is x, without decimal contagion.
alg_expr_node* sum_drop_zero(alg_expr_node* x) {
    // The shortcut bypasses sum_containers, so operands that cannot be added to a number have to
    // be caught here. A nonzero answer from core_general_simplify ends the checks with the x it
    // left behind.
    if (x->tag == TAG_MATRIX) return alg_make_error_expression(x, 2);
    if (core_general_simplify(&x)) return x;
    if (x->tag == TAG_STRING || (x->tag == TAG_LIST && x->count == 0)) return alg_make_error_expression(x, 43);
    return x;
}

// Containers, relations and the undefined value, first match wins; null
// when none is among the operands.
alg_expr_node* sum_containers(alg_expr_node* n) {
    // Most sums hold no list, matrix, relation or undefined term: one pass
    // over the operands answers all the questions below for them.
    if (!n || alg_is_leaf(n)) return nullptr;
    if (!alg_any_operand(n, [](const alg_expr_node* op) {
            return op && (op->tag == TAG_LIST || op->tag == TAG_MATRIX || op->tag == TAG_NOT_EQUAL ||
                          op->tag == TAG_EQUAL || op->tag == TAG_UNDEFINED || tag_is_inequality(op->tag));
        }))
        return nullptr;
    // The order settles mixed sums: one holding both a list and an equation is treated as a list
    // sum. Each branch hands n over, so n must not be touched after its call.
    if (alg_member_has_type(n, TAG_LIST)) return alg_recursive_distribute_lists(n, TAG_LIST);
    if (alg_member_has_type(n, TAG_MATRIX)) return alg_recursive_distribute_mats(n, TAG_MATRIX);
    if (alg_member_has_type(n, TAG_NOT_EQUAL)) return alg_nequal_plus(n);
    if (alg_member_has_inequality(n)) return alg_inequality_plus(n);
    if (alg_member_has_type(n, TAG_EQUAL)) {
        // An equation is spread like a list, and only a result that is still an equation goes on
        // to alg_apply_equal.
        alg_expr_node* r = alg_recursive_distribute_lists(n, TAG_EQUAL);
        return r && r->tag == TAG_EQUAL ? alg_apply_equal(r) : r;
    }
    if (alg_member_has_type(n, TAG_UNDEFINED)) {
        alg_delete(n);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    return nullptr;
}

// A term as coefficient and the factors of its rest; the term's shell is
// freed when it is a product.
void sum_split_term(alg_expr_node* t, alg_expr_node** coefficient, std::vector<alg_expr_node*>& rest) {
    if (t->tag == TAG_TIMES && t->count > 0) {
        // Only the first factor can be the coefficient: 3·x·y gives 3 and {x, y}, while x·y gives
        // 1 and {x, y}.
        const bool numberFirst = alg_is_number_tag(t->first);
        *coefficient = numberFirst ? alg_list_pop(t) : alg_one();
        while (t->count > 0) rest.push_back(alg_list_pop(t));
        alg_delete(t);
        return;
    }
    *coefficient = alg_one();
    rest.push_back(t);
}

} // namespace

int member_is_fuzzy(const alg_expr_node* n) {
    if (!n || alg_is_leaf(n)) return 0;
    return alg_any_operand(n, [](const alg_expr_node* op) { return sum_is_decimal_value(op) != 0; }) ? 1 : 0;
}

void alg_fuzzify_arguments(alg_expr_node* n) {
    // Symbolic operands stay exact and decimals are left as they are: in 0.5 + 1/3 + x only 1/3 is
    // approximated.
    ex_map_operands(n, [](alg_expr_node* op) {
        return op && alg_is_numeric_flag(op) && op->tag != TAG_REAL ? alg_approximate(op) : op;
    });
}

alg_expr_node* alg_extended_numeric_add(alg_expr_node* a, alg_expr_node* b) {
    // An error outranks an infinity, and an infinity outranks a finite number. When both are
    // errors, or both infinities, b is the dominant one.
    const bool bDominant = b->tag == TAG_ERROR || (b->tag == TAG_INFINITY && a->tag != TAG_ERROR);
    alg_expr_node* dominant = bDominant ? b : a;
    alg_expr_node* other = bDominant ? a : b;
    if (dominant->tag == TAG_ERROR) return ex_merge_error_nodes(dominant, other);
    if (dominant->tag != TAG_INFINITY) return alg_numeric_add(a, b);
    if (other->tag != TAG_INFINITY) {
        alg_delete(other);
        return dominant;
    }
    if (sum_is_unsigned_infinity(dominant)) return alg_delete2_and_error(dominant, other, 251);
    // The quotient of the two directions tells whether they agree. Directions 1 and 1 give 1, so
    // one infinity is kept; 1 and -1 give -1, which ends in error 251.
    alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(sum_direction(dominant)),
                                                            alg_copy(sum_direction(other)));
    // Directions such as 1 and i have a complex quotient: neither infinity absorbs the other, and
    // the sum stays as it is.
    if (q->tag == TAG_COMPLEX) {
        alg_delete(q);
        return alg_create_binary_nonnumber(TAG_PLUS, dominant, other);
    }
    const bool positive = alg_is_non_complex_number(q) && alg_numeric_sign(q) > 0;
    alg_delete(q);
    if (positive) {
        alg_delete(other);
        return dominant;
    }
    return alg_delete2_and_error(dominant, other, 251);
}

alg_expr_node* ex_term_plus_term(alg_expr_node* a, alg_expr_node* b) {
    // Read before a is taken apart or wrapped, because the result must carry the mark a had.
    const uint8_t numericBit = a->flags & ALG_NUMERIC;
    // Two bare terms have an implied coefficient of 1 each, so x + x becomes 2·x without any
    // number arithmetic.
    if (a->tag != TAG_TIMES && b->tag != TAG_TIMES) {
        alg_delete(b);
        alg_expr_node* doubled = alg_create_binary_nonnumber(TAG_TIMES, alg_two(), a);
        doubled->flags |= numericBit;
        return doubled;
    }
    alg_expr_node* ca;
    std::vector<alg_expr_node*> rest;
    sum_split_term(a, &ca, rest);
    // Like terms share their other factors, so b gives only its coefficient and the remainder is
    // deleted: 2·x·y + 3·x·y takes 2 + 3 = 5 and reuses x and y from a.
    alg_expr_node* cb = (b->tag == TAG_TIMES && b->count > 0 && alg_is_number_tag(b->first)) ? alg_list_pop(b)
                                                                                               : alg_one();
    alg_delete(b);
    alg_expr_node* s = alg_numeric_add(ca, cb);
    if (alg_is_numeric_zero(s)) {
        alg_delete(s);
        for (alg_expr_node* f : rest) alg_delete(f);
        return nullptr;
    }
    if (alg_is_numeric_one(s)) {
        alg_delete(s);
        s = nullptr;
        // With 3·x - 2·x the coefficient is 1 and a single factor is left, so x is returned
        // without a product around it.
        if (rest.size() == 1) return rest[0];
    }
    alg_expr_node* p = alg_create_tagged(TAG_TIMES, 0);
    // The number goes in first, where sum_split_term looks for it when the merged term meets
    // another like term.
    if (s) alg_append(p, s);
    for (alg_expr_node* f : rest) alg_append(p, f);
    p->flags = static_cast<uint8_t>((p->flags & ~ALG_NUMERIC) | numericBit);
    return p;
}

alg_link_node* ex_add_like_terms(alg_link_node* chain) {
    ExSortNumbersScope numbersTie(0);
    alg_link_node* cur = chain;
    while (cur && cur->next) {
        alg_link_node* next = cur->next;
        // alg_plus_top empties the first cell when the numbers fold to zero. Such cells are
        // stepped over here and removed at the end.
        if (!cur->operand) {
            cur = next;
            continue;
        }
        if (cur->operand->tag == TAG_ERROR) {
            // An error makes the whole sum that error, whatever follows.
            alg_delete_rest(next);
            cur->next = nullptr;
            break;
        }
        if (alg_compare_algebraic(cur->operand, next->operand) != 0) {
            cur = next;
            continue;
        }
        // cur stays in place after a merge so that it can absorb a whole run: x, x, x becomes 2·x,
        // x and then 3·x.
        cur->operand = ex_term_plus_term(cur->operand, next->operand);
        cur->next = next->next;
        ex_chain_free_cell(next);
        // A cancelled pair leaves an empty cell. cur moves past it and may become null, which ends
        // the loop.
        if (!cur->operand) cur = cur->next;
    }
    return ex_chain_drop_empty(chain);
}

alg_expr_node* alg_plus_top(alg_expr_node* n) {
    CASBreakCheck0();
    if (!n || n->tag != TAG_PLUS) return n;
    if (n->count == 2) {
        alg_expr_node* a = n->first;
        alg_expr_node* b = n->rest->operand;
        alg_expr_node* x = alg_is_numeric_zero(b) ? a : (alg_is_numeric_zero(a) ? b : nullptr);
        if (x) {
            // Only the zero and the node's shell are freed, since x lives on as the result.
            alg_delete(x == a ? b : a);
            alg_free_node_shell(n);
            return sum_drop_zero(x);
        }
    }
    alg_flatten_for_PLUS(n);
    // A non-null answer is already the final result, and n has been consumed with it.
    if (alg_expr_node* r = ex_prepare_sorted(n, alg_zero, sum_containers)) return r;
    alg_link_node* head = ex_chain_take(n);
    alg_link_node* chain = ex_accumulate_numbers(head->operand, head->next, alg_extended_numeric_add);
    // The operand has moved on into the accumulated chain, so only the cell is freed.
    ex_chain_free_cell(head);
    alg_expr_node* folded = chain->operand;
    if (!chain->next || folded->tag == TAG_ERROR ||
        (folded->tag == TAG_INFINITY && !alg_llist_contains_infinity(chain->next))) {
        // An error absorbs every other term; infinity plus finite terms is
        // the infinity.
        alg_delete_rest(chain->next);
        ex_chain_free_cell(chain);
        alg_delete(n);
        return folded;
    }
    // In 2 + x - 2 the numbers fold to 0. Emptying the cell lets the merge drop it, leaving x
    // alone.
    if (alg_is_numeric_zero(folded)) {
        alg_delete(folded);
        chain->operand = nullptr;
    }
    chain = ex_add_like_terms(chain);
    if (!chain) {
        alg_delete(n);
        return alg_zero();
    }
    if (!chain->next) {
        alg_expr_node* only = chain->operand;
        ex_chain_free_cell(chain);
        alg_delete(n);
        return only;
    }
    ex_chain_give(n, chain);
    return alg_compute_numeric_flag(n);
}

alg_expr_node* alg_safe_plus_top(alg_expr_node* n) {
    if (!n || n->tag != TAG_PLUS) return n;
    if (n->count == 0) {
        alg_delete(n);
        return alg_zero();
    }
    if (n->count == 1) return alg_extract_first(n);
    return alg_plus_top(n);
}

alg_expr_node* alg_plus_arg_check(alg_expr_node* x) { return x ? sum_drop_zero(x) : x; }

alg_expr_node* alg_clear_fuzzy_zeros(alg_expr_node* e, int* changed) {
    *changed = 0;
    if (!e) return e;
    if (e->tag == TAG_REAL) {
        if (!is_more_tiny(alg_real_of(e))) return e;
        alg_delete(e);
        *changed = 1;
        return alg_zero();
    }
    if (e->tag == TAG_COMPLEX && e->count == 2 && e->rest->operand->tag == TAG_REAL &&
        is_more_tiny(alg_real_of(e->rest->operand))) {
        // A tiny imaginary part is dropped, and the real part is then tested too, so 1E-12 +
        // 1E-12·i becomes 0.
        alg_expr_node* re = alg_extract_first(e);
        int inner = 0;
        re = alg_clear_fuzzy_zeros(re, &inner);
        *changed = 1;
        return re;
    }
    if (e->tag == TAG_PLUS) {
        bool any = false;
        // The first operand sits in the node and the others in cells, so slot points at whichever
        // place is being rewritten.
        alg_expr_node** slot = &e->first;
        alg_link_node* cell = e->rest;
        for (;;) {
            int c = 0;
            *slot = alg_clear_fuzzy_zeros(*slot, &c);
            any = any || c;
            if (!cell) break;
            slot = &cell->operand;
            cell = cell->next;
        }
        if (!any) return e;
        *changed = 1;
        e = alg_plus_top(e);
        // The rebuilt sum may have shrunk to one product whose merged coefficient is itself tiny,
        // hence one more round. *changed is already 1, so the inner answer is not needed.
        if (!e || e->tag != TAG_TIMES) return e;
        int inner = 0;
        return alg_clear_fuzzy_zeros(e, &inner);
    }
    if (e->tag == TAG_TIMES && e->count >= 1) {
        int c = 0;
        e->first = alg_clear_fuzzy_zeros(e->first, &c);
        if (!c) return e;
        *changed = 1;
        if (alg_sameas_byte(e->first, 0)) {
            alg_delete(e);
            return alg_zero();
        }
        // The coefficient changed without vanishing, as when 2 + 1E-12·i becomes 2, so the product
        // is evaluated again.
        return alg_times_top(e);
    }
    return e;
}
