// Factorisation of polynomials in several variables over the integers:
// the polynomial is evaluated at a point for all but a main variable, the
// image is factored in one variable, and two-factor splits of the image's
// factors are lifted back to all the variables (multivariate Hensel
// lifting), smallest degree first; a split is kept only when it multiplies
// out exactly.
#pragma once

struct alg_expr_node;

// The variable of vars (borrowed) in which expr (borrowed) has the lowest
// degree, the earliest on a tie; a new tree.
alg_expr_node* alg_mvf_best_var(const alg_expr_node* expr, const alg_expr_node* vars);
// expr (expanded, square-free, primitive) factored in its variables; both
// consumed. A split is kept only when the product of the factors is expr.
alg_expr_node* alg_multivariate_factor(alg_expr_node* expr, alg_expr_node* vars);
