// The derivative of each known function with respect to its first operand
// (u below), without the chain factor. Each consumes the function node and
// reuses it where the result is the node retagged.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_d_sin(alg_expr_node* f);      // cos(u)
alg_expr_node* alg_d_cos(alg_expr_node* f);      // -sin(u)
alg_expr_node* alg_d_tan(alg_expr_node* f);      // 1 + tan(u)^2
alg_expr_node* alg_d_ln(alg_expr_node* f);       // u^-1
alg_expr_node* alg_d_log(alg_expr_node* f);      // (ln(10) u)^-1
alg_expr_node* alg_d_abs(alg_expr_node* f);      // signum(u)
alg_expr_node* alg_d_arcsin(alg_expr_node* f);   // (1 - u^2)^(-1/2)
alg_expr_node* alg_d_arccos(alg_expr_node* f);   // -(1 - u^2)^(-1/2)
alg_expr_node* alg_d_arctan(alg_expr_node* f);   // (1 + u^2)^-1
alg_expr_node* alg_d_sh(alg_expr_node* f);       // cosh(u)
alg_expr_node* alg_d_ch(alg_expr_node* f);       // sinh(u)
alg_expr_node* alg_d_th(alg_expr_node* f);       // cosh(u)^-2
alg_expr_node* alg_d_arcsh(alg_expr_node* f);    // (1 + u^2)^(-1/2)
alg_expr_node* alg_d_arcch(alg_expr_node* f);    // (1 + u)^(-1/2) (u - 1)^(-1/2)
alg_expr_node* alg_d_arcth(alg_expr_node* f);    // (1 - u^2)^-1
alg_expr_node* alg_d_heaviside(alg_expr_node* f);  // delta(u)
alg_expr_node* alg_d_delta(alg_expr_node* f);      // delta(u, n + 1)
// A derivative node diff(g, v[, n[, p]]): its order raised when v is x,
// 0 when it does not depend on x, else diff(node, x) unevaluated.
alg_expr_node* alg_d_d(alg_expr_node* d, const alg_expr_node* x);
// g | v = ...: 0 when v is x or x does not occur, else diff(node, x).
alg_expr_node* alg_d_evalat(alg_expr_node* w, const alg_expr_node* x);
// Leibniz rule for an integral node.
alg_expr_node* alg_d_integrate(alg_expr_node* integral, const alg_expr_node* x);
// The unevaluated derivative diff(f, x) (final; x copied), f consumed.
alg_expr_node* alg_unevaluated_derivative(alg_expr_node* f, const alg_expr_node* x);
// Whether abs differentiates to signum in the current mode.
int alg_abs_has_derivative();
