// Elementary operations on obcd values that the CAS needs from the number
// kernel: exponentials, logarithms, trigonometric and hyperbolic functions,
// integer part, fraction, rounding to n digits, 16-bit conversions and the
// decimal exponent. They follow the number kernel's public conventions (the
// result in place, an error number returned, errors in band) and compute
// finite values with the primitives of the current number mode.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

uint16_t casbcd_exp(obcd* x);
uint16_t casbcd_ln(obcd* x);
uint16_t casbcd_log10(obcd* x);
uint16_t casbcd_sin(obcd* x, int unit);
uint16_t casbcd_cos(obcd* x, int unit);
uint16_t casbcd_tan(obcd* x, int unit);
uint16_t casbcd_asin(obcd* x, int unit);
uint16_t casbcd_acos(obcd* x, int unit);
uint16_t casbcd_atan(obcd* x, int unit);
uint16_t casbcd_sinh(obcd* x);
uint16_t casbcd_cosh(obcd* x);
uint16_t casbcd_tanh(obcd* x);
uint16_t casbcd_asinh(obcd* x);
uint16_t casbcd_acosh(obcd* x);
uint16_t casbcd_atanh(obcd* x);
// Integer part toward zero, and x minus it.
uint16_t casbcd_int(obcd* x);
uint16_t casbcd_frac(obcd* x);
// Rounded half away from zero to n - 1 significant digits (n in 1..15).
uint16_t casbcd_cintx(obcd* x, int n);
// x truncated into a 16-bit integer: 0, an error number, 8 for another
// non-number, 16 out of range; x unchanged.
uint16_t casbcd_toshort(const obcd* x, int16_t* out);
void casbcd_shortto(int16_t n, obcd* x);
void casbcd_longto(int32_t n, obcd* x);
// Decimal exponent of a finite value, 0 for zero, 5000 for a non-number.
int16_t casbcd_sexpnt(const obcd* x);
