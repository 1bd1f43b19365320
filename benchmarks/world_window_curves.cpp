// Curves of world-window graphing drawn adaptively against a plain sampler
// in the same run: y = sin(x), 1/x, tan(x) over [-10, 10], the parametric
// curve (cos 3t, sin 2t) and the polar curve r = 1 + cos(theta) over
// [0, 2pi], typed as CAS expressions, in a 308 by 185 world window.
// Per curve: the full drawing (DrawGraphNoAdornments), the bare walk of
// the curve (GraphWalker advancing, nothing drawn), and the sampler (one
// evaluation per pixel column, or 300 parameter steps for the parametric
// and polar curves, joined with the same clipped DrawLine). Counters: the
// three times, the ratio of the drawing to the sampler and its goal (1.0
// for sin, the parametric and the polar curve, 2.5 for 1/x and tan;
// within_goal says whether it held).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/GraphWalker.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchToolkit.h"
#include "cas/kernel/AlgebraSystem.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"

namespace {

SCReal Real(const char* text) { return SCReal(QDString(text)); }

SCFunction* cas(const char* text, const char* var) {
    return new CASExpressionFunction(QDExpression(text, 0), QDExpression(var, 0), true, false);
}

enum Kind { Function, Parametric, Polar };

struct Curve {
    Kind kind;
    const char* x; // the formula, or the x part of a parametric curve
    const char* y;
    double goal;
};

Graph* make(const Curve& c) {
    const SWInterval turn{SCReal(), SCReal(real_2pi)};
    switch (c.kind) {
    case Parametric: return new ParametricGraph(cas(c.x, "t"), cas(c.y, "t"), turn);
    case Polar: return new PolarGraph(cas(c.x, "x"), turn);
    default: return new SimpleGraph(cas(c.x, "x"));
    }
}

// Every column (or parameter step) evaluated and joined.
void sample(Graph& g, SCWorldWindow& w, bool byColumn) {
    const SWInterval P = g.ParameterDomain();
    const int steps = byColumn ? 308 : 300;
    const SCReal h = (P.hi - P.lo) / plane::Int(steps);
    s_point previous;
    bool have = false;
    for (int i = 0; i <= steps; ++i) {
        const SCReal t = P.lo + plane::Int(i) * h;
        const s_point p(g.X(t), g.Y(t));
        const bool number = plane::HasPoint(p.x, p.y);
        if (number && have) {
            int visible = 0;
            const SWLine l = SWLine(previous, p).Clip(w.world, visible);
            if (visible) w.DrawLine(l.start, l.end, 0x001F);
        }
        previous = p;
        have = number;
    }
}

// The walk alone: the samples the drawing would judge, nothing drawn.
int walk(Graph& g, SCWorldWindow& w) {
    const SWInterval P = g.ParameterDomain();
    const SCReal pixel = SCReal(real_one) / w.xPixelsPerUnit;
    GraphWalker walker(&g, P, SCReal(plane::kTwentieth) * (P.hi - P.lo), SCReal(plane::kTwentieth) * pixel, w);
    if (g.XLinear()) walker.minimumStep = pixel;
    int n = 0;
    while (walker.Advance() == 1) ++n;
    return n;
}

void runCurve(benchmark::State& state, const Curve& c) {
    BenchCalculator calculator;
    init_algebra_system();
    init_eval_modes();
    const int wasRunning = IsQuandrelRunning();
    SetQuandrelRunning(1);
    const int savedAngle = GetGeometrySETUP_FLAG(3);
    SetGeometrySETUP_FLAG(3, 1);
    benchkit::StartToolkit();
    auto* window = new SCWindow(KitRect(0, 28, 308, 213), 0, 0, KitThing::BorderNone);
    KitThing::Presentation()->Add(window, 0);
    {
        const SCReal ten = plane::Int(10);
        const bool isotropic = c.kind != Function;
        SCWorldWindow w(window, s_region(-ten, -ten, ten, ten), isotropic ? 1 : 0);
        if (isotropic) w.FitWorldRectangle(s_region(Real("-2.5"), Real("-1.5"), Real("2.5"), Real("1.5")), 1);
        std::unique_ptr<Graph> g(make(c));
        KitScreen* screen = KitThing::Screen();

        using Clock = std::chrono::steady_clock;
        double drawing = 0, walking = 0, plain = 0;
        for (auto _ : state) {
            screen->BeginDraw(KitThing::Presentation());
            const auto a = Clock::now();
            g->DrawGraphNoAdornments(w);
            const auto b = Clock::now();
            benchmark::DoNotOptimize(walk(*g, w));
            const auto d = Clock::now();
            sample(*g, w, c.kind == Function);
            const auto e = Clock::now();
            screen->EndDraw();
            drawing += std::chrono::duration<double, std::milli>(b - a).count();
            walking += std::chrono::duration<double, std::milli>(d - b).count();
            plain += std::chrono::duration<double, std::milli>(e - d).count();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["drawing_ms"] = drawing / n;
        state.counters["walk_ms"] = walking / n;
        state.counters["sampler_ms"] = plain / n;
        state.counters["ratio"] = plain > 0 ? drawing / plain : 0;
        state.counters["goal"] = c.goal;
        state.counters["within_goal"] = plain > 0 && drawing / plain <= c.goal ? 1 : 0;
    }
    KitThing::Presentation()->Destroy(window);
    SetGeometrySETUP_FLAG(3, savedAngle);
    CalcBusyDispOFF();
    SetQuandrelRunning(wasRunning);
    cleanup_algebra_system();
}

void BM_CurveSin(benchmark::State& s) { runCurve(s, {Function, "sin(x)", "", 1.0}); }
void BM_CurveReciprocal(benchmark::State& s) { runCurve(s, {Function, "1/x", "", 2.5}); }
void BM_CurveTan(benchmark::State& s) { runCurve(s, {Function, "tan(x)", "", 2.5}); }
void BM_CurveParametric(benchmark::State& s) { runCurve(s, {Parametric, "cos(3*t)", "sin(2*t)", 1.0}); }
void BM_CurvePolar(benchmark::State& s) { runCurve(s, {Polar, "1+cos(x)", "", 1.0}); }

BENCHMARK(BM_CurveSin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveReciprocal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveTan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveParametric)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurvePolar)->Unit(benchmark::kMillisecond);

} // namespace
