// Sign questions about whole trees that the kernel's orders and queries ask:
// a leading minus, and the comparison of a tree with zero.
#pragma once

struct alg_expr_node;

// 1 when t carries a leading minus: a negative number, a product with a
// negative numeric factor, a unary minus, or a sum whose first term does.
int alg_expression_is_minus(const alg_expr_node* t);
// t against 0, t not consumed: 0 equal, 1 positive, 2 negative, 3 not
// decidable. Numbers by value, numeric trees by their approximation.
int alg_expression_compare_to_zero(const alg_expr_node* t);
