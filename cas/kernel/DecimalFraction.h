// The decimal-to-fraction conversion of the numeric kernel: a decimal value
// split into its integer part and the best fraction of its fractional part,
// found by bracketing rational bounds with accelerated steps.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// x keeps its integer part (toward zero); num/den is the fraction, negated
// for a negative x. 0 on success, 18 when the denominator would reach
// 10^limit (x then holds error 18), an error value's own number.
uint16_t Cal_decfrac_OBC_core(obcd* x, obcd* num, obcd* den, int limit);
uint16_t Cal_decfrac_OBC2(obcd* x, obcd* num, obcd* den, int limit);
uint16_t Cal_decfrac_OBC(obcd* x, obcd* num, obcd* den);
