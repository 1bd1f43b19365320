// The Format tab of the financial window: one labelled choice list per
// setting of the active page, kept in step with the page's stored settings
// and the system financial flags.
#pragma once

#include "apps/financial/FinancialInfo.h"
#include "toolkit/kit/KitWindow.h"

class FinancialCalculation;
class KitComboBox;

class FinancialFormatWindow : public KitWindow {
public:
    static constexpr unsigned short kLabelBase = 2000, kListBase = 2100;

    FinancialFormatWindow(const KitRect& rect, FinancialCalculation* calculation);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    // A label and a choice list for the setting, below the rows before it.
    void AddSetting(const FinancialInfo::SettingsInfo& setting);
    KitComboBox* List(int flag);

private:
    short cursor;
    FinancialCalculation* calculation;
    KitRect rect;
};
