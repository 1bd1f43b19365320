// The derivative marker y' of a dependent variable, as implicit
// differentiation writes the unknown slope.
#pragma once

struct alg_expr_node;

// A new marker node (tag 93, not numeric) around a copy of e; e borrowed.
alg_expr_node* alg_sdif(const alg_expr_node* e);
