// The grid's pen input, selection and commands on cells: choosing the pen
// mode of a press, selecting one range or two separate markings of whole
// columns or rows, dragging a copy of a block, copy and paste, clearing,
// formats over the selection, and the sheet options.
#include <algorithm>
#include <string>

#include "apps/spreadsheet/QDSheetFillVisitor.h"
#include "apps/spreadsheet/QDSheetFormatVisitors.h"
#include "apps/spreadsheet/QDSpreadSheetClipboard.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetCSVElements.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetSeparateMarking.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetModes.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetOptions.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDClipboard.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Drop() sends its request for the drag object with the plain number 3854, and OnInput answers it
// under kInputDragObjectRequest, so the two values must stay equal.
constexpr unsigned short kInputKeyDelete = 600;
constexpr unsigned short kInputClearSignal = 16600;
constexpr unsigned short kInputDragObjectRequest = 3854;
constexpr unsigned short kInputVScrolled = SignalType(SpreadSheetWindow::kVScrollId);
constexpr unsigned short kInputHScrolled = SignalType(SpreadSheetWindow::kHScrollId);
// A fill of exactly 500 cells still goes through in Paste; 501 gets the popup instead.
constexpr int kLargestFill = 500;
constexpr int kFormatCreateLimit = 499;
constexpr int kNarrowestColumn = 20;
constexpr int kBoundarySlack = 4;

// Counts on a normalized copy, so a range dragged up or to the left counts the same as one dragged
// down and to the right, and the caller's range keeps its corners.
int Cells(const QDCellRange& r) {
    QDCellRange n(r);
    n.Normalize();
    return n.Height() * n.Width();
}

} // namespace

// ---- modes ------------------------------------------------------------------

int SpreadSheetWindow::GetSpreadSheetModeId() {
    // A mode waiting in nextMode counts before the one in force, so a caller that asks right after
    // a mode was chosen already sees the new choice. With neither set, the id is 0.
    SCWMode* m = nextMode.Get() ? nextMode.Get() : mode.Get();
    return m ? m->Id() : 0;
}

bool SpreadSheetWindow::IsDraggingMode() {
    const int id = GetSpreadSheetModeId();
    return id == kSelectMode || id == 2 || id == kDragMode || id == kResizeMode;
}

// Returns the column whose right edge lies under the pen, or -1. The point has to be in the header
// strip between fullRect.top and gridRect.top. Within 4 units of the left edge of column 5 the
// answer is 4, since that edge is the right side of column 4; near the right edge of column 5 it
// is 5.
int SpreadSheetWindow::FindDragCol(const KitPoint& p) const {
    if (p.y >= gridRect.top || p.y < fullRect.top) return -1;
    const int col = ColFromX(p.x);
    if (col < 1) return -1;
    int candidate = -1;
    if (p.x - ColLeft(col) <= kBoundarySlack) candidate = col - 1;
    else if (ColRight(col) - p.x <= kBoundarySlack) candidate = col;
    // The left edge of the first visible column would name a column scrolled out of view, or
    // column 0, so that result becomes -1.
    return candidate < firstCol ? -1 : candidate;
}

// Runs on each press in the grid, before the press itself is acted on. True means that the press
// ended an edit or put a new mode into nextMode; false leaves the press to the mode already there.
bool SpreadSheetWindow::CheckModeChange(const KitPoint& p) {
    SheetEditOwner* w = EditOwner();
    if (InTextEchoMode()) {
        // While text is being typed, the entry line may want the pressed cell as part of its text;
        // the edit then goes on and the selection is left alone. Otherwise the edit has to be
        // accepted first, and a refused edit blocks the mode change.
        if (w && w->ShouldInsertCellText()) return false;
        if (!AcceptEdit()) return false;
        SetDefaultMode();
        selection = QDCellRange();
        preSelection = QDCellRange();
        return true;
    }
    if (w && w->Editing()) return false;
    const int id = GetSpreadSheetModeId();
    // A drag or a pending drop from an earlier press ends here, so that the tests below start from
    // the default mode.
    if (id == kWaitForDropMode || id == kDragMode) SetDefaultMode();
    if (FindDragCol(p) >= 0) {
        nextMode = new SpreadSheetResizeColumnMode(this);
        return true;
    }
    // A press inside the marked block picks the block up for dragging. The tests against gridRect
    // leave out the headers, so a press on the header of a marked column starts a new selection
    // instead.
    if (selectionActive && GetScreenRect(selection.First(), selection.Second()).Contains(p) && p.y >= gridRect.top &&
        p.x >= gridRect.left) {
        nextMode = new SpreadSheetDragMode(this);
        return true;
    }
    return false;
}

