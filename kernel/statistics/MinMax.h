// Minimum and maximum of a data list, without and with frequencies. Both
// answer the error number (0 on success) and store it into both outputs.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Reads element by element: reals, and stored expressions whose value is
// real. An element that cannot be ordered against the others (undefined,
// an error value) becomes both outputs and ends the walk with its number.
uint16_t Cal_MinMax(const CalListRef* list, obcd* min, obcd* max);
// Only pairs with a positive frequency count; unequal lengths use the
// shorter. A negative frequency: both outputs error 16, answer 53.
uint16_t Cal_MinMax2(const CalListRef* x, const CalListRef* f, obcd* min, obcd* max);
