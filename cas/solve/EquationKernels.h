// The kernels of an equation that hold the unknown: the subexpressions
// polynomial algebra treats as variables (symbols, function applications,
// powers with exponents that are not non-negative integers) that contain x.
#pragma once

struct alg_expr_node;

// A new list; e and x borrowed.
alg_expr_node* alg_kernels_containing(const alg_expr_node* e, const alg_expr_node* x);
// 1 when both lists hold the same kernels in the same order.
int alg_same_kernels(const alg_expr_node* a, const alg_expr_node* b);
