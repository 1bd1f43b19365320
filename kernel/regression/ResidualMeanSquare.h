// The residual mean square MSe of a fitted regression and, for the
// quadratic, cubic and quartic models, its coefficient of determination.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Model codes: 1 line a·x + b, 2-4 polynomials of that degree (leading
// coefficient first), 5 a + b·ln x, 6 a·e^(b·x), 7 a·b^x, 8 a·x^b (these
// three measured in ln y), 9 a·sin(b·x + c) + d with b and c in the current
// angle unit, 10 c/(1 + a·e^(-b·x)); any other code gives MSe = r² = 0.
// The coefficients are the first five values of the regression record.
// Answers 0 when the computation ran to its end (the outputs may still
// hold error values: 53 for too few points or a logarithm of a value not
// above 0, 16 for a negative frequency), or the number of a failure of the
// lists or a break, which both outputs then carry.
uint16_t Cal_Reg_MSeR2(uint16_t code, const CalListRef* x, const CalListRef* y, const CalListRef* f,
                       const obcd* record, uint16_t freqFlag, obcd* MSe, obcd* r2);
