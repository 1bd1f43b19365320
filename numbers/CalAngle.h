// Conversion of an angle from degrees, radians or grads into the given unit
// (0 degrees, 1 radians, 2 grads). The factor is formed on the 23-digit
// working form with the working-form pi and the result rounded once.
// Infinities stay, another unit makes x undefined.
#pragma once

#include "numbers/obcd.h"

uint16_t Cal_degcnv_OBC(obcd* x, int unit);
uint16_t Cal_radcnv_OBC(obcd* x, int unit);
uint16_t Cal_gracnv_OBC(obcd* x, int unit);
