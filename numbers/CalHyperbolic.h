// Hyperbolic and inverse hyperbolic functions of obcd values, in place, with
// the conventions of the exponentials (CalExponential.h). Magnitudes of 1E-7
// and below go to the series forms, which keep every digit there.
#pragma once

#include "numbers/obcd.h"

uint16_t Cal_sinh_OBC(obcd* x);
uint16_t Cal_cosh_OBC(obcd* x);
uint16_t Cal_tanh_OBC(obcd* x);
// |x| of 5E999 or more: error 16.
uint16_t Cal_asinh_OBC(obcd* x);
// x of 5E999 or more: error 16; x below 1 or -inf: error 17.
uint16_t Cal_acosh_OBC(obcd* x);
// |x| above 1 or infinite: error 17; x = 1 and -1 give +inf and -inf.
uint16_t Cal_atanh_OBC(obcd* x);
