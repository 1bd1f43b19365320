// Binomial, Poisson and geometric probabilities of one value and cumulative
// probabilities up to x, on their records (first argument ignored, callers
// pass null). The geometric distribution counts the trial of the first
// success: 1, 2, 3, … Each returns an error number; on an error the result
// field is not meaningful.
#pragma once

#include <cstdint>

#include "kernel/distributions/DistributionRecords.h"

uint16_t Cal_BinoPDist(void* unused, CalBinoRec* r);
uint16_t Cal_BinoCDist(void* unused, CalBinoRec* r);
uint16_t Cal_PoissonPDist(void* unused, CalPoissonRec* r);
uint16_t Cal_PoissonCDist(void* unused, CalPoissonRec* r);
uint16_t Cal_GeoPDist(void* unused, CalPoissonRec* r);
uint16_t Cal_GeoCDist(void* unused, CalPoissonRec* r);

// P(X >= x), the upper tail, on the same records, for arguments that the
// cumulative function of the record accepted (the range functions call it
// first): formed directly, where 1 - P(X <= x - 1) keeps only the digits the
// two do not share. Finished as a probability.
uint16_t BinoUpperTail(CalBinoRec* r);
uint16_t PoissonUpperTail(CalPoissonRec* r);
uint16_t GeoUpperTail(CalPoissonRec* r);

// Plain-value entries: fill a record, call the probability function and
// copy its result out, also when it failed.
uint16_t nbpp(obcd x, obcd n, obcd p, obcd* result);
uint16_t nppp(obcd x, obcd mean, obcd* result);
uint16_t ngpp(obcd x, obcd p, obcd* result);
