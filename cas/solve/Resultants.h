// Resultants of polynomials in one variable: a polynomial in the other
// symbols that vanishes exactly where the two have a common root. Computed
// by the subresultant remainder sequence over expression coefficients.
// The nonlinear solver eliminates unknowns with it; rational integration
// and Gosper's algorithm use it too.
#pragma once

struct alg_expr_node;

// Resultant of two expressions in x: p and q consumed, x borrowed. The
// numerators of p and q are used and the result divided by the powers of
// their denominators.
alg_expr_node* alg_resultant(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x);
// The same for the nonlinear elimination: the resultant of a*x^m +- c and
// the constant c is taken as c*a^m, and *flag (the caller's) set to 1 then.
alg_expr_node* alg_resultant_nonlinear(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x,
                                       unsigned char* flag);
alg_expr_node* alg_resultant_core(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x, unsigned char* flag);
// Without the common denominators: p and q are taken as polynomials.
alg_expr_node* alg_poly_resultant(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x);
alg_expr_node* alg_poly_resultant_core(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* x,
                                       unsigned char* flag);
// On expression-coefficient lists (consumed): ((0, value)), the empty list
// for 0, or a bare expression for a constant operand; flag may be null.
alg_expr_node* alg_cl_ex_resultant(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_cl_ex_resultant_core(alg_expr_node* a, alg_expr_node* b, unsigned char* flag);
