/*
 * Keeps child lines stacked by closing the gap or overlap below a line that reports a new height,
 * then brings the focused math window back into view. Lines are compared by their top edges, so
 * their order in the child list does not matter for the layout, and the vertical scroll bar is
 * left out of it. Validation does follow the child list and ends at the first answer that is not
 * 0.
 */
#include "apps/shared/equation/PositioningWindow.h"

#include "apps/shared/equation/EditorLineFocus.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"

using namespace equationline;

PositioningWindow::PositioningWindow(const KitRect& rect, unsigned short styleBits) : QDWindow(rect, styleBits) {
    RemoveStatus(StatusAcceptsFocus);
    SetScrollMode(ScrollVerticalAuto);
}

void PositioningWindow::Resize(KitRect r) { QDWindow::Resize(r); }

void PositioningWindow::Scroll() {
    KitPresentationManager* pm = Presentation();
    KitThing* focused = pm ? pm->inputThing : nullptr;
    // Other focused things leave the page where it is.
    if (focused && focused->type == editorfocus::MathWindowType && IsChild(focused))
        ScrollRectOnScreen(focused->fullRect);
}

void PositioningWindow::MoveChildren(KitThing* child) {
    if (!child)
        return;
    KitThing* below = nullptr;
    for (KitThing* c = first; c; c = c->next) {
        if (c == child || c->type == KitVScroll::TypeVScroll || c->fullRect.top <= child->fullRect.top)
            continue;
        if (!below || c->fullRect.top < below->fullRect.top)
            below = c;
    }
    if (below && below->fullRect.top != child->fullRect.bottom) {
        // One distance serves all lines below, so the spacing among them is kept. If child now
        // ends at 29 and lines start at 20 and 40, dy is 9 and they move to 29 and 49. A child
        // that shrank gives a negative dy.
        const short dy = static_cast<short>(child->fullRect.bottom - below->fullRect.top);
        for (KitThing* c = first; c; c = c->next) {
            if (c == child || c->type == KitVScroll::TypeVScroll || c->fullRect.top <= child->fullRect.top)
                continue;
            KitRect r = c->fullRect;
            r.top = static_cast<short>(r.top + dy);
            r.bottom = static_cast<short>(r.bottom + dy);
            c->Move(r);
        }
    }
    CheckAutoScroll();
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    if (IsVisible())
        Draw();
}

unsigned short PositioningWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgKeyDown:
        if (m.data == editorfocus::KeyUp || m.data == editorfocus::KeyDown || m.data == editorfocus::KeyTab)
            return KeyUpDownMessageHandler(this, m);
        return 0;
    case Validate:
        for (KitThing* c = first; c; c = c->next) {
            if (c->type == KitVScroll::TypeVScroll || c->type == KitHScroll::TypeHScroll)
                continue;
            if (const unsigned short r = c->Message(KitMessage(Validate, c, this, c->id)))
                return r;
        }
        return 0;
    case editorfocus::ScrollIntoView:
        if (m.source && m.source->IsVisible() && IsChild(m.source))
            ScrollRectOnScreen(m.rect);
        return 0;
    case Resized:
        // The order matters: Scroll reads the focused window's rectangle, which is final only
        // after the lines have moved.
        MoveChildren(m.source);
        Resize(fullRect);
        Scroll();
        if (IsVisible())
            Draw();
        return 0;
    default:
        return QDWindow::Message(m);
    }
}
