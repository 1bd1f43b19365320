// Common roots of several polynomials in one unknown, as back-substitution
// in a nonlinear system meets them: the equations are grouped by degree,
// two of one degree are replaced by one of them and the combination that
// cancels their leading terms, the lowest suitable one is solved, and the
// roots may be checked against the others. Coefficient lists here compare
// exponents as expressions, so rational exponents are kept in order too.
#pragma once

struct alg_expr_node;

// Status of the solve of one unknown.
enum : int {
    SSSV_OK = 0,
    SSSV_INFINITY = 4,
    SSSV_FAILED = 6,
};

// eqs: a list of expressions, each = 0 (consumed); x borrowed. The list of
// equations x = value; [x = x] for no equations. A nonzero prune keeps only
// the roots that do not clearly violate the other equations.
alg_expr_node* alg_solve_system_single_variable(alg_expr_node* eqs, const alg_expr_node* x, int* status, int prune);

// The roots of the polynomial p (consumed) in x, exact or numeric: a list
// of equations x = value. shared: p holds a constn parameter that other
// answers share. *status 4 for an infinity, 6 when p could not be solved
// (the list is empty then).
alg_expr_node* alg_sssv_solve_poly(alg_expr_node* p, const alg_expr_node* x, int shared, int* status);

// Group lists: (degree, list of coefficient lists) pairs by increasing
// degree. Both arguments consumed.
alg_expr_node* alg_sssv_add_equation(alg_expr_node* groups, alg_expr_node* cl);
alg_expr_node* alg_sssv_eliminate_one_step(alg_expr_node* out, alg_expr_node* group, alg_expr_node* spare, int* status);
alg_expr_node* alg_ssv_eliminate_one_step_uv(alg_expr_node* out, alg_expr_node* u, alg_expr_node* v, int* status);
alg_expr_node* alg_sssv_eliminate(alg_expr_node* groups, int* status);
alg_expr_node* alg_sssv_eliminate_one_pass(alg_expr_node* groups, int* status, int* count);
alg_expr_node* alg_sssv_backsolve(alg_expr_node* out, const alg_expr_node* x, int* status, int prune);
// The answers (consumed) that do not clearly violate poly = 0 (consumed).
alg_expr_node* alg_sssv_prune_answers(alg_expr_node* answers, alg_expr_node* poly, int* status);
// 1 when e (borrowed) is clearly nonzero: numerically not zero and free of
// symbols after expansion, rationalisation and common denominators.
int alg_sssv_assess_solution(const alg_expr_node* e);

// Coefficient lists with exponents compared as expressions (cl borrowed or
// edited in place as the name says; c consumed).
alg_expr_node* alg_cl_ex_coefficient_expression(const alg_expr_node* cl, const alg_expr_node* e);
alg_expr_node* alg_cl_ex_set_coefficient_expression(alg_expr_node* cl, const alg_expr_node* e, alg_expr_node* c);
alg_expr_node* alg_cl_ex_add_to_coefficient_expression(alg_expr_node* cl, const alg_expr_node* e, alg_expr_node* c);
// a - b (a returned, b freed).
alg_expr_node* ex_cl_minus_cl_expression(alg_expr_node* a, alg_expr_node* b);
struct alg_link_node;
alg_link_node* alg_cl_ex_first_expression(const alg_expr_node* cl, const alg_expr_node** c, const alg_expr_node** e);
alg_link_node* alg_cl_ex_next_expression(const alg_link_node* link, const alg_expr_node** c, const alg_expr_node** e);
