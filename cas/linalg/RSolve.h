// rSolve: the closed form of the general term of a recurrence from its
// initial conditions, as the list {a[n] = ...}.
#pragma once

struct alg_expr_node;

// The handler of the rSolve node (operands evaluated; consumed): the list
// of the closed form, the unsolved form (a list holding the recurrence),
// or an error node (43 wrong operands, 45 a system of other than two
// equations, 16 contradicting values or a recurrence that cannot be solved
// for its highest term).
alg_expr_node* alg_rsolve_main(alg_expr_node* node);
