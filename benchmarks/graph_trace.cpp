// Tracing stays interactive: y1 = sin(x) stored and checked as the editor
// stores it, drawn once, Trace started at the middle column and the right
// key (609) sent 160 times through the graph window, the later steps
// running past the edge and scrolling the view. Timed against the engine's
// plain draw of the same curve in the same run, in the thread's CPU time.
// Every run repeats the same draw and the same steps: each is taken at the
// least time it needed in the runs, so that a moment the machine spends on
// other work is not counted as the step's (the raw slowest step is kept as
// a counter too).
// Counters: the draw, the sum of the steps and the slowest step (ms), the
// steps that scrolled and the mean of a scrolling and of a plain step (ms),
// the ratios sum/draw (goal at most 8) and slowest/draw (goal at most 1/3),
// within_goal, and raw_slowest_step_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "apps/graph/GraphDraw.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchGraphWindow.h"

namespace {

using namespace benchgraph;

constexpr double kSumGoal = 8.0;
constexpr double kStepGoal = 1.0 / 3.0;
constexpr int kSteps = 160;

void BM_GraphTrace(benchmark::State& state) {
    BenchCalculator calculator;
    StartToolkit();
    PrepareGraphSheet();
    SetGSETUP_FLAG(GSETUP_COORDINATES, 1);
    StoreFunction("y1", "sin(x)");
    GraphWindow* window = OpenGraphWindow();
    GraphDraw& g = *window->drawEngine;

    // Per step index: the least time over the runs, and whether it scrolled.
    std::vector<double> best(kSteps, 0);
    std::vector<char> scrolled(kSteps, 0);
    double draw = 0, rawSlowest = 0;
    int runs = 0;
    bool failed = false;
    for (auto _ : state) {
        InitialViewWin();
        if (SendCommand(window, 3097) != 0 || g.count != 1) {
            failed = true;
            break;
        }
        const double a = ThreadMs();
        benchmark::DoNotOptimize(g.GraphDrawMain());
        const double drawn = ThreadMs() - a;
        draw = runs == 0 ? drawn : std::min(draw, drawn);
        if (SendCommand(window, 3008) != 0 || !g.coordRecord) {
            failed = true;
            break;
        }
        for (int i = 0; i < kSteps; ++i) {
            const obcd before = g.viewWindow.xmin;
            const double b = ThreadMs();
            benchmark::DoNotOptimize(Send(window, KitMessage(31, window, nullptr, 609)));
            const double ms = ThreadMs() - b;
            scrolled[i] = std::memcmp(&before, &g.viewWindow.xmin, sizeof before) != 0;
            best[i] = runs == 0 ? ms : std::min(best[i], ms);
            rawSlowest = std::max(rawSlowest, ms);
        }
        SendCommand(window, 3187);
        ++runs;
    }
    KitThing::Presentation()->Destroy(window);
    if (failed || runs == 0) {
        state.SkipWithError("sin(x) did not draw or trace");
        return;
    }
    double steps = 0, slowest = 0, scrollMs = 0;
    int scrolls = 0;
    for (int i = 0; i < kSteps; ++i) {
        steps += best[i];
        slowest = std::max(slowest, best[i]);
        if (scrolled[i]) {
            ++scrolls;
            scrollMs += best[i];
        }
    }
    state.counters["draw_ms"] = draw;
    state.counters["steps_ms"] = steps;
    state.counters["slowest_step_ms"] = slowest;
    state.counters["raw_slowest_step_ms"] = rawSlowest;
    state.counters["scroll_steps"] = scrolls;
    state.counters["scroll_step_ms"] = scrolls > 0 ? scrollMs / scrolls : 0;
    state.counters["plain_step_ms"] = scrolls < kSteps ? (steps - scrollMs) / (kSteps - scrolls) : 0;
    state.counters["sum_ratio"] = draw > 0 ? steps / draw : 0;
    state.counters["step_ratio"] = draw > 0 ? slowest / draw : 0;
    state.counters["within_goal"] = draw > 0 && steps / draw <= kSumGoal && slowest / draw <= kStepGoal ? 1 : 0;
}

BENCHMARK(BM_GraphTrace)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
