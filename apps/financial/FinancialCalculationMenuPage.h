// The page shown when no calculation is open: the fifteen calculations as
// a column of buttons (ids 2900-2914 by page type); a click goes up to the
// window, which opens that page.
#pragma once

#include "apps/financial/FinancialPage.h"

class FinancialCalculationMenuPage : public FinancialPage {
public:
    static constexpr int kType = 15;
    static constexpr unsigned short kButtonBase = 2900;

    FinancialCalculationMenuPage(FinancialDocument* document, const KitRect& rect);

    void Resize(KitRect r) override;
    unsigned short Message(const KitMessage& m) override;
    int SolveFor(FinancialCompletion&, int, obcd*) override { return 0; }
    const FieldInfo* GetFieldInfo() override;
    const SettingsInfo* GetSettingsInfo() override;
};