// ---- selection ----------------------------------------------------------------

QDCellReference SpreadSheetWindow::StartSelectionFromPoint(const KitPoint& p) const {
    // Row 0 and column 0 stand for the headers: a press above the cells over column 3 gives row 0,
    // column 3, which marks the whole column. A press in the corner gives 0 for both.
    QDCellReference c = CellFromPoint(p);
    if (p.y < gridRect.top) c.row = 0;
    if (p.x < gridRect.left) c.col = 0;
    return c;
}

// The status test keeps a second call for the same press from stacking another capture; the timer
// is simply set again.
void SpreadSheetWindow::StartCapture() {
    if (!(status & StatusOwnsPointer)) CapturePointer();
    StartScrollTimer();
}

// Releases until the status bit is gone. The bound of 64 ends the loop even if the bit should stay
// set.
void SpreadSheetWindow::EndCapture() {
    // Every capture the grid holds.
    for (int i = 0; i < 64 && (status & StatusOwnsPointer); ++i) ReleasePointer();
    EndScrollTimer();
}

void SpreadSheetWindow::StartScrollTimer() {
    // The direction of the last drag must not carry over, or the first ticks would scroll the grid
    // before the pen has moved.
    scrollDirection = QDCellReference(0, 0);
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kScrollTimerId, kScrollTimerTicks, kScrollTimerTicks);
}

void SpreadSheetWindow::EndScrollTimer() {
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kScrollTimerId);
}

void SpreadSheetWindow::SetScrollOffset(const KitPoint& p) {
    // Each axis ends up as -1, 0 or 1. A pen in the bottom zone gives 1 - 0 = 1, one in the top
    // zone 0 - 1 = -1, and where the two zones overlap in a low grid they cancel to 0. The timer
    // adds the result to the first visible row and column.
    const int down = (p.y >= gridRect.bottom - kAutoScrollZone ? 1 : 0) - (p.y <= gridRect.top + kAutoScrollZone ? 1 : 0);
    const int right =
        (p.x >= gridRect.right - kAutoScrollZone ? 1 : 0) - (p.x <= gridRect.left + kAutoScrollZone ? 1 : 0);
    scrollDirection = QDCellReference(static_cast<short>(down), static_cast<short>(right));
}

void SpreadSheetWindow::StartSelection(const KitPoint& p, QDCellRange& range) {
    // The first corner keeps its header 0, while the second is clipped to real cells. That
    // difference is how later code tells a whole column or row from a block of cells. A press on
    // the corner where both headers meet takes no capture and starts no scrolling.
    QDCellReference first = StartSelectionFromPoint(p);
    if (!first.AllHeader()) StartCapture();
    QDCellReference second = CellFromPoint(p);
    second.ClipToGrid();
    range.Set(first.row, first.col, second.row, second.col);
}

// Moves the free corner to the cell under the pen and returns whether it changed. The scroll
// direction is updated even when the cell stays the same, so a pen held still near an edge keeps
// the grid moving.
bool SpreadSheetWindow::ExtendSelection(const KitPoint& p, QDCellRange& range) {
    SheetDrawingPair pair(this);
    SetScrollOffset(p);
    QDCellReference c = CellFromPoint(p);
    c.ClipToGrid();
    if (range.separateCount >= SS_EDITOR_SEPARATE_MAX) {
        // A second marking dragged onto the first one takes the first off.
        const bool columns = range.row0 == 0;
        // Row 0 in the first corner means columns are being marked, so columns are compared;
        // otherwise rows are. With the earlier marking at column 3 and this one begun at column 6,
        // reaching column 3 satisfies start > first and end <= first, and the earlier marking
        // goes.
        const int start = columns ? range.col0 : range.row0;
        const int first = columns ? preSelection.col0 : preSelection.row0;
        const int end = columns ? c.col : c.row;
        if ((start < first && end >= first) || (start > first && end <= first)) InvertPreSelection();
    }
    if (c == range.Second()) return false;
    SelectionEnd(c, range);
    return true;
}

void SpreadSheetWindow::EndSelection(const KitPoint& p, QDCellRange& range) {
    // The last pen position is taken in before the capture and the scroll timer end, so the range
    // closes on the cell where the pen was lifted.
    ExtendSelection(p, range);
    EndCapture();
}

