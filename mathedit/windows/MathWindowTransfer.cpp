// The older math window's clipboard, drag and drop, one-step undo that
// swaps with the present state, and its message table.
#include "core/QDClipboard.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/windows/MathSelectMode.h"
#include "mathedit/windows/MathWindow.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDFrameMessages.h"

namespace {

// The edit commands as control signals (128 + id x 16 + 8).
constexpr unsigned short mwtSignalCut = 16552;
constexpr unsigned short mwtSignalCopy = 16568;
constexpr unsigned short mwtSignalPaste = 16584;
// By the formula above this is id 1030 (128 + 16480 + 8); cut, copy and paste are 1026 to 1028, so
// 1029 has no constant here.
constexpr unsigned short mwtSignalSelectAll = 16616;
constexpr unsigned short mwtMsgClear = 47;

// Arrays pasted cell by cell: any but a matrix and those kept whole.
bool mwtPastesCells(const LinearMathObject* object) {
    if (!object || !const_cast<LinearMathObject*>(object)->GetArray())
        return false;
    const int kind = object->Type();
    return kind != LinearMathObject::KindMatrix && !MathArrayKeptWhole(kind);
}

} // namespace

// ---- undo --------------------------------------------------------------------

void MathWindow::SaveUndoState() {
    // There is one undo slot, so each call replaces what it held. Callers take the state before
    // their first change to content or selection, otherwise undo would bring back a half-edited
    // state.
    SaveState(undoState);
    ActivateUndo();
}

void MathWindow::OnUndo() {
    SwapMathUndo<MathWindow, MathState>(*this, [this] {
        // A state saved without the focus comes back selecting.
        if (mode && mode->Id() == 3) {
            // The same three steps, in the same order, as the MsgGainFocus case of Message.
            caretUser.InitCursor(this);
            SetMode(new MathSelectMode(this, 0));
            GainingFocus();
        }
    });
}

// ---- clipboard ---------------------------------------------------------------

void MathWindow::OnCopy() { CopyMathSelection(this, hasSelection, selection); }

void MathWindow::OnCut() {
    if (IsReadOnly() || !hasSelection)
        return;
    SaveUndoState();
    // The copy reads the selection, so it has to come before DeleteSelection; the undo state is
    // saved ahead of both.
    OnCopy();
    DeleteSelection();
}

bool MathWindow::GetClipboardContents(QDClipboard* c, CLinearMathObject& out) {
    return ReadMathClipboard(c, out, true);
}

// The target counts only on the array path, where cells go in from row and column 0. It may be
// null, as it is for a drop; any other object goes through Insert and ignores it.
void MathWindow::insertByKind(CLinearMathObject& object, MathInputArray* target) {
    object.OwnContents();
    if (object->GetArray() && !MathArrayKeptWhole(object->Type()))
        PasteArray(target, object->GetArray(), 0, 0);
    else
        Insert(object);
}

// Answers false when nothing was inserted, and Message then hands the paste on to the base class.
// The clipboard is read before anything is changed, so an unreadable clipboard leaves both the
// content and the saved undo state alone.
bool MathWindow::OnPaste() {
    if (IsReadOnly() || !content.IsValidObject())
        return false;
    CLinearMathObject object;
    if (!GetClipboardContents(MathClipboard(this), object) || !object.IsValidObject())
        return false;
    // A selected array of a kind that takes cells is the paste target;
    // any other selection is replaced.
    MathInputArray* target = nullptr;
    if (hasSelection && mwtPastesCells(selection.m_object.Get()))
        target = selection.m_object->GetArray();
    // Without a cursor there is nowhere to paste, and a window without the
    // focus loses its cursor with the selection: nothing is deleted then.
    if (!cursorShown || (hasSelection && !target && !(status & StatusCurrent)))
        return false;
    // Marks the area of the old content for redrawing; refreshAfterDrop marks the new one. Without
    // this call, content that shrinks could leave its old edges on the screen.
    InvalidateObjectRectangle();
    SaveUndoState();
    if (hasSelection && !target)
        DeleteSelection();
    // The earlier cursor test was made before DeleteSelection ran, so it is repeated before
    // anything is inserted.
    if (!cursorShown)
        return false;
    insertByKind(object, target);
    DrawScope bracket(this);
    // Runs after the insertion but before the refresh, so that the refresh measures the content
    // that is finally kept.
    RevertIfSizeLimitReached();
    refreshAfterDrop();
    return true;
}

// Shared end of paste and drop. Box mode and location are brought up to date first, because the
// rectangle invalidated after them must be that of the new layout.
void MathWindow::refreshAfterDrop() {
    DrawScope bracket(this);
    SetBoxMode(content, GetBoxMode(), true);
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    OnSizeChanged(true);
    OnContentsChanged();
    OnCursorMoved(false);
    Draw();
}

// ---- drag and drop -------------------------------------------------------------

KitThing* MathWindow::GetSelection(QDDragAndDropObject* d) {
    return OfferMathSelection(d, hasSelection, selection) ? nullptr : this;
}

void MathWindow::Drag(const QDPoint& windowPoint) {
    if (!content.IsValidObject())
        return;
    const CursorLocation at = content->ClosestCursorLocation(windowPoint);
    if (cursorShown && at == cursor)
        return;
    // The caret is switched off while cursor still holds the old place; after the assignment that
    // place would be lost.
    switchCaretOff();
    cursor = at;
    // No drop cursor over the selection being dragged.
    if (hasSelection && QDCompactRect(selectionBox).IsInside(cursor.CursorCenter())) {
        // This also blocks the drop: DragAndDrop inserts only while cursorShown is set, so
        // releasing over the dragged selection changes nothing.
        cursorShown = 0;
        return;
    }
    updateCursorLine();
    cursorShown = 1;
    ShowCursor();
    OnCursorMoved(false);
}

