// Constant tables and working-form constants of the logarithms,
// exponentials and trigonometric functions of the default back end.
#pragma once

#include "numbers/bcd/BcdAccumulator.h"

namespace bcd {

// Entry k: 10^(k+1) * log10(1 + 10^-k), 23 digits d1.d2..d23 (carry nibble 0).
extern const Acc log00[24];
// Entry k: 10^(k+1) * arctan(10^-k) / (pi/2), the arc tangent in quarter
// turns, 23 digits.
extern const Acc tan00[24];

// Entry of a table for digit position k: positions past 23 reuse entry 23.
inline Acc tableEntry(const Acc* table, int k) { return table[k < 0 ? 0 : k > 23 ? 23 : k]; }

// log10 e.
extern const obcd2 loge;
// Angle factors: degrees, radians (200 / 3.1415926535898) and grads to grads,
// grads to degrees and to radians (pi/200 to 14 digits), and degrees to
// radians (pi/180 to 15 digits) for the smallest sines.
extern const obcd2 dtog;
extern const obcd2 rtog15;
extern const obcd2 gtog;
extern const obcd2 gtod;
extern const obcd2 gtor15;
extern const obcd2 dtor15;
// 200 / pi to 23 digits: radians to grads without the 14-digit pi.
extern const obcd2 rtog23;

} // namespace bcd
