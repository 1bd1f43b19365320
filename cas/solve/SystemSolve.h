// Systems of equations in the solve command: every equation over a common
// denominator, linear systems to the linear solver and polynomial ones to
// the nonlinear solver, then every candidate checked against the
// denominators and the given equations, duplicates and solutions that a
// more general one covers removed, and the equations of each solution put
// in order. A free unknown u appears as u = u.
#pragma once

struct alg_expr_node;

// The system branch of the solve command: node is a solve node whose first
// operand is a list of equations (consumed). The answer, or the node
// itself with *flag set to 1 when the system stays unsolved.
alg_expr_node* alg_solve_top_system(alg_expr_node* node, int* flag);

// 1 when no kernel of P other than the unknowns contains an unknown.
int alg_is_polynomial_system(const alg_expr_node* P, const alg_expr_node* unknowns);
// The numerators of the expressions of list (consumed); *D receives the
// list of their denominators. Entries that become error nodes are dropped.
alg_expr_node* alg_try_to_make_polynomial_system(alg_expr_node* list, alg_expr_node** D);
// Moves the unknowns that cannot be solved for out of *unknowns and
// returns them (a new list).
alg_expr_node* alg_find_extr_var(alg_expr_node** unknowns, const alg_expr_node* P, int nonlinear);
// Operand n (from 0) removed; the list returned.
alg_expr_node* alg_delete_list(alg_expr_node* list, int n);
// The solutions of S (consumed) that pass every equation (consumed): mode
// 0, no denominator vanishes; mode 1, every expression is zero. params
// (borrowed) are the symbols a residual may be solved for.
alg_expr_node* alg_prune_system_solutions(alg_expr_node* S, alg_expr_node* equations, int mode,
                                          const alg_expr_node* params);
// 1 when the solution *s fails e (borrowed: an equation, or an expression
// meaning e = 0; mode 0, a denominator that must not vanish). A residual
// in one of the unknowns may fix it in *s on the way; *undetermined is set
// when the check could not decide. equations (borrowed) are the whole
// system, for the check of a refined solution.
int alg_is_solution_or_error(alg_expr_node** s, const alg_expr_node* e, int mode, const alg_expr_node* unknowns,
                             int* undetermined, const alg_expr_node* equations);
// Whether the solution s extended by the equations of fixed satisfies every
// equation (all borrowed): 0 yes, 1 no, 2 undecided.
int alg_solution_checker(const alg_expr_node* s, const alg_expr_node* fixed, const alg_expr_node* equations);
// The equations of a solution in order of their left sides; a non-list,
// non-error s becomes {s = 0}. s consumed.
alg_expr_node* alg_check_system_ans_order(alg_expr_node* s);
// Failed solutions and those a more general one covers removed; consumed.
alg_expr_node* alg_remove_system_solutions(alg_expr_node* S);
// Every real rounded to 11 significant digits, in place.
alg_expr_node* alg_reset_floats(alg_expr_node* e);
// Equations on symbols that were not asked for dropped unless they hold a
// free unknown; S consumed.
alg_expr_node* alg_remove_extra_vars_nonlinear(alg_expr_node* S, const alg_expr_node* unknowns);
