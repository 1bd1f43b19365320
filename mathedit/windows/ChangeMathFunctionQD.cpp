/*
 * Edits a MathWindowQD by replacing its content with the root that an editing call returns.
 * InsertFunctionQD-style commands store the window and then run Apply, which refuses to work
 * without a window or valid content. Some insert at the window's cursor, others at a location
 * given beforehand, and InsertTextAroundFunctionQD rebuilds the selected part on its own.
 */
#include "mathedit/windows/ChangeMathFunctionQD.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/MathWindowQD.h"

bool InsertMathFunctionQD::DoChange(MathWindowQD* w) {
    window = w;
    if (!w)
        return false;
    if (w->hasSelection && w->content.IsValidObject()) {
        w->content = w->content->Delete(w->selection, w->cursor);
        w->hasSelection = 0;
    }
    Apply(w->content);
    return true;
}

void InsertTextFunctionQD::Apply(CLinearMathObject& content) {
    if (!window || !content.IsValidObject())
        return;
    const LinearMathObject::Format format = window->GetCurrentFormat();
    const char* bytes = text.Text() ? text.Text() : "";
    if (outside)
        content = VectoredCompoundLinearMathObject::InsertTextOutside(content, window->cursor, bytes, format);
    else
        content = content->InsertText(window->cursor, bytes, format);
}

void InsertMathObjectFunctionQD::Apply(CLinearMathObject& content) {
    if (!window || !content.IsValidObject() || !object)
        return;
    int number = 0;
    short index = 0;
    // The cursor's object is remembered by its number, taken before Insert replaces the root and
    // is handed the cursor. Afterwards the number finds the object in the new tree.
    if (keepCursor) {
        number = content->GetChildObjectNumber(window->cursor.m_object.Get());
        index = window->cursor.m_index;
    }
    content = content->Insert(window->cursor, *object);
    // With a negative number, or one not found below, the cursor stays as Insert left it.
    if (!keepCursor || number < 0)
        return;
    if (LinearMathObject* found = content->FindChildObjectAtNumber(number))
        window->cursor = CursorLocation(CLinearMathObject(found), index);
}

bool InsertAtMathObjectFunctionQD::DoChange(MathWindowQD* w) {
    window = w;
    if (!w)
        return false;
    Apply(w->content);
    return true;
}

void InsertAtMathObjectFunctionQD::Apply(CLinearMathObject& content) {
    if (!window || !content.IsValidObject() || !object)
        return;
    // Insert gets a copy, so the stored location and the window's cursor are not passed to it.
    CursorLocation at = location;
    content = content->Insert(at, *object);
}

void InsertAtTextFunction::Apply(CLinearMathObject& content) {
    if (!window || !content.IsValidObject())
        return;
    CursorLocation at = location;
    content = content->InsertText(at, text.Text() ? text.Text() : "");
}

bool InsertTextAroundFunctionQD::DoChange(MathWindowQD* w) {
    if (!w || !w->hasSelection || !w->content.IsValidObject())
        return false;
    // A copy is widened here, so a false return below leaves the window's own selection as it was.
    CursorSelection sel = w->selection;
    w->MoveAnySubmatrixSelectionOutside(sel);
    CLinearMathObject part = sel.SubObject();
    if (!part.IsValidObject())
        return false;
    // The part gets its own contents before the deletion and the two text insertions work on it.
    part.OwnContents();
    w->content = w->content->Delete(sel, w->cursor);
    w->hasSelection = 0;
    CursorLocation at(part, 0);
    part = part->InsertText(at, before.Text() ? before.Text() : "");
    // The end is read only now, since inserting the first text changed the length and may have
    // returned another object.
    at = CursorLocation(part, part->m_length);
    part = part->InsertText(at, after.Text() ? after.Text() : "");
    w->content = w->content->Insert(w->cursor, part);
    return true;
}
