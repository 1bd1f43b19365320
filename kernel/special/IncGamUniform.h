// The regularised incomplete gamma functions for a large shape parameter a
// and x near a, by the uniform asymptotic expansion in a, where neither the
// power series nor the continued fraction converges within its step limit
// (both need some √a·10 steps there).
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Whether the expansion serves (a, x): a > 20 and |x - a| < 0.3·a; there its
// first ten terms are good to 16 digits.
bool IncGamUniformServes(const obcd& a, const obcd& x);
// Q(a, x) (upper) or P(a, x) into out; returns out's error number.
uint16_t IncGamUniform(const obcd& a, const obcd& x, bool upper, obcd* out);
// λ - 1 - ln λ for λ = 1 + μ, without the cancellation of its two parts
// near λ = 1: a·(this) is the exponent of x^a·e^(-x)/Γ(a) relative to its
// value at x = a, the part that loses digits when it is formed as
// a·ln x - x - ln Γ(a) for a large a.
obcd GammaDistance(const obcd& mu, const obcd& lambda);
