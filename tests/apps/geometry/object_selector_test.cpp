// The object selector: which object the pen picks (a point wins and stays,
// a segment only by its middle), which kinds the mask lets through, the
// objects a new point snaps to, and the selection made from what is
// selected.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "cas/support/NumericFixture.h"
#include "toolkit/kit/QDGeometry.h"

using namespace geomtest;

namespace {

class ObjectSelector : public seltest::Drawing {
protected:
    gsegment* Segment(const char* x1, const char* y1, const char* x2, const char* y2) {
        auto* s = new gsegment(Point(x1, y1), Point(x2, y2));
        e.add(s);
        return s;
    }
    gline* Line(const char* a, const char* b, const char* c) {
        auto* l = new gline(s_line(R(a), R(b), R(c)));
        e.add(l);
        return l;
    }
    gbasic_circle* Circle(const char* x, const char* y, const char* r) {
        auto* c = new gbasic_circle(s_circle(R(x), R(y), R(r)));
        e.add(c);
        return c;
    }
    // An ellipse about (x, y) with semi-axes 2 and 1.
    gellipse* Ellipse(const char* x, const char* y) {
        const s_point c = planetest::P(x, y);
        auto* o = new gellipse(s_ellipse(c, c + s_vector(R("2"), R("0")), c + s_vector(R("0"), R("1")),
                                         CONIC_ELLIPSE));
        e.add(o);
        return o;
    }
    // A pick box of half side 0.2 about (x, y).
    static s_region Box(const char* x, const char* y) {
        s_region r;
        r.MakePickBox(planetest::P(x, y), R("0.2"));
        return r;
    }
    gobject* Pick(int mask, const char* x, const char* y) {
        GeometryObjectSelector s(&e.display_list, mask);
        return s.select_object(Box(x, y), QDRect());
    }
    // The kind code of the current selection of the selected objects, -1
    // for none.
    int Current(std::vector<gobject*> selected) {
        e.display_list.select_all(false);
        for (gobject* o : selected) o->set_selected(true);
        GeometryObjectSelector s(&e.display_list, GeometryObjectSelector::kEverything);
        PGeometrySelection made(s.get_current_selection());
        return made ? made->type() : -1;
    }
};

} // namespace

TEST_F(ObjectSelector, APointWinsAndStays) {
    gline* line = Line("0", "1", "0"); // y = 0
    gpoint* p = Point("1", "0");
    EXPECT_EQ(Pick(GeometryObjectSelector::kEverything, "1", "0"), p);
    Line("1", "0", "-1"); // x = 1, after the point
    EXPECT_EQ(Pick(GeometryObjectSelector::kEverything, "1", "0"), p) << "a picked point stays";
    EXPECT_EQ(Pick(GeometryObjectSelector::kPoints, "3", "0"), nullptr) << "lines are not in the mask";
    EXPECT_EQ(Pick(GeometryObjectSelector::kLines, "3", "0"), line);
    p->set_visible(false);
    EXPECT_EQ(Pick(GeometryObjectSelector::kEverything, "1", "0.1"), line) << "the first line met stays";
}

TEST_F(ObjectSelector, ASegmentWinsOnlyByItsMiddle) {
    gbasic_circle* c = Circle("0", "2", "2"); // through the origin
    Segment("-1", "0", "1", "0");
    const int mask = GeometryObjectSelector::kCircles | GeometryObjectSelector::kSegments;
    EXPECT_EQ(Pick(mask, "0.5", "0"), c);
    EXPECT_EQ(Pick(mask, "0", "0")->type(), gtype::kSegment);
}

TEST_F(ObjectSelector, TheMaskLetsKindsThrough) {
    struct Row {
        gobject* object;
        int bit;
    };
    gsegment* s = Segment("0", "0", "1", "0");
    auto* v = new gvector(s->p1(), s->p2());
    auto* ray = new gsemi_infinite_line(s->p1(), s->p2());
    auto* polygon = new gpolygon;
    for (gobject* o : std::vector<gobject*>{v, ray, polygon}) e.add(o);
    for (const Row& row : std::vector<Row>{{s->p1(), GeometryObjectSelector::kPoints},
                                           {Line("0", "1", "0"), GeometryObjectSelector::kLines},
                                           {ray, GeometryObjectSelector::kLines},
                                           {s, GeometryObjectSelector::kSegments},
                                           {Circle("0", "0", "1"), GeometryObjectSelector::kCircles},
                                           {Ellipse("0", "0"), GeometryObjectSelector::kCurves},
                                           {v, GeometryObjectSelector::kVectors},
                                           {polygon, 0}}) {
        GeometryObjectSelector only(&e.display_list, row.bit);
        GeometryObjectSelector others(&e.display_list, GeometryObjectSelector::kEverything & ~row.bit);
        EXPECT_EQ(only.type_selectable(row.object), row.bit != 0) << row.object->type();
        EXPECT_FALSE(others.type_selectable(row.object)) << row.object->type();
    }
}

