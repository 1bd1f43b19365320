/*
 * Edits a MathWindow by replacing its content with the root that an editing call returns.
 * InsertMathFunction::DoChange removes a selection and calls the subclass's Apply, which inserts
 * at the cursor and does nothing until the window is stored. InsertTextAroundFunction works from
 * the selection alone.
 */
#include "mathedit/windows/ChangeMathFunction.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/MathWindow.h"

namespace {

const char* cmfBytesOf(const QDString& s) { return s.Text() ? s.Text() : ""; }

} // namespace

bool InsertMathFunction::DoChange(MathWindow* w) {
    window = w;
    if (!w || !w->content.IsValidObject())
        return false;
    // A selection is enough by itself; without one the caret must be shown, or the caller gets
    // false.
    if (w->hasSelection) {
        w->content = w->content->Delete(w->selection, w->cursor);
        w->hasSelection = 0;
    } else if (!w->cursorShown) {
        return false;
    }
    Apply(w->content);
    return true;
}

void InsertTextFunction::Apply(CLinearMathObject& root) {
    if (window && root.IsValidObject())
        root = root->InsertText(window->cursor, cmfBytesOf(text));
}

void InsertMathObjectFunction::Apply(CLinearMathObject& root) {
    if (window && root.IsValidObject() && object)
        root = root->Insert(window->cursor, *object);
}

bool InsertTextAroundFunction::DoChange(MathWindow* w) {
    if (!w || !w->hasSelection || !w->content.IsValidObject())
        return false;
    w->hasSelection = 0;
    // For a selection from 2 to 5, text inserted at 5 leaves index 2 alone.
    const CursorSelection sel = w->selection;
    // The end first: the start index stays good.
    CursorLocation end(sel.m_object, sel.m_end);
    w->content = w->content->InsertText(end, cmfBytesOf(after));
    CursorLocation start(sel.m_object, sel.m_start);
    w->content = w->content->InsertText(start, cmfBytesOf(before));
    return true;
}
