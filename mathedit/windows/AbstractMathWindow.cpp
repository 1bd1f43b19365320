/*
 * Keeps the caret or the moving end of a selection visible by shifting an inner math window inside
 * its container, and routes pointer and focus messages to that window. The inner window reports
 * size, cursor and selection changes as messages; the containers answer by moving it when the
 * reported place lies outside the client area, and then redraw. The framed base and the scrolling
 * container share the same helpers, but only the latter has bars to update. The sliding container
 * adds ownership of a replaceable inner window.
 */
#include "mathedit/windows/AbstractMathWindow.h"

#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathState.h"
#include "mathedit/windows/MathWindow.h"
#include "mathedit/windows/ScrollableMathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThingRef.h"

namespace {

// Both corners are the same point, so the code that brings rectangles into view serves for points
// too.
KitRect onePixel(const KitPoint& p) { return KitRect(p.x, p.y, p.x, p.y); }

} // namespace

// During a selection the active edge counts instead of the cursor, so the view follows the end
// that moves.
KitRect OlderCaretRectangle(MathWindow* w) {
    if (!w || !w->cursorShown)
        return KitRect();
    return MathCaretRect(w->hasSelection ? w->activeEdge : w->cursor, w->clientRect);
}

// Leaves type alone; SlidingMathWindow sets it in its own constructor.
AbstractMathWindow::AbstractMathWindow(const KitRect& rect, unsigned short styleBits) : QDFrameWindow(rect, styleBits) {
    RemoveStatus(StatusViewport | StatusWindow);
}

AbstractMathWindow::AbstractMathWindow(unsigned short styleBits) : QDFrameWindow(styleBits) {
    RemoveStatus(StatusViewport | StatusWindow);
}

KitRect AbstractMathWindow::GetMinimumRect(KitRect r) { return GetMinimumMathWindowRect(r); }

bool AbstractMathWindow::PutRectInView(KitRect r, int edge) {
    return PutChildRectInView(GetMathWindow(), r, edge) != 0;
}

bool AbstractMathWindow::PutPointInView(KitPoint p, int edge) { return PutRectInView(onePixel(p), edge); }

// True means that the caret was outside the client area, whatever PutRectInView answered. Message
// uses it to decide on a redraw.
bool AbstractMathWindow::PutCursorInView(int edge) {
    MathWindow* w = GetMathWindow();
    if (!w || !w->cursorShown)
        return false;
    const KitRect caret = OlderCaretRectangle(w);
    if (clientRect.Contains(caret))
        return false;
    PutRectInView(caret, edge);
    return true;
}

void AbstractMathWindow::DrawNow(const KitRect& area) { DrawMathAreaNow(this, area); }

// The other window's state is saved and checked before this one is touched, so an invalid state
// leaves the content, size and read-only setting as they were.
void AbstractMathWindow::CopyMathWindow(MathWindow* other) {
    MathWindow* w = GetMathWindow();
    if (!w || !other || !w->IsValid() || !other->IsValid())
        return;
    MathState state;
    other->SaveState(state);
    if (!state.IsValid())
        return;
    w->RestoreMathState(state, true, true);
    w->ApplyBoxMode(w->content, false);
    w->Resize(other->fullRect);
    w->SetReadOnly(other->IsReadOnly());
}

unsigned short AbstractMathWindow::Message(const KitMessage& m) {
    MathWindow* w = GetMathWindow();
    switch (m.type) {
    case MsgPointerDown:
        if (!w)
            return 0;
        // The focus moves first, so the inner window already has it when it handles the press.
        MoveFocusTree(w);
        return w->Message(m);
    case MsgPointerMove:
    case MsgPointerUp:
        return w ? w->Message(m) : 0;
    case MsgGainFocus: {
        // Calls KitThing directly and so skips QDFrameWindow's handling. It must come before the
        // focus is passed on, which happens only if this container is the input thing by then.
        KitThing::Message(m);
        PassFocusToMathWindow(this, w);
        // The flushed messages may close the window that holds this one.
        KitThingRef self(this);
        // After the flush w may be stale too. It is not used again: PutCursorInView fetches the
        // inner window anew.
        if (KitMessageQueue* queue = MessageQueue())
            queue->Flush();
        if (self.Get())
            PutCursorInView(0);
        return 0;
    }
    case MathMsgResized:
        if (w && parent && parent->IsVisible())
            DrawNow(w->fullRect);
        return 0;
    // The message's data is the edge to scroll to, with 0 for centring.
    case MathMsgCursorMoved:
        if (PutCursorInView(m.data) && IsVisible())
            DrawNow(clientRect);
        return QDFrameWindow::Message(m);
    case MathMsgSelectionMoved:
        if (w && !clientRect.Contains(m.point)) {
            PutRectInView(onePixel(m.point), m.data);
            if (IsVisible())
                DrawNow(clientRect);
        }
        return 0;
    default:
        return QDFrameWindow::Message(m);
    }
}

