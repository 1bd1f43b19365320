// Public arithmetic on obcd values. Each function changes its first operand
// in place and returns an error number (0 for success); the second operand is
// never changed. Special kinds are settled by fixed tables, finite operands by
// the primitives of the current number mode, rounded once to 15 digits.
#pragma once

#include "numbers/obcd.h"

uint16_t Cal_add_OBC(obcd* a, obcd* b);
uint16_t Cal_sub_OBC(obcd* a, obcd* b);
// As add and subtract, but always in the default back end, whose rounded
// variants clear a remainder below the 13th digit of the larger operand.
uint16_t Cal_addrnd_OBC(obcd* a, obcd* b);
uint16_t Cal_subrnd_OBC(obcd* a, obcd* b);
uint16_t Cal_mul_OBC(obcd* a, obcd* b);
uint16_t Cal_div_OBC(obcd* a, obcd* b);

uint16_t Cal_minus_OBC(obcd* x);
uint16_t Cal_abs_OBC(obcd* x);
uint16_t Cal_sgn_OBC(obcd* x);
uint16_t Cal_inverse_OBC(obcd* x);
uint16_t Cal_square_OBC(obcd* x);
uint16_t Cal_sqrt_OBC(obcd* x);

uint16_t Cal_pow_OBC(obcd* a, obcd* b);
// x := x * 10^n.
uint16_t Cal_shift_OBC(obcd* x, int16_t n);
// Remainder of integer division, with the sign of the dividend.
uint16_t Cal_mod_OBC(obcd* a, obcd* b);
uint16_t Cal_fact_OBC(obcd* x);
uint16_t Cal_npr_OBC(obcd* n, obcd* r);
uint16_t Cal_ncr_OBC(obcd* n, obcd* r);
