/*
 * Builds, merges and queries error nodes, whose operands are integers holding the codes. The
 * delete-and-error helpers consume their trees and return a new node, while accumulation takes an
 * expression apart and keeps just the errors among its direct operands. A fatal code found in the
 * collection replaces all of it. Propagation applies this to a tree in place, through its slot.
 */
#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListSets.h"

int alg_is_fatal_error_code(int code) { return code != 18 && code != 106 && code < 250; }

int alg_error_code_of(const alg_expr_node* codeNode) {
    if (!codeNode || codeNode->tag != TAG_INTEGER) return 0;
    const ip_integer* x = alg_integer_of(codeNode);
    int v = 0;
    // Digits are base 256 with the lowest first, so {44, 1} reads as 1 * 256 + 44 = 300. An
    // integer of more than four digits never enters the loop and reads as 0.
    for (int i = x->length - 1; i >= 0 && i < 4; --i) v = v * 256 + x->digit[i];
    return ip_is_negative(x) ? -v : v;
}

alg_expr_node* alg_create_error_node(int code) {
    alg_expr_node* codeNode = alg_from_long(code);
    alg_expr_node* n = alg_create_unary_nonnumber(TAG_ERROR, codeNode);
    n->flags = ALG_FINAL;
    return n;
}

alg_expr_node* alg_delete_and_error(alg_expr_node* a, int code) {
    alg_delete(a);
    return alg_create_error_node(code);
}

alg_expr_node* alg_delete2_and_error(alg_expr_node* a, alg_expr_node* b, int code) {
    alg_delete(a);
    alg_delete(b);
    return alg_create_error_node(code);
}

alg_expr_node* alg_delete3_and_error(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c, int code) {
    alg_delete(a);
    alg_delete(b);
    alg_delete(c);
    return alg_create_error_node(code);
}

// Consumes x and returns the updated acc. A null or leaf x adds nothing.
alg_expr_node* alg_accumulate_error_nodes(alg_expr_node* x, alg_expr_node* acc) {
    if (!x || alg_is_leaf(x)) {
        alg_delete(x);
        return acc;
    }
    alg_expr_node* op = x->first;
    alg_link_node* cell = x->rest;
    for (;;) {
        if (op && op->tag == TAG_ERROR) acc = alg_unsorted_list_union(acc, op);
        else alg_delete(op);
        if (!cell) break;
        // The link and the operand are read before the cell is freed; the operand itself outlives
        // its cell.
        alg_link_node* next = cell->next;
        op = cell->operand;
        do_free(cell);
        cell = next;
    }
    do_free(x);
    // With 18 and 4 collected, 4 is fatal and the result holds 4 alone.
    if (const int fatal = alg_get_first_fatal_error(acc)) {
        alg_delete(acc);
        acc = alg_create_error_node(fatal);
    }
    return acc;
}

alg_expr_node* alg_make_error_expression(alg_expr_node* x, int code) {
    return alg_accumulate_error_nodes(x, alg_create_error_node(code));
}

// Returns 1 when the slot holds an error node afterwards. Only direct operands are examined, so an
// error two levels down leaves the tree unchanged and gives 0.
int alg_propagate_error_expression(alg_expr_node** slot) {
    alg_expr_node* n = *slot;
    if (!n) return 0;
    if (n->tag == TAG_ERROR) return 1;
    if (alg_is_leaf(n)) return 0;
    if (!alg_any_operand(n, [](const alg_expr_node* op) { return op && op->tag == TAG_ERROR; })) return 0;
    alg_expr_node* empty = alg_create_tagged(TAG_ERROR, 0);
    empty->flags = ALG_FINAL;
    *slot = alg_accumulate_error_nodes(n, empty);
    return 1;
}

namespace {
bool error_is_container(const alg_expr_node* n) {
    // The range test relies on the tags from TAG_EQUAL to TAG_GREATER_EQUAL being consecutive.
    const uint8_t t = n->tag;
    return t == TAG_LIST || t == TAG_MATRIX || (t >= TAG_EQUAL && t <= TAG_GREATER_EQUAL) || t == TAG_NOT_EQUAL;
}
} // namespace

int alg_get_first_fatal_error(const alg_expr_node* n) {
    if (!n) return 0;
    // Operands are taken along the chain: lists of a thousand cells are
    // asked this at every step of their evaluation.
    int found = 0;
    if (error_is_container(n) && n->count > 0) {
        // Numbers and symbols, most operands of a long list, answer without
        // a call: only errors and containers can hold a fatal error.
        alg_any_operand(n, [&](const alg_expr_node* op) {
            if (!op || (op->tag != TAG_ERROR && !error_is_container(op))) return false;
            // The assignment keeps the code, and a nonzero one ends the walk.
            return (found = alg_get_first_fatal_error(op)) != 0;
        });
        return found;
    }
    if (n->tag == TAG_ERROR) {
        alg_any_operand(n, [&](const alg_expr_node* op) {
            const int code = alg_error_code_of(op);
            if (!alg_is_fatal_error_code(code)) return false;
            found = code;
            return true;
        });
    }
    return found;
}

// Follows first operands only: a list whose second element is an error gives 0.
int alg_get_first_error(const alg_expr_node* n) {
    while (n && error_is_container(n) && n->count > 0) n = n->first;
    if (!n || n->tag != TAG_ERROR || n->count == 0) return 0;
    return alg_error_code_of(n->first);
}

int alg_contains_error_number(const alg_expr_node* n, int code) {
    if (!n || n->tag != TAG_ERROR) return 0;
    for (int i = 1; i <= n->count; ++i)
        if (alg_error_code_of(alg_operand(n, i)) == code) return 1;
    return 0;
}

