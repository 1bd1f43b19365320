// The calculation pages of simple and compound interest, amortisation,
// interest conversion, cost, selling price and margin, and depreciation:
// each lays out its rows, declares its field and settings catalogues and
// solves a field through the financial engine.
#pragma once

#include "apps/financial/FinancialPage.h"

// Field ids shared by the pages (the same id is the same quantity).
namespace finfield {
constexpr int Days = 0, IPercent = 1, PV = 2, SI = 3, SFV = 4, N = 5, PMT = 6, FV = 7, PY = 8, CY = 9, Cash = 10,
              NPV = 11, IRR = 12, PBP = 13, NFV = 14, PM1 = 15, PM2 = 16, BAL = 17, INT = 18, PRN = 19, SumINT = 20,
              SumPRN = 21, EFF = 22, APR = 23, Cost = 24, Sell = 25, Margin = 26, D2FromD1 = 34, D1FromD2 = 35, J = 36,
              YR1 = 37, SL = 38, FP = 39, SYD = 40, DB = 41, RDV = 42, CPN = 43, PRC = 44, YLD = 45;
} // namespace finfield

#define FINANCIAL_PAGE_CLASS(Name)                                                                                     \
    class Name : public FinancialPage {                                                                                \
    public:                                                                                                            \
        Name(FinancialDocument* document, const KitRect& rect);                                                        \
        int SolveFor(FinancialCompletion& completion, int id, obcd* value) override;                                   \
        const FieldInfo* GetFieldInfo() override;                                                                      \
        const SettingsInfo* GetSettingsInfo() override;                                                                \
    }

FINANCIAL_PAGE_CLASS(FinancialSimpleInterestTabPage);
FINANCIAL_PAGE_CLASS(FinancialCompoundInterestTabPage);
FINANCIAL_PAGE_CLASS(FinancialAmortizationTabPage);
FINANCIAL_PAGE_CLASS(FinancialInterestConversionTabPage);
FINANCIAL_PAGE_CLASS(FinancialCostSellMarginTabPage);
FINANCIAL_PAGE_CLASS(FinancialDepreciationTabPage);
