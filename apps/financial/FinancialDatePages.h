// The two calculation pages with dates: the day count between two dates
// (or a date moved by a number of days) and the bond price and yield.
#pragma once

#include "apps/financial/FinancialCalenderTabPage.h"

class FinancialDaysCalculationTabPage : public FinancialCalenderTabPage {
public:
    FinancialDaysCalculationTabPage(FinancialDocument* document, const KitRect& rect);
    int SolveFor(FinancialCompletion& completion, int id, obcd* value) override;
    const FieldInfo* GetFieldInfo() override;
    const SettingsInfo* GetSettingsInfo() override;
};

class FinancialBondCalculationTabPage : public FinancialCalenderTabPage {
public:
    FinancialBondCalculationTabPage(FinancialDocument* document, const KitRect& rect);
    int SolveFor(FinancialCompletion& completion, int id, obcd* value) override;
    const FieldInfo* GetFieldInfo() override;
    const SettingsInfo* GetSettingsInfo() override;
};
