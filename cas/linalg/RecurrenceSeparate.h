// The classifiers of the recurrence solver: they decide which pattern the
// right side R of a[n+1] = R fits and hand out the pattern's coefficients.
// Each consumes R and returns the pattern number (0 for none); the
// coefficients are new trees the caller owns, written only on success.
//   1 a[n+1] = a[n] + p(n)            2 a[n+1] = p(n)·a[n]
//   3 a[n+1] = p·a[n] + q             4 a[n+1] = p·a[n] + q·r^n
//   5 a[n+1] = p·a[n] + q·n + r       8 a[n+1] = (p·a[n] + q)/(r·a[n] + s)
//   9 a[n+1] = q·a[n]^p
#pragma once

struct alg_expr_node;

// F = alpha·a[n] + beta: 1 with both, else 0. F consumed.
int alg_recur_separate_first_order(alg_expr_node* F, alg_expr_node** alpha, alg_expr_node** beta);
// A product term coefficient·c^(n+k): adds the coefficient to *sum and
// records c^n in *power (which must match a power recorded before). 1 on
// success, else 0 with nothing changed. t borrowed.
int alg_recur_exist_power_in_times(const alg_expr_node* t, alg_expr_node** sum, alg_expr_node** power);
// R a sum: 1 to 5, or 0.
int alg_recur_separate_plus(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r);
// R a product: 2, 3, 8, 9, or 0.
int alg_recur_separate_times(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r,
                             alg_expr_node** s);
// R a power: 8 (a[n+1] = 1/(p·a[n] + q)) or 9, or 0.
int alg_recur_separate_power(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q);
// R of a[n+2] = R: 6 for a[n+2] + p·a[n+1] + q·a[n] + r = 0, 10 for
// a[n+2] = r·a[n+1]^p·a[n]^q, or 0.
int alg_recur_separate_term3(alg_expr_node* R, alg_expr_node** p, alg_expr_node** q, alg_expr_node** r);
// One right side of a system in a[n] and b[n]: 7 for alpha·a[n] + beta·b[n],
// 11 with a constant term too, or 0.
int alg_recur_separate_system(alg_expr_node* R, alg_expr_node** alpha, alg_expr_node** beta,
                              alg_expr_node** constant);
