// The financial format dialog: the nine financial set-up flags of the
// record "FinaForm" on two tabbed pages. Every read and write goes through
// a freshly loaded system format.
#pragma once

#include "apps/system/setup/SetupDialog.h"

class FinancialFormat;

class SETupFNMain : public SetupDialog {
public:
    static constexpr unsigned short NotebookId = 3003;
    static constexpr unsigned short CopyFieldsId = 1090;

    SETupFNMain();

    void UpdateUI(FinancialFormat& format);
    void UpdateSettings();
    void WriteSettings() override { UpdateSettings(); }
    void ShowDefaults() override;

    // The list of financial flag i (0-7; none for 8, the check box).
    KitComboBox* FlagBox(int i) const { return i >= 0 && i < 8 ? boxes[i] : nullptr; }
    KitCheckBox* CopyFieldsBox() const { return copyFields; }

private:
    KitComboBox* boxes[8] = {};
    KitCheckBox* copyFields = nullptr;
};
