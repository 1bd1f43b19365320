// Small helpers shared by the recurrence solver's files: the canonical
// builders under short names, the symbols it builds, and its symbol types.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/RecurrenceVariables.h"

namespace rec {

// Symbol types of alg_is_exist_rec_vartype.
constexpr int kAny = 0, kAn = 4, kAn1 = 5, kAn2 = 6, kN = 7;

inline bool holds(const alg_expr_node* t, int type) { return alg_is_exist_rec_vartype(t, type) != 0; }

inline alg_expr_node* sym(const char* name) { return exCreateSymbol(name); }
inline alg_expr_node* nSym() { return exCreateSymbol(n_nn); }
inline alg_expr_node* num(int v) { return alg_from_short(static_cast<int16_t>(v)); }

// Both operands consumed; canonical results.
inline alg_expr_node* plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
inline alg_expr_node* minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
inline alg_expr_node* times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
inline alg_expr_node* divided(alg_expr_node* a, alg_expr_node* b) {
    return alg_expression_divided_by_expression(a, b);
}
inline alg_expr_node* power(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }

inline void release(std::initializer_list<alg_expr_node*> nodes) {
    for (alg_expr_node* n : nodes) alg_delete(n);
}

// The operands of a node in order: the first, then the chain.
template <class F>
void eachOperand(const alg_expr_node* n, F f) {
    if (n->count == 0) return;
    f(n->first);
    for (const alg_link_node* cell = n->rest; cell; cell = cell->next) f(cell->operand);
}

} // namespace rec
