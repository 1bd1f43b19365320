// The commands that build lists and matrices of a given shape. Each
// handler consumes its command node (whose operands are evaluated) and
// answers the result or an error node.
#pragma once

struct alg_expr_node;

// ident(n): the n x n identity.
alg_expr_node* alg_ident_main(alg_expr_node* node);
// fill(value, n), fill(value, rows, columns), fill(value, list of counts),
// fill(value, matrix): copies of the value in that shape.
alg_expr_node* alg_fill_main(alg_expr_node* node);
// listToMat(L1, L2, ...): the matrix whose columns are the lists.
alg_expr_node* alg_lmat_main(alg_expr_node* node);
