// Polygons: outlines through existing points with arc sides, their area,
// perimeter, crossings and fill, built from selections, chosen, copied and
// stored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

// The unit square's corners in the engine, anticlockwise from the origin.
struct Square {
    constraint_engine e;
    gpoint* v[4] = {Pt("0", "0"), Pt("1", "0"), Pt("1", "1"), Pt("0", "1")};
    Square() {
        for (gpoint* p : v) e.add(p);
    }
    SCGObject Polygon() {
        auto* polygon = new gpolygon;
        for (gpoint* p : v) polygon->vertices.add(p);
        return SCGObject(polygon);
    }
};

gpolygon* Of(const SCGObject& h) { return static_cast<gpolygon*>(as_gobject(h)); }

} // namespace

TEST(Polygon, TriangleOutlineInEveryModeAndCrossings) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("4", "0");
    gpoint* c = Pt("0", "3");
    for (gpoint* p : {a, b, c}) e.add(p);
    SCGObject h(new gpolygon);
    for (gpoint* p : {a, b, c}) Of(h)->vertices.add(p);
    for (auto mode : {gpolygon::ARC_CHORD, gpolygon::ARC_MIDPOINT, gpolygon::ARC_POINTS}) {
        EXPECT_EQ(Of(h)->get_point_count(mode, nullptr), 4) << mode;
        s_point points[4];
        ASSERT_EQ(Of(h)->get_points(points, 4, mode, nullptr), 4);
        EXPECT_EQ(At(points[0]) + " " + At(points[1]) + " " + At(points[2]) + " " + At(points[3]),
                  "0,0 4,0 0,3 0,0");
    }
    EXPECT_FALSE(Of(h)->self_intersects());
    EXPECT_TRUE(Near(Of(h)->area(), "6"));
    EXPECT_TRUE(Near(Of(h)->perimeter(), "12"));

    // A rectangle does not cross itself (its first and last sides share a
    // corner); the same corners taken so that AB crosses CD do.
    gpoint* d = Pt("4", "3");
    e.add(d);
    SCGObject rectangle(new gpolygon);
    for (gpoint* p : {a, b, d, c}) Of(rectangle)->vertices.add(p);
    EXPECT_FALSE(Of(rectangle)->self_intersects());
    SCGObject bow(new gpolygon);
    for (gpoint* p : {a, d, b, c}) Of(bow)->vertices.add(p);
    EXPECT_TRUE(Of(bow)->self_intersects());

    // A hidden corner: no area and no fill.
    Canvas canvas;
    Of(h)->area_color = 0x07FF;
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { Of(h)->draw_shaded(w); }), 0);
    c->set_visible(false);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { Of(h)->draw_shaded(w); }), 0);
    EXPECT_TRUE(Near(Of(h)->area(), "0"));
}

TEST(Polygon, ArcSidesAddOrTakeAwayTheirSegments) {
    struct Case {
        const char* name;
        // The arc: start, end, centre.
        const char* from;
        const char* to;
        const char* cx;
        int sign;
    };
    const Case cases[] = {{"outwards", "1", "2", "0.5", 1}, {"inwards", "2", "1", "1.5", -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Square sq;
        gpoint* from = sq.v[std::string(k.from) == "1" ? 1 : 2];
        gpoint* to = sq.v[std::string(k.to) == "1" ? 1 : 2];
        auto* arc = new garc(from, to, Pt(k.cx, "0.5"));
        sq.e.add(arc->centre_point());
        sq.e.add(arc);
        SCGObject h = sq.Polygon();
        Of(h)->arcs.add(arc);
        EXPECT_EQ(Of(h)->get_arc(sq.v[1], sq.v[2]), arc);
        EXPECT_EQ(Of(h)->get_arc(sq.v[2], sq.v[1]), arc);
        const SCReal segment = arc->segment_area();
        EXPECT_TRUE(Near(segment, "0.1426990816987241548078", "1E-12")) << S(segment);
        const SCReal expected = k.sign > 0 ? R("1") + segment : R("1") - segment;
        EXPECT_TRUE(Near(Of(h)->area(), expected)) << S(Of(h)->area());
        EXPECT_TRUE(Near(Of(h)->perimeter(), R("3") + arc->length())) << S(Of(h)->perimeter());
        // The midpoint mode adds the arc's middle; the points mode its
        // drawing points.
        EXPECT_EQ(Of(h)->get_point_count(gpolygon::ARC_MIDPOINT, nullptr), 6);
        EXPECT_EQ(Of(h)->get_point_count(gpolygon::ARC_POINTS, nullptr), 4 + arc->get_point_count(nullptr) - 1);
        EXPECT_EQ(Of(h)->is_arc_polygon(), nullptr);
    }
}

TEST(Polygon, TwoArcsAloneOrAsALens) {
    // Two vertices (1, 0) and (-1, 0): two arcs from the first to the
    // second (about the origin and about (0, 1)) stand alone; an arc back
    // instead makes a lens.
    constraint_engine e;
    gpoint* p = Pt("1", "0");
    gpoint* q = Pt("-1", "0");
    for (gpoint* x : {p, q}) e.add(x);
    auto* upper = new garc(p, q, Pt("0", "0"));
    auto* lower = new garc(p, q, Pt("0", "1"));
    auto* back = new garc(q, p, Pt("0", "0"));
    for (garc* a : {upper, lower, back}) {
        e.add(a->centre_point());
        e.add(a);
    }
    SCGObject same(new gpolygon);
    Of(same)->vertices.add(p);
    Of(same)->vertices.add(q);
    Of(same)->arcs.add(upper);
    Of(same)->arcs.add(lower);
    const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(as_gobject(same)); });
    GeometryReader in(bytes);
    in.file().SetDocumentVersion(11);
    in.file().SetObjectVersion(10);
    gobject::begin_read_collection();
    SCGObject read(gobject::read_reference(in.file()));
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    ASSERT_NE(Of(read), nullptr);
    EXPECT_EQ(Of(read)->arcs_only, 1);
    EXPECT_TRUE(Near(Of(read)->area(), fabs(upper->segment_area() - lower->segment_area())))
        << S(Of(read)->area());

    SCGObject lens(new gpolygon);
    Of(lens)->vertices.add(p);
    Of(lens)->vertices.add(q);
    Of(lens)->arcs.add(upper);
    Of(lens)->arcs.add(back);
    const Bytes lens_bytes = Record([&](QDWriteFile& f) { f.WriteObject(as_gobject(lens)); });
    GeometryReader lens_in(lens_bytes);
    lens_in.file().SetDocumentVersion(11);
    lens_in.file().SetObjectVersion(10);
    gobject::begin_read_collection();
    SCGObject lens_read(gobject::read_reference(lens_in.file()));
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    EXPECT_EQ(Of(lens_read)->arcs_only, 0);

    // An older stream holds no arcs.
    GeometryReader old(bytes);
    old.file().SetDocumentVersion(11);
    old.file().SetObjectVersion(2);
    gobject::begin_read_collection();
    SCGObject old_read(gobject::read_reference(old.file()));
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    ASSERT_NE(Of(old_read), nullptr);
    EXPECT_EQ(Of(old_read)->vertices.items().size(), 2u);
    EXPECT_TRUE(Of(old_read)->arcs.items().empty());
}

