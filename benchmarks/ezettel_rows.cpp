// Speed of opening a long worksheet: reading a 1,000-row .EZE file from the
// flash storage, building its rows in the window and drawing the first
// frame. Goal: at most 1 ms per row (the counter per_row_ms).
#include <benchmark/benchmark.h>

#include <string>

#include "apps/ezettel/EZettelApp.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "core/storage/FlashFileSystem.h"
#include "support/BenchCalculator.h"
#include "support/BenchToolkit.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kRows = 1000;

// The application as the launcher starts it, over a worksheet of kRows
// text rows saved as "bench.EZE".
EZettelModuleWindow* StartWithSavedWorksheet() {
    static EZettelModuleWindow* const window = [] {
        static BenchCalculator calculator;
        KitPresentationManager* pm = benchkit::StartToolkit();
        GetActiveFlashImage()->NewImage();
        KitAppInitialize_EZET(pm);
        EZettelModuleWindow* w = nullptr;
        for (KitThing* t = pm->first; t; t = t->next)
            if (auto* frame = dynamic_cast<EZettelApp*>(t)) w = static_cast<EZettelModuleWindow*>(frame->BaseWindow());
        if (!w) return w;
        for (int i = 1; i < kRows; ++i) w->AddTextWindow(QDString(("row " + std::to_string(i)).c_str()));
        w->SaveAsName(QDString("bench.EZE"), QDString("main.ZET"));
        return w;
    }();
    return window;
}

void BM_OpenLongWorksheet(benchmark::State& state) {
    EZettelModuleWindow* w = StartWithSavedWorksheet();
    if (!w || w->RowCount() != kRows) {
        state.SkipWithError("the worksheet was not built");
        return;
    }
    for (auto _ : state) {
        if (w->OnFile("main.ZET", "bench.EZE", EZettelModuleWindow::ActionOpen, true) != 0 ||
            w->RowCount() != kRows) {
            state.SkipWithError("the worksheet did not open");
            break;
        }
        if (KitScreen* scr = KitThing::Screen()) scr->Invalidate(w->fullRect);
        w->Draw();
    }
    state.counters["rows"] = kRows;
    state.counters["per_row_ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRows * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenLongWorksheet)->Unit(benchmark::kMillisecond);

} // namespace
