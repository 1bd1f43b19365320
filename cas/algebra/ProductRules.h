// The product rule (tag 12): nested products flattened (a negative-looking
// sum factor turned positive, its sign moved to the coefficient), decimals
// spread, factors sorted, numbers folded into one leading coefficient,
// infinities given the sign of their co-factors, like factors merged into
// powers, and -1 times a single sum distributed. Lists, matrices and
// relations go to the element-wise and relation rules first.
#pragma once

struct alg_expr_node;
struct alg_link_node;

// All trees consumed.
alg_expr_node* alg_times_top(alg_expr_node* n);
// For products built by hand: one operand gives it, none gives 1.
alg_expr_node* alg_safe_times_top(alg_expr_node* n);
// Product of two extended numbers (numbers, infinities, error nodes).
alg_expr_node* alg_extended_numeric_multiply(alg_expr_node* a, alg_expr_node* b);
// Merges adjacent like factors of a sorted chain; null when all cancelled.
alg_link_node* ex_multiply_like_factors(alg_link_node* chain);
// Two like factors merged; null when they cancel to 1.
alg_expr_node* ex_factor_times_factor(alg_expr_node* a, alg_expr_node* b);
// |x|^n: the absolute value dropped or split off where x is known real.
alg_expr_node* alg_abs_to_expression(alg_expr_node* absolute, alg_expr_node* exponent);
// The largest multiplicity above 1 of an integer factor list (a new integer
// node), or null.
alg_expr_node* alg_type_has_power_over_two(const alg_expr_node* factors);
// The sign a factor gives an infinity: its signum where that is decided.
alg_expr_node* alg_signum_for_infinity_merge(alg_expr_node* f);
// An inert power mark (tag 92) back into a power, also on a power's base.
alg_expr_node* remove_inert_power(alg_expr_node* x);
// The numeric first factor of a product, taken out (1 when there is none).
alg_expr_node* split_numeric_coef(alg_expr_node** x);
