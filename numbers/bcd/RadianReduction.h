// Removal of whole quarter turns from a radian argument with a long pi/2,
// for the trigonometric functions of the default back end.
#pragma once

#include "numbers/obcd.h"

namespace bcd {

// a := a - n * pi/2 for the integer n, computed with 72 decimals of pi/2 so
// that the difference keeps its 23 digits however large a is. A difference
// below 10^(E - 12), E the exponent of the larger of a and n * pi/2, is the
// cancellation rule's exact zero (an argument that agrees with a multiple of
// the quarter turn to 13 digits). False, with a unchanged, when a or n is
// too large for the fixed-point digits (beyond every argument the public
// layer accepts).
bool reduceByQuarterTurns(obcd2* a, const obcd2* n);

} // namespace bcd
