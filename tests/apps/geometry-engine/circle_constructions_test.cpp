/*
 * Runs single construction steps on small drawings and checks where they put their output, then
 * lets an engine solve one such drawing itself. Objects are made on the heap and handed to a
 * Holder, while the step is a local that refers to them. Settle prepares a step, which reads the
 * configuration as drawn, and executes it; calling perhaps_do_construction again after an input
 * has changed shows that the earlier choice of side is kept. In the last test the engine takes the
 * objects in place of a Holder.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/CircleConstructions.h"
#include "apps/geometry-engine/MeasuredEdges.h"

using namespace geomtest;

namespace {

// Owns the objects of a fixture.
struct Holder {
    gob_list all;
    // Returns the pointer with its own type, so an object can be made, handed over and assigned in
    // one expression.
    template <typename T>
    T* operator()(T* o) {
        all.add(o);
        return o;
    }
};

DrawnCircle* Circle(const char* x, const char* y, const char* r) {
    return new DrawnCircle(s_circle(R(x), R(y), R(r)));
}

// prepare once, then replay.
void Settle(construction& c) {
    // Sets the freedom left to the output object, which some tests read back through dof().
    c.set_output_dof();
    c.prepare_construction();
    c.perhaps_do_construction();
}

} // namespace

TEST(CircleConstructions, APointAtADistanceKeepsItsDirection) {
    struct Case {
        const char *x, *y, *want;
    };
    // The first two points start too far out and the last too near; each moves along its ray from
    // the origin to length 3.
    for (const Case& k : {Case{"5", "0", "3,0"}, Case{"0", "5", "0,3"}, Case{"0", "-1", "0,-3"}}) {
        Holder h;
        gpoint* o = h(Pt("0", "0"));
        gpoint* p = h(Pt(k.x, k.y));
        auto* d = h(new gdistance(o, p, R("3")));
        construct_c_d step(p, d);
        Settle(step);
        EXPECT_EQ(XY(p), k.want);
        // The distance takes one of the point's two freedoms; turning about the centre remains.
        EXPECT_EQ(p->dof(), 1);
    }
}

TEST(CircleConstructions, DistanceValuesFollowTheConfigurationDrawn) {
    Holder h;
    DrawnCircle* big = h(Circle("0", "0", "5"));
    DrawnCircle* outside = h(Circle("9", "0", "1"));
    DrawnCircle* inside = h(Circle("1", "0", "1"));
    auto* apart = h(new gdistance(big, outside, R("2")));
    auto* nested = h(new gdistance(big, inside, R("2")));
    // -1 stands for circles outside each other and 1 for one inside the other; the functions below
    // take this sign as an argument.
    EXPECT_EQ(c_distance_sign(apart), -1);
    EXPECT_EQ(c_distance_sign(nested), 1);
    // Outside: d + r1 + r2; inside: −d + |r1 − r2|.
    EXPECT_TRUE(Near(c_distance_value(apart, -1), "8"));
    // The outside pair gives 2 + 5 + 1 = 8, the nested one -2 + |5 - 1| = 2.
    EXPECT_TRUE(Near(c_distance_value(nested, 1), "2"));
    auto* touching = h(new gtangency(big, outside));
    // A tangency counts as distance 0, leaving 5 + 1 = 6 or |5 - 1| = 4.
    EXPECT_TRUE(Near(c_distance_value(touching, -1), "6"));
    EXPECT_TRUE(Near(c_distance_value(touching, 1), "4"));
    // A point above the x axis: the positive side.
    gline* axis = h(new gline(s_line(R("0"), R("1"), R("0"))));
    gpoint* above = h(Pt("1", "2"));
    auto* onAxis = h(new gdistance(above, axis, R("2")));
    EXPECT_EQ(c_distance_sign(onAxis), -1);
    EXPECT_TRUE(Near(c_distance_value(onAxis, -1), "2"));
    EXPECT_EQ(radius_coefficient(apart, big, -1), 1);
    EXPECT_EQ(radius_coefficient(apart, big, 1), -1);
    // A point has no radius to contribute, hence 0.
    EXPECT_EQ(radius_coefficient(onAxis, above, -1), 0);
}

TEST(CircleConstructions, APointOnACircleAndALineKeepsItsSide) {
    Holder h;
    gpoint* centre = h(Pt("0", "0"));
    gline* line = h(new gline(s_line(R("0"), R("1"), R("-0.5"))));  // y = 0.5
    gpoint* p = h(Pt("1", "1"));
    auto* onCircle = h(new gdistance(centre, p, R("1")));
    auto* onLine = h(new gincidence(p, line));
    construct_c_d_d step(p, onCircle, onLine, nullptr);
    Settle(step);
    // Of the roots x = ±√(1 - 0.25), the positive one is on the side where the point was drawn.
    EXPECT_TRUE(Near(p->as_point().x, "0.8660254037844386467637"));
    EXPECT_TRUE(Near(p->as_point().y, "0.5"));
    // The line moves down: the point follows on the same side.
    line->set_line(s_line(R("0"), R("1"), R("0")));
    step.perhaps_do_construction();
    EXPECT_EQ(XY(p), "1,0");
    // Above the circle: gone; back below its top: back on its side.
    line->set_line(s_line(R("0"), R("1"), R("-2")));
    step.perhaps_do_construction();
    EXPECT_FALSE(p->exists());
    line->set_line(s_line(R("0"), R("1"), R("0.5")));
    // The step is not prepared again, so its choice of side has outlived the replay that had no
    // solution.
    step.perhaps_do_construction();
    EXPECT_TRUE(p->exists());
    EXPECT_TRUE(Near(p->as_point().x, "0.8660254037844386467637"));
}

TEST(CircleConstructions, AFreeRadiusGrowsJustEnoughToTouch) {
    // A circle of radius 1 at (5, 0) touching two circles of radius 1
    // about (0, 0) and (10, 0) needs radius 4.
    Holder h;
    DrawnCircle* a = h(Circle("0", "0", "1"));
    DrawnCircle* b = h(Circle("10", "0", "1"));
    // Drawn off the line of centres, it has to move as well as grow. The gap between the other two
    // is 10 - 1 - 1 = 8, so the smallest radius that reaches both is 4, with the centre midway.
    DrawnCircle* c = h(Circle("5", "1", "1"));
    auto* ta = h(new gtangency(a, c));
    auto* tb = h(new gtangency(b, c));
    construct_c_d_d_free_radius step(c, ta, tb, nullptr);
    // Done without Settle so that is_constructible can be asked between preparing and executing.
    step.prepare_construction();
    EXPECT_TRUE(step.is_constructible());
    step.perhaps_do_construction();
    EXPECT_TRUE(c->exists());
    EXPECT_TRUE(Near(c->radius(), "4"));
    EXPECT_EQ(XY(c), "5,0");
}

TEST(CircleConstructions, ThreeLinesGiveTheirCircle) {
    Holder h;
    gline* left = h(new gline(s_line(R("1"), R("0"), R("0"))));
    gline* right = h(new gline(s_line(R("1"), R("0"), R("-4"))));
    gline* bottom = h(new gline(s_line(R("0"), R("1"), R("0"))));
    // Drawn between x = 0 and x = 4 and above y = 0, which selects (2, 2) with radius 4 / 2 and
    // not the mirror image (2, -2).
    DrawnCircle* c = h(Circle("1.5", "1", "1"));
    // The radius is one of the three unknowns, so it is left free for the step to set.
    c->set_radius_fixed(false);
    auto* t1 = h(new gtangency(c, left));
    auto* t2 = h(new gtangency(c, right));
    auto* t3 = h(new gtangency(c, bottom));
    construct_c_d_d_d step(c, t1, t2, t3);
    Settle(step);
    EXPECT_TRUE(c->exists());
    EXPECT_EQ(XY(c), "2,2");
    EXPECT_TRUE(Near(c->radius(), "2"));
}

TEST(CircleConstructions, CommonCentresAndFixedRadii) {
    // The steps below share circle b, so each one starts from the centre and radius left by the
    // one before.
    Holder h;
    DrawnCircle* a = h(Circle("3", "4", "1"));
    DrawnCircle* b = h(Circle("0", "0", "7"));
    auto* same = h(new gconcentric(b, a));
    construct_c_concentric centre(b, same);
    Settle(centre);
    EXPECT_EQ(XY(b), "3,4");
    auto* r = h(new gradius(b, R("2")));
    construct_c_concentric_radius both(b, same, r);
    Settle(both);
    EXPECT_TRUE(Near(b->radius(), "2"));
    construct_c_radius only(b, r);
    // Changed after the step was made: the result of 6 shows that the radius is not fixed when the
    // step is constructed.
    r->set_scalar(R("6"));
    Settle(only);
    EXPECT_TRUE(Near(b->radius(), "6"));
    // With the radius fixed, the two coordinates of the centre stay free.
    EXPECT_EQ(b->dof(), 2);
    // Concentric with A and touching the line y = 0 from above: radius 4.
    gline* axis = h(new gline(s_line(R("0"), R("1"), R("0"))));
    auto* touch = h(new gtangency(b, axis));
    construct_c_concentric_d ring(b, same, touch);
    Settle(ring);
    EXPECT_EQ(XY(b), "3,4");
    EXPECT_TRUE(Near(b->radius(), "4"));
    // A centre that is not circle-like: gone.
    auto* odd = h(new gconcentric(b, axis));
    construct_c_concentric lost(b, odd);
    Settle(lost);
    EXPECT_FALSE(b->exists());
}

TEST(CircleConstructions, TheEngineMatchesTheSteps) {
    // An intersection of two circles, solved and dragged.
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("2", "0");
    gpoint* p = Pt("1", "-1");
    // Locking both centres leaves p as the point the solver may move.
    a->set_locked(true);
    b->set_locked(true);
    for (gpoint* q : {a, b, p}) e.add(q);
    e.add(new gdistance(a, p, R("2")));
    e.add(new gdistance(b, p, R("2")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    // x = 1 gives y = ±√(4 - 1); the drawn y of -1 selects the negative root.
    EXPECT_TRUE(Near(p->as_point().y, "-1.732050807568877293527"));
    // B dragged: P stays below.
    b->set_point(planetest::P("3", "0"));
    // The lock on b did not stop set_point from moving it; p now belongs at x = 3 / 2 and y = -√(4
    // - 2.25).
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(p->as_point().x, "1.5"));
    EXPECT_TRUE(p->as_point().y < SCReal());
}
