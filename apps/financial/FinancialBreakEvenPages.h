// The cost-volume-profit pages: break-even point, margin of safety,
// operating, financial and combined leverage, and quantity conversion. Every
// row is solvable; an answer the engine cannot give (a zero divisor) is
// reported in the Help tab and neither shown nor stored.
#pragma once

#include "apps/financial/FinancialCalculationPages.h"

namespace finfield {
constexpr int UnitPrice = 46, VCU = 47, FC = 48, PRF = 49, QBE = 50, SBE = 51, RPercent = 52, SAL = 53,
              SafetySBE = 54, MOS = 55, VC = 56, DOL = 57, EBIT = 58, Interest = 59, DFL = 60, DCL = 61, QtySold = 62,
              QtyMade = 63;
} // namespace finfield

FINANCIAL_PAGE_CLASS(FinancialBreakEvenPointTabPage);
FINANCIAL_PAGE_CLASS(FinacialMarginOfSafetyTabPage);
FINANCIAL_PAGE_CLASS(FinancialDegreeOfOperatingLeverageTabPage);
FINANCIAL_PAGE_CLASS(FinancialDegreeOfFinancialLeverageTabPage);
FINANCIAL_PAGE_CLASS(FinancialDegreeOfCombinedLeverageTabPage);
FINANCIAL_PAGE_CLASS(FinancialQuantityConversionTabPage);
