/*
 * Turns pen and key events into calls on the math window, with one class for each state:
 * selecting, extending a selection, dragging it, and waiting for a drop without the focus.
 * Content, cursor and selection live in the window; the modes hold only small flags such as
 * pressed and dropPossible. The extend mode runs the select mode's handlers and falls back to that
 * mode once the selection is gone. A pen-down on the selection leads to the drag mode, whose
 * pen-up drops the object or treats the touch as a tap.
 */
#include "mathedit/windows/MathWindowModes.h"

#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr int KeyEnter = 13;
constexpr int KeyEsc = 27;

// The cast is unchecked, so these modes may only be given to a MathWindowQD.
MathWindowQD* asMath(SCWindow* w) { return static_cast<MathWindowQD*>(w); }

// The selection grew or moved under the pen: the parent hears of it.
void selectionMoved(MathWindowQD* w) {
    w->ClearPendingFormat();
    if (w->parent && w->parent->IsVisible())
        w->OnSelectionMoved(false);
}

} // namespace

void MathReleasePen(MathWindowQD* w) {
    if (w)
        w->ReleasePen();
}

// ---- select ------------------------------------------------------------------

MathWindowQD* MathSelectModeQD::Window() const { return asMath(window); }

MathSelectModeQD::~MathSelectModeQD() {
    // After a drag has started the pen must stay captured, since the drag mode that follows goes
    // on using it.
    if (window && !dragStarted)
        MathReleasePen(Window());
}

void MathSelectModeQD::OnLButtonDownEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    // With the pointer captured, moves and the pen-up still arrive when the pen is outside the
    // window.
    if (!w->IsCapturing())
        w->CapturePointer();
    w->StopScrolling();
    if (pressed) {
        // A pen-down without its pen-up.
        if (w->hasSelection)
            w->SetNextMode(new MathExtendSelectionModeQD(w));
        pressed = 0;
    }
    // A pen-down on the selection begins a drag and returns with pressed at 0, so the moves that
    // follow do not alter the selection.
    if (w->hasSelection && w->selection.IsInside(e.point)) {
        dragStarted = 1;
        w->SetNextMode(new MathDragAndDropModeQD(w));
        w->SetDragObject();
        if (!w->skipPointerMove)
            w->cursorShown = 0;
        return;
    }
    if (!w->content.IsValidObject())
        return;
    // The nearest cursor place becomes the fixed end from which SetSelection measures as the pen
    // moves. Only now is pressed set, so a pen-down that returned earlier starts no selection.
    w->SetCursorLocation(w->content->ClosestCursorLocation(e.point));
    w->OnCursorMoved(true);
    pressed = 1;
}

void MathSelectModeQD::OnLButtonUpEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    if (pressed) {
        // Taken once more at the final point, as the last move event may have been elsewhere. A
        // selection left standing switches to the extend mode, where the arrows work on it.
        w->SetSelection(e.point);
        if (w->hasSelection) {
            w->ClearPendingFormat();
            if (w->parent && w->parent->IsVisible())
                w->OnSelectionMoved(false);
            w->SetNextMode(new MathExtendSelectionModeQD(w));
        } else if (w->IsReadOnly() && w->content.IsValidObject() && !w->content->ConvertToText().IsEmpty()) {
            // A tap in a read-only window selects all of it.
            w->SelectAll();
        }
        pressed = 0;
    }
    w->ReleasePen();
}

void MathSelectModeQD::OnMouseMoveEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w || !pressed)
        return;
    w->CheckForScroll(e, true);
    // While the window scrolls, the selection is not set from here.
    if (w->IsScrolling())
        return;
    w->SetSelection(e.point);
    if (w->hasSelection)
        selectionMoved(w);
}

void MathSelectModeQD::OnMouseEnterEvent(SCEvent&) {
    MathWindowQD* w = Window();
    // Takes the capture back when the pen returns during a selection, unless the focus has gone or
    // the capture is still held.
    if (w && pressed && (w->status & KitThing::StatusCurrent) && !w->IsCapturing())
        w->CapturePointer();
}

