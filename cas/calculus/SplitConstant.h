// Splitting an expression into a factor free of a variable and the factor
// that depends on it, and the test by which limits combine logarithms.
#pragma once

struct alg_expr_node;

// Whether a piece depends on x.
using alg_split_test_fn = int (*)(const alg_expr_node* piece, const alg_expr_node* x);

// e (consumed) as const_out*rest_out with const_out free of x, both new
// trees. Returns the dependent factor's denominator (new) when e had one
// other than 1, else null.
alg_expr_node* alg_split_constant_top(alg_expr_node* e, const alg_expr_node* x, alg_expr_node** const_out,
                                      alg_expr_node** rest_out, alg_split_test_fn test);
// A product (consumed) factor by factor.
void alg_split_constant_times(alg_expr_node* product, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** d,
                              alg_split_test_fn test);
// One piece (consumed): products, powers, anything else.
void alg_split_constant_helper(alg_expr_node* piece, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** d,
                               alg_split_test_fn test);
// 1 when f is ln or log of the kind in *kind (0: none yet), holds x, and its
// argument tends to a positive real, +infinity, or 0 while the direction is
// positive; the first such logarithm records its tag in *kind.
int alg_can_combine_log(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* point,
                        const alg_expr_node* direction, int* kind);
