// The variables of an expression as polynomial algebra sees them: the
// subexpressions that are no numbers, sums, products or integer powers.
#pragma once

struct alg_expr_node;

// New list (tag 7) of the distinct variables of e in structural order; e is
// not consumed.
alg_expr_node* alg_var_list(const alg_expr_node* e);
// The variables of e in which v occurs, in the same order; a new list, e
// and v not consumed. The solver reads the functions of its unknown here.
alg_expr_node* alg_var_list_containing(const alg_expr_node* e, const alg_expr_node* v);