TEST_F(ObjectSelector, SnapTargets) {
    gobject* first = nullptr;
    gobject* second = nullptr;
    GeometryObjectSelector all(&e.display_list, GeometryObjectSelector::kEverything);
    gbasic_circle* c = Circle("0", "2", "2");
    gellipse* ellipse = Ellipse("2", "0");
    EXPECT_EQ(all.get_snap_objects(Box("0", "0"), first, second), 3) << "a circle and an ellipse do not meet";
    EXPECT_EQ(first, c);
    EXPECT_EQ(second, nullptr);

    constraint_engine other;
    auto* line = new gline(s_line(R("1"), R("0"), R("0")));
    other.add(line);
    other.add(new gellipse(s_ellipse(planetest::P("2", "0"), planetest::P("4", "0"), planetest::P("2", "1"),
                                     CONIC_ELLIPSE)));
    GeometryObjectSelector lines(&other.display_list, GeometryObjectSelector::kEverything);
    EXPECT_EQ(lines.get_snap_objects(Box("0", "0"), first, second), 4);
    EXPECT_EQ(first, line);
    EXPECT_EQ(second->type(), gtype::kEllipse);

    gpoint* p = Point("0", "0");
    EXPECT_EQ(all.get_snap_objects(Box("0", "0"), first, second), 1) << "a point after two curves";
    EXPECT_EQ(first, p);
    EXPECT_EQ(second, nullptr);
    GeometryObjectSelector curves(&e.display_list, GeometryObjectSelector::kCurves);
    EXPECT_EQ(curves.get_snap_objects(Box("0", "0"), first, second), 3);
    EXPECT_EQ(first, ellipse);
    GeometryObjectSelector none(&e.display_list, GeometryObjectSelector::kMeetings);
    EXPECT_EQ(none.get_snap_objects(Box("0", "0"), first, second), 0);
    EXPECT_EQ(first, nullptr);
}

// A selected polygon always ends up in first or second, whatever the
// order.
TEST_F(ObjectSelector, SelectedObjectsKeepAPolygon) {
    gsegment* a = Segment("0", "0", "1", "0");
    gsegment* b = Segment("1", "0", "0", "1");
    gsegment* c = Segment("0", "1", "0", "0");
    auto* polygon = new gpolygon;
    for (gpoint* v : {a->p1(), a->p2(), b->p2()}) polygon->vertices.add(v);
    e.add(polygon);
    auto* hidden = Segment("5", "5", "6", "6");
    hidden->set_visible(false);
    for (gobject* o : std::vector<gobject*>{a, b, c, polygon, hidden}) o->set_selected(true);
    GeometryObjectSelector s(&e.display_list, GeometryObjectSelector::kEverything);
    gobject* first = nullptr;
    gobject* second = nullptr;
    EXPECT_EQ(s.get_selected(first, second), 4);
    EXPECT_EQ(first, polygon);
    EXPECT_EQ(second, b);
    EXPECT_EQ(s.get_selected_measurements(first, second), 0);
    EXPECT_EQ(first, nullptr);
}

TEST_F(ObjectSelector, SelectionOfOneObjectByItsKind) {
    gsegment* s = Segment("0", "0", "1", "0");
    auto* v = new gvector(s->p1(), s->p2());
    auto* ray = new gsemi_infinite_line(s->p1(), s->p2());
    for (gobject* o : std::vector<gobject*>{v, ray}) e.add(o);
    EXPECT_EQ(Current({}), -1) << "nothing selected, no closed figure";
    auto* polygon = new gpolygon;
    e.add(polygon);
    EXPECT_EQ(Current({}), 21) << "nothing selected: the closed figures' totals";
    EXPECT_EQ(Current({s->p1()}), 7);
    EXPECT_EQ(Current({s}), 1);
    EXPECT_EQ(Current({v}), 2);
    EXPECT_EQ(Current({ray}), 3);
    EXPECT_EQ(Current({Line("0", "1", "0")}), 3);
    EXPECT_EQ(Current({Circle("0", "0", "1")}), 4);
    EXPECT_EQ(Current({polygon}), 0) << "a polygon alone is many objects";
    EXPECT_EQ(Current({polygon, s->p1()}), 0);
}

TEST_F(ObjectSelector, HandleCountsItsSelector) {
    auto* selector = new GeometryObjectSelector(&e.display_list, 0);
    PGeometryObjectSelector a(selector);
    {
        PGeometryObjectSelector b(a);
        EXPECT_EQ(selector->reference_count, 2);
        {
            PGeometryObjectSelector c;
            c = b;
            EXPECT_EQ(selector->reference_count, 3);
        }
        EXPECT_EQ(selector->reference_count, 2);
    }
    EXPECT_EQ(selector->reference_count, 1);
    a.DeleteSelector();
    EXPECT_FALSE(a);
}