// ---- scrolling container --------------------------------------------------------

ScrollableMathWindow::ScrollableMathWindow(const KitRect& rect, unsigned short widgetId, unsigned short styleBits,
                                           bool readOnly)
    : KitWindow(rect, styleBits) {
    // The last two arguments are the limits on objects and characters, which SlidingMathWindow
    // lets its creator choose.
    mathWindow = new MathWindow(clientRect, true, widgetId, readOnly, 3072, 3072);
    Add(mathWindow, 0);
    type = AbstractMathWindow::TypeMathContainer;
}

bool ScrollableMathWindow::CheckScroll() { return UpdateMathScrollBars(this, mathWindow); }

// The bars are updated only when the inner window really moved.
bool ScrollableMathWindow::PutRectInView(KitRect r, int edge) {
    if (!PutChildRectInView(mathWindow, r, edge))
        return false;
    CheckScroll();
    return true;
}

bool ScrollableMathWindow::PutPointInView(KitPoint p, int edge) { return PutRectInView(onePixel(p), edge); }

void ScrollableMathWindow::redrawClient() {
    if (IsVisible())
        DrawMathAreaNow(this, clientRect);
}

unsigned short ScrollableMathWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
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
    // Resizing to the unchanged rectangle is deliberate: it lays the container out again, and it
    // has to come before the drawing.
    case MathMsgResized:
        if (parent) {
            // The bars follow the inner window's new size.
            Resize(fullRect);
            if (parent->IsVisible())
                DrawMathAreaNow(this, fullRect);
        }
        return KitWindow::Message(m);
    case MathMsgCursorMoved:
        if (mathWindow) {
            const KitRect caret = OlderCaretRectangle(mathWindow);
            // The comparison reduces data to 0 or 1: an edge of 3 arrives as 1. Nothing is lost,
            // since all edges other than 0 mean the near edge.
            if (mathWindow->cursorShown && !clientRect.Contains(caret) && PutRectInView(caret, m.data != 0))
                redrawClient();
        }
        return KitWindow::Message(m);
    case MathMsgSelectionMoved:
        if (mathWindow && !clientRect.Contains(m.point) && PutRectInView(onePixel(m.point), m.data))
            redrawClient();
        return 0;
    default:
        return KitWindow::Message(m);
    }
}

// ---- sliding container -----------------------------------------------------------

SlidingMathWindow::SlidingMathWindow(const KitRect& rect, unsigned short widgetId, unsigned short styleBits,
                                     bool readOnly, short objects, short characters)
    : AbstractMathWindow(GetMinimumRect(rect), styleBits) {
    // The base class is already built from the minimum rectangle, so clientRect is valid here and
    // gives the inner window its top left corner.
    const KitRect inner(clientRect.left, clientRect.top, 100, 100);
    mathWindow = new MathWindow(inner, true, widgetId, readOnly, objects, characters);
    Add(mathWindow, 0);
    type = TypeMathContainer;
}

// Setting the current window again must do nothing, or it would be deleted and then added. As a
// replaced window is deleted, w has to come from new; after a call with null the caller owns the
// detached one.
void SlidingMathWindow::SetMathWindow(MathWindow* w) {
    if (w == mathWindow)
        return;
    if (mathWindow) {
        // Removed before the delete, so the container does not keep a child that is gone.
        Remove(mathWindow, 0);
        if (w)
            delete mathWindow;
    }
    mathWindow = w;
    if (w)
        Add(w, 0);
}
