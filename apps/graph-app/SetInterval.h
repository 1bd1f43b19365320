// The histogram interval dialog "Set Interval": the start of the first bar
// (HStart) and the width of the bars (HStep), shown from the stored values
// and stored back as system reals E4 94 and E4 95 when OK finds both valid.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"

class SetInterval : public InputDialogFields {
public:
    static constexpr unsigned short kHStartId = 100;
    static constexpr unsigned short kHStepId = 101;
    // Answer of a dialog closed from outside (message 6) while closeFlag is
    // set.
    static constexpr unsigned short kClosed = 1167;

    explicit SetInterval(bool closeFlag);

    unsigned short Message(const KitMessage& m) override;
    // Checks the HStart field (1) or the HStep field (any other) and stores
    // its value: 0, or the error, which is shown with the focus back in the
    // field: 2 empty, 17 a complex value, 51 out of range (or a step not
    // above 0), 4 no memory, or the evaluation's own.
    int CheckData(int field);

protected:
    int CheckAndWrite() override;

private:
    // Puts the focus into field index with its whole text selected.
    void FocusSelected(int index);

    bool firstFocus = true;
    bool closeFlag = false;
};

// Runs the dialog modally: 1002 after OK, 1003 after Cancel, 1167 when it
// was closed from outside with closeOn6.
unsigned short RunSetInterval(bool closeOn6);
