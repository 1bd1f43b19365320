// Entry points of the solver's later stages that the equation solver calls.
// Until a stage is built its entry hands the problem back unsolved, and the
// solve command then reports the answer as incomplete (error 27 when
// nothing else was found), never as solved.
#pragma once

struct alg_expr_node;

// One inequality (tags 71-74, consumed) in x: a list of relations whose
// or-combination is the solution set, {x = x}, an empty list, error 251,
// or rel itself when it is not solvable here.
alg_expr_node* alg_solve_inequality(alg_expr_node* rel, const alg_expr_node* x);

// An equation with two or more kernels in x (consumed): appends new
// equations to *pending or answers to *solutions; what it cannot reduce
// goes to *solutions as eq = 0.
void alg_reduce_transcendentals(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions,
                                alg_expr_node** pending, int* nonpolynomial, int budget, alg_expr_node** conditions,
                                int pass);

// Trigonometric rewriting toward fewer kernels (consumes e; x borrowed).
alg_expr_node* try_combine_trig(alg_expr_node* e, const alg_expr_node* x);

// The system branch of alg_solve_top: a solve node whose problem is a list
// of equations (consumed). Returns the answer, or the node itself with
// *flag set when the system is not solved.
alg_expr_node* alg_solve_top_system(alg_expr_node* node, int* flag);