void SpreadSheetWindow::SelectionEnd(QDCellReference c, QDCellRange& range) {
    c.ClipToGrid();
    SheetDrawingPair pair(this);
    // The corner has to change between the two drawing calls: the first works with the old range,
    // the second with the new one. The other methods that move the selection or a cursor follow
    // the same pattern.
    DrawSelectionAndCursor();
    range.SetSecond(c);
    DrawSelectionAndCursor();
    // Listeners are told about the main selection; changes made while a second one is active are
    // not announced here.
    if (!secondSelectionActive) NotifySelectionChanged();
}

// Begins a press in two passes. The press first goes into pressRange and is compared with the old
// selection, which decides whether it joins as a second marking or replaces what was there; then
// the same point is written into selection. pressRange is kept, because EndSelection derives its
// counts from it again.
void SpreadSheetWindow::StartSelection(const KitPoint& p) {
    SheetDrawingPair pair(this);
    const QDCellRange old = selection;
    StartSelection(p, pressRange);
    pressRange.separateCount = pressRange.separateKind = 0;
    pressRange.separateFlag = 0;
    const int count = old.separateCount;
    int relation = CheckSeparateMarking(const_cast<QDCellRange*>(&old), &pressRange, 0);
    // All four corners at 0 mean there is nothing to join or compare with. freshSelection then
    // tells EndSelection to leave the counts from this press as they are.
    const bool noRecord = old.row0 == 0 && old.col0 == 0 && old.row1 == 0 && old.col1 == 0;
    DrawSelectionAndCursor();
    if (noRecord) {
        freshSelection = true;
        relation = kMarkingReplace;
    }
    if (old.separateFlag) relation = kMarkingReplace;
    int newCount = 0, newKind = 0;
    // When the press joins, the old marking moves to preSelection and the new one goes into
    // selection, so a count of 1 becomes 2. In the other case the counts come from the press alone
    // and preSelection is emptied.
    if (relation == kMarkingJoin && count < SS_EDITOR_SEPARATE_MAX) {
        newCount = count + 1;
        newKind = old.separateKind;
        preSelection = old;
    } else {
        PressWords(pressRange, newCount, newKind);
        preSelection = QDCellRange();
    }
    selectionActive = false;
    StartSelection(p, selection);
    selection.separateCount = newCount;
    selection.separateKind = newKind;
    selection.separateFlag = 0;
    // A header press marks whole columns or rows and has no single cell to put the cursor on;
    // StartCursor leaves the cursor alone for the same reason.
    if (selection.First().InHeader()) cursorActive = false;
    dragCursorShown = false;
    selectionActive = true;
    DrawSelectionAndCursor();
    // Header highlights follow the markings.
    Redraw(false);
}

void SpreadSheetWindow::StartCursor() {
    if (selection.First().InHeader()) return;
    cursor = selection.First();
    NotifyCursorChanged();
}

// The second selection is a range of its own beside the main one, with its own start, extend and
// end calls, and it carries no separate markings. The flag is set first, since SelectionEnd looks
// at it before notifying.
void SpreadSheetWindow::Start2ndSelection(const KitPoint& p) {
    SheetDrawingPair pair(this);
    secondSelectionActive = true;
    StartSelection(p, secondSelection);
    secondSelection.separateCount = secondSelection.separateKind = 0;
}

void SpreadSheetWindow::Extend2ndSelection(const KitPoint& p) {
    SetScrollOffset(p);
    QDCellReference c = CellFromPoint(p);
    c.ClipToGrid();
    secondSelection.SetSecond(c);
}

void SpreadSheetWindow::End2ndSelection(const KitPoint& p) {
    Extend2ndSelection(p);
    EndCapture();
    if (dragCursorShown) UpdateDragCursor(false, false);
}

void SpreadSheetWindow::Turn2ndSelectionOff() {
    secondSelectionActive = false;
    secondSelection = QDCellRange();
}

// With no second selection, the cursor cell stands in as a range of one cell, so the caller gets a
// range either way.
QDCellRange SpreadSheetWindow::Get2ndSelection() const {
    if (secondSelectionActive) return secondSelection;
    QDCellRange r;
    r.Set(cursor.row, cursor.col, cursor.row, cursor.col);
    return r;
}

