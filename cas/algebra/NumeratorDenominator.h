// Numerators and denominators as the graph checks ask for them.
#pragma once

struct alg_expr_node;

// t over a common denominator (consumed). Until the rules are built the
// tree comes back as it is.
alg_expr_node* alg_comden(alg_expr_node* t);
// The same at every level, innermost first, lists and relations included.
alg_expr_node* alg_comden_recursive(alg_expr_node* t);
// Splits t (consumed) into *num and *den: a quotient, a power with a
// negative integer exponent and a rational number give their parts, a
// product the products of its factors' parts; anything else is its own
// numerator over 1.
void alg_extract_numerator_denominator(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den);
