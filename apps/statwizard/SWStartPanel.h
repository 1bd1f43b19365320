// The wizard's first page: the kind (Test, Interval, Distribution, Inv.
// Distribution), the operation of that kind and, for the operations whose
// data may come as lists or as summary values, the List / Variable choice.
#pragma once

#include <memory>

#include "apps/statwizard/SWPanel.h"

class SWLabeledCombo;
class SWRadioButtonGroup;

class SWStartPanel : public SWPanel {
public:
    static constexpr unsigned short kTypeId = 547;
    static constexpr unsigned short kOperationId = 542;
    static constexpr unsigned short kListId = 544;
    static constexpr unsigned short kVariableId = 545;
    static constexpr int kListMode = 44;
    static constexpr int kVariableMode = 45;

    // sheet: the wizard works on a spreadsheet, where the data are always
    // given as cell ranges and values (Variable).
    SWStartPanel(const KitRect& r, int kind, int sheet);
    ~SWStartPanel() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    const char* GetDescription() override;
    void GetShortDescription(char* out) override;
    void FocusCurrentThing() override;
    void ResetComboBoxHeights() override;

    // Shows the List / Variable choice only where the operation offers it.
    void RefreshArgumentCombo();
    // Refills the operation combo with the kind's operations, the first chosen.
    void RefreshTypePick(int kind);

    int Operation() const { return operation; }
    int ArgumentMode() const { return argumentMode; }
    SWLabeledCombo* TypeCombo() const { return typeCombo.get(); }
    SWLabeledCombo* OperationCombo() const { return operationCombo.get(); }
    SWRadioButtonGroup* RadioGroup() const { return radioGroup.get(); }

private:
    std::unique_ptr<SWLabeledCombo> typeCombo;
    std::unique_ptr<SWLabeledCombo> operationCombo;
    std::unique_ptr<SWRadioButtonGroup> radioGroup;
    int operation = -1;
    int argumentMode = kListMode;
    int sheet = 0;
};
