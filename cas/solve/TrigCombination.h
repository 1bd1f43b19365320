// Rewriting of equations with trigonometric or hyperbolic kernels toward
// fewer kernels before the polynomial solver factors them: factoring, the
// trigonometric expansion and collection, factoring a cos or cosh out,
// sin^2 + cos^2 = 1, sum-to-product for two sines or cosines and the
// difference of two inverse tangents. A candidate is taken by its kernel
// count and weighted node count. Each function consumes e.
#pragma once

struct alg_expr_node;

alg_expr_node* try_combine_trig(alg_expr_node* e, const alg_expr_node* x);
// 1 when f has a smaller product kernel count than e (the largest kernel
// count among a product's factors); *count_out receives f's. Both borrowed.
int alg_check_simpl_trig(const alg_expr_node* e, const alg_expr_node* f, int* count_out);
// e rewritten by sin^2 + cos^2 = 1 around c = cos(u) (borrowed) when that
// leaves fewer kernels; V (borrowed) the kernels of e.
alg_expr_node* alg_try_to_simple_square_sin_cos(alg_expr_node* e, const alg_expr_node* c, const alg_expr_node* V);
alg_expr_node* alg_try_combine_trig_additional(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_try_combine_trig_additional_sin_plus_sin(alg_expr_node* e, const alg_expr_node* x);
alg_expr_node* alg_try_combine_trig_additional_arctan_plus_arctan(alg_expr_node* e);
