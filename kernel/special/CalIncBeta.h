// The regularised incomplete beta function on obcd values.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// I = I_x(a, b) and J = 1 - I, where the caller passes y = 1 - x as it
// computed it (so a tail near 1 keeps its digits). A continued fraction of
// at most 500 steps on the side where it converges. Invalid arguments
// (a or b not positive, x or y outside 0..1, x + y off 1 by more than
// 1.5E-11) and an overflowing step store error 53 in I (J unchanged); a
// break stores error 1. Returns I's error number.
uint16_t Cal_IncBeta(const obcd* a, const obcd* b, const obcd* x, const obcd* y, obcd* I, obcd* J);
