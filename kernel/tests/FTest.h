// The two-sample F test of the ratio of two variances, from data lists or
// from summary statistics. Fills its record (TestRecords.h) and answers an
// error number, 0 on success.
#pragma once

#include <cstdint>

#include "kernel/tests/TestRecords.h"

// dataForm: nonzero computes n, x̄ and sx from the record's lists, 0 reads
// sx and n from the record.
uint16_t Cal_FTest(uint16_t dataForm, CalFTestRec* r);
