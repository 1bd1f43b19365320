// Whether an expression's value is real: the question the power and
// absolute-value rules ask before they drop an absolute value.
#pragma once

struct alg_expr_node;

// 0 real, 1 known not real, 2 undecided; e borrowed. A symbol is real in
// real mode, under the all-real assumption or with its own assumed-real
// mark. decide 1 lets comparisons with 0 and 1 settle powers, logarithms
// and the inverse functions.
int alg_expression_type(const alg_expr_node* e, int decide);
