/*
 * Holds a private copy of dropped text until a widget asks for it. The constructor leaves the
 * handler hidden and unable to take the focus; Activate stores the text and turns those abilities
 * on, and Message then answers each request with a fresh clipboard.
 */
#include "toolkit/widgets/KitWindowsDropHandler.h"

#include <cstring>

#include "core/QDClipboard.h"
#include "core/storage/SystemHeap.h"
#include "toolkit/kit/KitGlobals.h"

KitWindowsDropHandler::KitWindowsDropHandler() : KitThing(0, BorderNone) {
    RemoveStatus(StatusVisible | StatusSelectable | StatusAcceptsFocus);
    const short w = static_cast<short>(KIT_VIRTUAL_XSIZE), h = static_cast<short>(KIT_VIRTUAL_YSIZE);
    fullRect = KitRect(static_cast<short>(w - 28), static_cast<short>(h - 8), static_cast<short>(w - 24),
                       static_cast<short>(h - 1));
    clipRect = fullRect;
    clientRect = fullRect;
}

KitWindowsDropHandler::~KitWindowsDropHandler() { delete[] text; }

// The length is measured and the memory checked before anything is copied.
bool KitWindowsDropHandler::Activate(const char* dropped) {
    if (!dropped)
        return false;
    // The scan stops one character past the limit, which is enough to tell that a text is too
    // long.
    const size_t n = strnlen(dropped, MaxTextLength + 1);
    if (n > MaxTextLength || !CheckMalloc(static_cast<uint32_t>(n + 1)))
        return false;
    auto* copy = new char[n + 1];
    std::memcpy(copy, dropped, n + 1);
    size_t end = n;
    // The first character always stays, so a text of line ends alone does not become empty.
    while (end > 1 && (copy[end - 1] == '\r' || copy[end - 1] == '\n'))
        copy[--end] = '\0';
    // The old text goes only after the copy is complete, so passing the handler's own text works.
    delete[] text;
    text = copy;
    AddStatus(StatusVisible | StatusSelectable | StatusAcceptsFocus);
    MoveFocusTree(this);
    return true;
}

unsigned short KitWindowsDropHandler::Message(const KitMessage& m) {
    if (m.type != MsgGetDropData)
        return KitThing::Message(m);
    auto** slot = static_cast<QDClipboard**>(m.pointer);
    if (!slot)
        return 1;
    // The clipboard already in the slot is replaced. The handler keeps no pointer to the new one,
    // so it belongs to the asker.
    delete *slot;
    *slot = new QDTextClipboard(text ? text : "");
    return 0;
}
