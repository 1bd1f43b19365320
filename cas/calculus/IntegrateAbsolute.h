// Indefinite integrals of integrands with the root of a perfect square or
// an absolute value, in real mode (IntegrateAbsolute.cpp).
#pragma once

struct alg_expr_node;

// The antiderivative of f (borrowed) in x, the sign factor of |Q| taken
// out as signum(Q); null when f holds no such root or absolute value, holds
// more than one kind, a part fails, or complex results are on.
alg_expr_node* alg_integrate_root_of_square(const alg_expr_node* f, const alg_expr_node* x);
