/*
 * Edits change the list in place, turning a 0-based position into either the first field or a link
 * cell. Ends go to the pop, prepend and append helpers; inner positions are reached through the
 * cell before them.
 */
#include "cas/linalg/ListEditing.h"

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"

namespace {
// The cell of the element at pos (pos at least 1).
alg_link_node* edit_cell(const alg_expr_node* list, int pos) {
    // Position 1 is the first cell, so position 3 takes two steps.
    alg_link_node* cell = list->rest;
    for (int i = 1; i < pos; ++i) cell = cell->next;
    return cell;
}
} // namespace

alg_expr_node* alg_rset_list(alg_expr_node* list, alg_expr_node* x, int pos) {
    alg_expr_node*& slot = pos == 0 ? list->first : edit_cell(list, pos)->operand;
    // The old element goes first, so x must not be a part of it.
    alg_delete(slot);
    slot = x;
    return list;
}

alg_expr_node* alg_delete_last_list(alg_expr_node* list) {
    alg_delete(alg_list_pop_last(list));
    return list;
}

alg_expr_node* alg_delete_list_n(alg_expr_node* list, int pos) {
    if (pos == 0) {
        alg_delete(alg_list_pop(list));
    } else if (pos == list->count - 1) {
        alg_delete(alg_list_pop_last(list));
    } else {
        // Position 1 has no cell before it; its link is the list's rest field.
        alg_link_node* before = pos == 1 ? nullptr : edit_cell(list, pos - 1);
        alg_link_node*& slot = before ? before->next : list->rest;
        alg_link_node* cell = slot;
        slot = cell->next;
        alg_delete(cell->operand);
        do_free(cell);
        --list->count;
    }
    return list;
}

alg_expr_node* alg_insert_list_n(alg_expr_node* list, alg_expr_node* x, int pos) {
    if (pos == 0) return alg_prepend(list, x);
    if (pos == list->count) return alg_append(list, x);
    alg_list_insert_after(list, pos == 1 ? nullptr : edit_cell(list, pos - 1), x);
    return list;
}
