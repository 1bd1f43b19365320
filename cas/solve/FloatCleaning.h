// Removing floating-point noise from the solver's values.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// 1 when v is below 1E-5 in magnitude, below 1E-4 while the numeric
// polynomial check is on (root finders polish to about that precision).
int is_almost_tiny(obcd v);
// Tiny reals (is_almost_tiny) become 0.0, also inside complex numbers and
// other nodes, which are evaluated again where something changed.
alg_expr_node* alg_clean_floats_solve(alg_expr_node* t);
