// Merging of powers with equal exponents in products, for the output form:
// sqrt(2)*sqrt(a) is shown as sqrt(2*a).
#pragma once

struct alg_expr_node;

// In every product of at least two factors without the as-written mark,
// powers with the same rational exponent are merged into one power of the
// product of their bases, where that keeps the value: a base joins a group
// when it is positive or when all the bases of the group so far are.
// Bottom-up; x consumed, the result returned.
alg_expr_node* alg_merge_rational_power(alg_expr_node* x);
alg_expr_node* alg_merge_rational_power_node(alg_expr_node* x);
