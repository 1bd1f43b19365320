// Everything that puts something into a math window at its cursor: change
// functions carried out by InsertFunction, templates by InsertTemplate, the
// appending operations, the insertion of paste and drop, and the splitting
// of the content into lines for evaluation.
#include "mathedit/LMOFunctional.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/ChangeMathFunctionQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitScreen.h"

namespace {

KitRect boxOf(const QDCompactRect& r) { return KitRect(r.left, r.top, r.right, r.bottom); }

// Smallest rectangle covering both, taken edge by edge: (0, 0, 10, 5) with (4, -2, 8, 9) gives (0,
// -2, 10, 9).
KitRect unite(const KitRect& a, const KitRect& b) {
    return KitRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                   a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
}

// Meets the matrix object whose array is the given base array.
class MatrixOfBaseArray : public OrLMOFunctional {
public:
    explicit MatrixOfBaseArray(MathInputArray* base) : m_base(base) {}
    // Compares arrays by address, so a matrix with equal elements but its own array does not
    // match.
    bool Test(LinearMathObject* object) override {
        if (object && object->Type() == LinearMathObject::KindMatrix && object->GetArray() == m_base) {
            m_matrix = object;
            return true;
        }
        return false;
    }
    MathInputArray* m_base;
    LinearMathObject* m_matrix = nullptr;
};

} // namespace

// The common path of the insertions made with a change object: DoChange alters the content, and
// the undo state, limits, wrapping, notices and drawing around it are handled here.
void MathWindowQD::InsertFunction(ChangeMathFunctionQD& f) {
    if (IsReadOnly())
        return;
    SaveUndoState();
    // The old box is taken now because DoChange may replace the content. United with the new box
    // further down, it gets the old area repainted even when the formula has shrunk.
    KitRect before;
    if (hasSelection) {
        if (content.IsValidObject())
            before = boxOf(content->m_boundingBox);
        DrawXORSelection(false, false);
    } else if (cursorShown) {
        if (content.IsValidObject())
            before = boxOf(content->m_boundingBox);
        switchCaretOff();
    }
    // A change that reports false ends here, before any wrapping, notice or drawing by this
    // method.
    if (!f.DoChange(this))
        return;
    SettleCursor();
    DrawScope bracket(this);
    // The answer is kept instead of returning at once, because ReWrap has to run on the content
    // put back as well. The bound check follows the wrapping, and a revert by either check skips
    // the notices below.
    const bool sizeReverted = RevertIfSizeLimitReached();
    ReWrap();
    if (sizeReverted || RevertIfBoundLimitReached(false))
        return;
    if (content.IsValidObject())
        InvalidateR(unite(before, boxOf(content->m_boundingBox)));
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
    if (cursorShown)
        OnCursorMoved(false);
    Draw();
}

// Invalid and zero-length objects are turned away before InsertFunction, so they save no undo
// state.
void MathWindowQD::insertObject(CLinearMathObject object, bool keepCursor) {
    if (!object.IsValidObject() || object->m_length == 0)
        return;
    object.OwnContents();
    object = CleanupOBCDMathObject(object);
    // The function object is given the address of the local handle, which stays alive until
    // InsertFunction has returned.
    InsertMathObjectFunctionQD insert(&object, keepCursor);
    InsertFunction(insert);
}

void MathWindowQD::InsertMathObject(CLinearMathObject object) { insertObject(object, false); }

void MathWindowQD::InsertMathObjectMantainCursorLoc(CLinearMathObject object) { insertObject(object, true); }

void MathWindowQD::InsertTextAroundSelection(const QDString& before, const QDString& after) {
    // One empty side is fine; only when both are empty is there nothing to wrap and no undo state
    // to save.
    if (before.IsEmpty() && after.IsEmpty())
        return;
    InsertTextAroundFunctionQD wrap(before, after);
    InsertFunction(wrap);
}

void MathWindowQD::AppendMathObject(CLinearMathObject object, bool atStart) {
    if (!object.IsValidObject() || object->m_length == 0 || !content.IsValidObject())
        return;
    object.OwnContents();
    object = CleanupOBCDMathObject(object);
    // For a content of length 5 this is index 0 at the start or 5 at the end. The place goes to
    // the function object separately, so a cursor already shown is not moved there first.
    const CursorLocation at(content, atStart ? 0 : content->m_length);
    if (!cursorShown)
        SetCursorLocation(at);
    InsertAtMathObjectFunctionQD insert(at, &object);
    InsertFunction(insert);
}

