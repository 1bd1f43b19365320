// Products of factorials whose arguments differ by integers, such as
// (n+2)!/n! or (n+1)!·n!, written with a single factorial times a product of
// linear factors: (n+2)!/n! becomes (n+1)·(n+2).
#pragma once

struct alg_expr_node;

// Every product of related factorials rewritten, bottom-up (consumed).
alg_expr_node* alg_simplify_factorial(alg_expr_node* x);
// A factorial term (a factorial, or one raised to an integer) in the slot:
// its base expression in *n and its pair [offset, exponent] as the one
// element of *pairs; the slot becomes 1. 0 for any other factor.
int alg_first_factorial_term(alg_expr_node** slot, alg_expr_node** n, alg_expr_node** pairs);
// 1 when term is a factorial term whose argument is n or an integer plus n.
// Both borrowed.
int alg_factorial_compare(const alg_expr_node* term, const alg_expr_node* n);
alg_expr_node* alg_extract_factorial_term(alg_expr_node** slot);
// 1 when term is a factorial term whose argument minus n is an integer.
int alg_factorial_compare2(const alg_expr_node* term, const alg_expr_node* n);
alg_expr_node* alg_extract_factorial_term2(alg_expr_node** slot, const alg_expr_node* n);
// The product that the pairs (sorted ascending by offset, consumed) stand
// for, with one factorial; n borrowed.
alg_expr_node* alg_simplify_factorial_list(const alg_expr_node* n, alg_expr_node* pairs);
// The product n (consumed) with a quotient (a+k)!/a! of two of its factors,
// k an integer from 1 to 6, written as (a+1)*...*(a+k) (a!/(a+k)! as its
// reciprocal) and evaluated again; null (n untouched) when it holds none or
// while nCr or nPr build their quotient.
alg_expr_node* alg_factorial_shift_quotient(alg_expr_node* n);
