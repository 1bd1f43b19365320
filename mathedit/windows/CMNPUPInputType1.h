// The common one-line text input popup: a title, a prompt and an edit
// field; OK takes the text only when something was typed, Cancel leaves
// the caller's buffer as it was. Run modally it answers 1002 for OK.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitSignal.h"

class KitString;

class CMNPUPInputType1 : public QDDialog {
public:
    enum : unsigned short { IdField = 3002 };
    static constexpr unsigned short MsgOkClicked = SignalType(1002);
    static constexpr unsigned short MsgFieldDone = SignalType(IdField, 13);

    // buffer holds maxLength bytes and the terminator: the field takes at
    // most maxLength bytes (a two-byte character counts 2). Its text is the
    // field's first content.
    CMNPUPInputType1(const char* title, const char* prompt, char* buffer, int maxLength, KeypadState keypad);

    unsigned short Message(const KitMessage& m) override;

    KitString* field = nullptr;
    char* buffer = nullptr;
    int limit = 0;
};
