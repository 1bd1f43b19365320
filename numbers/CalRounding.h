// Integer part, rounding and integer tests of obcd values.
#pragma once

#include "numbers/obcd.h"

// 1 when x has a nonzero fractional part, 0 when it is an integer. A value
// that is not a finite number is no integer either and gives 1.
int Cal_cmpint_OBC(obcd* x);
