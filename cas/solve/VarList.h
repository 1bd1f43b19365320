// The variables of an expression as polynomial algebra sees them: the
// subexpressions that are no numbers, sums, products or integer powers.
#pragma once

struct alg_expr_node;

// New list (tag 7) of the distinct variables of e in structural order; e is
// not consumed.
alg_expr_node* alg_var_list(const alg_expr_node* e);
