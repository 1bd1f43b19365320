// Sign decisions about whole trees: whether a tree counts as negative for
// printing and normal forms, and its comparison with zero.
#pragma once

struct alg_expr_node;

// 1 when t counts as negative: a negative number, a complex number by its
// real part (or its imaginary part when that is 0), a product by its first
// factor, a sum by its approximation when it has one, else by its last term.
int alg_expression_is_minus(const alg_expr_node* t);
// The sign (-1, 0 or 1) of a sum a + q*n^(1/2) of small rationals whose
// terms differ in size by far more than the approximation's error, the sign
// its approximation has; 2 for any other tree, and while output is kept as
// it stands.
int alg_separated_root_sum_sign(const alg_expr_node* t);
// t against 0 in the comparison code (0 equal, 1 greater, 2 smaller, 3 not
// comparable); t borrowed.
int alg_expression_compare_to_zero(const alg_expr_node* t);
// 1 when every term of the sum counts as negative.
int alg_plus_is_actually_minus(const alg_expr_node* sum);
// x as -1 times its negation when it counts as negative (consumed).
alg_expr_node* alg_collect_minuses(alg_expr_node* x);
// -1 after a negative-counting sum was replaced by its negation, else 1.
int alg_extract_sign(alg_expr_node** x);