void SpreadSheetWindow::EndSelection(const KitPoint& p) {
    SheetDrawingPair pair(this);
    EndSelection(p, selection);
    // The counts are redone for a block of cells, or for headers dragged over several columns or
    // rows. A single column, such as row0 0 with col0 and col1 both 4, fails both tests and keeps
    // the count from the press, so two separately marked columns survive lifting the pen.
    if (freshSelection) {
        freshSelection = false;
    } else if ((selection.row0 != 0 && selection.col0 != 0) ||
               (selection.col0 != selection.col1 && selection.row0 != selection.row1)) {
        if (selection.separateCount >= SS_EDITOR_SEPARATE_MAX) InvertPreSelection();
        int c = 0, k = 0;
        PressWords(pressRange, c, k);
        selection.separateCount = c;
        selection.separateKind = k;
        selection.separateFlag = 0;
    }
    // The pen may have moved up or to the left of where it was pressed:
    // from here on the marked block reads from its top-left corner, so that
    // every command counts its rows and columns the same either way.
    selection.RelativeNormalizeNoHeaderExpand();
    // This has to follow the normalizing above, as the cursor is taken from the finished
    // selection.
    if (dragCursorShown) UpdateDragCursor(false, false);
    cursor = GetCursor();
    cursorActive = true;
}

// Drops the earlier marking altogether: preSelection is emptied, a count above 1 falls to 1, and
// the redraw takes its highlight off.
void SpreadSheetWindow::InvertPreSelection() {
    preSelection = QDCellRange();
    if (selection.separateCount > 1) selection.separateCount = 1;
    Redraw(false);
}

void SpreadSheetWindow::SetSelectionData(int count, int kind, bool flag) {
    selection.separateCount = count;
    selection.separateKind = kind;
    selection.separateFlag = flag;
}

void SpreadSheetWindow::SetSeparateSelectionToSingleSelection(int dr, int dc) {
    // Marks the one cell that lies dr rows and dc columns from the cursor. The offset is applied
    // without clipping here, so the caller has to stay inside the grid.
    QDCellReference c = GetCursor();
    c += QDCellReference(dr, dc);
    selection.Set(c.row, c.col, c.row, c.col);
    SetSelectionData(0, 0, false);
    if (KitScreen* s = KitThing::Screen()) s->Invalidate(fullRect);
}

// Replaces whatever was marked with one range, by way of a one-cell selection at its first corner.
// An earlier marking is dropped and the count set to 1, so commands see a single block.
void SpreadSheetWindow::SetSelection(const QDCellRange& r) {
    SheetDrawingPair pair(this);
    ToggleSelection(false);
    DrawSelectionAndCursor();
    selection.SetFirst(r.First());
    cursorActive = false;
    DrawSelectionAndCursor();
    selectionActive = true;
    selection.SetSecond(selection.First());
    DrawSelectionAndCursor();
    selection.SetSecond(r.Second());
    preSelection = QDCellRange();
    selection.separateCount = 1;
    Redraw(false);
    NotifySelectionChanged();
}

void SpreadSheetWindow::DoSelect(QDCellRange r) {
    cursorActive = false;
    // The far corner is visited first so that the near one is set last and the cursor finishes
    // there.
    SetCursorOn(r.Second());
    SetCursorOn(r.First());
    SetSelection(r);
}

void SpreadSheetWindow::DoSelect(QDCellReference start, int rows, int cols) {
    // Sizes below 1 are raised to 1, so an empty paste still marks its target cell.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (SheetPicturePlotOpen()) {
        const int limit = PicturePlotRowLimit();
        // While a picture plot is open, rows stop at its limit: from row 3 with a limit of 10, a
        // request for 20 rows becomes 10 - 3 + 1 = 8. Columns stop at 2 in the same way, so from
        // column 2 a width of 4 becomes 1. A limit of 0 or less leaves the rows alone.
        if (limit > 0 && start.AbsRow() + rows - 1 > limit) rows = limit - start.AbsRow() + 1;
        if (start.AbsCol() + cols - 1 > 2) cols = 3 - start.AbsCol();
    }
    QDCellReference end(start.AbsRow() + rows - 1, start.AbsCol() + cols - 1);
    end.ClipToGrid();
    QDCellRange r;
    r.Set(start.AbsRow(), start.AbsCol(), end.row, end.col);
    DoSelect(r);
}

void SpreadSheetWindow::SelectAll() {
    ToggleSelection(false);
    dragCursorShown = false;
    selectionActive = true;
    // A first corner of 0, 0 is the header corner and stands for the whole sheet; the cursor still
    // needs a real cell and goes to 1, 1.
    selection.Set(0, 0, 1, 1);
    cursor = QDCellReference(1, 1);
    SetSelectionData(0, 0, false);
    Redraw(false);
    NotifyCursorChanged();
}

// The range that commands work on. Without a selection it is the cursor cell alone, so commands
// need no case of their own for that.
QDCellRange SpreadSheetWindow::GetActiveRange() const {
    if (selectionActive) return selection;
    QDCellRange r;
    r.Set(cursor.row, cursor.col, cursor.row, cursor.col);
    return r;
}

