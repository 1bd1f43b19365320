// Simplification of Dirac delta and Heaviside functions that the
// simplifier and the integrator hand on.
#pragma once

struct alg_expr_node;

// A product (or delta node) holding delta functions, f·delta(g) evaluated
// at the zero of g in the variable (null: the delta's only symbol).
// Consumes x.
alg_expr_node* alg_apply_delta_simplify(alg_expr_node* x, const alg_expr_node* variable);
// c·heaviside(-x+b) as c·(1 - heaviside(x-b)); other steps unchanged.
// Consumes x.
alg_expr_node* alg_apply_heaviside_simplify(alg_expr_node* x);
