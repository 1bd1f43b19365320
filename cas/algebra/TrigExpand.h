// tExpand: trigonometric functions of sums and integer multiples written in
// functions of the single terms, through the exponential form (sine and
// cosine) or the addition and multiple-angle formulas (tangent). Complex
// numbers and infinities are held inert on the way, so that i is not
// multiplied into the exponentials. Every function consumes its tree.
#pragma once

struct alg_expr_node;

// Handler of tExpand (tag 64).
alg_expr_node* trig_expand_main(alg_expr_node* node);
// tExpand of x without the command's checks (full expansion mode, markers,
// evaluated).
alg_expr_node* trig_expand(alg_expr_node* x);
// The assistant form, not evaluated at the end.
alg_expr_node* trig_expand_no_eval(alg_expr_node* x);
alg_expr_node* trig_expand_util(alg_expr_node* x);
alg_expr_node* trig_expand_util2(alg_expr_node* x);
alg_expr_node* trig_plus_expand_tan(alg_expr_node* t);
alg_expr_node* trig_times_expand_tan(alg_expr_node* t);
// Sum over the k-element subsets of the operands of list from start on of
// their products; 1 for k = 0. list borrowed.
alg_expr_node* alg_combination_sub(const alg_expr_node* list, int start, int k);
// Powers of e split: e^(a+b) as e^a·e^b, e^(n·i·x) as (e^(±i·x))^|n|.
alg_expr_node* alg_trig_expand_power(alg_expr_node* x);
// 1 for sin, cos and tan.
int node_is_trig(const alg_expr_node* node);
// The imaginary marker (tag 10, b standing for b·i) and the inert wrapper
// around infinities, put in and taken out.
alg_expr_node* alg_make_complex_inert(alg_expr_node* x);
alg_expr_node* alg_remove_complex_inert(alg_expr_node* x);
// pi in the arguments of the circular and hyperbolic functions held as a
// protected placeholder symbol, put in and taken out.
alg_expr_node* alg_make_angle_inert(alg_expr_node* x);
alg_expr_node* alg_remove_angle_inert(alg_expr_node* x);
