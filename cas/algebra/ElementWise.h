// Operations mapped over the elements of lists (tag 7), the rows of matrices
// (tag 129, rows of tag 129) and the two sides of relations, with matrix
// products and powers. Every applier consumes its node.
#pragma once

struct alg_expr_node;

// A two-operand node of any operation with a container (list, or for tag 70
// an equation) on either side.
alg_expr_node* alg_binary_apply_to_list(alg_expr_node* node, int tag);
// The same for matrices, with matrix arithmetic.
alg_expr_node* alg_binary_apply_to_mat(alg_expr_node* node, int tag);
// Sums and products of any number of operands.
alg_expr_node* alg_recursive_distribute_lists(alg_expr_node* node, int tag);
alg_expr_node* alg_recursive_distribute_mats(alg_expr_node* node, int tag);
// Commands of several arguments: containers of equal length taken element
// by element, the other arguments copied.
alg_expr_node* alg_distribute_lists(alg_expr_node* node, int tag);

// A one-operand function node over a container: the function applied to
// every element (entry, for a matrix).
alg_expr_node* alg_unary_apply_to_list(alg_expr_node* node);
alg_expr_node* alg_unary_apply_to_mat(alg_expr_node* node);
// f(M) of a square numeric matrix, through its eigenvalues.
alg_expr_node* alg_unary_apply_to_mat2(alg_expr_node* node);

// Predicates and copies of matrices (borrowed).
int alg_is_diagonal_mat(const alg_expr_node* m);
alg_expr_node* alg_mat_copy(const alg_expr_node* m);
int alg_is_linearly_dependent(const alg_expr_node* m);
