// The Laplace transform (tag 219): laplace(f, t, s) term by term by rules,
// and laplace(ode, t, y, s) for linear differential equations with constant
// coefficients, whose transform of y is shown as Lp. What no rule covers is
// shown as its defining integral.
#pragma once

struct alg_expr_node;

// Handler of tag 219 (node consumed).
alg_expr_node* alg_apply_laplace(alg_expr_node* node);
// The argument checks shared with invLaplace: the node, or the node with an
// error attached.
alg_expr_node* alg_laplace_check_expression(alg_expr_node* node);
// The transform of f (consumed) from t to s (borrowed).
alg_expr_node* alg_laplace_top(alg_expr_node* f, const alg_expr_node* t, const alg_expr_node* s);
// In e^(a·v + b) factors of *e (throughout products, sums and powers) each
// factor becomes e^b and the sum of the a is returned (0 when none). Mode
// 219 takes every such factor, mode 222 only those whose a is negative.
alg_expr_node* alg_extract_u_from_exp_u_t(alg_expr_node** e, const alg_expr_node* v, int mode);
// 1 when e holds a derivative marker (tags 93 to 95).
int alg_laplace_has_derivative_marker(const alg_expr_node* e);
