// The storage manager's one-line name input (rename, create folder,
// search): a prompt, a labelled entry line and its buttons. A button that
// ends it copies the line's text into the caller's buffer; an empty line
// ignores the press. An edit that takes the text past the byte limit is
// taken back at once.
#pragma once

#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitSignal.h"

class TabArrowMathWindowQD;
class MathWindowQD;

// Takes an edit of a one-line name input back when it made the text longer
// than maxBytes (the window itself counts characters).
void KeepNameByteLimit(MathWindowQD* input, int maxBytes);

class StorageArrowDialog : public QDDialog {
public:
    enum : int { TypeRename = 0, TypeCreateFolder = 1, TypeSearch = 2 };
    // The entry line's container and the text window inside it.
    enum : unsigned short { IdField = 3002, IdText = 2202 };
    static constexpr unsigned short MsgFieldDone = SignalType(IdField, 13);
    static constexpr unsigned short MsgTextEnter = SignalType(IdText);
    static constexpr unsigned short MsgTextChanged = 3849;

    // text holds maxLength bytes and the terminator. selectAll: the whole
    // name is selected when the line takes the focus.
    StorageArrowDialog(const char* title, const char* promptText, char* text, int dialogType, int maxLength,
                       KeypadState keypad, bool selectAll);

    unsigned short Message(const KitMessage& m) override;

    // Shows name in the entry line with the caret after it.
    void SetName(const char* name);

    // The whole text of the entry line.
    QDString FieldText();

    // Takes an edit past the byte limit back.
    void KeepByteLimit();

    TabArrowMathWindowQD* field = nullptr;
    MathWindowQD* input = nullptr;
    char* text = nullptr;
    int maxLength = 0;
};
