// The slider's own readings of decimal reals (its arithmetic uses the obcd
// operators): a value that is not a finite number compares as no relation
// (all of Less, Greater and IsZero false), even an infinity.
#pragma once

#include "numbers/obcd.h"

namespace slidernum {

// Toward zero.
obcd Trunc(obcd x);
// Truncated toward zero; 0 for a value that is no finite number, the
// nearest end of the 32-bit range for one outside it.
int ToInt(obcd x);
bool Less(obcd a, obcd b);
bool Greater(obcd a, obcd b);
bool IsZero(obcd x);
bool IsFinite(const obcd& x);

} // namespace slidernum
