// The commands that ask for or cut a matrix's shape, and the evaluation
// rule of the matrix node. Each handler consumes its command node (whose
// operands are evaluated) and answers the result or an error node.
#pragma once

struct alg_expr_node;

// Tag 129: a matrix holding strings or logical values is refused (43);
// angle notation becomes rectangular for a 2- or 3-element vector (any
// other shape: 16).
alg_expr_node* alg_initial_mat(alg_expr_node* m);
// dim: {rows, columns} of a matrix, the length of a list.
alg_expr_node* alg_dim_main(alg_expr_node* node);
alg_expr_node* alg_rowdim_main(alg_expr_node* node);
alg_expr_node* alg_coldim_main(alg_expr_node* node);
// matToList(M, c): column c as a list.
alg_expr_node* alg_mlist_main(alg_expr_node* node);
// subMat(M[, r1[, c1[, r2[, c2]]]]): the block, the missing corner taken
// from the matrix's own extent.
alg_expr_node* alg_submat_main(alg_expr_node* node);
// diag(M): the diagonal of a square matrix as a one-row matrix.
alg_expr_node* alg_diag_main(alg_expr_node* node);
// trn(M): the transpose.
alg_expr_node* alg_trn_main(alg_expr_node* node);
