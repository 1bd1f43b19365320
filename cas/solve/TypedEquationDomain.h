// The equation of a solve command as the user typed it, before its
// operands are evaluated: evaluation cancels terms (x + 1/x = 1/x becomes
// x = 0), and a root found for what is left may be a point where the typed
// equation is undefined. Each numeric root is checked there.
#pragma once

#include "cas/kernel/Nodes.h"

// A copy of the typed equation of solve(e, x) with x a symbol, or null
// when the node is no such command. Borrows the node.
alg_expr_node* alg_solve_typed_equation(const alg_expr_node* node);

// The solve result r with every answer x = v dropped at which the typed
// equation is undefined: a denominator is 0 there, or, in real mode, a
// logarithm's argument or an even root's radicand is negative (or not
// real). An inequality's answer that holds at such a pole is split there.
// A list left empty reads No Solution. Consumes r
// and typed; x is borrowed.
alg_expr_node* alg_solve_drop_undefined(alg_expr_node* r, alg_expr_node* typed, const alg_expr_node* x);
