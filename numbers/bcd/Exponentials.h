// The exponential of the default back end with its status word, for the
// routines built on it (the powers read the status to choose their end step).
#pragma once

#include "numbers/obcd.h"

namespace bcd {

// w := 10^w. Returns 0 for an ordinary result, non-zero when the result is
// exact by a short-cut, zero or infinite, or a step reported so.
int exp10WithStatus(obcd2* w);

} // namespace bcd
