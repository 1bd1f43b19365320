/*
 * Turns pen events on the sheet into selecting, dragging, dropping and column resizing. The press,
 * move and lift handlers first store the pen's place in lastPoint through ScreenPoint, and timer
 * ticks use that point again while the grid scrolls under a still pen. The flag active marks a
 * gesture in progress, so events outside one mostly do nothing. The modes hold only the state of
 * the gesture; the grid does the selecting, the cursor drawing, the undo step and the drop itself.
 */
#include "apps/spreadsheet/SpreadSheetModes.h"

#include "apps/spreadsheet/QDSpreadSheetClipboard.h"
#include "apps/spreadsheet/SheetCell.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/QDClipboard.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

SpreadSheetMode::SpreadSheetMode(SpreadSheetWindow* g) : SCWMode(g), grid(g) {}

SpreadSheetMode::~SpreadSheetMode() = default;

// A mode that scrolls while the pen is held at an edge does so only while
// the pen is over the grid.
void SpreadSheetMode::OnMouseEnterEvent(SCEvent&) {
    if (autoScroll && active) grid->StartScrollTimer();
}

void SpreadSheetMode::OnMouseExitEvent(SCEvent&) {
    if (autoScroll) grid->EndScrollTimer();
}

QDPoint SpreadSheetMode::ScreenPoint(const SCEvent& e) {
    // Event points count from the grid's client corner: with clientRect.left at 10, an event x of
    // 5 becomes 15.
    lastPoint = QDPoint(static_cast<short>(e.point.x + grid->clientRect.left),
                        static_cast<short>(e.point.y + grid->clientRect.top));
    return lastPoint;
}

void SpreadSheetMode::SetDefaultMode() {
    grid->SetDefaultMode();
    if (grid->dragCursorShown) grid->UpdateDragCursor(false, false);
}

// ---- selecting ------------------------------------------------------------------

SpreadSheetSelectMode::~SpreadSheetSelectMode() {
    // A mode destroyed before the pen is lifted still has active set, so the capture is ended
    // here.
    if (active && grid) grid->EndCapture();
}

void SpreadSheetSelectMode::OnLButtonDownEvent(SCEvent& e) {
    ScreenPoint(e);
    grid->SetDragObject();
    grid->StartSelection(lastPoint);
    grid->StartCursor();
    grid->NotifySelectionChanged();
    active = true;
}

void SpreadSheetSelectMode::OnMouseMoveEvent(SCEvent& e) {
    ScreenPoint(e);
    if (active) grid->ExtendSelection(lastPoint);
}

void SpreadSheetSelectMode::OnTimer() {
    // The pen may be still while the grid scrolls, so the same point now lies over another cell
    // and the selection must grow to it.
    if (active) grid->ExtendSelection(lastPoint);
}

void SpreadSheetSelectMode::OnLButtonUpEvent(SCEvent& e) {
    ScreenPoint(e);
    if (active) {
        grid->EndSelection(lastPoint);
        grid->NotifySelectionChanged();
        active = false;
    }
    SetDefaultMode();
}

// ---- dragging a copy of the selection ---------------------------------------------

SpreadSheetDragMode::SpreadSheetDragMode(SpreadSheetWindow* g) : SpreadSheetMode(g) { autoScroll = true; }

SpreadSheetDragMode::SpreadSheetDragMode(const SpreadSheetDragMode& other)
    : SpreadSheetMode(other), startCell(other.startCell) {
    // A clone keeps a copy of its own: each mode deletes only what it owns.
    if (other.clipboard) clipboard = new QDSpreadSheetClipboard(*other.clipboard);
}

SpreadSheetDragMode::~SpreadSheetDragMode() { delete clipboard; }

void SpreadSheetDragMode::OnLButtonDownEvent(SCEvent& e) {
    ScreenPoint(e);
    // A press during a running drag counts as a move and clears active, so the lift that follows
    // takes the cancel path.
    if (active) {
        OnMouseMoveEvent(e);
        active = false;
        return;
    }
    {
        SheetDrawingPair pair(grid);
        grid->SetDragObject();
        delete clipboard;
        // Taken before the calls below change the selection and move the cursor, which would alter
        // what is copied.
        clipboard = grid->GetSelected();
        if (grid->selection.separateCount >= SS_EDITOR_SEPARATE_MAX) grid->InvertPreSelection();
        grid->SetSelectionData(0, 0, true);
        grid->UpdateDragCursor(true, true);
        grid->SetCursor(lastPoint);
        // Read after SetCursor, so it is the drop cell under the press; the lift compares its own
        // drop cell with it.
        startCell = grid->GetDropCursor();
    }
    if (clipboard && clipboard->Document()) {
        grid->StartScrollTimer();
        active = true;
    } else {
        // Nothing to drag: active is still false here, so the lift handler ends the drag as
        // cancelled.
        OnLButtonUpEvent(e);
    }
}

void SpreadSheetDragMode::OnMouseMoveEvent(SCEvent& e) {
    ScreenPoint(e);
    grid->SetCursor(lastPoint);
}

void SpreadSheetDragMode::OnTimer() {
    if (active) grid->SetCursor(lastPoint);
}

