// The periodic parameters constn(k) (tag 98) of solutions, as the function
// rules meet them: whether an expression holds just one of them, and its
// replacement by a symbol.
#pragma once

struct alg_expr_node;

// 1 when e holds at least one constn parameter and all of them are the same.
int alg_has_one_constn(const alg_expr_node* e);
// The first constn node of *slot (depth first, first operand first) replaced
// by a copy of sym: 1; 0 when there is none.
int alg_subst_const_to_sym(alg_expr_node** slot, const alg_expr_node* sym);
