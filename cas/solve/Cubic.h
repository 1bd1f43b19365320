// The cubic formula for the solve command: a cubic with numeric
// coefficients in the kernel k as the product of its linear factors.
#pragma once

struct alg_expr_node;

// p: a sum of degree 3 in k (consumed); type 0 keeps all roots, 1 and 2
// the real ones (type 1 keeps the others too unless the result mode is
// Real). Returns the unevaluated product of the factors k - r, or p
// unchanged when its coefficients hold a symbol.
alg_expr_node* alg_factor_qubic(alg_expr_node* p, const alg_expr_node* k, int type);
// The three factors when the cube-root term vanishes: A the k^2
// coefficient and C the constant (both consumed); the empty list or error
// of the auxiliary solve when it has no answer.
alg_expr_node* alg_special_qubic(alg_expr_node* A, alg_expr_node* C, const alg_expr_node* k);
// Absolute values replaced by their arguments (sets ignored_abs).
alg_expr_node* alg_ignore_abs(alg_expr_node* e);
