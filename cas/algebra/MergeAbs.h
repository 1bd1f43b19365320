// Merging of absolute values for the simplifier: even powers of an absolute
// value become the absolute value of the power, and the absolute values of a
// product one absolute value of the product of their arguments. Bottom-up;
// trees consumed.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_merge_abs_power(alg_expr_node* x);
alg_expr_node* alg_merge_abs_times(alg_expr_node* x);
// Both of the above.
alg_expr_node* alg_merge_abs(alg_expr_node* x);
