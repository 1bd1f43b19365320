// Fills the sheet's chart hooks when the program loads: the active chart's
// description is read, written and counted here.
#include <memory>

#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetChartHooks.h"
#include "apps/geometry-engine/GobList.h"
#include "cas/kernel/QDExpression.h"
#include "core/streams/QDReadFile.h"

namespace {

SpreadsheetGraphDescription* ReadChart(QDReadFile& file, int separateCount, int separateKind) {
    SpreadsheetGraphLocation location;
    location.dataRange.separateCount = separateCount;
    location.dataRange.separateKind = separateKind;
    auto* chart = new SpreadsheetGraphDescription(location);
    PSpreadsheetGraphDescription::Hold(chart);
    chart->Read(file);
    if (file.ErrorFlag()) {
        PSpreadsheetGraphDescription::Release(chart);
        return nullptr;
    }
    return chart;
}

// The sheet's active chart, made its own first when an undo record (or
// a shown window) shares it.
SpreadsheetGraphDescription* OwnActiveChart(QDSpreadSheetDocument* doc) {
    SpreadsheetGraphDescription* shared = doc->GetActiveGraph();
    if (!shared || shared->refCount <= 1) return shared;
    auto* own = new SpreadsheetGraphDescription(*shared);
    PSpreadsheetGraphDescription::Hold(own);
    doc->SetActiveGraph(own);
    PSpreadsheetGraphDescription::Release(own);
    return own;
}

// The last regression of the sheet's active chart fitted again over the
// cells as they are now, without a window: the chart is built from its
// description as its window builds it, and the fit stores its statistics
// the way the window's does. 53 ("Stat Calculation") when there is no such
// regression any more or the fit fails.
int ChartRegressionStatistics(QDSpreadSheetDocument* doc) {
    constexpr int kFailed = 53;
    SpreadsheetGraphDescription* d = doc ? doc->GetActiveGraph() : nullptr;
    if (!d) return kFailed;
    RegressionDescription last;
    int i = d->nRegressions - 1;
    for (; i >= 0; --i) {
        d->GetRegression(i, last);
        if (last.type >= RegressionLinear && last.type <= RegressionLogistic) break;
    }
    if (i < 0) return kFailed;
    SpreadsheetGraphLocation location(d->location);
    location.selection.SetDocument(doc);
    PCalcGraphData series(new PrescaledSpreadGraphData(location));
    gob_list curves;
    std::unique_ptr<CalcGraph> chart(CalcGraphModuleWindow::CreateCalcGraph(series, d->graphType, &curves));
    if (!chart) return kFailed;
    if (d->graphType == CalcGraph::TypeHistogram && !(d->flags & SpreadsheetGraphDescription::FlagAutoBins)) {
        chart->SetBinParameters(d->binStart, d->binWidth);
        chart->data->OnChangedElement();
    }
    chart->SelectSeries(last.series);
    PCalcGraphData xy;
    if (!chart->GetRegressionData(xy)) return kFailed;
    std::unique_ptr<CGRegressionCalculator> fit(NewRegressionCalculator(last.type, xy));
    if (!fit || !fit->HasEnoughData()) return kFailed;
    QDExpression curve, formula;
    return fit->RegressionCurve(curve, formula, false) ? 0 : kFailed;
}

[[maybe_unused]] const bool chartsHooksInstalled = [] {
    SheetChartHooks& h = sheetChartHooks();
    h.read = ReadChart;
    h.write = [](QDWriteFile& file, SpreadsheetGraphDescription* chart) { chart->Write(file); };
    // The sheet owns its chart; the chart's location holds no sheet, or
    // each would keep the other alive.
    h.hold = [](SpreadsheetGraphDescription* chart) {
        chart->location.selection.SetDocument(nullptr);
        PSpreadsheetGraphDescription::Hold(chart);
    };
    h.release = PSpreadsheetGraphDescription::Release;
    h.graphType = [](SpreadsheetGraphDescription* chart) { return chart->graphType; };
    h.dataRange = [](SpreadsheetGraphDescription* chart) { return chart->location.dataRange; };
    h.create = [](QDSpreadSheetDocument* doc, const QDCellRange& first, const QDCellRange& second,
                  const QDCellRange& range, bool rows, int type, SpreadsheetGraphDescription* previous) {
        auto* chart = new SpreadsheetGraphDescription(
            SpreadsheetGraphLocation(doc, first, second, range, static_cast<short>(rows ? 1 : 0)));
        chart->graphType = type;
        if (previous) chart->flags = previous->flags;
        PSpreadsheetGraphDescription::Hold(chart);
        return chart;
    };
    h.openWindow = NewChartWindow;
    h.keepUnmatchedColours = [](SpreadsheetGraphDescription* chart) {
        if (CachedSpreadGraphData* shown = chart->location.liveData) shown->CreatePrescaledUnMatchData(chart->graphType);
    };
    h.seriesInRows = [](SpreadsheetGraphDescription* chart) { return chart->location.seriesInRows == 1; };
    h.setSeriesInRows = [](QDSpreadSheetDocument* doc, bool rows) {
        SpreadsheetGraphDescription* chart = doc->GetActiveGraph();
        if (chart && (chart->location.seriesInRows == 1) != rows)
            OwnActiveChart(doc)->location.seriesInRows = static_cast<short>(rows ? 1 : 0);
    };
    h.setColorLink = [](QDSpreadSheetDocument* doc, bool on) {
        SpreadsheetGraphDescription* chart = doc->GetActiveGraph();
        if (chart && (chart->location.colorLink != 0) != on)
            OwnActiveChart(doc)->location.colorLink = static_cast<unsigned char>(on ? 1 : 0);
    };
    h.regressionStatistics = ChartRegressionStatistics;
    return true;
}();

} // namespace
