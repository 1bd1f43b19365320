/*
 * Finds the place of a new element by a linear comparison, drops it if an equal one is met, and
 * otherwise links it in.
 */
#include "cas/linalg/SortedListAdd.h"

#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"

alg_expr_node* alg_sorted_list_add(alg_expr_node* list, alg_expr_node* t) {
    if (!list || !t) return list;
    int position = 0;  // operands of list before t
    for (int i = 1; i <= list->count; ++i) {
        const int order = alg_compare(alg_operand(list, i), t);
        if (order == 0) {
            alg_delete(t);
            return list;
        }
        // Relies on the order: nothing equal can follow a greater element.
        if (order > 0) break;
        position = i;
    }
    if (position == 0) return alg_prepend(list, t);
    if (position == list->count) return alg_append(list, t);
    // Into the chain after operand `position` (operands 2.. hang on cells).
    if (position == 1) {
        list->rest = alg_new_link(t, list->rest);
    } else {
        alg_link_node* before = list->rest;
        // before starts at operand 2, so position 3 takes one step and t becomes operand 4.
        for (int i = 2; i < position; ++i) before = before->next;
        before->next = alg_new_link(t, before->next);
    }
    ++list->count;
    return list;
}
