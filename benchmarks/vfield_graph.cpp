// The differential-equation graph's two costs. The field: a 12 × 12 slope
// field of y' = x·y/4 - sin(x) drawn first with an empty cache, then redrawn
// at the same mapping from its cache; goal: the redraw at most a tenth of
// the first draw. A curve: y' = y - x²/8 from (0, 0.5) both ways over the
// default view, against the right-hand-side evaluations it took, made
// again at the curve's own stored points; goal: the curve at most 1.5 times
// those evaluations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "apps/diffeq/RKGrapher.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchGraphWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The constructor body runs after graph is built, so the world window can take graph's own domain
// and range. The graph holds only a plain pointer to that world; the Scene owns it and must
// outlive any drawing.
struct Scene {
    Scene() {
        benchgraph::StartToolkit();
        SetQuandrelRunning(1);
        window = new SCWindow(KitRect(0, 28, 308, 212), 0, 0, KitThing::BorderNone);
        KitThing::Presentation()->Add(window, 0);
        world = std::make_unique<SCWorldWindow>(window, s_region(graph.domain, graph.range), 0);
        graph.worldWindow = world.get();
        graph.AdjustMapping(*world);
    }
    ~Scene() {
        CalcBusyDispOFF();
        // The world window refers to window, so it goes first, before the presentation destroys
        // the window under it.
        world.reset();
        KitThing::Presentation()->Destroy(window);
    }
    SCWindow* window = nullptr;
    std::unique_ptr<SCWorldWindow> world;
    VFieldGraph graph;
};

void BM_VFieldRedrawFromCache(benchmark::State& state) {
    BenchCalculator calculator;
    Scene scene;
    scene.graph.SetExpression(0, QDExpression("x*y/4-sin(x)", 0));
    KitScreen* screen = KitThing::Screen();
    double first = 0;
    double again = 0;
    for (auto _ : state) {
        screen->BeginDraw(scene.window);
        // Without this, every pass after the first would find the vectors of the pass before, and
        // the time from a to b would measure a redraw instead of a first draw.
        scene.graph.ClearVectorCache();
        const auto a = Clock::now();
        scene.graph.DrawField(*scene.world);
        const auto b = Clock::now();
        scene.graph.DrawField(*scene.world);
        const auto c = Clock::now();
        screen->EndDraw();
        first += Ms(a, b);
        again += Ms(b, c);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first / n;
    state.counters["redraw_ms"] = again / n;
    // The ratio is one of sums over all passes, so long passes weigh more than in a mean of single
    // ratios; a first time of 0 gives 0 instead of a division by zero.
    state.counters["ratio"] = first > 0 ? again / first : 0;
    state.counters["goal"] = 0.1;
    state.counters["within_goal"] = first > 0 && again / first <= 0.1 ? 1 : 0;
}

// The solver's time is set against bare calls of derivs, as many as the solver counted, so the
// ratio shows what step control and drawing add to the evaluations.
void BM_VFieldCurveAgainstItsEvaluations(benchmark::State& state) {
    BenchCalculator calculator;
    Scene scene;
    VFieldGraph& g = scene.graph;
    g.SetExpression(0, QDExpression("y-x^2/8", 0));
    g.AddFlow(SCReal(), plane::Int(1) / plane::Int(2), false);
    KitScreen* screen = KitThing::Screen();
    double curve = 0;
    double evaluations = 0;
    long perCurve = 0;
    for (auto _ : state) {
        // A new solver for each pass keeps its evaluation count to this one curve.
        RKGrapher solver;
        QDExpression x;
        QDExpression y;
        x.SetSymbol("x");
        y.SetSymbol("y");
        solver.equations.SetExpression(0, *g.CurrentList()->GetSelectedExpression(0));
        solver.variables.SetExpression(0, x);
        solver.variables.SetExpression(1, y);
        solver.tStart = g.domain.lo.Value();
        solver.tEnd = g.domain.hi.Value();
        solver.domain = g.domain;
        solver.range = g.range;
        BCDPointArray points;
        screen->BeginDraw(scene.window);
        const auto a = Clock::now();
        solver.DrawFlowLine(*scene.world, g.ICGetAt(0)->values, points);
        const auto b = Clock::now();
        screen->EndDraw();
        // The same number of evaluations, at the curve's own points.
        perCurve = solver.evaluations;
        // The probe has the same equation and variables but is a separate object, so its calls
        // leave the solver's state and count alone.
        RKGrapher probe;
        probe.equations.SetExpression(0, *g.CurrentList()->GetSelectedExpression(0));
        probe.variables.SetExpression(0, x);
        probe.variables.SetExpression(1, y);
        OBCDArray state2;
        state2.Resize(2);
        state2.count = 2;
        OBCDArray out;
        out.Resize(2);
        out.count = 2;
        const auto c = Clock::now();
        for (long k = 0; k < perCurve; ++k) {
            obcd px;
            obcd py;
            // The curve may take more evaluations than it stores points, so the index wraps: with
            // 200 points, k = 200 reads point 0 again.
            points.GetAt(static_cast<int>(k % points.Count()), px, py);
            // Slot 1 is y, as in the variables set above; x reaches derivs as its first argument.
            state2[1] = py;
            probe.derivs(px, state2, out);
        }
        const auto d = Clock::now();
        curve += Ms(a, b);
        evaluations += Ms(c, d);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["curve_ms"] = curve / n;
    state.counters["evaluations_ms"] = evaluations / n;
    // This is the count of the last pass, while the two times are means over all passes.
    state.counters["evaluations"] = static_cast<double>(perCurve);
    state.counters["ratio"] = evaluations > 0 ? curve / evaluations : 0;
    state.counters["goal"] = 1.5;
    state.counters["within_goal"] = evaluations > 0 && curve / evaluations <= 1.5 ? 1 : 0;
}

} // namespace

BENCHMARK(BM_VFieldRedrawFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VFieldCurveAgainstItsEvaluations)->Unit(benchmark::kMillisecond);
