// The Heaviside step (tag 226): 0, 1/2 or 1 by the sign of its argument, and
// a step of one variable normalised to the slope 1 or -1.
#pragma once

struct alg_expr_node;

// Handler of tag 226 (node consumed).
alg_expr_node* alg_apply_heaviside(alg_expr_node* node);
