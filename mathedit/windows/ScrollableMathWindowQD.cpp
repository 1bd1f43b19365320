/*
 * Keeps a math window larger than its frame reachable through two scroll bars. Pointer input goes
 * on to the inner window, while its resize, caret and selection messages come back here and make
 * the container scroll. After a scroll or resize the bars are computed again from the two
 * rectangles, so no scroll position is stored apart from where the inner window lies.
 */
#include "mathedit/windows/ScrollableMathWindowQD.h"

#include "mathedit/windows/AbstractMathWindowQD.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {

// Resets a bar whose values differ; true when it did.
bool resetBar(KitScrollBar* bar, KitScrollInfo info) {
    // Equal values leave the bar alone, which saves a repaint.
    if (!bar || bar->info == info)
        return false;
    bar->Reset(&info);
    if (KitThing::Screen())
        KitThing::Screen()->Invalidate(bar->fullRect);
    return true;
}

// One bar's values: the inner window's extent, the client area's start
// and size, a step of a tenth of it.
KitScrollInfo axis(short minimum, short maximum, short current, short visible) {
    KitScrollInfo info;
    info.minimum = minimum;
    info.maximum = maximum;
    info.current = current;
    info.visible = visible;
    // A client size of 200 gives a step of 20; below 10 the division gives 0.
    info.step = static_cast<short>(visible / 10);
    return info;
}

} // namespace

ScrollableMathWindowQD::ScrollableMathWindowQD(const KitRect& rect, unsigned short widgetId, unsigned short styleBits,
                                               bool readOnly, MathWindowType windowType)
    : KitWindow(rect, styleBits) {
    KitRect inner = clientRect;
    inner.Shift(3, 0);
    mathWindow = new MathWindowQD(inner, true, widgetId, readOnly, windowType, 30720, 30720, 0, 0, 0);
    Add(mathWindow, 0);
    type = AbstractMathWindowQD::TypeMathContainer;
}

bool ScrollableMathWindowQD::ScrollTo(const KitRect& r, int edge) {
    // False means that nothing moved, so bars and screen are left as they are.
    if (!PutChildRectInView(mathWindow, r, edge))
        return false;
    CheckScroll();
    if (IsVisible() && Screen()) {
        Screen()->Invalidate(fullRect);
        Draw();
    }
    return true;
}

bool ScrollableMathWindowQD::PutRectInView(KitRect r, int edge) {
    if (!PutChildRectInView(mathWindow, r, edge))
        return false;
    // Unlike ScrollTo, this leaves the redraw to the caller.
    CheckScroll();
    return true;
}

bool ScrollableMathWindowQD::PutPointInView(KitPoint p, int edge) {
    return PutRectInView(KitRect(p.x, p.y, p.x, p.y), edge);
}

bool UpdateMathScrollBars(KitWindow* container, KitThing* inner) {
    if (!container || !inner)
        return false;
    // Both rectangles share one coordinate system. With the inner window at -40 to 360 and the
    // client area at 0 to 200, the bar runs from -40 to 360 with its position at 0, 40 past its
    // start.
    const KitRect& c = container->clientRect;
    const KitRect& m = inner->fullRect;
    // Both results are stored before they are combined; a direct || would skip the vertical bar
    // whenever the horizontal one changed.
    const bool changedH = resetBar(container->hScroll, axis(m.left, m.right, c.left, c.Width()));
    const bool changedV = resetBar(container->vScroll, axis(m.top, m.bottom, c.top, c.Height()));
    return container->CheckAutoScroll() && (changedH || changedV);
}

bool ScrollableMathWindowQD::CheckScroll() { return UpdateMathScrollBars(this, mathWindow); }

unsigned short ScrollableMathWindowQD::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        // Focus moves first, so the inner window already has it when it handles the press.
        if (mathWindow)
            MoveFocusTree(mathWindow);
        return mathWindow ? mathWindow->Message(m) : 0;
    case MsgPointerMove:
    case MsgPointerUp:
        return mathWindow ? mathWindow->Message(m) : 0;
    case MsgGainFocus:
        KitWindow::Message(m);
        PassFocusToMathWindow(this, mathWindow);
        return 0;
    case MathMsgResized:
        if (parent) {
            // The bars follow the inner window's new size.
            Resize(fullRect);
            if (parent->IsVisible() && Screen()) {
                Screen()->Invalidate(fullRect);
                Draw();
            }
        }
        return KitWindow::Message(m);
    case MathMsgCursorMoved:
        if (mathWindow) {
            const KitRect caret = mathWindow->GetCursorRect();
            // A caret already inside the client area causes no scroll. Otherwise a nonzero data
            // value becomes edge 1.
            if (!clientRect.Contains(caret))
                ScrollTo(caret, m.data != 0 ? 1 : 0);
        }
        return KitWindow::Message(m);
    case MathMsgSelectionMoved:
        // The data is read as a signed number: 0xFFFF becomes -1 and does not scroll.
        if (mathWindow && static_cast<short>(m.data) > 0 && !clientRect.Contains(m.point))
            ScrollTo(KitRect(m.point.x, m.point.y, m.point.x, m.point.y), m.data);
        return KitWindow::Message(m);
    default:
        return KitWindow::Message(m);
    }
}
