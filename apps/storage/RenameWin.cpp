/*
 * Builds the popup in the constructor and answers two signals in Message. A nonempty name is
 * copied out before OK reaches the base dialog, so the caller's buffer must outlive the popup.
 */
#include "apps/storage/RenameWin.h"

#include <cstring>

#include "apps/storage/StorageDialogButtons.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"

RenameWin::RenameWin(const char* title, const char* oldName, char* out, int bytes)
    : QDDialog(0, 1, title, nullptr, 4, KeypadPage0 + 5), result(out), size(bytes) {
    const KitRect& c = clientRect;
    auto* old = new KitPrompt((short)(c.left + 10), (short)(c.top + 5), oldName ? oldName : "", 0, 0x2041, nullptr);
    Add(old, 0);
    // Positions chain from the items built before: the row from the old name's bottom, the field's
    // left edge from the width of the translated label.
    const short row = (short)(old->fullRect.bottom + 6);
    auto* to = new KitPrompt((short)(c.left + 10), row, GetLangText(151), 0, 0x2041, nullptr);
    Add(to, 0);
    AddOkCancelButtons(this);
    field = new KitString(KitRect((short)(to->fullRect.right + 4), (short)(row - 4), (short)(c.right - 5),
                                  (short)(row + 21)),
                          "", IdField, 258, 8, 1);
    Add(field, 0);
    SetDefaultFocus(field);
}

unsigned short RenameWin::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(1002): {
        const char* text = field ? field->GetText() : nullptr;
        if (!text || !*text) return 0;
        // The field keeps 8 characters, but the caller's buffer decides.
        if (result && size > 0) {
            // With size 9 at most 8 bytes are copied; strncpy adds no terminator when the name
            // fills them, so the next line does.
            std::strncpy(result, text, (size_t)size - 1);
            result[size - 1] = 0;
        }
        return QDDialog::Message(m);
    }
    case MsgFieldDone: {
        const char* text = field ? field->GetText() : nullptr;
        if (text && *text) MoveFocusTree(this);
        return 0;
    }
    default:
        return QDDialog::Message(m);
    }
}