QDSpreadSheetClipboard* SpreadSheetWindow::GetSelected() {
    // Allocates a new item on each call and hands it to the caller.
    return new QDSpreadSheetClipboard(Document(), GetActiveRange());
}

// The result matters to cut: OnInput clears the cells only after true, so a refused copy leaves
// them in place.
bool SpreadSheetWindow::CopySelection(bool cut) {
    // Copy and cut take one block: two markings have no shape as one.
    if (selection.separateCount >= SS_EDITOR_SEPARATE_MAX && selectionActive) {
        SSErrWin(kSheetInvalidDimension);
        return false;
    }
    // Typed keys go to the entry line, which copies its own text.
    if (InTextEchoMode()) return false;
    if (cut ? !SpreadSheetMemoryCheckAndError() : !SpreadSheetMemoryCheck()) return false;
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return false;
    QDSpreadSheetClipboard* copied = GetSelected();
    // The item is used once more after it is handed over, so this order relies on the frame
    // keeping it alive.
    frame->SetClipboard(copied);
    // The desktop gets the block as tab-separated text: the frame's own
    // copy-out offers its math text, a matrix no other program reads.
    copied->CopyCSV();
    return true;
}

// ---- dragging and dropping ------------------------------------------------------

void SpreadSheetWindow::UpdateDragCursor(bool show, bool atCursor) {
    // Hiding with atCursor set makes the drag cursor's place the real cursor; hiding without it
    // leaves the cursor where it was. Showing with atCursor set starts the drag cursor from the
    // cursor.
    SheetDrawingPair pair(this);
    DrawSelectionAndCursor();
    if (show) {
        if (atCursor) dragCursor = cursor;
        dragCursorShown = true;
    } else {
        if (dragCursorShown && atCursor) cursor = dragCursor;
        dragCursorShown = false;
    }
    DrawSelectionAndCursor();
}

void SpreadSheetWindow::SetCursor(const KitPoint& p) {
    // Edge scrolling is worked out before the early returns, so it goes on while the pen rests on
    // one cell. What moves is the drag cursor; the real cursor stays until the drop.
    SetScrollOffset(p);
    QDCellReference c = CellFromPoint(p);
    c.ClipToGrid();
    if (!dragCursorShown) return;
    if (c == dragCursor) return;
    SheetDrawingPair pair(this);
    DrawSelectionAndCursor();
    dragCursor = c;
    DrawSelectionAndCursor();
}

void SpreadSheetWindow::DragAndDrop(bool cancel) {
    {
        SheetDrawingPair pair(this);
        // Drop() takes its target from the drag cursor, so one is put at the cursor if the drag
        // never showed any. The inner block closes the drawing pair before the drop begins.
        if (!dragCursorShown) UpdateDragCursor(true, true);
    }
    // A whole-sheet selection has nowhere else to go, so it is treated like a cancelled drag: the
    // marking goes off and nothing is pasted.
    if (GetActiveRange().First().AllHeader() || cancel) {
        ToggleSelection(false);
        UpdateDragCursor(false, true);
        NotifyCursorChanged();
    } else {
        Drop();
    }
    SetDefaultMode();
    if (dragCursorShown) UpdateDragCursor(false, false);
}

void SpreadSheetWindow::Drop() {
    KitPresentationManager* pm = Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    QDDragAndDropObject slot;
    if (source) {
        KitMessage request(3854, source, this);
        // The slot lives on this stack frame and the source fills it during the call. When the
        // source is a grid, its OnInput passes the pointer on to the mode's OnGetDragObject.
        request.pointer = &slot;
        source->Message(request);
    }
    // Switching the selection off before pasting makes the active range one cell. Otherwise a
    // dragged single cell would be taken for a fill of the block that is still marked.
    selectionActive = false;
    bool pasted = false;
    if (slot.clipboard) pasted = Paste(slot.clipboard, true);
    if (GetSpreadSheetModeId() == kWaitForDropMode) SetDefaultMode();
    if (pasted) Redraw(true);
    UpdateDragCursor(false, true);
    NotifyCursorChanged();
}

// ---- pasting --------------------------------------------------------------------

