// "Dynamic Graph": the settings of the graph's modify mode (the names of the
// two modify variables, start, end and step of each, automatic redraw).
// OK (1020) writes them all once every field passed its check; Cancel
// (1003) writes nothing.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"

class KitRadioButton;

class ModifyDialog : public InputDialogFields {
public:
    static constexpr unsigned short kOkModify = 1020;
    // Field rows: 0 and 4 the names, 1-3 and 5-7 start, end and step.
    static constexpr int kRows = 8;

    ModifyDialog();
    unsigned short Message(const KitMessage& m) override;

    KitRadioButton* autoButton = nullptr;
    KitRadioButton* manualButton = nullptr;
    // Start 1, End 1, Step 1, Start 2, End 2, Step 2.
    obcd values[6]{};

protected:
    int CheckAndWrite() override;
    void Committed(int index, const obcd& value) override;

private:
    static bool IsNameRow(int row) { return row == 0 || row == 4; }
    static int ValueSlot(int row) { return row < 4 ? row - 1 : row - 2; }
    // An emptied field gets its last value or name back.
    void RestoreEmptyField();
};
