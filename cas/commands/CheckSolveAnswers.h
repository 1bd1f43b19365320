// Tidying of the solutions of a cubic polynomial equation for the commands
// that read them by position.
#pragma once

struct alg_expr_node;

// solutions (a list of equations variable = value) and polynomial are
// consumed, variable borrowed. Three solutions come back as they are; of
// two, the one at which the polynomial's derivative vanishes (the double
// root) is put second; one solved for the variable comes back as it is, one
// left implicit gives the three roots by Cardano's formulas. A non-list or
// an empty list gives null.
alg_expr_node* alg_check_solve_ans(alg_expr_node* solutions, alg_expr_node* polynomial, const alg_expr_node* variable);
// The three roots of a cubic polynomial in variable (both borrowed) by
// Cardano's formulas, approximated, with parts below 1e-10 cleared where the
// polynomial still vanishes: a list of equations variable = root, or null
// when the polynomial is not a cubic.
alg_expr_node* alg_cardano_roots(const alg_expr_node* polynomial, const alg_expr_node* variable);
