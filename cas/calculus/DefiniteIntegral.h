// Definite integrals from an antiderivative: its values at the bounds (one-
// sided limits where substitution is undefined), the sum over the pieces
// between discontinuities, and the shortcuts that only make sense on an
// interval: poles of fixed sign, odd integrands over symmetric intervals,
// absolute values and signs of fixed sign, |u| split at its zeros, a Dirac
// delta in a product, and sin(a*x)/x over a half line.
#pragma once

struct alg_expr_node;

// G (the antiderivative) between the bounds of the definite integral node,
// plus A; all consumed. The value, or the node itself when a limit fails.
alg_expr_node* alg_continuous_integrate(alg_expr_node* node, alg_expr_node* G, alg_expr_node* A);
// The same across the points Z (a list, consumed).
alg_expr_node* alg_discontinuous_integrate(alg_expr_node* node, alg_expr_node* G, alg_expr_node* Z, alg_expr_node* A);
// 0 no pole of fixed sign in the interval, 1 the integral is +infinity, -1
// -infinity, 2 the solver failed (*node replaced by its error node), 17 the
// poles are not real, ALG_SINGULARITY_NO_VALUE a pole of odd order inside
// (the integral has no value: infinite of either sign on its two sides).
constexpr int ALG_SINGULARITY_NO_VALUE = 3;
int alg_integrate_singularity_type(alg_expr_node** node);
int alg_individual_singularity_type(const alg_expr_node* node, const alg_expr_node* solution);
// Whether an infinite bound of the definite integral node adds an infinity
// of the other sign than the poles' type (1 or -1) with the antiderivative
// G (both borrowed): 1/x^2 - 1 from -1 to infinity has +infinity at 0 and
// -infinity from its tail, and no value.
bool alg_integrate_tail_against(const alg_expr_node* node, const alg_expr_node* G, int type);
// 1 when the bounds add up to 0 and the integrand is odd in the variable.
int alg_integrate_odd_hack(const alg_expr_node* node);
int ex_is_odd_function(const alg_expr_node* t, const alg_expr_node* x);
// Absolute values and signs of fixed sign on [lower, upper] resolved; tree
// consumed.
alg_expr_node* alg_remove_abs(alg_expr_node* tree, const alg_expr_node* x, const alg_expr_node* lower,
                              const alg_expr_node* upper);
// Strict and non-strict inequalities swapped throughout, in place.
alg_expr_node* alg_convert_ineq(alg_expr_node* tree);
// The value of a definite integral of a product with one delta(u), u linear
// (node consumed then); null otherwise (node untouched).
alg_expr_node* alg_check_delta_zero(alg_expr_node* node);
// The definite integral of a remainder c*|u| (the second element of the list
// {F, R}, set to 0 on success); 0 when it does not apply; a solver's error
// node as it comes.
alg_expr_node* alg_absolute_integrate_hack(const alg_expr_node* node, alg_expr_node** pair);
// G at a bound: substituted (again in BCD after an overflow), the one-sided
// limit from the given side (1 above, -1 below) where that gives no value.
// Null when the limit fails. All borrowed.
alg_expr_node* alg_definite_value_at(const alg_expr_node* G, const alg_expr_node* x, const alg_expr_node* at,
                                     int direction);
// c*sin(a*x)/x over a half line from 0 or over the whole line, a real and
// free of x: c*pi/2*signum(a), twice that over the whole line (node
// borrowed); null for any other integral.
alg_expr_node* alg_sine_over_x_integral(const alg_expr_node* node);
