// The graph window's ReDraw against the engine's plain draw in the same
// run: y1 = sin(x), y2 = x^2/4-3 and y3 = 1/x stored and checked as the
// editor stores them, drawn once, then ReDraw (clear, axes, every item into
// the layers and the composition onto the frame buffer) timed against
// GraphDrawMain of the same items into the layers. Counters: both times,
// their ratio, and within_goal (the ratio at most 1.5).
//
// Release build, this benchmark's ratio: 10.3-14.7 while clearing a layer
// gave its drawn pages back (each redraw faulted them in again and copied
// the white file into them, with a processor-wide flush for each page);
// 1.0-1.3 once clearing writes only the pages drawn into and keeps them.
// The memory a graph costs stayed as it was (graph_memory.cpp).
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/graph/GraphDraw.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchGraphWindow.h"

namespace {

using namespace benchgraph;

constexpr double kGoal = 1.5;

void BM_GraphWindowReDraw(benchmark::State& state) {
    BenchCalculator calculator;
    StartToolkit();
    PrepareGraphSheet();
    InitialViewWin();
    StoreFunction("y1", "sin(x)");
    StoreFunction("y2", "x^2/4-3");
    StoreFunction("y3", "1/x");

    GraphWindow* window = OpenGraphWindow();
    auto send = [window](unsigned short code) { return SendCommand(window, code); };
    if (send(3097) != 0 || window->drawEngine->count != 3) {
        state.SkipWithError("the three functions did not draw");
        KitThing::Presentation()->Destroy(window);
        return;
    }
    GraphDraw& g = *window->drawEngine;

    using Clock = std::chrono::steady_clock;
    double redraw = 0, engine = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        benchmark::DoNotOptimize(send(3014));
        const auto b = Clock::now();
        benchmark::DoNotOptimize(g.GraphDrawMain());
        const auto c = Clock::now();
        redraw += std::chrono::duration<double, std::milli>(b - a).count();
        engine += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["redraw_ms"] = redraw / n;
    state.counters["engine_ms"] = engine / n;
    state.counters["ratio"] = engine > 0 ? redraw / engine : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = engine > 0 && redraw / engine <= kGoal ? 1 : 0;
    KitThing::Presentation()->Destroy(window);
}

BENCHMARK(BM_GraphWindowReDraw)->Unit(benchmark::kMillisecond);

} // namespace
