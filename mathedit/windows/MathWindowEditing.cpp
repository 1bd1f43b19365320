// The older math window's keys, characters, cursor keys, the two-step
// deletion (a step next to a two-dimensional object selects it first),
// insertion through change functions, and templates.
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/windows/ChangeMathFunction.h"
#include "mathedit/windows/MathSelectMode.h"
#include "mathedit/windows/MathWindow.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

// Turns keys, typed characters and template commands into changes of the content tree. Characters
// go through AddCharacter and AddText to InsertFunction, the two deletion keys share deleteStep,
// and commands reach InsertTemplate. The paths work on the same state: content, cursor, selection
// with hasSelection, and cursorShown. Insert and Delete answer a new content that must be stored
// back. An edit saves the undo state before it changes the tree, then recomputes the layout,
// invalidates, reports size and contents, and draws.
constexpr unsigned short mweKeyBackSpace = 8;
constexpr unsigned short mweKeyDelete = 600;
constexpr unsigned short mweKeyLineStart = 602;
constexpr unsigned short mweKeyLineEnd = 603;
constexpr unsigned short mweKeyUp = 606;
constexpr unsigned short mweKeyDown = 607;

KitRect mweBoxOf(const QDCompactRect& r) { return KitRect(r.left, r.top, r.right, r.bottom); }

// Takes the outermost edge on each side, so (0, 0, 10, 10) and (5, 5, 30, 8) give (0, 0, 30, 10).
KitRect mweUnite(const KitRect& a, const KitRect& b) {
    return KitRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                   a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
}

} // namespace

void MathWindow::postKeyToParent(unsigned short key, bool withLine) {
    PostMathKeyToParent(this, key, withLine ? &cursorLine : nullptr);
}

// Typing over a selection first puts the cursor at the selection's fixed end and installs the
// extend mode, so both are in force when the base class handles the character.
void MathWindow::OnChar(const KitMessage& m) {
    if (hasSelection) {
        cursorShown = 1;
        RecoverCursorFromActiveEdge();
        SetMode(new MathExtendSelectionMode(this));
    }
    SCWindowWithMode::OnChar(m);
}

void MathWindow::AddExtendedCharacter(unsigned key) {
    switch (key) {
    case mweKeyBackSpace: OnBackSpace(); return;
    case mweKeyDelete: OnDelete(); return;
    case mweKeyLineStart:
    case mweKeyLineEnd:
        // Both keys work on the outermost object. From inside a nested object the cursor leaves it
        // and goes to index 0 or to the full length of the whole content.
        if (content.IsValidObject())
            MoveCursorLocation(CursorLocation(content, key == mweKeyLineStart ? 0 : content->m_length));
        return;
    case mweKeyUp: OnUpArrow(); return;
    case mweKeyDown: OnDownArrow(); return;
    case KeyLeft: OnLeftArrow(); return;
    case KeyRight: OnRightArrow(); return;
    default: postKeyToParent(static_cast<unsigned short>(key), false); return;
    }
}

void MathWindow::AddCharacter(unsigned short code) {
    if (IsReadOnly() || !KitTextThing::IsDrawableChar(code))
        return;
    // Codes above 0xFF are two-byte characters, stored high byte first; the third byte stays zero
    // as the terminator. A drawable code 0x8140 becomes the bytes 0x81, 0x40, 0.
    char one[3] = {};
    if (code > 0xFF) {
        one[0] = static_cast<char>(code >> 8);
        one[1] = static_cast<char>(code & 0xFF);
    } else {
        one[0] = static_cast<char>(code);
    }
    AddText(QDString(one));
}

void MathWindow::AddText(const QDString& text) {
    // Empty text stops here, before InsertFunction would save an undo state for a change that does
    // nothing.
    if (text.IsEmpty())
        return;
    InsertTextFunction insert(text);
    InsertFunction(insert);
}

