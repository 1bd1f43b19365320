// exp (tag 18), ln (tag 19) and log (tag 20, with an optional base as first
// operand): exact values, the logarithm of an integer, a rational, a product
// or a power spread into a sum of logarithms, decimal and complex values,
// and logarithms to a base rewritten into natural ones.
#pragma once

#include <cstdint>

struct alg_expr_node;

// Handlers of tags 18, 19, 20 (node consumed). exp(x) is always e^x.
alg_expr_node* alg_apply_exp(alg_expr_node* n);
alg_expr_node* alg_apply_ln(alg_expr_node* n);
alg_expr_node* alg_apply_log(alg_expr_node* n);

// An f node (f = 19 ln or 20 log, consumed) with its argument spread:
// integers and rationals over their prime factors, products factor by
// factor, powers by their exponent where that is sound; else the node.
alg_expr_node* alg_ln_or_log_expand(alg_expr_node* n, uint8_t f);
// The sum of k*f(p) over the prime powers p^k of a positive integer node
// (consumed); for log a pair 2^k, 5^k gives k. 0 for 1.
alg_expr_node* alg_ln_factor(alg_expr_node* integer_node, uint8_t f);
// One {base, exponent} pair as k*f(base) (f(base) unevaluated), f(base) for
// k = 1, and k alone for log of 10. The pair is borrowed.
alg_expr_node* alg_ln_factor_term_as_expression(const alg_expr_node* pair, uint8_t f);
// 1 for a negative integer, a rational with a negative numerator, or a
// product of two factors whose first is such a number and whose second is
// pi or e.
int alg_expression_is_numeric_minus(const alg_expr_node* x);

// log(b, x) as log(x) for b = 10, else ln(x)*ln(b)^(-1), built without
// evaluation; other nodes unchanged. Consumed.
alg_expr_node* alg_logAB_to_log_core(alg_expr_node* n);
// The same for every two-operand log of the tree, bottom-up.
alg_expr_node* alg_logAB_to_log(alg_expr_node* t);
