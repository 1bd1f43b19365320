// Ranges, inverses and tables of the binomial, Poisson and geometric
// distributions, with plain values for the program commands, the algebra
// system and the distribution graphs. Each returns an error number; on an
// error the result is not meaningful.
#pragma once

#include <cstdint>

#include "kernel/distributions/DistributionRecords.h"

// P(lower <= X <= upper), or P(X <= upper) with a null lower. When the two
// cumulative values cancel in all digits the range is summed term by term
// (up to 4000, 15000 or 50000 terms).
uint16_t nbxp(const obcd* lower, obcd upper, obcd n, obcd* result, obcd p);
uint16_t npxp(const obcd* lower, obcd upper, obcd mean, obcd* result);
uint16_t ngxp(const obcd* lower, obcd upper, obcd p, obcd* result);

// The smallest x with P(X <= x) >= alpha, by bisection on the cumulative
// probability (up to 1E+10 for the Poisson and geometric ones).
uint16_t pxb(obcd alpha, obcd n, obcd p, obcd* result);
uint16_t pxp(obcd alpha, obcd mean, obcd* result);
uint16_t pxg(obcd alpha, obcd p, obcd* result);

// P(X = x), respectively P(X <= x), for x = 0..n (n at most 999) into the
// n + 1 values that *table points to.
uint16_t nbppl(obcd n, obcd p, obcd** table);
uint16_t nbxpl(obcd n, obcd p, obcd** table);

// Cumulative probabilities on their records, rounded to 11 digits.
uint16_t nbxp10(CalBinoRec* r);
uint16_t npxp10(CalPoissonRec* r);
uint16_t ngxp10(CalPoissonRec* r);

// The two cancellation tests of the range functions: 1 when the difference
// A vanished although the subtracted value B is not 0; 1 when B is 1 and
// A is 0.
int IsUnderflow(obcd A, obcd B);
int IsUnderflow2(obcd A, obcd B);
// v = 1E+10, the upper search bound of the Poisson and geometric inverses.
uint16_t SetUpperLimit(obcd* v);
