// Matrices as CAS trees (tag 129 over rows of tag 129): products, built
// with the arithmetic builders so that every entry comes out in canonical
// form.
#pragma once

// The element access these are built on.
#include "cas/linalg/MatrixAccess.h"

struct alg_expr_node;

// Matrix product a*b, both borrowed; the column count of a must equal the
// row count of b (the caller checks).
alg_expr_node* alg_mat_times_mat(const alg_expr_node* a, const alg_expr_node* b);
// A product node of two small matrices of small integers worked out, the
// node consumed (the answer is built in the nodes of one of them); null,
// with the node untouched, for any other product.
alg_expr_node* alg_mat_times_small_integers(alg_expr_node* product);
