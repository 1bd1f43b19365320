// Numeric eigenvalues of a square matrix of decimal reals and complex
// numbers: Householder reduction to upper Hessenberg form, then Francis
// double-shift QR steps with deflation, the small blocks finished by the
// 1 x 1 and 2 x 2 formulas, each eigenvalue polished by Newton's method on
// the determinant of the Hessenberg form. The work is done in BCD complex
// values, so the precision is that of the calculator's reals.
#pragma once

struct alg_expr_node;

// The eigenvalues of the n x n matrix m (consumed; approximated by the
// caller), as a list in the order found. *stalled is set when 29 steps
// after a deflation did not split the matrix further: the list then holds
// only the eigenvalues found before. Elements that are no numbers give an
// empty list with *stalled set.
alg_expr_node* Complex_QR_2(alg_expr_node* m, int n, int* stalled);
// The numbers of the list (consumed, and returned) polished as the
// iteration's eigenvalues are, against the n x n matrix m (borrowed): the
// solutions of the characteristic polynomial come to about 10 digits. A
// list or matrix holding anything but numbers comes back as it was.
alg_expr_node* alg_polish_eigenvalues(const alg_expr_node* m, int n, alg_expr_node* list);
