/*
 * Builds small drawings of points, distances, segments and vectors in a constraint_engine, solves
 * them and checks where the points end up. A drawing is put together with add, after which
 * resolve_constraints returns 0 on success or 1 when no construction is found, and get_sequence
 * gives the list of constructions that was built. Several tests go below that call: they reset the
 * engine first, then read loads or relax held points one step at a time. Point flags such as
 * locked, temporarily fixed and kept in place decide what may move, so the order of setting flags,
 * resetting and solving matters throughout.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GSegment.h"

using namespace geomtest;

// With no constraints each point still gets its own entry in the sequence, hence a count of 2. The
// point that is not kept in place ends with both degrees of freedom, yet solving leaves its
// coordinates alone.
TEST(Solving, FreePointsStayWhereTheyAre) {
    constraint_engine e;
    gpoint* a = Pt("1", "2");
    gpoint* b = Pt("-3", "0.5");
    e.add(a);
    e.add(b);
    a->set_kept_in_place(false);
    EXPECT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(e.get_sequence()->count(), 2);
    EXPECT_EQ(XY(a), "1,2");
    EXPECT_EQ(XY(b), "-3,5E-1");
    EXPECT_FALSE(e.is_dirty());
    EXPECT_EQ(a->dof(), 2);
}

// The distance adds 1 to the load of its end point, and being immovable adds 2. A lock and a hold
// together still add 2 once, so the third case gives 1 + 2 = 3 and not 5.
TEST(Solving, TheLoadCountsConstraintsAndHolds) {
    struct Case {
        const char* name;
        bool locked, held;
        int load;
    };
    const Case cases[] = {
        {"free", false, false, 1},
        {"locked", true, false, 3},
        {"locked and held", true, true, 3},
        {"held", false, true, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        constraint_engine e;
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("2", "0");
        e.add(a);
        e.add(b);
        e.add(new gdistance(a, b, R("2")));
        a->set_locked(k.locked);
        a->set_temporarily_fixed(k.held);
        // The flags are set before the reset, and the load read afterwards reflects them.
        e.reset_for_constraint_solution();
        EXPECT_EQ(a->load(), k.load);
    }
}

TEST(Solving, ADistanceIsMetByMovingTheRelaxedPoint) {
    constraint_engine e;
    gpoint* c = Pt("10", "10");
    gpoint* d = Pt("20", "10");
    c->set_locked(true);
    d->set_locked(true);
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("2", "0");
    for (gpoint* p : {c, d, a, b}) e.add(p);
    // Two locked points: no scaling, the solver moves a point.
    e.add(new gdistance(a, b, R("5")));
    // Adding the distance leaves the drawing as it was; the points move during the solve.
    EXPECT_EQ(XY(b), "2,0");
    EXPECT_EQ(e.resolve_constraints(), 0);
    // Just the length is checked, since neither end is locked and the solver may choose which one
    // moves and in what direction.
    EXPECT_TRUE(Near((a->as_point() - b->as_point()).length(), "5"));
    EXPECT_EQ(XY(c), "1E1,1E1");
}

TEST(Solving, AnUnsolvableDrawingMovesNothingAndKeepsItsSequence) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("3", "0");
    gpoint* c = Pt("0", "4");
    gpoint* d = Pt("9", "9");
    for (gpoint* p : {a, b, c, d}) e.add(p);
    a->set_locked(true);
    b->set_locked(true);
    d->set_locked(true);
    // A first successful solve supplies the sequence that the later failure has to leave in place.
    ASSERT_EQ(e.resolve_constraints(), 0);
    construction_list* before = e.get_sequence();

    // A point at three distances: no construction covers it.
    e.add(new gdistance(a, c, R("1")));
    // The circles about A and B cannot meet either: with centres 3 apart, the circle of radius 1
    // lies wholly inside the one of radius 7.
    e.add(new gdistance(b, c, R("7")));
    e.add(new gdistance(d, c, R("2")));
    EXPECT_EQ(e.resolve_constraints(), 1);
    EXPECT_EQ(e.get_status(), 1);
    // This compares pointers: the engine must hold on to the earlier list itself, not build an
    // equal one.
    EXPECT_EQ(e.get_sequence(), before);
    EXPECT_EQ(XY(c), "0,4");
    // A failed solve clears the dirty mark as well, so a clean engine does not imply a solved
    // drawing; the status has to be read too.
    EXPECT_FALSE(e.is_dirty());
    // Until the next change it answers 1 at once.
    EXPECT_EQ(e.resolve_constraints(), 1);
    EXPECT_EQ(e.get_sequence(), before);
}

TEST(Solving, ASecondSolveWithoutAChangeOnlyReplays) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("2", "0");
    e.add(a);
    e.add(b);
    // The points are already 2 apart, so the constraint agrees with the drawing from the start.
    auto* d = new gdistance(a, b, R("2"));
    e.add(d);
    ASSERT_EQ(e.resolve_constraints(), 0);
    construction_list* built = e.get_sequence();
    // A new number leaves the structure of the constraints alone, so the list already built is run
    // again with 3 in place of 2.
    d->set_scalar(R("3"));
    EXPECT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(e.get_sequence(), built);
    EXPECT_TRUE(Near((a->as_point() - b->as_point()).length(), "3"));
}

TEST(Solving, ReplayPropagatesNonExistenceAndItsReturn) {
    // C on circles about the locked A and B, D at a distance from C.
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    gpoint* c = Pt("2", "1");
    gpoint* d = Pt("2", "4");
    a->set_locked(true);
    b->set_locked(true);
    for (gpoint* p : {a, b, c, d}) e.add(p);
    auto* ac = new gdistance(a, c, R("3"));
    e.add(ac);
    e.add(new gdistance(b, c, R("3")));
    e.add(new gdistance(c, d, R("2")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    // C is 3 from both (0,0) and (4,0), so x = 2 and y = sqrt(9 - 4) = sqrt(5), taken on the upper
    // side where C was drawn.
    EXPECT_TRUE(Near(c->as_point().y, "2.236067977499789696409"));
    EXPECT_TRUE(Near((d->as_point() - c->as_point()).length(), "2"));

    // The circles about A and B separate: C goes, and D with it.
    ac->set_scalar(R("0.5"));
    // Radii 0.5 and 3 sum to 3.5, less than the 4 between the centres. A point that cannot be
    // placed is still a successful replay: the result is 0, and the loss shows in exists and
    // defined.
    EXPECT_EQ(e.resolve_constraints(), 0);
    EXPECT_FALSE(c->exists());
    EXPECT_FALSE(c->defined());
    EXPECT_FALSE(d->exists());
    const std::string kept = XY(d);

    // They meet again: both come back, C on the side it was drawn on.
    ac->set_scalar(R("3"));
    EXPECT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(c->exists());
    EXPECT_TRUE(d->exists());
    // The circles also meet at y = -sqrt(5); the positive value shows that the choice of side
    // outlived the time C did not exist.
    EXPECT_TRUE(Near(c->as_point().y, "2.236067977499789696409"));
    EXPECT_TRUE(Near((d->as_point() - c->as_point()).length(), "2"));
    EXPECT_FALSE(kept.empty());
}

TEST(Solving, AnObjectThatStopsMatchingEndsTheBuildWithStatusOne) {
    constraint_engine e;
    gpoint* a = Pt("1", "1");
    e.add(a);
    ASSERT_EQ(e.resolve_constraints(), 0);
    construction_list* before = e.get_sequence();
    // Queued on its first match; gone when popped.
    e.add(new FickleObject(1));
    // The point alone was solvable a moment ago, but one object that cannot be placed fails the
    // whole build, and the earlier sequence and the coordinates stay.
    EXPECT_EQ(e.resolve_constraints(), 1);
    EXPECT_EQ(e.get_sequence(), before);
    EXPECT_EQ(XY(a), "1,1");
}

TEST(Solving, RelaxationPrefersTangentContactsAndLeavesAngleVerticesLast) {
    // Three held points, in list order: the vertex of a fixed angle, an
    // ordinary point, the contact point of two tangent curves.
    constraint_engine e;
    auto* vertexPoint = new StayingPoint(planetest::P("0", "0"));
    auto* ordinary = new StayingPoint(planetest::P("5", "5"));
    auto* contact = new StayingPoint(planetest::P("9", "9"));
    gpoint* u = Pt("1", "0");
    gpoint* w = Pt("0", "1");
    auto* s1 = new gsegment(vertexPoint, u);
    auto* s2 = new gsegment(vertexPoint, w);
    auto* c1 = new StayingPoint(planetest::P("8", "8"));
    auto* c2 = new StayingPoint(planetest::P("7", "7"));
    for (gobject* o : std::vector<gobject*>{u, w, s1, s2, c1, c2, contact, ordinary, vertexPoint}) e.add(o);
    // The segments tie their ends to themselves when filed.
    e.add(new TestEdge(s1, s2, gtype::kAngle, cetype::kAngle, 0));
    e.add(new TestEdge(contact, c1, gtype::kIncidence, cetype::kDistance, 0));
    e.add(new TestEdge(contact, c2, gtype::kIncidence, cetype::kDistance, 0));
    e.add(new TestEdge(c1, c2, gtype::kTangency, cetype::kDistance, 0));
    // The contact scores 2 because it lies on c1 and c2, which are themselves joined by a
    // tangency. The vertex scores 0 because the two segments of the angle end there, and a point
    // with neither role scores 1.
    EXPECT_EQ(e.relax_point_value(contact), 2);
    EXPECT_EQ(e.relax_point_value(ordinary), 1);
    EXPECT_EQ(e.relax_point_value(vertexPoint), 0);

    std::vector<gobject*> order;
    e.reset_for_constraint_solution();
    // Every other hold is dropped, so that the three points under test are the candidates left for
    // relaxation.
    for (gobject* o : e.object_list.live())
        if (o != vertexPoint && o != ordinary && o != contact) o->set_temporarily_fixed(false);
    for (int i = 0; i < 3; ++i) {
        gobject* r = e.relax_eliminable_point(false, 2);
        ASSERT_NE(r, nullptr);
        order.push_back(r);
        // The chosen point must be eliminated before the next call, which then moves on to the
        // next best score.
        e.eliminate_object(r, 0);
    }
    EXPECT_EQ(order, (std::vector<gobject*>{contact, ordinary, vertexPoint}));
    EXPECT_EQ(e.relax_eliminable_point(false, 2), nullptr);
}

TEST(Solving, AFailedRelaxationRestoresTheHold) {
    constraint_engine e;
    gpoint* a = Pt("3", "0");
    gpoint* b = Pt("1", "0");
    gpoint* c = Pt("5", "0");
    // A lies midway between B and C, 2 from each, so both distances fit the drawing when they are
    // added. The shorter values are set afterwards.
    for (gpoint* p : {a, b, c}) e.add(p);
    auto* ab = new gdistance(a, b, R("2"));
    auto* ac = new gdistance(a, c, R("2"));
    e.add(ab);
    e.add(ac);
    // Circles of radius 1 about B and C do not meet: A cannot be placed.
    ab->set_scalar(R("1"));
    ac->set_scalar(R("1"));
    e.reset_for_constraint_solution();
    ASSERT_TRUE(a->temporarily_fixed());
    // Two distances count 1 each and the hold counts 2.
    ASSERT_EQ(a->load(), 4);
    // An unforced relaxation that fails returns null and must leave no trace: both the hold and
    // its share of the load are back.
    EXPECT_EQ(e.relax_this_point(a, false), nullptr);
    EXPECT_TRUE(a->temporarily_fixed());
    EXPECT_EQ(a->load(), 4);
    // Forced, the test of constructibility is skipped.
    EXPECT_EQ(e.relax_this_point(a, true), a);
    EXPECT_FALSE(a->temporarily_fixed());
    // Releasing the hold takes its 2 away and leaves the two distances.
    EXPECT_EQ(a->load(), 2);
}

TEST(Solving, AnAnimatedPointIsNeverHeld) {
    constraint_engine e;
    auto* path = new XAxis;
    gpoint* p = Pt("3", "0");
    e.add(path);
    e.add(p);
    e.add(new ganimation(p, path, SCReal(), R("0"), R("10")));
    // The point still asks to be kept in place, so the missing hold below is due to the animation.
    ASSERT_TRUE(p->kept_in_place());
    e.reset_temporary_fixed_points();
    e.reset_for_constraint_solution();
    EXPECT_FALSE(p->temporarily_fixed());
    EXPECT_EQ(p->load(), 1);
    EXPECT_EQ(e.resolve_constraints(), 0);
    EXPECT_EQ(XY(p), "3,0");
}

TEST(Solving, HoldsFollowTheDraggedPoint) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    auto* s = new gsegment(a, b);
    e.add(a);
    e.add(b);
    e.add(s);
    s->set_temporarily_fixed(true);
    b->set_temporarily_fixed(false);
    // Solving first clears the dirty mark, so the mark seen after make_vertex_old comes from that
    // call.
    e.resolve_constraints();
    ASSERT_FALSE(e.is_dirty());

    e.make_vertex_old(b);
    // The dragged point goes to the end of the object list and takes the hold, while the segment's
    // hold is released.
    EXPECT_EQ(e.object_list.at(e.object_list.size() - 1), b);
    EXPECT_TRUE(b->temporarily_fixed());
    EXPECT_FALSE(s->temporarily_fixed());
    EXPECT_TRUE(e.is_dirty());

    b->set_locked(true);
    b->set_temporarily_fixed(false);
    e.make_vertex_old(b);
    // A locked point is immovable already, so making it the dragged one gives it no hold.
    EXPECT_FALSE(b->temporarily_fixed());

    e.resolve_constraints();
    s->set_temporarily_fixed(true);
    e.remove_tfp();
    EXPECT_FALSE(s->temporarily_fixed());
    EXPECT_TRUE(e.is_dirty());
}

// The vector (3,4) has length 5 and the points start 1 apart, so adding it scales the drawing by 5
// and B lands on (5,0). Direction is left to the solve, which turns B to (3,4), or to (-3,-4) when
// the vector runs from B to A.
TEST(Solving, AFixedVectorScalesTheDrawingOnceThenPlacesThePoint) {
    struct Case {
        bool reversed;
        const char* want;
    };
    for (const Case& k : {Case{false, "3,4"}, Case{true, "-3,-4"}}) {
        constraint_engine e;
        gpoint* a = Pt("0", "0");
        gpoint* b = Pt("1", "0");
        a->set_locked(true);
        e.add(a);
        e.add(b);
        const s_vector d(R("3"), R("4"));
        e.add(k.reversed ? new gvector_difference(b, a, d) : new gvector_difference(a, b, d));
        // The first length scales about the locked point, and counts twice.
        EXPECT_EQ(XY(b), "5,0");
        EXPECT_EQ(e.get_scale_counter(), 2);
        ASSERT_EQ(e.resolve_constraints(), 0);
        EXPECT_EQ(XY(b), k.want);
    }
}
