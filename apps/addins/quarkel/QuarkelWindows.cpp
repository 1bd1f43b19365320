/*
 * Holds the message and window helpers that the add-in's windows share. HandleRotation spreads one
 * turn of the display over three messages, with the caller's rotating flag as the only state kept
 * between them.
 */
#include "apps/addins/quarkel/QuarkelWindows.h"

#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace quarkel {

unsigned short CommandOf(const KitMessage& m) {
    // Signals of ids from 2048 up do not fit a short: worked out here.
    if (m.type < 128 || (m.type - 128) % 16 != 8)
        return 0;
    // A signal's type is 128 + 16 * id + 8, and the division drops the 8. For kOpenTable, 48136 -
    // 128 = 48008, the remainder is 8 and the quotient 3000.
    return static_cast<unsigned short>((m.type - 128) / 16);
}

QDModuleWindow* CompanionOfType(QDModuleWindow* w, unsigned char type) {
    if (!w || !w->mainFrame)
        return nullptr;
    QDModuleWindow* other = w->mainFrame->OtherWindow(w);
    return other && other->ModuleType() == type ? other : nullptr;
}

bool HandleRotation(QDModuleWindow* w, const KitMessage& m, short& rotating) {
    switch (m.type) {
    case MsgSidewayError:
        if (w->mainFrame && w->mainFrame->CheckModuleTypeForSideway()) {
            if (KitScreen* scr = KitThing::Screen())
                scr->BeginDraw(w);
            // The drawing begun above stays open until the MsgRedraw case ends it, so a path that
            // sets rotating must lead to that case.
            w->mainFrame->HideKeypad();
            rotating = 1;
            KitMessage turned = m;
            turned.type = MsgRotate;
            // The qualified call goes straight to the base class and so does not come back here
            // through the window's own Message.
            w->QDModuleWindow::Message(turned);
        } else {
            SidewayErrWin(1);
        }
        return true;
    case MsgResize:
        if (!rotating)
            return false;
        if (KitMessageQueue* q = KitThing::MessageQueue()) {
            // The redraw is queued, not done at once, because returning false lets the window
            // handle the resize first.
            KitMessage redraw(MsgRedraw, w, w);
            q->Push(&redraw);
        }
        return false;
    case MsgRedraw:
        if (!rotating)
            return false;
        // Cleared first, so that later redraws take the ordinary path and EndDraw runs once for
        // each turn.
        rotating = 0;
        w->Draw();
        if (KitScreen* scr = KitThing::Screen())
            scr->EndDraw();
        return true;
    default:
        return false;
    }
}

bool Sideways() { return IsSideway() != 0; }

} // namespace quarkel
