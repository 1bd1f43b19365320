// Integrals over 0..inf of (h(a·x) - h(b·x))/x, a and b positive: the value
// (h(0) - h(inf))·ln(b/a) (Frullani's), for h with a limit at infinity, and
// h(0)·ln(b/a) for the cosine, whose mean there is 0. The antiderivative of
// such an integrand is no elementary function, so that the numeric fallback
// gave these only as decimals ((cos(3x) - cos(x))/x read -1.098612289).
#pragma once

struct alg_expr_node;

// The value of the definite integral node (borrowed) of that form, with the
// bounds 0 and inf either way round; null for any other integral.
alg_expr_node* alg_frullani_integral(const alg_expr_node* node);
