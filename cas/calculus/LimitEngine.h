// The limit engine's internal routines, shared by its files. Every routine
// takes the expression f, the variable x, the point a and the direction d
// (-1 from below, 0 both sides, 1 from above), consumes f, x, a and d unless
// said otherwise, and returns the limit, an error expression, the failure
// marker (a tag-88 leaf), or null when it found nothing. The depth rises on
// every nested attempt; the pass is 0 on the first attempt of a one-sided
// limit and 1 on the second.
#pragma once

struct alg_expr_node;

// The failure marker and its tests.
alg_expr_node* alg_failure_marker();
int alg_is_failure_marker(const alg_expr_node* n);
// Null or the failure marker.
int alg_limit_failed(const alg_expr_node* n);
// Null, the failure marker or an error node.
int alg_limit_unusable(const alg_expr_node* n);
// 1 when x occurs in e.
int alg_contains_var(const alg_expr_node* e, const alg_expr_node* x);
// The strategies stop below this depth: 7 for internal limits and sums, 12
// for the command; a sum that the command meets inside the logarithm of a
// power counts its 7 from its own depth, up to 12.
int alg_limit_depth_limit();
// 1 while depth is below the limit; a refusal is counted in the number of
// attempts stopped by the depth limit (alg_limit_depth_stops).
int alg_limit_depth_left(int depth);
unsigned alg_limit_depth_stops();
// +infinity times the sign of c (consumed): a signed infinity for a real
// number, the product with signum(c) otherwise.
alg_expr_node* alg_limit_signed_infinity(alg_expr_node* c);
// The sign of a real number, pi, e or a signed infinity: -1, 0 or 1; 2 when
// it cannot be told.
int alg_limit_sign_of(const alg_expr_node* e);
// 1 when e is an infinity node (any direction).
int alg_limit_is_infinity(const alg_expr_node* e);
// 1 when an infinity occurs in e.
int alg_limit_has_infinity(const alg_expr_node* e);
// 1 when the unsigned infinity occurs in e.
int alg_limit_has_null_infinity(const alg_expr_node* e);
// Oscillation markers: sin or cos around an infinity.
int alg_is_oscillation_marker(const alg_expr_node* e);
int alg_has_cos_or_sin_infinity(const alg_expr_node* e);

// The sign of u(x) - u(a) just beside the point a on the side c (1 above,
// -1 below), all borrowed: the first derivative that does not vanish at a
// decides, as u^(k)(a) c^k (at an infinity only the first is read). 0 when
// none of the first few tells (one that has no value there, or all
// vanish) (LimitDomain).
int alg_limit_side_sign(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int c);

// Driver (LimitMain).
alg_expr_node* alg_limit_dispatch_topmost(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                          int depth);
alg_expr_node* alg_limit_dispatch_top(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                      int depth);
alg_expr_node* alg_limit_result_eval(alg_expr_node* e);
alg_expr_node* alg_remove_without_x(alg_expr_node** node, const alg_expr_node* x, int tag);

// Dispatch and series limits (LimitDispatch).
alg_expr_node* alg_limit_dispatch(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                  int pass);
alg_expr_node* alg_limit_serious(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d);
int ex_is_branch_cut_point(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a);
alg_expr_node* alg_abs_convert(alg_expr_node* f);
int alg_is_obviously_analytic(const alg_expr_node* f, const alg_expr_node* x);
// The dispatch of copies of f, x, a and d (all borrowed).
alg_expr_node* alg_limit_of_copy(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                 const alg_expr_node* d, int depth, int pass);

// Rule-based limits (LimitRules).
alg_expr_node* alg_limit_nonserious(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                    int pass);
alg_expr_node* alg_times_or_failed(alg_expr_node* c, alg_expr_node* r);
alg_expr_node* alg_find_swap_flag(alg_expr_node* r, alg_expr_node* c);
alg_expr_node* alg_limit_combine_logs(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                      const alg_expr_node* d);
// Whether u is real wherever the real x is: numbers, x, sums, products,
// whole powers, and powers of e or of a positive number.
bool alg_limit_real_for_real_x(const alg_expr_node* u, const alg_expr_node* x);
alg_expr_node* alg_combine_power(alg_expr_node* e, const alg_expr_node* x);

// Sums (LimitSums).
alg_expr_node* alg_limit_PLUS(alg_expr_node* s, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                              int pass);
int alg_has_cos_or_sin_infinity_inden(const alg_expr_node* e);
int has_limited_range(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d);
int is_limited_range_function(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a,
                              const alg_expr_node* d);

// The limit of a sum c·f(A) - c·f(B) of two terms (borrowed) by the mean
// value of f: D·lim c·(A - B) where A and B tend to one finite point at which
// f' tends to D; where they tend to an infinity and f' is bounded, 0 when
// c·(A - B) vanishes and the limit of c·(A - B)·f'(B) when it stays finite,
// A - B vanishes and f'' is bounded too. Null when the form or the limits
// do not fit (LimitMeanValue).
alg_expr_node* alg_limit_mean_value(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* a,
                                    const alg_expr_node* d, int depth, int pass);

// Products and l'Hospital's rule (LimitProducts).
alg_expr_node* alg_limit_TIMES(alg_expr_node* p, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                               int pass);
alg_expr_node* alg_l_Hospitale_temps(alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                     const alg_expr_node* d, int depth, int pass);

// Powers and abs (LimitPowers).
alg_expr_node* alg_limit_POWER(alg_expr_node* p, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                               int pass);
alg_expr_node* alg_limit_ABS(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                             int pass);

// abs, signum, int, intg and frac settled beside the point
// (LimitAbsIntegerParts); f consumed, the rest borrowed. Each gives f with
// the functions whose argument keeps one sign (or one integer part) beside
// the point replaced by their value there; the rest is left as it was.
alg_expr_node* alg_limit_absolute_hack(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                       const alg_expr_node* d, int depth, int pass);
alg_expr_node* alg_limit_int_frac_hack(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                       const alg_expr_node* d);
// The common value of the limits from above and from below (all borrowed),
// or null when they differ or one is not found.
alg_expr_node* alg_absolute_limit(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a, int depth,
                                  int pass);

// Heaviside steps, Dirac deltas, gamma and piecewise expressions
// (LimitSpecial).
alg_expr_node* alg_limit_heaviside_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                        int depth, int pass);
alg_expr_node* alg_limit_delta_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                    int pass);
alg_expr_node* alg_limit_gamma_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                    int pass);
// u! beside a pole of gamma(u + 1) (f, x, a and d borrowed): a signed
// infinity by the side, the failure marker when the side cannot be told,
// or null away from the poles.
alg_expr_node* alg_limit_factorial_pole(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                        const alg_expr_node* d, int depth, int pass);
// e (consumed) with every u! that holds x (every one for a null x) written
// gamma(u + 1), which has values between the whole numbers.
alg_expr_node* alg_factorials_as_gamma(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_limit_piecewise_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                        int depth, int pass);
