// The kinds of argument that the list and rounding commands refuse where a
// count, a position or a bound belongs.
#pragma once

struct alg_expr_node;

// 1 for a relation, an error node meaning No Solution or Identity, a string,
// a list, a matrix, and for an expression holding TRUE, FALSE or a logical
// connective; 0 otherwise. x borrowed.
int alg_is_removed_type1(const alg_expr_node* x);
