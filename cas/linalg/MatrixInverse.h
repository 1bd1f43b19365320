// The inverse of a square matrix, which the power rules reach for negative
// integer exponents: Gauss-Jordan elimination with partial pivoting for
// numeric matrices from 3 x 3, the adjugate over the determinant otherwise.
#pragma once

struct alg_expr_node;

// m consumed (the caller checks that it is square). The inverse; Undefined
// (tag 85) when m is singular or its determinant infinite or undefined; the
// determinant's error node when a decimal calculation meets one.
alg_expr_node* alg_inverse_mat(alg_expr_node* m);
// Inverts the n x n matrix m in place and returns its determinant; stops
// with 0, m half transformed, at a pivot that is zero: exactly zero, or a
// decimal below 1E-10 times the largest element of m in magnitude.
alg_expr_node* alg_minver(alg_expr_node* m, int n);
