// Evaluation of a derivative node diff(g, x[, order[, point]]) (tag 34), as
// the diff command, the user-function rule, arcLen and the series engine
// ask for it.
#pragma once

struct alg_expr_node;

// Orders up to 100 (an integer-valued decimal taken as the integer; 0
// allowed), lists of expressions, orders or points taken element by
// element, a one-row matrix expression row by row. Error 16 for an order
// that is no non-negative integer, 43 for other matrices and for a
// relation as point, 17 when the expression is complex at the point in
// real mode. The node is consumed.
alg_expr_node* alg_apply_derivative(alg_expr_node* d);
// The n-th derivative of d's expression by d's variable, at point when one
// is given (point borrowed from d or null). A final d is returned as it is.
alg_expr_node* alg_nth_derivative(alg_expr_node* d, const alg_expr_node* point, int n);
