/*
 * Turns requests from code into pen taps and drives menus with them. The click forms that take a
 * widget work out a point and end in the point form, which sends a pointer-down and a pointer-up
 * through the message queue or straight to the presentation manager. The menu walk alternates
 * between finding the next widget on the way to an id and tapping it, until the one tapped carries
 * that id.
 */
#include "toolkit/widgets/QDInputSimulation.h"

#include <algorithm>

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace {

KitMessage tap(unsigned short type, KitPoint p) {
    KitMessage m(type);
    m.point = p;
    return m;
}

KitPoint centreOf(const KitThing* thing) {
    const KitRect& r = thing->fullRect;
    return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

bool isMenuContainer(unsigned char type) {
    return type == KitMenu::TypeMenu || type == KitMenuBar::TypeBar || type == KitMenuBar::TypeDialogBar ||
           type == KitMenuBar::TypeLowBar;
}

// Taps the widget's centre; variant 0 dispatches at once.
void tapButton(KitThing* button, bool simulated, int queueAndFlush) {
    if (simulated) {
        SimulateClick(button, queueAndFlush, queueAndFlush);
        return;
    }
    SimulateClick(centreOf(button), 0, 0);
}

// Each round starts from the button tapped last and goes one menu level deeper. False means that
// no way on was found; buttons tapped before that stay tapped.
bool activate(KitMenuBar* bar, unsigned short id, bool simulated, int queueAndFlush) {
    if (!bar)
        return false;
    KitThing* from = bar;
    for (;;) {
        KitThing* button = FindNextButtonForMenuItem(from, id);
        if (!button)
            return false;
        tapButton(button, simulated, queueAndFlush);
        if (button->id == id)
            return true;
        from = button;
    }
}

} // namespace

void SimulateClick(KitPoint p, int queue, int flush) {
    KitMessage down = tap(MsgPointerDown, p);
    KitMessage up = tap(MsgPointerUp, p);
    if (queue) {
        KitMessageQueue* q = KitThing::MessageQueue();
        if (!q)
            return;
        q->Push(&down);
        // Flushing between the two pushes lets the pointer-down be handled before the pointer-up
        // enters the queue.
        if (flush)
            q->Flush();
        q->Push(&up);
        if (flush)
            q->Flush();
        return;
    }
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    pm->DispatchMessage(pm, &down);
    pm->DispatchMessage(pm, &up);
}

void SimulateClick(KitThing* thing, int queue) { SimulateClick(thing, queue, 0); }

void SimulateClick(KitThing* thing, int queue, int flush) {
    if (thing)
        SimulateClick(centreOf(thing), queue, flush);
}

// With a widget spanning x 20 to 60, a point at 75 moves to 60 and one at 5 to 20. A null widget
// leaves the whole screen as the limit. The lower limit is applied last, so it wins if the two
// cross.
void SimulateClick(KitThing* thing, KitPoint p, int queue) {
    const int lastX = KIT_VIRTUAL_XSIZE - 1;
    const int lastY = KIT_VIRTUAL_YSIZE - 1;
    int left = 0, top = 0, right = lastX, bottom = lastY;
    if (thing) {
        left = std::max<int>(thing->fullRect.left, 0);
        top = std::max<int>(thing->fullRect.top, 0);
        right = std::min<int>(thing->fullRect.right, lastX);
        bottom = std::min<int>(thing->fullRect.bottom, lastY);
    }
    // Clamped the way std::clamp would, without its precondition on the
    // order of the limits.
    const int x = std::max(left, std::min<int>(p.x, right));
    const int y = std::max(top, std::min<int>(p.y, bottom));
    SimulateClick(KitPoint(static_cast<short>(x), static_cast<short>(y)), queue, 0);
}

// A menu button is first replaced by its submenu, then the container's children are searched depth
// first. The result is the child to tap at this level, which may be a button leading to the item
// and not the item itself. With duplicate ids the first match wins.
KitThing* FindNextButtonForMenuItem(KitThing* from, unsigned short id) {
    KitThing* w = from;
    while (w) {
        if (w->type > 37)
            return nullptr;
        if (w->type == KitMenuButton::TypeMenuButton) {
            w = static_cast<KitMenuButton*>(w)->subMenu;
            continue;
        }
        if (w->type == KitMenuButton::TypeThinMenuButton) {
            auto* thin = static_cast<KitThinMenuButton*>(w);
            if (!thin->subMenuDescription)
                return nullptr;
            // The submenu of a thin button is built on demand here, so even a search that finds
            // nothing can allocate menus.
            thin->AllocateSubMenu();
            w = thin->subMenu;
            continue;
        }
        break;
    }
    if (!w || !isMenuContainer(w->type))
        return nullptr;
    for (KitThing* child = w->first; child; child = child->next)
        if (child->id == id || FindNextButtonForMenuItem(child, id))
            return child;
    return nullptr;
}

bool ActivateMenuItem(KitMenuBar* bar, unsigned short id) { return activate(bar, id, false, 0); }

bool ActivateMenuItem(KitMenuBar* bar, unsigned short id, int queueAndFlush) {
    return activate(bar, id, true, queueAndFlush);
}
