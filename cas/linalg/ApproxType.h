// Whether an expression can become a decimal value.
#pragma once

struct alg_expr_node;

// 1 when e holds only integers, reals, rationals, pi and e, factorials of
// non-negative integers, and operations on them.
int alg_is_approx_type(const alg_expr_node* e);
