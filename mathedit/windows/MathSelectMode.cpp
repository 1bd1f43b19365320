/*
 * Turns pen and key events of a MathWindow into cursor moves, selections, typing and drag and
 * drop. A plain press sets the cursor and a drag selects; once a selection exists,
 * MathExtendSelectionMode takes over, and a press inside the selection box leads to
 * MathDragAndDropMode. MathWaitForDropMode reacts only while something droppable hovers over the
 * window. The modes keep little state of their own: selection, caret and scrolling live in the
 * window, and a change of mode is requested through SetNextMode.
 */
#include "mathedit/windows/MathSelectMode.h"

#include "mathedit/windows/MathWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr int msmKeyEnter = 13;

MathWindow* msmAsMath(SCWindow* w) { return static_cast<MathWindow*>(w); }

bool msmInBox(const QDRect& box, const QDPoint& p) { return QDCompactRect(box).IsInside(p); }

// Enter sends the window's signal 8; printable keys are typed.
int msmTypeKey(MathWindow* w, int code) {
    // Enter counts as handled even when no signal goes out, which happens without a visible
    // parent, without an id or with the signal's mask bit off.
    if (code == msmKeyEnter) {
        if (w->parent && w->id && (w->signalMask & 0x0100) && w->parent->IsVisible())
            w->SendSignal(8);
        return 1;
    }
    const auto c = static_cast<unsigned short>(code);
    // Other control codes are reported as not handled and left to the caller.
    if (c < 32)
        return 0;
    w->AddCharacter(c);
    return 1;
}

void msmTypeExtended(MathWindow* w, int code) {
    const auto c = static_cast<unsigned short>(code);
    // Multi-byte characters share this path with function keys, so they are sorted out first and
    // typed as text.
    if (KitTextThing::IsMBCSChar(c))
        w->AddCharacter(c);
    else
        w->AddExtendedCharacter(c);
}

} // namespace

// ---- select ------------------------------------------------------------------

MathWindow* MathSelectMode::Window() const { return msmAsMath(screen); }

MathSelectMode::~MathSelectMode() {
    // A mode whose screen was set to null skips this, so deleting a saved clone does not release
    // the pen or stop scrolling in a live window.
    if (MathWindow* w = Window()) {
        w->ReleasePenOnce();
        w->StopScrolling();
    }
}

void MathSelectMode::OnLButtonDownEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w)
        return;
    w->CapturePointer();
    w->StopScrolling();
    // A press that is still open here had no pen-up in this mode. It is closed first, and a
    // selection it made is handed to the extend mode.
    if (pressed) {
        if (w->hasSelection)
            w->SetNextMode(new MathExtendSelectionMode(w));
        pressed = 0;
    }
    // A press inside the selection starts a drag and leaves pressed at 0, so this mode does not
    // treat the following moves as selecting.
    if (w->hasSelection && msmInBox(w->selectionBox, e.point)) {
        w->SetNextMode(new MathDragAndDropMode(w));
        w->SetDragObject();
        w->cursorShown = 0;
        return;
    }
    w->MoveCursorLocationR(e.point);
    pressed = 1;
}

void MathSelectMode::OnLButtonUpEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w)
        return;
    // A tap that selects nothing only leaves the cursor where it was put, but in a read-only
    // window it selects everything.
    if (pressed) {
        w->SetSelection(e.point);
        if (w->hasSelection)
            w->SetNextMode(new MathExtendSelectionMode(w));
        else if (w->IsReadOnly())
            w->SelectAll();
        pressed = 0;
    }
    w->StopScrolling();
    w->ReleasePenOnce();
}

void MathSelectMode::OnMouseMoveEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w || !pressed)
        return;
    // While an automatic scroll runs, the selection is not set from the pen position here.
    w->CheckForScroll(e, true);
    if (!w->IsScrolling())
        w->SetSelection(e.point);
}

void MathSelectMode::OnMouseEnterEvent(SCEvent&) {
    MathWindow* w = Window();
    // The pen is captured again only for a selecting drag that is still open, and only if the
    // window is current.
    if (w && pressed && (w->status & KitThing::StatusCurrent))
        w->CapturePointer();
}

void MathSelectMode::OnMouseExitEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w || !pressed || !w->parent)
        return;
    // The parent is told through the queue, not by a direct call, that the pen left during
    // selecting; the message carries the pen position.
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        KitMessage m(MathMsgPenLeftSelecting, w->parent, w);
        m.point = KitPoint(e.point.x, e.point.y);
        queue->Push(&m);
    }
}

int MathSelectMode::OnKeyEvent(SCEvent& e) {
    MathWindow* w = Window();
    return w ? msmTypeKey(w, e.code) : 0;
}

int MathSelectMode::OnExtendedKeyEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w)
        return 0;
    msmTypeExtended(w, e.code);
    return 1;
}

// ---- extend selection --------------------------------------------------------

void MathExtendSelectionMode::selectWhenEmpty(unsigned char pressedNext) {
    MathWindow* w = Window();
    // Called after the event was handled, so it sees whether that event removed the selection. If
    // so, plain selecting takes over.
    if (w && !w->hasSelection)
        w->SetNextMode(new MathSelectMode(w, pressedNext));
}

