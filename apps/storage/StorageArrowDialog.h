// The storage manager's one-line name input (rename, create folder,
// search): a prompt, a labelled field and its buttons. A button that ends
// it copies the field's text into the caller's buffer; an empty field
// ignores the press.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitString;

class StorageArrowDialog : public QDDialog {
public:
    enum : int { TypeRename = 0, TypeCreateFolder = 1, TypeSearch = 2 };
    enum : unsigned short { IdField = 3002 };
    static constexpr unsigned short MsgFieldDone = 128 + IdField * 16 + 13;

    // text holds maxLength bytes and the terminator.
    StorageArrowDialog(const char* title, const char* promptText, char* text, int dialogType, int maxLength,
                       KeypadState keypad, bool selectAll);

    unsigned short Message(const KitMessage& m) override;

    KitString* field = nullptr;
    char* text = nullptr;
    int maxLength = 0;
};
