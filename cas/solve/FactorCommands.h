// The factor, rFactor and factorOut commands, the splitting over radicals
// that rFactor asks for, and integers factored into primes as expressions.
#pragma once

struct alg_expr_node;

// Command handlers (the node consumed). complete: integers factored
// completely rather than by the small primes only.
alg_expr_node* alg_factor_main(alg_expr_node* node, int complete);
alg_expr_node* alg_factor_command(alg_expr_node* node);
alg_expr_node* alg_rfactor_main(alg_expr_node* node);
alg_expr_node* alg_factout_main(alg_expr_node* node);

// Numerator and denominator factored each (integers into primes).
alg_expr_node* alg_factor_rational(alg_expr_node* expr, int complete);
alg_expr_node* alg_factor_topmost(alg_expr_node* expr, int complete);
alg_expr_node* alg_rfactor_rational(alg_expr_node* expr, int complete);
alg_expr_node* alg_rfactor(alg_expr_node* expr, int complete);

// An integer node as its prime factorisation: a fixed-form product (tag 91)
// of primes and fixed-form prime powers (tag 90), -1 in front of a negative
// one, 0 unchanged.
alg_expr_node* alg_ifactor(alg_expr_node* n);
alg_expr_node* alg_quick_ifactor(alg_expr_node* n);
// An integer factor list ((prime, exponent) pairs) as that expression; the
// list consumed, 1 for an empty one.
alg_expr_node* alg_ifactor_list_as_expression(alg_expr_node* list);
alg_expr_node* alg_ifactor_term_as_expression(alg_expr_node* pair);
int alg_int_is_square_free(const alg_expr_node* n);
