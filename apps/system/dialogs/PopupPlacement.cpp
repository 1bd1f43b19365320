/*
 * Geometry and a queue notice shared by popups: the outer rectangle is shifted to suit the screen,
 * and the buttons are then placed relative to the client rectangle the caller passes in.
 */
#include "apps/system/dialogs/PopupPlacement.h"

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace popupplace {

KitRect FixedRect(short bottom) {
    KitRect r(10, 0, 308, bottom);
    // Half of the extra width goes to the left: a 480-wide screen gives 80, so the popup spans 90
    // to 388. On a 320 x 528 screen both shifts are 0.
    const short dx = static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2);
    const short dy = IsSideway() ? 0 : static_cast<short>((KIT_VIRTUAL_YSIZE - 528) / 2);
    r.Shift(dx, dy);
    return r;
}

KitRect LeftButton(const KitRect& c) {
    return KitRect(static_cast<short>(c.left + 5), static_cast<short>(c.bottom - 40), static_cast<short>(c.left + 5 + 97),
                   static_cast<short>(c.bottom - 40 + 34));
}

KitRect RightButton(const KitRect& c) {
    return KitRect(static_cast<short>(c.right - 100), static_cast<short>(c.bottom - 40), static_cast<short>(c.right - 100 + 97),
                   static_cast<short>(c.bottom - 40 + 34));
}

void SendStartSequenceNotice(KitThing* popup) {
    KitMessage m(32136, popup);
    m.source = popup;
    m.data = 2000;
    // Without a message queue the notice is dropped silently.
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Push(&m);
}

} // namespace popupplace
