// Partial fractions in a variable x: a polynomial part plus proper
// fractions over the factors (and factor powers) of the denominator;
// coefficients may be symbolic.
#pragma once

struct alg_expr_node;

// expr consumed, x borrowed.
alg_expr_node* alg_pfe(alg_expr_node* expr, const alg_expr_node* x);
// The same for an expression rational in x^(1/l) (x^(1/2) and x^(3/2)
// share x^(1/2)): the fractions are taken in that root and written back in
// x; anything else goes to alg_pfe as it stands. expr consumed.
alg_expr_node* alg_pfe_fractional_powers(alg_expr_node* expr, const alg_expr_node* x);
// N/D, both consumed.
alg_expr_node* alg_pfe_qh(alg_expr_node* n, alg_expr_node* d, const alg_expr_node* x);
// The same with D expanded first, as a combined product or power gives it.
alg_expr_node* alg_pfe_qh_top(alg_expr_node* n, alg_expr_node* d, const alg_expr_node* x);
// N/D split into polynomial part and proper fraction, added to sum.
alg_expr_node* alg_pfe_add_term(alg_expr_node* sum, alg_expr_node* n, alg_expr_node* d, const alg_expr_node* x);
// The factors of a factored denominator that hold x polynomially, as a
// product node used as a set; *c receives the product of the others.
alg_expr_node* alg_factor_list(alg_expr_node* factored, alg_expr_node** c, const alg_expr_node* x);
int alg_is_polynomialy_present(const alg_expr_node* x, const alg_expr_node* expr);
// The factorisation partial fractions use: over the radicals (and back to
// real factors) for small degrees, plainly otherwise; the partial-fraction
// mode is 0 on return.
alg_expr_node* alg_factor_expand_if_needed(alg_expr_node* expr);
