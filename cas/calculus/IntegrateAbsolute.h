// Indefinite integrals of integrands with the root of a perfect square or
// an absolute value, in real mode (IntegrateAbsolute.cpp).
#pragma once

struct alg_expr_node;

// The antiderivative of f (borrowed) in x, the sign factor of |Q| taken
// out as signum(Q); null when f holds no such root or absolute value, holds
// more than one kind, a part fails, or complex results are on.
alg_expr_node* alg_integrate_root_of_square(const alg_expr_node* f, const alg_expr_node* x);

// The integrand (consumed) with every root (Q^2·R)^(k/2) of a square times
// a rest written |Q|^k·R^(k/2), in real mode (where the root is real, R is
// not negative): √(x + 1/x - 2) is |x - 1|/√x, whose absolute value a
// definite integral resolves on its interval. The integrand itself when
// nothing changed or complex results are on.
alg_expr_node* alg_roots_of_squares_to_abs(alg_expr_node* integrand, const alg_expr_node* x);
