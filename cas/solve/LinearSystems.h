// Linear systems with symbolic coefficients: rows filled from equations,
// fraction-free elimination, then back substitution with the consistency
// analysis that decides between one solution, a family with free unknowns
// or conditions on the parameters, and no solution.
#pragma once

#include "cas/solve/ExpressionMatrix.h"

struct alg_expr_node;

// Status codes of the linear-system functions.
enum : unsigned {
    LINEAR_UNIQUE = 0,
    LINEAR_NOT_LINEAR = 2,
    LINEAR_TOO_FEW_EQUATIONS = 3,
    LINEAR_NO_SOLUTION = 4,
    LINEAR_FAMILY = 5,
};

// eqs: a list of expressions, each = 0; unknowns: a list of symbols. The
// list of equations unknown = value in the order of the unknown list as the
// column exchanges left it. Status 0, 4 and 5 consume both lists; status 3
// consumes the unknowns and hands eqs back; status 2 consumes eqs, leaves
// the unknowns with the caller and gives the empty list.
alg_expr_node* alg_solve_linears(alg_expr_node* eqs, alg_expr_node* unknowns, unsigned* status);
// Row i of m (an R x (n+1) system) from eq (borrowed): the coefficients of
// the unknowns and minus the constant; status 2 when eq is not linear.
void sl_get_row(expression_matrix m, int32_t i, const alg_expr_node* eq, const alg_expr_node* unknowns,
                unsigned* status);
// Consistency analysis and back substitution of an eliminated system: the
// n x 1 matrix of values (the old matrix freed) or, with status 4, m itself.
expression_matrix em_backsubstitute(expression_matrix m, unsigned* status, alg_expr_node* unknowns);
expression_matrix em_solve(expression_matrix m, unsigned* status, alg_expr_node* unknowns);

// 1 when eqs is not empty, every unknown is a symbol and every equation is
// polynomial of degree below 2 in the unknowns. Borrowed.
int alg_is_linear_system(const alg_expr_node* eqs, const alg_expr_node* unknowns);
int alg_is_linear_in_vars(const alg_expr_node* expr, const alg_expr_node* unknowns);
// 1 when x occurs in expr only polynomially: no kernel of expr contains x
// other than x itself.
int alg_polynomial_dependence(const alg_expr_node* expr, const alg_expr_node* x);
