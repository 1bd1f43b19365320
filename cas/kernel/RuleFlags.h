// The process-wide flags and counters of the rule families (sums and
// products, solving, calculus, output) that every calculation starts from
// reset. They live with the rest of the CAS state; the families use these
// accessors.
#pragma once

// Counters of new solution constants (constn) and integration constants
// (const).
void set_nconst_number(int n);
int get_nconst_number();
void set_const_number(int n);
int get_const_number();

void alg_set_in_factor_main(int on);
int alg_is_in_factor_main();
// Set by the differential-equation solver: a power of a product is always
// distributed over its factors.
void set_dsolve_factor(int on);
int get_dsolve_factor();
// Set while the differential-equation solver runs a real-mode calculation in
// complex mode; its integrations and simplifications then run in real mode.
void set_change_setup(int on);
int get_change_setup();
// Partial-fraction mode of the factoriser: 0 off, 1 the expand command, 2
// integration of rational functions.
void set_pfex(int v);
int get_pfex();
void clear_composite();
void set_composite(int on);
int get_composite();
// Set by the simplifier's trigonometric step when it evaluated a function
// node first, so that the whole result is evaluated afresh.
void set_simplify_trig_reevaluate(int on);
int get_simplify_trig_reevaluate();
void alg_clear_skip_simp();
void alg_set_skip_simp(int on);
int alg_get_skip_simp();
// One-shot: the next result is shown in polar form.
void set_complex_r_theta_mode(int v);
int get_complex_r_theta_mode();
// 1 once a calculation met infinity^0 or 1^infinity (an indeterminate form);
// series expansion reads it.
void set_warning_number(int v);
int get_warning_number();
// Guards the joining of two powers in the power rule against re-entry.
void set_power_transform_flag(int v);
int get_power_transform_flag();
// Raised while nCr and nPr build their quotient of factorials: the product
// rule then leaves (a+k)!/a! as it is, so that their symbolic answers keep
// their factorial form. A count, as the holds may nest.
void raise_factorial_shift_hold();
void lower_factorial_shift_hold();
int get_factorial_shift_hold();
// Derivatives: while diff_abs is set (a derivative evaluated at its point)
// signum of 0 stays unevaluated; calc_abs makes abs differentiate to signum
// in any mode; diff_at_zero marks a first derivative taken at the point 0.
void set_diff_abs(int v);
int get_diff_abs();
void set_calc_abs(int v);
int get_calc_abs();
// 1 while a definite integral takes its limit at the lower bound, 2 at the
// upper bound: the limit of a step beside its jump reads the other side.
void set_integrated_heaviside(int v);
int get_integrated_heaviside();
// Set while abs expands a whole numeric argument; nested abs nodes wait.
void set_abs_expanding(int v);
int get_abs_expanding();
void set_diff_at_zero(int v);
int get_diff_at_zero();
// 1 (the start value): common denominators cancel the common factors of
// numerator and denominator; the numerator and denominator commands clear
// it while they combine.
void set_try_gcd(int on);
int get_try_gcd();
// Set by the solver while it looks for the denominators of an equation:
// only a negative real exponent then makes a power a denominator.
void set_solve_denominator(int on);
int get_solve_denominator();
