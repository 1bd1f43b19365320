// Element access and rebuilding of matrices (tag 129 over rows of tag 129,
// all of one length), the base of every matrix routine. Matrix elements are
// addressed by 1-based row and column, list elements by 0-based position.
// Indices are the caller's to keep in range: nothing here checks them.
// Rebuilt matrices are new trees of copies.
#pragma once

struct alg_expr_node;

// Rows, and the length of the first row (0 for a matrix without rows).
int alg_mat_rows(const alg_expr_node* m);
int alg_mat_cols(const alg_expr_node* m);
// Element (row, column), borrowed.
alg_expr_node* alg_mat_entry(const alg_expr_node* m, int row, int column);

// Copies; the matrix or list is borrowed.
alg_expr_node* alg_get_mat(const alg_expr_node* m, int row, int column);
alg_expr_node* alg_get_list(const alg_expr_node* list, int n);
// Row i as a new bare row (a tag-129 node of element copies).
alg_expr_node* alg_get_mat_n_row(const alg_expr_node* m, int i);
// Column j laid out as a new one-row matrix.
alg_expr_node* alg_get_mat_n_col2(const alg_expr_node* m, int j);
// Frees element (i, j) and stores x (consumed) there; returns m.
alg_expr_node* alg_rset_mat(alg_expr_node* m, alg_expr_node* x, int i, int j);

// Borrowed m: k = 1 rows 2 to the last (m has two rows at least); any other
// k every row without its first element.
alg_expr_node* alg_remake_mat(const alg_expr_node* m, int k);
// The minor without row i and column j; m borrowed.
alg_expr_node* alg_remake_mat2(const alg_expr_node* m, int i, int j);
// m (consumed) with rows i < j exchanged.
alg_expr_node* alg_remake_mat5(alg_expr_node* m, int i, int j);
// Rows (columns) 1 to r - 1 of m (consumed); m itself when r is past the
// last row (column), error node 16 when r is at most 1.
alg_expr_node* alg_del_row(alg_expr_node* m, int r);
alg_expr_node* alg_del_col(alg_expr_node* m, int c);
// Rows r1..r2 and columns c1..c2 of m (consumed); error node 16 unless
// 1 <= r1 <= r2 <= rows and 1 <= c1 <= c2 <= columns.
alg_expr_node* alg_submat(alg_expr_node* m, int r1, int r2, int c1, int c2);
// The transpose of m (consumed).
alg_expr_node* alg_trn(alg_expr_node* m);
// n x n with copies of x (consumed) on the diagonal and 0 elsewhere.
alg_expr_node* alg_ident_e(alg_expr_node* x, int n);
// A 0 put in front of (after) every row, in place; returns m.
alg_expr_node* alg_mat_zero_prepend(alg_expr_node* m);
alg_expr_node* alg_mat_zero_append(alg_expr_node* m);
// Columns a and b exchanged in every row, in place.
void alg_swap_columns(alg_expr_node* m, int a, int b);
