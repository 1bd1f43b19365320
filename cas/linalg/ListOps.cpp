/*
 * These helpers relink the operand chain in place and keep the count in step with it. Walkers
 * start with alg_list_first and repeat alg_list_next; a null cell means that the operand just
 * delivered was the last, so it must be handled before the loop stops.
 */
#include "cas/linalg/ListOps.h"

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

alg_link_node* alg_list_first(const alg_expr_node* node, alg_expr_node** operand) {
    *operand = node->first;
    return node->count >= 2 ? node->rest : nullptr;
}

alg_link_node* alg_list_next(const alg_link_node* cell, alg_expr_node** operand) {
    if (!cell) return nullptr;
    *operand = cell->operand;
    return cell->next;
}

void alg_list_replace_part(alg_expr_node* node, alg_link_node* cell, alg_expr_node* x) {
    if (cell) cell->operand = x;
    else node->first = x;
}

alg_link_node* alg_list_insert_after(alg_expr_node* node, alg_link_node* cell, alg_expr_node* x) {
    // The test precedes the linking because one more operand would wrap the 16-bit count to 0.
    if (node->count >= ALG_MAX_OPERANDS) {
        alg_delete(x);
        do_error(4);
    }
    alg_link_node*& slot = cell ? cell->next : node->rest;
    // The new cell takes over the old link as its successor before the slot is overwritten.
    slot = alg_new_link(x, slot);
    ++node->count;
    return slot;
}

alg_expr_node* alg_list_pop(alg_expr_node* node) {
    if (!node || node->count == 0) return nullptr;
    alg_expr_node* x = node->first;
    if (alg_link_node* cell = node->rest) {
        node->first = cell->operand;
        node->rest = cell->next;
        // Only the cell is freed; its operand now sits in the first field.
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
    // Pointing at the link itself lets the last cell be cut off the same way from the rest field
    // or from another cell.
    alg_link_node** slot = &node->rest;
    while ((*slot)->next) slot = &(*slot)->next;
    alg_link_node* cell = *slot;
    alg_expr_node* x = cell->operand;
    *slot = nullptr;
    do_free(cell);
    --node->count;
    return x;
}

alg_expr_node* alg_list_copy_first_n(const alg_expr_node* list, int n) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* x = nullptr;
    const alg_link_node* cell = alg_list_first(list, &x);
    for (int i = 0; i < n; ++i) {
        alg_append(out, alg_copy(x));
        // After the last operand the cell is null and x stays as it was, which is harmless as the
        // loop ends there.
        cell = alg_list_next(cell, &x);
    }
    return out;
}

alg_expr_node* alg_append_list(alg_expr_node* a, alg_expr_node* b) {
    if (a->count == 0) {
        alg_delete(a);
        return b;
    }
    if (b->count == 0) {
        alg_delete(b);
        return a;
    }
    // A wrapped count would leave operands the node no longer counts.
    if (a->count + b->count > ALG_MAX_OPERANDS) return alg_delete2_and_error(a, b, 4);
    // Only operand 1 of b needs a new cell; its other cells are reused as they are. This and the
    // total must be taken before b is freed, and do_free releases just the node, not the operands.
    alg_link_node* moved = alg_new_link(b->first, b->rest);
    const int total = a->count + b->count;
    do_free(b);
    if (a->count == 1) a->rest = moved;
    else alg_last_node(a->rest)->next = moved;
    a->count = static_cast<uint16_t>(total);
    return a;
}

int alg_type_is_present_list_syntax(const alg_expr_node* node) {
    if (!node || alg_is_leaf(node)) return 0;
    for (int i = 1; i <= node->count; ++i) {
        const alg_expr_node* op = alg_operand(node, i);
        if (alg_type_is_present2(op, TAG_LIST, TAG_MATRIX) && !alg_type_is_present(op, TAG_USERFUNC)) return 1;
    }
    return 0;
}
