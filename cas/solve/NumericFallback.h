// The numeric fall-backs of solving: all roots of a polynomial with numeric
// coefficients, and the roots of any equation in one variable found by the
// numeric kernel's scan. Each consumes its tree and answers a list of
// equations x = root, or an error node.
#pragma once

struct alg_expr_node;

// Roots of the polynomial expr (consumed) of degree n in x (borrowed), with
// multiplicities merged; realOnly ends the list at the first non-real root.
// Error 27 when a coefficient is no number or the roots cannot be found,
// 251 for an undefined value, the empty list when there is no root.
alg_expr_node* alg_numeric_poly_solve(alg_expr_node* expr, const alg_expr_node* x, int n, int realOnly);

// A five-operand solve node (expression, variable, start, lower, upper).
// Polynomials of degree 1 to 30 go to the polynomial root finder first.
alg_expr_node* alg_nsolve(alg_expr_node* node);
// The scan behind alg_nsolve. Sets nsolve_result when roots were found.
alg_expr_node* alg_numeric_solve(alg_expr_node* node);

// 1 when e contains a discrete probability distribution.
int alg_is_discrete_distribution(const alg_expr_node* e);
// 1 when e holds a symbol, const or constn anywhere outside the variable of
// an integral.
int check_each_term_for_irregular_contents(const alg_expr_node* e);
// The same for e with x replaced by 0.
int alg_has_irregular_contents(const alg_expr_node* e, const alg_expr_node* x);
