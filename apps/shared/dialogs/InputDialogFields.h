// The shared base of the graph application's number dialogs: a column of
// number fields that the cursor keys walk, whose EXE evaluates the typed
// text into one finite real and shows it back with 15 digits, and the
// shared OK and Cancel buttons and labels. A dialog writes its caller's
// values only when its OK checks pass.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitSignal.h"

class LineEdit;

class InputDialogFields : public QDDialog {
public:
    static constexpr unsigned short kOk = 1002;
    static constexpr unsigned short kCancel = 1003;
    static constexpr unsigned short kOkClicked = SignalType(kOk);
    static constexpr int kMaxFields = 8;

    InputDialogFields(DialogSize size, DialogPosition position, const char* title, KeypadState keypad);

    unsigned short Message(const KitMessage& m) override;

    // The fields top to bottom.
    int FieldCount() const { return count; }
    LineEdit* Field(int i) const { return i >= 0 && i < count ? fields[i] : nullptr; }
    // Index of the field with the control id, or -1.
    int IndexOfId(unsigned short id) const;

    // Evaluates the text of a field into one finite real: 0 with value, or
    // the error number (shown, the field then has the focus).
    int EvaluateField(int index, obcd& value, bool showError);
    // Puts value into field index as its 15-digit text, which also becomes
    // the text Esc brings back.
    void ShowValue(int index, const obcd& value);
    // Moves the focus to field index (marked as reached by key) or, for an
    // index past the last field, to the dialog itself.
    void FocusField(int index);
    // EXE in the last field, once its value passes, presses OK: for a
    // dialog asked for one value, where a second EXE would be a step the
    // user never sees.
    void TakeValueOnExe() { exeTakesValue = 1; }

protected:
    // Fields and labels go into the dialog, or into container when given.
    LineEdit* AddField(const KitRect& r, const char* text, unsigned short id, short maxLength = 1365,
                       int option = 1, unsigned short style = 0x2102);
    void AddLabel(short x, short y, const char* text, short* right = nullptr);
    KitThing* container = nullptr;
    // OK at (L + 5, B - 40), Cancel at (R - 100, B - 40).
    void AddOkCancel();
    // A value that EXE committed in field index; the range dialog keeps it.
    virtual void Committed(int index, const obcd& value);
    // OK: 1 to close with 1002, 0 to stay open with the action keys reset,
    // -1 to stay open as they are.
    virtual int CheckAndWrite() = 0;

    // Sends the cursor-to-end key to the default focus field at the first
    // focus of the dialog.
    int cursorToEndOnFirstFocus = 0;

private:
    void Commit(int index);

    int exeTakesValue = 0;

    LineEdit* fields[kMaxFields] = {};
    int count = 0;
};

// The 15-digit text of a value, as the number fields show it.
void InputDialogValueText(const obcd& value, char* out, int size);
