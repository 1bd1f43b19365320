/*
 * Runs the number fields of a dialog: it creates them, walks the focus between them and turns
 * their text into values. Fields report keys as signals carrying their control id, which Message
 * maps to an index in the shared field list. EXE leads to Commit, which evaluates the text, writes
 * the value back in its 15-digit form, tells the derived class through Committed and moves on to
 * the next field. OK runs the derived class's CheckAndWrite first and reaches QDDialog only when
 * that answers more than 0. Fields must be added from top to bottom, because the order of adding
 * is the order of walking.
 */
#include "apps/shared/dialogs/InputDialogFields.h"

#include <cstring>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"

void InputDialogValueText(const obcd& value, char* out, int size) {
    // Even the empty string needs one byte, so a size of 0 must not reach the write below.
    if (size <= 0)
        return;
    out[0] = 0;
    // The converter takes a pointer to a non-const value, so it works on a copy.
    obcd v = value;
    QD_15digit_OBC(&v, out, size);
}

InputDialogFields::InputDialogFields(DialogSize size, DialogPosition position, const char* title,
                                     KeypadState keypad)
    : QDDialog(size, position, title, nullptr, 4, keypad) {}

int InputDialogFields::IndexOfId(unsigned short id) const {
    for (int i = 0; i < count; ++i)
        if (fields[i]->id == id)
            return i;
    return -1;
}

LineEdit* InputDialogFields::AddField(const KitRect& r, const char* text, unsigned short id, short maxLength,
                                      int option, unsigned short style) {
    auto* field = new LineEdit(r, text ? text : "", id, style, maxLength, option);
    (container ? container : this)->Add(field, 0);
    // The list holds kMaxFields entries. A field beyond that is still added to the window, but
    // Field and IndexOfId do not find it and the keys do not walk to it.
    if (count < kMaxFields)
        fields[count++] = field;
    return field;
}

void InputDialogFields::AddLabel(short x, short y, const char* text, short* right) {
    // The label keeps a copy: callers pass texts they build on the stack.
    auto* label = new KitPrompt(x, y, text ? text : "", 0, 0x4041 | KitPrompt::StyleCopyText, nullptr, nullptr,
                                nullptr, 0, 0xE71C);
    (container ? container : this)->Add(label, 0);
    if (right)
        *right = label->fullRect.right;
}

void InputDialogFields::AddOkCancel() {
    const KitRect c = clientRect;
    const short top = static_cast<short>(c.bottom - 40);
    // Unlike fields and labels, the buttons go into the dialog itself even when container is set.
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), kOk, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), kCancel, 0x8080, 0xFFFF),
        0);
}

int InputDialogFields::EvaluateField(int index, obcd& value, bool showError) {
    LineEdit* f = Field(index);
    // A missing field answers a nonzero number, so callers that test for 0 treat it as a failure;
    // no error window appears for it.
    if (!f)
        return 32;
    const int error = ExecuteToOBCD(f->GetText() ? f->GetText() : "", value, 1);
    if (error && showError) {
        ErrWin(error, 0);
        FocusField(index);
    }
    return error;
}

void InputDialogFields::ShowValue(int index, const obcd& value) {
    LineEdit* f = Field(index);
    if (!f)
        return;
    char text[64];
    InputDialogValueText(value, text, sizeof text);
    // Setting the backup along with the text makes Esc return to this value and not to what was
    // typed before it.
    f->DataSetBackup(text);
}

void InputDialogFields::FocusField(int index) {
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    if (LineEdit* f = Field(index)) {
        pm->MoveFocusTree(f);
        // A tap that follows places the cursor rather than selecting.
        f->tapToEdit = 1;
    } else {
        pm->MoveFocusTree(this);
    }
}

void InputDialogFields::Committed(int, const obcd&) {}

void InputDialogFields::Commit(int index) {
    LineEdit* f = Field(index);
    // An empty field is not an error here: it is passed over without evaluation and without a call
    // to Committed, and the focus moves on.
    if (f->Length() > 0) {
        obcd value{};
        // The error has been shown and the focus set to this field, so moving on would take the
        // user away from the text to correct.
        if (EvaluateField(index, value, true))
            return;
        ShowValue(index, value);
        Committed(index, value);
        // True only for the last field: with two fields, index 0 gives 1 and goes on normally,
        // index 1 gives 2 and presses OK. Without a message queue the code falls through to the
        // redraw and the focus change.
        if (exeTakesValue && index + 1 == count) {
            // Queued as the OK button sends it: the run ends with its answer.
            if (KitMessageQueue* q = MessageQueue()) {
                KitMessage ok(kOkClicked, this, this, kOk);
                q->Push(&ok);
                return;
            }
        }
        if (Screen())
            Screen()->Invalidate(fullRect);
        Draw();
    }
    // After the last field this index has no field, and FocusField gives the focus to the dialog
    // itself.
    FocusField(index + 1);
}

unsigned short InputDialogFields::Message(const KitMessage& m) {
    if (m.type == kOkClicked) {
        const int ok = CheckAndWrite();
        if (ok > 0)
            return QDDialog::Message(m);
        if (ok == 0)
            actionKeys.ResetKeyPushedStatus();
        return 0;
    }
    if (m.type == MsgGainFocus && cursorToEndOnFirstFocus) {
        // Cleared before the message is passed on, so that another focus message arriving
        // meanwhile does not send the key again.
        cursorToEndOnFirstFocus = 0;
        const unsigned short r = QDDialog::Message(m);
        // The key follows the base class's focus handling, so that the cursor position it sets is
        // the one that stays.
        if (LineEdit* f = Field(0)) {
            KitMessage end(MsgKeyDown, f, this);
            end.SetKeyMessage(603);
            f->Message(end);
        }
        return r;
    }
    if (m.type >= 128) {
        // Control ids reach past the range of a signed type word.
        const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
        const unsigned short n = static_cast<unsigned short>(m.type & 15);
        const int index = IndexOfId(id);
        if (index >= 0) {
            switch (n) {
            // Code 11 steps to the field before and code 12 to the one after. At either end the
            // focus stays where it is, but the signal is still used up.
            case 11:
                if (index > 0)
                    FocusField(index - 1);
                return 0;
            case 12:
                if (index + 1 < count)
                    FocusField(index + 1);
                return 0;
            case 13: Commit(index); return 0;
            default: break;
            }
        }
    }
    // Signals from ids outside the field list, such as Cancel, and field codes other than 11 to 13
    // are left to QDDialog.
    return QDDialog::Message(m);
}
