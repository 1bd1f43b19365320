// Least-squares polynomials of degree 1 to 4: y = a·x + b through the line
// fit, and y = a·x² + b·x + c up to the quartic by the normal equations
// solved in exact arithmetic (ExactLeastSquares); exact data give exact
// coefficients whatever the x range, and every digit of a fit is right.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// The record of the line regressions: degree 1 as the line fit fills it
// (rounded); degree k = 2..4 the coefficients from the highest power down
// in its first k + 1 fields and 0 in the others, r and r² included.
// Answers an error number, 0 on success; 53 for n <= degree or singular
// normal equations (all x equal, or too few weighted points).
uint16_t Cal_Reg_Poly(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                      uint16_t degree, obcd* record);

// result = value^k for k = 1..8 by a fixed chain of squarings and
// products; for another k a copy of the value and 53.
uint16_t Cal_pow2_OBC(const obcd* value, int k, obcd* result);
