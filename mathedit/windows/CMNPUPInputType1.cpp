/*
 * Lays out a one-line input dialog and copies the typed text to the caller on OK. The constructor
 * places label, buttons and field inside the client rectangle and gives the field the default
 * focus. Message handles OK and the field's own finish signal, and leaves the rest, Cancel
 * included, to QDDialog.
 */
#include "mathedit/windows/CMNPUPInputType1.h"

#include <cstring>

#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"

// A negative maxLength counts as 0, so the later cast of limit to size_t cannot become a huge
// count.
CMNPUPInputType1::CMNPUPInputType1(const char* title, const char* prompt, char* out, int maxLength,
                                   KeypadState keypad)
    : QDDialog(0, 1, title, nullptr, 0, keypad), buffer(out), limit(maxLength < 0 ? 0 : maxLength) {
    const KitRect& c = clientRect;
    // Without a prompt the field takes the whole line: an empty label
    // has no width to stand after.
    short fieldLeft = (short)(c.left + 5);
    if (prompt && *prompt) {
        auto* label = new KitPrompt((short)(c.left + 5), (short)(c.top + 22), prompt, 0, 0x41, nullptr);
        Add(label, 0);
        fieldLeft = (short)(label->fullRect.right + 2);
    }
    const short bottom = (short)(c.bottom - 40);
    auto* ok = new KitTextButton(KitRect((short)(c.left + 5), bottom, (short)(c.left + 102), (short)(bottom + 34)),
                                 GetLangText(93), 1002, 0x8080, 0xFFFF);
    auto* cancel = new KitTextButton(KitRect((short)(c.right - 100), bottom, (short)(c.right - 3), (short)(bottom + 34)),
                                     GetLangText(94), 1003, 0x8080, 0xFFFF);
    ok->RemoveStatus(StatusAcceptsFocus);
    cancel->RemoveStatus(StatusAcceptsFocus);
    Add(ok, 0);
    Add(cancel, 0);
    field = new KitString(KitRect(fieldLeft, (short)(c.top + 19), (short)(c.right - 5),
                                  (short)(c.top + 44)),
                          buffer ? buffer : "", IdField, 258, (short)limit, 1);
    Add(field, 0);
    SetDefaultFocus(field);
}

unsigned short CMNPUPInputType1::Message(const KitMessage& m) {
    if (m.type == MsgOkClicked) {
        const char* text = field ? field->GetText() : nullptr;
        // Empty text ends here: QDDialog does not see the OK and the buffer stays untouched.
        if (!text || !*text) return 0;
        // The field counts bytes, so the text fits the caller's buffer.
        if (buffer) {
            // With limit 10, at most 10 bytes are copied and the terminator lands at index 10 at
            // the latest.
            const size_t n = strnlen(text, static_cast<size_t>(limit));
            std::memcpy(buffer, text, n);
            buffer[n] = 0;
        }
        return QDDialog::Message(m);
    }
    if (m.type == MsgFieldDone) {
        const char* text = field ? field->GetText() : nullptr;
        // The focus moves on only when the field holds text; either way the message does not reach
        // QDDialog.
        if (text && *text) MoveFocusTree(this);
        return 0;
    }
    return QDDialog::Message(m);
}
