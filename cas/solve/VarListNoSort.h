// The variables of an expression in the order they are met.
#pragma once

struct alg_expr_node;

// New list (tag 7) of the distinct variables and variable-like
// subexpressions of e (what is no number, sum, product or integer power), in
// the order met; e is not consumed.
alg_expr_node* alg_var_list_no_sort(const alg_expr_node* e);
