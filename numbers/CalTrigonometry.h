// Trigonometric and inverse trigonometric functions of obcd values in the
// calculator's angle units: 0 degrees, 1 radians, 2 grads. In place, an
// error number returned; an error value returns its number, true, false
// and undefined become undefined.
#pragma once

#include "numbers/obcd.h"

// Infinities and |x| from 9E9 degrees, 157079632.679489 radians or 1E10
// grads on: error 16. Another unit: undefined.
uint16_t Cal_sin_OBC(obcd* x, int unit);
uint16_t Cal_cos_OBC(obcd* x, int unit);
uint16_t Cal_tan_OBC(obcd* x, int unit);
// Infinities and |x| above 1: error 17. Units other than 0 and 1 answer in
// grads.
uint16_t Cal_asin_OBC(obcd* x, int unit);
uint16_t Cal_acos_OBC(obcd* x, int unit);
// The infinities give the signed quarter turn of the unit.
uint16_t Cal_atan_OBC(obcd* x, int unit);
