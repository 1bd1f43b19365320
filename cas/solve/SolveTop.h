// The solving core: a solve node goes to the solver that its problem needs
// (equations to alg_solve, inequalities to the inequality solver, not-equal
// problems solved as equations and turned round, connectives split and
// recombined, lists of equations to the system solvers).
#pragma once

struct alg_expr_node;

// node: solve(problem, unknown), consumed. A solution list, an error node,
// or the solve node itself when nothing was solved; *flag becomes 1 when a
// part stays unsolved.
alg_expr_node* alg_solve_top(alg_expr_node* node, int* flag);
// Every equation of the tree turned into a not-equal, in place; an equation
// whose sides are the same becomes error 18.
void alg_rset_nequal(alg_expr_node** tree);
