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
// The answer list of a connective (consumed; x borrowed), its items
// standing for their or: each item evaluated, "x = v and R" decided at v
// where R's truth there is known; FALSE items go (|x| = 2 and x > 0 is
// {x = 2}), a TRUE one makes the answer TRUE, and only FALSE ones leave
// FALSE.
alg_expr_node* alg_connective_answers(alg_expr_node* list, const alg_expr_node* x);
