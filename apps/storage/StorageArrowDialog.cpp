#include "apps/storage/StorageArrowDialog.h"

#include <cstring>
#include <string>

#include "apps/storage/StorageDialogButtons.h"
#include "core/CalculatorCharset.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "mathedit/windows/TextMathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"

StorageArrowDialog::StorageArrowDialog(const char* title, const char* promptText, char* buffer, int dialogType,
                                       int limit, KeypadState keypad, bool selectAll)
    : QDDialog(0, 1, title, nullptr, 4, keypad), text(buffer), maxLength(limit) {
    const KitRect& c = clientRect;
    const bool hasPrompt = promptText && *promptText;
    auto* prompt = new KitPrompt((short)(c.left + 10), (short)(c.top + 5), (short)(fullRect.right - c.left - 12),
                                 hasPrompt ? promptText : "", 0, 0x2041, nullptr);
    const short row = (short)(prompt->fullRect.bottom + (hasPrompt ? 9 : 3));
    // Without a text the prompt only keeps its room: no empty label.
    if (hasPrompt)
        Add(prompt, 0);
    else
        delete prompt;
    static const int labels[] = {151, 129, 1360};
    const int type = dialogType >= 0 && dialogType <= 2 ? dialogType : TypeRename;
    auto* label = new KitPrompt((short)(c.left + 10), row, GetLangText(labels[type]), 0, 0x2041, nullptr);
    Add(label, 0);
    const auto button = [&](short x, int message, unsigned short id) {
        AddBottomButton(this, x, message, id)->RemoveStatus(StatusAcceptsFocus);
    };
    if (type == TypeSearch) {
        button((short)(c.left + 5), 146, 1006);
        button((short)(c.left + (c.right - c.left + 1) / 2 - 48), 1363, 1007);
    } else {
        button((short)(c.left + 5), 93, 1002);
    }
    button((short)(c.right - 100), 94, 1003);

    const short limitChars = (short)(limit > 0x7FFF ? 0x7FFF : limit);
    const KitRect area((short)(label->fullRect.right + 2), (short)(row - 6), (short)(c.right - 5), (short)(row + 19));
    // Framed as an edit box, as the save form's name field is, so that the
    // user sees where the name goes also while it is empty. The inset keeps
    // the text 2 pixels in from the edges and selects the whole name when
    // the line takes the focus.
    field = new TabArrowMathWindowQD(area, TabArrowMathWindowQD::JustifyLeft, IdText, KitThing::BorderThin, false,
                                     MathWindowSingleLine, limitChars, limitChars, selectAll ? 1 : 0, 0, 0);
    field->id = IdField;
    KitRect inner((short)(area.left + 2), (short)(area.top + 1), (short)(area.right - 2), (short)(area.bottom + 1));
    input = new TextMathWindowQD(inner, true, IdText, false, MathWindowSingleLine, limitChars, limitChars, 0, 0, 0);
    input->SetDisplayBox(false);
    field->SetMathWindow(input);
    if (buffer && *buffer) SetName(buffer);
    Add(field, 0);
    SetDefaultFocus(field);
    if (selectAll) keypadToggleAllowed = true;
}

void KeepNameByteLimit(MathWindowQD* input, int maxLength) {
    // The window counts characters; the caller's buffer counts bytes.
    if (!input || input->GetRawText(false).ByteLength() <= maxLength) return;
    input->OnUndo();
    const QDString now = input->GetRawText(false);
    if (now.ByteLength() <= maxLength) return;
    // The undo swaps with a state that was over the limit as well (edits
    // came faster than their notices): keep the whole characters that fit.
    const unsigned char* t = reinterpret_cast<const unsigned char*>(now.Text());
    int kept = 0;
    while (kept < now.ByteLength()) {
        const int step = IsLeadByte(t[kept]) && kept + 1 < now.ByteLength() ? 2 : 1;
        if (kept + step > maxLength) break;
        kept += step;
    }
    input->SetMathObject(QDString(std::string(now.Text(), (size_t)kept).c_str()), false);
}

void StorageArrowDialog::SetName(const char* name) {
    if (!input) return;
    input->SetMathObject(QDString(name), false);
    // The caret follows the new text: left where it was, it pointed into
    // the text replaced, and the first letter typed landed inside the name.
    input->SetCursorLocation(CursorLocation(input->content, input->content->m_length));
}

void StorageArrowDialog::KeepByteLimit() { KeepNameByteLimit(input, maxLength); }

QDString StorageArrowDialog::FieldText() { return input ? input->GetRawText(false) : QDString(); }

unsigned short StorageArrowDialog::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgTextChanged:
        if (input && m.source == input) KeepByteLimit();
        return QDDialog::Message(m);
    case MsgGainFocus: {
        const unsigned short r = QDDialog::Message(m);
        if (input && input->GetRawText(false).ByteLength() == 0) {
            input->SetCursorLocation(CursorLocation(input->content, 0));
            input->tapState = 3;
        }
        return r;
    }
    case SignalType(1002):
    case SignalType(1006):
    case SignalType(1007): {
        const QDString typed = FieldText();
        const size_t n = (size_t)typed.ByteLength();
        if (n == 0) return 0;
        if (text) {
            const size_t kept = n > (size_t)maxLength ? (size_t)maxLength : n;
            std::memcpy(text, typed.Text(), kept);
            text[kept] = 0;
        }
        return QDDialog::Message(m);
    }
    case MsgFieldDone:
    case MsgTextEnter:
        if (FieldText().ByteLength() > 0) MoveFocusTree(this);
        return 0;
    default:
        return QDDialog::Message(m);
    }
}
