// The spreadsheet window's chart commands: a new chart of the selection,
// its series in rows or columns, the colour link, and the chart shown
// beside the sheet. The chart itself belongs to apps/charts, reached
// through the sheet's chart hooks.
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SheetChartHooks.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned char kChartModule = 227;
constexpr unsigned kChartMemory = 20480;
constexpr int kBoxWhisker = 13, kHistogram = 14;
constexpr int kMsgColorLinkDisabled = 2719;
constexpr int kMsgInvalidSelection = 1463;

// The Graph menu's items and their chart kinds.
constexpr struct {
    // Ties each menu id to the chart type handed to Graph; the types do not follow the order of
    // the ids, so they cannot be computed from them.
    unsigned short id;
    int type;
} kGraphItems[] = {{2255, 4}, {2256, 11}, {2257, 1},  {2258, 2},  {2259, 3},  {2260, 5},  {2261, 7},
                   {2262, 8}, {2263, 6},  {2264, 9},  {2265, 10}, {2266, 13}, {2267, 14}};

bool LinkOffKind(int type) { return type == kBoxWhisker || type == kHistogram; }

} // namespace

// The types start at 1, so 0 can mean that the message is no Graph menu item.
int SpreadSheetModuleWindow::GraphClick(const KitMessage& m) {
    for (const auto& item : kGraphItems)
        if (m.type == SignalType(item.id)) return item.type;
    return 0;
}

// Looks in both halves of the frame, either of which may be empty, and recognises a chart by its
// module type.
bool SpreadSheetModuleWindow::ChartShown() const {
    if (!mainFrame) return false;
    for (QDModuleWindow* w : {mainFrame->TopWindow(), mainFrame->BottomWindow()})
        if (w && w->ModuleType() == kChartModule) return true;
    return false;
}

void SpreadSheetModuleWindow::Graph(int type) {
    QDSpreadSheetDocument* d = Document();
    const SheetChartHooks& charts = sheetChartHooks();
    if (!d || !grid || !charts.create || !SpreadSheetMemoryCheckAndError()) return;
    const bool rows = d->GraphAsRows();
    SpreadsheetGraphDescription* old = d->GetActiveGraph();
    // The old type and whether a chart is shown are read now, because the steps below change both
    // and the warning at the end depends on them.
    const int oldType = d->GraphType();
    const bool shown = ChartShown();
    QDCellRange range = MergedSelection();
    // When TrimRange returns true, an existing chart is kept and an error shown; without a chart
    // the command goes on. Returning before the undo record is made means a refused command leaves
    // none.
    if (d->TrimRange(range) && old) {
        ErrorWindow(GetLangText(340), GetLangText(kMsgInvalidSelection), true);
        return;
    }
    // Made while the old chart is still the active one; after SetActiveGraph the document would
    // offer only the new chart.
    auto* undo = new QDSpreadSheetGraphUndoThing(this, d);
    undo->ActivateUndo();
    SpreadsheetGraphDescription* chart =
        charts.create(d, grid->GetPreSelection(), grid->GetSelection(), range, rows, type, old);
    d->SetActiveGraph(chart);
    // Released only after the document has been given the chart; the other way round it could be
    // gone before it is stored.
    if (charts.release) charts.release(chart);
    OpenActiveGraph(true, false);
    // Box-whisker and histogram charts take no colours from the cells.
    if (d->GetColorLink() && LinkOffKind(type) && !(shown && oldType == type)) PushWarningMessage(kMsgColorLinkDisabled);
    UpdateMenu();
}

bool SpreadSheetModuleWindow::OpenActiveGraph(bool newChart, bool restoreColors) {
    QDSpreadSheetDocument* d = Document();
    const SheetChartHooks& charts = sheetChartHooks();
    if (!d || !mainFrame || !QDWindow::MemoryCheck(kChartMemory, false, false) || !d->HasActiveGraph() ||
        !charts.openWindow)
        return false;
    // The new window is opened before the old one is closed, so a failure here leaves the present
    // layout as it was.
    QDModuleWindow* chart =
        charts.openWindow(mainFrame->AccompanyWindowRectangle(this), mainFrame, d, newChart, restoreColors);
    if (!chart) return false;
    {
        // The pair covers closing, placing and drawing, and ends with this block before the menu
        // is updated.
        SheetDrawingPair pair(this);
        CloseOtherWindow();
        mainFrame->AccompanyWindow(this, chart, 0);
        MoveFocusTree(chart);
        if (KitScreen* screen = Screen()) screen->Invalidate(mainFrame->fullRect);
        mainFrame->Draw();
    }
    UpdateMenu();
    return true;
}

