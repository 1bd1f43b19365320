// A small dialog that asks for one expression: a title, an optional prompt
// and one edit field, OK and Cancel. Main's interactive commands use it.
// Laid out for the 320 x 528 screen and moved to the middle of a larger
// upright one.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitString;

class VerifyInputPopup : public QDDialog {
public:
    enum : unsigned short { IdField = 800, IdOK = 1002, IdCancel = 1003 };
    static constexpr short MaxCharacters = 1365;

    // prompt: a message number, or -1 for no prompt.
    VerifyInputPopup(const char* title, int prompt);

    // EXE in the field ends the dialog as OK does.
    unsigned short Message(const KitMessage& m) override;

    // The non-empty texts of the edit fields, joined in child order.
    QDString GetString() const;

    KitString* field = nullptr;
};

// Runs the popup modally: 1002 for OK, 1003 for Cancel.
int RunVerifyInputPopup(VerifyInputPopup* popup);
// Stands in for the user (tests): fills the popup and answers the button;
// null shows it.
using VerifyInputRunner = int (*)(VerifyInputPopup* popup);
VerifyInputRunner SetVerifyInputRunner(VerifyInputRunner runner);
