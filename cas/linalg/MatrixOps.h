// Matrices as CAS trees (tag 129 over rows of tag 129): identity-like
// matrices, determinants, inverses and products, built with the arithmetic
// builders so that every entry comes out in canonical form.
#pragma once

struct alg_expr_node;

// Rows, and the length of the first row (0 for a matrix without rows).
int alg_mat_rows(const alg_expr_node* m);
int alg_mat_cols(const alg_expr_node* m);
// Entry (row, column), 1-based, borrowed.
alg_expr_node* alg_mat_entry(const alg_expr_node* m, int row, int column);
// A copy of the entry (row, column), 1-based.
alg_expr_node* alg_get_mat(const alg_expr_node* m, int row, int column);
// n x n matrix with copies of e (consumed) on the diagonal, 0 elsewhere.
alg_expr_node* alg_ident_e(alg_expr_node* e, int n);
// Determinant of a square matrix (consumed).
alg_expr_node* alg_minor_mat(alg_expr_node* m);
// Inverse of a square matrix (consumed): the undefined node (tag 85) for a
// singular one, the determinant's error node when it has one.
alg_expr_node* alg_inverse_mat(alg_expr_node* m);
// Matrix product a*b, both borrowed; the column count of a must equal the
// row count of b (the caller checks).
alg_expr_node* alg_mat_times_mat(const alg_expr_node* a, const alg_expr_node* b);
// The eigenvector matrix of m for the eigenvalue list values (both
// consumed), asked of the eigVc command; flag 1 keeps the vectors as solved.
alg_expr_node* alg_eigvc_top(alg_expr_node* m, alg_expr_node* values, int flag);
