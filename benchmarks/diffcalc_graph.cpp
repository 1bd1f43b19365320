// The D Trace tab's graph: f alone against f with its first and second
// derivatives, drawn through the application's graph tool into the graph
// module's layers in the same run (f = x^3 - 2x, the initial view window).
// The derivative layers are evaluated as the CAS derivative of f at every
// column, so their cost is what is watched. Counters: both times, their
// ratio, and within_goal (the ratio at most 4).
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcGraphTool.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/graph/GraphDraw.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchGraphWindow.h"

namespace {

using namespace benchgraph;

constexpr double kGoal = 4.0;

// f alone, or f, f' and f'': the layers built and drawn.
int DrawLayers(IADiffCalcGraphTool& tool, bool derivatives) {
    tool.DeleteAllGraph();
    tool.AddGraphOrignal(0);
    if (derivatives) {
        tool.AddGraphDifferential1();
        tool.AddGraphDifferential2();
    }
    return tool.DrawGraphs(1, 0, nullptr);
}

void BM_DiffCalcDerivativeLayers(benchmark::State& state) {
    BenchCalculator calculator;
    StartToolkit();
    PrepareGraphSheet();
    InitialViewWin();
    IADiffCalcMcs::SaveString("system", gStrFunctionKey, "x^3-2x");
    auto* graph = new IADiffCalcGraphModule(KitRect(0, 28, 319, 467), nullptr, nullptr, 0, false, false);
    KitThing::Presentation()->Add(graph, 0);
    KitThing::MessageQueue()->Flush();
    IADiffCalcGraphTool& tool = *graph->Tool();
    if (DrawLayers(tool, true) != 0 || graph->drawEngine->count != 3) {
        state.SkipWithError("the three layers did not draw");
        KitThing::Presentation()->Destroy(graph);
        return;
    }

    using Clock = std::chrono::steady_clock;
    double alone = 0, all = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        benchmark::DoNotOptimize(DrawLayers(tool, false));
        const auto b = Clock::now();
        benchmark::DoNotOptimize(DrawLayers(tool, true));
        const auto c = Clock::now();
        alone += std::chrono::duration<double, std::milli>(b - a).count();
        all += std::chrono::duration<double, std::milli>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["f_ms"] = alone / n;
    state.counters["f_df_ddf_ms"] = all / n;
    state.counters["ratio"] = alone > 0 ? all / alone : 0;
    state.counters["goal"] = kGoal;
    state.counters["within_goal"] = alone > 0 && all / alone <= kGoal ? 1 : 0;
    KitThing::Presentation()->Destroy(graph);
}

BENCHMARK(BM_DiffCalcDerivativeLayers)->Unit(benchmark::kMillisecond);

} // namespace