void MathSelectModeQD::OnMouseExitEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w || !pressed)
        return;
    KitMessageQueue* queue = KitThing::MessageQueue();
    if (!queue || !w->parent)
        return;
    // The message is queued, not delivered at once, with the point in the parent's coordinates:
    // (-3, 10) in a window at (20, 30) is sent as (17, 40).
    KitMessage m(MathMsgPenLeftSelecting, w->parent, w);
    m.point = KitPoint(static_cast<short>(e.point.x + w->clientRect.left),
                       static_cast<short>(e.point.y + w->clientRect.top));
    queue->Push(&m);
}

int MathSelectModeQD::OnKeyEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return 0;
    if (e.code == KeyEnter) {
        // With mask bit 0x0100, Enter sends signal 8; without it, a multi-line window gets a line
        // break and a single-line one ignores the key. It counts as handled in each case.
        if (!w->IsMultiLine() || (w->signalMask & 0x0100)) {
            if (w->parent && w->id && (w->signalMask & 0x0100) && w->parent->IsVisible())
                w->SendSignal(8);
        } else {
            w->AddCharacter(13);
        }
        return 1;
    }
    if (e.code == KeyEsc) {
        // Esc only gives up a finished selection, leaving the cursor at its active edge. Otherwise
        // 0 tells the caller that the key was not used.
        if (pressed || !w->hasSelection)
            return 0;
        w->SetCursorLocation(w->activeEdge);
        w->OnCursorMoved(false);
        return 1;
    }
    // Two-byte characters arrive with the sign of their 16-bit code.
    const auto code = static_cast<unsigned short>(e.code);
    // The test needs the unsigned code: 0xEE10 arrives as -4592 and would otherwise be refused as
    // a control character.
    if (code < 32)
        return 0;
    w->AddCharacter(code);
    return 1;
}

int MathSelectModeQD::OnExtendedKeyEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return 0;
    const auto code = static_cast<unsigned short>(e.code);
    // Two-byte characters and key codes such as 608 are both above 255, so this test and not the
    // size tells text from keys.
    if (KitTextThing::IsMBCSChar(code))
        w->AddCharacter(code);
    else
        w->AddExtendedCharacter(code);
    return 1;
}

// ---- extend selection --------------------------------------------------------

void MathExtendSelectionModeQD::leaveWithoutSelection(unsigned char pressedNext) {
    // Runs after the select mode's handlers, so that this mode lasts only as long as there is a
    // selection. If the pen-down began a drag, the selection still stands and the pending drag
    // mode is not replaced.
    MathWindowQD* w = Window();
    if (w && !w->hasSelection)
        w->SetNextMode(new MathSelectModeQD(w, pressedNext));
}

void MathExtendSelectionModeQD::OnLButtonDownEvent(SCEvent& e) {
    MathSelectModeQD::OnLButtonDownEvent(e);
    // The pen is still down, so the new select mode starts with pressed at 1 and the next move
    // continues the selection.
    leaveWithoutSelection(1);
}

void MathExtendSelectionModeQD::OnLButtonUpEvent(SCEvent& e) {
    MathSelectModeQD::OnLButtonUpEvent(e);
    leaveWithoutSelection(0);
}

void MathExtendSelectionModeQD::OnMouseMoveEvent(SCEvent& e) {
    MathSelectModeQD::OnMouseMoveEvent(e);
    leaveWithoutSelection(0);
}

int MathExtendSelectionModeQD::OnKeyEvent(SCEvent& e) {
    const int handled = MathSelectModeQD::OnKeyEvent(e);
    leaveWithoutSelection(0);
    return handled;
}

int MathExtendSelectionModeQD::OnExtendedKeyEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return 0;
    switch (e.code) {
    case 606:
        // A selection that cannot grow up or down sends the key to the parent; left and right
        // below ignore the result.
        if (!w->ExtendSelection(CursorUp))
            w->SendDirectionKey(606);
        return 1;
    case 607:
        if (!w->ExtendSelection(CursorDown))
            w->SendDirectionKey(607);
        return 1;
    case 608:
    case 609:
        if ((w->flags & MathWindowQD::FlagSelectAll) && w->content.IsValidObject()) {
            // After select-all an arrow goes to that end of everything.
            w->SetCursorLocation(CursorLocation(w->content, e.code == 608 ? 0 : w->content->m_length));
            w->OnCursorMoved(false);
            w->Draw();
            w->SetNextMode(new MathSelectModeQD(w, 0));
        } else {
            w->ExtendSelection(e.code == 608 ? CursorLeft : CursorRight);
        }
        return 1;
    default:
        // The other keys act as in the select mode. A deletion sets the following mode itself in
        // DeleteSelectionOrClearLines.
        MathSelectModeQD::OnExtendedKeyEvent(e);
        return 1;
    }
}

