// arg (tag 17), the angle of a complex value: the one function rule that
// reads the angle unit. It computes in radians and converts its result at
// the end.
#pragma once

struct alg_expr_node;

// Handler of tag 17 (node consumed).
alg_expr_node* alg_apply_arg(alg_expr_node* n);
// The argument of a number node in radians (consumed).
alg_expr_node* alg_numeric_arg(alg_expr_node* x);
// (pi/2)*(1 - signum(x)) for a real x (consumed).
alg_expr_node* alg_real_value_arg(alg_expr_node* x);
// An equal angle in (-pi, pi] (consumed), or the angle as it is when its
// size cannot be decided.
alg_expr_node* alg_correction_2pi(alg_expr_node* x);
