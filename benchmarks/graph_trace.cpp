// Tracing stays interactive: y1 = sin(x) stored and checked as the editor
// stores it, drawn once, Trace started at the middle column and the right
// key (609) sent 160 times through the graph window, the later steps
// running past the edge and scrolling the view. Timed against the engine's
// plain draw of the same curve in the same run, in the thread's CPU time.
// Counters: the draw, the sum of the steps and the slowest step (ms), the
// steps that scrolled and the mean of a scrolling and of a plain step (ms),
// the ratios sum/draw (goal at most 8) and slowest/draw (goal at most 1/3),
// and within_goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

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

    double draw = 0, steps = 0, slowest = 0, scrolls = 0, scrollMs = 0;
    bool failed = false;
    for (auto _ : state) {
        InitialViewWin();
        if (SendCommand(window, 3097) != 0 || g.count != 1) {
            failed = true;
            break;
        }
        const double a = ThreadMs();
        benchmark::DoNotOptimize(g.GraphDrawMain());
        draw += ThreadMs() - a;
        if (SendCommand(window, 3008) != 0 || !g.coordRecord) {
            failed = true;
            break;
        }
        for (int i = 0; i < kSteps; ++i) {
            const obcd before = g.viewWindow.xmin;
            const double b = ThreadMs();
            benchmark::DoNotOptimize(Send(window, KitMessage(31, window, nullptr, 609)));
            const double ms = ThreadMs() - b;
            if (std::memcmp(&before, &g.viewWindow.xmin, sizeof before) != 0) {
                ++scrolls;
                scrollMs += ms;
            }
            steps += ms;
            slowest = std::max(slowest, ms);
        }
        SendCommand(window, 3187);
    }
    KitThing::Presentation()->Destroy(window);
    if (failed) {
        state.SkipWithError("sin(x) did not draw or trace");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    const double drawMs = draw / n, stepsMs = steps / n;
    state.counters["draw_ms"] = drawMs;
    state.counters["steps_ms"] = stepsMs;
    state.counters["slowest_step_ms"] = slowest;
    state.counters["scroll_steps"] = scrolls / n;
    state.counters["scroll_step_ms"] = scrolls > 0 ? scrollMs / scrolls : 0;
    state.counters["plain_step_ms"] = (steps - scrollMs) / (n * kSteps - scrolls);
    state.counters["sum_ratio"] = drawMs > 0 ? stepsMs / drawMs : 0;
    state.counters["step_ratio"] = drawMs > 0 ? slowest / drawMs : 0;
    state.counters["within_goal"] =
        drawMs > 0 && stepsMs / drawMs <= kSumGoal && slowest / drawMs <= kStepGoal ? 1 : 0;
}

BENCHMARK(BM_GraphTrace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