void SpreadSheetModuleWindow::CloseOtherWindow() {
    if (!mainFrame || !IsVisible()) return;
    SheetDrawingPair pair(this);
    // Read before the window is closed, because focus returns to the grid only when closing takes
    // the layout from state 1 to state 3.
    const int before = mainFrame->LayoutState();
    QDModuleWindow* other = nullptr;
    for (QDModuleWindow* w : {mainFrame->TopWindow(), mainFrame->BottomWindow()})
        if (w && w != this) other = w;
    if (other) {
        // Kept alive until the frame is done with it.
        PQDModuleWindow keep(other);
        mainFrame->CloseWindow(other);
        if (KitMessageQueue* q = MessageQueue()) q->Flush();
        if (before == 1 && mainFrame->LayoutState() == 3) MoveFocusTree(grid);
    }
    if (KitScreen* screen = Screen()) screen->Invalidate(mainFrame->fullRect);
}

void SpreadSheetModuleWindow::KeepUnmatchedChartColours() {
    QDSpreadSheetDocument* d = Document();
    if (!d || !d->GetActiveGraph() || !sheetChartHooks().keepUnmatchedColours) return;
    // With the colour link on, only a box-whisker chart gets past this line; with it off, every
    // kind does. A histogram has no exception here, unlike in LinkOffKind.
    if (d->GetColorLink() && d->GraphType() != kBoxWhisker) return;
    sheetChartHooks().keepUnmatchedColours(d->GetActiveGraph());
}

void SpreadSheetModuleWindow::OnGraphUndo(SpreadsheetGraphDescription* description, int count) {
    QDSpreadSheetDocument* d = Document();
    if (!d) return;
    // Comes first because OpenActiveGraph shows whatever chart the document holds and gives up
    // when there is none.
    d->SetActiveGraph(description);
    if (description) {
        // An undo (even count) brings back the colours the chart had kept;
        // a redo shows the chart with the ones it has now.
        OpenActiveGraph(false, (count & 1) == 0);
        return;
    }
    // Back to no chart: the chart beside the sheet goes.
    SheetDrawingPair pair(this);
    // Closes the other window whatever its module type is.
    CloseOtherWindow();
    if (mainFrame) mainFrame->Draw();
    else RedrawAll();
}

void SpreadSheetModuleWindow::UpdateGraphAsRows(bool rows) {
    QDSpreadSheetDocument* d = Document();
    // Setting the present value again returns here, so it adds no undo step and does not reopen
    // the chart.
    if (!d || d->GraphAsRows() == rows) return;
    // Must be read before OpenActiveGraph, after which a chart would normally be on show and the
    // warning would be lost.
    const bool shown = ChartShown();
    (new QDSpreadSheetGraphUndoThing(this, d))->ActivateUndo();
    d->SetGraphAsRows(rows);
    UpdateMenu();
    OpenActiveGraph(true, false);
    if (d->GetColorLink() && LinkOffKind(d->GraphType()) && !shown) PushWarningMessage(kMsgColorLinkDisabled);
}

void SpreadSheetModuleWindow::UpdateColorLink(bool on) {
    QDSpreadSheetDocument* d = Document();
    if (!d || d->GetColorLink() == on) return;
    const bool shown = ChartShown();
    (new QDSpreadSheetGraphUndoThing(this, d))->ActivateUndo();
    // Set after the undo record is activated and before the chart is reopened, so that the new
    // window is built with the new link setting.
    d->SetColorLink(on);
    UpdateMenu();
    OpenActiveGraph(true, false);
    // Switching the link off gives no warning, nor does switching it on while a chart is already
    // shown.
    if (on && LinkOffKind(d->GraphType()) && !shown) PushWarningMessage(kMsgColorLinkDisabled);
}
