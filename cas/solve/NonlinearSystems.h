// Systems of equations that the linear solver does not take: successive
// substitution first, then a reduction (equal-degree pairs that cancel
// their top terms, unknowns linear everywhere solved for), an order of the
// unknowns by degree, elimination into a triangular family and
// back-substitution from the last unknown to the first. Solutions are lists
// of equations unknown = value; an unknown left free is written u = u.
#pragma once

#include <cstdint>

struct alg_expr_node;

enum : int {
    NONLINEAR_OK = 0,
    NONLINEAR_TOO_FEW_EQUATIONS = 3,
    NONLINEAR_NO_SOLUTION = 4,
    NONLINEAR_FAILED = 6,
};

// eqs (each = 0) and unknowns (symbols) consumed. The list of solutions;
// with status 3 or 4, or a failed elimination, the equations instead.
alg_expr_node* alg_solve_nonlinears(alg_expr_node* eqs, alg_expr_node* unknowns, int* status);

// Equations free of the unknowns and of every symbol that are not zero.
int number_constant_equations(const alg_expr_node* eqs, const alg_expr_node* unknowns);
// One equation at a time for its only unknown; eqs consumed. The solution
// list, or a copy of the equations when this does not determine every
// unknown.
alg_expr_node* alg_solve_by_substitution(alg_expr_node* eqs, const alg_expr_node* unknowns);
alg_expr_node* alg_solve_next_eqn(alg_expr_node* eq, alg_expr_node* solutions, const alg_expr_node* unknowns);
alg_expr_node* alg_add_single_var_solutions(alg_expr_node* values, alg_expr_node* solutions);
alg_expr_node* alg_add_solution_for_index(alg_expr_node* values, alg_expr_node* solutions, int i);
int alg_check_solution(const alg_expr_node* values, const alg_expr_node* eq);

// The reduction; eqs changed in place and returned.
alg_expr_node* alg_try_to_reduce_order(alg_expr_node* eqs, const alg_expr_node* unknowns);
// q, or a replacement of lower total degree where p and q share their top
// terms in one unknown; p consumed.
alg_expr_node* alg_try_to_eliminate_sphere(alg_expr_node* p, alg_expr_node* q, const alg_expr_node* unknowns);
int alg_find_var_of_highest_degree(const alg_expr_node* p, const alg_expr_node* q, int d, const alg_expr_node* unknowns);
alg_expr_node* alg_order_equations_linear_first(alg_expr_node* eqs, const alg_expr_node* unknowns);
int alg_check_for_almost_linear(const alg_expr_node* eqs, const alg_expr_node* unknowns);
int alg_eqns_are_polynomial(const alg_expr_node* eqs, const alg_expr_node* unknowns);
int alg_sum_of_degrees(const alg_expr_node* eqs, const alg_expr_node* u, int* count);
// order[i]: the index, in unknowns, of the unknown placed at position i.
void alg_get_order_by_degree(const alg_expr_node* eqs, const alg_expr_node* unknowns, int16_t* order, int n);
alg_expr_node* alg_reorder(alg_expr_node* list, const int16_t* order, int n);
alg_expr_node* alg_inverse_reorder(alg_expr_node* list, const int16_t* order, int n);
alg_expr_node* alg_inv_reorder(alg_expr_node* list, const int16_t* order, int n);
int alg_solution_has_identity(const alg_expr_node* solutions);
// subsets: one list per unknown (borrowed). The solution list, or the list
// holding the "No Solution" error node.
alg_expr_node* alg_nonlinear_backsubstitute(alg_expr_node* const* subsets, const alg_expr_node* unknowns, int prune);
// Elements that approximate to zero dropped; list consumed.
alg_expr_node* alg_list_remove_zeros(alg_expr_node* list);
// The gcd of all elements, 1 for none; list consumed.
alg_expr_node* alg_list_gcd(alg_expr_node* list);
