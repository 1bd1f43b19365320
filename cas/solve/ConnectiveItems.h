// What the connectives and their compression steps read off one item:
// relations, truth values in both of their forms, and real errors.
#pragma once

#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/ListOps.h"

namespace connective {

inline bool is_relation(const alg_expr_node* e) {
    return e && e->count == 2 && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}
inline bool is_inequality(const alg_expr_node* e) {
    return e && e->count == 2 && e->tag >= TAG_LESS && e->tag <= TAG_GREATER_EQUAL;
}
inline bool is_term(const alg_expr_node* e, uint8_t tag) { return e && e->tag == tag && e->count == 2; }
inline bool is_not(const alg_expr_node* e) { return e && e->tag == TAG_NOT && e->count == 1; }

inline int error_code(const alg_expr_node* e) {
    return e && e->tag == TAG_ERROR && e->count >= 1 ? alg_error_code_of(e->first) : 0;
}
inline bool is_true(const alg_expr_node* e) { return e && (e->tag == TAG_TRUE || error_code(e) == 296); }
inline bool is_false(const alg_expr_node* e) { return e && (e->tag == TAG_FALSE || error_code(e) == 297); }
// An error node that is neither a truth value nor Undefined.
inline bool is_real_error(const alg_expr_node* e) {
    const int c = error_code(e);
    return e && e->tag == TAG_ERROR && c != 296 && c != 297 && c != 251;
}

// The decided value, made on a tree that is consumed.
inline alg_expr_node* truth(alg_expr_node* on, bool value) { return alg_make_error_expression(on, value ? 296 : 297); }

// Operand i (from 1) taken out of list, the others kept in order.
inline alg_expr_node* take(alg_expr_node* list, int i) {
    alg_expr_node* rest = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* taken = nullptr;
    for (int k = 1; list->count; ++k) {
        alg_expr_node* e = alg_list_pop(list);
        if (k == i) taken = e;
        else alg_append(rest, e);
    }
    while (rest->count) alg_append(list, alg_list_pop(rest));
    alg_delete(rest);
    return taken;
}

} // namespace connective
