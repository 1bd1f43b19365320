// The hypergeometric distribution (x successes in a sample of n drawn
// without replacement from N holding M successes) and the binomial
// coefficients beneath it. The entries return an error number and write
// their result to the caller's value.
#pragma once

#include <cstdint>

#include "kernel/distributions/DistributionRecords.h"

// P(X = x) with argument checks; x < 0, x > M or n - x outside 0..N - M
// give 0.
uint16_t nhgp(obcd x, obcd n, obcd M, obcd N, obcd* result);
// P(lower <= X <= upper); a null lower means 0. Only x up to min(n, M)
// adds terms. From N = 20 on the probabilities come from the one at the
// mode by the ratio of neighbours and are divided by the sum of them all,
// walking only as far as they count: a few thousand steps at N = 1E+6.
uint16_t nhgc(const obcd* lower, obcd upper, obcd n, obcd* result, obcd M, obcd N);
// The smallest x whose cumulative probability reaches alpha; at most
// min(n, M). From N = 20 on by the same walk as nhgc.
uint16_t nxhg(obcd alpha, obcd n, obcd M, obcd N, obcd* result);
// P(X = x) without the checks: exactly by factorials below N = 20, by sums
// of logarithms from there on.
uint16_t nhgp_core(obcd x, obcd n, obcd M, obcd N, obcd* result);
uint16_t nhgp_core_normal(obcd x, obcd n, obcd M, obcd N, obcd* result);

// C(N, x) from factorials, k!, and ln C(N, x) as a sum of min(x, N - x)
// logarithm pairs. Each sets *error to 0 or to the number of the step that
// failed.
obcd ncx(obcd N, obcd x, uint16_t* error);
obcd factorial(obcd k, uint16_t* error);
obcd ncxln(obcd N, obcd x, uint16_t* error);

// Record forms (first argument ignored): nhgp, and nhgc from 0 to x.
uint16_t Cal_HypGeoPDist(void* unused, CalHypGeoRec* r);
uint16_t Cal_HypGeoCDist(void* unused, CalHypGeoRec* r);
