// Building expressions from two operands and simplifying the result with the
// rule sets; the operands are consumed. Numbers go straight to the number
// tower; anything else becomes the operator node and is handed to its rule.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_expression_plus_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_minus_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_times_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_divided_by_expression(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_expression_to_power(alg_expr_node* a, alg_expr_node* b);
// a times b, distributed over sums on either side and summed by the rules.
alg_expr_node* alg_distribute(alg_expr_node* a, alg_expr_node* b);
// a evaluated and multiplied out: products over sums, and powers of sums
// with small non-negative integer exponents.
alg_expr_node* alg_expand(alg_expr_node* a);
// 1 when the tree holds TRUE or FALSE, or an error node with 296 or 297.
int alg_has_true_or_false(const alg_expr_node* t);
