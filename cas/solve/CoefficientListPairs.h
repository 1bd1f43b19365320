// The pairs of a coefficient list taken out for editing and put back, so
// that in-place edits keep the caller's list node. Shared by the integer
// and the expression coefficient lists.
#pragma once

#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"

namespace cl_pairs {

using Pairs = std::vector<alg_expr_node*>;

inline bool is_list(const alg_expr_node* list) { return list && list->tag == TAG_LIST; }

// The pairs, detached; the list node stays, empty.
inline Pairs take(alg_expr_node* list) {
    Pairs pairs;
    if (!is_list(list) || list->count == 0) return pairs;
    pairs.push_back(list->first);
    for (alg_link_node* c = list->rest; c;) {
        alg_link_node* next = c->next;
        pairs.push_back(c->operand);
        do_free(c);
        c = next;
    }
    list->first = nullptr;
    list->rest = nullptr;
    list->count = 0;
    return pairs;
}

inline alg_expr_node* put(alg_expr_node* list, const Pairs& pairs) {
    alg_appender out(list);
    for (alg_expr_node* pair : pairs) out.add(pair);
    return list;
}

// f(pair) for every pair in order, walking the chain once.
template <class F>
inline void each(const alg_expr_node* list, F f) {
    if (!is_list(list) || list->count == 0) return;
    f(list->first);
    for (const alg_link_node* c = list->rest; c; c = c->next) f(c->operand);
}

inline void replace_coefficient(alg_expr_node* pair, alg_expr_node* c) {
    alg_delete(pair->rest->operand);
    pair->rest->operand = c;
}

// The place of exponent e among pairs kept in decreasing exponent order:
// its pair's index (found set), or where a pair of it would go.
template <class ExponentOf>
inline size_t find_exponent(const Pairs& pairs, const ip_integer* e, ExponentOf exponentOf, bool& found) {
    found = false;
    size_t i = 0;
    for (; i < pairs.size(); ++i) {
        const int cmp = ip_compare(exponentOf(pairs[i]), e);
        if (cmp == 1) continue;
        found = cmp == 0;
        break;
    }
    return i;
}

// The coefficient of exponent e set in place in a list kept in decreasing
// exponent order; c (consumed) null stands for 0, which removes the pair.
// A new pair is inserted where its exponent belongs.
template <class ExponentOf>
inline alg_expr_node* set_coefficient(alg_expr_node* list, const ip_integer* e, alg_expr_node* c, ExponentOf exponentOf) {
    Pairs pairs = take(list);
    bool found = false;
    const size_t i = find_exponent(pairs, e, exponentOf, found);
    if (found && !c) {
        alg_delete(pairs[i]);
        pairs.erase(pairs.begin() + static_cast<long>(i));
    } else if (found) {
        replace_coefficient(pairs[i], c);
    } else if (c) {
        pairs.insert(pairs.begin() + static_cast<long>(i), alg_create_binary(TAG_LIST, exCreateIntegerCopy(e), c));
    }
    return put(list, pairs);
}

} // namespace cl_pairs
