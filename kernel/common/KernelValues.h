// Small helpers on values that the kernel's families share.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Error number of a complex pair: the real part's, else the imaginary
// part's, which is then copied over the real part; 0 when neither fails.
uint16_t Cal_werror(cbcd* z);
// z := i (real part 0, imaginary part 1); answers 0.
uint16_t Cal_seti(cbcd* z);
// out := 1 + x; answers the addition's error number. x is not changed.
uint16_t Cal_add_one_OBC(const obcd* x, obcd* out);
