// Where an integrand or its antiderivative jumps or blows up between two
// bounds: the collectors of candidate expressions (shared with the graph
// checks), the points they give strictly inside an interval (periodic
// families listed member by member), and whether the integrand's domain on
// the interval is periodic.
#pragma once

struct alg_expr_node;

// Each multiplies into *factor (an expression, 1 at the start) the
// expressions whose zeros are discontinuities of t: the cosine of each
// tangent's argument, the boundaries of piecewise conditions, the relevant
// arguments of financial nodes.
void alg_tan_check(const alg_expr_node* t, alg_expr_node** factor);
void alg_piecewise_check(const alg_expr_node* t, alg_expr_node** factor);
void alg_check_financial_discontinuous(const alg_expr_node* t, alg_expr_node** factor);
// Numerators and denominators of the arguments of delta, Heaviside and
// signum, abs nodes whole, and the bases of negative real powers in x.
void alg_delta_heaviside_check(const alg_expr_node* t, const alg_expr_node* x, alg_expr_node** factor);
// Numerators and denominators of the arguments of delta only.
void alg_delta_check(const alg_expr_node* t, alg_expr_node** factor);

// A value holding one constn parameter (consumed) becomes its members
// between low and high: one value or a list; *exact (a companion in the
// same parameter) receives the same substitutions. count bounds the steps
// (0: 1000). A value whose parameter cannot be placed comes back unchanged;
// a solver error comes back as the error node. With cut given, a family
// with more members inside than the budget comes back unchanged with *cut
// set instead of being listed in part.
alg_expr_node* alg_discon_conn(alg_expr_node* values, const alg_expr_node* low, const alg_expr_node* high,
                               alg_expr_node** exact, int count, bool* cut = nullptr);
// Bounds approximated in the BCD back end, infinities as -9E999 and 9E999
// (new trees).
void alg_change_infinity(const alg_expr_node* lower, const alg_expr_node* upper, alg_expr_node** lo,
                         alg_expr_node** hi);
// The right sides of the solutions (consumed) strictly between the bounds
// (0 at a bound only where the sign of the bound says it is inside), sorted;
// null when none is left; a break comes back as its error node, and a
// periodic family with more members inside than the budget as error 4.
alg_expr_node* alg_check_ans_between_bound(alg_expr_node* solutions, const alg_expr_node* lower,
                                           const alg_expr_node* upper, int limit);
// The points strictly inside the interval of a definite integral node
// (borrowed) where the integrand or the antiderivative G (borrowed, may be
// null) is discontinuous: a list, null when there is none, or an error node
// when a solver failed (the caller gives up). *unsure is set when a point
// exists that could not be located.
alg_expr_node* alg_check_discontinuous(const alg_expr_node* node, const alg_expr_node* G, int* unsure);
// The split points for numeric integration; a delta or financial jump
// inside the interval sets *unsure (the integral is refused).
alg_expr_node* alg_check_discontinuous_numeric_integrate(const alg_expr_node* node, int* unsure);
// 1 when some function argument of the integrand has a periodic domain
// condition (ln(sin(x)): sin(x) > 0 holds on a periodic family).
int alg_check_domain_for_integrate(const alg_expr_node* integrand, const alg_expr_node* x);
int alg_check_domain_for_integrate_core(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* c1,
                                        const alg_expr_node* c2, int relation);
