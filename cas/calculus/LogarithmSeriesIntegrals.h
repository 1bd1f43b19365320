// Integrals of x^j·ln(x)^m/(1 - x^k) and x^j·ln(x)^m/(1 + x^k) over 0..1,
// 1..inf and 0..inf, which have no elementary antiderivative: 1/(1 ∓ x^k)
// as the series of x^(k·n) (each term of one sign, or alternating with
// bounded partial sums, so it is integrated term by term) and
// ∫ x^s·ln(x)^m over 0..1 = (-1)^m·m!/(s + 1)^(m + 1) give a Hurwitz zeta
// value at m + 1, and 1..inf comes back to 0..1 through x = 1/t. Only odd m
// and shifts (j + 1)/k whole or half (whole for 1 + x^k) are taken: then
// the value is a rational multiple of pi^(m + 1) plus a rational number;
// the others need zeta at odd integers or Catalan's constant.
#pragma once

struct alg_expr_node;

// The value of the definite integral node (borrowed) when its integrand is
// ln(x)^m times a rational function N(x)/(c·(x^k ± 1)), N a polynomial with
// number coefficients, and its bounds are 0..1, 1..inf or 0..inf (either
// way round); null for any other integral.
alg_expr_node* alg_logarithm_series_integral(const alg_expr_node* node);