void MathWindow::DragOutOfWindow(const QDPoint&) {
    if (!cursorShown)
        return;
    switchCaretOff();
    // Clearing the flag also makes the next Drag show the cursor again, even at the same location,
    // since its early return needs cursorShown.
    cursorShown = 0;
}

bool MathWindow::GetDropObject(CLinearMathObject& out) {
    QDDragAndDropObject transfer;
    return FetchDropClipboard(this, transfer) && GetClipboardContents(transfer.clipboard, out);
}

// As DragAndDrop reads the answer, 0 refuses the drop, 2 deletes the selection first so that the
// drop becomes a move, and other values only insert.
int MathWindow::CanDrop(const CLinearMathObject& object) { return MathCanDrop(content, cursor, object); }

void MathWindow::DragAndDrop(const QDPoint& windowPoint) {
    // Runs the drag step once more for the release point, so that cursor and cursorShown belong to
    // that point before they are tested.
    Drag(windowPoint);
    if (IsReadOnly()) {
        switchCaretOff();
        cursorShown = 0;
        if (hasSelection)
            DrawXORSelection(false);
        hasSelection = 0;
    } else if (cursorShown) {
        InvalidateObjectRectangle();
        CLinearMathObject object;
        if (GetDropObject(object)) {
            if (const int how = CanDrop(object)) {
                if (!(status & StatusCurrent))
                    MoveFocusTree(this);
                SaveUndoState();
                object.OwnContents();
                if (how == 2 && hasSelection) {
                    // Delete gets a copy, and the cursor is then corrected with that same copy.
                    // The cursor was found in the content before the deletion, so its index may
                    // count characters that are now gone.
                    CursorSelection moved = selection;
                    content = content->Delete(moved, activeEdge);
                    cursor.AdjustForDeletion(moved);
                }
                insertByKind(object, nullptr);
                hasSelection = 0;
                RevertIfSizeLimitReached();
            }
            // Also reached when CanDrop refused the object, so the window is redrawn either way.
            refreshAfterDrop();
        }
    }
    SetNextMode(new MathSelectMode(this, 0));
}

// ---- messages ------------------------------------------------------------------

unsigned short MathWindow::Message(const KitMessage& m) {
    // Cases that return are finished here. Those that break, namely both focus messages and a
    // paste that inserted nothing, go on to the base class at the end.
    switch (m.type) {
    case MsgGainFocus:
        caretUser.InitCursor(this);
        HideSelectionOrCursor(false);
        hasSelection = 0;
        SetMode(new MathSelectMode(this, 0));
        GainingFocus();
        if (parent) {
            KitMessage note(MathMsgFocusGained, parent, this);
            parent->Message(note);
        }
        break;
    case MsgLoseFocus:
        // Hiding comes before the flags are cleared, while they still tell what is on the screen.
        HideSelectionOrCursor(false);
        cursorShown = 0;
        hasSelection = 0;
        SetMode(new MathWaitForDropMode(this, 1, 0));
        if (parent) {
            KitMessage note(MathMsgFocusLost, parent, this);
            parent->Message(note);
        }
        switchCaretOff();
        break;
    case MsgPointerEnter:
    case MsgPointerExit: {
        NextMode();
        SCEvent e = MathPenCrossing(this, m);
        if (m.type == MsgPointerEnter)
            OnMouseEnterEvent(e);
        else
            OnMouseExitEvent(e);
        return 0;
    }
    case MsgTimer:
        Scroll();
        return 0;
    case MsgCut:
    case mwtSignalCut:
        OnCut();
        return 0;
    case MsgCopy:
    case mwtSignalCopy:
        OnCopy();
        return 0;
    case MsgPaste:
    case mwtSignalPaste:
        if (OnPaste())
            return 0;
        break;
    case mwtMsgClear:
        if (!IsReadOnly()) {
            DrawScope bracket(this);
            // Saved before SelectAll, so that undo brings back the user's own selection and not
            // the whole content selected. Empty content may give no selection, hence the test
            // before deleting.
            SaveUndoState();
            SelectAll();
            if (hasSelection)
                DeleteSelection();
        }
        return 0;
    case MsgSaveInputState:
        if (m.pointer)
            StoreInputState(m.pointer, new MathInputState(this));
        return 0;
    case MsgCursorRect:
        // Answers 1 only when the rectangle was written, so the caller can tell a missing cursor
        // from a real one. With a selection the active edge stands in for the cursor.
        if (m.target == this && cursorShown && m.pointer) {
            *static_cast<KitRect*>(m.pointer) = caretRect(hasSelection ? activeEdge : cursor);
            return 1;
        }
        return 0;
    case MathMsgDragObject: {
        KitPresentationManager* pm = Presentation();
        // Only the window that the drag started from fills the drag object.
        if (pm && pm->GetDragObject() == this)
            if (SCMode* active = GetActiveMode())
                active->OnGetDragObject(static_cast<QDDragAndDropObject*>(m.pointer));
        return 0;
    }
    case mwtSignalSelectAll:
        SelectAll();
        return 0;
    default:
        break;
    }
    return SCWindowWithMode::Message(m);
}
