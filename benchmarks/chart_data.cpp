// A chart's data and fit over a sheet range of 999 rows by two columns
// (x = 1 .. 999, y a noisy parabola of up to 500,000): the series is built
// over the range, prescaled, and a quadratic regression fitted through it.
// That is set against the kernel regression of the same numbers given as
// two lists, in the same run: the ratio must stay at most 1.5 (within_goal
// says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CalcGraphDataViews.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/stat-engine/StatCalculation.h"
#include "benchmarks/support/BenchCalculator.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDDocument.h"
#include "numbers/format/ObcdOperators.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 999;

// Works on twice the value so the half stays in integers, and the text is exact. The noise r % 10
// - 5 runs from -5 to 4, so y moves by -2.5 to 2. For r = 1, twice = 1 + 6 + 14 + 1 - 5 = 17,
// which gives "8.5".
std::string YText(int r) {
    // 0.5 r^2 + 3 r + 7, and a little noise from r's last digit.
    const long long twice = static_cast<long long>(r) * r + 6LL * r + 14 + (r % 10) - 5;
    return std::to_string(twice / 2) + (twice % 2 ? ".5" : "");
}

// Enters the text as an edit of a cloned default cell, so numbers take the same path as typed
// ones. Rows and columns count from 1 here.
void Put(QDSpreadSheetDocument& doc, int row, int col, const std::string& typed) {
    SheetDataCell* c = doc.CloneDefaultDataCell(QDCellReference(row, col));
    c->SetFromEdit(typed.c_str(), nullptr, false, false);
    doc.SetCell(QDCellReference(row, col), c);
}

// Replaces the list in folder main. The name is cut to 8 characters, and the zeroed ninth byte
// keeps it terminated.
void MakeList(const char* name, const std::vector<obcd>& values) {
    char folder[9] = "main", n[9] = {};
    std::strncpy(n, name, 8);
    BMCSDeleteVariable(folder, n);
    ClibCreateList(folder, n, 12, static_cast<uint32_t>(values.size()), 1);
    for (size_t i = 0; i < values.size(); ++i) ClibSetListData(folder, n, 12, static_cast<uint32_t>(i), 1, &values[i]);
}

void BM_ChartQuadraticFit(benchmark::State& state) {
    BenchCalculator calculator;
    auto* doc = new QDSpreadSheetDocument(1, 1);
    PQDDocument hold(doc);
    std::vector<obcd> xs, ys;
    for (int r = 1; r <= kRows; ++r) {
        Put(*doc, r, 1, std::to_string(r));
        Put(*doc, r, 2, YText(r));
    }
    // Must come before the reads below: the lists are filled from the evaluated cells, not from
    // the text, so both fits work on the same numbers.
    doc->Evaluate();
    for (int r = 1; r <= kRows; ++r) {
        xs.push_back(doc->GetDataCell(r, 1)->GetRealValue());
        ys.push_back(doc->GetDataCell(r, 2)->GetRealValue());
    }
    MakeList("benchx", xs);
    MakeList("benchy", ys);
    QDCellRange range;
    range.Set(1, 1, kRows, 2);
    const SpreadsheetGraphLocation location(doc, QDCellRange(), QDCellRange(), range, 0);

    double chart = 0, kernel = 0;
    bool fitted = true;
    for (auto _ : state) {
        // The inner block ends before the second clock reading, so destroying the series and the
        // calculator counts as chart time.
        const auto a = Clock::now();
        {
            auto* data = new PrescaledSpreadGraphData(location);
            PCalcGraphData series(data);
            // Set before PrepareData, which builds the series with the x column apart;
            // subintervals 0 and 1 below then pair x with y.
            data->FirstColumnSeparate(true);
            data->PrepareData();
            PCalcGraphData xy(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataSubinterval(series, 0, 0)),
                                                     PCalcGraphData(new CalcGraphDataSubinterval(series, 1, 1))));
            CGPolynomialRegressionCalculator quadratic(xy, 2);
            QDExpression curve, formula;
            // The call stands left of && so that the fit still runs, and is still timed, after an
            // earlier failure.
            fitted = quadratic.RegressionCurve(curve, formula, false) && fitted;
        }
        const auto b = Clock::now();
        {
            StatCalculation calc;
            calc.SetFileNameX("main", "benchx", true);
            calc.SetFileNameY("main", "benchy", true);
            calc.SetFileNameF(nullptr, nullptr, true, true);
            calc.SetCalcType(StatCalculation::kQuadratic, true);
            fitted = calc.Calculation(true) == 0 && fitted;
            // Inside the timed block, so the kernel's time includes its own cleanup.
            calc.DelAllOBCDfile();
        }
        const auto c = Clock::now();
        chart += std::chrono::duration<double, std::milli>(b - a).count();
        kernel += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["chart_ms"] = chart / n;
    state.counters["kernel_ms"] = kernel / n;
    // A zero kernel time reports ratio 0, and within_goal then stays 0 too. With chart 3 ms and
    // kernel 2 ms the ratio is 1.5, which still meets the goal.
    state.counters["ratio"] = kernel > 0 ? chart / kernel : 0;
    state.counters["goal"] = 1.5;
    state.counters["within_goal"] = kernel > 0 && chart / kernel <= 1.5 ? 1 : 0;
    // Reported apart from within_goal, which looks at times only: read both before trusting a
    // ratio.
    state.counters["fitted"] = fitted ? 1 : 0;
}

} // namespace

BENCHMARK(BM_ChartQuadraticFit)->Unit(benchmark::kMillisecond)->Iterations(3);
