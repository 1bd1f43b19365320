// The pointer services that the pen modes call in both picture-plot graph
// windows: picking and highlighting, dragging a point to a clean value;
// and the x-y graph's plotting of a tap on the picture into the next row
// of the sheet.
#include <memory>

#include "apps/charts/CalcGraphPointerTarget.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/KitBitmap.h"
#include "core/QDClipboard.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Message numbers for GetLangText. The first two are window titles and the other three are body
// texts.
constexpr int kPointerErrorTitle = 340, kPointerStatusTitle = 907;
constexpr int kPointerFinished = 2785, kPointerNoMorePlots = 2789, kPointerCannotModify = 1506;

// The neutral distance. It cleans a value in place without moving it, and it is the delta reported
// when a move cannot be worked out.
SCReal NoDistance() { return SCReal(obcd{}); }

// A cell made from a typed text, or null when the sheet refuses the text.
std::unique_ptr<SheetDataCell> CellFromText(QDSpreadSheetDocument* sheet, int row, int col, const QDString& text) {
    // The clone stays owned here until the sheet has accepted the text. A nonzero result from
    // SetFromEdit is a refusal, and the clone is then freed on return.
    std::unique_ptr<SheetDataCell> cell(sheet->CloneDefaultDataCell(QDCellReference(row, col)));
    if (!cell || cell->SetFromEdit(text.Text(), nullptr, false, false) != 0) return nullptr;
    return cell;
}

} // namespace

// Writes field 1 of this window's own status bar, and does nothing while there is none.
void PicturePlotGraphBase::SetPointerStatus(const QDString& text) {
    if (statusBar) statusBar->SetTextField(1, text.Text());
}

// The buttons are set before the mode object is replaced. The early return applies to application
// mode 2 without the fade slider; with the slider shown the switch goes ahead even in mode 2.
void PicturePlotGraphModuleWindow::SetSelectMode(bool lockSelect) {
    // Beside a t-x / t-y graph the x-y view keeps its mode.
    if (!FadeSliderShown() && application && application->mode == 2) return;
    SetSelectModeButtons(lockSelect);
    if (geomWindow) geomWindow->SetMode(new PicturePlotGraphSelectMode(this));
}

// ---- coordinates -------------------------------------------------------------------------

SCReal PicturePlotGraphBase::PixelWidth() {
    // The world width of one pixel, used as the tolerance when values are cleaned: 20 pixels per
    // unit give 0.05. geomWindow and its worldWindow must exist, since neither is tested here.
    return plane::Int(1) / geomWindow->worldWindow->xPixelsPerUnit;
}

SCReal PicturePlotGraphBase::WorldX(int dx) { return plane::Int(dx) / geomWindow->worldWindow->xPixelsPerUnit; }

// Screen rows grow downwards while world y grows upwards, hence the minus sign. A drag of dy = 10
// at 20 pixels per unit is -0.5.
SCReal PicturePlotGraphBase::WorldY(int dy) {
    return plane::Int(-dy) / geomWindow->worldWindow->yPixelsPerUnit;
}

// Runs a typed or computed value through the same cleaning as a drag, with no distance added; the
// delta is of no use here and is dropped.
SCReal PicturePlotGraphBase::CleanWorldX(SCReal v) {
    SCReal ignored;
    return CleanMovedValue(v, NoDistance(), PixelWidth(), ignored);
}

// The tolerance is the height of a pixel, not PixelWidth(), because the two axes may have
// different scales.
SCReal PicturePlotGraphBase::CleanWorldY(SCReal v) {
    SCReal ignored;
    return CleanMovedValue(v, NoDistance(), plane::Int(1) / geomWindow->worldWindow->yPixelsPerUnit, ignored);
}

// Takes a pixel distance, not a pixel position: it is turned into a world distance first and that
// distance is cleaned.
SCReal PicturePlotGraphBase::CleanWorldY(int dy) { return CleanWorldY(WorldY(dy)); }

// Returns the cleaned x of the selected point after a drag of dx pixels, and in delta the distance
// to move. The graph answers for its current selection, so callers pass theirs to
// SetCurrentSelection first. Without a graph, a world window or a selected point, both results are
// the neutral distance and nothing would move.
SCReal PicturePlotGraphBase::GetMovedX(int dx, SCReal& delta) {
    PPCalcGraph* g = GetCalcGraph();
    s_point p;
    if (!g || !geomWindow->worldWindow || !g->GetSelectionPoint(p)) {
        delta = NoDistance();
        return NoDistance();
    }
    return CleanMovedValue(p.x, WorldX(dx), PixelWidth(), delta);
}

