#include "cas/algebra/OperandChains.h"

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

alg_link_node* ex_chain_take(alg_expr_node* n) {
    if (!n || n->count == 0) return nullptr;
    alg_link_node* chain = alg_new_link(n->first, n->rest);
    n->first = nullptr;
    n->rest = nullptr;
    n->count = 0;
    return chain;
}

void ex_chain_give(alg_expr_node* n, alg_link_node* chain) {
    n->first = chain->operand;
    n->rest = chain->next;
    do_free(chain);
    alg_compute_length(n);
}

void ex_chain_free_cell(alg_link_node* cell) { do_free(cell); }

alg_link_node* ex_chain_drop_empty(alg_link_node* chain) {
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
    if (ex_is_extended_number(first)) {
        while (rest && ex_is_extended_number(rest->operand)) {
            first = fold(first, rest->operand);
            alg_link_node* next = rest->next;
            do_free(rest);
            rest = next;
        }
    }
    return alg_new_link(first, rest);
}
