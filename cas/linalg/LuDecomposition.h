// The LU command: a matrix of arbitrary expressions factored, by exact
// Doolittle elimination, into a unit lower-triangular L and an upper-
// triangular U, stored in two variables that the user names. A zero pivot
// that blocks the factoring exchanges two rows and starts over, so L*U is
// the argument with its rows reordered.
#pragma once

struct alg_expr_node;

// Handler of LU (matrix, name of L, name of U): the done node or an error
// node; both variables are written, or neither.
alg_expr_node* alg_lu_main(alg_expr_node* node);
// Factors an m x n matrix (consumed): U returned, L in *lower. L is cut to
// m x m when m < n, U to n x n when m > n.
alg_expr_node* alg_lu_decomp(alg_expr_node* a, alg_expr_node** lower, int m, int n);
