// A chart description as the sheet reads it from its stream (byte 0: the
// object version and the marking of its data range), then, when it reads,
// its series over a sheet, its regressions and its colour memory. A record
// that reads must name only series and columns of its data range and write
// the same bytes again. Its regressions are fits (kinds 1 to 12) or a graph
// function's curve (13), which no chart fits.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CalcGraphDataViews.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetChartHooks.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"

namespace {

// A sheet of numbers, a text and a hole in its first rows and columns.
QDSpreadSheetDocument* Sheet() {
    static QDSpreadSheetDocument* sheet = [] {
        auto* doc = new QDSpreadSheetDocument(1, 1);
        static PQDDocument holder(doc);
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 6; ++c) {
                if (r == 5 && c == 2) continue;
                SheetDataCell* cell = doc->CloneDefaultDataCell(QDCellReference(r, c));
                const std::string typed = r == 7 && c == 3 ? "\"t\"" : std::to_string(r * c * 1000 - c);
                cell->SetFromEdit(typed.c_str(), nullptr, false, false);
                doc->SetCell(QDCellReference(r, c), cell);
            }
        doc->Evaluate();
        return doc;
    }();
    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        fuzz::startToolkit();
        return true;
    }();
    (void)started;
    do_free_all();
    const SheetChartHooks& hooks = sheetChartHooks();
    if (!hooks.read) std::abort();
    QDReadFile in(new fuzz::InputBackEnd(data + 1, size - 1, false));
    in.Set("chart", "fuzz");
    in.SetObjectVersion(static_cast<short>(data[0] & 7));
    SpreadsheetGraphDescription* read = hooks.read(in, (data[0] >> 3) & 3, (data[0] >> 5) & 3);
    if (!read) return 0;
    PSpreadsheetGraphDescription chart(read);
    PSpreadsheetGraphDescription::Release(read);
    const int series = chart->NCols();
    for (const RegressionDescription& r : chart->regressions)
        if (r.series < 0 || r.series >= series || r.type < 1 || r.type > 13) std::abort();
    for (int col : chart->subgraphCols)
        if (col < 0 || col >= series) std::abort();

    // The same record again.
    auto* out = new fuzz::OutputBackEnd;
    {
        QDWriteFile file(out);
        file.Set("chart", "fuzz");
        chart->Write(file);
        file.Realize();
        if (file.IsWriting()) chart->Write(file);
        // The file owns the back end: its bytes are read while it lives. A
        // record without bins (before version 3) gets them when written.
        const std::vector<uint8_t>& bytes = out->Bytes();
        const size_t compared = (data[0] & 7) >= 3 ? bytes.size() : bytes.size() - 24;
        if (bytes.size() < 24 || compared > size - 1) std::abort();
        // The record's two ranges (its first 16 bytes, words high byte first) come back with their
        // corners in order, as the sheet reads them; the rest comes back as
        // it was.
        std::vector<uint8_t> expected(data + 1, data + 1 + compared);
        if (expected.size() >= 16)
            for (int at : {0, 8}) {
                auto word = [&](int i) {
                    return static_cast<short>(expected[at + 2 * i] << 8 | expected[at + 2 * i + 1]);
                };
                QDCellRange range;
                range.row0 = word(0);
                range.col0 = word(1);
                range.row1 = word(2);
                range.col1 = word(3);
                range.RelativeNormalizeNoHeaderExpand();
                int i = 0;
                for (int w : {range.row0, range.col0, range.row1, range.col1}) {
                    expected[at + 2 * i] = static_cast<uint8_t>(static_cast<unsigned>(w) >> 8);
                    expected[at + 2 * i + 1] = static_cast<uint8_t>(w);
                    ++i;
                }
            }
        if (std::memcmp(bytes.data(), expected.data(), compared) != 0) std::abort();
    }

    // The chart over the sheet: a copy of its location holds the sheet.
    QDSpreadSheetDocument* sheet = Sheet();
    SpreadsheetGraphLocation location = chart->location;
    location.selection.SetDocument(sheet);
    CachedSpreadGraphData::ReleaseCachedUnMatchData();
    {
        auto* data = new PrescaledSpreadGraphData(location);
        PCalcGraphData series(data);
        data->InitCachedColorData(chart->graphType);
        data->PrepareData();
        // Series along sheet rows have up to 999 columns of 64 points.
        if (data->NRows() > 999 || data->NCols() > 999 || data->NRows() * data->NCols() > 999 * 64) std::abort();
        data->SetElementColor(data->NRows() - 1, data->NCols() - 1, 0x1234);
        int fitted = 0;
        for (const RegressionDescription& r : chart->regressions) {
            PCalcGraphData xy(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataIndex(series->NRows())),
                                                     PCalcGraphData(new CalcGraphDataSubinterval(series, r.series, r.series))));
            std::unique_ptr<CGRegressionCalculator> calc(NewRegressionCalculator(r.type, xy));
            if (!calc && r.type == 13) continue;
            if (!calc) std::abort();
            calc->ComputationWarning();
            // One fit per record keeps a run short.
            if (fitted++ == 0 && calc->HasEnoughData() && series->NRows() <= 64) {
                QDExpression curve, formula;
                calc->RegressionCurve(curve, formula, false);
            }
        }
    }
    // The colour memory of a large chart applied to a small one.
    SpreadsheetGraphLocation small = location;
    small.dataRange.Set(1, 1, 2, 2);
    auto* smaller = new CachedSpreadGraphData(small);
    PCalcGraphData holdSmaller(smaller);
    smaller->RestoreCachedUnMatchData(true);
    return 0;
}
