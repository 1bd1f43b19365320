// Solvers of one linear third-order equation: the Euler equation and the
// equation with constant coefficients, through the roots of a cubic.
#pragma once

struct alg_expr_node;

// Always a list: the solution in answer form, or the rearranged equation.
alg_expr_node* alg_3ord_diffeq(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_euler_3(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
alg_expr_node* alg_douji_3ord(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* y, int* solved);
// {y = C3·Y3 + C2·Y2 + C1·Y1 − Yp} from the characteristic cubic in x
// (consumed) and the free term K (consumed, may be null); null when the
// roots cannot be had.
alg_expr_node* alg_3ord_const_coef(alg_expr_node* cubic, alg_expr_node* K, const alg_expr_node* x,
                                   const alg_expr_node* y);
