// The kernels of an expression in the order they are met: the
// subexpressions that the polynomial view treats as indeterminates.
#pragma once

struct alg_expr_node;

// Calls visit once per occurrence of a kernel of e, in order of appearance.
// Numbers are no kernels; sums and products are searched; a power with a
// non-negative integer exponent gives the kernels of its base; every other
// node (symbols, strings, pi, e, infinities, lists, functions, other
// powers whole) is one.
void alg_visit_kernels(const alg_expr_node* e, void (*visit)(const alg_expr_node* kernel, void* context), void* context);
// New list (tag 7) of copies of the kernels of e in order of appearance,
// one per occurrence; e is not consumed.
alg_expr_node* alg_var_list_no_sort(const alg_expr_node* e);
// Appends the kernels of e (borrowed) to list; returns list.
alg_expr_node* alg_recursive_var_list_no_sort(const alg_expr_node* e, alg_expr_node* list);
