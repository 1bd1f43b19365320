#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/SRegion.h"
#include "numbers/format/RealConstants.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

// An arc about C from P towards Q; the arc holds its points by count.
std::unique_ptr<garc> Arc(const char* cx, const char* cy, const char* px, const char* py, const char* qx,
                          const char* qy) {
    return std::make_unique<garc>(Pt(px, py), Pt(qx, qy), Pt(cx, cy));
}

// An arc of a given size in degrees on the unit circle, from (1, 0).
std::unique_ptr<garc> Degrees(int d) {
    const SCReal a = degrees_to_radians(R(std::to_string(d).c_str()));
    auto arc = std::make_unique<garc>(Pt("1", "0"), new gpoint(s_point(cos(a), sin(a))), Pt("0", "0"));
    return arc;
}

s_region Around(const s_point& p, const char* h = "0.05") {
    return s_region(p - s_point(R(h), R(h)), p + s_point(R(h), R(h)));
}

} // namespace

TEST(Arc, EndAnglesSpanAndMeasures) {
    const SCReal pi(real_Pi);
    // A quarter from east to north.
    auto quarter = Arc("0", "0", "1", "0", "0", "1");
    SCReal a1, a2;
    quarter->end_point_angles(a1, a2);
    EXPECT_TRUE(Near(a1, "0"));
    EXPECT_TRUE(Near(a2, pi / R("2"), "1E-13"));
    EXPECT_TRUE(Near(quarter->angle(), pi / R("2"), "1E-13"));
    const s_point middle = quarter->evaluate(R("0.5"));
    const SCReal h = sqrt(R("0.5"));
    EXPECT_TRUE(Near(middle.x, h, "1E-13") && Near(middle.y, h, "1E-13")) << S(middle.x) << "," << S(middle.y);
    // From north to east the long way round: three quarters.
    auto three = Arc("0", "0", "0", "1", "1", "0");
    three->end_point_angles(a1, a2);
    EXPECT_TRUE(Near(a1, pi / R("2") - SCReal(real_2pi), "1E-13")) << S(a1);
    EXPECT_TRUE(Near(three->angle(), R("3") * pi / R("2"), "1E-13"));
    // P and Q in one direction: no angle, but the points go all round.
    auto full = Arc("0", "0", "1", "0", "2", "0");
    EXPECT_TRUE(Near(full->angle(), "0"));
    s_point pts[5];
    ASSERT_EQ(full->get_points(pts, 5, false), 5);
    EXPECT_TRUE(Near(pts[2].x, "-1", "1E-13")) << S(pts[2].x);
    EXPECT_TRUE(Near(pts[4].x, "1", "1E-13") && Near(pts[4].y, "0", "1E-13"));

    // The area between the arc and its chord.
    EXPECT_TRUE(Near(Arc("0", "0", "1", "0", "-1", "0")->segment_area(), pi / R("2"), "1E-13"));
    EXPECT_TRUE(Near(Arc("0", "0", "2", "0", "0", "2")->segment_area(), pi - R("2"), "1E-13"));
    EXPECT_TRUE(Near(Arc("0", "0", "2", "0", "0", "2")->length(), pi, "1E-13"));
}

TEST(Arc, PointCountsAndOrder) {
    Canvas canvas;
    struct Case {
        int degrees;
        bool window;
        int count;
    };
    for (const Case& c : {Case{90, true, 19}, Case{90, false, 10}, Case{10, true, 21}, Case{15, true, 4},
                          Case{359, false, 36}}) {
        EXPECT_EQ(Degrees(c.degrees)->get_point_count(c.window ? canvas.world.get() : nullptr), c.count)
            << c.degrees << " " << c.window;
    }
    auto quarter = Arc("0", "0", "1", "0", "0", "1");
    s_point forward[3], backward[3];
    EXPECT_EQ(quarter->get_points(forward, 1, false), 0);
    ASSERT_EQ(quarter->get_points(forward, 3, false), 3);
    ASSERT_EQ(quarter->get_points(backward, 3, true), 3);
    EXPECT_TRUE(Near(forward[0].x, "1") && Near(backward[2].x, "1"));
    EXPECT_TRUE(Near(forward[2].y, "1", "1E-13") && Near(backward[0].y, "1", "1E-13"));
}

TEST(Arc, PicksOnlyStrictlyInsideTheArc) {
    auto quarter = Arc("0", "0", "1", "0", "0", "1");
    EXPECT_TRUE(quarter->intersects_region(Around(quarter->evaluate(R("0.5")))));
    // Exactly at either end the parameter is 0 or 1: no hit.
    EXPECT_FALSE(quarter->intersects_region(Around(P("1", "0"))));
    EXPECT_FALSE(quarter->intersects_region(Around(P("0", "1"))));
    // On the circle but off the arc.
    EXPECT_FALSE(quarter->intersects_region(Around(P("-1", "0"))));
    // Not when an end point is gone, nor when hidden.
    quarter->end_point()->set_exists(false);
    EXPECT_FALSE(quarter->intersects_region(Around(quarter->evaluate(R("0.5")))));
}

