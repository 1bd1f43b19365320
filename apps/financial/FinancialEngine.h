// The financial engine as the CAS's finCalc request reaches it. The
// calculations live one family per file: FinancialInterest,
// FinancialCashFlows, FinancialConversion, FinancialDays,
// FinancialDepreciation, FinancialBonds and FinancialBreakEven, on the
// arithmetic of FinancialArithmetic.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

struct FinancialRequest;

// The CAS's finCalc request on the engine: the command's values in its own
// order handed to the entry points in theirs; up to three results. Answers
// 0 or the error number of the calculation.
int FinancialCalculate(const FinancialRequest& request, obcd* results);
