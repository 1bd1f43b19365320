// The equation solver: the zeros of one expression in one variable. A
// work-list loop hands each pending equation to the polynomial solver,
// which factors its numerator; factors in x become answers, factors linear
// in another kernel (sin(u), ln(u), |u|, u^e, ...) are inverted, factors in
// several kernels go to the transcendental reductions. The answers are then
// tidied, checked against the equation and their parameters renumbered.
#pragma once

struct alg_expr_node;

// The list of solutions of eq = 0 (or of the equation eq) for x: equations
// x = v (v may hold constn parameters), x = x for every x, p = 0 for a
// factor left unsolved, relations for solution sets; empty when there is
// none. Error 251 when eq holds an infinity (outside graph calculations).
// eq consumed, x borrowed.
alg_expr_node* alg_solve(alg_expr_node* eq, const alg_expr_node* x);

// One pending equation (consumed) of pass `pass` of the loop; appends to
// the working lists.
void alg_poly_solve(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions,
                    alg_expr_node** kernel_eqs, alg_expr_node** reductions, alg_expr_node** conditions,
                    int pass);

// Numerator and denominator of an expression already over a common
// denominator, without expanding; expr consumed; null gives null and 1.
void alg_extract_numerator_denominator_solve(alg_expr_node* expr, alg_expr_node** num_out, alg_expr_node** den_out);

// The equation of an expression-coefficient list in x (both consumed):
// x = -c0/c1 for degree 1, else p = 0.
alg_expr_node* alg_cl_poly_as_equation(alg_expr_node* cl, alg_expr_node* x);
alg_expr_node* alg_cl_linear_as_equation(alg_expr_node* cl, alg_expr_node* x);
