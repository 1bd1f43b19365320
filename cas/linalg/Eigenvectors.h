// The eigVc command: a matrix whose columns are unit eigenvectors of a
// square matrix, in the order of the eigenvalues eigVl gives. Each column
// is a null vector of lambda*I - A found by fraction-free elimination with
// the zero tolerance 1E-6; a repeated eigenvalue takes a different vector
// for each repetition where the null space has room.
#pragma once

struct alg_expr_node;

// Handler of eigVc.
alg_expr_node* alg_eigvc_main(alg_expr_node* node);
// The eigenvector matrix of m for the eigenvalue list values (both
// consumed); with skip set the vectors stay as solved, not of length 1.
alg_expr_node* alg_eigvc_top(alg_expr_node* m, alg_expr_node* values, int skip);
// A null vector (a list of n elements) of the n x n matrix m (consumed).
// zeroCases counts the calls that met a matrix zero within tolerance;
// repetition selects which free variables are set to -1; freeCount passes
// the number of free variables met from one call to the next.
alg_expr_node* alg_simul(alg_expr_node* m, int* zeroCases, int zeroMode, int repetition, int* freeCount);
// v (consumed) scaled to length 1, in decimals.
alg_expr_node* alg_init_eigvc(alg_expr_node* v);
