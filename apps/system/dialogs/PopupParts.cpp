/*
 * Helpers that create a control, add it to the given window and return it for further setup.
 * Positions come from the window's client rectangle at the time of the call, so a dialog must have
 * its final size first.
 */
#include "apps/system/dialogs/PopupParts.h"

#include <cstdio>

#include "system/Messages.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitWindow.h"

namespace popup {

// The text goes in through DataSet with the copy style set, so the caller may reuse its buffer
// afterwards. A null text shows as an empty box.
KitTextBox* AddText(KitWindow* dialog, const KitRect& r, const char* text, unsigned short style) {
    auto* box = new KitTextBox(r, 0, static_cast<unsigned short>(style | KitTextBox::StyleCopyText), nullptr, 1000);
    box->DataSet(text ? text : "");
    dialog->Add(box, 0);
    return box;
}

KitTextButton* AddButton(KitWindow* dialog, Place place, int textMessage, unsigned short id) {
    const KitRect& c = dialog->clientRect;
    // Left is the default. With a client area from 0 to 298 the left button starts at 5 and the
    // right one at 198.
    short left = static_cast<short>(c.left + 5);
    if (place == Place::Right) left = static_cast<short>(c.right - 100);
    if (place == Place::Centre) left = static_cast<short>(c.left + c.Width() / 2 - 48);
    const short top = static_cast<short>(c.bottom - 40);
    auto* b = new KitTextButton(KitRect(left, top, static_cast<short>(left + 97), static_cast<short>(top + 34)),
                                GetLangText(textMessage), id, 0x8080, 0xFFFF);
    dialog->Add(b, 0);
    return b;
}

const char* WithEllipsis(int message, char* buffer, int size) {
    // snprintf stays within size bytes, so a message too long for the buffer is cut at its end.
    // The result is the caller's own buffer and lives only as long as that does.
    std::snprintf(buffer, static_cast<size_t>(size), "%s\xEE\x8F", GetLangText(message));
    return buffer;
}

} // namespace popup