// Moves the cursor one step; answers whether it moved.
static bool mweStepCursor(MathWindow* w, CursorDirection direction, bool deep) {
    if (!w->content.IsValidObject())
        return false;
    w->switchCaretOff();
    // The step is tried on a copy, so a move that fails leaves the cursor exactly as it was.
    CursorLocation at = w->cursor;
    const bool moved = w->content->MoveCursorLocation(at, direction, deep) == CursorMoved;
    if (moved)
        w->cursor = at;
    // This runs after a failed step too, since the caret was switched off above and has to be
    // shown again.
    w->cursorLine = w->cursor.CursorLine();
    w->ShowCursor();
    return moved;
}

void MathWindow::OnLeftArrow() {
    if (cursorShown)
        MathArrowKey(*this, true, [this] { return mweStepCursor(this, CursorLeft, true); }, KeyLeft, true);
}

void MathWindow::OnRightArrow() {
    if (cursorShown)
        MathArrowKey(*this, true, [this] { return mweStepCursor(this, CursorRight, true); }, KeyRight, true);
}

// Unlike the left and right keys, up and down reach MathArrowKey even without a shown cursor; may
// is false then, and also while a selection exists. They also step with deep set to false.
void MathWindow::OnUpArrow() {
    const bool may = !hasSelection && cursorShown;
    MathArrowKey(*this, may, [this] { return mweStepCursor(this, CursorUp, false); }, mweKeyUp, true);
}

void MathWindow::OnDownArrow() {
    const bool may = !hasSelection && cursorShown;
    MathArrowKey(*this, may, [this] { return mweStepCursor(this, CursorDown, false); }, mweKeyDown, true);
}

void MathWindow::SendDirectionKey(short key) { postKeyToParent(static_cast<unsigned short>(key), true); }

// ---- deletion ---------------------------------------------------------------

void MathWindow::OnDelete() { deleteStep(CursorRight, mweKeyDelete); }

void MathWindow::OnBackSpace() { deleteStep(CursorLeft, mweKeyBackSpace); }

// Carries out one press of either deletion key. An existing selection is deleted at once;
// otherwise the stretch covered by one cursor step goes to DeleteOrHighlight. When the cursor
// cannot step any further inside the content, the key is passed to the parent.
void MathWindow::deleteStep(CursorDirection direction, unsigned short edgeKey) {
    if (IsReadOnly())
        return;
    SaveUndoState();
    if (hasSelection) {
        DeleteSelection();
        return;
    }
    if (!cursorShown || !content.IsValidObject())
        return;
    CursorLocation a = cursor, b = cursor;
    // The reference picks which end moves so that a stays before b. With the cursor at 3 in plain
    // text, backspace gives 2 and 3, delete gives 3 and 4.
    CursorLocation& moving = direction == CursorLeft ? a : b;
    if (content->MoveCursorLocation(moving, direction, false) != CursorMoved) {
        SendDirectionKey(static_cast<short>(edgeKey));
        return;
    }
    switchCaretOff();
    DeleteOrHighlight(a, b, direction);
    // The stepped end becomes the active edge, leaving the cursor as the fixed end of a selection
    // that DeleteOrHighlight may have made.
    activeEdge = moving;
}

