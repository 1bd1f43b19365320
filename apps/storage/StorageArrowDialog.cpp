#include "apps/storage/StorageArrowDialog.h"

#include <cstring>

#include "apps/storage/StorageDialogButtons.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"

StorageArrowDialog::StorageArrowDialog(const char* title, const char* promptText, char* buffer, int dialogType,
                                       int limit, KeypadState keypad, bool selectAll)
    : QDDialog(0, 1, title, nullptr, 4, keypad), text(buffer), maxLength(limit) {
    const KitRect& c = clientRect;
    const bool hasPrompt = promptText && *promptText;
    auto* prompt = new KitPrompt((short)(c.left + 10), (short)(c.top + 5), (short)(fullRect.right - c.left - 12),
                                 hasPrompt ? promptText : "", 0, 0x2041, nullptr);
    Add(prompt, 0);
    const short row = (short)(prompt->fullRect.bottom + (hasPrompt ? 9 : 3));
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
    field = new KitString(KitRect((short)(label->fullRect.right + 2), (short)(row - 6), (short)(c.right - 5), (short)(row + 19)),
                          buffer ? buffer : "", IdField, 258, (short)limit, 1);
    Add(field, 0);
    SetDefaultFocus(field);
    if (selectAll) keypadToggleAllowed = true;
}

unsigned short StorageArrowDialog::Message(const KitMessage& m) {
    switch (m.type) {
    case SignalType(1002):
    case SignalType(1006):
    case SignalType(1007): {
        const char* typed = field ? field->GetText() : nullptr;
        if (!typed || !*typed) return 0;
        if (text) {
            const size_t n = std::strlen(typed);
            std::memcpy(text, typed, (n > (size_t)maxLength ? (size_t)maxLength : n));
            text[n > (size_t)maxLength ? maxLength : n] = 0;
        }
        return QDDialog::Message(m);
    }
    case MsgFieldDone: {
        const char* typed = field ? field->GetText() : nullptr;
        if (typed && *typed) MoveFocusTree(this);
        return 0;
    }
    default:
        return QDDialog::Message(m);
    }
}
