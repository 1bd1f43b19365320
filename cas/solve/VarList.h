// The kernels of an expression as a sorted set: the variables in which
// polynomial algebra reads it (see VarListNoSort.h for what a kernel is).
#pragma once

struct alg_expr_node;

// New list (tag 7) of copies of the distinct kernels of e in canonical
// order; e is not consumed.
alg_expr_node* alg_var_list(const alg_expr_node* e);
// Adds the kernels of e (borrowed) to the sorted list; returns it.
alg_expr_node* alg_recursive_var_list(const alg_expr_node* e, alg_expr_node* list);
// The kernels of e in which v occurs, in the same order; a new list, e
// and v not consumed. The solver reads the functions of its unknown here.
alg_expr_node* alg_var_list_containing(const alg_expr_node* e, const alg_expr_node* v);
