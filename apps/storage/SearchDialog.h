// The search popup of the Files dialog's main-memory form: "Name:" and an
// entry line of at most 20 bytes starting with the last search, then
// Search (from the top), Next (after the selected line) and Cancel. Search
// and Next hand the typed text back; an empty line ignores them.
#pragma once

#include "apps/storage/StorageArrowDialog.h"
#include "core/QDString.h"

class SearchDialog : public StorageArrowDialog {
public:
    enum : int { MaxSearchLength = 20 };

    SearchDialog(const char* title, QDString* searchText, KeypadState keypad);

    unsigned short Message(const KitMessage& m) override;

    QDString* searchText = nullptr;
    char typed[MaxSearchLength + 1] = {};
};
