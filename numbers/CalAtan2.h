// The two-argument arc tangent.
#pragma once

#include "numbers/obcd.h"

// x := the angle of the point (x, y) in the unit (0 degrees, 1 radians,
// other values grads), in (-K, K] with K the half turn of the unit. y is
// left as it was.
uint16_t Cal_atan2_OBC(obcd* x, obcd* y, int unit);
