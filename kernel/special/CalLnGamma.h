// Logarithms of the gamma and beta functions and the regularised incomplete
// gamma functions on obcd values. Each writes its result to out and returns
// out's error number; inputs are never changed.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// ln Γ(x) (Lanczos, g = 9, ten terms). A negative x writes the marker
// -2147483648 and returns 0; an undefined x is copied; x = 0 gives +∞.
uint16_t Cal_lnGamma(const obcd* x, obcd* out);
// ln Γ(x) for a non-negative whole x; any other x writes 0 and returns 0.
uint16_t Cal_lnGammaC(const obcd* x, obcd* out);
// ln B(a, b); a or b of exactly 0.5 takes Cal_lnBetaHalf.
uint16_t Cal_lnBeta(const obcd* a, const obcd* b, obcd* out);
// ln B(a, 1/2): -ln a for a tiny a, an asymptotic series for 2a > 30.
uint16_t Cal_lnBetaHalf(const obcd* a, obcd* out);

// The series sum S of the lower incomplete gamma function (for x < a + 1):
// at most 499 terms, a break stores error 1.
uint16_t Cal_IncGamS(const obcd* a, const obcd* x, obcd* out);
// The continued fraction F of the upper incomplete gamma function (for
// x >= a + 1), summed term by term over at most 100 steps.
uint16_t Cal_IncGamCF(const obcd* a, const obcd* x, obcd* out);
// P(a, x) and Q(a, x) = 1 - P(a, x); for a > 20 and x within 0.3·a of a by
// the uniform expansion of IncGamUniform.
uint16_t Cal_IncGamP(const obcd* a, const obcd* x, obcd* out);
uint16_t Cal_IncGamC(const obcd* a, const obcd* x, obcd* out);
