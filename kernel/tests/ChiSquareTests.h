// χ² tests: independence in a two-way table of observed counts held in a
// matrix variable, whose cells hold the expected counts after a success,
// and goodness of fit of an observed list against an expected one, with a
// list of each cell's contribution. Each fills its record (TestRecords.h)
// and answers an error number, 0 on success.
#pragma once

#include <cstdint>

#include "kernel/tests/TestRecords.h"

// The pointer is not read.
uint16_t Cal_ChiTest(void* unused, CalChiTestRec* r);
// The one-row table of k columns: every cell expects the mean count.
uint16_t CalculateOneRowChiTest(CalChiTestRec* r, uint32_t k);
// The sum of the first count cells of a row: 0 with the sum in *total, or
// 4 or 43 (an element that is no real number) with *total unchanged.
uint16_t GetRowTotal(const char* folder, const char* name, uint16_t row, uint32_t count, obcd* total);
// The first argument is not read.
uint16_t Cal_ChiGOFTest(uint16_t unused, CalChiGOFRec* r);
