// Integrands c*f^p*f' and c*f*f': one derivative and one quotient decide,
// so the driver tries them before any other strategy. Definite integrals
// are evaluated here between the bounds after the pole and discontinuity
// checks.
#pragma once

struct alg_expr_node;

// 1 and *node replaced by the result when the integrand fits; 0 and the
// node untouched otherwise.
int alg_is_fx_times_dfx(alg_expr_node** node);
// The pattern c*P*g with P = f^p and g = c*f'.
int alg_is_fx_times_dfx_power(alg_expr_node** node, const alg_expr_node* P, const alg_expr_node* g);
// The pattern c*f*g with g = c*f'.
int alg_is_fx_times_dfx2(alg_expr_node** node, const alg_expr_node* f, const alg_expr_node* g);
