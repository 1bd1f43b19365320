// Simplification of Dirac delta and Heaviside functions that the
// simplifier hands on. The delta and Heaviside rules are not built yet:
// both give their tree back as it is.
#pragma once

struct alg_expr_node;

// A product (or delta node) holding delta functions, f·delta(g) evaluated
// at the zeros of g in the variable (null: the delta's only symbol).
// Consumes x.
alg_expr_node* alg_apply_delta_simplify(alg_expr_node* x, const alg_expr_node* variable);
// A Heaviside function of a linear argument normalised. Consumes x.
alg_expr_node* alg_apply_heaviside_simplify(alg_expr_node* x);
