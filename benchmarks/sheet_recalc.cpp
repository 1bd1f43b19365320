// Full recalculation of two sheets: a chain through 3,996 cells (four
// columns, each cell =previous cell+1) and 999 cells =sum(A$1:A$999) over
// 999 numbers. The chain's time per cell is set against the CAS evaluation
// of its formula with a number for the reference (1+1), in the same run:
// the ratio must stay at most 2 (within_goal says whether it did). Every
// pass counts the cell evaluations: each formula exactly once
// (evaluated_once says whether it was).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetFunctions.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"

namespace {

using Clock = std::chrono::steady_clock;

// The formula evaluated as a cell evaluates its value: decimal, with the
// sheet's functions answered.
void EvaluateAsACell(const alg_expr_node* tree) {
    alg_set_eval_callback(&spreadsheet_cas_evaluate_hook);
    extern_delete(extern_evaluate_process(extern_copy(tree, std::malloc), 1), std::free);
    alg_set_eval_callback(nullptr);
}

void Put(QDSpreadSheetDocument& doc, int row, int col, const std::string& typed) {
    SheetDataCell* c = doc.CloneDefaultDataCell(QDCellReference(row, col));
    c->SetFromEdit(typed.c_str(), nullptr, false, false);
    doc.SetCell(QDCellReference(row, col), c);
}

// Recalculates every cell (as after a change of the number format) and
// answers the milliseconds and the evaluations of the pass.
double Pass(QDSpreadSheetDocument& doc, long* count) {
    doc.ReEvaluate();
    const long before = SheetEvaluationCount();
    const auto a = Clock::now();
    doc.Evaluate();
    const auto b = Clock::now();
    *count = SheetEvaluationCount() - before;
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void BM_ChainRecalculation(benchmark::State& state) {
    BenchCalculator calculator;
    constexpr int kRows = 999, kCols = 4, kCells = kRows * kCols;
    QDSpreadSheetDocument doc(1, 1);
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) {
            const QDCellReference previous = r > 1 ? QDCellReference(r - 1, c) : QDCellReference(kRows, c - 1);
            Put(doc, r, c, c == 1 && r == 1 ? "=1" : std::string("=") + QDString(previous).Text() + "+1");
        }
    QDExpression bare;
    ParseSheetExpression("1+1", nullptr, bare);
    double sheet = 0, cas = 0;
    long count = 0;
    bool once = true;
    for (auto _ : state) {
        sheet += Pass(doc, &count);
        once = once && count == kCells;
        const auto a = Clock::now();
        for (int i = 0; i < kCells; ++i) EvaluateAsACell(bare.GetInternalExpression());
        cas += std::chrono::duration<double, std::milli>(Clock::now() - a).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sheet_ms"] = sheet / n;
    state.counters["cas_ms"] = cas / n;
    state.counters["ratio"] = cas > 0 ? sheet / cas : 0;
    state.counters["goal"] = 2;
    state.counters["within_goal"] = cas > 0 && sheet / cas <= 2 ? 1 : 0;
    state.counters["evaluations"] = static_cast<double>(count);
    state.counters["evaluated_once"] = once ? 1 : 0;
}

void BM_RangeSumRecalculation(benchmark::State& state) {
    BenchCalculator calculator;
    constexpr int kRows = 999;
    QDSpreadSheetDocument doc(1, 1);
    for (int r = 1; r <= kRows; ++r) {
        Put(doc, r, 1, std::to_string(r));
        Put(doc, r, 2, "=sum(A$1:A$999)");
    }
    double sheet = 0;
    long count = 0;
    bool once = true;
    for (auto _ : state) {
        sheet += Pass(doc, &count);
        // The numbers of column A are evaluated too: 2 x 999.
        once = once && count == 2 * kRows;
    }
    state.counters["sheet_ms"] = sheet / static_cast<double>(state.iterations());
    state.counters["evaluations"] = static_cast<double>(count);
    state.counters["evaluated_once"] = once ? 1 : 0;
}

BENCHMARK(BM_ChainRecalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RangeSumRecalculation)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
