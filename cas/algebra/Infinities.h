// Powers with an infinite base, an infinite exponent or a zero base, as the
// power rule hands them over. infinity^0 and 1^infinity give 1 and set the
// indeterminate-form flag (get_warning_number) that series expansion reads.
#pragma once

struct alg_expr_node;

// Each consumes the power node and returns the result.
alg_expr_node* alg_infinity_to_expression(alg_expr_node* power);
alg_expr_node* alg_expression_to_infinity(alg_expr_node* power);
alg_expr_node* alg_zero_to_expression(alg_expr_node* power);