bool SpreadSheetWindow::Paste(QDClipboard* item, bool asCellText) {
    if (!item) return false;
    QDSpreadSheetDocument* d = Document();
    if (!d) return false;
    // True here means that the request was dealt with, not that cells changed: if undo cannot be
    // prepared, nothing is pasted. False means that the item offered nothing this method could
    // use.
    if (!SetUndo()) return true;
    // The target is the drag cursor during a drop, else the clipped first corner of a header
    // marking, else the cursor.
    QDCellReference target = cursor;
    if (dragCursorShown) target = dragCursor;
    else if (selectionActive && selection.First().InHeader()) {
        target = selection.First();
        target.ClipToGrid();
    }
    // The formats are tried from the richest to the plainest: the sheet's own selection, then math
    // input with an array, then text.
    if (item->FormatIsAvailable(QDSpreadSheetClipboard::kFormatSelection)) {
        DeactivateEdit();
        QDSpreadSheetSelection copied;
        item->AsFormat(&copied, QDSpreadSheetClipboard::kFormatSelection);
        if (!copied.Document()) return false;
        QDCellRange src(copied.range);
        src.Normalize();
        QDCellRange dst = GetActiveRange();
        if (!ClipToPicturePlot(dst)) return true;
        dst.Normalize();
        // One copied cell over a larger marking fills all of it: a 1 by 1 source and a marking of
        // 10 by 20 fills 200 cells. Any other shape is pasted once from the target and then
        // marked.
        if (src.Height() == 1 && src.Width() == 1 && Cells(dst) > 1) {
            if (Cells(dst) > kLargestFill) CellRangeTooLargePopup();
            else d->PasteFill(&copied, dst);
        } else {
            // A full-height column fits only when it starts at row 1, and a full-width row only
            // from column 1, so the target is moved there whatever cell the cursor was on.
            if (copied.range.IsFullColSelection() && src.Height() == sheetgrid::kRows) target.row = 1;
            if (copied.range.IsFullRowSelection() && src.Width() == sheetgrid::kCols) target.col = 1;
            d->Paste(&copied, target);
            DoSelect(target, src.Height(), src.Width());
        }
        Redraw(false);
        return true;
    }
    if (item->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        CLinearMathObject math;
        item->AsMathInput(math);
        LinearMathObject* object = math.IsValidObject() ? math.Get() : nullptr;
        // Objects of types 20 and 36, and those without an array, are not pasted here and go on to
        // the text handling below.
        MathInputArray* array = object && object->Type() != 20 && object->Type() != 36 ? object->GetArray() : nullptr;
        if (array) {
            d->Paste(array, target);
            DoSelect(target, array->Rows(), array->Columns());
            Redraw(false);
            return true;
        }
    }
    QDString text;
    if (!item->AsString(text)) return false;
    if (QDSpreadSheetClipboard::HasCSVFormat(text.Text())) return PasteCSV(text);
    ConvertSingleCSVElement(text);
    QDExpression parsed(text, 0);
    const alg_expr_node* tree = parsed.GetInternalExpression();
    // A list or matrix is spread over cells, one row per element: a list of 3 marks 3 rows by 1
    // column, and a matrix takes its width from its first row. Text that starts with '=' stays
    // whole for one cell, and so does a tree that the document declines to paste.
    if (tree && text.Text()[0] != '=' && (tree->tag == TAG_LIST || tree->tag == TAG_MATRIX) &&
        d->Paste(tree, target)) {
        int rows = tree->count, cols = 1;
        if (tree->tag == TAG_MATRIX && tree->first) cols = tree->first->count;
        DoSelect(target, rows, cols);
        Redraw(false);
        return true;
    }
    if (!asCellText) return false;
    d->PasteCell(text.Text(), target.row, target.col, 1);
    d->SendChangedData();
    EvaluateSheet();
    return true;
}

bool SpreadSheetWindow::PasteCSV(const QDString& text) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return false;
    // Sets no undo point of its own; Paste has already done so by the time it calls here.
    QDCellReference target = dragCursorShown ? dragCursor : cursor;
    d->PasteCSV(text, target);
    NotifyCursorChanged();
    Redraw(false);
    return true;
}

// ---- clearing ---------------------------------------------------------------------

void SpreadSheetWindow::Clear2(bool noUndo) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return;
    if (InTextEchoMode()) return;
    // noUndo is for the second half of a clear over two markings, so that no new undo point is set
    // between the halves. That last half also does the redraw for both.
    if (!noUndo) SetUndo();
    QDSheetClearVisitor clear(d);
    clear.ApplyToRange(GetActiveRange());
    if (noUndo) Redraw(false);
    if (clear.cleared) d->SendChangedData();
}

