// The remainder of numbers: a - m*floor(a/m), with the sign of m (so
// non-negative for a positive m), and a itself for m = 0.
#pragma once

struct alg_expr_node;

// Both consumed. Integers and rationals exactly; decimals, constants and
// other number-valued trees by the quotient's floor taken from its
// approximation rounded to 11 significant digits, error node 15 when that
// has no real value. A symbolic operand gives error node 251, an error
// operand itself.
// A power of an integer with a non-negative integer exponent is reduced by
// its base, square by square, without being multiplied out (error node 15
// for an exponent past 31 bits).
alg_expr_node* alg_numeric_mod(alg_expr_node* a, alg_expr_node* m);
// 1 for b^e with integer b and a non-negative integer e (a borrowed).
int alg_is_integer_power(const alg_expr_node* a);
