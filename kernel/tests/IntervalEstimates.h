// Confidence intervals for a mean, a difference of means, a proportion and
// a difference of proportions. Each fills its record (TestRecords.h) and
// answers an error number, 0 on success; outputs written before a failure
// keep their values. The data-form flag: 0 reads the summary values from
// the record, any other value computes them from its data lists. A bound
// of a mean interval that would pass the largest number is reported as an
// infinity instead of failing.
#pragma once

#include <cstdint>

#include "kernel/tests/TestRecords.h"

uint16_t Cal_ZInterval_1s(uint16_t dataForm, CalZInt1sRec* r);
uint16_t Cal_ZInterval_2s(uint16_t dataForm, CalZInt2sRec* r);
// The proportion intervals have no data-list form; the pointer is not read.
uint16_t Cal_ZInterval_1p(void* unused, CalZInt1pRec* r);
uint16_t Cal_ZInterval_2p(void* unused, CalZInt2pRec* r);
uint16_t Cal_tInterval_1s(uint16_t dataForm, CalTInt1sRec* r);
uint16_t Cal_tInterval_2s(uint16_t dataForm, CalTInt2sRec* r);