// The y twin of GetMovedX, with the same need for a current selection; it differs in the flipped
// direction and in the pixel height as tolerance.
SCReal PicturePlotGraphBase::GetMovedY(int dy, SCReal& delta) {
    PPCalcGraph* g = GetCalcGraph();
    s_point p;
    if (!g || !geomWindow->worldWindow || !g->GetSelectionPoint(p)) {
        delta = NoDistance();
        return NoDistance();
    }
    return CleanMovedValue(p.y, WorldY(dy), plane::Int(1) / geomWindow->worldWindow->yPixelsPerUnit, delta);
}

s_region PicturePlotGraphBase::GetPickBox(s_point& p) { return GraphPickBox(geomWindow->worldWindow, p, pickRadius); }

QDRect PicturePlotGraphBase::ScreenPickBox(QDPoint& p) { return GraphScreenPickBox(p, pickRadius); }

// ---- picking -----------------------------------------------------------------------------

bool PicturePlotGraphBase::HighlightSelectEntity(QDPoint p, bool final) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !geomWindow || !geomWindow->worldWindow) return false;
    SCWorldWindow* world = geomWindow->worldWindow;
    // p counts from the corner of the client area, while ScreenToWorld wants window coordinates.
    // With clientRect.left = 40, a tap at p.x = 10 becomes 50.
    QDPoint a(static_cast<short>(p.x + geomWindow->clientRect.left),
              static_cast<short>(p.y + geomWindow->clientRect.top));
    s_point w = world->ScreenToWorld(KitPoint(a.x, a.y));
    bool again = false, other = false;
    // The graph gets the pick area twice, in world units and in pixels, both around the same tap.
    // `again` comes back as this method's own result.
    GeometrySelection* s = g->Select(GetPickBox(w), ScreenPickBox(a), again, other);
    // The old selection is dealt with while the member still holds it, then the new one takes its
    // place. If the same selection comes back, both highlight calls are skipped and nothing is
    // redrawn.
    if (s != selection.Get()) {
        if (selection) g->HighlightSelection(world, false, selection.Get());
        selection = PGeometrySelection(s);
        if (s) g->HighlightSelection(world, false, s);
    }
    // A pick that is not final changes only this window's selection. A final pick also hands it to
    // the graph, including null when nothing was hit.
    if (final) g->SetCurrentSelection(s);
    QDString text;
    text.Format(PickCaption(), w.x.Value(), w.y.Value());
    SetPointerStatus(text);
    return again;
}

QDRect PicturePlotGraphBase::GetSelectionRect() {
    PPCalcGraph* g = GetCalcGraph();
    const KitRect& client = geomWindow->clientRect;
    s_region box;
    if (g && geomWindow->worldWindow) {
        // The box can be asked for the current selection only, so this window's selection is lent
        // to the graph for one call. `held` keeps the former one alive until it is put back,
        // whether or not a box was found.
        PGeometrySelection held(g->CurrentSelection());
        g->SetCurrentSelection(selection.Get());
        const bool found = g->SelectedEntitiesBoundingBox(box);
        g->SetCurrentSelection(held.Get());
        if (found) {
            QDRect r = geomWindow->worldWindow->WorldToScreen(box);
            QDRectTranslate(&r, QDPoint(static_cast<short>(-client.left), static_cast<short>(-client.top)));
            // A lone point has no extent: left = right = 50 gives a width of 1, and the box is
            // widened to 47..53 so that there is something to see and drag.
            if (r.right + 1 - r.left <= 1) {
                r.left = static_cast<short>(r.left - 3);
                r.right = static_cast<short>(r.right + 3);
            }
            if (r.bottom + 1 - r.top <= 1) {
                r.top = static_cast<short>(r.top - 3);
                r.bottom = static_cast<short>(r.bottom + 3);
            }
            return r;
        }
    }
    // With no box to show, the whole client area is returned, counted from 0,0 like the translated
    // box above.
    return QDRect(0, 0, static_cast<short>(client.right - client.left), static_cast<short>(client.bottom - client.top));
}

// Bit 1 allows movement along x and bit 2 along y, as MoveSelectedEntities reads them. The
// selection is handed over first because the graph answers for its current one; without a graph
// nothing can be dragged.
unsigned short PicturePlotGraphBase::GetDragDirections() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return 0;
    g->SetCurrentSelection(selection.Get());
    return static_cast<unsigned short>(g->DragDirections());
}

