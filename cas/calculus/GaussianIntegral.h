// The Gaussian integral over a half line from 0 or over the whole line,
// which has no elementary antiderivative: numeric integration gave its
// value only to ten digits where the exact one is known.
#pragma once

struct alg_expr_node;

// c*e^(-a*x^2), c and a free of x and a known to be positive, from 0 to
// infinity (or from minus infinity to 0): sqrt(pi/a)*c/2; over the whole
// line twice that; bounds the other way round change the sign (node
// borrowed). Null for any other integral.
alg_expr_node* alg_gaussian_integral(const alg_expr_node* node);

// Half lines between the bounds (borrowed): 1 for [0, inf) or (-inf, 0], 2
// for the whole line, negative when the bounds run the other way; 0 for any
// other interval.
int alg_half_lines_between(const alg_expr_node* lo, const alg_expr_node* hi);
