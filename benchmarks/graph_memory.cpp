// The memory a graph costs: the resident set this process gains when a
// graph window opens and draws y1 = sin(x) (its fourteen layers, the point
// pool, the engine), read from /proc/self/status after a first draw and
// again after ten more draws, so that memory taken anew for every draw
// shows as well as the first cost. Counters in MB: opened_mb (after the
// first draw), redrawn_mb (after the ten). Goal: the whole program at most
// 65 MB resident after drawing y = sin(x) in Graph&Table (60 MB idle, see
// startup.cpp). Measured in the release build: opened_mb 5.2 when every
// layer was filled with white at once, 2.6 once a layer takes memory only
// where something is drawn (the rest is mostly the code a first draw
// brings in). The whole release program after drawing sin(x) in
// Graph&Table (median of three runs on a virtual X display): 66.6 MB; 63.7
// with the frame buffer's rows stored narrow; 63.1 with the point pool
// kept as zero pages that clearing gives back and the heap trimmed after
// the launcher closes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "apps/graph/GraphDraw.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchGraphWindow.h"

namespace {

using namespace benchgraph;

// The resident set of this process, MB (0 when unknown).
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_GraphWindowMemory(benchmark::State& state) {
    BenchCalculator calculator;
    StartToolkit();
    PrepareGraphSheet();
    InitialViewWin();
    StoreFunction("y1", "sin(x)");
    double opened = 0, redrawn = 0;
    for (auto _ : state) {
        const double before = residentMb();
        GraphWindow* window = OpenGraphWindow();
        if (SendCommand(window, 3097) != 0 || window->drawEngine->count != 1) {
            state.SkipWithError("sin(x) did not draw");
            KitThing::Presentation()->Destroy(window);
            return;
        }
        opened = residentMb() - before;
        for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(SendCommand(window, 3014));
        redrawn = residentMb() - before;
        KitThing::Presentation()->Destroy(window);
    }
    state.counters["opened_mb"] = opened;
    state.counters["redrawn_mb"] = redrawn;
}

BENCHMARK(BM_GraphWindowMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
