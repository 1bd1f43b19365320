// Whether an expression can become a decimal value.
#pragma once

struct alg_expr_node;

// 1 when e holds only integers, reals, rationals, pi and e, factorials of
// non-negative integers, and operations on them.
int alg_is_approx_type(const alg_expr_node* e);
// 1 for integers, reals and rationals and matrices of them only: what the
// inverse hands to exact Gauss-Jordan elimination as it stands.
int alg_is_plain_number_type(const alg_expr_node* e);
// When e approximates and has at most 200 nodes: 1, and its approximation
// (a new tree) in *approx. Otherwise 0 and nothing given. e borrowed.
int alg_is_approx_type2(const alg_expr_node* e, alg_expr_node** approx);
