// The commands built on the derivative: diff, tanLine, normal, arcLen and
// impDiff. Each handler consumes its command node (operands evaluated) and
// answers the result, the node left as it is, or an error.
#pragma once

struct alg_expr_node;

// diff(f, x[, order[, point]]).
alg_expr_node* alg_derivative_top(alg_expr_node* node);
// The tangent line of f at x = a, as an expression in x; all consumed.
alg_expr_node* alg_tangent(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a);
// The normal line; a vertical tangent gives the horizontal line f(a).
alg_expr_node* alg_normal(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a);
// tanLine(f, x, a) and normal(f, x, a).
alg_expr_node* alg_tangent_main(alg_expr_node* node);
alg_expr_node* alg_normal_main(alg_expr_node* node);
// arcLen(f, x, a, b): the integral of (f'^2 + 1)^(1/2) from a to b.
alg_expr_node* alg_arclen_main(alg_expr_node* node);
// impDiff(F, x, y): y' = ... for an equation F, Fx + Fy y' for an
// expression.
alg_expr_node* alg_impdiff_main(alg_expr_node* node);
