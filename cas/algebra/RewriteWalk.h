// Small helpers shared by the rewriting passes (conversions, tExpand and
// tCollect, the simplifier's passes): atoms the walks do not enter, operand
// slots, the re-evaluation mark.
#pragma once

#include "cas/kernel/Nodes.h"

// Leaves, nodes without operands, and the wrapped constants pi and e.
inline bool rw_is_atom(const alg_expr_node* n) {
    return !n || alg_is_leaf(n) || n->tag == TAG_PI || n->tag == TAG_E;
}

inline bool rw_is(const alg_expr_node* n, uint8_t tag) { return n && n->tag == tag; }

// Address of operand i (1-based); the node keeps ownership.
inline alg_expr_node** rw_slot(alg_expr_node* n, int i) {
    if (i == 1) return &n->first;
    alg_link_node* c = n->rest;
    for (int k = 2; k < i; ++k) c = c->next;
    return &c->operand;
}

// Every operand of x replaced by f(operand); x itself is not visited.
template <class F>
inline void rw_each_operand(alg_expr_node* x, F f) {
    if (rw_is_atom(x)) return;
    x->first = f(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = f(c->operand);
}

inline alg_expr_node* rw_second(const alg_expr_node* n) { return n->rest ? n->rest->operand : nullptr; }

// The value of an integer node of at most two digits (below 65536 in
// magnitude), signed; 0 for anything else.
inline int rw_small_integer(const alg_expr_node* n) {
    if (!rw_is(n, TAG_INTEGER)) return 0;
    const ip_integer* b = alg_integer_of(n);
    if (b->length > 2) return 0;
    const int v = b->digit[0] + (b->length == 2 ? 256 * b->digit[1] : 0);
    return (b->flags & 1) ? -v : v;
}

// The sign (-1, 0, 1) of x's approximation; 0 when that is no real number.
// x borrowed.
int rw_approximate_sign(const alg_expr_node* x);
