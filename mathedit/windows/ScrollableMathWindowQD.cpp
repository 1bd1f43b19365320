#include "mathedit/windows/ScrollableMathWindowQD.h"

#include "mathedit/windows/AbstractMathWindowQD.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {

// Resets a bar whose values differ; true when it did.
bool resetBar(KitScrollBar* bar, KitScrollInfo info) {
    if (!bar || bar->info == info)
        return false;
    bar->Reset(&info);
    if (KitThing::Screen())
        KitThing::Screen()->Invalidate(bar->fullRect);
    return true;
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
    CheckScroll();
    return true;
}

bool ScrollableMathWindowQD::PutPointInView(KitPoint p, int edge) {
    return PutRectInView(KitRect(p.x, p.y, p.x, p.y), edge);
}

bool ScrollableMathWindowQD::CheckScroll() {
    if (!mathWindow)
        return false;
    const KitRect& c = clientRect;
    const KitRect& m = mathWindow->fullRect;
    KitScrollInfo h;
    h.minimum = m.left;
    h.maximum = m.right;
    h.current = c.left;
    h.visible = static_cast<short>(c.right - c.left + 1);
    h.step = static_cast<short>(h.visible / 10);
    KitScrollInfo v;
    v.minimum = m.top;
    v.maximum = m.bottom;
    v.current = c.top;
    v.visible = static_cast<short>(c.bottom - c.top + 1);
    v.step = static_cast<short>(v.visible / 10);
    const bool changedH = resetBar(hScroll, h);
    const bool changedV = resetBar(vScroll, v);
    return CheckAutoScroll() && (changedH || changedV);
}

unsigned short ScrollableMathWindowQD::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        if (mathWindow)
            MoveFocusTree(mathWindow);
        return mathWindow ? mathWindow->Message(m) : 0;
    case MsgPointerMove:
    case MsgPointerUp:
        return mathWindow ? mathWindow->Message(m) : 0;
    case MsgGainFocus: {
        KitWindow::Message(m);
        KitPresentationManager* pm = Presentation();
        if (mathWindow && pm && pm->inputThing == this)
            MoveFocusTree(mathWindow);
        return 0;
    }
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
            if (!clientRect.Contains(caret))
                ScrollTo(caret, m.data != 0 ? 1 : 0);
        }
        return KitWindow::Message(m);
    case MathMsgSelectionMoved:
        if (mathWindow && static_cast<short>(m.data) > 0 && !clientRect.Contains(m.point))
            ScrollTo(KitRect(m.point.x, m.point.y, m.point.x, m.point.y), m.data);
        return KitWindow::Message(m);
    default:
        return KitWindow::Message(m);
    }
}
