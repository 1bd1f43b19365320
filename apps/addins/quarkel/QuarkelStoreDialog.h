// Stores a shown number (an element's weight or a constant's value) as a
// real into a main-memory variable the user names ("folder\name" or a
// name). Errors leave the dialog open with its entries.
#pragma once

#include <string>

#include "apps/shared/dialogs/QDAutoFitDialog.h"

class QDMCSVarEdit;

class QuarkelStoreDialog : public QDAutoFitDialog {
public:
    // label: the message over the value (-1 for none). The value's text is
    // copied, so the caller may let it go before the run.
    QuarkelStoreDialog(int label, const char* value);

    unsigned short Message(const KitMessage& m) override;
    // OK: checks the name, then writes the variable; 0 when stored, else
    // the refusal was shown.
    unsigned short ValidateItems() override;

    QDMCSVarEdit* VariableField() const { return variable; }
    const std::string& Value() const { return value; }

    // Writes the number text into the variable of a checked name (an
    // empty folder is the current one): 0, or the error number to show (35
    // reserved name or system variable, 47 locked, 64 in use, 4 no memory).
    static int StoreValue(const char* folder, const char* name, const char* shown);

private:
    void Browse();

    QDMCSVarEdit* variable = nullptr;
    std::string value;
};
