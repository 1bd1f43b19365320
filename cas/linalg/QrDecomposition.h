// The QR command: an m x n matrix of arbitrary, possibly complex,
// expressions factored by Gram-Schmidt into a unitary m x m Q and an upper-
// triangular m x n R, stored in two variables that the user names. A column
// that reduces to zero gets a unit vector orthogonal to the others in Q.
#pragma once

struct alg_expr_node;

// Handler of QR (matrix, name of Q, name of R): the done node or an error
// node; both variables are written, or neither.
alg_expr_node* alg_qr_main(alg_expr_node* node);
// Factors the m x n matrix a (consumed): R returned, Q in *q.
alg_expr_node* alg_qr_decomp(alg_expr_node* a, alg_expr_node** q, int m, int n);
// The conjugate Re(x) - Im(x)*i of one expression (consumed).
alg_expr_node* alg_try_conjg(alg_expr_node* x);
// The element-wise conjugate of a matrix (consumed); anything else
// unchanged.
alg_expr_node* alg_matrix_conjg(alg_expr_node* m);
