// Limits as the numeric substitution asks for them.
#pragma once

struct alg_expr_node;

// node: lim(expression, variable, point[, direction]), consumed. The limit,
// an error node, or the limit node unevaluated (tag 36). Until the limit
// rules are built every limit comes back unevaluated.
alg_expr_node* alg_limit_main(alg_expr_node* node);
// 1 when point lies outside the domain of e from the given side (0 both
// sides, 1 from the right). Until the domain rules are built every point
// counts as inside.
int alg_outside_domain(const alg_expr_node* e, const alg_expr_node* var, const alg_expr_node* point, int direction);
