// Fills the sheet's chart hooks when the program loads: the active chart's
// description is read, written and counted here.
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetChartHooks.h"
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
    return true;
}();

} // namespace
