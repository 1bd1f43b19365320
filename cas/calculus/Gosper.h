// Indefinite sums (antidifferences): S with S(n) - S(n-1) = a(n). Polynomial
// summands take the closed form of polynomial sums; every other summand
// goes through Gosper's algorithm term by term, with a telescoping test for
// two-term sums as the last resort. The unknowns of the algorithm are the
// internal symbols "__0", "__1", ... and "__100", protected while in use.
#pragma once

struct alg_expr_node;

// status 0 success, 1 failure (the result is then to be discarded).
// Summand consumed, n borrowed.
alg_expr_node* alg_indefinite_sum(alg_expr_node* a, const alg_expr_node* n, unsigned* status);
alg_expr_node* alg_gosper_sum(alg_expr_node* a, const alg_expr_node* n, unsigned* status);
alg_expr_node* alg_gosper_sum_plus(alg_expr_node* sum, const alg_expr_node* n, unsigned* status);
alg_expr_node* alg_gosper_sum_term(alg_expr_node* a, const alg_expr_node* n, unsigned* status);
// u + v with -v(n+1) = u (or the other way): v(1) + u; else status 1.
alg_expr_node* alg_gosper_an_plus_one_minus_an(alg_expr_node* sum, const alg_expr_node* n, unsigned* status);
// The internal symbol "__" followed by the digits of i.
alg_expr_node* alg_system_var(int i);
// 1 for an integer of magnitude below 256.
int alg_is_byte_sized_integer(const alg_expr_node* e);
