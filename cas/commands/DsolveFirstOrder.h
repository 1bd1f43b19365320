// Solvers of one first-order equation E = y' − F(x, y) = 0. Each consumes
// E and answers either its solution with *solved set, or E unchanged with
// *solved cleared. C is the constant const(c) of the current counter.
#pragma once

struct alg_expr_node;

// The main chain: separation, Bernoulli and linear, homogeneous, quotients
// of linear functions, y = u/x, powers of a linear combination, exact with
// an integrating factor; the winner in the answer form of alg_check_y_ln.
alg_expr_node* alg_1ord_diffeq(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);

alg_expr_node* alg_hensuubunnri_1ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// f (consumed) = −Q/P with P free of x and Q free of y: 1 with new P, Q.
int alg_hensuubunnri(alg_expr_node* f, alg_expr_node** P, alg_expr_node** Q, const alg_expr_node* x,
                     const alg_expr_node* y);
alg_expr_node* alg_bernouille(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_douji_1ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_simul_douji_1ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_douji_1ord_xy(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_douji_1ord_x_plus_y(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y,
                                       int* solved);
alg_expr_node* alg_kanzen(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// Tried by the driver after the main chain.
alg_expr_node* alg_henkan_1_ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_exact_1_ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
