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

// The value of the definite integral node (borrowed) of a sum, when the
// terms that are periodic in the sense above hold abs or signum, span at
// least two of their common periods, and the sum as a whole is not
// periodic: their integral by
// the rule above plus the integral of the other terms. Over a long range
// the whole sum would otherwise be taken across every jump of the
// periodic terms, which can fill the heap. A break comes back as its
// error node; null when the rule does not apply or either part stays
// unevaluated.
alg_expr_node* alg_integrate_periodic_terms(const alg_expr_node* node);

// The common period of the integrand in x (borrowed; a new positive exact
// tree), or null when it is not periodic in the sense above.
alg_expr_node* alg_integrand_period(const alg_expr_node* integrand, const alg_expr_node* x);
