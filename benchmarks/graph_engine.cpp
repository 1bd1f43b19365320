// The graph engine's curve passes against a plain sampler in the same run:
// y = sin(x), 1/x, tan(x), the parametric curve (cos 3t, sin 2t) and the
// polar curve r = 1 + cos(theta), each drawn by GraphDrawMain in the
// initial window, and the same curve sampled at every column (or tθ step)
// through the CAS graph entry and joined with LineN. Counters: the two
// times per curve and their ratio, which must stay at most the goal (0.6
// for sin, 1.0 for 1/x and tan, 1.2 for the parametric and polar curves;
// within_goal says whether it did).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphEval.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/Cal.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"

namespace {

const char kTheta[] = "\xED\x6E";

std::string code(const std::string& text) {
    std::vector<char> out(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    InterMediate_ConvertLine(text.c_str(), out.data(), &length, &position);
    return std::string(out.data(), static_cast<size_t>(length));
}

struct Curve {
    unsigned kind;
    std::string x; // the formula (the x part of a parametric curve)
    std::string y;
    double goal;
};

// The plain sampler: every column (or tθ step) evaluated and joined.
void sample(GraphDraw& g, const Curve& c, const std::string& xt, const std::string& yt) {
    int error = 0;
    unsigned char* fx = extern_str_to_flat(xt.c_str(), std::malloc, &error);
    unsigned char* fy = yt.empty() ? nullptr : extern_str_to_flat(yt.c_str(), std::malloc, &error);
    int pc = 0, pr = 0;
    bool previous = false;
    auto point = [&](const obcd& x, const obcd& y) {
        int column = 0, row = 0;
        const bool inside = (g.Xotoi(column, x) | g.Yotoi(row, y)) == 0;
        if (inside && previous) g.LineN(pc, pr, column, row, 0x633F, 0);
        previous = inside;
        pc = column;
        pr = row;
    };
    if (c.kind & GK_T) {
        using namespace graphbcd;
        const _ViewWindow& w = g.viewWindow;
        obcd whole = Div(Sub(w.tmax, w.tmin), w.tstep);
        Cal_int_OBC(&whole);
        int32_t steps = 0;
        Cal_tolong_OBC(&whole, &steps);
        for (int h = 0; h <= steps + 1; ++h) {
            const obcd t = h <= steps ? Add(w.tmin, Mul(Num(h), w.tstep)) : w.tmax;
            obcd x = t, y = t;
            if (c.kind & GK_PARAMETRIC) {
                graph_calc(fx, "t", &x, 0, 0);
                graph_calc(fy, "t", &y, 0, 0);
            } else {
                obcd r = t, theta = t;
                graph_calc(fx, kTheta, &r, 0, 0);
                GraphFunction::KyokuZahyou(x, y, r, theta);
            }
            point(x, y);
        }
    } else {
        for (int column = g.clientLeft; column <= g.clientRight; ++column) {
            obcd x;
            g.Xitoo(x, column);
            obcd y = x;
            graph_calc(fx, "x", &y, 0, 0);
            point(x, y);
        }
    }
    std::free(fx);
    std::free(fy);
}

void runCurve(benchmark::State& state, const Curve& c) {
    BenchCalculator calculator;
    benchkit::StartToolkit();
    const obcd zero{};
    for (int i = 0; i < 11; ++i) CreateSystemReal(ViewWindowRealName(i), &zero);
    CreateSystemReal(ViewWindowAngleUnitName(), &zero);
    SetXLog(0);
    SetYLog(0);
    SetUndefined(0);
    InitialViewWin();
    SetGSETUP_FLAG(GSETUP_DRAW_PLOT, 0);
    SetGSETUP_FLAG(GSETUP_SIMUL_GRAPH, 0);
    SetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION, 0);
    SetGSETUP_FLAG(GSETUP_LEADING_CURSOR, 0);
    auto* window = new GraphWindow(KitRect(0, 28, 319, 467), nullptr, false);
    KitThing::Presentation()->Add(window, 0);
    GraphDraw& g = *window->drawEngine;
    g.style = g.Set_wStyle();
    g.GetVWin(g.viewWindow, 1);
    const std::string xt = code(c.x), yt = c.y.empty() ? std::string() : code(c.y);
    if (c.kind & GK_PARAMETRIC) g.AddGraph(new GraphFunction(c.kind, xt.c_str(), yt.c_str(), 1, 0, 0x633F));
    else g.AddGraph(new GraphFunction(c.kind, xt.c_str(), 1, 0, 0x633F));

    using Clock = std::chrono::steady_clock;
    double engine = 0, plain = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        benchmark::DoNotOptimize(g.GraphDrawMain());
        const auto b = Clock::now();
        sample(g, c, xt, yt);
        const auto d = Clock::now();
        engine += std::chrono::duration<double, std::milli>(b - a).count();
        plain += std::chrono::duration<double, std::milli>(d - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engine / n;
    state.counters["sampler_ms"] = plain / n;
    state.counters["ratio"] = plain > 0 ? engine / plain : 0;
    state.counters["goal"] = c.goal;
    state.counters["within_goal"] = plain > 0 && engine / plain <= c.goal ? 1 : 0;
    KitThing::Presentation()->Destroy(window);
}

void BM_GraphSin(benchmark::State& s) { runCurve(s, {0x108, "sin(x)", "", 0.6}); }
void BM_GraphReciprocal(benchmark::State& s) { runCurve(s, {0x108, "1/x", "", 1.0}); }
void BM_GraphTan(benchmark::State& s) { runCurve(s, {0x108, "tan(x)", "", 1.0}); }
void BM_GraphParametric(benchmark::State& s) { runCurve(s, {0x409, "cos(3t)", "sin(2t)", 1.2}); }
void BM_GraphPolar(benchmark::State& s) { runCurve(s, {0x40A, std::string("1+cos(") + kTheta + ")", "", 1.2}); }

BENCHMARK(BM_GraphSin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphReciprocal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphTan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphParametric)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphPolar)->Unit(benchmark::kMillisecond);

} // namespace
