// Triangularisation of polynomial systems for the nonlinear solver: the
// equations are spread over one subset per unknown (the first unknown, in
// the chosen order, that an equation contains), and pairs of one subset are
// combined to eliminate that subset's unknown, by resultants where both are
// polynomials in it and by substitution where one is linear in it. Also a
// resultant through the Bezout matrix.
#pragma once

#include "cas/solve/ExpressionMatrix.h"

struct alg_expr_node;

// Status of the elimination.
enum : int {
    ELIM_OK = 0,
    ELIM_INCONSISTENT = 4,
    ELIM_ERROR = 6,
};

// eqs (each = 0) consumed; unknowns (a list of symbols) borrowed; subsets
// an array of as many slots as unknowns, which receives new lists owned by
// the caller.
void alg_nonlinear_elim(alg_expr_node* eqs, const alg_expr_node* unknowns, alg_expr_node** subsets, int* status);
void alg_nonlinear_elim_create_subsets(alg_expr_node* eqs, const alg_expr_node* unknowns, alg_expr_node** subsets,
                                       alg_expr_node** pairs);
// Index of the subset of eq and that unknown (borrowed) in *u; -1 when eq
// holds no unknown.
int alg_nonlinear_elim_find_subset(const alg_expr_node* eq, const alg_expr_node* unknowns, const alg_expr_node** u);
// eq (consumed) as its primitive part in u, added to the subset with its
// pairs unless a member divides it or is divided by it.
void alg_nonlinear_elim_add_to_subset(alg_expr_node* eq, const alg_expr_node* u, alg_expr_node** subset,
                                      alg_expr_node** pairs);
int alg_nonlinear_elim_should_add(const alg_expr_node* eq, const alg_expr_node* subset);
void alg_nonlinear_elim_add_to_appropriate_subset(alg_expr_node* eq, const alg_expr_node* unknowns,
                                                  alg_expr_node** subsets, alg_expr_node** pairs);
// The same at the next subset (the last stays the last).
void alg_nonlinear_elim_add_to_appropriate_subset2(alg_expr_node* eq, const alg_expr_node* unknowns,
                                                   alg_expr_node** subsets, alg_expr_node** pairs);
// The pair list with the most pairs, later ones winning ties; -1 when none.
int alg_nonlinear_elim_max_non_empty(alg_expr_node* const* pairs, int n);
// 0 when some subset is empty while another index's pair list is empty.
int alg_nonlinear_elim_subsets_full(alg_expr_node* const* subsets, int n, alg_expr_node* const* pairs);
// The unknowns that occur in eq, in the order of its symbols (a new list).
alg_expr_node* alg_symbol_list_of_var_in_eqn(const alg_expr_node* eq, const alg_expr_node* unknowns);
// A copy of the unknown of lowest degree in eq; null when none is below 100.
alg_expr_node* alg_choose_lowest_degree(const alg_expr_node* eq, const alg_expr_node* unknowns);
alg_expr_node* alg_remove_multiples(alg_expr_node* list);

// 1 when e (borrowed), approximated in the built-in decimal mode and
// cleaned of rounding noise, is zero.
int alg_cleans_to_zero(const alg_expr_node* e);

// Every exponent of an expression-coefficient list raised by k (list
// consumed).
alg_expr_node* polynomial_times_x_to_the_i(alg_expr_node* cl, int k);
// The m x m Bezout matrix of two expression-coefficient lists (borrowed), m
// the larger degree; its determinant is their resultant up to sign.
expression_matrix bezout_matrix(const alg_expr_node* f, const alg_expr_node* g);
void get_bezout_row(int m, expression_matrix matrix, alg_expr_node* f, alg_expr_node* g, int i, int row);
// f and g consumed, x borrowed.
alg_expr_node* resultant_using_bezout(alg_expr_node* f, alg_expr_node* g, const alg_expr_node* x);