void MathWindowQD::AppendText(QDString text, bool atStart) {
    if (!content.IsValidObject())
        return;
    // Stripping comes before the empty test: in a single-line window a text of line breaks alone
    // ends up empty and changes nothing.
    if (!IsMultiLine() && text.Text())
        VectoredCompoundLinearMathObject::StripLineBreakChars(text);
    if (text.IsEmpty())
        return;
    const CursorLocation at(content, atStart ? 0 : content->m_length);
    if (!cursorShown) {
        cursor = at;
        updateCursorLine();
    }
    InsertAtTextFunction insert(text, at);
    InsertFunction(insert);
}

// Widens a selection of matrix cells to the matrix itself. A subarray leads only to its base
// array, so the tree is searched for the matrix that owns that array; if none is found, the
// selection stays as it is.
void MathWindowQD::MoveAnySubmatrixSelectionOutside(CursorSelection& sel) {
    if (!hasSelection || !sel.m_object.IsValidObject() || !content.IsValidObject())
        return;
    if (sel.m_object->Type() != LinearMathObject::KindSubarray)
        return;
    MathInputArray* base = sel.m_object->GetBaseArray();
    if (!base)
        return;
    MatrixOfBaseArray search(base);
    // The root is tested by hand first, since the whole content may itself be the matrix.
    if (!search.Test(content.Get()))
        content->ApplyFunctional(&search);
    if (search.m_matrix)
        sel = CursorSelection(CLinearMathObject(search.m_matrix), 0, 1);
}

// Call this after the new object has been inserted, because the slot is looked up in the current
// content.
void MathWindowQD::adoptTemplateCursor(const CursorLocation& next) {
    // The template's slot, when the object went into the tree; else the
    // place the insertion left (a slot of an object left out would swallow
    // every key after it).
    if (next.m_object.IsValidObject() && (next.m_object.Get() == content.Get() || content->Contains(next.m_object.Get())))
        cursor = next;
    SettleCursor();
}

// With a selection, the selected part is cut out and becomes the template's argument. Without one,
// the template goes in at the cursor, and nothing is inserted when no cursor is shown.
void MathWindowQD::InsertTemplate(MathObjectTemplate* t) {
    if (IsReadOnly() || !t || !content.IsValidObject())
        return;
    DrawScope bracket(this);
    InvalidateObjectRectangle();
    SaveUndoState();
    const CursorLocation remembered = cursor;
    HideSelectionOrCursor(true);
    // Has to run before hasSelection is tested, so that the branch follows the state the template
    // has adjusted.
    t->AdjustSelectionAndCursor(content, hasSelection, selection, cursorShown, cursor);
    if (hasSelection) {
        // The part is taken and given its own contents before Delete removes the selection from
        // the tree. The cursor inPart only serves the conversion call and is then dropped.
        CLinearMathObject part = selection.SubObject();
        part.OwnContents();
        CursorLocation inPart(part, 0);
        part = part->ConvertToSingleLine(inPart);
        content = content->Delete(selection, cursor);
        hasSelection = 0;
        t->SetArgument(part);
        CursorLocation next;
        CLinearMathObject made = t->CreateObject(next, cursorShown, selection, hasSelection);
        content = content->Insert(cursor, made);
        adoptTemplateCursor(next);
        SetMode(new MathSelectModeQD(this, 0));
    } else {
        if (!cursorShown)
            return;
        CursorLocation next;
        CLinearMathObject made = t->CreateObject(next, cursorShown, selection, hasSelection);
        content = content->Insert(cursor, made);
        adoptTemplateCursor(next);
    }
    CleanupFonts(content);
    // After a revert the edit counts as not made, so the size, content and cursor notices are
    // skipped.
    if (RevertIfSizeLimitReached() || RevertIfBoundLimitReached(true))
        return;
    ReWrap();
    InvalidateObjectRectangle();
    ClearPendingFormat();
    OnSizeChanged(true);
    OnContentsChanged();
    // The cursor went into a slot: the container shows the new object.
    if (parent && cursor.m_object.IsValidObject() && cursor.m_object.Get() != content.Get() &&
        content->Contains(cursor.m_object.Get())) {
        // The box is that of the whole content, shifted by the window's origin: left 10 and right
        // 50 with clientRect.left 100 are sent as 110 and 150.
        KitMessage show(MathMsgTemplateInserted, parent, this);
        const QDCompactRect& box = content->m_boundingBox;
        show.rect = KitRect(static_cast<short>(box.left + clientRect.left), static_cast<short>(box.top + clientRect.top),
                            static_cast<short>(box.right + clientRect.left),
                            static_cast<short>(box.bottom + clientRect.top));
        parent->Message(show);
    }
    if (cursor != remembered)
        OnCursorMoved(false);
    Draw();
}

