// A small dialog that asks for one expression: a title, an optional label
// and one edit field, OK and Cancel.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitString;

class VerifyInputPopup : public QDDialog {
public:
    enum : unsigned short { IdField = 800 };
    // label: a message number, or -1 for no label.
    VerifyInputPopup(const char* title, int label);

    // The typed text (the non-empty field texts joined).
    QDString GetString() const;

    KitString* field = nullptr;
};

// Runs the popup modally: 1002 for OK, 1003 for Cancel.
int RunVerifyInputPopup(VerifyInputPopup* popup);
// Stands in for the user (tests): fills the popup and answers the button;
// null shows it.
using VerifyInputRunner = int (*)(VerifyInputPopup* popup);
VerifyInputRunner SetVerifyInputRunner(VerifyInputRunner runner);
