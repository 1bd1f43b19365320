// The statistics wizard's graph of a two-tailed t test: the t density with
// both tails shaded in the graph window beside the list editor, the way the
// wizard's graph button draws it (view window, curve, two shaded pieces,
// prompts). Counters: the time of one graph, the time per pixel column of
// the graph area, and within_goal (at most 2 ms per column).
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/stat-engine/DistributionSource.h"
#include "apps/statistics/Distribution.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchGraphWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr double kGoalMsPerColumn = 2.0;

// A test with t = -2.1 on 9 degrees of freedom, two-tailed.
class TTestResults : public DistributionSource {
public:
    QDString ResultText(const QDString& label) override {
        const std::string name = label.Text();
        if (name == "t") return QDString("-2.1");
        if (name == "prob") return QDString("0.06513");
        if (name == "df") return QDString("9");
        return QDString("");
    }
    QDString ArgumentText(const QDString&, int) override { return QDString(""); }
    int Condition() override { return 0; }
    int FileArgInfo(int, unsigned char*, unsigned char*) override { return 0; }
    int OptionalListInfo(int, unsigned char*, unsigned char*) override { return 0; }
};

GraphWindow* ShownGraphWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* w = frame ? frame->GetModuleOfType(204) : nullptr;
    return dynamic_cast<GraphWindow*>(w);
}

void BM_TDensityWithShadedTails(benchmark::State& state) {
    BenchCalculator calculator;
    static const bool started = [] {
        KitAppInitialize_STAT(benchkit::StartToolkit());
        KitThing::MessageQueue()->Flush();
        return true;
    }();
    (void)started;
    benchgraph::PrepareGraphSheet();
    InitialViewWin();
    TTestResults results;
    double total = 0;
    int drawn = 0;
    for (auto _ : state) {
        if (GraphWindow* w = ShownGraphWindow()) w->drawEngine->DeleteAllGraph();
        const auto a = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(GraphDistribution(kDistT, kGraphTest, results, 0));
        const auto b = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::milli>(b - a).count();
        GraphWindow* w = ShownGraphWindow();
        drawn = w ? w->drawEngine->count : 0;
    }
    if (drawn != 3) {
        state.SkipWithError("the curve and its two tails were not drawn");
        return;
    }
    const double perGraph = total / static_cast<double>(state.iterations());
    const double perColumn = perGraph / GraphClientWidth();
    state.counters["graph_ms"] = perGraph;
    state.counters["ms_per_column"] = perColumn;
    state.counters["goal"] = kGoalMsPerColumn;
    state.counters["within_goal"] = perColumn <= kGoalMsPerColumn ? 1 : 0;
}

BENCHMARK(BM_TDensityWithShadedTails)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
