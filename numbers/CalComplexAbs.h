// Absolute value of a complex number.
#pragma once

#include "numbers/obcd.h"

// z.re := |z|, z.im := zero. Large and small parts are scaled near
// exponent 0 before squaring, so no part overflows on the way.
uint16_t Cal_abs_CMP(cbcd* z);
