// The plot equations of a conic for the conics graph window: from the six
// coefficients {A, B, C, D, E, F} of A x² + B xy + C y² + D x + E y + F = 0
// and a graph mode (the standard form number plus 17), an explicit
// function, one or two lines, or a parametric pair in t. Decimal work.
#pragma once

struct alg_expr_node;

// conicsForm(coefficients, mode 19-34, x, y), node consumed: the list of
// equations. Errors: 43 for anything but a list of six real numbers, 16
// when the conic does not have the mode's shape (no real points included).
alg_expr_node* alg_conics_graph(alg_expr_node* node);
