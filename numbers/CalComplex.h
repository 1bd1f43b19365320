// Complex numbers (cbcd): z = a + bi is the first operand, changed in place;
// the second operand is not changed. Products, quotients and roots are
// formed on the 23-digit working form and rounded once. Each function
// returns an error number (0 for success); errors travel in the real part.
#pragma once

#include <cstdint>

#include "numbers/CalComplexAbs.h"
#include "numbers/obcd.h"

uint16_t Cal_add_CMP(cbcd* z1, cbcd* z2);
uint16_t Cal_sub_CMP(cbcd* z1, cbcd* z2);
uint16_t Cal_mul_CMP(cbcd* z1, cbcd* z2);
// Parts are scaled near exponent 0 first, so quotients of parts near the
// ends of the exponent range stay finite.
uint16_t Cal_div_CMP(cbcd* z1, cbcd* z2);
// Principal square root. f = 1 asks for a real root only (a nonzero
// imaginary part gives error 17); other values (callers pass 2) for the
// complex root.
uint16_t Cal_sqrt_CMP(cbcd* z, int f);
// 240 when a part is an error value, else CREAL for a zero imaginary part
// and CCOMP otherwise.
uint16_t Cal_dtype(cbcd* z);
