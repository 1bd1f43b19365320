// Removing floating-point noise before solving.
#pragma once

struct alg_expr_node;

// Reals below 1E-10 in magnitude become 0.0, also inside complex numbers and
// other nodes, which are evaluated again where something changed.
alg_expr_node* alg_clean_floats_solve(alg_expr_node* t);
