// The integral command (tag 35) and the entry that other engines (the
// differential-equation solvers) call with an integral node of their own:
// ∫(f, x), ∫(f, x, c) with a constant, ∫(f, x, a, b) and ∫(f, x, a, b, tol).
#pragma once

struct alg_expr_node;

// Handler of tag 35.
alg_expr_node* alg_integrate_top(alg_expr_node* node);
// node consumed. An antiderivative, the integral node itself (final), a
// list or one-row matrix of results, a relation of two integrals, or an
// error node.
alg_expr_node* alg_integrate_main(alg_expr_node* node);
// The symbolic core for 2, 3 or 4 operands (node consumed).
alg_expr_node* alg_integrate_main2(alg_expr_node* node);
// Rewritings of the driver, each consuming its tree.
alg_expr_node* alg_integrate_simplify_arctrigs(alg_expr_node* tree);
alg_expr_node* alg_expand_power_integrate(alg_expr_node* tree);
// log(node) retagged ln in place: 1/ln(10), else 1.
alg_expr_node* alg_replace_logs(alg_expr_node* node);
alg_expr_node* alg_replace_logs_times(alg_expr_node* integrand);
// Tests of the preparation (borrowed).
int alg_is_e_power_i(const alg_expr_node* tree);
int alg_is_e_times_trig_noexpand(const alg_expr_node* tree);
int alg_is_e_times_trig(const alg_expr_node* tree);
int alg_has_inv_tan(const alg_expr_node* node);
int alg_has_sin_times_cos(const alg_expr_node* tree);
// Some power has the exponent 1/2 or -1/2.
int alg_check_power_half(const alg_expr_node* tree);
// Some absolute value holds x and no other symbol.
int alg_check_abs_sin(const alg_expr_node* tree, const alg_expr_node* x);
// The Heaviside switch for a definite integral: 1 over two different real
// bounds, else as for an indefinite integral.
void alg_check_heaviside(const alg_expr_node* node);
