// The error function, its complement and its inverse on obcd values.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// erf(x) for selector 0, erfc(x) for any other selector, by rational
// approximations on |x| < 0.5, 0.5 <= |x| < 4 and 4 <= |x| < 16; from 16 on
// the tail is 0. Returns out's error number.
uint16_t Cal_erfcore(const obcd* x, int16_t selector, obcd* out);
// erfc(x).
uint16_t Cal_ErfC(const obcd* x, obcd* out);
// x with erf(x) = y for -1 < y < 1: a rational first guess polished by two
// Newton steps. y = ±1 gives undefined, |y| > 1 error 17.
uint16_t Cal_InvErf(const obcd* y, obcd* out);
// x with erfc(x) = q for 0 < q < 1. Below 0.3 by Newton steps on ln erfc
// from the tail form of Cal_InvErf's first guess, so that a tail area of
// 1E-15, or 1E-300, keeps its digits (as 1 - q it would have lost them);
// from 0.3 on Cal_InvErf(1 - q).
uint16_t InvErfc(const obcd* q, obcd* out);
