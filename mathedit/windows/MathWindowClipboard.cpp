// The math window's cut, copy and paste through the calculator clipboard,
// drag and drop of a selection within and between math windows, the
// merging of pasted arrays into matrices, and the one-step undo that swaps
// back and forth.
#include "core/QDClipboard.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// Moves math between the window and the clipboard or a drag, and swaps the content with its undo
// record. Paste and drop follow one path: fetch an object, save the undo state, detach the object,
// merge it as an array or insert it, then test the limits. Content that passes both limits is
// refreshed as a whole by refreshAfterDrop. Dragging keeps the drop place in the ordinary cursor,
// so cursorShown also tells a drop whether it has a target.
constexpr unsigned short DropScrollFirst = 9;
// Repeat interval of the drag timer, shorter than its first delay.
constexpr unsigned short DropScrollEvery = 4;

} // namespace

QDClipboard* MathWindowQD::clipboard() const { return MathClipboard(this); }

void MathWindowQD::setClipboard(QDClipboard* c) { SetMathClipboard(this, c); }

// ---- undo --------------------------------------------------------------------

void MathWindowQD::SaveUndoState() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    const bool registers = frame && IsVisible();
    // The frame's undo entry is withdrawn before the record is overwritten and offered again
    // afterwards. An invisible window saves its state without touching the frame.
    if (registers)
        frame->SetUndoThing(nullptr);
    SaveState(undoState);
    if (registers)
        ActivateUndo();
}

void MathWindowQD::OnUndo() {
    SwapMathUndo<MathWindowQD, MathStateQD>(*this, [this] {
        // The swap can change whether there is a selection, so the mode is replaced by one that
        // fits the restored state.
        if (mode && mode->Id() == 2) {
            if (hasSelection)
                SetMode(new MathExtendSelectionModeQD(this));
            else
                SetMode(new MathSelectModeQD(this, 0));
        } else if (mode && mode->Id() == 3) {
            // This mode takes the caret over again before the new mode is set and GainingFocus
            // places the cursor.
            caretUser.InitCursor(this);
            SetMode(new MathSelectModeQD(this, 0));
            GainingFocus();
        }
    });
}

// ---- clipboard ---------------------------------------------------------------

void MathWindowQD::OnCopy() { CopyMathSelection(this, hasSelection, selection); }

void MathWindowQD::OnCut() {
    if (IsReadOnly() || !hasSelection)
        return;
    // The state is saved before the deletion, so that undo brings the selection back. Copying also
    // has to come first, while the selected objects still exist.
    SaveUndoState();
    OnCopy();
    DeleteSelectionOrClearLines(DeleteSelectionOnly);
}

int MathWindowQD::OnPaste() {
    if (IsReadOnly())
        return 0;
    CLinearMathObject object;
    // A failed read, an invalid object and one of length 0 all count as nothing to paste and
    // return 0.
    if (!GetClipboardContents(clipboard(), object) || !object.IsValidObject() || object->m_length == 0)
        return 0;
    return OnPaste(object);
}

bool MathWindowQD::GetClipboardContents(QDClipboard* c, CLinearMathObject& out) {
    if (!c)
        return false;
    // A multi-line window with this signal bit declines multi-line data here, even if a plain math
    // format is offered beside it.
    if (IsMultiLine() && (signalMask & 0x0100) &&
        (c->FormatIsAvailable(QDClipboard::FormatMultiLineMathInput) ||
         c->FormatIsAvailable(QDClipboard::FormatMultiLineText)))
        return false;
    const bool math = c->FormatIsAvailable(QDClipboard::FormatMathInput);
    if (!ReadMathClipboard(c, out, true))
        return false;
    // Data that did not come as math takes on the current format, if there is one; math keeps the
    // formatting it brought.
    if (!math) {
        const LinearMathObject::Format format = GetCurrentFormat();
        if (!format.IsNull())
            out = out->FormatSelection(nullptr, format);
    }
    return true;
}

int MathWindowQD::OnPaste(CLinearMathObject object) {
    if (!object.IsValidObject() || object->m_length == 0 || !content.IsValidObject())
        return 0;
    // A part of an array that is selected takes the pasted cells; any other
    // selection is replaced.
    MathInputArray* target = nullptr;
    if (hasSelection) {
        LinearMathObject* selected = selection.m_object.Get();
        const int kind = selected ? selected->Type() : -1;
        // Cells are filled in place only for a selection inside an array that is neither a matrix
        // nor of a kind kept whole.
        if (selected && selected->GetArray() && kind != LinearMathObject::KindMatrix && !MathArrayKeptWhole(kind))
            target = selected->GetArray();
    }
    // Without a place for it the paste changes nothing: the selection is
    // not deleted for nothing.
    const bool deletes = hasSelection && !target;
    // Replacing a selection also needs the focus. Both tests come before the undo state is saved,
    // so a refused paste leaves the earlier undo step intact.
    if (!cursorShown || (deletes && !(status & StatusCurrent)))
        return 0;
    InvalidateObjectRectangle();
    SaveUndoState();
    if (deletes)
        DeleteSelectionOrClearLines(DeleteSelectionOnly);
    // Asked again because the deletion may have changed the cursor.
    if (!cursorShown)
        return 0;
    // Detached before GetArray, so that the array pointer belongs to the private copy and merging
    // does not alter a tree shared with others.
    object.OwnContents();
    MathInputArray* pasted = object->GetArray();
    if (pasted && !MathArrayKeptWhole(object->Type()))
        PasteArray(target, pasted, 0, 0);
    else
        Insert(object);
    DrawScope bracket(this);
    // The second limit is tested only if the first did not revert, and the refresh runs only if
    // neither did. The result is 1 even after a revert.
    if (!RevertIfSizeLimitReached() && !RevertIfBoundLimitReached(true))
        refreshAfterDrop();
    return 1;
}