// Chooses between four outcomes, tested in order: remove the empty object the cursor is in, step
// across an object boundary, delete within a string, or select what lies between.
void MathWindow::DeleteOrHighlight(CursorLocation& from, CursorLocation& to, CursorDirection d) {
    if (cursor.m_object.IsValidObject() && cursor.m_object->m_length == 0) {
        DeleteResult result = DeleteNotFound;
        // A separate handle keeps the emptied object available, because cursor itself is passed to
        // Delete to be changed.
        const CLinearMathObject emptied = cursor.m_object;
        CLinearMathObject next = content->Delete(emptied, d, cursor, result);
        if (next.IsValidObject())
            content = next;
        if (result == DeleteDone) {
            // Invalidating both before and after the layout covers the old extent as well as the
            // new one; with only the second, remains of a larger old formula could stay visible.
            InvalidateObjectRectangle();
            RecomputeObjectLocation();
            InvalidateObjectRectangle();
            InvalidateR(KitRect(0, 0, static_cast<short>(clientRect.right - clientRect.left),
                                static_cast<short>(clientRect.bottom - clientRect.top)));
            Draw();
            return;
        }
    }
    // The step crossed from one object into another. Only the cursor moves and nothing is deleted;
    // a further press then acts inside the object reached.
    if (from.m_object.Get() != to.m_object.Get()) {
        cursor = d == CursorLeft ? from : to;
        updateCursorLine();
        switchCaretOff();
        OnCursorMoved(false);
        Draw();
        return;
    }
    if (from.m_object->InSameString(from.m_index, to.m_index)) {
        DrawScope bracket(this);
        InvalidateObjectRectangle();
        content = content->Delete(CursorSelection(from.m_object, from.m_index, to.m_index), cursor);
        RecomputeObjectLocation();
        InvalidateObjectRectangle();
        OnSizeChanged(true);
        OnContentsChanged();
        Draw();
        return;
    }
    // Nothing is deleted on this path. The stretch is only selected, and the next press finds
    // hasSelection in deleteStep and removes it.
    content->GetSelection(from, to, selection);
    AfterMovedSelection();
    if (hasSelection)
        SetNextMode(new MathExtendSelectionMode(this, 0));
}

void MathWindow::DeleteSelection() {
    if (!content.IsValidObject())
        return;
    // The pointer stays null for an invisible window, so that the opening and the closing of the
    // drawing bracket are skipped together.
    KitScreen* screen = IsVisible() ? Screen() : nullptr;
    if (screen) {
        screen->BeginDraw(this);
        InvalidateObjectRectangle();
    }
    content = content->Delete(selection, cursor);
    hasSelection = 0;
    // A current window goes back to editing with a cursor. Any other window loses its cursor and
    // waits for a drop.
    if (status & StatusCurrent) {
        SetMode(new MathSelectMode(this, 0));
    } else {
        cursorShown = 0;
        SetMode(new MathWaitForDropMode(this, 1, 0));
    }
    RecomputeObjectLocation();
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    OnSizeChanged(true);
    OnContentsChanged();
    if (screen) {
        Draw();
        screen->EndDraw();
    }
}

// ---- insertion ---------------------------------------------------------------

void MathWindow::InsertFunction(ChangeMathFunction& f) {
    if (IsReadOnly())
        return;
    SaveUndoState();
    // The affected area is noted before DoChange, while selection and cursor still refer to the
    // old tree. Below it is united with the new bounding box so that both states are repainted.
    QDRect noted;
    if (hasSelection) {
        GetInvalidRectangle(CursorLocation(selection.m_object, selection.m_start), noted);
        DrawXORSelection(false);
    } else if (cursorShown) {
        GetInvalidRectangle(cursor, noted);
        switchCaretOff();
    }
    if (!f.DoChange(this))
        return;
    DrawScope bracket(this);
    // The size check comes before the layout, so that positions are computed for the tree that is
    // actually kept.
    RevertIfSizeLimitReached();
    RecomputeObjectLocation();
    if (content.IsValidObject())
        InvalidateR(mweUnite(mweBoxOf(noted), mweBoxOf(content->m_boundingBox)));
    OnSizeChanged(true);
    OnContentsChanged();
    OnCursorMoved(false);
    Draw();
}

void MathWindow::InsertMathObject(CLinearMathObject& object) {
    // Invalid and zero-length objects are turned away here, before InsertFunction saves an undo
    // state.
    if (!object.IsValidObject() || object->m_length == 0)
        return;
    object.OwnContents();
    InsertMathObjectFunction insert(&object);
    InsertFunction(insert);
}

void MathWindow::InsertTextAroundSelection(const QDString& before, const QDString& after) {
    InsertTextAroundFunction wrap(before, after);
    InsertFunction(wrap);
}

