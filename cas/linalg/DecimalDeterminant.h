// Determinants of matrices of decimal numbers in decimal calculation. Each
// entry is exactly its 15 digits times a power of ten, so each row is
// multiplied by the power of ten that makes its entries integers, the
// integer determinant is taken exactly on machine words, and the quotient is
// rounded once to 15 digits: every digit shown is right however near
// singular the matrix is, and the cost grows with the cube of the order
// rather than with the growing fractions of an exact elimination.
#pragma once

struct alg_expr_node;

// The determinant of the n x n matrix m (borrowed) as a decimal (or the
// overflow error past 1E999), or null when its entries are not all decimals
// and integers with at least one decimal, when n < 2, or when the exact
// value would be too long to take this way: the caller then takes the exact
// way.
alg_expr_node* alg_decimal_determinant(const alg_expr_node* m, int n);
