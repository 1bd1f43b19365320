/*
 * Checks where the centre and corners of regular n-gons land, first with single construction steps
 * and then with a whole constraint engine. In the step tests, gngon_point edges tie points to an
 * n-gon by corner index; one step fixes the n-gon from known corners, and another then places a
 * further corner from it. These steps communicate through the shared centre and first-corner
 * points, so the n-gon must be settled before a dependent corner is. The engine tests leave that
 * ordering to resolve_constraints and then drag a corner or delete the centre.
 */
#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/NGonConstructions.h"

using namespace geomtest;

namespace {

// Registers a new object and returns it with its own type, so creating and keeping it fit in one
// expression.
struct NHolder {
    gob_list all;
    template <typename T>
    T* operator()(T* o) {
        all.add(o);
        return o;
    }
};

// The first two calls set a step up and the last one runs it. After this, a step can be rerun with
// perhaps_do_construction alone, as the test with missing corners does.
void NSettle(construction& c) {
    c.set_output_dof();
    c.prepare_construction();
    c.perhaps_do_construction();
}

bool NNearPoint(gobject* o, const char* x, const char* y) {
    return Near(o->as_point().x, x, "1E-12") && Near(o->as_point().y, y, "1E-12");
}

} // namespace

// Corner indices, not argument order, decide the result. From (1, 0) to (0, -1) is a quarter turn
// clockwise, one index step of a square, which puts the centre at (0, 0).
TEST(NGonConstructions, TwoCornersGiveTheCentreInEitherOrder) {
    struct Case {
        int k1, k2;
        const char *x1, *y1, *x2, *y2;
    };
    // The square with corner 0 at (1, 0) and corner 1 at (0, −1).
    for (const Case& k : {Case{0, 1, "1", "0", "0", "-1"}, Case{1, 0, "0", "-1", "1", "0"}}) {
        NHolder h;
        // The centre and first corner start far from the answer, so the expected positions can't
        // come from leftover values.
        gpoint* centre = h(Pt("5", "5"));
        gpoint* first = h(Pt("5", "6"));
        gngon* g = h(new gngon(centre, first, 4));
        gpoint* p1 = h(Pt(k.x1, k.y1));
        gpoint* p2 = h(Pt(k.x2, k.y2));
        auto* e1 = h(new gngon_point(p1, g, k.k1));
        auto* e2 = h(new gngon_point(p2, g, k.k2));
        construct_ngon_p_p step(g, e1, e2);
        NSettle(step);
        EXPECT_TRUE(NNearPoint(centre, "0", "0")) << XY(centre);
        EXPECT_TRUE(NNearPoint(first, "1", "0")) << XY(first);
        // Two corners supply four coordinates, which use up all the freedom of centre and first
        // corner.
        EXPECT_EQ(g->dof(), 0);
        // Corners run clockwise: corner 3 is (0, 1).
        gpoint* v3 = h(Pt("0", "0"));
        auto* e3 = h(new gngon_point(v3, g, 3));
        construct_c_ngon_special_point corner(v3, e3, false);
        NSettle(corner);
        EXPECT_TRUE(NNearPoint(v3, "0", "1")) << XY(v3);
    }
}

TEST(NGonConstructions, AHexagonFromItsCentreAndCornerTwo) {
    NHolder h;
    gpoint* centre = h(Pt("0", "0"));
    gpoint* first = h(Pt("9", "9"));
    gngon* g = h(new gngon(centre, first, 6));
    gpoint* v2 = h(Pt("-1", "0"));
    auto* e = h(new gngon_point(v2, g, 2));
    // Here the centre is given and the first corner is found. Corner 2 lies at 180°, and turning
    // it back counterclockwise by 120° puts corner 0 at 300°.
    construct_ngon_p step(g, e);
    NSettle(step);
    // Corner 2 turned back by 2·60°.
    EXPECT_TRUE(NNearPoint(first, "0.5", "-0.8660254037844386")) << XY(first);
    gpoint* v1 = h(Pt("0", "0"));
    auto* e1 = h(new gngon_point(v1, g, 1));
    construct_c_ngon_special_point corner(v1, e1, false);
    // One clockwise step of 60° from corner 0 at 300° gives 240°, that is (-0.5, -0.866).
    NSettle(corner);
    EXPECT_TRUE(NNearPoint(v1, "-0.5", "-0.8660254037844386")) << XY(v1);
    // Equal indices: the centre is the midpoint of the two points.
    gpoint* same = h(Pt("1", "0"));
    auto* e2 = h(new gngon_point(same, g, 2));
    // Both edges carry index 2, so the turn between them is 0 and fixes no centre. The midpoint of
    // (-1, 0) and (1, 0) is used instead, which is (0, 0).
    construct_ngon_p_p degenerate(g, e, e2);
    NSettle(degenerate);
    EXPECT_TRUE(NNearPoint(centre, "0", "0")) << XY(centre);
}

