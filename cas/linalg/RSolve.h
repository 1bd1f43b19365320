// rSolve: the closed form of the general term of a recurrence of first or
// second order, or of a system of two first-order recurrences, from its
// initial conditions, as the list {a[n] = ...} (or {a[n] = ..., b[n] =
// ...}). Problems of b or c are solved as problems of a (and b) and given
// their letters back.
#pragma once

struct alg_expr_node;

// The handler of the rSolve node (operands evaluated; consumed): the list
// of the closed form, the unsolved form (a list holding the recurrence),
// or an error node (43 wrong operands, 45 a system of other than two
// equations, 16 contradicting values or a recurrence that cannot be solved
// for its highest term).
alg_expr_node* alg_rsolve_main(alg_expr_node* node);
