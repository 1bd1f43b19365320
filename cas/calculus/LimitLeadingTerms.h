// Limits at +infinity of quotients of polynomials given as products and
// powers of sums, found from the leading terms of numerator and
// denominator without expanding them: (1+x)^1000 has a thousand terms
// with huge coefficients once expanded, though only its first few decide
// the limit. Terms such as e^(-x), which vanish faster than any power, are
// dropped beside a polynomial.
#pragma once

struct alg_expr_node;

// The limit of f at +infinity (f and x borrowed), or null when f is not a
// quotient of such polynomials with rational coefficients or its leading
// terms cancel too deeply.
alg_expr_node* alg_limit_by_leading_terms(const alg_expr_node* f, const alg_expr_node* x);
// 1 when f holds a power of a sum in x whose integer exponent is at least
// the given one: an expression whose expansion would be large.
int alg_limit_has_large_power(const alg_expr_node* f, const alg_expr_node* x, int exponent);
