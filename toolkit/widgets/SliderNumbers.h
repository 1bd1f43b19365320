// The few decimal-real operations the sliders need, as values: the slider
// code reads like the arithmetic it does, and every call leaves its
// arguments alone. A result that is not a finite number compares as no
// relation (all of Less, Greater and IsZero false).
#pragma once

#include "numbers/obcd.h"

namespace slidernum {

obcd FromInt(int n);
obcd Add(obcd a, obcd b);
obcd Sub(obcd a, obcd b);
obcd Mul(obcd a, obcd b);
obcd Div(obcd a, obcd b);
obcd Abs(obcd x);
// Toward zero.
obcd Trunc(obcd x);
// Truncated toward zero; 0 for a value that is no finite number, the
// nearest end of the 32-bit range for one outside it.
int ToInt(obcd x);
bool Less(obcd a, obcd b);
bool Greater(obcd a, obcd b);
bool Equal(obcd a, obcd b);
bool IsZero(obcd x);
bool IsFinite(const obcd& x);

} // namespace slidernum
