// Fitting the y range to y = x^3 - 3x over -3..3 (AutoZoomY) against the
// same 309 graph_calc calls made bare, one per pixel column, in the same
// run. Counters: the two times and their ratio, which must stay at most
// 1.2 (within_goal says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/table/AutoZoomY.h"
#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphEval.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

// Times AutoZoomY against a plain loop of graph_calc calls over the same curve and window, and
// reports both means with their ratio. The formula is converted once, before the timing; each pass
// then builds a fresh window, runs the fit and runs the bare loop, so both are measured under like
// conditions.
std::string code(const std::string& text) {
    std::vector<char> out(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    InterMediate_ConvertLine(text.c_str(), out.data(), &length, &position);
    return std::string(out.data(), static_cast<size_t>(length));
}

// The x step is 6/308, so columns 0 to 308 run from -3 to 3, and column 154 falls at 0, up to
// rounding.
_ViewWindow window() {
    using namespace graphbcd;
    _ViewWindow w{};
    w.xmin = Num(-3);
    w.xmax = Num(3);
    w.xdot = Div(Num(6), Num(308));
    w.ymin = Num(-5);
    w.ymax = Num(5);
    w.ydot = Div(Num(10), Num(184));
    return w;
}

void BM_AutoZoomY(benchmark::State& state) {
    BenchCalculator calculator;
    KitSetVirtualSize(320, 528);
    const std::string f = code("x^3-3x");
    using Clock = std::chrono::steady_clock;
    double fit = 0, bare = 0;
    for (auto _ : state) {
        _ViewWindow w = window();
        const auto a = Clock::now();
        benchmark::DoNotOptimize(AutoZoomY(f.c_str(), w));
        const auto b = Clock::now();
        int error = 0;
        // Conversion to the flat form and its release lie inside the bare time, so that figure
        // covers slightly more than the 309 evaluations.
        unsigned char* flat = extern_str_to_flat(f.c_str(), std::malloc, &error);
        const _ViewWindow v = window();
        for (int k = 0; k <= 308; ++k) {
            obcd x = graphbcd::Add(graphbcd::Mul(graphbcd::Num(k), v.xdot), v.xmin);
            benchmark::DoNotOptimize(graph_calc(flat, "x", &x, 0, 0));
        }
        std::free(flat);
        const auto d = Clock::now();
        fit += std::chrono::duration<double, std::milli>(b - a).count();
        bare += std::chrono::duration<double, std::milli>(d - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fit_ms"] = fit / n;
    state.counters["bare_ms"] = bare / n;
    // Dividing the totals gives the same ratio as dividing the means. A bare time of zero reports
    // 0 instead of dividing by it.
    state.counters["ratio"] = bare > 0 ? fit / bare : 0;
    state.counters["goal"] = 1.2;
    state.counters["within_goal"] = bare > 0 && fit / bare <= 1.2 ? 1 : 0;
}

BENCHMARK(BM_AutoZoomY)->Unit(benchmark::kMillisecond);

} // namespace