void MathExtendSelectionMode::OnLButtonDownEvent(SCEvent& e) {
    MathSelectMode::OnLButtonDownEvent(e);
    // The pen is still down, so the new mode starts as pressed and the drag can go on selecting
    // from there.
    selectWhenEmpty(1);
}

void MathExtendSelectionMode::OnLButtonUpEvent(SCEvent& e) {
    MathSelectMode::OnLButtonUpEvent(e);
    selectWhenEmpty(0);
}

void MathExtendSelectionMode::OnMouseMoveEvent(SCEvent& e) {
    MathSelectMode::OnMouseMoveEvent(e);
    selectWhenEmpty(0);
}

int MathExtendSelectionMode::OnKeyEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w)
        return 0;
    const int handled = msmTypeKey(w, e.code);
    selectWhenEmpty(0);
    return handled;
}

int MathExtendSelectionMode::OnExtendedKeyEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w)
        return 0;
    // Only left and right extend the selection; other extended codes are typed or carried out as
    // in the select mode.
    if (e.code != MathWindow::KeyLeft && e.code != MathWindow::KeyRight) {
        msmTypeExtended(w, e.code);
        return 1;
    }
    const bool left = e.code == MathWindow::KeyLeft;
    // Without the select-all flag an arrow moves one edge of the selection. With it, left puts the
    // cursor at index 0 and right at m_length of the root, and the selecting mode returns.
    if (!(w->flags & MathWindow::FlagSelectAll) || !w->content.IsValidObject()) {
        w->ExtendSelection(left ? CursorLeft : CursorRight);
        return 1;
    }
    // After select-all an arrow goes to that end of everything.
    w->SetCursorLocation(CursorLocation(w->content, left ? 0 : w->content->m_length));
    w->OnCursorMoved(false);
    w->Draw();
    w->SetNextMode(new MathSelectMode(w, 0));
    return 1;
}

// ---- drag and drop -----------------------------------------------------------

MathWindow* MathDragAndDropMode::Window() const { return msmAsMath(screen); }

void MathDragAndDropMode::OnLButtonUpEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w)
        return;
    // The box is tested at pen-up, so a drag that comes back to the selection also ends as a tap
    // and moves nothing.
    if (w->hasSelection && msmInBox(w->selectionBox, e.point)) {
        // Down and up on the selection: the cursor goes there.
        w->hasSelection = 0;
        // The rectangle is relative to the window: a client area from 10 to 110 gives 0 to 100.
        // The selection is cleared before the redraw so that it is no longer drawn.
        w->InvalidateR(KitRect(0, 0, static_cast<short>(w->clientRect.right - w->clientRect.left),
                               static_cast<short>(w->clientRect.bottom - w->clientRect.top)));
        w->Draw();
        w->MoveCursorLocationR(e.point);
        w->SetNextMode(new MathSelectMode(w, 0));
        return;
    }
    w->DragAndDrop(e.point);
}

void MathDragAndDropMode::OnMouseMoveEvent(SCEvent& e) {
    if (MathWindow* w = Window())
        w->Drag(e.point);
}

void MathDragAndDropMode::OnMouseExitEvent(SCEvent&) {
    MathWindow* w = Window();
    // The caret is switched off only if it is shown, and the flag follows it.
    if (w && w->cursorShown) {
        w->switchCaretOff();
        w->cursorShown = 0;
    }
}

void MathDragAndDropMode::OnGetDragObject(QDDragAndDropObject* d) {
    // The dragged object is filled from the window's current selection, so that must still exist
    // when this is called.
    if (MathWindow* w = Window())
        w->GetSelection(d);
}

// ---- wait for drop -----------------------------------------------------------

MathWindow* MathWaitForDropMode::Window() const { return msmAsMath(screen); }

MathWaitForDropMode::~MathWaitForDropMode() {
    if (MathWindow* w = Window()) {
        w->ReleasePenOnce();
        w->StopScrolling();
    }
}

void MathWaitForDropMode::OnMouseEnterEvent(SCEvent&) {
    MathWindow* w = Window();
    if (!w)
        return;
    CLinearMathObject dropped;
    dropPossible = 0;
    // This is only a trial: the fetched object is discarded, and success alone opens the move and
    // pen-up handlers. They stay closed otherwise.
    if (w->GetDropObject(dropped)) {
        w->CapturePointer();
        w->StopScrolling();
        dropPossible = 1;
    }
}

void MathWaitForDropMode::OnMouseMoveEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w || !dropPossible)
        return;
    w->CheckForScroll(e, false);
    if (!w->IsScrolling())
        w->Drag(e.point);
}

void MathWaitForDropMode::OnLButtonUpEvent(SCEvent& e) {
    MathWindow* w = Window();
    if (!w || !dropPossible)
        return;
    // Scrolling and pen capture end before the drop changes the content.
    w->StopScrolling();
    w->ReleasePenOnce();
    w->DragAndDrop(e.point);
}

void MathWaitForDropMode::OnMouseExitEvent(SCEvent&) {
    MathWindow* w = Window();
    if (!w)
        return;
    if (w->cursorShown) {
        w->switchCaretOff();
        w->cursorShown = 0;
    }
    w->StopScrolling();
    w->ReleasePenOnce();
    // Moves and pen-ups are ignored from here until a later entry finds something to drop.
    dropPossible = 0;
}
