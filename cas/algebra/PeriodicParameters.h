// Function values at solutions with a periodic parameter constn(k): whole
// periods dropped from the arguments of sin, cos and tan, and the integer
// values of the parameter that keep arcsin, arccos and arctanh real.
#pragma once

struct alg_expr_node;

// A sin, cos or tan node (any other node comes back untouched) whose
// argument is c*q or c*q + d for a constn parameter q and a c that is a
// whole number of periods: the argument becomes 0 or d. The node is
// returned, its rule goes on with it.
alg_expr_node* alg_remove_2pi_k(alg_expr_node* n);
// For an arcsin, arccos or arctanh node in the slot whose argument holds one
// constn parameter and no symbol (real mode): 0 when no integer value of it
// keeps the argument in [-1, 1], 1 when the node was replaced (the one
// value found put in, or an error of the solver), 2 when the rule goes on.
int alg_arc_constn_check_and_subst(alg_expr_node** slot);
