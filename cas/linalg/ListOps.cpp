#include "cas/linalg/ListOps.h"

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"

namespace {
bool list_has_member(const alg_expr_node* list, const alg_expr_node* x) {
    for (int i = 1; i <= list->count; ++i)
        if (alg_are_same(alg_operand(list, i), x)) return true;
    return false;
}
} // namespace

alg_expr_node* alg_unsorted_list_union(alg_expr_node* a, alg_expr_node* b) {
    if (!b) return a;
    if (!a) return b;
    while (b->count > 0) {
        alg_expr_node* x = alg_list_pop(b);
        if (list_has_member(a, x)) alg_delete(x);
        else alg_append(a, x);
    }
    alg_delete(b);
    return a;
}

alg_expr_node* alg_list_pop(alg_expr_node* node) {
    if (!node || node->count == 0) return nullptr;
    alg_expr_node* x = node->first;
    if (alg_link_node* cell = node->rest) {
        node->first = cell->operand;
        node->rest = cell->next;
        do_free(cell);
    } else {
        node->first = nullptr;
    }
    --node->count;
    return x;
}

alg_expr_node* alg_list_pop_last(alg_expr_node* node) {
    if (!node || node->count == 0) return nullptr;
    if (node->count == 1) return alg_list_pop(node);
    alg_link_node** slot = &node->rest;
    while ((*slot)->next) slot = &(*slot)->next;
    alg_link_node* cell = *slot;
    alg_expr_node* x = cell->operand;
    *slot = nullptr;
    do_free(cell);
    --node->count;
    return x;
}
