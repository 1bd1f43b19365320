// Cancelling the common factor of a numerator and a denominator, as common
// denominators need it: both are made inert for the gcd, reduced against
// each other by the structural gcd, unwrapped and re-evaluated.
#pragma once

struct alg_expr_node;

// Divides the common factor out of *a and *b (both replaced) and returns it
// (1 when there is none).
alg_expr_node* alg_remove_and_return_gcd(alg_expr_node** a, alg_expr_node** b);
// The same with decimals made exact first and the common factor dropped;
// an error in either takes the numerator's place over a denominator of 1.
// Returns *b.
alg_expr_node* alg_remove_gcd(alg_expr_node** a, alg_expr_node** b);
