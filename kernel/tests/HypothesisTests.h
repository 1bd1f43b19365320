// Hypothesis tests on means and proportions: the one- and two-sample Z
// tests, the one- and two-proportion Z tests, the one- and two-sample t
// tests and the t test of a regression slope. Each fills its record
// (TestRecords.h) and answers an error number, 0 on success; a failure
// stops at once, outputs written before it keep their values.
//
// The data-form flag: 0 reads the summary values from the record, any other
// value computes them from the record's data lists. The proportion tests
// and the regression test do not read it.
#pragma once

#include <cstdint>

#include "kernel/tests/TestRecords.h"

uint16_t Cal_ZTest_1s(uint16_t dataForm, CalZTest1sRec* r);
uint16_t Cal_ZTest_2s(uint16_t dataForm, CalZTest2sRec* r);
uint16_t Cal_ZTest_1p(uint16_t dataForm, CalZTest1pRec* r);
uint16_t Cal_ZTest_2p(uint16_t dataForm, CalZTest2pRec* r);
uint16_t Cal_tTest_1s(uint16_t dataForm, CalTTest1sRec* r);
uint16_t Cal_tTest_2s(uint16_t dataForm, CalTTest2sRec* r);
uint16_t Cal_tTest_lin(uint16_t dataForm, CalTTestLinRec* r);
