// What the differential-equation solvers share: the integration constants
// const(n) and their counter, the integrations, derivatives and
// simplifications run in the solver's calculation mode, the linearity probe,
// and the answer forms (rearranged equation, solved equation, constants
// normalised). Trees are consumed unless a parameter is const.
#pragma once

struct alg_expr_node;

// Integration constants. const(n) is final (the evaluator leaves it alone);
// numbers past 256 wrap to 1.. and a negative number is error node 16.
alg_expr_node* alg_const_n(int n);
// const(c), const(c + 1), const(c + 2) of the counter c.
alg_expr_node* alg_const1();
alg_expr_node* alg_const2();
alg_expr_node* alg_const3();
// n reduced into 1..256 (negative n unchanged).
int alg_dsolve_wrap_const(int n);
// The counter advanced (or put back, for a negative step) by step, wrapped.
void alg_dsolve_advance_const(int step);

// Handler of const (tag 97) and constn (tag 98) typed by the user.
alg_expr_node* alg_const_constn_check(alg_expr_node* node);

// Derivative markers y'' and y''' around a copy of y.
alg_expr_node* alg_ddif(const alg_expr_node* y);
alg_expr_node* alg_tdif(const alg_expr_node* y);
// The marker of order k (0 gives a copy of y itself).
alg_expr_node* alg_dsolve_marker(const alg_expr_node* y, int k);

// Calculus in the solver's mode: real mode again while the command switched
// a real calculation to complex (change_setup), and exponents distributed
// over factored bases while simplifying.
alg_expr_node* alg_integrate(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_derivative_d(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_simplify_d(alg_expr_node* e);
alg_expr_node* alg_simplify_trig_d(alg_expr_node* e);
// A particular solution built from complex roots in its complex-expanded
// form when that is smaller, or when it alone is free of i in a real-mode
// command.
alg_expr_node* alg_dsolve_expand_particular(alg_expr_node* yp);
// solve(e = 0, v) with real mode while change_setup is set.
alg_expr_node* alg_dsolve_solve_real(alg_expr_node* e, const alg_expr_node* v);

// The coefficient list of e (borrowed) in the variable of order k (0 y,
// 1 y', 2 y'', 3 y'''), a term free of it put as 0·v in front when there is
// no other; error node 16 for another k.
alg_expr_node* alg_make_dsolve_list(const alg_expr_node* e, const alg_expr_node* y, int k);
// e (borrowed) read as a·v + b in the variable of order k: true with copies
// of a and b (b = 0 and *single set when e is a·v alone).
bool alg_dsolve_linear(const alg_expr_node* e, const alg_expr_node* y, int k, alg_expr_node** a, alg_expr_node** b,
                       bool* single);

// The rearranged form of an unsolved equation (k 0, 1, 2 for y', y'', y''').
alg_expr_node* alg_make_diff_eq(alg_expr_node* r, const alg_expr_node* y, int k);
// The answer form of a solved equation: terms with y on the left.
alg_expr_node* alg_check_y_ln(alg_expr_node* r, const alg_expr_node* y);
// Exponentials of sums split into products of exponentials.
alg_expr_node* alg_expand_power_exp_plus(alg_expr_node* e);
// e^const(c + k) read as a new constant const(c + k) in every equation.
alg_expr_node* alg_change_const(alg_expr_node* list, int k);
// The constants of a solution list normalised, the highest first.
alg_expr_node* alg_change_const_main(alg_expr_node* list, int order);
// Solutions that differ only in the sign of const(c): the smaller kept.
alg_expr_node* alg_check_const_simplify(alg_expr_node* list);

// Small tree helpers of the solvers (operands consumed).
alg_expr_node* ds_add(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* ds_sub(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* ds_mul(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* ds_div(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* ds_pow(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* ds_exp(alg_expr_node* a);
alg_expr_node* ds_ln(alg_expr_node* a);
alg_expr_node* ds_eq(alg_expr_node* lhs, alg_expr_node* rhs);
alg_expr_node* ds_list();
alg_expr_node* ds_list1(alg_expr_node* a);
// lhs − rhs of an equation; other trees unchanged.
alg_expr_node* ds_to_expr(alg_expr_node* e);
// Substitution with evaluation: old replaced by with.
alg_expr_node* ds_subst(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with);
// Plain substitution without evaluation.
alg_expr_node* ds_subst_plain(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with);
bool ds_has(const alg_expr_node* e, const alg_expr_node* v);
bool ds_is_eq(const alg_expr_node* e);
bool ds_is_list(const alg_expr_node* e);
bool ds_is_error(const alg_expr_node* e);
// Holds Undefined, an error node, or (with integrals) an integral.
bool ds_has_bad(const alg_expr_node* e, bool integrals);
// An equation y = F with F free of y.
bool ds_is_explicit(const alg_expr_node* e, const alg_expr_node* y);
// A fresh helper symbol not in any of the trees; release with
// alg_del_tentative_var.
alg_expr_node* ds_temp(const alg_expr_node* a, const alg_expr_node* b, const alg_expr_node* c);
