// Drawing the curved figures of a geometry drawing into an off-screen world
// window: 200 figures, by turns circles, arcs, ellipses, hyperbolas and
// parabolas of various sizes and places over [-10, 10]², some thick or
// selected, each drawn with its fill; then each kind alone. Goal: under
// 50 µs per figure in the release build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "benchmarks/support/BenchGraphWindow.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

constexpr int kFigures = 200;
constexpr double kGoalMicroseconds = 50;

// n tenths.
SCReal Tenths(int n) { return plane::Int(n) / plane::Int(10); }

s_point At(int x, int y) { return s_point(Tenths(x), Tenths(y)); }

// The i-th figure: a place and size that vary with i; of one kind (0
// circle to 4 parabola), or by turns for -1.
SCGObject Figure(int i, int only) {
    const int x = (i * 37) % 160 - 80, y = (i * 53) % 160 - 80, r = 5 + (i * 7) % 40;
    gobject* o = nullptr;
    switch (only < 0 ? i % 5 : only) {
    case 0: o = new gbasic_circle(s_circle(Tenths(x), Tenths(y), Tenths(r))); break;
    case 1:
        o = new garc(new gpoint(At(x + r, y)), new gpoint(At(x - r / 2, y + r)), new gpoint(At(x, y)));
        break;
    case 2: o = new gellipse(s_ellipse(At(x, y), At(x + r, y + r / 3), At(x, y + r / 2), CONIC_ELLIPSE)); break;
    case 3: o = new gellipse(s_ellipse(At(x, y), At(x + r / 3, y), At(x, y + r / 4), CONIC_HYPERBOLA)); break;
    default: o = new gellipse(s_ellipse(At(x, y), At(x, y + r / 8 + 1), At(x, y), CONIC_PARABOLA)); break;
    }
    o->name(QDString("k"));
    o->set_thickness(1 + i % 3);
    o->set_selected(i % 7 == 0);
    o->area_color = i % 4 == 0 ? 0x07FF : 254;
    return SCGObject(o);
}

void Run(benchmark::State& state, int only) {
    benchgraph::StartToolkit();
    auto* window = new SCWindow(KitRect(0, 28, 308, 213), 0, 0, KitThing::BorderNone);
    KitThing::Presentation()->Add(window, 0);
    {
        const SCReal ten = plane::Int(10);
        SCWorldWindow w(window, s_region(-ten, -ten, ten, ten), 1);
        std::vector<SCGObject> figures;
        for (int i = 0; i < kFigures; ++i) figures.push_back(Figure(i, only));
        KitScreen* screen = KitThing::Screen();
        using Clock = std::chrono::steady_clock;
        double total = 0;
        for (auto _ : state) {
            screen->BeginDraw(KitThing::Presentation());
            const auto a = Clock::now();
            for (SCGObject& f : figures) {
                as_gobject(f)->draw_shaded(&w);
                as_gobject(f)->draw(&w);
            }
            const auto b = Clock::now();
            screen->EndDraw();
            total += std::chrono::duration<double, std::micro>(b - a).count();
        }
        const double per = total / static_cast<double>(state.iterations()) / kFigures;
        state.counters["figures"] = kFigures;
        state.counters["per_figure_us"] = per;
        state.counters["goal_us"] = kGoalMicroseconds;
        state.counters["within_goal"] = per <= kGoalMicroseconds ? 1 : 0;
    }
    KitThing::Presentation()->Destroy(window);
}

void BM_GeometryDrawMixedFigures(benchmark::State& state) { Run(state, -1); }
// Each kind alone, to see where the time goes.
void BM_GeometryDrawOneKind(benchmark::State& state) { Run(state, static_cast<int>(state.range(0))); }

} // namespace

BENCHMARK(BM_GeometryDrawMixedFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeometryDrawOneKind)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