// ---- drag and drop -----------------------------------------------------------

MathWindowQD* MathDragAndDropModeQD::Window() const { return asMath(window); }

MathDragAndDropModeQD::~MathDragAndDropModeQD() {
    if (window)
        MathReleasePen(Window());
}

void MathDragAndDropModeQD::OnLButtonDownEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    // The old capture and any scrolling end first; the extend mode's handler then captures the
    // pointer anew.
    w->ReleasePen();
    // Held here: the new mode's handler may replace the pending mode.
    PSCMode next(new MathExtendSelectionModeQD(w));
    w->SetNextMode(next.Get());
    next->OnLButtonDownEvent(e);
}

void MathDragAndDropModeQD::OnMouseMoveEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    w->CheckForScroll(e, false);
    if (!w->IsScrolling())
        w->Drag(e.point);
}

void MathDragAndDropModeQD::OnLButtonUpEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    w->ReleasePen();
    if (w->hasSelection && w->selection.IsInside(e.point)) {
        // In an editable window with tapState 1 the selection stays and only the state goes to 3.
        // In all other cases the tap ends the selection.
        if (w->IsReadOnly() || w->tapState != 1) {
            // A tap on the selection without moving puts the cursor there.
            w->hasSelection = 0;
            // hasSelection was cleared directly, without taking the highlight off the screen, so
            // the whole window is repainted.
            w->InvalidateR(KitRect(0, 0, static_cast<short>(w->clientRect.right - w->clientRect.left),
                                   static_cast<short>(w->clientRect.bottom - w->clientRect.top)));
            w->Draw();
            if (w->content.IsValidObject())
                w->SetCursorLocation(w->content->ClosestCursorLocation(e.point));
            w->OnCursorMoved(false);
            w->SetMode(new MathSelectModeQD(w, 0));
        } else {
            w->tapState = 3;
        }
        return;
    }
    // The pen came up away from the selection, so this is a real drop at that point.
    w->DragAndDrop(e.point);
}

void MathDragAndDropModeQD::OnMouseExitEvent(SCEvent& e) {
    if (MathWindowQD* w = Window())
        w->DragOutOfWindow(e.point);
}

void MathDragAndDropModeQD::OnMouseEnterEvent(SCEvent&) {
    MathWindowQD* w = Window();
    if (w && (w->status & KitThing::StatusCurrent) && !w->IsCapturing())
        w->CapturePointer();
}

void MathDragAndDropModeQD::OnGetDragObject(QDDragAndDropObject* d) {
    // Reached from the window's Message when the presentation manager holds this window as the
    // drag object.
    if (MathWindowQD* w = Window())
        w->GetSelection(d);
}

// ---- wait for drop -----------------------------------------------------------

MathWindowQD* MathWaitForDropModeQD::Window() const { return asMath(window); }

MathWaitForDropModeQD::~MathWaitForDropModeQD() {
    if (window)
        MathReleasePen(Window());
}

void MathWaitForDropModeQD::OnMouseEnterEvent(SCEvent&) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    CLinearMathObject dropped;
    // The object fetched here only answers whether a drop is possible and is then let go. The
    // result decides whether later moves and the pen-up do anything.
    if (w->GetDropObject(dropped)) {
        w->CapturePointer();
        w->StopScrolling();
        dropPossible = 1;
    } else {
        dropPossible = 0;
    }
}

void MathWaitForDropModeQD::OnMouseMoveEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w || !dropPossible)
        return;
    w->CheckForScroll(e, false);
    if (!w->IsScrolling())
        w->Drag(e.point);
}

void MathWaitForDropModeQD::OnLButtonUpEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w || !dropPossible)
        return;
    // The capture is given up before the drop, which may edit the content and change the mode.
    w->ReleasePen();
    w->DragAndDrop(e.point);
}

void MathWaitForDropModeQD::OnMouseExitEvent(SCEvent& e) {
    MathWindowQD* w = Window();
    if (!w)
        return;
    w->DragOutOfWindow(e.point);
    w->ReleasePen();
    // Cleared so that the next entry has to ask for a drop object again.
    dropPossible = 0;
}
