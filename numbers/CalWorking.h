// Operations on the 23-digit working form: the special-value rules of their
// obcd twins, without unpacking or rounding. Results in the first operand;
// an error in the second operand is copied into the first (all 16 bytes).
#pragma once

#include "numbers/obcd.h"

uint16_t Cal_adds_OBC(obcd2* w1, obcd2* w2);
uint16_t Cal_subs_OBC(obcd2* w1, obcd2* w2);
uint16_t Cal_muls_OBC(obcd2* w1, obcd2* w2);
uint16_t Cal_divs_OBC(obcd2* w1, obcd2* w2);
uint16_t Cal_sqrts_OBC(obcd2* w);
uint16_t Cal_shifts_OBC(obcd2* w, int16_t n);
uint16_t Cal_squares_OBC(obcd2* w);
// Arc tangent in the angle unit (0 degrees, 1 radians, other values grads).
uint16_t Cal_atans_OBC(obcd2* w, int16_t unit);
