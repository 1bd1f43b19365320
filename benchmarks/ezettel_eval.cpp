// Speed of evaluating a worksheet: EXE on the first of 200 input rows
// evaluates every row below it again, each replacing its result row. Goal:
// the walk costs at most 1.2 times per row what the row's own calculation
// (Evaluate_AssistantOK) costs alone, measured in the same run (the counter
// per_row_vs_alone; per_row_ms and alone_ms give the two times).
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/ezettel/EZettelApp.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "core/storage/FlashFileSystem.h"
#include "mathedit/windows/MathWindowQD.h"
#include "support/BenchCalculator.h"
#include "support/BenchToolkit.h"

namespace {

constexpr int kRows = 200;
constexpr const char* kRow = "1/3+1/6";

// The application as the launcher starts it, with kRows input rows that
// were evaluated once (each has its result row).
EZettelModuleWindow* StartWithEvaluatedWorksheet() {
    static EZettelModuleWindow* const window = [] {
        static BenchCalculator calculator;
        KitPresentationManager* pm = benchkit::StartToolkit();
        GetActiveFlashImage()->NewImage();
        KitAppInitialize_EZET(pm);
        EZettelModuleWindow* w = nullptr;
        for (KitThing* t = pm->first; t; t = t->next)
            if (auto* frame = dynamic_cast<EZettelApp*>(t)) w = static_cast<EZettelModuleWindow*>(frame->BaseWindow());
        if (!w) return w;
        w->DeleteAllMathWindow(true);
        KitThing* after = nullptr;
        for (int i = 0; i < kRows; ++i) {
            KitThing* row = w->NewMathWindow(QDString(kRow), 0);
            if (!row) return static_cast<EZettelModuleWindow*>(nullptr);
            w->InsertAfter(after, row, false, false);
            after = row;
        }
        w->PositionChildren(false, true, 0);
        if (!w->EvaluateSheet(EZettelModuleWindow::GetMathWindow(w->GetFirst()), false, true)) return w;
        return w;
    }();
    return window;
}

double SecondsOf(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

void BM_EvaluateWorksheetFromTheTop(benchmark::State& state) {
    EZettelModuleWindow* w = StartWithEvaluatedWorksheet();
    // kRows input rows, each with its result, and the empty row after them.
    if (!w || w->RowCount() != 2 * kRows + 1) {
        state.SkipWithError("the worksheet was not evaluated");
        return;
    }
    auto* first = static_cast<EZettelMathWindowQD*>(w->GetFirst());
    double walk = 0;
    double alone = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!w->EvaluateSheet(EZettelModuleWindow::GetMathWindow(first), false, true)) {
            state.SkipWithError("a row failed");
            break;
        }
        const auto t1 = std::chrono::steady_clock::now();
        QDString result;
        for (int i = 0; i < kRows; ++i) first->Evaluate_AssistantOK(result, false, false);
        const auto t2 = std::chrono::steady_clock::now();
        walk += SecondsOf(t1 - t0);
        alone += SecondsOf(t2 - t1);
    }
    if (state.iterations() == 0 || alone <= 0) return;
    const double n = static_cast<double>(state.iterations()) * kRows;
    state.counters["rows"] = kRows;
    state.counters["per_row_ms"] = walk / n * 1e3;
    state.counters["alone_ms"] = alone / n * 1e3;
    state.counters["per_row_vs_alone"] = walk / alone;
}
BENCHMARK(BM_EvaluateWorksheetFromTheTop)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