void SpreadSheetDragMode::OnMouseEnterEvent(SCEvent& e) {
    SpreadSheetMode::OnMouseEnterEvent(e);
    if (active && !grid->dragCursorShown) grid->UpdateDragCursor(true, false);
}

void SpreadSheetDragMode::OnMouseExitEvent(SCEvent& e) {
    SpreadSheetMode::OnMouseExitEvent(e);
    if (active && grid->dragCursorShown) grid->UpdateDragCursor(false, false);
}

void SpreadSheetDragMode::OnLButtonUpEvent(SCEvent& e) {
    ScreenPoint(e);
    grid->EndScrollTimer();
    // Must be worked out before active is cleared. Lifting over the starting drop cell cancels;
    // lifting one column further drops.
    const bool cancel = active ? startCell == grid->GetDropCursor() : true;
    active = false;
    grid->DragAndDrop(cancel);
}

void SpreadSheetDragMode::OnGetDragObject(QDDragAndDropObject* slot) {
    if (!slot || !clipboard || !grid->IsDragObject()) return;
    // The receiver gets a copy, so this mode can still delete its own.
    slot->Replace(new QDSpreadSheetClipboard(*clipboard));
}

// ---- waiting for a drop -----------------------------------------------------------

void SpreadSheetWaitForDropMode::OnMouseMoveEvent(SCEvent& e) {
    ScreenPoint(e);
    if (active) grid->SetCursor(lastPoint);
}

void SpreadSheetWaitForDropMode::OnTimer() {
    if (active) grid->SetCursor(lastPoint);
}

void SpreadSheetWaitForDropMode::OnMouseEnterEvent(SCEvent& e) {
    KitPresentationManager* pm = grid->Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    if (!source) return;
    // The entry line's own text is never dropped into the sheet.
    SheetEditOwner* w = grid->EditOwner();
    if (w && w->GetEdit() && source == static_cast<KitThing*>(w->GetEdit())) return;
    // The probe only tests whether the drag source offers cells; the drop cursor stays hidden when
    // it comes back empty.
    QDDragAndDropObject probe;
    KitMessage request(3854, source, grid);
    request.pointer = &probe;
    source->Message(request);
    if (!probe.clipboard) return;
    // Leaving the grid cleared active, so the base starts no timer here; SetButtonDown does it
    // once the cursor is up.
    SpreadSheetMode::OnMouseEnterEvent(e);
    SetButtonDown(e);
}

void SpreadSheetWaitForDropMode::SetButtonDown(SCEvent& e) {
    {
        SheetDrawingPair pair(grid);
        grid->UpdateDragCursor(true, true);
        // Set before the move, which ignores the pen while active is false.
        active = true;
        OnMouseMoveEvent(e);
    }
    grid->StartScrollTimer();
}

void SpreadSheetWaitForDropMode::OnMouseExitEvent(SCEvent& e) {
    SpreadSheetMode::OnMouseExitEvent(e);
    if (grid->dragCursorShown) grid->UpdateDragCursor(false, false);
    active = false;
}

void SpreadSheetWaitForDropMode::OnLButtonUpEvent(SCEvent& e) {
    ScreenPoint(e);
    grid->EndScrollTimer();
    if (!active) return;
    // Drop takes no position, so the cursor must first stand where the pen was lifted.
    grid->SetCursor(lastPoint);
    grid->Drop();
}

// ---- resizing a column ---------------------------------------------------------------

void SpreadSheetResizeColumnMode::XORResizeBar() {
    // barX is a screen position and the line is drawn from the grid's left edge: 50 with
    // clientRect.left at 10 gives 40.
    const short x = static_cast<short>(barX - grid->clientRect.left);
    const short height = static_cast<short>(grid->fullRect.bottom - grid->fullRect.top);
    grid->DrawXOR(QDLine(QDPoint(x, 0), QDPoint(x, height)), false);
}

void SpreadSheetResizeColumnMode::OnLButtonDownEvent(SCEvent& e) {
    ScreenPoint(e);
    grid->SetDragObject();
    grid->StartCapture();
    startX = barX = lastPoint.x;
    column = static_cast<short>(grid->FindDragCol(lastPoint));
    // The picture plot's columns keep their widths.
    if (column == -1 || SheetPicturePlotOpen()) return;
    active = true;
    XORResizeBar();
}

void SpreadSheetResizeColumnMode::OnMouseMoveEvent(SCEvent& e) {
    ScreenPoint(e);
    if (!active) return;
    // The old bar is drawn again to erase it before barX changes; in another order a stray line
    // would stay.
    XORResizeBar();
    barX = lastPoint.x;
    XORResizeBar();
}

void SpreadSheetResizeColumnMode::OnLButtonUpEvent(SCEvent& e) {
    ScreenPoint(e);
    grid->EndCapture();
    if (active) {
        XORResizeBar();
        if (column != -1) {
            barX = lastPoint.x;
            active = false;
            // A column 60 wide, pressed at 100 and lifted at 120, becomes 80; lifted at 90 it
            // becomes 50.
            const int width = grid->ColWidth(column) + barX - startX;
            // Without an undo step the width stays as it was; the redraw below runs either way.
            if (grid->SetUndo()) grid->SetColWidth(column, static_cast<short>(width));
            grid->Redraw(true);
            grid->SetGridRect();
            grid->UpdateScrollBars();
        }
    }
    SetDefaultMode();
}