// ---- dragging ----------------------------------------------------------------------------

bool PicturePlotGraphModuleWindow::MayMovePoints() {
    // Application mode 1 refuses all moves. State 7 means a G-Solve result is on show; it is
    // closed, cursor included, before a point moves.
    if (application && application->mode == 1) return false;
    if (cursorState == 7) CloseEvent(0, false, false);
    return true;
}

// The application's document comes first; without an application the window's own document is used
// if it is a spreadsheet. The result can be null, so callers test it.
QDSpreadSheetDocument* PicturePlotGraphBase::Sheet() const {
    return application ? application->Document() : dynamic_cast<QDSpreadSheetDocument*>(GetDocument());
}

void PicturePlotGraphBase::MovePoint(PPCalcGraph* g, const SCReal& dx, const SCReal& dy) {
    g->MoveSelection(dx, dy, PixelWidth());
}

void PicturePlotGraphBase::MoveSelectedEntities(int dx, int dy) {
    if (!MayMovePoints()) return;
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !geomWindow || !geomWindow->worldWindow) return;
    g->SetCurrentSelection(selection.Get());
    SCReal deltaX = NoDistance(), deltaY = NoDistance();
    const int d = g->DragDirections();
    // A delta is worked out only for a direction the selection allows. With d = 1, a drag of dx =
    // 12 and dy = 5 leaves deltaY neutral, and the point slides along x alone.
    if (d & 2) GetMovedY(dy, deltaY);
    if (d & 1) GetMovedX(dx, deltaX);
    QDSpreadSheetDocument* sheet = Sheet();
    // The order of the tests matters: an undo step is taken only when there is something to move
    // and a sheet to move it in. If the step cannot be taken, the data stays untouched and the
    // window is just redrawn.
    if (!(d & 3) || !sheet || !sheet->SetUndo()) {
        FullRedraw();
        return;
    }
    MovePoint(g, deltaX, deltaY);
    FullRedraw();
    // The sheet recalculates and every window beside it follows.
    if (!mainFrame) return;
    PQDModuleWindow active = mainFrame->ActiveWindow();
    PQDModuleWindow other = active ? mainFrame->OtherWindow(active.Get()) : nullptr;
    if (active) active->OnDataChanged();
    if (other) other->OnDataChanged();
    if (application) {
        // The application is told directly only when neither visible window is of its module type;
        // otherwise it would hear of the same change twice.
        const int t = application->ModuleType();
        if ((!active || active->ModuleType() != t) && (!other || other->ModuleType() != t))
            application->OnDataChanged();
    }
}

// Previews a drag without changing data: it uses the cleaned target values and drops the deltas.
void PicturePlotGraphBase::UpdateStatusOnMove(int dx, int dy) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !geomWindow || !geomWindow->worldWindow) return;
    g->SetCurrentSelection(selection.Get());
    SCReal ignored;
    const SCReal x = GetMovedX(dx, ignored), y = GetMovedY(dy, ignored);
    const QDString text = g->DragStatusString(x, y, PixelWidth());
    // An empty string from the graph means it has no text for this drag, and the "cannot modify"
    // message is shown instead.
    SetPointerStatus(text.ByteLength() > 0 ? text : QDString(GetLangText(kPointerCannotModify)));
}

void PicturePlotGraphBase::GetSelection(QDDragAndDropObject* drop) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !drop) return;
    g->SetCurrentSelection(selection.Get());
    drop->Replace(g->CopySelection());
}

// The edges are drawn by XOR, so a second call with the same rectangle takes the box away again.
// Each drawing must be paired with one such call.
void PicturePlotGraphBase::DrawDragBox(const QDRect& b) {
    if (!geomWindow) return;
    geomWindow->DrawXOR(QDLine(QDPoint(b.left, b.top), QDPoint(b.right, b.top)), false);
    geomWindow->DrawXOR(QDLine(QDPoint(b.right, b.top), QDPoint(b.right, b.bottom)), false);
    geomWindow->DrawXOR(QDLine(QDPoint(b.left, b.bottom), QDPoint(b.right, b.bottom)), false);
    geomWindow->DrawXOR(QDLine(QDPoint(b.left, b.top), QDPoint(b.left, b.bottom)), false);
}

