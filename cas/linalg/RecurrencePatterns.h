// Closed forms of the first-order recurrence patterns. Each solver consumes
// its coefficients and V, the value at the start index (s 1: index 0, s 0:
// index 1), and gives the list {a[n] = closed form}, an empty list when
// the pattern has no closed form of its kind, or an error node.
#pragma once

struct alg_expr_node;

// a[n+1] = a[n] + g(n): V plus the sum of g(j) for j from the start index
// to n - 1 (left to the sum command).
alg_expr_node* alg_rsolve_patt_one(alg_expr_node* g, alg_expr_node* V, int s);
// a[n+1] = f(n)·a[n]: V times the product of f(j).
alg_expr_node* alg_rsolve_patt_two(alg_expr_node* f, alg_expr_node* V, int s);
// a[n+1] = d·a[n] + e.
alg_expr_node* alg_rsolve_patt_three(alg_expr_node* d, alg_expr_node* e, alg_expr_node* V, int s);
// a[n+1] = d·a[n] + k·b^n.
alg_expr_node* alg_rsolve_patt_four(alg_expr_node* d, alg_expr_node* k, alg_expr_node* b, alg_expr_node* V, int s);
// a[n+1] = d·a[n] + c·n + e.
alg_expr_node* alg_rsolve_patt_five(alg_expr_node* d, alg_expr_node* c, alg_expr_node* e, alg_expr_node* V, int s);
// a[n+1] = C·a[n]^k.
alg_expr_node* alg_rsolve_patt_nine(alg_expr_node* k, alg_expr_node* C, alg_expr_node* V, int s);
// a[n+2] + p·a[n+1] + q·a[n] + r = 0 with a = c at the start index and d
// one after it.
alg_expr_node* alg_rsolve_patt_six(alg_expr_node* p, alg_expr_node* q, alg_expr_node* r, alg_expr_node* c,
                                   alg_expr_node* d, int s);
// a[n+2] = C·a[n+1]^u·a[n]^v, by logarithms; an empty list when a value is
// 0 and the other neither 0 nor free.
alg_expr_node* alg_rsolve_patt_ten(alg_expr_node* u, alg_expr_node* v, alg_expr_node* C, alg_expr_node* c,
                                   alg_expr_node* d, int s);
// a[n+1] = alpha·a[n] + beta·b[n], b[n+1] = gamma·a[n] + delta·b[n] with a
// = V1 and b = V2 at the start index: {a[n] = A, b[n] = B}, or an empty
// list.
alg_expr_node* alg_rsolve_patt_seven(alg_expr_node* alpha, alg_expr_node* beta, alg_expr_node* gamma,
                                     alg_expr_node* delta, alg_expr_node* V1, alg_expr_node* V2, int s);
// The same with the constant terms e and f.
alg_expr_node* alg_rsolve_patt_seven_d(alg_expr_node* alpha, alg_expr_node* beta, alg_expr_node* gamma,
                                       alg_expr_node* delta, alg_expr_node* e, alg_expr_node* f, alg_expr_node* V1,
                                       alg_expr_node* V2, int s);
// a[n+1] = (alpha·a[n] + beta)/(gamma·a[n] + delta), through its fixed
// points; an empty list when the first step divides by zero or the map is
// constant off V.
alg_expr_node* alg_rsolve_patt_eight(alg_expr_node* alpha, alg_expr_node* beta, alg_expr_node* gamma,
                                     alg_expr_node* delta, alg_expr_node* V, int s);
