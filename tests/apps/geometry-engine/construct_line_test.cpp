#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/ConstructLine.h"
#include "apps/geometry-engine/MeasuredEdges.h"

using namespace geomtest;

namespace {

struct Owner {
    gob_list all;
    template <typename T>
    T* operator()(T* o) {
        all.add(o);
        return o;
    }
};

gline* Line(const char* a, const char* b, const char* c) { return new gline(s_line(R(a), R(b), R(c))); }

::testing::AssertionResult LineAt(gobject* o, const char* a, const char* b, const char* c) {
    const s_line l = o->as_line();
    if (Near(l.a, a) && Near(l.b, b) && Near(l.c, c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << planetest::S(l.a) << ", " << planetest::S(l.b) << ", "
                                         << planetest::S(l.c) << ")";
}

void Place(construction& c) {
    c.prepare_construction();
    c.perhaps_do_construction();
}

} // namespace

TEST(LineConstructions, ALineAtADistanceFromAPointFollowsIt) {
    Owner h;
    gpoint* p = h(Pt("0", "0"));
    gline* l = h(Line("0", "1", "-1"));  // y = 1, above the point
    auto* d = h(new gdistance(l, p, R("2")));
    construct_l_d step(l, d);
    Place(step);
    EXPECT_TRUE(LineAt(l, "0", "1", "-2"));
    p->set_point(planetest::P("1", "1"));
    step.perhaps_do_construction();
    EXPECT_TRUE(LineAt(l, "0", "1", "-3"));
}

TEST(LineConstructions, ALineAtAnAngleTurnsAboutItsCrossing) {
    Owner h;
    gline* axis = h(Line("0", "1", "0"));
    gline* l = h(Line("0.6", "0.8", "-1.8"));  // crosses the axis at (3, 0)
    auto* right = h(new gangle(axis, l, SCReal(real_Pi) / R("2")));
    construct_l_a step(l, right);
    Place(step);
    EXPECT_NEAR(std::stod(planetest::S(fabs(l->as_line().a))), 1.0, 1e-12);
    EXPECT_TRUE(Near(l->as_line().c / l->as_line().a, "-3"));
    // An angle of 0: parallel to the axis through the line's seed point.
    right->set_scalar(R("0"));
    const s_point seed = l->seed_point();
    step.perhaps_do_construction();
    EXPECT_TRUE(Near(l->as_line().a, "0", "1E-12"));
    EXPECT_TRUE(Near(fabs(l->as_line().c), fabs(seed.y)));
}

TEST(LineConstructions, AParallelKeepsItsSideAndOrientation) {
    struct Case {
        const char *a, *b, *c;  // the parallel as drawn
        const char *wa, *wb, *wc;
    };
    const Case cases[] = {
        {"0", "1", "-0.5", "0", "1", "-1"},   // above, same normal
        {"0", "-1", "0.5", "0", "-1", "1"},   // above, opposite normal
        {"0", "1", "0.5", "0", "1", "1"},     // below
    };
    for (const Case& k : cases) {
        Owner h;
        gline* base = h(Line("0", "1", "0"));
        gline* l = h(Line(k.a, k.b, k.c));
        auto* d = h(new gdistance(l, base, R("1")));
        EXPECT_EQ(d->dof(), 2);
        construct_l_parallel_d step(l, d);
        Place(step);
        EXPECT_TRUE(LineAt(l, k.wa, k.wb, k.wc)) << k.c;
    }
}

TEST(LineConstructions, CommonTangentsNeedCirclesThatDoNotNest) {
    Owner h;
    gpoint* a = h(Pt("0", "0"));
    gpoint* b = h(Pt("4", "0"));
    gline* l = h(Line("0", "1", "-1"));  // y = 1 over both
    auto* da = h(new gdistance(l, a, R("1")));
    auto* db = h(new gdistance(l, b, R("1")));
    construct_l_d_d step(l, da, db);
    step.prepare_construction();
    EXPECT_TRUE(step.is_constructible());
    step.perhaps_do_construction();
    EXPECT_TRUE(l->exists());
    EXPECT_TRUE(Near(fabs(l->as_line().c), "1"));
    EXPECT_TRUE(Near(l->as_line().a, "0"));
    // Distances 1 and 6 from points 4 apart: no such line.
    db->set_scalar(R("6"));
    EXPECT_FALSE(step.is_constructible());
    step.perhaps_do_construction();
    EXPECT_FALSE(l->exists());
}

TEST(LineConstructions, DirectionsAndTheEngine) {
    constraint_engine e;
    gpoint* p = Pt("0", "3");
    p->set_locked(true);
    gline* l = Line("0", "1", "-1");
    gline* axis = Line("0", "1", "0");
    axis->set_locked(true);
    e.add(p);
    e.add(l);
    e.add(axis);
    l->set_temporarily_fixed(false);
    // At 90° to the axis and 2 from P: the step asks to go first.
    auto* angle = new gangle(axis, l, SCReal(real_Pi) / R("2"));
    e.add(angle);
    e.add(new gdistance(l, p, R("2")));
    e.reset_for_constraint_solution();
    construction* c = nullptr;
    ASSERT_TRUE(l->match_construction(c, true));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->seek_early_resolution());
    delete c;
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(fabs(l->as_line().a), "1"));
    EXPECT_TRUE(Near(fabs(l->as_line().c), "2"));

    Owner h;
    gline* m = h(Line("1", "0", "-5"));
    auto* dir = h(new gdirection(m, s_vector(R("1"), R("1"))));
    construct_l_dir along(m, dir);
    Place(along);
    EXPECT_TRUE(Near(m->as_line().a, "-0.7071067811865475244008"));
    EXPECT_TRUE(Near(m->as_line().b, "0.7071067811865475244008"));
}
