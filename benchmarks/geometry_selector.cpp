// The object selector over a drawing of 1,000 objects spread over
// [-10, 10]² (points, segments, lines, circles and ellipses by turns): the
// object under the pen and the snap targets of a new point, at pen
// positions over the whole view. Goal: at most 2 µs per object of the
// drawing for each question.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SRegion.h"
#include "toolkit/kit/QDGeometry.h"

namespace {

constexpr int kObjects = 1000;
constexpr double kGoalMicroseconds = 2;

// n tenths.
SCReal Tenths(int n) { return plane::Int(n) / plane::Int(10); }

s_point At(int x, int y) { return s_point(Tenths(x), Tenths(y)); }

// A drawing of kObjects objects (a segment counts with its two ends).
void Fill(constraint_engine& e) {
    int made = 0;
    for (int i = 0; made < kObjects; ++i) {
        const int x = (i * 37) % 200 - 100, y = (i * 53) % 200 - 100, r = 5 + (i * 7) % 40;
        switch (i % 5) {
        case 0:
            e.add(new gpoint(At(x, y)));
            made += 1;
            break;
        case 1: {
            if (made + 3 > kObjects) {
                e.add(new gpoint(At(x, y)));
                made += 1;
                break;
            }
            auto* a = new gpoint(At(x, y));
            auto* b = new gpoint(At(x + r, y - r / 2));
            e.add(a);
            e.add(b);
            e.add(new gsegment(a, b));
            made += 3;
            break;
        }
        case 2:
            e.add(new gline(s_line(Tenths(r), Tenths(10 - r), Tenths(x))));
            made += 1;
            break;
        case 3:
            e.add(new gbasic_circle(s_circle(Tenths(x), Tenths(y), Tenths(r))));
            made += 1;
            break;
        default:
            e.add(new gellipse(s_ellipse(At(x, y), At(x + r, y + r / 3), At(x, y + r / 2), CONIC_ELLIPSE)));
            made += 1;
            break;
        }
    }
}

// Pen positions over the view, each a pick box of half side 0.2.
std::vector<s_region> PenBoxes() {
    std::vector<s_region> boxes;
    for (int i = 0; i < 16; ++i) {
        s_region r;
        r.MakePickBox(At((i * 71) % 200 - 100, (i * 29) % 200 - 100), Tenths(2));
        boxes.push_back(r);
    }
    return boxes;
}

template <class Question>
void Run(benchmark::State& state, Question ask) {
    constraint_engine e;
    Fill(e);
    GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
    const std::vector<s_region> boxes = PenBoxes();
    using Clock = std::chrono::steady_clock;
    double total = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (const s_region& box : boxes) ask(selector, box);
        total += std::chrono::duration<double, std::micro>(Clock::now() - a).count();
    }
    const double per = total / static_cast<double>(state.iterations()) / static_cast<double>(boxes.size()) / kObjects;
    state.counters["objects"] = kObjects;
    state.counters["per_object_us"] = per;
    state.counters["goal_us"] = kGoalMicroseconds;
    state.counters["within_goal"] = per <= kGoalMicroseconds ? 1 : 0;
}

void BM_GeometrySelectObject(benchmark::State& state) {
    Run(state, [](GeometryObjectSelector& s, const s_region& box) {
        benchmark::DoNotOptimize(s.select_object(box, QDRect()));
    });
}

void BM_GeometrySnapObjects(benchmark::State& state) {
    Run(state, [](GeometryObjectSelector& s, const s_region& box) {
        gobject* first = nullptr;
        gobject* second = nullptr;
        benchmark::DoNotOptimize(s.get_snap_objects(box, first, second));
    });
}

} // namespace

BENCHMARK(BM_GeometrySelectObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeometrySnapObjects)->Unit(benchmark::kMillisecond);
