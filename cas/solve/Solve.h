// Solving an equation for one variable, as the graph checks ask for it.
#pragma once

struct alg_expr_node;

// List of the solutions of t (an equation, or t = 0) for v, each an
// equation v = value; t consumed, v borrowed. Until the solver is built:
// equations linear in v are solved, an equation without v that cannot hold
// gives the empty list, one that always holds error 291 (Identity), and any
// other comes back as the unevaluated solve node.
alg_expr_node* alg_solve(alg_expr_node* t, const alg_expr_node* v);
