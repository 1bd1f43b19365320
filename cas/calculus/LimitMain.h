// The limit service: the lim command (tag 36) and the entry that other
// engines (normal lines, definite integrals, the solvers' answer checks,
// numeric substitution) call with a limit node of their own.
#pragma once

struct alg_expr_node;

// Handler of lim(expression, variable[, point[, direction]]).
alg_expr_node* alg_limit_top(alg_expr_node* node);
// node: lim(expression, variable, point[, direction]), consumed. The limit,
// a list or one-row matrix of limits, an error node, or the limit node
// unevaluated (tag 36).
alg_expr_node* alg_limit_main(alg_expr_node* node);
// The driver shared by both entries.
alg_expr_node* alg_limit_main2(alg_expr_node* node);
// 1 when point lies outside the real domain of some part of e from the
// given side (-1 from below, 0 both sides, 1 from above).
int alg_outside_domain(const alg_expr_node* e, const alg_expr_node* var, const alg_expr_node* point, int direction);
