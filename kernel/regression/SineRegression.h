// The sinusoidal regression y = a·sin(b·x + c) + d by least squares. For a
// fixed frequency b the model d + p·cos(b·x) + q·sin(b·x) is linear and is
// solved from its 3×3 normal equations; the frequency is placed where the
// slope of the residual sum of squares in b changes sign from negative to
// positive: a start from the crossings of the mean, a walk in fixed steps
// that brackets the change, and Brent's zero finder inside the bracket,
// settled to the last place. The x are centred on their middle value, and
// the fit is computed in the decimal arithmetic whatever the number mode.
#pragma once

#include <cstdint>
#include <functional>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Fits the x and y lists (no frequencies) and writes a, b, c, d into the
// first four values of the regression record, b and c in the current angle
// unit; the other values keep what they held, and nothing is written on a
// failure before the final fit. Answers 0; 65, 4, 16 or 8 from the list
// checks; 9 for more than 9,999 points or lists of different length; 53
// for fewer than four distinct x values, a walk that stalls on one slope
// value, a singular system or a coefficient that is no number; 27 when the
// zero finder does not settle; 1 after a break. The caller's lists never
// change, and no temporary survives the call.
uint16_t Cal_Sin_Reg(const CalListRef* x, const CalListRef* y, obcd* record);

// The zero finder of the frequency search, open for tests. slope(b, g)
// writes the slope value at b into g and answers 0 or an error, which
// ends the search. [a, b] brackets a sign change with fa = slope(a) and
// fb = slope(b); d holds the walk's step on entry. Answers 0 with the zero
// in b, settled to the last place of the number mode; 53 for values that cannot be compared; 27 when it has not settled
// after kSinBlendPasses evaluations (a slope that keeps defeating the
// interpolation would otherwise run until the user breaks).
using SinSlope = std::function<uint16_t(const obcd& b, obcd* g)>;
constexpr int kSinBlendPasses = 100;
uint16_t Cal_Sin_blend(const SinSlope& slope, obcd* a, obcd* b, obcd* c, obcd* d, obcd* fa, obcd* fb);
