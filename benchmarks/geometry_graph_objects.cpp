// A function graph object of a geometry drawing, drawn into an off-screen
// world window: the first draw walks the curve into its segment cache, a
// redraw at the same view replays the cache. Goal: a redraw costs at most
// a fifth of a first draw.
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/support/BenchGraphWindow.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

constexpr double kGoalRatio = 0.2;

// y = x sin x / 2: bends enough for the walk to refine.
class Wave : public SCFunction {
public:
    SCReal operator()(SCReal x) override { return x * sin(x) / plane::Int(2); }
    using SCFunction::operator();
    SCFunction* clone() override { return new Wave; }
};

void BM_GeometryGraphObjectRedraw(benchmark::State& state) {
    benchgraph::StartToolkit();
    auto* window = new SCWindow(KitRect(0, 28, 308, 213), 0, 0, KitThing::BorderNone);
    KitThing::Presentation()->Add(window, 0);
    {
        const SCReal ten = plane::Int(10);
        SCWorldWindow w(window, s_region(-ten, -ten, ten, ten), 1);
        auto* g = new SimpleGraph(new Wave);
        g->domain = SWInterval(-ten, ten);
        SCGObject object(new gfunction(g));
        auto* f = static_cast<gfunction*>(as_gobject(object));
        KitScreen* screen = KitThing::Screen();
        using Clock = std::chrono::steady_clock;
        double first = 0, again = 0;
        for (auto _ : state) {
            screen->BeginDraw(KitThing::Presentation());
            f->reset_cache();
            const auto a = Clock::now();
            f->draw(&w);
            const auto b = Clock::now();
            f->draw(&w);
            const auto c = Clock::now();
            screen->EndDraw();
            first += std::chrono::duration<double, std::micro>(b - a).count();
            again += std::chrono::duration<double, std::micro>(c - b).count();
        }
        const double n = static_cast<double>(state.iterations());
        const double ratio = first > 0 ? again / first : 0;
        state.counters["first_draw_us"] = first / n;
        state.counters["redraw_us"] = again / n;
        state.counters["ratio"] = ratio;
        state.counters["goal_ratio"] = kGoalRatio;
        state.counters["within_goal"] = ratio <= kGoalRatio ? 1 : 0;
    }
    KitThing::Presentation()->Destroy(window);
}

} // namespace

BENCHMARK(BM_GeometryGraphObjectRedraw)->Unit(benchmark::kMillisecond);
