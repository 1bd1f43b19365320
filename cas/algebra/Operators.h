// The operator nodes that the parser makes but canonical form never keeps:
// square root (173), quotient (122), difference (121) and unary minus (120),
// rewritten into sums, products and powers.
#pragma once

struct alg_expr_node;

// Each consumes its node.
alg_expr_node* alg_apply_sqrt(alg_expr_node* node);
alg_expr_node* alg_apply_divide(alg_expr_node* node);
alg_expr_node* alg_apply_minus(alg_expr_node* node);
alg_expr_node* alg_apply_unary_minus(alg_expr_node* node);
