// Moments x^m·K(a·x) of kernels that decay exponentially, over the whole
// line or a half line from 0, which have no elementary antiderivative but
// known values: K = 1/cosh², 1/cosh, 1/sinh, 1/sinh² (and the same written
// with exponentials, such as e^x/(1 + e^x)² = 1/(4cosh(x/2)²) or
// 1/(1 + cosh(x))), and on [0, ∞) the kernels 1/(e^x + 1) and 1/(e^x - 1).
// Their values come from the Dirichlet series of the kernels: the zeta
// function at even integers (Bernoulli numbers), ln(2) and the Euler
// numbers; where the value would need the zeta function at an odd integer
// (or Catalan's constant) there is none here. Over the whole line a moment
// that is odd is 0.
#pragma once

struct alg_expr_node;

// The value of the definite integral node (borrowed) when its integrand is
// c·x^m·K(a·x) as above (c and a free of x, a a nonzero real number), or a
// sum of such terms (a polynomial times K among them), and its bounds run
// over the whole line or a half line from 0 (either way round); null for any
// other integral.
alg_expr_node* alg_hyperbolic_moment_integral(const alg_expr_node* node);
