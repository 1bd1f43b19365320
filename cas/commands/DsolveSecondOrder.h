// Solvers of one second-order equation E = y'' − F(x, y, y') = 0, with the
// contract of the first-order solvers (E consumed; the answer with *solved
// set, or E unchanged with *solved cleared). C1 = const(c), C2 = const(c+1).
#pragma once

struct alg_expr_node;

// x²y'' + A1·x·y' + A0·y + G = 0 with constant A1, A0.
alg_expr_node* alg_euler(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// y'' + P·y' + Q·y = R with constant P, Q.
alg_expr_node* alg_douji_2ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// Reduction of order when y or x is missing.
alg_expr_node* alg_non_linear_y(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// y'' + P(x)·y' + Q(x)·y = R(x) through y = u·e^(−∫P/2 dx).
alg_expr_node* alg_hyoujyun_2ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// y'' + P(x)·y' + P'(x)·y = R(x): the exact equation (y' + P·y)' = R, its
// first integral solved as a first-order equation.
alg_expr_node* alg_exact_2ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);

// The Euler-form test for order 2 or 3: 1 with the coefficients (A2 the
// leading one divided out, G null when absent); 0 otherwise, having solved
// y'' = 0 or y''' = 0 itself (*solved set, *E replaced) when that is E.
int alg_check_euler(alg_expr_node** E, const alg_expr_node* x, const alg_expr_node* y, int* solved,
                    alg_expr_node** A2, alg_expr_node** A1, alg_expr_node** A0, alg_expr_node** G, int order);
// Two roots (the right sides of the first two equations of roots) as a
// conjugate pair α ± iβ: 1 with *alpha, *beta (β ≥ 0); 0 otherwise.
int alg_com_result(const alg_expr_node* roots, alg_expr_node** alpha, alg_expr_node** beta);
// 1 when e holds a complex number node.
int alg_search_i(const alg_expr_node* e);
