// Numeric comparison of two CAS trees, the answer of the value class's
// comparisons.
#pragma once

struct alg_expr_node;

// Exact values are approximated: 0 same value, 1 a greater, 2 a smaller, 3
// not comparable (not numeric, complex, or holding an unknown constant).
// Neither tree is consumed.
int alg_expression_compare(const alg_expr_node* a, const alg_expr_node* b);
