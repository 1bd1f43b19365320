// Row echelon forms of matrices of arbitrary expressions, in the order the
// commands apply them: row order (alg_pivot), leading entries made 1
// (alg_reset_mat_normal), division-free elimination (alg_ref), and back
// elimination above the leading 1s (alg_rref). Each consumes its matrix
// and returns the new one; an error node passes through.
#pragma once

struct alg_expr_node;

// Rows reordered so that each, down to the next-to-last, leads in the
// leftmost column that has a non-zero entry among it and the rows below.
alg_expr_node* alg_pivot(alg_expr_node* m);
// Every row divided by its first entry that is not zero under zeroMode (0
// exact, 2 below 1E-10); entries passed over that are almost but not
// exactly zero become 0.
alg_expr_node* alg_reset_mat_normal(alg_expr_node* m, int rows, int columns, int zeroMode);
// A row echelon form by division-free elimination.
alg_expr_node* alg_ref(alg_expr_node* m, int rows, int columns);
// Clears the entries above the leading 1s of a normalised echelon form.
alg_expr_node* alg_rref(alg_expr_node* m, int rows, int columns);
