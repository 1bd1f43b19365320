// tCollect: products and integer powers of sines and cosines gathered into
// sums of functions of combined angles, through the exponential form.
// Tangents are written as quotients first. Every function consumes its tree
// unless it says otherwise.
#pragma once

struct alg_expr_node;

// Handler of tCollect (tag 63).
alg_expr_node* trig_combine_main(alg_expr_node* node);
// tCollect of x, evaluated; the light form does not multiply out sums
// before it combines.
alg_expr_node* trig_combine(alg_expr_node* x);
alg_expr_node* trig_combine_lite(alg_expr_node* x);
alg_expr_node* trig_combine_no_eval(alg_expr_node* x);
alg_expr_node* alg_combine_trigs(alg_expr_node* x);
alg_expr_node* alg_combine_trigs2(alg_expr_node* x);
// One product or power rewritten through the exponential form.
alg_expr_node* trig_combine_util(alg_expr_node* x);
alg_expr_node* alg_basic_expand1(alg_expr_node* x);
// 1 when x involves sin, cos or tan through sums, products and integer
// powers. x borrowed.
int member_is_implicit_trig(const alg_expr_node* x);
// a·sin(u) + b·cos(u) with numeric a and b as R·sin(u + phi), the result
// marked final.
alg_expr_node* alg_combined_trig_func(alg_expr_node* x);
// tan(u) as sin(u)/cos(u), tanh(u) as sinh(u)/cosh(u), throughout.
alg_expr_node* trig_convert_tan(alg_expr_node* x);
