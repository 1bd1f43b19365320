// Integer part, fraction, rounding to an integer, integer tests and the
// decimal exponent of obcd values.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Integer part toward zero, x minus it, and the greatest integer not above
// x; exact (no rounding to 15 digits). Infinities give undefined.
uint16_t Cal_int_OBC(obcd* x);
uint16_t Cal_frac_OBC(obcd* x);
uint16_t Cal_intg_OBC(obcd* x);
// x rounded to an integer, halves away from zero; infinities give error 8.
uint16_t Cal_cint_OBC(obcd* x);

// 1 when x has a nonzero fractional part, 0 when it is an integer. A value
// that is not a finite number is no integer either and gives 1.
int Cal_cmpint_OBC(obcd* x);

// The decimal exponent of x: 0 for zero, 5000 for a value that is not a
// finite number. x is unchanged.
int16_t Cal_sexpnt_OBC(obcd* x);
// x := its decimal exponent as a number; zero stays, infinities give
// error 8.
uint16_t Cal_expnt_OBC(obcd* x);
// 1 when an exponent word marks a negative value (0x5000 or more).
int Cal_cmpsgn_OBC(uint16_t word);
