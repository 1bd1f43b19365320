// The integrator's internal routines, shared by its files. Unless said
// otherwise a strategy takes the integrand (consumed), the variable x
// (borrowed) and an out-parameter, and returns the integrated part R while
// it stores the remainder Q, so that the integral equals R plus the
// integral of Q; Q is the integer 0 when everything was integrated, and on
// failure R is 0 and Q the integrand. None (null) in gives none out.
#pragma once

struct alg_expr_node;

// Small builders (operands consumed, results evaluated).
alg_expr_node* int_plus(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* int_minus(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* int_times(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* int_div(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* int_pow(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* int_fn(int tag, alg_expr_node* a);
// An integer node of any sign.
alg_expr_node* int_number(int v);
// ln(u), with abs around u when complex results are off.
alg_expr_node* int_ln_abs(alg_expr_node* u);
// 1 when x occurs in e.
int int_has_x(const alg_expr_node* e, const alg_expr_node* x);
// 1 when e is the integer 0.
int int_is_zero(const alg_expr_node* e);
// 1 when e is algebraic in x (sums, products, constant powers) and holds
// both a root (a fractional power) and a pole (a negative integer power)
// of expressions in x, such as x/((2x^2-1)*sqrt(1-x^2)).
int int_root_with_poles(const alg_expr_node* e, const alg_expr_node* x);
// u = a*x + b with a, b free of x: 1 and a copy of the slope a.
int int_linear_slope(const alg_expr_node* u, const alg_expr_node* x, alg_expr_node** slope);
// A pair of a coefficient list: its exponent and coefficient (borrowed).
const alg_expr_node* int_pair_exponent(const alg_expr_node* pair);
const alg_expr_node* int_pair_coefficient(const alg_expr_node* pair);
// A copy of the coefficient of x^k in a coefficient list (0 when absent).
alg_expr_node* int_list_coefficient(const alg_expr_node* list, int k);
// A node's operands free of x and with x: the free ones are returned as a
// node of the same tag, the others stay at *node (the original consumed).
alg_expr_node* extract_constant_terms(alg_expr_node** node, const alg_expr_node* x);
// A sum or product of no operand is 0 or 1, of one its operand.
alg_expr_node* reduce_sum_product_list(alg_expr_node* node);

// Driver helpers (IntegrateMain).
alg_expr_node* alg_integrate_recursive_test1(alg_expr_node* f, alg_expr_node* x);
int get_heaviside();
void set_heaviside(int value);

// Basic table (IntegrateTable).
alg_expr_node* alg_integrate_basic_table(alg_expr_node* term, const alg_expr_node* x, alg_expr_node** rest);
alg_expr_node* alg_integrate_basic_POWER(alg_expr_node* power, const alg_expr_node* x, alg_expr_node** rest);
alg_expr_node* alg_integrate_basic_tan_hunt(alg_expr_node* power, const alg_expr_node* x, alg_expr_node** rest);

// Term lookup (IntegrateLookup).
alg_expr_node* alg_integrate_lookup(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest);
alg_expr_node* alg_integrate_term_lookup(alg_expr_node* term, const alg_expr_node* x, alg_expr_node** rest);

// Recursive integration (IntegrateRecursive); level is '0' to '8'.
alg_expr_node* alg_integrate_recursive(alg_expr_node* f, const alg_expr_node* x, char level, alg_expr_node** rest);
int alg_integrate_sum_heuristic(alg_expr_node** f, const alg_expr_node* x, char level);
int alg_integrate_product_heuristic(alg_expr_node** f, const alg_expr_node* x, char level);
int alg_integrate_f_times_df(alg_expr_node** f, const alg_expr_node* g, const alg_expr_node* h, const alg_expr_node* x);
int ex_has_trig_or_root(const alg_expr_node* t, const alg_expr_node* x);
int ex_has_logs_powers(const alg_expr_node* t, const alg_expr_node* x);

// (a·cos(v) + b·sin(v))/√(sin(2v)), v linear in x (IntegrateDoubleSineRoot):
// the antiderivative, or null; f borrowed.
alg_expr_node* alg_integrate_double_sine_root(const alg_expr_node* f, const alg_expr_node* x);

// Non-recursive integration (IntegrateNonrecursive).
alg_expr_node* alg_integrate_nonrecursive(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest);
void ex_expand_tangents(alg_expr_node** tree, const alg_expr_node* t);

// Risch polynomial cases (IntegrateRisch).
alg_expr_node* ex_risch_leading_term(alg_expr_node* t, const alg_expr_node* x);
int ex_risch_term_compare(const alg_expr_node* a, const alg_expr_node* b, const alg_expr_node* x);
alg_expr_node* alg_risch_logcase_polynomial(alg_expr_node* p, const alg_expr_node* theta, const alg_expr_node* x,
                                            int flag, alg_expr_node** rest);
alg_expr_node* alg_risch_diffcase_polynomial(alg_expr_node* p, alg_expr_node* d, const alg_expr_node* x,
                                             alg_expr_node** rest);

// Heuristics (IntegrateHeuristics).
alg_expr_node* alg_integrate_simple_powerterm(alg_expr_node* pair, const alg_expr_node* x);
alg_expr_node* alg_integrate_quasipoly_try1(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** restList);
int alg_integrate_power_hack(alg_expr_node** f, const alg_expr_node* x);
int alg_cannot_solve_integrate_symbolic(const alg_expr_node* f, const alg_expr_node* x);
alg_expr_node* alg_check_exp_power(alg_expr_node* f);

// Integration by parts of the driver (IntegrateParts).
alg_expr_node* alg_partial_integrate(const alg_expr_node* f, const alg_expr_node* x, int* refused);
alg_expr_node* alg_partial_integrate_main_core(alg_expr_node* u, alg_expr_node* v, const alg_expr_node* x, int flag);
int alg_split_times_first_second(const alg_expr_node* p, const alg_expr_node* x, alg_expr_node** u,
                                 alg_expr_node** v, int i, int n);
int alg_has_negative_power(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node** t1, alg_expr_node** t2);
int alg_change_negative_power(alg_expr_node** a, alg_expr_node** b, const alg_expr_node* x);
alg_expr_node* alg_after_partial_integrate(alg_expr_node* term, const alg_expr_node* x, int* refused);

// Integration by parts of the pipeline (IntegrateByParts).
alg_expr_node* alg_integrate_by_parts_sum(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest);
alg_expr_node* alg_integrate_by_parts_term(alg_expr_node* t, const alg_expr_node* x, alg_expr_node** rest);
// The real and imaginary parts of t (consumed), every symbol taken as real.
void alg_meek_re_im(alg_expr_node* t, alg_expr_node** re, alg_expr_node** im);
// An ln, arctan or arctanh holding x, of a tag other than tag.
int ex_has_other_log_or_arc(const alg_expr_node* t, const alg_expr_node* x, int tag);

// Substitutions (IntegrateSubstitution, SemiliteralSubstitution, HalfAngle).
alg_expr_node* alg_integrate_try_substitutions(alg_expr_node* f, const alg_expr_node* x, char level,
                                               alg_expr_node** rest);
// The same search widened (x^2 as a candidate where a root's radicand is
// even in x, higher even powers of sine and cosine rewritten), for
// integrands nothing else took.
alg_expr_node* alg_integrate_try_substitutions_extended(alg_expr_node* f, const alg_expr_node* x, char level,
                                                        alg_expr_node** rest);
// Whether x is one of the variables the substitution search brings in.
bool alg_is_substitution_variable(const alg_expr_node* x);
int alg_semiliteral_substitution_core(const alg_expr_node* x, const alg_expr_node* u, const alg_expr_node* t,
                                      alg_expr_node** tree, int evenOdd);
alg_expr_node* ex_smart_power_discovery(const alg_expr_node* u, const alg_expr_node* p, const alg_expr_node* x);
int alg_check_EVENorODD_for_integrate(const alg_expr_node* f, const alg_expr_node* x);
alg_expr_node* try_half_angle(alg_expr_node** q, const alg_expr_node* s, const alg_expr_node* x, alg_expr_node* e,
                              int refuseSymbol);
alg_expr_node* ex_ultimate_substitution(alg_expr_node* t, const alg_expr_node* x, int* flag);
// The half-angle rewrite: 1 when every sine and cosine shares one argument
// (candidate tan or tanh of it, or none); the rewrite in place returning
// the back-substitution tan(v/2) or tanh(v/2), or none.
int scan_for_trig_arguments(const alg_expr_node* tree, alg_expr_node** candidate, const alg_expr_node* x,
                            int refuseSymbol, int halveDouble);
alg_expr_node* try_half_angle_subsitution(alg_expr_node** tree, const alg_expr_node* x, int refuseSymbol,
                                          int halveDouble);
alg_expr_node* half_angle_is_useful(alg_expr_node** tree, const alg_expr_node* x, int refuseSymbol);

// Rational functions (IntegrateRational, IntegrateRationalLog).
alg_expr_node* alg_integrate_rational_function(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest);
alg_expr_node* alg_integrate_rat_poly(alg_expr_node* n, const alg_expr_node* x, alg_expr_node** rest);
// N/D with D free of x (both consumed): the polynomial N integrated over D.
alg_expr_node* alg_integrate_rat_poly_over(alg_expr_node* n, alg_expr_node* d, alg_expr_node** rest,
                                           const alg_expr_node* x);
alg_expr_node* alg_integrate_rat_log(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest);
alg_expr_node* alg_integrate_rat_logterm(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest);
// Roots of a polynomial in t whose factors have degree 1 or 2: a list, or
// the failure marker (all borrowed).
alg_expr_node* alg_integrate_quickroots(const alg_expr_node* r, const alg_expr_node* t);
alg_expr_node* alg_quickroots_of_factor(const alg_expr_node* f, const alg_expr_node* t);
alg_expr_node* alg_quick_quadratic_root(const alg_expr_node* p, const alg_expr_node* t);

// Square roots (SquareRootIntegrals, SquareRootEntry): the remainder in two
// parts, F free of the root and G a multiplier of the root's reciprocal.
alg_expr_node* alg_integrate_with_one_root(alg_expr_node* q, const alg_expr_node* r, const alg_expr_node* x,
                                           alg_expr_node** f, alg_expr_node** g);
// ∫ p/sqrt(r) for a polynomial p (consumed); d is the degree of r.
alg_expr_node* alg_integrate_polynomial_and_root(alg_expr_node* p, const alg_expr_node* r, const alg_expr_node* x,
                                                 int d);
alg_expr_node* alg_integrate4(alg_expr_node* q, const alg_expr_node* x, alg_expr_node** f, alg_expr_node** g);
int alg_integrate4_applicable_POWER(const alg_expr_node* node, const alg_expr_node* x);
int ex_impatient_root_count(const alg_expr_node* t, const alg_expr_node* x);
int has_liftable_square_roots(const alg_expr_node* t, const alg_expr_node* x);
alg_expr_node* ex_lift_square_roots(alg_expr_node* t, const alg_expr_node* x);
alg_expr_node* alg_remove_term_without_x(alg_expr_node* p, const alg_expr_node* x, alg_expr_node** k, int* absFlag);
alg_expr_node* alg_integ_arcsin(const alg_expr_node* t, const alg_expr_node* x);
