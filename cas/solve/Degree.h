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
