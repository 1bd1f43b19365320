// Trigonometric simplification: direct identities on the tree (sin/cos
// quotients to tan, Pythagorean sums, roots of 1 - cos^2 and the like) and a
// search among rewritten candidates (expansion, tExpand, tCollect, common
// denominators, the exponential form) that keeps the one with the smallest
// weighted node count. Every function consumes its tree.
#pragma once

struct alg_expr_node;

// The identities, bottom-up; changed nodes are marked for re-evaluation
// but not evaluated.
alg_expr_node* alg_simple_simplify_trig(alg_expr_node* x);
// The candidate search: mode 0 full, 1 light, 2 lightest.
alg_expr_node* alg_simplify_trig_core(alg_expr_node* x, int mode);
alg_expr_node* alg_simplify_trig(alg_expr_node* x);
alg_expr_node* alg_simplify_trig_lite(alg_expr_node* x);
alg_expr_node* alg_simplify_trig_lite_lite(alg_expr_node* x);
// trig_combine(alg_simplify_trig_lite(x)), without combining a second time
// when the light search keeps the tree it has already combined.
alg_expr_node* alg_simplify_trig_lite_combined(alg_expr_node* x);
// The full search on x and, top-down, on every sub-tree.
alg_expr_node* alg_simplify_trig_top(alg_expr_node* x);
