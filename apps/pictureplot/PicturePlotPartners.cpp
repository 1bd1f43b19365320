// The picture plot's partner graph beside the sheet, and the sheet ranges
// turned into a list or matrix text.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/charts/SpreadsheetGraphLocation.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatResultLines.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Shows the x, y and t columns as graph windows beside the sheet, and turns sheet ranges into
// statistics results, a stored list or matrix text. Graph() gives the sheet a new description, and
// OpenActiveGraph() closes the window beside the sheet and opens one drawn from that description;
// undo and redo come back through OnGraphUndo() by the same path. SetSpreadData() prepares the t
// graphs on a copy of the sheet with t swapped into place, so the sheet's own cells keep their
// columns. The range functions evaluate the grid before they read it.
constexpr unsigned kPartnerMemory = 20480;
constexpr unsigned char kSheetStatResultModule = 246;
constexpr int kSheetStatInvalidDimension = 9, kSheetStatNoResults = 33;
// The result window of the x-y graph; t-x and t-y follow it.
constexpr short kSheetStatWindowCode = 3227;
constexpr int kSheetLinearFormFlag = 51;
constexpr int kMsgInvalidSelection = 1463;
constexpr uint32_t kRealSize = 12;
constexpr int kRealType = 1;

} // namespace

void PicturePlotModuleWindow::Graph(int chartKind, bool closeDrawing, int which, bool swap, bool showBoth,
                                    bool noAutoPlay) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid || !SpreadSheetMemoryCheckAndError()) return;
    KitScreen* screen = Screen();
    // Whatever was selected gives way to columns 1 and 2 over the full row limit; range starts
    // from that selection, and TrimRange() then works on range alone.
    grid->SetSelectionData(0, 0, false);
    grid->DoSelect(QDCellRange(1, 1, rowLimit, 2));
    QDCellRange range = grid->GetSelection();
    // A true result means that nothing in the range is in use. That is refused only when the sheet
    // already has a graph; a first graph may be opened on empty columns.
    if (d->TrimRange(range) && d->GetActiveGraph()) {
        if (closeDrawing && screen && screen->drawNesting > 0) screen->EndDraw();
        ErrorWindow(GetLangText(340), GetLangText(kMsgInvalidSelection), true);
        return;
    }
    // Taken after the refusal above, so a refused call leaves no undo step, and before
    // SetActiveGraph() below, while the earlier graph is still the active one.
    SetGraphUndo();
    auto* chart = new SpreadsheetGraphDescription(SpreadsheetGraphLocation(
        d, grid->GetPreSelection(), grid->GetSelection(), range, static_cast<short>(d->GraphAsRows() ? 1 : 0)));
    chart->graphType = chartKind;
    // This reference lasts until the end of the method and counts as a holder, so
    // OpenActiveGraph() may find the description shared and put a copy in its place. Don't take
    // chart for the sheet's active graph after that call.
    PSpreadsheetGraphDescription hold(chart);
    d->SetActiveGraph(chart);
    OpenActiveGraph(true, false, which, swap, showBoth, noAutoPlay);
    if (closeDrawing && screen && screen->drawNesting > 0) screen->EndDraw();
}

void PicturePlotModuleWindow::SetGraphUndo() {
    if (QDSpreadSheetDocument* d = Document()) KeepGraphUndo(new QDSpreadSheetGraphUndoThing(this, d));
}

void PicturePlotModuleWindow::KeepGraphUndo(QDSpreadSheetGraphUndoThing* record) {
    record->ActivateUndo();
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // The frame owns the record only if it now reports it as its undo step. Otherwise nobody else
    // will free it, so it is deleted here. Either way the caller has given the record up.
    if (!frame || frame->UndoThing() != record) {
        delete record;
        return;
    }
    // The step is the sheet's, whichever window has the keys: the graph
    // made next must not take it for one of its own and drop it.
    frame->SetUndoWindow(this);
}

void PicturePlotModuleWindow::OnGraphUndo(SpreadsheetGraphDescription* description, int count) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return;
    d->SetActiveGraph(description);
    if (description) {
        // An undo (even count) takes back the colours the graph kept; a
        // redo keeps the present ones.
        OpenActiveGraph(false, (count & 1) == 0, 0, false, false, false);
        return;
    }
    // A null description means that the step leads to a sheet without a graph, so the window
    // beside it closes and no new one opens.
    SheetDrawingPair pair(this);
    CloseOtherWindow();
    Redraw();
}

