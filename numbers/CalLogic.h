// Logical operations on numbers: a nonzero number or an infinity counts as
// set, zero as clear. Results are the numbers 1 and 0, not true and false.
#pragma once

#include "numbers/obcd.h"

uint16_t Cal_and_OBC(obcd* a, obcd* b);
uint16_t Cal_or_OBC(obcd* a, obcd* b);
uint16_t Cal_xor_OBC(obcd* a, obcd* b);
uint16_t Cal_not_OBC(obcd* x);
