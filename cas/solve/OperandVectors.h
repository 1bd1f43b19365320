// The operands of a node as a vector, for the solver's list work: borrowed
// views, lists taken apart and lists made from vectors.
#pragma once

#include <vector>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"

namespace opvec {

using Items = std::vector<alg_expr_node*>;

// The operands, borrowed; none for a null node, a leaf or an empty node.
inline Items operands(const alg_expr_node* n) {
    Items out;
    if (!n || alg_is_leaf(n) || n->count == 0) return out;
    out.push_back(n->first);
    for (alg_link_node* c = n->rest; c; c = c->next) out.push_back(c->operand);
    return out;
}

// The operands handed over; the node and its link cells are freed.
inline Items take(alg_expr_node* n) {
    Items out = operands(n);
    for (alg_link_node* c = n->rest; c;) {
        alg_link_node* next = c->next;
        do_free(c);
        c = next;
    }
    do_free(n);
    return out;
}

// A list (tag 7) of the items, consumed.
inline alg_expr_node* make_list(const Items& items) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* e : items) alg_append(list, e);
    return list;
}

} // namespace opvec