TEST(NGonConstructions, MissingCornersHideTheNGonAndEveryCornerUntilTheyReturn) {
    NHolder h;
    gpoint* centre = h(Pt("0", "0"));
    gpoint* first = h(Pt("1", "0"));
    gngon* g = h(new gngon(centre, first, 3));
    gpoint* a = h(Pt("1", "0"));
    gpoint* b = h(Pt("-0.5", "-0.8660254037844386"));
    gpoint* c = h(Pt("0", "0"));
    auto* ea = h(new gngon_point(a, g, 0));
    auto* eb = h(new gngon_point(b, g, 1));
    auto* ec = h(new gngon_point(c, g, 2));
    construct_ngon_p_p from(g, ea, eb);
    construct_c_ngon_special_point third(c, ec, false);
    NSettle(from);
    NSettle(third);
    EXPECT_TRUE(c->exists());
    // With one input gone, the first step can't place the triangle and hides it. The second must
    // run afterwards, since it learns from the n-gon that corner 2 has no position.
    b->set_placed(false);
    from.perhaps_do_construction();
    third.perhaps_do_construction();
    EXPECT_FALSE(g->exists());
    EXPECT_FALSE(c->exists());
    // Giving b a point again is enough to restore everything, with no new setup of the steps.
    // Corner 2 lies 240° clockwise from (1, 0).
    b->set_point(planetest::P("-0.5", "-0.8660254037844386"));
    from.perhaps_do_construction();
    third.perhaps_do_construction();
    EXPECT_TRUE(c->exists());
    EXPECT_TRUE(NNearPoint(c, "-0.5", "0.8660254037844386")) << XY(c);
}

TEST(NGonSolving, ARegularHexagonStaysRegularWhenACornerIsDragged) {
    constraint_engine e;
    std::vector<gpoint*> corners;
    gngon* g = add_regular_ngon(e, planetest::P("0", "0"), planetest::P("2", "0"), 6, &corners);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(corners.size(), 6u);
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(NNearPoint(corners[3], "-2", "0")) << XY(corners[3]);
    // Compared exactly, without tolerance: the given corner must come through solving unchanged
    // and not be recomputed with rounding.
    ASSERT_EQ(corners[0]->as_point().x, planetest::R("2"));

    // The dragged corner has to keep (0, 3) after solving, so the other corners must follow it.
    // The radius may change, which is why sides are compared with each other and not with a fixed
    // length.
    corners[0]->set_point(planetest::P("0", "3"));
    e.make_vertex_old(corners[0]);
    ASSERT_EQ(e.resolve_constraints(), 0);
    for (size_t i = 0; i < 6; ++i) {
        // The remainder wraps corner 5 round to corner 0, so the closing side is checked too.
        const s_point p = corners[i]->as_point(), q = corners[(i + 1) % 6]->as_point();
        EXPECT_TRUE(Near((q - p).length(), (corners[1]->as_point() - corners[0]->as_point()).length(), "1E-10"));
        EXPECT_TRUE(corners[i]->exists());
    }
    EXPECT_TRUE(NNearPoint(corners[0], "0", "3")) << XY(corners[0]);
    // Two corners make no polygon, so null is returned instead of an n-gon.
    EXPECT_EQ(add_regular_ngon(e, s_point(), s_point(), 2), nullptr);
}

TEST(NGonSolving, DeletingTheCentreTakesTheNGonAndItsEdges) {
    constraint_engine e;
    gngon* g = add_regular_ngon(e, planetest::P("0", "0"), planetest::P("1", "0"), 4);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(e.resolve_constraints(), 0);
    // The n-gon can't exist without its centre, so it is deleted along with it. Its corner edges
    // must go too, or they would refer to a deleted object in the next solve.
    e.delete_object(g->centre());
    EXPECT_TRUE(g->is_deleted());
    for (gobject* o : e.object_list.live()) EXPECT_NE(o->type(), gtype::kNGonPoint);
    // The corners stay, free.
    EXPECT_EQ(e.resolve_constraints(), 0);
}
