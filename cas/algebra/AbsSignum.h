// Absolute value (tag 16) and signum (tag 15): the rules, the sign decision
// they share with arg, the values of numbers, and the clean-up
// sin(x)^2 + cos(x)^2 = 1 that the complex paths of abs run.
#pragma once

struct alg_expr_node;

// Handlers of tags 16 and 15; the node is consumed.
alg_expr_node* alg_apply_abs(alg_expr_node* n);
alg_expr_node* alg_apply_signum(alg_expr_node* n);
// The sign decision's last step alone: 1 or -1 when the sign of the
// argument is decided, else the node.
alg_expr_node* alg_default_signum(alg_expr_node* n);

// 1 positive, -1 negative, 0 unknown or zero; x borrowed. The value type
// (0 real, 1 not real, 2 undecided) goes to *type.
int alg_expression_sign_for_abs_signum(const alg_expr_node* x, int* type);

// |x| and signum(x) of a number node (tags 1, 2, 5, 6), consumed. signum(0)
// is Undefined (251), or stays signum(0) while a derivative is evaluated at
// its point.
alg_expr_node* alg_numeric_abs(alg_expr_node* x);
alg_expr_node* alg_numeric_signum(alg_expr_node* x);

// Every pair c·cos(x)^2 + c·sin(x)^2 (either order) and c·cosh(x)^2 -
// c·sinh(x)^2 in a sum becomes c (bottom-up); consumed.
alg_expr_node* alg_reduction_trig(alg_expr_node* e);
// The same, run only where e holds those functions (the walk is skipped for
// the rest); consumed.
alg_expr_node* alg_reduction_trig_where_present(alg_expr_node* e);
