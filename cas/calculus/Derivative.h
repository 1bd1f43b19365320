// Symbolic differentiation of CAS trees: the sum, product and power rules,
// the chain rule with one rule per known function (DerivativeRules.h), and
// unevaluated derivatives diff(f, x) (final, two operands) for whatever has
// no rule. Every operation consumes the expression and only reads the
// variable, which may be any expression; results are built by the
// simplifying builders. The polynomial variant knows no function rules.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_derivative(alg_expr_node* e, const alg_expr_node* x);
// alg_derivative taken n times.
alg_expr_node* alg_repeated_derivative(alg_expr_node* e, const alg_expr_node* x, int n);
// As alg_derivative, with abs differentiated to signum in any mode.
alg_expr_node* alg_derivativeABS(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_derivative_plus(alg_expr_node* sum, const alg_expr_node* x);
alg_expr_node* alg_derivative_times(alg_expr_node* product, const alg_expr_node* x);
alg_expr_node* alg_derivative_power(alg_expr_node* power, const alg_expr_node* x);
// Chain rule: f' of the first operand times that operand's derivative.
alg_expr_node* alg_derivative_unary_function(alg_expr_node* f, const alg_expr_node* x);
// f' with respect to its first operand, no chain factor: the function's
// rule, or diff(f, x) unevaluated when x occurs in f, else 0.
alg_expr_node* alg_derivative_wrt_first(alg_expr_node* f, const alg_expr_node* x);
// A call of a user function left undefined (tag 255).
alg_expr_node* alg_derivative_userfunc_function(alg_expr_node* call, const alg_expr_node* x);

// Sum, product and power rules only, each result evaluated; anything else
// is a constant. A null expression gives 0.
alg_expr_node* alg_polynomial_derivative(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_polynomial_derivative_plus(alg_expr_node* sum, const alg_expr_node* x);
alg_expr_node* alg_polynomial_derivative_times(alg_expr_node* product, const alg_expr_node* x);
alg_expr_node* alg_polynomial_derivative_power(alg_expr_node* power, const alg_expr_node* x);
alg_expr_node* alg_nth_polynomial_derivative(alg_expr_node* e, const alg_expr_node* x, int n);
