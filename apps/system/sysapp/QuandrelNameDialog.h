// The user-name dialog: one line that refuses the characters a file name
// cannot hold, and Set, which stores the name in "resources\qdname" (its
// bytes and a zero byte). The System application's User Name command
// needs the calculator, so nothing here opens it.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitString.h"

class KitButton;

// The name edit: drops the characters that cannot stand in a file name,
// types the two-byte x, y and z as plain letters, and refuses pasting.
class AsciiString : public KitString {
public:
    using KitString::KitString;
    unsigned short Message(const KitMessage& m) override;
};

class QuandrelNameDialog : public QDDialog {
public:
    enum : unsigned short { SetId = 1023, EditId = 1933 };
    static constexpr int kMaxName = 79;

    QuandrelNameDialog();
    unsigned short Message(const KitMessage& m) override;
    unsigned short Execute() override;

    KitThing* setButton = nullptr;
    AsciiString* edit = nullptr;
};

// Stores the name as "resources\qdname". The new contents replace the old
// only once they are written whole, so a failure keeps the old name.
// Answers 0 or the drive's (negative) error.
int StoreUserName(const char* name);
