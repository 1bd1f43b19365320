// The geometry engine on a drawing of about fifty objects: a locked base,
// points on circles about it and on each other, circle-circle meets, lines
// at distances and common tangents, a midpoint, a mirror image and a
// regular hexagon. A drag step makes a point old and
// solves (the sequence rebuilt, then replayed); a replay solves with the
// sequence kept. Goals: under 100 µs per object for a drag step and under
// 20 µs per object for a replay, in the release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"

namespace {

SCReal Num(int n) { return SCReal(QDString(std::to_string(n).c_str())); }

// Builds the drawing; returns the point a drag moves.
gpoint* Build(constraint_engine& e) {
    gpoint* a = new gpoint(s_point(Num(0), Num(0)));
    gpoint* b = new gpoint(s_point(Num(10), Num(0)));
    a->set_locked(true);
    b->set_locked(true);
    e.add(a);
    e.add(b);
    gpoint* moved = nullptr;
    gpoint* last = b;
    for (int i = 0; i < 12; ++i) {
        // A point on circles about A and the last point, and a point at a
        // distance from it.
        gpoint* p = new gpoint(s_point(Num(2 + i), Num(3 + i)));
        gpoint* q = new gpoint(s_point(Num(3 + i), Num(6 + i)));
        e.add(p);
        e.add(q);
        e.add(new gdistance(a, p, Num(6 + i)));
        e.add(new gdistance(last, p, Num(7)));
        e.add(new gdistance(p, q, Num(2)));
        if (!moved) moved = q;
        last = p;
    }
    gline* mirror = nullptr;
    for (int i = 0; i < 6; ++i) {
        // Lines at distances from the base points, one a common tangent.
        gline* l = new gline(s_line(Num(0), Num(1), Num(-20 - i)));
        e.add(l);
        e.add(new gdistance(l, a, Num(3 + i)));
        e.add(new gdistance(l, b, Num(3 + i)));
        if (!mirror) mirror = l;
    }
    // The midpoint of the base and the dragged point, its mirror image in
    // the first line, and a regular hexagon about the base's far end.
    gpoint* m = new gpoint(s_point(Num(4), Num(4)));
    e.add(m);
    e.add_no_display(new gmidpoint(a, moved, m));
    greflection* r = e.add_reflection(mirror);
    e.create_or_get_transformed_object(r, m, nullptr, 0, 0, 0);
    add_regular_ngon(e, s_point(Num(30), Num(0)), s_point(Num(32), Num(0)), 6);
    return moved;
}

// Figures and relations, not the constraint edges between them.
int Objects(constraint_engine& e) {
    int n = 0;
    for (gobject* o : e.object_list.live())
        if (!o->is_edge()) ++n;
    return n;
}

void BM_DragStep(benchmark::State& state) {
    constraint_engine e;
    gpoint* dragged = Build(e);
    e.resolve_constraints();
    for (auto _ : state) {
        e.make_vertex_old(dragged);
        if (e.resolve_constraints() != 0) state.SkipWithError("the drawing did not solve");
    }
    state.counters["objects"] = Objects(e);
    state.counters["per_object_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Objects(e) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Replay(benchmark::State& state) {
    constraint_engine e;
    Build(e);
    e.resolve_constraints();
    for (auto _ : state) {
        if (e.resolve_constraints() != 0) state.SkipWithError("the drawing did not solve");
    }
    state.counters["objects"] = Objects(e);
    state.counters["per_object_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Objects(e) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replay)->Unit(benchmark::kMicrosecond);

} // namespace
