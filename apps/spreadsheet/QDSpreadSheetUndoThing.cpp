/*
 * Keeps one-step undo for the sheet by swapping states: each undo stores the state it replaces, so
 * the next one redoes. The document's SetUndo and SetUndoColor build a cell record with a full
 * snapshot, while the graph record swaps the chart pointer and two flags. The cell record owns its
 * snapshot but not the document, and the graph record holds its chart through the chart hooks.
 */
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"

#include <new>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetChartHooks.h"
#include "apps/spreadsheet/SheetChartOwner.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned char kPicturePlotSheetModule = 244;
constexpr unsigned kUndoMemory = 56320;

unsigned char CurrentModuleType() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    const QDModuleWindow* w = frame ? frame->ActiveWindow() : nullptr;
    return w ? w->ModuleType() : 0;
}

// A new sheet holding a copy of from, or null.
QDSpreadSheetDocument* CopyOf(const QDSpreadSheetDocument* from) {
    auto* copy = new (std::nothrow) QDSpreadSheetDocument(0, 0);
    if (!copy) return nullptr;
    if (!copy->Copy(from)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

} // namespace

QDSpreadSheetUndoThing::QDSpreadSheetUndoThing(QDSpreadSheetDocument* doc) : document(doc) {
    // CopyOf may fail and leave the snapshot null; NewUndoRecord tests for this with HasSnapshot.
    if (doc) snapshot = CopyOf(doc);
}

QDSpreadSheetUndoThing::~QDSpreadSheetUndoThing() { Release(); }

void QDSpreadSheetUndoThing::Release() {
    delete snapshot;
    snapshot = nullptr;
}

void QDSpreadSheetUndoThing::Undo() {
    if (!snapshot || !document) return;
    // The live state is copied before anything is overwritten, since it becomes the next snapshot.
    // If this copy fails, the sheet stays unchanged and the record is emptied, so later calls do
    // nothing.
    QDSpreadSheetDocument* redo = CopyOf(document);
    if (!redo) {
        Release();
        return;
    }
    if (!document->Copy(snapshot)) {
        // The snapshot is freed first, which gives memory back before the sheet is restored from
        // the redo copy.
        Release();
        document->Copy(redo);
        delete redo;
        return;
    }
    delete snapshot;
    snapshot = redo;
    // Runs after the swap, so that it works on the restored cells.
    document->ReEvaluate();
    // Chart colours: no chart is kept yet, so only a picture-plot sheet
    // hears of the change.
    if (regressionColor && chart) {
        // The returned colour is kept in the record for the next undo, in the same way as the
        // snapshot.
        color = document->SetUndoRegressionColor(color, chart);
    } else if (cachedData) {
        color = document->SetUndoCachedColor(color, row, column, chart, cachedData);
    } else if (CurrentModuleType() == kPicturePlotSheetModule) {
        if (QDMainFrame* frame = QDWindow::GetMainFrame())
            if (QDModuleWindow* w = frame->ActiveWindow()) w->OnDataChanged();
    }
}

QDSpreadSheetGraphUndoThing::QDSpreadSheetGraphUndoThing(SheetChartOwner* window, QDSpreadSheetDocument* doc)
    : window(window), document(doc) {
    if (QDSpreadSheetDocument* sheet = Sheet()) {
        graphAsRows = sheet->GraphAsRows();
        colorLink = sheet->GetColorLink();
        chart = sheet->GetActiveGraph();
        // This hold keeps the chart alive while the sheet may switch to another. The destructor
        // releases whichever chart the record has by then.
        if (chart && sheetChartHooks().hold) sheetChartHooks().hold(chart);
    }
}

QDSpreadSheetGraphUndoThing::~QDSpreadSheetGraphUndoThing() {
    if (chart && sheetChartHooks().release) sheetChartHooks().release(chart);
}

// Asked anew on each call, so a record with a window follows the sheet the window shows at that
// moment.
QDSpreadSheetDocument* QDSpreadSheetGraphUndoThing::Sheet() const { return window ? window->ChartSheet() : document; }

void QDSpreadSheetGraphUndoThing::Undo() {
    QDSpreadSheetDocument* sheet = Sheet();
    if (!sheet) return;
    // Both flags are read before they are overwritten, and then go into the record.
    const bool rows = sheet->GraphAsRows(), link = sheet->GetColorLink();
    // The document's flags only: the chart brought back carries its own
    // fields, and the one leaving must stay as it is for a redo.
    sheet->colorLink = colorLink != 0;
    sheet->graphAsRows = graphAsRows != 0;
    graphAsRows = rows;
    colorLink = link;
    SpreadsheetGraphDescription* now = sheet->GetActiveGraph();
    // The order matters. The leaving chart is held before the sheet drops it, and the record's
    // hold on the returning chart is released after the sheet has been given it. Otherwise either
    // chart could lose its last holder during the swap.
    if (now && sheetChartHooks().hold) sheetChartHooks().hold(now);
    // The window gets the count before it is raised: 0 for the first undo, 1 for the redo after
    // it.
    if (window) window->OnGraphUndo(chart, undoCount);
    else sheet->SetActiveGraph(chart);
    if (chart && sheetChartHooks().release) sheetChartHooks().release(chart);
    chart = now;
    ++undoCount;
    if (window) window->UpdateMenu();
}

// ---- the document's side ----------------------------------------------------

QDSpreadSheetUndoThing::RoomFn& QDSpreadSheetUndoThing::Room() {
    static RoomFn fn = [] { return QDWindow::MemoryCheck(kUndoMemory, true, false); };
    return fn;
}

namespace {

// A record with its snapshot, or null (no memory, or no frame to keep it).
QDSpreadSheetUndoThing* NewUndoRecord(QDSpreadSheetDocument* doc) {
    // The first call fetches the replaceable function, the second runs it. It is asked before the
    // snapshot is made, so a refusal costs no copy.
    if (!QDSpreadSheetUndoThing::Room()()) return nullptr;
    auto* record = new (std::nothrow) QDSpreadSheetUndoThing(doc);
    if (record && (!record->HasSnapshot() || !QDWindow::GetMainFrame())) {
        delete record;
        record = nullptr;
    }
    return record;
}

} // namespace

// Must be called before the change, because the snapshot is the sheet as it is now. False means
// that no undo step was kept.
bool QDSpreadSheetDocument::SetUndo() {
    QDSpreadSheetUndoThing* record = NewUndoRecord(this);
    if (!record) return false;
    record->ActivateUndo();
    return true;
}

bool QDSpreadSheetDocument::SetUndoColor(unsigned short colour, bool regression, int row, int col, CalcGraph* chart,
                                         CachedSpreadGraphData* data) {
    QDSpreadSheetUndoThing* record = NewUndoRecord(this);
    if (!record) return false;
    record->ActivateUndo();
    // Filled in after activation; Undo reads these fields when it runs, to choose its colour
    // branch.
    record->color = colour;
    record->regressionColor = regression;
    record->row = row;
    record->column = col;
    record->chart = chart;
    record->cachedData = data;
    return true;
}

// No chart is kept yet, so there is no element or regression curve whose
// colour would swap: the colour given is the one to keep.
unsigned short QDSpreadSheetDocument::SetUndoCachedColor(unsigned short colour, int, int, CalcGraph*,
                                                         CachedSpreadGraphData*) {
    return colour;
}

unsigned short QDSpreadSheetDocument::SetUndoRegressionColor(unsigned short colour, CalcGraph*) { return colour; }
