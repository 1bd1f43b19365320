// Definite integrals of periodic integrands over many periods: the integral
// over one period times the number of whole periods, plus the integral over
// what is left. Over a long range the antiderivative would otherwise have
// to be taken across every pole and jump one by one.
#pragma once

struct alg_expr_node;

// The value of the definite integral node (borrowed) when its integrand
// depends on the variable only through sin, cos and tan of arguments
// a*x+b with commensurable real a, and its real bounds span at least two
// whole periods; a break comes back as its error node. Null when the rule
// does not apply or one of the two smaller integrals stays unevaluated.
alg_expr_node* alg_integrate_periodic_range(const alg_expr_node* node);

// The common period of the integrand in x (borrowed; a new positive exact
// tree), or null when it is not periodic in the sense above.
alg_expr_node* alg_integrand_period(const alg_expr_node* integrand, const alg_expr_node* x);
