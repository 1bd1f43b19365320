// sin, cos and tan (tags 21-23): exact values at rational multiples of pi,
// decimal values, the reduction of angles into (-pi, pi], and the odd and
// even symmetries that the other function rules share. The rules work in
// radians; the kernel converts degree and grad arguments before they come.
#pragma once

struct alg_expr_node;

// Handlers of tags 21, 22, 23 (node consumed).
alg_expr_node* alg_apply_sin(alg_expr_node* n);
alg_expr_node* alg_apply_cos(alg_expr_node* n);
alg_expr_node* alg_apply_tan(alg_expr_node* n);

// Reduces a multiple of pi in place (pi itself, or the product of an
// integer or rational and pi) to an equal angle in (-pi, pi]. 1 when the
// angle is such a multiple or numeric zero, else 0 (the angle unchanged).
int alg_factor_angle(alg_expr_node** angle_ref);
// The exact sine of a node whose argument alg_factor_angle reduced, when
// the denominator is 1, 2, 3, 4, 5, 6, 8, 10 or 12 (node freed); else the
// node.
alg_expr_node* alg_sin_n_pi(alg_expr_node* n);
// The pi-term code of one term of a sum: 2 pi, 1 a whole number of turns
// (now 0), 3 -pi, 4 pi/2, 5 -pi/2, else 0. A multiple of pi is reduced in
// place, and *changed says whether it was one.
int check_pi_term(int* changed, alg_expr_node** slot);

// Odd symmetry f(-x) = -f(x) on the node in the slot: 1 when it rewrote it.
int alg_pull_out_minus(alg_expr_node** slot);
// Even symmetry f(-x) = f(x): 1 when it rewrote the node.
int alg_absorb_inner_minus(alg_expr_node** slot);
