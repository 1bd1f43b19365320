// Densities and cumulative probabilities (between a lower and an upper
// bound) of the normal, Student-t, chi-square and F distributions. Each takes
// a pointer that callers pass as null and that is ignored, and its family's
// record; it returns an error number and writes only its outputs (on failure
// the outputs hold what earlier steps wrote: the normal one may leave the
// standardised bounds, the t one the bounds as given).
#pragma once

#include <cstdint>

#include "kernel/distributions/DistributionRecords.h"

uint16_t Cal_NormPDist(void* unused, CalNormRec* r);
// Also writes the standardised bounds; an infinite bound gives an infinite
// standardised bound.
uint16_t Cal_NormCDist(void* unused, CalNormRec* r);
uint16_t Cal_tPDist(void* unused, CalTRec* r);
// Also copies the two bounds as given into first and second.
uint16_t Cal_tCDist(void* unused, CalTRec* r);
uint16_t Cal_ChiPDist(void* unused, CalChiRec* r);
uint16_t Cal_ChiCDist(void* unused, CalChiRec* r);
uint16_t Cal_FPDist(void* unused, CalFRec* r);
uint16_t Cal_FCDist(void* unused, CalFRec* r);
