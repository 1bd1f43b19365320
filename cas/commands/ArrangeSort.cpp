/*
 * Brings a result into display order in two passes over the tree, both working from the operands
 * upwards. The first pass turns factors of the form b^-1 into divisions, and the second sorts the
 * operands of products and sums. The comparisons work on rewritten copies, in which a minus sign
 * is a factor and, for sums, a division is a power, so that terms differing only in notation meet
 * as equals.
 */
#include "cas/commands/ArrangeSort.h"

#include <vector>

#include "cas/algebra/OperandChains.h"
#include "cas/commands/OutputForm.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

bool as_is_number(const alg_expr_node* n) {
    return n && (n->tag == TAG_INTEGER || n->tag == TAG_REAL || n->tag == TAG_RATIONAL || n->tag == TAG_COMPLEX);
}

// Only the exact integer exponent -1 qualifies; b^-2 or a power flagged to keep its form stays a
// power.
bool as_is_inverse_factor(const alg_expr_node* f) {
    return f->tag == TAG_POWER && f->count == 2 && !(f->flags & ALG_KEEP_FORM) &&
           f->rest->operand->tag == TAG_INTEGER && alg_is_numeric_minus_one(f->rest->operand);
}

// f takes over each operand and may return a different node, so its result is written back into
// the same slot.
template <class F>
void as_each_operand(alg_expr_node* n, F f) {
    if (!n || alg_is_leaf(n)) return;
    n->first = f(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand);
}

alg_expr_node* as_normalize_node(alg_expr_node* p) {
    if (p->tag != TAG_TIMES || p->count < 2 || get_output_as_is_flag()) return p;
    bool any = false;
    for (int i = 2; i <= p->count && !any; ++i) any = as_is_inverse_factor(alg_operand(p, i));
    if (!any) return p;
    std::vector<alg_expr_node*> out;
    bool first = true;
    while (p->count > 0) {
        alg_expr_node* f = alg_list_pop(p);
        // Each inverse divides the entry just before it: a*b^-1*c^-1 becomes a/b and then (a/b)/c,
        // while a*b^-1*c becomes (a/b)*c. A leading b^-1 has nothing to divide and stays.
        if (!first && as_is_inverse_factor(f) && !out.empty()) {
            alg_expr_node* b = f->first;
            alg_delete(f->rest->operand);
            alg_free_node_shell(f);
            out.back() = alg_create_binary(TAG_DIVIDE, out.back(), b);
        } else {
            out.push_back(f);
        }
        first = false;
    }
    for (alg_expr_node* f : out) alg_append(p, f);
    // When everything was folded into one division, the product around it is dropped.
    if (p->count == 1) return alg_extract_first(p);
    return p;
}

// The prepared copy of a term for the arrange comparisons.
alg_expr_node* as_prepared(const alg_expr_node* t, bool divisions) {
    alg_expr_node* c = alg_arrange_unary_minus_as_times(t);
    return divisions ? alg_arrange_divide_as_times(c) : c;
}

bool as_leading_one_product(const alg_expr_node* t) {
    return t->tag == TAG_TIMES && t->count >= 1 && as_is_number(t->first) && alg_is_numeric_one(t->first);
}

} // namespace

alg_expr_node* normalize_divides(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_check_stack();
    as_each_operand(tree, normalize_divides);
    return as_normalize_node(tree);
}

alg_expr_node* alg_arrange_sort_node(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_check_stack();
    // Operands are sorted before their parent, so the comparisons at this level see them in their
    // final order.
    as_each_operand(tree, alg_arrange_sort_node);
    if (tree->tag == TAG_TIMES) return alg_sort_shell(tree, 1, alg_arrange_compare_TIMES_for_output);
    if (tree->tag == TAG_PLUS) return alg_sort_shell(tree, 1, alg_arrange_compare_PLUS_for_output);
    return tree;
}

alg_expr_node* alg_sort_for_arrange(alg_expr_node* tree) {
    // The scope object has to live until the sort is done, since it governs how numbers compare.
    ExSortNumbersScope numbers(1);
    // Divisions come first because they change which operands a product has.
    tree = normalize_divides(tree);
    return alg_arrange_sort_node(tree);
}

alg_expr_node* alg_arrange_unary_minus_as_times(const alg_expr_node* node) {
    alg_expr_node* c = alg_copy(node);
    if (c->tag != TAG_UNARY_MINUS || c->count != 1) return c;
    alg_expr_node* x = alg_extract_first(c);
    // A leading number takes the sign itself: -(3*x) becomes (-3)*x and -(3/y) becomes (-3)/y.
    // Otherwise -x becomes -1*x.
    if ((x->tag == TAG_TIMES || x->tag == TAG_DIVIDE) && x->count >= 1 && as_is_number(x->first)) {
        x->first = alg_numeric_neg(x->first);
        return x;
    }
    return alg_create_binary(TAG_TIMES, alg_minus_one(), x);
}

alg_expr_node* alg_arrange_divide_as_times(alg_expr_node* node) {
    if (!node || node->tag != TAG_DIVIDE || node->count != 2) return node;
    alg_expr_node* a = node->first;
    alg_expr_node* b = node->rest->operand;
    alg_free_node_shell(node);
    alg_expr_node* inverse;
    // An existing exponent is negated instead of nesting powers: a/b^2 gives a*b^-2, a/b^n gives
    // a*b^(-1*n), and a plain a/b gives a*b^-1.
    if (b->tag == TAG_POWER && b->count == 2) {
        alg_expr_node* e = b->rest->operand;
        if (as_is_number(e)) {
            b->rest->operand = alg_numeric_neg(e);
        } else {
            b->rest->operand = alg_flatten_top(alg_create_binary(TAG_TIMES, alg_minus_one(), e));
        }
        inverse = b;
    } else {
        inverse = alg_create_binary(TAG_POWER, b, alg_minus_one());
    }
    return alg_flatten_top(alg_create_binary(TAG_TIMES, a, inverse));
}

int alg_arrange_compare_TIMES_for_output(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* pa = as_prepared(a, false);
    alg_expr_node* pb = as_prepared(b, false);
    const int r = alg_compare_for_TIMES(pa, pb);
    alg_delete(pa);
    alg_delete(pb);
    return r;
}

int alg_arrange_compare_PLUS_for_output(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* pa = as_prepared(a, true);
    alg_expr_node* pb = as_prepared(b, true);
    const bool ha = pa->tag == TAG_RESULT_WRAPPER;
    const bool hb = pb->tag == TAG_RESULT_WRAPPER;
    int c = 0;
    if (ha || hb) c = ha && hb ? 0 : ha ? -1 : 1;
    else c = alg_compare_algebraic2(pa, pb);
    alg_delete(pa);
    alg_delete(pb);
    // The tie is broken on the original terms, because the prepared copies no longer show a
    // division or a minus sign. c is still in the unreversed order here: if only a is a division,
    // c is 1 and the function returns -1.
    if (c == 0) {
        const bool da = a->tag == TAG_DIVIDE;
        const bool db = b->tag == TAG_DIVIDE;
        const bool ma = a->tag == TAG_UNARY_MINUS;
        const bool mb = b->tag == TAG_UNARY_MINUS;
        const bool oa = as_leading_one_product(a);
        const bool ob = as_leading_one_product(b);
        if (da != db) c = da ? 1 : -1;
        else if (ma != mb) c = ma ? -1 : 1;
        else if (oa != ob) c = oa ? -1 : 1;
    }
    return -c;
}