// Puts an object in at the cursor and changes the tree only. Undo, layout, invalidation and
// notices are left to the caller.
void MathWindow::Insert(CLinearMathObject& object) {
    if (!content.IsValidObject() || !object.IsValidObject())
        return;
    // A matrix dropped inside a matrix is not nested. Its array is merged into the surrounding
    // one, starting at the cell that holds the cursor; row stays -1 if no such cell is found, and
    // then nothing is pasted.
    if (object->ContainsMatrix() && content->InsideMatrix(cursor.m_object.Get())) {
        MathInputArray* pasted = object->GetArray();
        short row = -1, column = -1;
        CLinearMathObject holder = content->ContainingArrayElement(cursor.m_object.Get(), row, column);
        if (pasted && row != -1 && holder.IsValidObject())
            PasteArray(holder->GetArray(), pasted, row, column);
        return;
    }
    content = content->Insert(cursor, object);
}

void MathWindow::PasteArray(MathInputArray* target, MathInputArray* pasted, short row, short column) {
    CLinearMathObject matrix = PasteMathArray(target, pasted, row, column, cursor);
    // A valid object answered by PasteMathArray goes through Insert and so meets the matrix test
    // again, at the cursor as it then stands.
    if (matrix.IsValidObject())
        Insert(matrix);
}

void MathWindow::InsertTemplate(MathObjectTemplate* t) {
    if (IsReadOnly() || !t || !content.IsValidObject())
        return;
    DrawScope bracket(this);
    InvalidateObjectRectangle();
    SaveUndoState();
    // Kept for comparison at the end, so that the parent hears of a cursor move only if the
    // location really differs.
    const CursorLocation remembered = cursor;
    // The mark is taken off before the template may adjust selection and cursor; afterwards the
    // old position would no longer be known.
    HideSelectionOrCursor(true);
    t->AdjustSelectionAndCursor(content, hasSelection, selection, cursorShown, cursor);
    CursorLocation next;
    if (hasSelection) {
        // The selected part is taken out as the template's argument before Delete removes it from
        // the content.
        CLinearMathObject part = selection.SubObject();
        part.OwnContents();
        content = content->Delete(selection, cursor);
        hasSelection = 0;
        t->SetArgument(part);
        CLinearMathObject made = t->CreateObject(next, cursorShown, selection, hasSelection);
        content = content->Insert(cursor, made);
        // The cursor takes its new place only after the insertion, because Insert still needs the
        // old one to know where the object goes.
        cursor = next;
        SetMode(new MathSelectMode(this, 0));
    } else {
        if (!cursorShown)
            return;
        CLinearMathObject made = t->CreateObject(next, cursorShown, selection, hasSelection);
        content = content->Insert(cursor, made);
        cursor = next;
    }
    // A slot of an object that did not go in would swallow every key after it.
    if (!cursor.m_object.IsValidObject() ||
        (cursor.m_object.Get() != content.Get() && !content->Contains(cursor.m_object.Get())))
        cursor = CursorLocation(content, content->m_length);
    RevertIfSizeLimitReached();
    RecomputeObjectLocation();
    InvalidateObjectRectangle();
    OnSizeChanged(true);
    OnContentsChanged();
    if (cursor != remembered)
        OnCursorMoved(false);
    Draw();
}

// Cuts off everything from the cursor to the end and answers it. With the cursor at 5 in a content
// of length 8, the stretch 5 to 8 is answered and 0 to 5 remains. A cursor inside a nested object
// gives an empty handle and changes nothing.
CLinearMathObject MathWindow::PopCursorToEnd() {
    if (!content.IsValidObject() || cursor.m_object.Get() != content.Get())
        return CLinearMathObject();
    SetSelection(CursorLocation(content, content->m_length));
    SaveUndoState();
    CLinearMathObject part = selection.SubObject();
    if (part.IsValidObject())
        part.OwnContents();
    if (hasSelection)
        DeleteSelection();
    // The remaining content and the part cut off are each set to the window's box mode, since they
    // are separate trees from here on.
    SetBoxMode(content, GetBoxMode(), false);
    if (part.IsValidObject())
        SetBoxMode(part, GetBoxMode(), false);
    return part;
}

int MathWindow::OnCommandEvent(SCEvent& e) {
    return RunMathTemplateCommand(e.code, [this](MathObjectTemplate* t) { InsertTemplate(t); }) ? 1 : 0;
}