void MathWindowQD::refreshAfterDrop() {
    DrawScope bracket(this);
    // Applied to all levels, since inserted objects can bring nested parts with another box mode.
    // It comes before wrapping, which needs the final state of the objects.
    SetBoxMode(content, GetBoxMode(), true);
    ReWrap();
    InvalidateObjectRectangle();
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
    OnCursorMoved(false);
    Draw();
}

void MathWindowQD::PasteArray(MathInputArray* target, MathInputArray* pasted, short row, short column) {
    // A valid result is a matrix still to be inserted at the cursor; an invalid one leaves nothing
    // to insert. A null target means that no selected cells receive the data.
    CLinearMathObject matrix = PasteMathArray(target, pasted, row, column, cursor);
    if (matrix.IsValidObject())
        Insert(matrix);
}

// ---- drag and drop -------------------------------------------------------------

KitThing* MathWindowQD::GetSelection(QDDragAndDropObject* d) {
    return OfferMathSelection(d, hasSelection, selection) ? nullptr : this;
}

void MathWindowQD::Drag(const QDPoint& windowPoint) {
    if (!content.IsValidObject())
        return;
    const CursorLocation at = content->ClosestCursorLocation(windowPoint);
    // Repeated pen moves over the same position end here, without a new notice or timer.
    if (cursorShown && at == cursor)
        return;
    switchCaretOff();
    cursor = at;
    // No drop cursor over the selection being dragged.
    if (hasSelection && selection.IsInside(cursor.CursorCenter())) {
        // The cursor has moved but counts as not shown, which makes DragAndDrop insert nothing.
        cursorShown = 0;
        return;
    }
    updateCursorLine();
    cursorShown = 1;
    ShowCursor();
    OnCursorMoved(true);
    KitThing* module = this;
    // Climbs to the ancestor directly below the main frame, which receives the scroll timer. If
    // there is no main frame, the loop ends at a thing without a parent and no timer is set.
    while (module->parent && module->parent->type != QDMainFrame::kWindowType)
        module = module->parent;
    KitMessageQueue* queue = MessageQueue();
    if (queue && module->parent)
        queue->SetTimer(module, QDWindow::DragScrollTimer, DropScrollFirst, DropScrollEvery);
}

void MathWindowQD::DragOutOfWindow(const QDPoint&) {
    if (!cursorShown)
        return;
    switchCaretOff();
    cursorShown = 0;
}

bool MathWindowQD::GetDropObject(CLinearMathObject& out) {
    QDDragAndDropObject transfer;
    // The clipboard is read only after a successful fetch, while the local transfer object still
    // exists.
    return FetchDropClipboard(this, transfer) && GetClipboardContents(transfer.clipboard, out);
}

int MathWindowQD::CanDrop(CLinearMathObject object) { return MathCanDrop(content, cursor, object); }

void MathWindowQD::DragAndDrop(const QDPoint& windowPoint) {
    // Sets the cursor to the drop place first; the branches below rely on the cursorShown it
    // leaves behind.
    Drag(windowPoint);
    bool refresh = false;
    if (IsReadOnly()) {
        if (cursorShown) {
            switchCaretOff();
            cursorShown = 0;
        }
        if (hasSelection) {
            DrawXORSelection(false, false);
            hasSelection = 0;
        }
    } else if (cursorShown) {
        InvalidateObjectRectangle();
        CLinearMathObject object;
        if (GetDropObject(object)) {
            // A refused object changes no content, but the window is still refreshed.
            if (CanDrop(object) == 0) {
                refresh = true;
            } else {
                if (!(status & StatusCurrent))
                    MoveFocusTree(this);
                // Saved after the focus has moved and before the object goes in, so undo returns
                // to the state just before the drop.
                SaveUndoState();
                object.OwnContents();
                const int kind = object->Type();
                // Unlike in OnPaste, an object of the DMS kind is inserted whole here instead of
                // being merged as an array.
                if (object->GetArray() && !MathArrayKeptWhole(kind) && kind != LinearMathObject::KindDMS)
                    PasteArray(nullptr, object->GetArray(), 0, 0);
                else
                    Insert(object);
                // A drop inserts beside an existing selection without deleting it; just the
                // marking ends.
                hasSelection = 0;
                refresh = !RevertIfSizeLimitReached() && !RevertIfBoundLimitReached(true);
            }
        }
    }
    if (refresh)
        refreshAfterDrop();
    SetNextMode(new MathSelectModeQD(this, 0));
}

void MathWindowQD::CancelSelection(int key) {
    if (!(status & StatusCurrent) || !hasSelection)
        return;
    // With a selection from 3 to 7, KeyLeft puts the cursor at 3 and any other key at 7. The
    // location is built from the selection before that is given up.
    SetCursorLocation(CursorLocation(selection.m_object, key == KeyLeft ? selection.m_start : selection.m_end));
    hasSelection = 0;
    SetMode(new MathSelectModeQD(this, 0));
    OnCursorMoved(false);
    // The rectangle is relative to the window, hence the origin 0, 0 and the client width and
    // height.
    InvalidateR(KitRect(0, 0, static_cast<short>(clientRect.right - clientRect.left),
                        static_cast<short>(clientRect.bottom - clientRect.top)));
    Draw();
}
