// The dSolve command: ordinary differential equations of the first to third
// order, systems of two first-order equations, and initial conditions. The
// answer is a list of equations y = ... with integration constants const(n).
#pragma once

struct alg_expr_node;

// Handler of tag 96 (operands evaluated; node consumed).
alg_expr_node* alg_dsolve_main(alg_expr_node* node);
