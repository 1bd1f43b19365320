/*
 * Moves a node's operands out into a free-standing chain of link cells, where callers fold, filter
 * and relink them, and then puts them back. A node holds its first operand itself and the others
 * in cells, so taking a chain allocates one cell and giving it back frees one. In between, the
 * node counts no operands and the caller owns the chain.
 */
#include "cas/algebra/OperandChains.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

alg_link_node* ex_chain_take(alg_expr_node* n) {
    if (!n || n->count == 0) return nullptr;
    // For operands a, b, c one new cell is made for a, and the existing cells of b and c follow
    // it.
    alg_link_node* chain = alg_new_link(n->first, n->rest);
    n->first = nullptr;
    n->rest = nullptr;
    n->count = 0;
    return chain;
}

void ex_chain_give(alg_expr_node* n, alg_link_node* chain) {
    // The old first and rest are overwritten, not released, so n must have been emptied before, as
    // ex_chain_take does.
    n->first = chain->operand;
    n->rest = chain->next;
    do_free(chain);
    alg_compute_length(n);
}

void ex_chain_free_cell(alg_link_node* cell) { do_free(cell); }

alg_link_node* ex_chain_drop_empty(alg_link_node* chain) {
    // slot addresses the link that leads to the current cell, the head included, so dropping the
    // first cell needs no special case.
    alg_link_node** slot = &chain;
    while (*slot) {
        alg_link_node* cell = *slot;
        if (cell->operand) {
            slot = &cell->next;
        } else {
            *slot = cell->next;
            do_free(cell);
        }
    }
    return chain;
}

int ex_is_extended_number(const alg_expr_node* n) {
    return n && (alg_is_number_tag(n) || n->tag == TAG_INFINITY || n->tag == TAG_ERROR);
}

alg_link_node* ex_accumulate_numbers(alg_expr_node* first, alg_link_node* rest, alg_fold_fn fold) {
    // With addition as fold, 2, 3, x, 4 becomes 5, x, 4: the run ends at x. If first is no
    // extended number, nothing is folded.
    if (ex_is_extended_number(first)) {
        while (rest && ex_is_extended_number(rest->operand)) {
            first = fold(first, rest->operand);
            // The operand has gone to fold, so only its cell is freed, after its link has been
            // read.
            alg_link_node* next = rest->next;
            do_free(rest);
            rest = next;
        }
    }
    return alg_new_link(first, rest);
}

void ex_map_operands(alg_expr_node* n, alg_expr_node* (*f)(alg_expr_node*)) {
    if (!n || alg_is_leaf(n)) return;
    n->first = f(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) c->operand = f(c->operand);
}

alg_expr_node* ex_merge_error_nodes(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* empty = alg_create_tagged(TAG_ERROR, 0);
    empty->flags = ALG_FINAL;
    return alg_accumulate_error_nodes(alg_create_binary(TAG_LIST, a, b), empty);
}

// The setter returns the mode it replaces, so scopes can nest.
ExSortNumbersScope::ExSortNumbersScope(int mode) : previous(alg_set_sort_numbers(mode)) {}
ExSortNumbersScope::~ExSortNumbersScope() { alg_set_sort_numbers(previous); }

alg_expr_node* ex_prepare_sorted(alg_expr_node*& n, alg_expr_node* (*empty)(),
                                 alg_expr_node* (*containers)(alg_expr_node*)) {
    if (n->count == 0) {
        alg_delete(n);
        return empty();
    }
    if (n->count == 1) return alg_extract_first(n);
    // The check gets the address of n because it may put another node there; a nonzero result
    // makes that node the answer.
    if (core_general_simplify(&n)) return n;
    if (alg_expr_node* r = containers(n)) return r;
    if (member_is_fuzzy(n)) alg_fuzzify_arguments(n);
    ExSortNumbersScope numbersOrdered(2);
    alg_sort_shell(n, 1, alg_compare_algebraic);
    return nullptr;
}
