// Stores a shown number (an element's weight or a constant's value) as a
// real into a main-memory variable the user names ("folder\name" or a
// name). Errors leave the dialog open with its entries.
#pragma once

#include <string>

#include "apps/system/dialogs/QDAutoFitDialog.h"

class KitString;

class QuarkelStoreDialog : public QDAutoFitDialog {
public:
    // label: the message over the value (-1 for none). The value's text is
    // copied, so the caller may let it go before the run.
    QuarkelStoreDialog(int label, const char* value);

    unsigned short Message(const KitMessage& m) override;
    // OK: writes the variable; 0 when stored, else the error was shown.
    unsigned short ValidateItems() override;

    KitString* VariableField() const { return variable; }
    const std::string& Value() const { return value; }

    // Writes the number text into the variable: 0, or the error number to
    // show (35 reserved name, 47 locked, 64 in use, 4 no memory, 38 no
    // name or one too long).
    static int StoreValue(const std::string& entry, const char* shown);

private:
    void Browse();

    KitString* variable = nullptr;
    std::string value;
};