QDModuleWindow* PicturePlotModuleWindow::Partner() const {
    // For a t graph, a missing txtyWindow gives null; there is no fall back to the x-y window.
    if (secondWindow != 0) return txtyWindow ? PartnerWindow(txtyWindow) : nullptr;
    return graphWindow;
}

// Swaps t (column 3) with x when which is 1, and with y for any other value, in place, so callers
// pass a copy. A row x=5, y=7, t=0 becomes 0, 7, 5 with which 1, and 5, 0, 7 with which 2.
void PicturePlotModuleWindow::ChangeXYData(int which, QDSpreadSheetDocument* sheet) {
    if (!sheet) return;
    const int column = which == 1 ? 1 : 2;
    for (int r = 1; r <= rowLimit; ++r) {
        SheetCell* data = sheet->GetAtCell(r, column);
        SheetCell* time = sheet->GetAtCell(r, 3);
        if (!data && !time) continue;
        // Both cells change places whole: each is taken out of its column
        // before it goes into the other one.
        SheetCell* d = data ? data->Clone() : nullptr;
        SheetCell* t = time ? time->Clone() : nullptr;
        // When only one of the two cells exists, null goes into the place it left, so the value
        // moves and isn't doubled.
        sheet->SetAtCell(r, column, t);
        sheet->SetAtCell(r, 3, d);
    }
}

void PicturePlotModuleWindow::SetSpreadData(int which) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid || !SpreadSheetMemoryCheckAndError()) return;
    DropTxtyDocument();
    if (grid) grid->EvaluateSheet();
    txtyDocument = new QDSpreadSheetDocument(1, 1);
    // The hold keeps the copy alive; txtyDocument is only the plain pointer used to reach it.
    txtyHold.SetObject(txtyDocument);
    txtyDocument->Copy(d);
    ChangeXYData(which, txtyDocument);
    // The cells have changed columns since the sheet was evaluated, so the copy needs an
    // evaluation of its own.
    txtyDocument->Evaluate();
    // The t graphs stop at the last row in use, but never before row 1, so an empty sheet still
    // gives a valid range.
    const int lastRow = which == 0 ? rowLimit : std::max(GetMaxCellRowOr(), 1);
    QDCellRange range;
    if (which == 1) {
        // t and x of the copy: the first and last of its three columns.
        range = QDCellRange(1, 1, lastRow, 3);
        range.separateCount = 2;
        range.separateKind = 2;
    } else if (which == 2) {
        range = QDCellRange(1, 2, lastRow, 3);
    } else {
        range = QDCellRange(1, 1, lastRow, 2);
    }
    grid->SetSelectionData(0, 0, false);
    grid->DoSelect(range);
    // Trimmed only to learn whether there are data; the chart below gets the untrimmed range.
    QDCellRange used = range;
    const bool empty = txtyDocument->TrimRange(used);
    if (empty && txtyDocument->GetActiveGraph()) {
        KitScreen* screen = Screen();
        if (screen && screen->drawNesting > 0) screen->EndDraw();
        ErrorWindow(GetLangText(340), GetLangText(kMsgInvalidSelection), true);
        return;
    }
    auto* chart = new SpreadsheetGraphDescription(
        SpreadsheetGraphLocation(empty ? d : txtyDocument, grid->GetPreSelection(), range, range, 0));
    chart->graphType = 4;
    txtyDescription = PSpreadsheetGraphDescription(chart);
    txtyDocument->SetActiveGraph(chart);
    // The x-y graph draws the sheet's own description; a sheet without one
    // gets that of its x and y in use.
    if (!d->GetActiveGraph()) {
        const QDCellRange xy(1, 1, rowLimit, 2);
        auto* own = new SpreadsheetGraphDescription(SpreadsheetGraphLocation(d, QDCellRange(), xy, xy, 0));
        own->graphType = 4;
        PSpreadsheetGraphDescription hold(own);
        d->SetActiveGraph(own);
    }
}

