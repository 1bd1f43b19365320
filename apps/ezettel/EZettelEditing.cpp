// What crosses row boundaries while the user edits: splitting and joining
// rows, turning text into math and back, deleting a line of a text row,
// moving the cursor from row to row and by pages, bold text, and cut, copy
// and paste of rows. Inside a row its math window edits by itself.
#include "apps/ezettel/BitEditContainer.h"
#include "apps/ezettel/EZettelClipboard.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/ezettel/EZettelUndo.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/ErrorFrames.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowCommon.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

#include <vector>

namespace {

// CAS error texts run to the kernel's text size.
constexpr size_t kErrorText = 30720;
// What a paste may bring the rows' total height to.
constexpr int kMaxRowsHeight = 32267;
// The strip menu's signal of the bitmap editor's strip (it has no item).
constexpr unsigned short kPictureStripSignal = 31288;

// Pairs BeginDraw with EndDraw through scope, so a method that returns early, as Page and
// PasteMessage's helpers may, still closes its drawing. The screen is looked up again at each end,
// and without one nothing is called.
class DrawBracket {
public:
    explicit DrawBracket(KitThing* thing) {
        if (KitScreen* scr = KitThing::Screen()) scr->BeginDraw(thing);
    }
    ~DrawBracket() {
        if (KitScreen* scr = KitThing::Screen()) scr->EndDraw();
    }
    // A copy would call EndDraw a second time for a single BeginDraw.
    DrawBracket(const DrawBracket&) = delete;
    DrawBracket& operator=(const DrawBracket&) = delete;
};

// Halves are cut off by the integer division: edges 10 and 21 give 15.
QDPoint centre(const KitRect& r) {
    return QDPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

// The cursor's screen point (its caret's centre).
QDPoint cursorPoint(MathWindowQD* w) { return centre(w->hasSelection ? w->GetSelectionEdgeRect() : w->GetCursorRect()); }

// A valid object of length 0, which is not the same as an invalid CLinearMathObject: the tests
// here treat an invalid one as "no such part".
CLinearMathObject emptyText() { return CLinearMathObject(new StringMathObject(QDString(""), 1, 0, 0)); }

} // namespace

// ---- setting a row's content --------------------------------------------------------

bool EZettelModuleWindow::SetMathWindow(MathWindowQD* w, CLinearMathObject math) {
    // A missing window or an object that did not parse answers false and leaves the row's content
    // as it was.
    if (!w || !math.IsValidObject()) return false;
    w->SetCursorLocationToTextIndex(0, true);
    // The window receives its own clone, so later edits in the row cannot reach the caller's
    // object.
    const bool set = w->SetMathObject(CLinearMathObject(math->Clone()), true);
    if (!set) {
        // The window refused the math, so the kernel's message becomes the row's content instead.
        // The zero-filled buffer lives on the heap because of its size.
        std::vector<char> text(kErrorText, 0);
        recall_error_msg(text.data(), 4);
        CLinearMathObject error = QDString_to_LinearMathObject(QDString(text.data()), false, false, false);
        // A message that cannot be read as math is still shown, as a plain string.
        if (!error.IsValidObject()) error = CLinearMathObject(new StringMathObject(QDString(text.data())));
        w->SetMathObject(error, true);
    }
    w->InvalidateObjectRectangle();
    // The answer is about the math itself: it stays false when the error text has been put in its
    // place.
    return set;
}

// Answers 1 when the new text was taken and 0 otherwise. A text row always takes it; a math row
// first has to parse it, and SetMathWindow then decides. EvaluateMathWindow passes this answer on,
// so a 0 here ends a walk.
int EZettelModuleWindow::ChangeMathWindow(KitThing* row, const QDString& text) {
    MathWindowQD* w = GetMathWindow(row);
    if (!w) return 0;
    // Inside a step (an evaluation replacing a result) the row's former
    // content goes back with the step's Undo.
    if (undoGroup && (IsTextMathWindow(row) || IsMathControlWindow(row))) AddUndo(new EZettelUndoMathState(w));
    int answer = 0;
    if (IsTextMathWindow(row)) {
        w->SetMathObject(text, true);
        answer = 1;
    } else if (IsMathControlWindow(row)) {
        answer = SetMathWindow(w, QDString_to_CalcModeLinearMathObject(text, true, false, false)) ? 1 : 0;
        fitNewRow(row);
    } else {
        return 0;
    }
    // During a walk EvaluateSheet sets walking, and finishWalk draws the worksheet once at the
    // end.
    if (!walking && row->IsVisible()) row->Draw();
    return answer;
}

// ---- new rows of an edit ---------------------------------------------------------------

KitThing* EZettelModuleWindow::textRowOf(const CLinearMathObject& object, const KitRect& rect) {
    // The new row is not in the worksheet yet. The caller has to insert it or delete it, and a
    // null answer means that its math window could not be made.
    auto* row = new EZettelTextWindowQD(rect, 0, 0);
    MathWindowQD* w = row->GetMathWindow();
    if (!w || !w->IsValid()) {
        delete row;
        return nullptr;
    }
    w->id = EZettelDocument::TextRowMathId;
    // An invalid object leaves the new row empty rather than failing it.
    if (object.IsValidObject()) w->SetMathObject(CLinearMathObject(object->Clone()), true);
    return fitNewRow(row);
}

// The counterpart of textRowOf for an input row, with the same ownership and the same null answer.
// The entry style is what sets it apart from a result row, which newOutputRow makes with
// StyleResult.
KitThing* EZettelModuleWindow::mathRowOf(const CLinearMathObject& object, const KitRect& rect) {
    auto* row = new EZettelMathWindowQD(rect, EZettelMathWindowQD::StyleEntry, 0, 0, true, kRowMathLimit, kRowMathLimit);
    MathWindowQD* w = row->GetMathWindow();
    if (!w || !w->IsValid()) {
        delete row;
        return nullptr;
    }
    w->id = EZettelDocument::MathRowMathId;
    if (object.IsValidObject()) w->SetMathObject(CLinearMathObject(object->Clone()), true);
    return fitNewRow(row);
}

// A starting rectangle of equal top and bottom, one pixel under the row: a row whose bottom is 40
// gives 41 for both. Callers build the new row in it, and fitNewRow follows.
KitRect EZettelModuleWindow::rowRectBelow(KitThing* row) const {
    const short top = static_cast<short>(row->fullRect.bottom + 1);
    return KitRect(static_cast<short>(clientRect.left + 3), top, static_cast<short>(clientRect.right - 2), top);
}

// ---- keys -------------------------------------------------------------------------------

unsigned short EZettelModuleWindow::KeyMessage(const KitMessage& m) {
    DrawBracket bracket(this);
    // Backspace, Enter and Delete may replace, insert and remove several rows, so each runs
    // between BeginUndo and EndUndo and is undone as one step. The paging and arrow keys open no
    // step.
    switch (m.data) {
    case 8:
        BeginUndo();
        BackspaceKey();
        EndUndo();
        break;
    case 13:
        BeginUndo();
        EnterKey();
        EndUndo();
        break;
    case 600:
        BeginUndo();
        DeleteKey();
        EndUndo();
        break;
    case 604: PageUpKey(); break;
    case 605: PageDownKey(); break;
    case 606: UpKey(); break;
    case 607: DownKey(); break;
    case 608: LeftKey(); break;
    case 609: RightKey(); break;
    default: break;
    }
    return 0;
}

// Joins the row to the one above by stepping to that row's end and deleting forwards. With "ab"
// above "cd" the cursor goes behind "ab", and DeleteKey then makes "abcd". Both rows are checked
// first, since otherwise the cursor would move without a join following.
void EZettelModuleWindow::BackspaceKey() {
    KitThing* row = GetSingleSelected();
    if (!IsEditMathWindowType(row) || !IsEditMathWindowType(GetPrevious(row))) return;
    MoveHorizontal(true);
    DeleteKey();
}

void EZettelModuleWindow::DeleteKey() {
    KitThing* row = GetSingleSelected();
    // The cursor must be showing in the row for a join. GetNext may answer null at the last row,
    // which MergeAdjacent turns down by its type check.
    if (row && MergeAdjacent(row, GetNext(row), true, true) && IsVisible()) {
        if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
        Draw();
    }
}

// Builds the joined row as a copy of first with second's content appended, puts it in first's
// place and removes second. False means that the pair does not qualify; true also covers a join
// given up because a copy could not be made, so it does not prove that the rows changed.
bool EZettelModuleWindow::MergeAdjacent(KitThing* first, KitThing* second, bool needCursor, bool undo) {
    if (!IsEditMathWindowType(first) || !IsEditMathWindowType(second)) return false;
    MathWindowQD* firstWindow = GetMathWindow(first);
    if (needCursor && (!firstWindow || !firstWindow->cursorShown)) return false;

    // Math joined with text keeps the math inside the text.
    if (IsInputMathWindow(first) && IsTextMathWindow(second)) {
        KitThing* text = TextFromMathWindow(first);
        if (!text) return true;
        // The result row goes while first is still in the list, because it is looked up from
        // first. After Replace the name first must mean the text row, which is the one cloned
        // below.
        if (KitThing* result = GetMatchingMathWindow(first)) DeleteObject(result, 0, 0, undo);
        Replace(first, text, undo);
        first = text;
    }
    // The join is worked out in a copy. Until Replace swaps it in, giving up only takes deleting
    // the clone.
    KitThing* clone = EZettelDocument::CloneDocumentObject(first, true, EZettelDocument::kRowMemory);
    MathWindowQD* w = GetMathWindow(clone);
    MathWindowQD* from = GetMathWindow(second);
    if (!w || !from || !w->content.IsValidObject()) {
        delete clone;
        return true;
    }
    // The end of the first content is the seam. The insertion keeps the cursor there, so the user
    // goes on typing between the two parts; an empty second row inserts nothing.
    w->SetCursorLocation(CursorLocation(w->content, w->content->m_length));
    if (from->content.IsValidObject() && from->content->m_length > 0)
        w->InsertMathObjectMantainCursorLoc(CLinearMathObject(from->content->Clone()));
    fitNewRow(clone);
    Replace(first, clone, undo);
    SetFocus(clone, true);
    // Second's result is found through second, so it has to be removed first.
    if (KitThing* result = GetMatchingMathWindow(second)) DeleteObject(result, 0, 0, undo);
    DeleteObject(second, 0, 1, undo);
    PositionChildren(true, false, 0);
    CheckScrollBar();
    UpdateModeIndicators();
    return true;
}

void EZettelModuleWindow::EnterKey() {
    // The check comes before anything is split or updated; when it fails, Enter does nothing.
    if (!InsertMemoryCheck(false)) return;
    KitThing* row = GetSingleSelected();
    // Math rows evaluate through their own signal.
    if (IsTextMathWindow(row))
        SplitText(row);
    else if (row && row->type == EZettelDocument::KindHotLink)
        UpdateHotlink(row, true);
}

void EZettelModuleWindow::SplitText(KitThing* row) {
    if (!IsTextMathWindow(row)) return;
    // The copy keeps its selection and cursor (unselect is false), because they say where to
    // split. "abcd" with the cursor after "ab" becomes "ab" and "cd"; with "bc" selected, the
    // selection is dropped and "a" and "d" remain.
    KitThing* clone = EZettelDocument::CloneDocumentObject(row, false, kRowMemory);
    MathWindowQD* w = GetMathWindow(clone);
    if (!w) {
        delete clone;
        return;
    }
    if (w->hasSelection) w->DeleteSelection();
    CLinearMathObject tail = w->PopCursorToEnd();
    // With nothing behind the cursor, Enter still opens a new row, an empty one.
    if (!tail.IsValidObject()) tail = emptyText();
    fitNewRow(clone);
    // The lower row is made before the worksheet is touched, so a failure here leaves the original
    // row in place.
    KitThing* below = textRowOf(tail, rowRectBelow(row));
    if (!below) {
        delete clone;
        if (IsVisible()) Draw();
        return;
    }
    // The clone must be in the list before the lower row can be inserted after it.
    Replace(row, clone, true);
    InsertAfter(clone, below, true, true);
    SetFocus(below, true);
    if (MathWindowQD* bw = GetMathWindow(below)) bw->SetCursorLocationToTextIndex(0, true);
    if (IsVisible()) Draw();
}

// Splits a text row at its cursor and answers the row after which new rows belong. Unlike
// SplitText it adds no empty lower row: when nothing follows the cursor, the row itself is the
// answer and stays unchanged. The same answer comes back when a copy or the lower row cannot be
// made.
KitThing* EZettelModuleWindow::SplitTextMathWindowTwoLines(KitThing* row, bool focus) {
    MathWindowQD* own = GetMathWindow(row);
    if (!IsTextMathWindow(row) || !own || !own->content.IsValidObject() || own->content->m_length == 0) return row;
    KitThing* clone = EZettelDocument::CloneDocumentObject(row, false, kRowMemory);
    MathWindowQD* w = GetMathWindow(clone);
    if (!w) {
        delete clone;
        return row;
    }
    if (w->hasSelection) w->DeleteSelection();
    CLinearMathObject tail = w->PopCursorToEnd();
    if (!tail.IsValidObject() || tail->m_length == 0) {
        delete clone;
        return row;
    }
    // Nothing stands before the cursor, so the place is after the row above, and the row stays
    // whole. The first row of the worksheet has none above and is split all the same, leaving an
    // empty row as the place to insert after.
    if (w->content->m_length == 0)
        if (KitThing* before = GetPrevious(row)) {
            delete clone;
            return before;
        }
    fitNewRow(clone);
    KitThing* below = textRowOf(tail, rowRectBelow(row));
    if (!below) {
        delete clone;
        return row;
    }
    Replace(row, clone, true);
    InsertAfter(clone, below, true, focus);
    if (MathWindowQD* bw = GetMathWindow(below)) bw->SetCursorLocationToTextIndex(0, true);
    if (focus) {
        SetFocus(below, true);
        UpdateModeIndicators();
    } else {
        SetFocus(clone, false);
    }
    // The upper half is answered even when the focus went to the lower one: rows pasted after it
    // land between the two halves.
    return clone;
}

// Turns part of a text row into a math row, with the text before and after it in text rows of
// their own. Lines "a", "x+1", "b" with the middle one chosen become three rows: text, math, text.
// Answers the math row, or null when the split or the math row failed and nothing was changed.
KitThing* EZettelModuleWindow::SplitTextMathWindow(KitThing* row, bool bySelection, bool focus) {
    MathWindowQD* w = GetMathWindow(row);
    if (!IsTextMathWindow(row) || !w) return nullptr;
    // Cursor point and scroll position are taken before any row changes; restoreView needs the old
    // values.
    const QDPoint at = cursorPoint(w);
    KitScrollInfo scroll;
    GetVScrollInfo(&scroll);
    CLinearMathObject before, middle, after;
    if (!w->SplitSelectionIntoLines(before, middle, after, bySelection)) return nullptr;

    // Made first, as the one part that must exist; the worksheet is still untouched if this fails.
    KitThing* math = mathRowOf(middle, row->fullRect);
    if (!math) return nullptr;
    // An invalid before means that the chosen part starts the row. The math row then takes the
    // row's place directly, without an empty text row above it.
    KitThing* head = before.IsValidObject() ? textRowOf(before, row->fullRect) : nullptr;
    if (head) {
        Replace(row, head, true);
        InsertAfter(head, math, true, false);
    } else {
        Replace(row, math, true);
    }
    if (after.IsValidObject())
        if (KitThing* tail = textRowOf(after, rowRectBelow(math))) InsertAfter(math, tail, true, false);
    if (focus && GetMathWindow(math)) {
        SetFocus(math, true);
        UpdateModeIndicators();
    }
    restoreView(scroll, at, math);
    return math;
}

// Removes the cursor's line from a text row. What is left depends on which sides still have text:
// of "a", "b", "c" with the cursor in "b", the rows "a" and "c" remain and "c" gets the focus.
// False means that no line was removed.
bool EZettelModuleWindow::DeleteTextMathWindow(KitThing* row) {
    MathWindowQD* w = GetMathWindow(row);
    if (!IsTextMathWindow(row) || !w) return false;
    const QDPoint at = cursorPoint(w);
    KitScrollInfo scroll;
    GetVScrollInfo(&scroll);
    CLinearMathObject before, line, after;
    if (!w->SplitSelectionIntoLines(before, line, after, false)) return false;

    KitThing* remaining = nullptr;
    // The line was the whole row, so the row itself goes, and the focus follows whatever row is
    // selected after the deletion.
    if (!before.IsValidObject() && !after.IsValidObject()) {
        DeleteObject(row, 1, 1, 1);
        remaining = GetSingleSelected();
    } else if (!before.IsValidObject()) {
        remaining = textRowOf(after, row->fullRect);
        Replace(row, remaining, true);
    } else if (after.IsValidObject()) {
        KitThing* head = textRowOf(before, row->fullRect);
        remaining = textRowOf(after, row->fullRect);
        // Inserted while the old row is still in the list to mark the place; the following Replace
        // then takes that row out.
        if (head) InsertBefore(row, head);
        Replace(row, remaining, true);
    } else {
        remaining = textRowOf(before, row->fullRect);
        Replace(row, remaining, true);
    }
    if (remaining) {
        SetFocus(remaining, true);
        UpdateModeIndicators();
    }
    restoreView(scroll, at, remaining);
    return true;
}

// Puts the view back after rows were exchanged. The order matters: the rows are laid out and the
// scroll bar brought up to date, then the old scroll position is restored if that shifted it, and
// only then does the old screen point fall on the right text for the cursor.
void EZettelModuleWindow::restoreView(const KitScrollInfo& scroll, const QDPoint& cursorAt, KitThing* row) {
    PositionChildren(false, false, 0);
    CheckScrollBar();
    KitScrollInfo now;
    GetVScrollInfo(&now);
    if (now.current != scroll.current || now.minimum != scroll.minimum) ResetVScroll(scroll);
    if (MathWindowQD* w = GetMathWindow(row)) w->MoveCursorLocation(cursorAt);
    if (KitScreen* scr = Screen()) scr->Invalidate(clientRect);
    if (IsVisible()) Draw();
}

// The kind is the one wanted. Answers 0 when no editable row is selected, and 1 otherwise, also
// when the row already has that kind and nothing is converted.
int EZettelModuleWindow::ChangeObject(int kind) {
    KitThing* row = GetSingleSelected();
    if (!IsEditMathWindowType(row)) return 0;
    DrawBracket bracket(this);
    if (kind == EZettelDocument::KindText && IsInputMathWindow(row)) {
        MathWindowQD* w = GetMathWindow(row);
        const QDPoint at = cursorPoint(w);
        KitScrollInfo scroll;
        GetVScrollInfo(&scroll);
        // Only after the cursor point has been taken, since that point is read from the
        // selection's edge while there is one.
        if (w->hasSelection) w->UnSelect();
        KitThing* text = TextFromMathWindow(row);
        if (text) {
            // The converted row will no longer be a math input, so its result goes too, and before
            // Replace because it is found through the row.
            if (KitThing* result = GetMatchingMathWindow(row)) DeleteObject(result, 0, 0, 1);
            Replace(row, text, true);
            SetFocus(text, true);
            UpdateModeIndicators();
            restoreView(scroll, QDPoint(at.x, static_cast<short>(at.y + 1)), text);
        }
    } else if (kind == EZettelDocument::KindMath && IsTextMathWindow(row)) {
        SplitTextMathWindow(row, true, true);
    }
    return 1;
}

void EZettelModuleWindow::ToggleFont(KitThing* row) {
    if (!row || IsMathControlWindow(row)) return;
    // A strip's math window is its caption's.
    MathWindowQD* w = GetMathWindow(row);
    if (!w) return;
    DrawBracket bracket(this);
    // Recorded before the toggle, so that the step holds the former state.
    AddUndo(new EZettelUndoMathState(w));
    w->ToggleFont();
    w->ReDraw();
}

// ---- moving between rows ------------------------------------------------------------------

void EZettelModuleWindow::MoveVertical(bool up) {
    KitThing* row = GetSingleSelected();
    KitThing* target = row ? (up ? GetPrevious(row) : GetNext(row)) : nullptr;
    MathWindowQD* w = GetMathWindow(row);
    MathWindowQD* to = GetMathWindow(target);
    if (!target || !w || !to) return;
    // A row whose whole content is selected shows no caret; it moves on all
    // the same, from its selection's edge.
    if (w->cursorShown || w->hasSelection) {
        // Taken before the focus moves, because it is read from the row being left.
        const QDPoint at = cursorPoint(w);
        SetFocus(target, false);
        // A math row, input or result, is entered with its whole content selected. A text row
        // takes the cursor at the point nearest to where it was, so it keeps its column.
        if (IsMathControlWindow(target)) {
            to->SetCursorLocationToTextIndex(0, true);
            to->SelectAll();
        } else {
            to->MoveCursorLocation(at);
        }
    }
    if (KitThing* focus = GetCurrentFocus()) RequestCursorOnScreen(focus);
}

void EZettelModuleWindow::MoveHorizontal(bool left) {
    KitThing* row = GetSingleSelected();
    KitThing* target = row ? (left ? GetPrevious(row) : GetNext(row)) : nullptr;
    if (!IsMathWindowType(row) || !IsMathWindowType(target)) return;
    MathWindowQD* to = GetMathWindow(target);
    if (!to) return;
    SetFocus(target, false);
    // A result row is selected whole instead of getting a cursor, as it is read-only.
    if (IsOutputMathWindow(target)) {
        to->SetCursorLocationToTextIndex(0, true);
        to->SelectAll();
    } else if (to->content.IsValidObject()) {
        // Moving left enters a row at its end and moving right at its start, so the cursor passes
        // on as if the rows were one line.
        to->SetCursorLocation(CursorLocation(to->content, left ? to->content->m_length : 0));
        to->OnCursorMoved(false);
    }
    RequestCursorOnScreen(to);
}

// Moves the cursor by a fraction of the window's height. With a client area from 0 to 199 and
// divisor 2 the step is 100: a cursor at 50 goes to 150 for direction 1. The result is then held
// within the scroll range.
void EZettelModuleWindow::Page(int direction, int divisor) {
    MathWindowQD* w = GetMathWindow(GetSingleSelected());
    if (!w || !w->cursorShown || divisor == 0) return;
    const QDPoint at = cursorPoint(w);
    KitScrollInfo scroll;
    GetVScrollInfo(&scroll);
    int y = at.y + direction * ((clientRect.bottom - clientRect.top + 1) / divisor);
    if (y < scroll.minimum) y = scroll.minimum;
    if (y > scroll.maximum) y = scroll.maximum;
    KitThing* target = nullptr;
    // The last row starting at or above y wins, as rows run downwards: with tops 0, 40 and 90, y
    // 60 finds the row at 40.
    for (KitThing* r = GetFirst(); r; r = GetNext(r))
        if (r->fullRect.top <= y) target = r;
    MathWindowQD* to = GetMathWindow(target);
    if (!to) return;
    DrawBracket bracket(this);
    // Bringing the row on screen scrolls; the point goes with the rows.
    const short topBefore = target->fullRect.top;
    SetFocus(target, true);
    // If the focus change scrolled the row's top from 150 to 90, dy is -60, and a target of 160
    // becomes 100, the same spot within the row.
    const short dy = static_cast<short>(target->fullRect.top - topBefore);
    to->MoveCursorLocation(QDPoint(at.x, static_cast<short>(y + dy)));
    RequestCursorOnScreen(to);
}

// ---- clipboard ------------------------------------------------------------------------------

bool EZettelModuleWindow::CopyRowsToClipboard(KitThing* first, KitThing* last) {
    EZettelDocument* doc = Document();
    EZettelDocument* copy = doc ? doc->Copy(first, last, true) : nullptr;
    // The copy belongs to this method until the clipboard object takes it, so it is deleted here
    // when there is no frame to hand it to.
    if (!copy || !mainFrame) {
        delete copy;
        return false;
    }
    mainFrame->SetClipboard(new EZettelClipboard(copy));
    return true;
}

// Answers the row after which pasted rows go; null stands for the head of the worksheet. It may
// split the selected text row, so callers run it inside their undo step.
KitThing* EZettelModuleWindow::PrepareForPaste() {
    KitThing* row = GetSingleSelected();
    PositionChildren(false, false, 0);
    if (!row) return GetLast();
    // A math row and its result stay together: the place is after the result, which has to remain
    // directly below its input.
    if (!IsTextMathWindow(row)) return GetInsertAfterThing(row);
    MathWindowQD* w = GetMathWindow(row);
    // The index counts only when the cursor is in the row's outermost object. Inside a nested one,
    // index 0 would not be the start of the row.
    if (w && w->content.IsValidObject() && !w->hasSelection && w->cursor.m_object.Get() == w->content.Get()) {
        if (w->cursor.m_index == 0) return GetPrevious(row);
        if (w->cursor.m_index >= w->content->m_length) return row;
    }
    return SplitTextMathWindowTwoLines(row, true);
}

unsigned short EZettelModuleWindow::PasteMessage(const KitMessage& m) {
    QDClipboard* clip = mainFrame ? mainFrame->GetClipboard() : nullptr;
    EZettelDocument* doc = Document();
    // The formats are tried from richest to plainest: worksheet rows, multi-line math, multi-line
    // text, then a picture on its own. Anything else is left to the selected row's own window.
    if (!clip || !doc) return EditMessage(m);
    bool pasted = true;
    if (clip->FormatIsAvailable(EZettelClipboard::FormatWorksheetRows)) {
        // The handle keeps the clipboard's document for the whole branch; rows is a plain pointer
        // into it.
        PQDDocument handle;
        clip->AsFormat(&handle, EZettelClipboard::FormatWorksheetRows);
        auto* rows = static_cast<EZettelDocument*>(handle.Get());
        // Row coordinates are cast to short, which ends at 32767, so the total height has to stay
        // under that. Rows of 32000 and a paste of 300 make 32300 and are refused, before an undo
        // step is opened or a row split.
        if (rows && QDKitThingListHeight(GetExpressionList()) + QDKitThingListHeight(&rows->RowList()) > kMaxRowsHeight) {
            DisplayMemoryError(true);
            return 0;
        }
        BeginUndo();
        pasted = doc->Paste(rows, this, PrepareForPaste());
        EndUndo();
    } else if (clip->FormatIsAvailable(QDClipboard::FormatMultiLineMathInput)) {
        CLinearMathObject object;
        clip->AsFormat(&object, QDClipboard::FormatMultiLineMathInput);
        BeginUndo();
        pasted = doc->Paste(object, this, PrepareForPaste());
        EndUndo();
    } else if (clip->FormatIsAvailable(QDClipboard::FormatMultiLineText)) {
        QDString text;
        clip->AsFormat(&text, QDClipboard::FormatMultiLineText);
        BeginUndo();
        pasted = doc->Paste(text, this, PrepareForPaste());
        EndUndo();
    } else if (m.source != this && clip->FormatIsAvailable(QDClipboard::FormatBitmap) &&
               !clip->FormatIsAvailable(QDClipboard::FormatText) &&
               !clip->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        // A picture alone becomes a bitmap strip, which opens at once and
        // takes the picture.
        if (InsertMenuClick(kPictureStripSignal)) {
            if (KitMessageQueue* q = MessageQueue()) q->Flush();
            QDModuleWindow* editor = mainFrame ? mainFrame->GetModuleOfType(BitEditContainer::kModuleType) : nullptr;
            if (editor && OpenStrip()) editor->Message(KitMessage(MsgPaste, editor, this));
        }
        return 0;
    } else {
        return EditMessage(m);
    }
    // A false answer can follow a partial paste: the rows that did fit stay, within the undo step
    // already ended.
    if (!pasted) DisplayMemoryError(true);
    return 0;
}

unsigned short EZettelModuleWindow::EditMessage(const KitMessage& m) {
    MathWindowQD* w = GetMathWindow(GetSingleSelected());
    // The forwarded message names this window as its source, so one that comes back is dropped
    // here instead of going round again.
    if (!w || m.source == this) return 0;
    BeginUndo();
    KitMessage copy = m;
    copy.target = w;
    copy.source = this;
    const unsigned short answer = w->Message(copy);
    // Has to come before EndUndo to belong to the same step as the edit.
    AddMainFrameUndo();
    EndUndo();
    return answer;
}

bool EZettelModuleWindow::DoDrop() {
    if (IsMultiSelect()) return false;
    KitThing* focus = GetCurrentFocus();
    if (!focus) return false;
    // The focused window is asked for what is being dragged and fills this object through the
    // message's pointer; no clipboard in it means no drag.
    QDDragAndDropObject drag;
    KitMessage ask(MathMsgDragObject, focus, this);
    ask.pointer = &drag;
    focus->Message(ask);
    QDClipboard* clip = drag.clipboard;
    if (!clip) return false;
    KitThing* row = nullptr;
    // Math is preferred, since the plain text form would lose its structure.
    if (clip->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        CLinearMathObject object;
        clip->AsFormat(&object, QDClipboard::FormatMathInput);
        row = NewTextWindow(object);
    } else if (clip->FormatIsAvailable(QDClipboard::FormatText)) {
        QDString text;
        clip->AsFormat(&text, QDClipboard::FormatText);
        row = NewTextWindow(text);
    } else {
        return false;
    }
    InsertBefore(nullptr, row);
    return row != nullptr;
}

unsigned short EZettelModuleWindow::PenMessage(const KitMessage& m) {
    const KitPoint p = GetMessageLocation(m);
    if (p.y < clientRect.top || p.y > clientRect.bottom) return 0;
    KitThing* row = FindDocumentObject(p);
    MathWindowQD* target = GetMathWindow(row);
    if (!row) return 0;
    // Pressing only moves the focus. A drop is handled by the other pen messages that arrive here.
    if (m.type == MsgPointerDown) {
        if (GetSingleSelected() != row) SetFocus(row, true);
        return 0;
    }
    MathWindowQD* focused = GetMathWindow(GetSingleSelected());
    // Only a drag between two different rows is handled, and none while several rows are selected.
    if (!IsMultiSelect() && focused && target && focused != target) {
        // A drag from the focused row dropped into this one.
        QDDragAndDropObject drag;
        KitMessage ask(MathMsgDragObject, focused, this);
        ask.pointer = &drag;
        focused->Message(ask);
        // The drop point is passed relative to the target's client area: a pen at (50, 120) over a
        // client corner of (10, 100) becomes (40, 20).
        if (QDClipboard* clip = drag.clipboard)
            if (clip->FormatIsAvailable(QDClipboard::FormatMathInput) ||
                clip->FormatIsAvailable(QDClipboard::FormatText))
                target->DragAndDrop(QDPoint(static_cast<short>(p.x - target->clientRect.left),
                                            static_cast<short>(p.y - target->clientRect.top)));
    }
    // The focus moves last, because the drag's source was found through the selection that this
    // replaces.
    if (GetSingleSelected() != row) SetFocus(row, true);
    return 0;
}
