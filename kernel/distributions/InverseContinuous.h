// Quantiles of the normal, Student-t, chi-square and F distributions.
#pragma once

#include <cstdint>

#include "kernel/distributions/DistributionRecords.h"

// From the tail, area, σ and μ of the record: the left tail's bound has the
// area to its left, the right tail's to its right; the centre gives the
// upper bound in inverse1 and the lower one in inverse2. Both results are
// zeroed first. Beyond the finite range a result is an infinity.
uint16_t Cal_InvNormDist(void* unused, CalNormRec* r);
// The two-sided t of confidence level area: -t into first, t into second.
uint16_t Cal_InvTcd(void* unused, CalTRec* r);

// Plain-value entries for the algebra system.
// out1 = the inverse; for the centre with out2 given, out1 <= out2.
uint16_t pxn(int32_t tail, obcd area, obcd sigma, obcd mu, obcd* out1, obcd* out2);
// t, x and x with the upper-tail area p.
uint16_t pxt(obcd p, obcd df, obcd* out);
uint16_t pxx(obcd p, obcd df, obcd* out);
uint16_t pxf(obcd p, obcd n, obcd d, obcd* out);
// t with P(T > t) = p for 0 < p < 0.5, unchecked.
uint16_t pxtbyTCD(obcd p, obcd df, obcd* out);
