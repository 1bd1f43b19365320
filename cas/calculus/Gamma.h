// The gamma function (tag 243): factorials at the positive integers, exact
// values at half-integers and at rationals reduced to their fractional part,
// the Lanczos approximation and the reflection formula for decimals.
#pragma once

struct alg_expr_node;

// Handler of tag 243 (node consumed).
alg_expr_node* alg_apply_gamma(alg_expr_node* node);
// The pieces, each consuming its gamma node or number.
alg_expr_node* alg_gamma_apply_integer(alg_expr_node* node);
alg_expr_node* alg_gamma_apply_positive_numeric(alg_expr_node* node);
alg_expr_node* alg_gamma_apply_negative_numeric(alg_expr_node* node);
alg_expr_node* alg_gamma_apply_infinity(alg_expr_node* node);
alg_expr_node* alg_apply_gamma_rational(alg_expr_node* node);
alg_expr_node* alg_apply_gamma_over_2(alg_expr_node* x);
alg_expr_node* alg_apply_gamma_rational_gt_one(alg_expr_node* x);
alg_expr_node* alg_apply_gamma_rational_lt_one(alg_expr_node* x);
// n!! for n >= -1 (1 for 0 and -1); null for other negative n.
alg_expr_node* alg_gamma_double_factorial(alg_expr_node* n);
