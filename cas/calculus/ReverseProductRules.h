// Two product forms whose antiderivative the structural rules do not see
// and integration by parts reaches only after trying its other splits of
// the product: the chain rule spread over several factors, c*u^p*u' with
// u' itself a product (ln(tan(x))/(cos(x)*sin(x))), and an exponential E
// with E' = k*E times g' + k*g, whose antiderivative is E*g, g guessed
// from the terms of the cofactor ((1-cos(x))*e^x/(1+sin(x))).
#pragma once

struct alg_expr_node;

// u^(p+1)/(p+1) (ln(u) for p = -1) times a constant c, when f (borrowed) is
// a product of at least three factors holding x of which one is u^p (or u)
// and the others make c times the derivative of u. Null otherwise.
alg_expr_node* alg_integrate_chain_over_factors(const alg_expr_node* f, const alg_expr_node* x);

// E*g for f (borrowed) = E*h, E a power of a base free of x to an exponent
// linear in x (E' = k*E), when g = t/(k*D), t one term of the numerator of
// h over its denominator D, satisfies g' + k*g = h: the answer is checked
// against f at sample points. Null otherwise.
alg_expr_node* alg_integrate_exponential_companion(const alg_expr_node* f, const alg_expr_node* x);
