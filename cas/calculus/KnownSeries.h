// Infinite sums matched against twelve known series: the even zeta values
// and their alternating and odd-denominator variants (through Bernoulli
// numbers), the exponential series, and alternating series with values in
// ln 2 and pi. The terms below the lower bound are subtracted by direct
// summation.
#pragma once

struct alg_expr_node;

// The sum of f for n from q to +infinity, or null (code 0) when f matches
// nothing. With termwise set, a sum f is matched term by term: the value of
// the matching terms comes back with code 1 and the terms that match
// nothing in *left (null when none is left). All arguments borrowed.
alg_expr_node* alg_find_special_sum_function(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* q,
                                             unsigned* code, alg_expr_node** left, int termwise);
// |B_m| as an exact rational.
alg_expr_node* alg_calc_bernoulli_number(int m);
