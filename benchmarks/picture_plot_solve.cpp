// The picture plot's Root search over its 308 graph columns (x in
// [-7.7, 7.7], one column 0.05): G-Solve's sweep from xmin through every
// root of x^3-2x to the end of the range, against 308 evaluations of the same
// function on its flat form in the same run: the ratio must stay at most 3
// (within_goal says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "cas/kernel/EntryLine.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

// Sets up a graph window with one function and a view range, then times two jobs per pass:
// repeated GraphSolveX calls until one returns nonzero, and one evaluation for each column. Both
// use the same GraphFunction, the second through a flat form prepared before the loop, so its
// conversion is not timed. The range gives the column count: 15.4 / 0.05 = 308.
constexpr int kColumns = 308;

void BM_PicturePlotRootSweep(benchmark::State& state) {
    using namespace graphbcd;
    BenchCalculator calculator;
    benchkit::StartToolkit();
    auto* window = new PicturePlotGraphModuleWindow(KitRect(0, 0, 319, 527), nullptr, nullptr, nullptr, true);
    // Declared outside the window's lifetime: the function is built from this buffer, which lasts
    // until after the window is deleted.
    std::vector<char> code(PicturePlotGraphModuleWindow::kSolveCodeSize, 0);
    int length = 0, position = 0;
    InterMediate_ConvertLine("x^3-2x", code.data(), &length, &position, static_cast<int>(code.size()));
    window->solveFunctions[0] = new GraphFunction(GK_X, code.data(), 4, 0, 0xBDE0);
    window->solveCount = 1;
    window->solvePoint = new _COORD_();
    window->solvePoint->command = 3060;
    window->viewWindow.xmin = Text("-7.7");
    window->viewWindow.xmax = Text("7.7");
    window->viewWindow.xdot = Text("0.05");
    window->viewWindow.ymin = Text("-10");
    window->viewWindow.ymax = Text("10");
    // The y range, 10 - (-10) = 20, divided by 424.
    window->viewWindow.ydot = Div(Num(20), Num(424));
    int code0 = 0;
    // Allocated through malloc, hence the std::free after the loop.
    unsigned char* flat = extern_str_to_flat(code.data(), std::malloc, &code0);

    using Clock = std::chrono::steady_clock;
    double sweep = 0, plain = 0;
    int roots = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        // GraphSolveX carries its progress in start, so each pass must begin again at xmin. A
        // target of 0 makes the solutions roots.
        obcd target = Num(0), start = window->viewWindow.xmin, result = ErrorValue(3);
        // Reset per pass, so the counter shows the last sweep and not a sum. The function has
        // three roots in range, 0 and about -1.414 and 1.414.
        roots = 0;
        while (window->GraphSolveX(609, target, start, result, 3060) == 0) ++roots;
        const auto b = Clock::now();
        for (int i = 0; i < kColumns; ++i) {
            // Column 0 is -7.7, column 154 is 0 and column 307 is 7.65. This arithmetic is part of
            // the evaluation time.
            obcd x = Add(window->viewWindow.xmin, Mul(Num(i), window->viewWindow.xdot)), y;
            window->solveFunctions[0]->XY(y, x, 0, flat);
            benchmark::DoNotOptimize(y);
        }
        const auto c = Clock::now();
        sweep += std::chrono::duration<double, std::milli>(b - a).count();
        plain += std::chrono::duration<double, std::milli>(c - b).count();
    }
    std::free(flat);
    const double n = static_cast<double>(state.iterations());
    state.counters["roots"] = roots;
    state.counters["sweep_ms"] = sweep / n;
    state.counters["evaluations_ms"] = plain / n;
    state.counters["ratio"] = plain > 0 ? sweep / plain : 0;
    state.counters["goal"] = 3;
    state.counters["within_goal"] = plain > 0 && sweep / plain <= 3 ? 1 : 0;
    // This window was not handed to the presentation manager, so it is deleted directly.
    delete window;
    CalcBusyDispOFF();
}

} // namespace

BENCHMARK(BM_PicturePlotRootSweep)->Unit(benchmark::kMillisecond);
