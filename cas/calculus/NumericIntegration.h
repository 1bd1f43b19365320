// Definite integrals computed by the numeric kernel: the five-operand
// integral with a tolerance, and the last attempt at a definite integral
// that the symbolic methods leave unevaluated.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// The numeric value of an integral node (integrand, variable, lower,
// upper, tolerance), consumed; the node itself when it cannot be
// integrated numerically, or an error node.
alg_expr_node* alg_numeric_integrate(alg_expr_node* node);
// One interval handed to the kernel; consumes the node.
alg_expr_node* alg_numeric_integrate_core(alg_expr_node* node);
// A value with a bound on its error, as the ten digits shown should show
// it: kept where they are proven, else rounded to the digits that are (0
// where it cancels to 0 within ten digits of the magnitude of what it was
// made of). False when no digit is proven.
bool alg_numeric_shown_digits(cbcd* value, const obcd& error, const obcd& magnitude);
