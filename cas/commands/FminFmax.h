// fMin and fMax (tags 199 and 200): the minimum or maximum of an expression
// in one variable, over the whole line or a closed range, found by the
// numeric kernel's grid search. The result is {MinValue = v, x = p} (or
// MaxValue), or {f} when no extremum can be found.
#pragma once

struct alg_expr_node;

// The handler of tags 199 (isMin 1) and 200 (isMin 0); consumes the node.
alg_expr_node* alg_fmin_fmax_top(alg_expr_node* node, int isMin);
// The method once the arguments are checked: f and x borrowed, the range
// ends consumed. The exact method first (unless numericOnly), the numeric
// search where it cannot decide; x is protected meanwhile.
alg_expr_node* alg_fmin_fmax_main(const alg_expr_node* f, const alg_expr_node* x, alg_expr_node* start,
                                  alg_expr_node* end, bool numericOnly, int precision, int isMin);
// The numeric extremum of f over x from start to end to precision decimal
// places; f is consumed.
alg_expr_node* alg_numeric_fmin_fmax(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* start,
                                     const alg_expr_node* end, int precision, int isMin);
