/*
 * Gives a plain widget the input hooks, focus handling and frame of a window. Message turns
 * pointer and key messages into virtual hooks that a derived class overrides. Focus that lands on
 * the window itself is passed down to a child, both on MsgGainFocus and when a suitable child is
 * added. Draw paints the frame first and the children over it.
 */
#include "toolkit/widgets/QDFrameWindow.h"

#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {

bool acceptsFocus(const KitThing* t) {
    return (t->status & KitThing::StatusAcceptsFocus) && !(t->status & KitThing::StatusNonClient);
}

} // namespace

QDFrameWindow::QDFrameWindow(const KitRect& rect, unsigned short styleBits) : KitThing(rect, 0, styleBits) {
    type = TypeFrameWindow;
    colors[0] = 0xFFFF;
    AddStatus(StatusViewport | StatusWindow);
    InitClient();
}

QDFrameWindow::QDFrameWindow(unsigned short styleBits) : QDFrameWindow(KitRect(0, 0, 20, 20), styleBits) {}

void QDFrameWindow::OnLButtonDown(const KitPoint&) {}
void QDFrameWindow::OnLButtonUp(const KitPoint&) {}
void QDFrameWindow::OnPointerMove(const KitPoint&) {}
// Calls the base class directly; going through the virtual Message would lead back here without
// end.
void QDFrameWindow::OnChar(const KitMessage& m) { KitThing::Message(m); }

unsigned short QDFrameWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgClose:
        Destroy(this);
        return 1000;
    case MsgPointerMove:
        OnPointerMove(GetMessageLocation(m));
        return 0;
    case MsgPointerDown:
        OnLButtonDown(GetMessageLocation(m));
        return 0;
    case MsgPointerUp:
        OnLButtonUp(GetMessageLocation(m));
        return 0;
    case MsgGainFocus: {
        // The base class handles the gain before the focus moves on, and its answer is kept for
        // the return.
        const unsigned short result = KitThing::Message(m);
        KitPresentationManager* pm = Presentation();
        // Moves on only if the window itself holds the input, so a child that already has it is
        // not disturbed.
        if (pm && pm->inputThing == this && !(status & StatusKeepsChildFocus))
            MoveFocusToFirstClientChild();
        return result;
    }
    case MsgVScroll:
    case MsgHScroll:
        return 0;
    case MsgKeyDown:
        OnChar(m);
        return 0;
    default:
        return KitThing::Message(m);
    }
}

void QDFrameWindow::Add(KitThing* child, int draw) {
    if (!child || child == first)
        return;
    // Taken before the add, which may change it. Focus moves only to a child that was not yet
    // visible, and only while this window is both visible and current.
    const bool wasShown = child->IsVisible();
    KitThing::Add(child, draw);
    if (!wasShown && (status & (StatusVisible | StatusCurrent)) == (StatusVisible | StatusCurrent) &&
        acceptsFocus(child))
        MoveFocusTree(child);
}

void QDFrameWindow::Resize(KitRect r) {
    KitThing::Resize(r);
    for (KitThing* c = first; c; c = c->next) {
        KitMessage m(MsgParentResized, c, this);
        // Sent after the window has its new size. The child must stay linked while it handles
        // this, because its next pointer is read afterwards.
        c->Message(m);
    }
}

void QDFrameWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    screen->EndDraw();
}

void QDFrameWindow::DrawFrame(int fill) {
    KitScreen* screen = Screen();
    if (!fill || !screen)
        return;
    const KitColor colour(0xC618, colors[0], KitColor::Fill);
    switch (style & 0x1F) {
    case BorderThin:
        // Uses the fixed product colours, so colors[0] has no effect on a thin border.
        DrawBk(fullRect);
        break;
    case BorderThick:
        screen->Rectangle(this, fullRect, colour, 5, 0, 0);
        break;
    default: {
        KitRect r = fullRect;
        if (frameOffset)
            r.top = static_cast<short>(r.top + 3);
        screen->Rectangle(this, r, colour, 0, 0, 0);
        break;
    }
    }
}

void QDFrameWindow::DrawBk(const KitRect& r) { DrawProductBk(this, r); }

void DrawProductBk(KitThing* thing, const KitRect& r) {
    KitScreen* screen = KitThing::Screen();
    if (!screen)
        return;
    screen->Rectangle(thing, r, KitColor(0x8410, 0xFFFF, KitColor::Fill), 1, 0, 0);
    const short l = static_cast<short>(r.left + 1), t = static_cast<short>(r.top + 1);
    const short rr = static_cast<short>(r.right - 1), b = static_cast<short>(r.bottom - 1);
    // With less than two pixels between opposite edges there is no inside, and the outline is all
    // that is drawn.
    if (rr < l || b < t)
        return;
    const unsigned short rows[3] = {0xEF3D, 0xEF7D, 0xF7BE};
    for (int k = 0; k < 3 && t + k <= b; ++k)
        screen->Line(thing, l, static_cast<short>(t + k), rr, static_cast<short>(t + k), KitColor(rows[k], rows[k], 0), 1, 0);
    // Drawn last, over the left end of the light rows. For (0, 0) to (100, 30) the rows are y 1 to
    // 3 and this column is x 1, from y 1 to 29.
    screen->Line(thing, l, t, l, b, KitColor(0xDEFB, 0xDEFB, 0), 1, 0);
}

void QDFrameWindow::MoveFocusToFirstClientChild() {
    KitThing* answer = nullptr;
    // Takes the first child that accepts focus at each level and goes down into it. A level
    // without one ends the search and the parent found before it stays the answer; later siblings
    // are not tried.
    for (KitThing* level = first; level;) {
        KitThing* taken = nullptr;
        for (KitThing* c = level; c; c = c->next)
            if (acceptsFocus(c)) {
                taken = c;
                break;
            }
        if (!taken)
            break;
        answer = taken;
        if ((taken->status & StatusKeepsChildFocus) || !taken->first)
            break;
        level = taken->first;
    }
    if (answer && !(answer->status & StatusCurrent))
        MoveFocusTree(answer);
}
