// Factors over radicals: each polynomial factor in one variable x split
// further into linear factors with radicals (and complex numbers when they
// are allowed): quadratics by the quadratic formula, a*x^(2c) + b*x^c + d
// through y = x^c, binomials c1*x^n + c0 through the n-th roots of 1 or -1.
// Modes: 0 factorisation, 1 sign-indeterminate square roots, 2 solving
// (real roots of unity only), ALG_FACTOR_REAL_MODE factorisation for a real
// result.
#pragma once

struct alg_expr_node;

// Mode 0, except that a quadratic with whole or fractional coefficients and
// no real root stays whole: its two complex factors would only be
// multiplied back for a real result.
constexpr int ALG_FACTOR_REAL_MODE = 3;

// expr factored (reals made exact around it) and every factor split in
// mode 0; expr consumed, x borrowed.
alg_expr_node* alg_factor_x(alg_expr_node* expr, const alg_expr_node* x);
// The same in ALG_FACTOR_REAL_MODE.
alg_expr_node* alg_factor_x_real(alg_expr_node* expr, const alg_expr_node* x);
// Every factor of the product expr (or expr itself) split; consumed.
alg_expr_node* alg_factor_x_as_product_perhaps_simplify(alg_expr_node* expr, const alg_expr_node* x, int mode);
alg_expr_node* alg_factor_x_as_product(alg_expr_node* expr, const alg_expr_node* x);
// Mode 2, for the equation solver.
alg_expr_node* alg_factor_x_as_product_solve(alg_expr_node* expr, const alg_expr_node* x);
alg_expr_node* alg_factor_quadratic(alg_expr_node* expr, const alg_expr_node* x);
// Mode 0, every factor as its coefficient list: a list of lists.
alg_expr_node* alg_factor_x_cl(alg_expr_node* expr, const alg_expr_node* x);
alg_expr_node* alg_factor_term_x(alg_expr_node* factor, const alg_expr_node* x, int mode);
// Lists of coefficient lists (expression coefficients); list consumed.
alg_expr_node* alg_cl_factor_term_x(alg_expr_node* list, const alg_expr_node* x, int mode);
alg_expr_node* alg_cl_factor_quadratic_term_x(alg_expr_node* list, int mode);
alg_expr_node* alg_cl_factor_binomial_quadratic_term_x(alg_expr_node* a, alg_expr_node* c, int mode);
alg_expr_node* alg_cl_factor_monomial_term_x(alg_expr_node* list, int real_roots_only);
// Square roots whose sign does not matter (the factors come in +/- pairs):
// even powers halved, symbolic factors kept under one root whose absolute
// values are dropped in real mode.
alg_expr_node* alg_simplify_sqrt_sign_indeterminate2(alg_expr_node* expr);
alg_expr_node* alg_simplify_sqrt_term_sign_indeterminate(alg_expr_node* term);
alg_expr_node* alg_simplify_sqrt_sign_indeterminate(alg_expr_node* expr);
// The n-th roots of -1 (with real_only: -1 for odd n, none for even n).
alg_expr_node* complex_roots_of_minus_one(int n, int real_only);
