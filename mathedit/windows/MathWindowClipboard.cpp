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

constexpr unsigned short DropScrollFirst = 9;
constexpr unsigned short DropScrollEvery = 4;

// Arrays that belong whole to their object: pasted or dropped as it is.
bool keepsItsArray(int kind) {
    return kind == LinearMathObject::KindSimEq || kind == LinearMathObject::KindPieceWise;
}

bool holds(const CLinearMathObject& element, LinearMathObject* object) {
    return element.Get() && object && (element.Get() == object || element->Contains(object));
}

} // namespace

// The clipboard lives with the presentation manager; the main frame is
// its usual way there, and without a frame the window goes there itself.
QDClipboard* MathWindowQD::clipboard() const {
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        return frame->GetClipboard();
    KitPresentationManager* pm = Presentation();
    return pm ? pm->GetClipboard() : nullptr;
}

void MathWindowQD::setClipboard(QDClipboard* c) {
    if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
        frame->SetClipboard(c);
        return;
    }
    if (KitPresentationManager* pm = Presentation())
        pm->SetClipboard(c, true);
    else
        delete c;
}

// ---- undo --------------------------------------------------------------------

void MathWindowQD::SaveUndoState() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    const bool registers = frame && IsVisible();
    if (registers)
        frame->SetUndoThing(nullptr);
    SaveState(undoState);
    if (registers)
        ActivateUndo();
}

void MathWindowQD::OnUndo() {
    if (!(undoState.flags & MathStateQD::HoldsState))
        return;
    DrawScope bracket(this);
    MoveFocusTree(this);
    MathStateQD present;
    SaveState(present);
    RestoreMathState(undoState, true, true);
    undoState = present;
    if (mode && mode->Id() == 2) {
        if (hasSelection)
            SetMode(new MathExtendSelectionModeQD(this));
        else
            SetMode(new MathSelectModeQD(this, 0));
    } else if (mode && mode->Id() == 3) {
        caretUser.InitCursor(this);
        SetMode(new MathSelectModeQD(this, 0));
        GainingFocus();
    }
    InvalidateObjectRectangle();
    Draw();
}

// ---- clipboard ---------------------------------------------------------------

void MathWindowQD::OnCopy() {
    if (!hasSelection)
        return;
    CLinearMathObject part = selection.SubObject();
    if (!part.IsValidObject())
        return;
    part.OwnContents();
    setClipboard(new QDMathInputClipboard(part));
}

void MathWindowQD::OnCut() {
    if (IsReadOnly() || !hasSelection)
        return;
    SaveUndoState();
    OnCopy();
    DeleteSelectionOrClearLines(DeleteSelectionOnly);
}

int MathWindowQD::OnPaste() {
    if (IsReadOnly())
        return 0;
    CLinearMathObject object;
    if (!GetClipboardContents(clipboard(), object) || !object.IsValidObject() || object->m_length == 0)
        return 0;
    return OnPaste(object);
}

bool MathWindowQD::GetClipboardContents(QDClipboard* c, CLinearMathObject& out) {
    if (!c)
        return false;
    if (IsMultiLine() && (signalMask & 0x0100) &&
        (c->FormatIsAvailable(QDClipboard::FormatMultiLineMathInput) ||
         c->FormatIsAvailable(QDClipboard::FormatMultiLineText)))
        return false;
    if (c->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        c->AsMathInput(out);
        return out.IsValidObject() && out->m_length != 0;
    }
    if (c->FormatIsAvailable(QDClipboard::FormatText)) {
        QDString text;
        c->AsString(text);
        out = CLinearMathObject(new StringMathObject(text));
        const LinearMathObject::Format format = GetCurrentFormat();
        if (!format.IsNull())
            out = out->FormatSelection(nullptr, format);
        return true;
    }
    return false;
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
        if (selected && selected->GetArray() && kind != LinearMathObject::KindMatrix && !keepsItsArray(kind))
            target = selected->GetArray();
    }
    // Without a place for it the paste changes nothing: the selection is
    // not deleted for nothing.
    const bool deletes = hasSelection && !target;
    if (!cursorShown || (deletes && !(status & StatusCurrent)))
        return 0;
    InvalidateObjectRectangle();
    SaveUndoState();
    if (deletes)
        DeleteSelectionOrClearLines(DeleteSelectionOnly);
    if (!cursorShown)
        return 0;
    object.OwnContents();
    MathInputArray* pasted = object->GetArray();
    if (pasted && !keepsItsArray(object->Type()))
        PasteArray(target, pasted, 0, 0);
    else
        Insert(object);
    DrawScope bracket(this);
    if (!RevertIfSizeLimitReached() && !RevertIfBoundLimitReached(true))
        refreshAfterDrop();
    return 1;
}

