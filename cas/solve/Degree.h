// Degrees of expressions in a variable.
#pragma once

#include <cstdint>

struct alg_expr_node;

// Degree of expr in x (or in any member of x when x is a list): sums take
// the largest term degree, products the sum of the factor degrees, a power
// with a non-negative integer exponent the base degree times the exponent
// (capped at 32767 with cap set); numbers and other powers 0; anything else
// 1 when it is x (or a member of it), else 0. Nothing is consumed.
int alg_recursive_degree(const alg_expr_node* expr, const alg_expr_node* x, int cap);
int16_t alg_degree(const alg_expr_node* expr, const alg_expr_node* x);
int16_t alg_degree_max(const alg_expr_node* expr, const alg_expr_node* x);
// Degree of expr in x as polynomial code reads it: -32767 for 0, products
// summed (capped at 32767), sums by their largest term, a power by its base
// degree times an integer exponent of up to 32767 in magnitude (negative
// exponents included), x itself 1, anything else 0.
int16_t alg_poly_degree(const alg_expr_node* expr, const alg_expr_node* x);
// The highest degree of expr in the variables of a point (a list of pairs
// (variable, value)); 0 for an empty point.
int16_t alg_maxdegree(const alg_expr_node* expr, const alg_expr_node* point);
// The leading coefficient of expr in x (a new tree, 0 for 0); expr borrowed.
alg_expr_node* alg_leading_coefficient(const alg_expr_node* expr, const alg_expr_node* x);
