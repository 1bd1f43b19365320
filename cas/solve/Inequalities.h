// Inequalities in one variable solved by a sign chart: everything moved to
// one side, split into numerator and denominator, the critical points
// (zeros, poles, points where the numerator is infinite, domain
// boundaries) ordered, and the intervals where the inequality holds
// listed. With several symbols only a linear variable with a coefficient of
// known sign is isolated.
#pragma once

struct alg_expr_node;

// rel: a relation of tag 71 to 74 (consumed); x borrowed. A list of
// relations whose or-combination is the solution set; {x = x} when it holds
// wherever defined; an empty list when it never holds; the normalised
// relation (not in a list) when its points cannot be ordered; rel itself
// when it is not solvable here; error 251 when rel holds an infinity.
alg_expr_node* alg_solve_inequality(alg_expr_node* rel, const alg_expr_node* x);
// Appends to *conditions the range of value's periodic parameter (its
// first constn) where value >= 0: the relations of the solved inequality,
// one by one when it answers a list. value consumed; nothing is appended
// when it holds no parameter.
void alg_append_nonnegative_range(alg_expr_node* value, alg_expr_node** conditions);
// Appends the domain boundaries of the functions in e (borrowed) as
// relations x REL bound to *pieces.
void alg_add_domain_for_inequality(const alg_expr_node* e, const alg_expr_node* x, alg_expr_node** pieces);
// Solves u tag lower (and u tag upper when given) for x; appends the
// relations with x on the left. u, lower and upper borrowed.
void alg_check_domain_for_inequality(const alg_expr_node* u, const alg_expr_node* x, alg_expr_node** pieces,
                                     const alg_expr_node* lower, const alg_expr_node* upper, int tag);
// The collected conditions (arg > 0 of logarithms) solved and joined into
// one condition in *conditions ({x = x} for none); 1 when they cannot be
// solved or contradict each other.
int alg_calc_base_cond(alg_expr_node** conditions, const alg_expr_node* x);
