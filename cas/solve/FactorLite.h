// The light factorisation that the function rules ask for before they look
// at a sum: contents and square-free parts only, no splitting of the
// square-free parts. Trees consumed.
#pragma once

struct alg_expr_node;

// Numerator and denominator over a common denominator, each made lightly
// factored; an error node comes back as it is.
alg_expr_node* alg_factor_lite(alg_expr_node* x);
// One part: unchanged when a rational number stands in its structure.
alg_expr_node* alg_factor_lite_num_denom(alg_expr_node* expr);
