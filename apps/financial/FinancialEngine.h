// The financial engine as the CAS's finCalc request reaches it, and the
// break-even and leverage calculations. The other calculations live one
// family per file: FinancialInterest, FinancialCashFlows,
// FinancialConversion, FinancialDays, FinancialDepreciation and
// FinancialBonds, on the arithmetic of FinancialArithmetic.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

struct FinancialRequest;

// Break-even (values PRC, VCU, FC, PRF, QBE, SBE, r%), margin of safety
// (SAL, SBE, MOS), operating (SAL, VC, FC, DOL), financial (EIT, ITR, DFL)
// and combined leverage (SAL, VC, FC, ITR, DCL): the value of position sub.
// Answers 0 or 16 Domain.
int bevn_calc_main(int group, int sub, double* result, const double* values, int profitMode, int breakEvenMode);

// The CAS's finCalc request on the engine: the command's values in its own
// order handed to the entry points in theirs; up to three results. Answers
// 0 or the error number of the calculation.
int FinancialCalculate(const FinancialRequest& request, obcd* results);