// XOR again: calling it twice restores the picture.
void PicturePlotGraphBase::InvertScreen() {
    KitScreen* screen = Screen();
    if (!screen || !geomWindow) return;
    screen->Invalidate(geomWindow->clientRect);
    screen->BeginDraw(geomWindow);
    screen->RectangleXOR(geomWindow, geomWindow->clientRect);
    screen->EndDraw();
}

// ---- plotting ----------------------------------------------------------------------------

bool PicturePlotGraphModuleWindow::HighlightPlotEntity(QDPoint p, bool) {
    if (!geomWindow || !geomWindow->worldWindow) return true;
    // Groups the drawing of this method. Paths that open a message or stop early end it by hand
    // first.
    KitDrawBracket bracket(this);
    const s_point w = geomWindow->worldWindow->ScreenToWorld(
        KitPoint(static_cast<short>(p.x + geomWindow->clientRect.left),
                 static_cast<short>(p.y + geomWindow->clientRect.top)));
    if (!application) return true;
    // Plotting ends with a message: back to the select tool, and out of the
    // plotting toolbar unless the fade slider holds it.
    auto endPlotting = [this](int title, int text) {
        // In mode 2 without the slider this first call returns at once. The one after mode has
        // been set to 0 gets past that test, which is why the select tool is set twice.
        SetSelectMode(true);
        SetLockedButton(0);
        ErrorWindow(GetLangText(title), GetLangText(text), false);
        if (FadeSliderShown()) return;
        KitDrawBracket again(this);
        RemoveUI();
        application->mode = 0;
        MenuRedraw();
        SetSelectMode(true);
        SetLockedButton(0);
    };
    shownFrame = 0;
    int row = 0;
    if (application->mode == 0) {
        // Mode 0 appends below the last filled row. With rowLimit = 10, a row of 10 means the
        // sheet is full, and the tap ends plotting without writing.
        row = application->GetMaxCellRowOr();
        shownFrame = row;
        if (row >= application->rowLimit) {
            bracket.End();
            endPlotting(kPointerErrorTitle, kPointerNoMorePlots);
            return true;
        }
    } else {
        // In the other modes the point belongs to the frame on show and goes into that frame's
        // row, replacing what was there.
        row = frameIndex;
    }

    // x and y go in together or not at all: a lone x or y would spoil every
    // fit later on. Both texts must be taken, and the sheet must keep its
    // step back (low memory shows its message), before either is written.
    QDSpreadSheetDocument* sheet = application->Document();
    std::unique_ptr<SheetDataCell> x, y;
    if (sheet && w.x.IsFinite() && w.y.IsFinite()) {
        // Sheet rows count from 1 and `row` from 0: with row = 3 the point goes into row 4, x in
        // column 1 and y in column 2.
        x = CellFromText(sheet, row + 1, 1, w.x.AsRoundedString(4));
        y = CellFromText(sheet, row + 1, 2, w.y.AsRoundedString(4));
    }
    // Nothing written is no plotted point: the rows and frames stay.
    if (!x || !y || !sheet->SetUndo()) return true;
    // release() hands both cells to the sheet. They are evaluated before the change notices go
    // out, so formulas that depend on them are worked out by then.
    sheet->SetCell(QDCellReference(row + 1, 1), x.release());
    sheet->SetCell(QDCellReference(row + 1, 2), y.release());
    if (SpreadSheetWindow* grid = application->Grid()) grid->EvaluateSheet();
    application->shownFrame = shownFrame + 1;
    sheet->OnChangedData(application);
    application->OnDataChanged();

    // The point just written may have filled the last row: with rowLimit = 10, shownFrame = 9 ends
    // plotting here with the "finished" message.
    if (shownFrame + 1 >= application->rowLimit) {
        bracket.End();
        endPlotting(kPointerStatusTitle, kPointerFinished);
        return true;
    }
    if (application->mode == 0 && application->isMovie == 1) {
        hasViewBlock = 1;
        // A break stops the step to the next frame, but the point is already in the sheet and
        // stays there.
        if (BreakCheck()) {
            bracket.End();
            CalcBusyDispOFF();
            return true;
        }
        // The next frame waits for the next point; a resize reads it again.
        ReadFrame(++shownFrame);
        viewOption1 = viewOption2 = 0;
        geomWindow->SetDirtyFlag();
        // The rectangle is unchanged; Resize is called to lay the window out again for the new
        // frame before it is drawn.
        Resize(fullRect);
        Draw();
    }
    return true;
}