TEST(Polygon, BuiltFromSelections) {
    constraint_engine e;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("2", "0");
    gpoint* c = Pt("0", "2");
    gpoint* d = Pt("3", "3");
    for (gpoint* p : {a, b, c, d}) e.add(p);
    auto select_only = [&](std::vector<gobject*> chosen) {
        for (gobject* o : e.object_list.live()) o->set_selected(false);
        for (gobject* o : chosen) o->set_selected(true);
    };

    // Free points: three make a triangle, four do not.
    select_only({a, b, c});
    std::unique_ptr<gpolygon> three(gpolygon::create_from_selection(&e.object_list));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->vertices.items().size(), 3u);
    for (gpoint* p : {a, b, c}) EXPECT_TRUE(three->vertices.contains(p));
    select_only({a, b, c, d});
    EXPECT_EQ(gpolygon::create_from_selection(&e.object_list), nullptr);

    // The three sides (in any order), with or without a corner; not with a
    // point that ends no chosen side.
    auto* ab = new gsegment(a, b);
    auto* ca = new gsegment(c, a);
    auto* bc = new gsegment(b, c);
    for (gsegment* s : {ab, ca, bc}) e.add(s);
    select_only({ab, ca, bc});
    std::unique_ptr<gpolygon> sides(gpolygon::create_from_selection(&e.object_list));
    ASSERT_NE(sides, nullptr);
    EXPECT_EQ(sides->vertices.items().size(), 3u);
    select_only({ab, ca, bc, b});
    std::unique_ptr<gpolygon> with_corner(gpolygon::create_from_selection(&e.object_list));
    ASSERT_NE(with_corner, nullptr);
    EXPECT_TRUE(with_corner->same_polygon(sides.get()));
    select_only({ab, ca, bc, d});
    EXPECT_EQ(gpolygon::create_from_selection(&e.object_list), nullptr);
    select_only({ab, bc});
    EXPECT_EQ(gpolygon::create_from_selection(&e.object_list), nullptr);

    // Chosen by implication with all of its corners; never without any.
    for (gobject* o : e.object_list.live()) o->set_selected(false);
    a->set_selected(true);
    b->set_selected(true);
    sides->perhaps_select();
    EXPECT_FALSE(sides->selected_in_consequence());
    c->set_selected_in_consequence(true);
    sides->perhaps_select();
    EXPECT_TRUE(sides->selected_in_consequence());
    gpolygon empty;
    empty.perhaps_select();
    EXPECT_FALSE(empty.selected_in_consequence());

    // Deleting a side's segment takes the filed polygon.
    gpolygon* filed = sides.release();
    e.add(filed);
    ExpectEngineRoundTrip(e);
    gob_list copies;
    auto* copy = dynamic_cast<gpolygon*>(filed->copy_to_list(&copies));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->vertices.items().size(), 3u);
    EXPECT_EQ(copy->vertices.items()[0], filed->vertices.items()[0]->index_pointer);
    e.object_list.clear_index_pointers();
    e.delete_object(bc);
    EXPECT_TRUE(filed->is_deleted());
}
