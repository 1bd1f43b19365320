// Multiplying out: a product distributed over sums, and the expansion of
// products and integer powers of sums.
#pragma once

struct alg_expr_node;

// a*b with a sum on either side distributed over its terms, then summed by
// the sum rule; neither a sum: the product builder. Both consumed.
alg_expr_node* alg_distribute(alg_expr_node* a, alg_expr_node* b);
// a evaluated and multiplied out: products over sums, and powers of sums
// with small non-negative integer exponents.
alg_expr_node* alg_expand(alg_expr_node* a);
