// Determinants of matrices of arbitrary expressions, and the fraction-free
// elimination that serves them, the homogeneous systems of the eigenvector
// command and the echelon forms. Nothing here divides by an element it
// cannot prove non-zero.
#pragma once

struct alg_expr_node;

// Eliminates columns 1 to end - 1 of an n-row matrix in place, each
// division by the previous pivot exact; column end is a scratch column the
// caller appended. Writes the sign of the row exchanges and whether a column
// had no pivot. zeroMode is the tolerance of alg_is_numeric_almost_zero;
// with stop set, the first column without a pivot ends the work. Without
// stop, a row whose column has no pivot takes the next column of that row
// that has one, and the columns are put back in their order at the end.
alg_expr_node* alg_fraction_free_gauss(alg_expr_node* m, int n, int end, int* singular, int* sign, int zeroMode,
                                       int stop);
// The determinant of a square matrix (consumed): all-number matrices by
// alg_numeric_determinant, others by closed forms to 3 x 3,
// cofactors for 4 x 4 and 5 x 5, fraction-free elimination from 6 x 6.
alg_expr_node* alg_minor_mat(alg_expr_node* m);
