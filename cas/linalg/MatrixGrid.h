// A matrix held as a table of element pointers while an elimination works
// on it: reaching element (i, j) of a linked matrix walks its chains, which
// would make every cubic algorithm quartic. Indices here are 0-based.
#pragma once

#include <vector>

struct alg_expr_node;

using MatrixGrid = std::vector<std::vector<alg_expr_node*>>;

// The elements of m (consumed) taken over into a grid; m must be a matrix.
MatrixGrid grid_take(alg_expr_node* m);
// Copies of the elements of m (borrowed).
MatrixGrid grid_copy(const alg_expr_node* m);
// A new matrix over the grid's elements, which it takes over (the grid is
// left holding nulls).
alg_expr_node* grid_to_matrix(MatrixGrid& g);
// Frees every element still held.
void grid_free(MatrixGrid& g);
// Replaces element (i, j), freeing the old one.
void grid_set(MatrixGrid& g, int i, int j, alg_expr_node* x);
// Puts the grid's elements into m (same shape) in place of its own, which
// are freed; the grid is left holding nulls.
void grid_store(MatrixGrid& g, alg_expr_node* m);