TEST(Arc, DrawsItsCurveTheSectorAndMovesAFixedEnd) {
    Canvas canvas;
    auto quarter = Arc("0", "0", "4", "0", "0", "4");
    quarter->set_name_shown(false);
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { quarter->draw(w); }), 60);
    const QDPoint west = canvas.Screen("-4", "0");
    EXPECT_EQ(canvas.Ink(west.x - 2, west.y - 2, west.x + 2, west.y + 2), 0) << "only the quarter is drawn";
    // The sector fill covers the quarter disc and nothing else.
    quarter->area_color = 0xF986;
    canvas.InkOf([&](SCWorldWindow* w) { quarter->draw_shaded(w); });
    const QDPoint inside = canvas.Screen("1", "1"), outside = canvas.Screen("-1", "1");
    EXPECT_EQ(canvas.At(inside.x, inside.y), 0xF986);
    EXPECT_FALSE(canvas.Lit(outside.x, outside.y));
    // An image arc of a similarity pulls its end onto the arc when drawn.
    quarter->end_point()->set_point(P("0", "9"));
    quarter->end_point_free = 0;
    canvas.InkOf([&](SCWorldWindow* w) { quarter->draw(w); });
    EXPECT_TRUE(Near(quarter->end_point()->as_point().y, "4", "1E-12")) << XY(quarter->end_point());
    // Nothing when the end point does not exist.
    quarter->end_point()->set_exists(false);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) {
        quarter->draw(w);
        quarter->draw_shaded(w);
    }),
              0);
}

TEST(Arc, TextsAndDuplicates) {
    gpoint* a = Pt("1", "0");
    gpoint* b = Pt("0", "1");
    gpoint* c = Pt("0", "0");
    a->name(QDString("A"));
    b->name(QDString("B"));
    garc ab(a, b, c), again(a, b, c), ba(b, a, c), semi(a, b, c, 1, 0);
    EXPECT_EQ(std::string(ab.StringInfo().Text()), "AB");
    EXPECT_EQ(std::string(ab.SnapToString().Text()), "Snap to ArcAB");
    EXPECT_TRUE(ab.is_duplicate(&again));
    EXPECT_FALSE(ab.is_duplicate(&ba));
    EXPECT_FALSE(ab.is_duplicate(&semi));
    EXPECT_TRUE(ab.requires_incidence_with(a) && ab.requires_incidence_with(b));
    EXPECT_FALSE(ab.requires_incidence_with(c));
}

TEST(Semicircle, KeepsItsCentreBetweenItsEndsAndItsHelpersTravelWithIt) {
    constraint_engine e;
    gpoint* p = Pt("-2", "0");
    gpoint* q = Pt("2", "0");
    gpoint* c = Pt("0", "0");
    for (gpoint* x : {p, q, c}) e.add(x);
    auto* arc = new garc(p, q, c, 1, 5);
    e.add(arc);
    ASSERT_NE(arc->midpoint_object(), nullptr);
    ASSERT_NE(arc->anchor_point(), nullptr);
    ASSERT_NE(arc->chord(), nullptr);
    EXPECT_FALSE(arc->anchor_point()->visible());
    EXPECT_EQ(arc->anchor_point()->spare_style, 1);
    ASSERT_EQ(e.resolve_constraints(), 0);
    // Moving an end moves the centre to the new middle.
    q->set_point(P("4", "0"));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(c->as_point().x, "1", "1E-12")) << XY(c);
    EXPECT_TRUE(Near(arc->radius(), "3", "1E-12")) << S(arc->radius());
    ExpectEngineRoundTrip(e);

    // A document older than version 10 has no bit group: the same bytes
    // up to the end points read as an ordinary arc.
    const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(arc); });
    GeometryReader old(bytes);
    old.file().SetDocumentVersion(9);
    gobject::begin_read_collection();
    auto* back = dynamic_cast<garc*>(gobject::read_reference(old.file()));
    std::vector<gobject*> made = gobject::end_read_collection();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->semicircle, 0);
    EXPECT_EQ(back->kind, 0);
    EXPECT_EQ(back->midpoint_object(), nullptr);
    EXPECT_EQ(back->chord(), nullptr);
    EXPECT_EQ(back->end_point_free, 1);
    SCGObject hold(back);
    for (gobject* o : made) SCGObject release(o);

    // Deleting an end takes the arc and its helpers.
    e.delete_object(p);
    EXPECT_TRUE(arc->is_deleted());
    EXPECT_TRUE(arc->midpoint_object()->is_deleted());
    EXPECT_TRUE(arc->chord()->is_deleted());
}

TEST(Arc, ImagesRunTheWayTheMapKeepsTheSense) {
    struct Case {
        const char* name;
        transform t;
        bool swapped;
        int end_free;
    };
    const Case cases[] = {
        {"rotation", rotate(R("1")), false, 0},
        {"reflection", reflect_in_x_axis(), true, 0},
        {"affine", scalexy(R("2"), R("1")), false, 1},
    };
    for (const Case& c : cases) {
        constraint_engine e;
        gpoint* p = Pt("1", "0");
        gpoint* q = Pt("0", "1");
        gpoint* centre = Pt("0", "0");
        for (gpoint* x : {p, q, centre}) e.add(x);
        auto* arc = new garc(p, q, centre);
        e.add(arc);
        auto* t = new gtransform(c.t);
        e.add(t);
        arc->add_transformed_object(&e, t, nullptr, 0, 0, 254);
        std::vector<gobject*> arcs = OfType(e, gtype::kArc);
        ASSERT_EQ(arcs.size(), 2u) << c.name;
        auto* image = static_cast<garc*>(arcs.front() == arc ? arcs.back() : arcs.front());
        const s_point p2 = c.t * P("1", "0");
        const s_point start = image->point()->as_point();
        EXPECT_EQ(Near(start.x, p2.x, "1E-12") && Near(start.y, p2.y, "1E-12"), !c.swapped) << c.name;
        EXPECT_EQ(image->end_point_free, c.end_free) << c.name;
        EXPECT_EQ(image->end_incidence(), nullptr) << c.name;
    }
}