void MathWindowQD::refreshAfterDrop() {
    DrawScope bracket(this);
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
    if (!pasted)
        return;
    if (target) {
        for (short i = row; i < target->Rows() && i - row < pasted->Rows(); ++i) {
            for (short j = column; j < target->Columns() && j - column < pasted->Columns(); ++j) {
                const CLinearMathObject old = target->GetElement(i, j);
                const CLinearMathObject next = pasted->GetElement(static_cast<short>(i - row),
                                                                  static_cast<short>(j - column));
                const bool cursorThere = holds(old, cursor.m_object.Get());
                target->SetElement(i, j, next);
                if (cursorThere && next.Get()) {
                    const short at = cursor.m_index < next->m_length ? cursor.m_index : next->m_length;
                    cursor = CursorLocation(next, at);
                }
            }
        }
        return;
    }
    CLinearMathObject array(pasted);
    if (pasted->Type() == LinearMathObject::KindSubarray) {
        // A block of another array becomes an array of its own.
        auto* copy = new SMathInputArray(pasted->Rows(), pasted->Columns());
        for (short i = 0; i < pasted->Rows(); ++i)
            for (short j = 0; j < pasted->Columns(); ++j)
                copy->SetElement(i, j, CLinearMathObject(pasted->GetElement(i, j)->Clone()));
        array = CLinearMathObject(copy);
    }
    CLinearMathObject matrix(new MatrixMathObject(array));
    Insert(matrix);
}

// ---- drag and drop -------------------------------------------------------------

KitThing* MathWindowQD::GetSelection(QDDragAndDropObject* d) {
    if (!d || !hasSelection)
        return this;
    CLinearMathObject part = selection.SubObject();
    if (!part.IsValidObject())
        return this;
    part.OwnContents();
    d->Replace(new QDMathInputClipboard(part));
    return nullptr;
}

void MathWindowQD::Drag(const QDPoint& windowPoint) {
    if (!content.IsValidObject())
        return;
    const CursorLocation at = content->ClosestCursorLocation(windowPoint);
    if (cursorShown && at == cursor)
        return;
    switchCaretOff();
    cursor = at;
    // No drop cursor over the selection being dragged.
    if (hasSelection && selection.IsInside(cursor.CursorCenter())) {
        cursorShown = 0;
        return;
    }
    updateCursorLine();
    cursorShown = 1;
    ShowCursor();
    OnCursorMoved(true);
    KitThing* module = this;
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

// The source is the thing being dragged on the calculator; text dragged in
// from the desktop has no such thing, and the frame's drop handler that holds
// it has the input focus instead.
bool MathWindowQD::GetDropObject(CLinearMathObject& out) {
    KitPresentationManager* pm = Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    if (!source && pm && pm->inputThing != this)
        source = pm->inputThing;
    if (!source)
        return false;
    QDDragAndDropObject transfer;
    KitMessage ask(MathMsgDragObject, source, this);
    ask.pointer = &transfer;
    source->Message(ask);
    return transfer.clipboard && GetClipboardContents(transfer.clipboard, out);
}

int MathWindowQD::CanDrop(CLinearMathObject object) {
    if (!object.IsValidObject() || !content.IsValidObject())
        return 0;
    if (object->ContainsMatrix() && content->InsideMatrix(cursor.m_object.Get())) {
        if (!object->GetArray())
            return 0;
        short row = -1, column = -1;
        content->ContainingArrayElement(cursor.m_object.Get(), row, column);
        return row != -1 ? 1 : 0;
    }
    return object->Type() == LinearMathObject::KindSubarray ? 1 : 2;
}

void MathWindowQD::DragAndDrop(const QDPoint& windowPoint) {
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
            if (CanDrop(object) == 0) {
                refresh = true;
            } else {
                if (!(status & StatusCurrent))
                    MoveFocusTree(this);
                SaveUndoState();
                object.OwnContents();
                const int kind = object->Type();
                if (object->GetArray() && !keepsItsArray(kind) && kind != LinearMathObject::KindDMS)
                    PasteArray(nullptr, object->GetArray(), 0, 0);
                else
                    Insert(object);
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
    SetCursorLocation(CursorLocation(selection.m_object, key == KeyLeft ? selection.m_start : selection.m_end));
    hasSelection = 0;
    SetMode(new MathSelectModeQD(this, 0));
    OnCursorMoved(false);
    InvalidateR(KitRect(0, 0, static_cast<short>(clientRect.right - clientRect.left),
                        static_cast<short>(clientRect.bottom - clientRect.top)));
    Draw();
}
