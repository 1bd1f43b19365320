// Whether an expression's value is real: the question the power and
// absolute-value rules ask before they drop an absolute value.
#pragma once

struct alg_expr_node;

// 0 real, 1 not real, 2 undecided; e borrowed. Mode 0 is the plain test.
int alg_expression_type(const alg_expr_node* e, int mode);
