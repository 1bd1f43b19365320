// Conversions between obcd values and 16- and 32-bit integers.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// x := n; both return 0.
uint16_t Cal_shortto_OBC(int16_t n, obcd* x);
uint16_t Cal_longto_OBC(int32_t n, obcd* x);

// x is left unchanged. An error value returns its number, any other value
// that is not a finite number returns 8, a value outside the integer's range
// returns 16 (tested before truncation). Otherwise the value truncated
// toward zero is written to out and 0 is returned.
uint16_t Cal_toshort_OBC(obcd* x, int16_t* out);
uint16_t Cal_tolong_OBC(obcd* x, int32_t* out);
