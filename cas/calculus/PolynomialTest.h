// Whether an expression is a polynomial in a variable, as the polynomial
// algorithms of the solver and the factoriser need to know.
#pragma once

struct alg_expr_node;

// 1 when no sub-expression of e contains x other than x itself, its
// non-negative integer powers, sums and products. Both borrowed.
int alg_is_polynomial(const alg_expr_node* e, const alg_expr_node* x);
