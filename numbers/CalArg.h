// Argument of a complex number.
#pragma once

#include "numbers/obcd.h"

// z.re := atan2(z.im, z.re) in the angle unit (0 degrees, 1 radians,
// 2 grads), z.im := zero; the arc tangent's error number.
uint16_t Cal_arg_CMP(cbcd* z, int unit);