bool SpreadSheetWindow::ClipToPicturePlot(QDCellRange& r) const {
    // Limits a range to the two data columns of an open picture plot; false means it lies wholly
    // outside them. Columns 2 to 5 become 2 to 2, while 3 to 4 are refused. Header zeros turn into
    // real bounds: a marked row covers columns 1 to 2, and a marked column runs from row 1 to the
    // plot's limit, or to rowLimit if there is none.
    if (!SheetPicturePlotOpen()) return true;
    constexpr int kDataColumns = 2;
    if (r.col0 == 0) {
        r.col0 = 1;
        r.col1 = kDataColumns;
    } else if (r.AbsCol1() > kDataColumns) {
        if (r.AbsCol0() > kDataColumns) return false;
        r.AbsCol1(kDataColumns);
    }
    if (r.row0 == 0) {
        const int limit = PicturePlotRowLimit();
        r.row0 = 1;
        r.row1 = static_cast<short>(limit > 0 ? limit : rowLimit);
    }
    return true;
}

void SpreadSheetWindow::Clear() {
    QDSpreadSheetDocument* d = Document();
    if (!d || InTextEchoMode()) return;
    QDCellRange r = GetActiveRange();
    // The range is checked before SetUndo, so a clear that lies outside the plot's columns leaves
    // the undo state untouched.
    if (!ClipToPicturePlot(r)) return;
    SetUndo();
    QDSheetClearVisitor clear(d);
    clear.ApplyToRange(r);
    Redraw(false);
    if (clear.cleared) d->SendChangedData();
}

void SpreadSheetWindow::ClearByCommand(bool checks) {
    if (selection.separateCount >= SS_EDITOR_SEPARATE_MAX && selectionActive) {
        // Clear2 works on the active range, so the earlier marking is swapped into selection,
        // cleared with undo, and swapped back before the second one is cleared. Both ranges are in
        // their own places again when the memory and break checks run.
        std::swap(selection, preSelection);
        Clear2(false);
        std::swap(selection, preSelection);
        if (checks) {
            SpreadSheetMemoryCheckAndFree();
            BreakCheck();
        }
        Clear2(true);
    } else {
        if (SheetPicturePlotOpen() && selection.col1 >= 3) selection.col1 = 2;
        if (checks) {
            SpreadSheetMemoryCheckAndFree();
            BreakCheck();
        }
        Clear();
    }
    DeactivateEdit();
}

// ---- formats ----------------------------------------------------------------------

void SpreadSheetWindow::FormatWindow(QDSpreadSheetFormatVisitor& visitor) {
    // Shared by the format setters: each builds a visitor holding its setting, and this method
    // prepares undo, limits the range and runs the visitor.
    if (!SetUndo()) return;
    QDCellRange r = GetActiveRange();
    if (!ClipToPicturePlot(r)) return;
    // A block of 499 cells still turns create on; 10 by 50, which is 500, turns it off.
    visitor.create = Cells(r) <= kFormatCreateLimit;
    visitor.FormatRange(r);
    Redraw(true);
}

void SpreadSheetWindow::SetBold(bool on) {
    CalcBusyDispON();
    QDSheetBoldVisitor v(Document(), on);
    FormatWindow(v);
}

void SpreadSheetWindow::SetDecimal(bool on) {
    CalcBusyDispON();
    QDSheetDecimalVisitor v(Document(), on);
    FormatWindow(v);
}

void SpreadSheetWindow::SetEvalMode(bool on) {
    CalcBusyDispON();
    QDSheetEvalModeVisitor v(Document(), on);
    FormatWindow(v);
}

void SpreadSheetWindow::SetJustify(short j) {
    CalcBusyDispON();
    QDSheetJustifyVisitor v(Document(), j);
    FormatWindow(v);
}

void SpreadSheetWindow::SetNumberFormat(int type, int number) {
    CalcBusyDispON();
    QDSheetNumberFormatVisitor v(Document(), type, number);
    FormatWindow(v);
}

bool SpreadSheetWindow::SetColorAttribute(StyleSetting& style, unsigned char which) {
    const QDCellRange r = GetActiveRange();
    // Colours set this way apply to whole columns or rows. For any other range false tells the
    // caller that nothing was done.
    if (!r.IsFullColSelection() && !r.IsFullRowSelection()) return false;
    CalcBusyDispON();
    QDSheetColorVisitor v(Document(), style, which);
    FormatWindow(v);
    return true;
}

void SpreadSheetWindow::SetColWidth(int col, short width) {
    QDSheetSetWidthVisitor v(Document());
    // The range covers every row of the column, and a width below 20 is raised to 20. The explicit
    // int is needed because std::max cannot deduce one type from a short and an int.
    v.SetWidth(QDCellRange(1, col, sheetgrid::kRows, col), std::max<int>(width, kNarrowestColumn));
}

bool SpreadSheetWindow::SetUndo() {
    QDSpreadSheetDocument* d = Document();
    // False also when there is no document, so callers that test the result need no check of their
    // own.
    return d && d->SetUndo();
}

