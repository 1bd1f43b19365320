// One- and two-way analysis of variance. Each fills its record
// (TestRecords.h) and answers an error number, 0 on success; rows finished
// before a failure keep their values. Their work lists and design matrix
// ("sta_*" in "@APLWORK") are gone after every call.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "kernel/tests/TestRecords.h"
#include "numbers/obcd.h"

// The levels are the distinct factor values, in order of first appearance.
// The pointer is not read.
uint16_t Cal_ANOVA1_test(void* unused, CalAnova1Rec* r);

// Every combination of levels needs an observation (53 otherwise, and for
// a factor of one level). The pointer is not read.
uint16_t Cal_ANOVA2_test(void* unused, CalAnova2Rec* r);

// F = MS/MSE of one row with its upper-tail p. Both mean squares 0: p
// becomes error 53 and 53 is answered.
uint16_t Cal_FTail(const obcd* MS, const obcd* df1, const obcd* MSE, const obcd* df2, obcd* F, obcd* p);

// The design coding of an observation at A level i and B level j (1-based)
// in a × b positions: the constant, the interaction products, the A and
// the B entries (the last level coded -1 throughout).
uint16_t Cal_buildRow2w(int16_t i, int16_t j, int16_t a, int16_t b, int32_t* row);

// Orders the element indices of order[0..n) (n the list's count) so that
// the list's values ascend; equal values keep their order.
uint16_t Cal_listSort(const CalListRef* list, int32_t* order);
