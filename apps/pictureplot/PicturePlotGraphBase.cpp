/*
 * Holds the state that both graph windows share: the view's graph, the selection, the status text
 * and the colours. The graph itself belongs to geomWindow and is fetched from there on each use,
 * so a missing view or another type of graph shows up as null. A colour change runs from the
 * selection through the dialog to the sheet's undo, and only then reaches the curve or the points.
 */
#include "apps/pictureplot/PicturePlotGraphBase.h"

#include <cstring>

#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitStatusBar.h"

namespace {

constexpr int kPenNeedSeries = 1494;
constexpr int kPenRowsWithoutSheet = 50;

} // namespace

CachedSpreadGraphData* PicturePlotGraphBase::ColourSeriesOf(PPCalcGraph* g) {
    // Each step down to the basic data may come up empty, and the cast fails for data of another
    // type; callers take null to mean that there are no stored point colours.
    if (!g || !g->data) return nullptr;
    PCalcGraphData u = g->data->UnderlyingData();
    PCalcGraphData basic = u ? u->BasicData() : PCalcGraphData();
    return dynamic_cast<CachedSpreadGraphData*>(basic.Get());
}

PicturePlotGraphBase::PicturePlotGraphBase(KitRect rect, QDMainFrame* frame, QDDocument* document)
    : QDModuleWindow(rect, nullptr, document, frame) {}

PicturePlotGraphBase::~PicturePlotGraphBase() {
    // The selection is let go while the graph still exists. The member objects is destroyed only
    // after this body ends, so taking the graph from the view here keeps the order right.
    selection = PGeometrySelection();
    delete undoGraph;
    undoGraph = nullptr;
    // The graph goes before the objects it draws.
    if (geomWindow) geomWindow->SetGraph(nullptr);
}

PPCalcGraph* PicturePlotGraphBase::GetCalcGraph() const {
    return geomWindow ? dynamic_cast<PPCalcGraph*>(geomWindow->graph) : nullptr;
}

void PicturePlotGraphBase::SetGraph(Graph* g) {
    // A selection made in the old graph must not outlive the change to the new one.
    selection = PGeometrySelection();
    if (geomWindow) {
        geomWindow->SetGraph(g);
        geomWindow->UpdateStyle();
    }
}

void PicturePlotGraphBase::SetGraphViewDescription(PPCalcGraph* g) { RecordChartView(g, geomWindow); }

void PicturePlotGraphBase::ClearSelection() {
    PPCalcGraph* g = GetCalcGraph();
    // The highlight is removed first because this call still needs the selection that the next
    // step drops.
    if (selection && g && geomWindow && geomWindow->worldWindow)
        g->HighlightSelection(geomWindow->worldWindow, false, selection.Get());
    selection = PGeometrySelection();
    if (g) g->ClearCurrentSelection();
}

// ---- status ------------------------------------------------------------------------------

void PicturePlotGraphBase::SetStatusbar(const char* text) {
    if (!text) return;
    KitStatusBar* bar = statusBar;
    // The window's own bar wins; one found through the parent is used for this call but not
    // remembered.
    if (!bar && parent)
        bar = dynamic_cast<KitStatusBar*>(parent->FindThingOfType(KitStatusBar::TypeStatusBar));
    if (bar) bar->SetTextField(1, text);
}

void PicturePlotGraphBase::ClearStatusBar(bool disable) {
    if (statusBar) statusBar->SetTextField(1, "");
    if (disable) statusOn = 0;
}

bool PicturePlotGraphBase::bTupCheck() {
    // The displayed text itself serves as the state. An empty field gets the prompt and yields
    // false; on the next call the prompt is found there and compares equal, so the answer is false
    // again. Any other text yields true.
    KitPrompt* field = statusBar ? statusBar->GetPrompt(1) : nullptr;
    const char* shown = field ? field->GetText() : nullptr;
    if (!shown || !*shown) {
        SetStatusbar(GetLangText(kPenNeedSeries));
        return false;
    }
    return std::strcmp(shown, GetLangText(kPenNeedSeries)) != 0;
}

// ---- colours -----------------------------------------------------------------------------

void PicturePlotGraphBase::ResetPlotColor(unsigned short colour) {
    PPCalcGraph* g = GetCalcGraph();
    CachedSpreadGraphData* cached = ColourSeriesOf(g);
    if (cached) {
        // Without an application 50 rows are coloured, which with three columns makes 150 entries.
        const int rows = application ? application->rowLimit : kPenRowsWithoutSheet;
        ColorType entry;
        entry.Set(0, colour);
        for (int i = 0; i < rows; ++i)
            for (int column = 0; column < 3; ++column) cached->SetGraphColor(i, column, entry, nullptr);
    }
    if (application) application->plotColour = colour;
}

bool PicturePlotGraphBase::ChooseGraphColour(bool plotting) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return false;
    QDSpreadSheetDocument* sheet = application ? application->Document() : nullptr;
    CachedSpreadGraphData* cached = ColourSeriesOf(g);
    ColorType colour;
    // A selected curve takes precedence, even when plotting is true.
    const bool curve = g->CheckSelection();
    int row = 0, series = 0;
    unsigned short old = 0;
    if (curve) {
        old = g->selectedCurveColour;
        colour.Set(0, old);
    } else {
        // Plotting stands for row 0 of series 1, whatever is selected. Otherwise a series still at
        // 0 after the query means that no point is selected.
        if (plotting) series = 1;
        else g->GetSelectionIndexes(row, series);
        if (series == 0) {
            SetStatusbar(GetLangText(kPenNeedSeries));
            return false;
        }
        if (cached) {
            cached->SetPreColorSetting(row, series, colour);
            old = colour.value;
        }
    }
    // The dialog edits colour in place, so old keeps the earlier value for undo.
    auto* dialog = new QDColorSetting(&colour);
    if (curve) dialog->Disable(3310, 3309, 3308, -1);
    else dialog->Disable(3310, 3309, -1);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    if (answer == 1002) {
        // Full white is the picture's background: a point of it would vanish.
        if (colour.value == 0xFFFF) colour.value = 0xFFFE;
        // The undo record comes first: without a sheet, or if it declines, no colour changes. For
        // points, ResetPlotColor then recolours all rows, not just the selected one.
        if (sheet && sheet->SetUndoColor(old, curve, row, series, g, cached)) {
            if (curve) g->ChengeSelection(colour.value);
            else if (application) ResetPlotColor(colour.value);
            FullRedraw();
        }
    } else if (IsVisible()) {
        // After a cancel nothing has changed, but the window is marked for repainting. The result
        // is still true, because the dialog ran.
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage redraw(14, this, this, 0);
            q->Push(&redraw);
        }
    }
    return true;
}
