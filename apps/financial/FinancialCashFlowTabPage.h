// The cash-flow page: a list of up to 80 cash flows imported from a list
// variable (the first at time 0), a discount rate, and the net present
// value, internal rate of return, payback period and net future value.
#pragma once

#include "apps/financial/FinancialPage.h"
#include "core/QDString.h"

class KitTextButton;

class FinancialCashFlowTabPage : public FinancialPage {
public:
    static constexpr int kMaxFlows = 80;
    static constexpr unsigned short kCashLabel = 3010, kListButton = 3410;

    FinancialCashFlowTabPage(FinancialDocument* document, const KitRect& rect);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void Clear() override;
    void UpdateFields() override;
    int SolveFor(FinancialCompletion& completion, int id, obcd* value) override;
    const FieldInfo* GetFieldInfo() override;
    const SettingsInfo* GetSettingsInfo() override;

    // Takes the list's first 80 elements as the cash flows; a missing or
    // empty list changes nothing, an element that is no real number (or
    // cannot be read) is refused in the Help tab and the old list stays.
    void ImportList(const char* folder, const char* name);
    bool ImportReal(const char* folder, const char* name, int index, obcd* value);
    bool ImportExpression(const char* folder, const char* name, int index, unsigned size, obcd* value);
    // The button's text: "<empty>" or the number of entries.
    const char* ButtonText() const;

private:
    void ShowCount();
    KitTextButton* button = nullptr;
    // The list the flows were last taken from, which the list dialog offers
    // first.
    QDString takenFolder, takenName;
};
