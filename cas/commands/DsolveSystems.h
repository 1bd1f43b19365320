// Systems of two first-order equations in two dependent variables.
#pragma once

struct alg_expr_node;

// The dSolve node of a system (consumed): {y1 = ..., y2 = ...}, the list of
// equations when it cannot be solved, or an error node.
alg_expr_node* alg_dsolve_list(alg_expr_node* node);