// ---- options ------------------------------------------------------------------------

void SpreadSheetWindow::LoadOptions() {
    SpreadSheetOptions options;
    const auto* m = dynamic_cast<QDModuleWindow*>(parent);
    // The flag depends on the kind of parent window. SaveOptions and ResetOptions work it out in
    // the same way, and the three must agree for a load to find what was saved.
    options.Open(m && m->ModuleType() == 244);
    ToggleScrollBars(options.scrollBarsShown != 0);
    advanceDirection = options.advanceDirection;
}

void SpreadSheetWindow::SaveOptions() {
    SpreadSheetOptions options;
    options.scrollBarsShown = scrollBarsShown;
    options.advanceDirection = advanceDirection;
    const auto* m = dynamic_cast<QDModuleWindow*>(parent);
    options.Save(m && m->ModuleType() == 244);
}

void SpreadSheetWindow::ResetOptions() {
    // Saves a freshly constructed set of options and loads it back, so that the stored values and
    // the window change together.
    SpreadSheetOptions options;
    const auto* m = dynamic_cast<QDModuleWindow*>(parent);
    options.Save(m && m->ModuleType() == 244);
    LoadOptions();
}

// ---- messages ---------------------------------------------------------------------------

unsigned short SpreadSheetWindow::OnInput(const KitMessage& m, bool& handled) {
    // Starts from handled as true; messages the grid does not finish itself set it back to false
    // on their way out.
    handled = true;
    QDSpreadSheetDocument* d = Document();
    switch (m.type) {
    case MsgPointerDown: {
        if (d) d->warning = 0;
        const KitPoint p = m.point;
        // A press on the scroll bar area counts as handled here and leaves the modes and any edit
        // alone.
        if (scrollBarsShown && (p.x >= gridRect.right || p.y >= gridRect.bottom)) return 0;
        // A capture left from an earlier press is released before the mode is chosen. handled then
        // goes back to false, so the press is passed on even if CheckModeChange picked a new mode.
        EndCapture();
        CheckModeChange(p);
        handled = false;
        return 0;
    }
    case MsgKeyDown:
        // EXE and the arrows take the first of two markings off before the
        // cursor moves.
        if ((m.data == 13 || (m.data >= 606 && m.data <= 609)) && selection.separateCount >= SS_EDITOR_SEPARATE_MAX) {
            preSelection = QDCellRange();
            selection.separateCount = 1;
            Redraw(false);
        }
        if (m.data == kInputKeyDelete) {
            if (d) d->warning = 0;
            ClearByCommand(false);
            return 0;
        }
        break;
    case MsgKeyCommand2:
    case kInputClearSignal:
        ClearByCommand(true);
        return 0;
    case kInputDragObjectRequest: {
        SheetEditOwner* w = EditOwner();
        // A request that comes from the grid's own edit field is not answered with the grid's
        // cells.
        if (w && w->GetEdit() && m.source == reinterpret_cast<KitThing*>(w->GetEdit())) return 0;
        // The pending mode is put in force first, so the request reaches the mode that the press
        // chose.
        TakePendingMode();
        if (mode.Get()) mode->OnGetDragObject(static_cast<QDDragAndDropObject*>(m.pointer));
        return 0;
    }
    case MsgTimer:
        if (m.data != kScrollTimerId) break;
        // The grid scrolls before the mode gets its OnTimer, so the mode works with the new first
        // row and column. With direction 1, 0 and first row 5, this tick asks for row 6 and the
        // same column.
        ScrollGrid(firstRow + scrollDirection.row, firstCol + scrollDirection.col);
        TakePendingMode();
        if (auto* held = dynamic_cast<SpreadSheetMode*>(mode.Get())) held->OnTimer();
        return 0;
    case kInputVScrolled:
    case kInputHScrolled:
        // The bars never take the focus themselves: the grid takes it.
        MoveFocusTree(this);
        // Each bar reports its own axis; the other keeps its current first row or column.
        if (m.type == kInputVScrolled) ScrollGrid(static_cast<short>(m.number), firstCol);
        else ScrollGrid(firstRow, static_cast<short>(m.number));
        return 0;
    case MsgCopy:
        CopySelection(false);
        return 0;
    case MsgCut:
        if (CopySelection(true)) Clear();
        return 0;
    case MsgPaste:
        if (QDMainFrame* frame = QDWindow::GetMainFrame()) Paste(frame->GetClipboard(), true);
        NotifyCursorChanged();
        return 0;
    default:
        break;
    }
    handled = false;
    return 0;
}