bool PicturePlotModuleWindow::OpenActiveGraph(bool keepStyle, bool restoreColours, int which, bool swap,
                                              bool showBoth, bool noAutoPlay) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !mainFrame || !QDWindow::MemoryCheck(kPartnerMemory, false, false)) return false;
    if (which != 0 && which != 2) return false;
    if (which == 2) return OpenTxtyWindow(keepStyle, restoreColours, swap);
    SpreadsheetGraphDescription* description = d->GetActiveGraph();
    if (!description) return false;
    // The window writes into the description: it becomes the sheet's own.
    if (description->refCount > 1) {
        // Other holders keep their description as it was: with a count of 2 the window writes into
        // this copy, with a count of 1 straight into the sheet's own.
        auto* own = new SpreadsheetGraphDescription(*description);
        PSpreadsheetGraphDescription hold(own);
        d->SetActiveGraph(own);
        description = own;
    }
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    if (mainFrame->KeypadOn()) mainFrame->HideKeypad();
    // The active window, the rectangle and both flags must be read before CloseOtherWindow()
    // changes the layout they describe.
    QDModuleWindow* active = mainFrame->ActiveWindow();
    const KitRect rect = mainFrame->AccompanyWindowRectangle(active ? active : this);
    const bool activeFilled = active && active->fullRect == QDMainFrame::FullAppRectangle();
    const bool atBottom = fullRect == mainFrame->ActualBottomWindowRect();
    // CloseOtherWindow() returns at once for a window that isn't visible, which would leave the
    // old partner open.
    status |= StatusVisible;
    CloseOtherWindow();
    graphWindow = new PicturePlotGraphModuleWindow(rect, mainFrame, d, this, noAutoPlay);
    graphWindow->LoadGraph(*description, keepStyle, false, restoreColours, true);
    mainFrame->AccompanyWindow(this, graphWindow, 1);
    // The flags read earlier choose the layout. A sheet that was at the bottom, with neither
    // showBoth nor swap set and no window filling the screen, gets one SwapWindows() and no
    // toggle.
    if (showBoth) {
        mainFrame->ShowTopAndBottomWindows();
        if (!activeFilled && atBottom) mainFrame->SwapWindows();
    } else if (activeFilled || swap) {
        mainFrame->SwapWindows();
        mainFrame->ToggleSecondWindow();
    } else if (atBottom) {
        mainFrame->SwapWindows();
    }
    if (screen) screen->Invalidate(mainFrame->fullRect);
    mainFrame->Draw();
    txtyWindow = nullptr;
    if (screen) screen->EndDraw();
    return true;
}

void PicturePlotModuleWindow::CloseOtherWindow() {
    if (!mainFrame || !IsVisible()) return;
    QDModuleWindow* other = nullptr;
    // Either place may hold this window or be empty. Should both hold other windows, the bottom
    // one is taken, as it comes last.
    for (QDModuleWindow* w : {mainFrame->TopWindow(), mainFrame->BottomWindow()})
        if (w && w != this) other = w;
    KitScreen* screen = Screen();
    if (other) {
        if (screen) screen->BeginDraw(this);
        const int before = mainFrame->LayoutState();
        // Kept alive until the frame is done with it.
        PQDModuleWindow keep(other);
        mainFrame->CloseWindow(other);
        // Flushed while keep still holds the window, so that no queued message meets a deleted
        // one.
        if (KitMessageQueue* q = MessageQueue()) q->Flush();
        // The grid takes the focus only if this close moved the layout from state 1 to state 3,
        // hence the reading before CloseWindow().
        if (before == 1 && mainFrame->LayoutState() == 3) {
            MoveFocusTree(grid);
            mainFrame->HideSecondWindow();
        }
        if (screen) screen->EndDraw();
    }
    // Done even when there was nothing to close.
    if (screen) screen->Invalidate(mainFrame->fullRect);
    mainFrame->Draw();
}

void PicturePlotModuleWindow::CheckForStatUpdate(bool) {
    if (statLink.on != 1 || !mainFrame) return;
    QDModuleWindow* active = mainFrame->ActiveWindow();
    QDModuleWindow* beside = active ? mainFrame->OtherWindow(active) : nullptr;
    if (!beside || beside->ModuleType() != kSheetStatResultModule) return;
    if (statLink.kind == 0) {
        if (statResultWindowHooks().linking) statResultWindowHooks().linking(beside, 0);
        return;
    }
    SheetStatCalcContainer container;
    container.type = statLink.kind;
    if (const int e = CreateSystemListFromRange(statLink.range, &container)) {
        ErrWin(e, 0);
        mainFrame->HideKeypad();
        // Ends the link, so later calls return at the first test and the same error isn't shown at
        // every change.
        statLink.on = 0;
        if (QDModuleWindow* other = mainFrame->ActiveWindow() ? mainFrame->OtherWindow(mainFrame->ActiveWindow()) : nullptr)
            other->Draw();
    }
}

