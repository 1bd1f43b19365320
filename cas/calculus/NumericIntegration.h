// Definite integrals computed by the numeric kernel: the five-operand
// integral with a tolerance, and the last attempt at a definite integral
// that the symbolic methods leave unevaluated.
#pragma once

struct alg_expr_node;

// The numeric value of an integral node (integrand, variable, lower,
// upper, tolerance), consumed; the node itself when it cannot be
// integrated numerically, or an error node.
alg_expr_node* alg_numeric_integrate(alg_expr_node* node);
// One interval handed to the kernel; consumes the node.
alg_expr_node* alg_numeric_integrate_core(alg_expr_node* node);
