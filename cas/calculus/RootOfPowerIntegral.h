// Antiderivatives of u^m·(u^n)^s, u = a·x + b: the root of a power is u^(n·s)
// times a factor that stays constant between the places where u^n crosses
// its branch cut, so u^(m+1)·(u^n)^s/(a·(m + 1 + n·s)) is exact in every
// mode (its derivative takes u^n·(u^n)^(s-1) back to (u^n)^s); where
// m + 1 + n·s is 0 the logarithm takes the place of the power. In real mode
// the evaluator has written (u^n)^s as |u|^(n·s) for even n: |u|^s·u^m
// integrates the same way. The search split x·(x^4)^(1/4) into a sum whose
// derivative differs off the real line, and found nothing for
// ((x+1)^3)^(1/3) or |x|^(1/2).
#pragma once

struct alg_expr_node;

// The antiderivative of f (borrowed) in x for such an integrand (a factor
// free of x allowed, m a whole number, n a whole number other than 0 and s
// a fraction), or null for any other integrand.
alg_expr_node* alg_root_of_power_antiderivative(const alg_expr_node* f, const alg_expr_node* x);