// Returns 0 or an error code for the caller to show.
int PicturePlotModuleWindow::CreateSystemListFromRange(QDCellRange range, SheetStatCalcContainer* container) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !container) return kSheetStatInvalidDimension;
    if (grid) grid->EvaluateSheet();
    if (const int e = SheetRangeStatistics(d, range, container)) return e;
    StatCalculation shown;
    if (shown.GetSystemMeomory() != 0) {
        ErrWin(kSheetStatNoResults, 0);
        // The error has been shown already; returning its code would make CheckForStatUpdate()
        // show a second one and drop the link.
        return 0;
    }
    KitScreen* screen = Screen();
    if (screen) screen->BeginDraw(this);
    // The sheet keeps the keys: typing goes on while the results follow.
    KitThing* window = ReplaceModuleWindow(static_cast<short>(kSheetStatWindowCode + secondWindow), nullptr, 0, false);
    // With the linear form a+bx chosen in the set-up, the linear results
    // read as that form.
    if (GetGSETUP_FLAG(kSheetLinearFormFlag) == 1 && container->type == StatCalculation::kLinear)
        shown.SetCalcType(StatCalculation::kLinearAB, false);
    if (window && statResultWindowHooks().picturePlotData)
        statResultWindowHooks().picturePlotData(window, &shown, secondWindow);
    if (screen) screen->EndDraw();
    return 0;
}

// Stores one column as a list and returns its length. Blank cells before the first value are
// skipped, but one after it gives -1: blank, 4, 7 returns 2, while 4, blank, 7 returns -1. A bad
// range or a list that can't be created gives 0, and a failed store -1.
int PicturePlotModuleWindow::RangeToCellList(const QDString& rangeText, int number, const char* folder) {
    QDSpreadSheetDocument* d = Document();
    QDCellRange range;
    if (!d || ParseRange(rangeText.Text(), range) != 0) return 0;
    range = range.Abs();
    if (range.Width() != 1 || range.Height() < 1) return 0;
    char name[16] = {};
    // Only the last two digits count: 7 and 107 both name cells07, so the later list replaces the
    // earlier one.
    std::snprintf(name, sizeof name, "cells%02u", static_cast<unsigned>(number % 100));
    if (grid) grid->EvaluateSheet();
    std::vector<obcd> values;
    for (int r = range.AbsRow0(); r <= range.AbsRow1(); ++r) {
        SheetDataCell* c = d->GetDataCell(r, range.AbsCol0());
        if (c && c->HasValue() && c->HasRealValue()) values.push_back(c->GetRealValue());
        else if (!values.empty()) return -1;
    }
    // Nine zeroed bytes take at most eight characters, so the last byte always ends the name.
    char f[9] = {}, n[9] = {};
    const char* const folderName = folder ? folder : "main";
    std::memcpy(f, folderName, strnlen(folderName, 8));
    std::memcpy(n, name, strnlen(name, 8));
    // The old list goes only after the whole range has been read, so a gap in the column leaves it
    // in place.
    BMCSDeleteVariable(f, n);
    if (ClibCreateList(f, n, kRealSize, static_cast<uint32_t>(values.size()), kRealType) != 0) return 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (ClibSetListData(f, n, kRealSize, static_cast<uint32_t>(i), kRealType, &values[i]) != 0) return -1;
    return static_cast<int>(values.size());
}

// Writes the rows as nested brackets: 1, 2 over 3, 4 gives [[1,2],[3,4]]. A range that can't be
// used gives an empty text, without brackets.
QDString PicturePlotModuleWindow::RangeToMatrix(const QDString& rangeText) {
    QDSpreadSheetDocument* d = Document();
    QDCellRange range;
    if (!d || ParseRange(rangeText.Text(), range) != 0) return QDString("");
    range = range.Abs();
    if (range.Width() < 1 || range.Height() < 1) return QDString("");
    if (grid) grid->EvaluateSheet();
    std::string text = "[";
    for (int r = range.AbsRow0(); r <= range.AbsRow1(); ++r) {
        if (r > range.AbsRow0()) text += ",";
        text += "[";
        for (int c = range.AbsCol0(); c <= range.AbsCol1(); ++c) {
            // Commas depend on the column and not on the cell's content, so a cell without a real
            // value keeps its place and the later ones don't shift.
            if (c > range.AbsCol0()) text += ",";
            SheetDataCell* cell = d->GetDataCell(r, c);
            if (cell && cell->HasValue() && cell->HasRealValue()) text += QDString(cell->GetRealValue(), 0).Text();
        }
        text += "]";
    }
    text += "]";
    return QDString(text.c_str());
}