int MathWindowQD::OnCommandEvent(SCEvent& e) {
    return RunMathTemplateCommand(e.code, [this](MathObjectTemplate* t) { InsertTemplate(t); }) ? 1 : 0;
}

// Changes only the content: undo state, wrapping, limits and drawing are left to the caller. The
// caller's handle is changed too, as it ends up holding the cleaned and perhaps flattened object.
void MathWindowQD::Insert(CLinearMathObject& object) {
    if (!content.IsValidObject() || !object.IsValidObject())
        return;
    CleanupOBCDMathObject();
    object = CleanupOBCDMathObject(object);
    // Several lines are kept only in a multi-line window with the cursor at the top level;
    // anywhere else the object is made a single line first.
    if (!IsMultiLine() || !content->InTopLevelCompoundOrString(cursor)) {
        object.OwnContents();
        CursorLocation inObject(object, 0);
        object = object->ConvertToSingleLine(inObject);
    }
    // A matrix pasted inside a matrix fills cells starting from the cursor's own cell instead of
    // being nested in it. A row still at -1 means that no cell was found, and then nothing is
    // pasted.
    if (object->ContainsMatrix() && content->InsideMatrix(cursor.m_object.Get())) {
        if (MathInputArray* pasted = object->GetArray()) {
            short row = -1, column = -1;
            CLinearMathObject holder = content->ContainingArrayElement(cursor.m_object.Get(), row, column);
            if (row != -1 && holder.IsValidObject())
                PasteArray(holder->GetArray(), pasted, row, column);
        }
    } else {
        content = content->Insert(cursor, object);
    }
    CleanupFonts(content);
}

// Cuts everything from the cursor to the end and returns it. With length 8 and the cursor at 3,
// the caller gets 3 to 8 and the window keeps 0 to 3. A cursor inside a nested object gives an
// invalid handle and changes nothing.
CLinearMathObject MathWindowQD::PopCursorToEnd() {
    if (!content.IsValidObject() || cursor.m_object.Get() != content.Get())
        return CLinearMathObject();
    const CursorLocation end(content, content->m_length);
    ComputeSelection(end, selection);
    AfterMovedSelection();
    activeEdge = end;
    flags = static_cast<unsigned short>(flags & ~FlagSelectAll);
    SaveUndoState();
    // Must be taken, with its own contents, before the deletion below removes it from the tree.
    CLinearMathObject part = selection.SubObject();
    if (part.IsValidObject())
        part.OwnContents();
    DeleteSelectionOrClearLines(DeleteSelectionOnly);
    SetBoxMode(content, GetBoxMode(), false);
    if (part.IsValidObject())
        SetBoxMode(part, GetBoxMode(), false);
    return part;
}

// On false, selected is the whole content and the other two are invalid. A selection inside a
// nested object does not count; the cursor's line or paragraph is used instead.
bool MathWindowQD::SplitSelectionIntoLines(CLinearMathObject& before, CLinearMathObject& selected,
                                           CLinearMathObject& after, bool paragraph) {
    before = CLinearMathObject();
    after = CLinearMathObject();
    selected = content;
    if (!content.IsValidObject())
        return false;
    CursorSelection range;
    if (hasSelection && selection.m_object.Get() == content.Get())
        range = selection;
    else
        range = content->GetLineOrParagraphSelection(cursor, paragraph, 0);
    if (!range.m_object.IsValidObject())
        return false;
    // With n 20 and a range of 8 to 12, before runs from 0 to the trimmed 8 and after from the
    // trimmed 12 to 20. A range touching an end leaves the part on that side invalid.
    const int s = range.m_start, e = range.m_end, n = content->m_length;
    if (s > 0)
        before = content->GetSubObject(SCInterval{0, static_cast<short>(content->TrimLineEnd(s))});
    selected = content->GetSubObject(content->TrimLineInterval(s, e));
    if (e < n)
        after = content->GetSubObject(SCInterval{static_cast<short>(content->TrimLineStart(e)), static_cast<short>(n)});
    return true;
}
