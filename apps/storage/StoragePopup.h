// The message boxes of the storage side: a title, an optional sub text on
// one shortened line (the item's name), a message and OK with Skip and/or
// Cancel by kind. They answer 1002 OK, 1009 Skip, 1003 Cancel.
#pragma once

#include "mathedit/windows/QDDialog.h"

class QDStrings;

class StoragePopup : public QDDialog {
public:
    // Kind 0 OK and Skip, 1 OK, Skip and Cancel, 2 OK and Cancel, any
    // other OK alone.
    StoragePopup(const char* title, const char* subText, const char* message, int kind);
    ~StoragePopup() override;
    // No keypad handling: straight to the plain dialog's.
    unsigned short Message(const KitMessage& m) override;

    QDStrings* subText = nullptr;
};

// Shows the popup modally; the answer is the button id.
int DispNameErrWin(const char* title, const char* subText, const char* message, int kind);
// "ERROR!" over the name with its kind's suffix (and ".xqd" when asked)
// and the error's message.
void ImportExportErrWin(const char* name, int errorNumber, int dataKind, int addExtension);
