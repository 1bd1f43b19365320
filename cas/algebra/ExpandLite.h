// The lighter expansion the kernel asks for inside sums.
#pragma once

struct alg_expr_node;

// t multiplied out (consumed). Mode 0 is the only mode in use; for now it
// expands as alg_expand does.
alg_expr_node* alg_expand_recursive_lite(alg_expr_node* t, int mode);
