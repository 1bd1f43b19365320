// Inversion of functions for the equation solver: c1*k + c0 = 0 in one
// kernel k = f(u) becomes equations in u (expressions that vanish), which
// go back to the solver's pending list. Periodic inverses carry fresh
// constn parameters.
#pragma once

struct alg_expr_node;

// pair: {coefficient list of degree 1, kernel} (consumed).
void alg_solve_linear_transcendental(alg_expr_node* pair, const alg_expr_node* x, alg_expr_node** solutions,
                                     alg_expr_node** pending, alg_expr_node** conditions, int* nonpolynomial);
// Equations in the argument of k for k = v (both consumed), or null when k
// cannot be inverted (or *direct is set: the answers went to *solutions).
alg_expr_node* alg_solve_transcendental(alg_expr_node* k, alg_expr_node* v, const alg_expr_node* x,
                                        int* nonpolynomial, alg_expr_node** solutions, alg_expr_node** conditions,
                                        int* direct);
alg_expr_node* alg_solve_sin(alg_expr_node* k, alg_expr_node* v);
alg_expr_node* alg_solve_cos(alg_expr_node* k, alg_expr_node* v);
alg_expr_node* alg_solve_tan(alg_expr_node* k, alg_expr_node* v);
alg_expr_node* alg_solve_abs(alg_expr_node* k, alg_expr_node* v);
alg_expr_node* alg_solve_ln(alg_expr_node* k, alg_expr_node* v);
alg_expr_node* alg_solve_log(alg_expr_node* k, alg_expr_node* v);
alg_expr_node* alg_solve_power(alg_expr_node* k, alg_expr_node* v, const alg_expr_node* x, alg_expr_node** solutions,
                               int* direct);
// {u - g(v)} and {u - g(v), u + g(v)} with g the function of tag.
alg_expr_node* alg_solve_single_inverse(alg_expr_node* k, alg_expr_node* v, int tag);
alg_expr_node* alg_solve_symmetric_inverses(alg_expr_node* k, alg_expr_node* v, int tag);
// 1 when u^e = v can have an answer for the rational exponent e.
int alg_can_invert_power(const alg_expr_node* e, const alg_expr_node* v);
// tan(u) of the kernels as sin(u)/cos(u) in eq; the evaluated eq joins
// *pending. eq and kernels consumed.
void alg_reduce_tans(alg_expr_node* eq, alg_expr_node** pending, alg_expr_node* kernels);
int alg_is_trig(const alg_expr_node* node);
