// The sum rule (tag 13): nested sums flattened, decimals spread to every
// numeric term, terms sorted, numbers folded into one, like terms merged and
// zero terms dropped. Sums with lists, matrices, relations or the undefined
// value go to the element-wise and relation rules first.
#pragma once

struct alg_expr_node;
struct alg_link_node;

// All trees consumed.
alg_expr_node* alg_plus_top(alg_expr_node* n);
// For sums built by hand: one operand gives it, none gives 0.
alg_expr_node* alg_safe_plus_top(alg_expr_node* n);
// Sum of two extended numbers (numbers, infinities, error nodes).
alg_expr_node* alg_extended_numeric_add(alg_expr_node* a, alg_expr_node* b);
// Merges adjacent like terms of a sorted chain; null when all cancelled. An
// error node swallows every term after it.
alg_link_node* ex_add_like_terms(alg_link_node* chain);
// Two like terms added; null when their coefficients cancel.
alg_expr_node* ex_term_plus_term(alg_expr_node* a, alg_expr_node* b);
// Decimals below 1E-10 in magnitude become 0; *changed tells whether any did.
alg_expr_node* alg_clear_fuzzy_zeros(alg_expr_node* e, int* changed);
// The two-operand shortcut's check on its own: a matrix gets error 2, a
// string or an empty list error 43.
alg_expr_node* alg_plus_arg_check(alg_expr_node* x);
// 1 when an operand is a decimal (or a complex number with a decimal real
// part); the arguments then approximated where numeric, in place.
int member_is_fuzzy(const alg_expr_node* n);
void alg_fuzzify_arguments(alg_expr_node* n);
