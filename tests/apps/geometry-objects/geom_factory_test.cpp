// Figures made from expressions: which object each text gives under the two
// switches, the figures added to a drawing (polygons, data plots), records
// the classifier never gives, and the automatic view of a drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/Graph.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graphics/SWInterval.h"
#include "cas/support/NumericFixture.h"

using namespace geomtest;

namespace {

std::string Num(const SCReal& v) { return v.AsRoundedString(6).Text(); }

// "line a,b,c", "circle x,y,r", "conic <type>", "point x,y size n" or
// "none"; the object is deleted.
std::string Made(gobject* o) {
    if (!o) return "none";
    std::string s;
    switch (o->type()) {
    case gtype::kLine:
        s = "line " + Num(o->as_line().a) + "," + Num(o->as_line().b) + "," + Num(o->as_line().c);
        break;
    case gtype::kBasicCircle:
        s = "circle " + Num(o->as_circle().cx) + "," + Num(o->as_circle().cy) + "," + Num(o->as_circle().r);
        break;
    case gtype::kEllipse:
        s = "conic " + std::to_string(static_cast<gellipse*>(o)->conic.type);
        break;
    case gtype::kPoint:
        s = "point " + Num(o->as_point().x) + "," + Num(o->as_point().y) + " size " + std::to_string(o->thickness());
        break;
    default:
        s = "type " + std::to_string(o->type());
    }
    SCGObject drop(o);
    return s;
}

// The types of the drawing's objects in order, e.g. "7 7 10".
std::string Types(constraint_engine& e) {
    std::string s;
    for (gobject* o : e.display_list.live()) s += (s.empty() ? "" : " ") + std::to_string(o->type());
    return s;
}

class GeomFactoryTest : public castest::NumericTest {};

} // namespace

TEST_F(GeomFactoryTest, ObjectsFromText) {
    struct Row {
        const char* text;
        bool functionsOnly, asEquation;
        const char* made;
    };
    for (const Row& row : std::vector<Row>{
             {"x^2+y^2=4", false, false, "circle 0,0,2"},
             {"2x^2+2y^2-4x=0", false, false, "circle 1,0,1"},
             {"x^2+y^2=-1", false, false, "none"},
             {"x^2+y^2=0", false, false, "none"},
             {"x^2+4y^2=4", false, false, "conic 0"},
             {"x^2-y^2=1", false, false, "conic 1"},
             {"y=x^2", false, true, "conic 2"},
             {"y=2x+1", false, false, "line -0.894427,0.447214,-0.447214"},
             {"3", false, false, "line 0,-1,3"},
             {"[[1][2]]", false, false, "point 1,2 size 2"},
             {"[[1,2]]", true, false, "point 1,2 size 2"},
             {"[[10^8][2]]", false, false, "none"},
             {"[[1,2,3][4,5,6]]", false, false, "none"},
             {"2+", false, false, "none"},
             {"", false, false, "none"},
         }) {
        GeomFactory f(row.text, row.functionsOnly, row.asEquation);
        EXPECT_EQ(Made(f.CreateObject()), row.made) << row.text;
    }
}

// Graphs: y = f(x) as a function unless read as an equation, an
// expression in the angle as a polar graph over a whole turn, a column of
// two expressions in t as a parametric curve over [0, 1].
TEST_F(GeomFactoryTest, GraphsFromText) {
    struct Row {
        const char* text;
        bool functionsOnly, asEquation;
        geometry_type made;
    };
    for (const Row& row : std::vector<Row>{{"y=x^2", false, false, gtype::kFunction},
                                           {"2x+1", true, false, gtype::kFunction},
                                           {"r=2\xED\x6E", false, false, gtype::kPolar},
                                           {"[[t][t^2]]", false, false, gtype::kParametric}}) {
        GeomFactory f(row.text, row.functionsOnly, row.asEquation);
        SCGObject made(f.CreateObject());
        ASSERT_NE(as_gobject(made), nullptr) << row.text;
        EXPECT_EQ(as_gobject(made)->type(), row.made) << row.text;
        auto* g = dynamic_cast<ggraph*>(as_gobject(made));
        ASSERT_TRUE(g && g->graph()) << row.text;
        const SWInterval range = g->graph()->ParameterDomain();
        if (row.made == gtype::kPolar) { EXPECT_EQ(Num(range.hi), "6.28319"); }
        if (row.made == gtype::kParametric) { EXPECT_EQ(Num(range.lo) + " " + Num(range.hi), "0 1"); }
    }
    constraint_engine e;
    EXPECT_TRUE(GeomFactory("x^3", false, false).CreateObject(&e));
    EXPECT_EQ(Types(e), "17");
}

TEST_F(GeomFactoryTest, PolygonsAndDataPlotsGoIntoTheDrawing) {
    constraint_engine e;
    EXPECT_TRUE(GeomFactory("[[0,4,0][0,0,3]]", false, false).CreateObject(&e));
    EXPECT_EQ(Types(e), "7 7 10 7 10 10");
    const std::vector<gobject*> made = e.display_list.live();
    auto* closing = dynamic_cast<gsegment*>(made.back());
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->p1(), made[3]);
    EXPECT_EQ(closing->p2(), made[0]);
    EXPECT_EQ(XY(made[3]), "0,3");

    constraint_engine plotted;
    EXPECT_TRUE(GeomFactory("[[1,2][3,4][5,1/2]]", false, false).CreateObject(&plotted));
    ASSERT_EQ(Types(plotted), "18");
    auto* plot = static_cast<gpointplot*>(plotted.display_list.live()[0]);
    ASSERT_EQ(plot->point_count(), 3);
    EXPECT_EQ(Num(plot->point_at(2).y), "0.5");

    constraint_engine none;
    EXPECT_FALSE(GeomFactory("[[1,2][3,4]]", false, false).CreateObject(&none));
    EXPECT_FALSE(GeomFactory("x^2+a", false, false).CreateObject(&none));
    EXPECT_TRUE(GeomFactory("x^2+y^2=9", false, false).CreateObject(&none));
    EXPECT_EQ(Types(none), "4");
}

// A vertex out of range spoils a polygon; in a data plot the coordinate
// becomes 0.
TEST_F(GeomFactoryTest, OutOfRangeEntries) {
    constraint_engine e;
    EXPECT_FALSE(GeomFactory("[[0,10^8,0][0,0,3]]", false, false).CreateObject(&e));
    EXPECT_EQ(Types(e), "");
    EXPECT_TRUE(GeomFactory("[[1,2][10^8,4][5,6]]", false, false).CreateObject(&e));
    ASSERT_EQ(Types(e), "18");
    auto* plot = static_cast<gpointplot*>(e.display_list.live()[0]);
    ASSERT_EQ(plot->point_count(), 3);
    EXPECT_EQ(Num(plot->point_at(1).x), "0");
    EXPECT_EQ(Num(plot->point_at(1).y), "4");
}

// Conic records the classifier does not give: a linear one whose normal is
// too short for a line makes nothing, a long enough one a normalised line.
TEST_F(GeomFactoryTest, ConicRecordsThatAreLines) {
    auto conic = [](const char* d, const char* e, const char* f) {
        Alg2GeomRecord r;
        r.kind = a2g::kConic;
        const char* k[6] = {"0", "0", "0", d, e, f};
        for (int i = 0; i < 6; ++i) Alg2GeomSetSlot(r, i, R(k[i]).Value());
        return Made(GeomFactory(r).CreateObject());
    };
    EXPECT_EQ(conic("3", "4", "10"), "line 0.6,0.8,2");
    EXPECT_EQ(conic("0", "0", "1"), "none");
    EXPECT_EQ(conic("1E-12", "0", "1"), "none");
    EXPECT_EQ(conic("1E8", "0", "1"), "none");
}

// The automatic view: the objects' box, widened where it is narrow.
TEST_F(GeomFactoryTest, AutomaticViewOfADrawing) {
    auto view = [](constraint_engine& e) {
        GeometryView v(&e.display_list);
        SWInterval d, r;
        v.AutoDomainRange(d, r);
        return "[" + Num(d.lo) + "," + Num(d.hi) + "] [" + Num(r.lo) + "," + Num(r.hi) + "]";
    };
    constraint_engine empty;
    EXPECT_EQ(view(empty), "[-10,10] [-10,10]");

    constraint_engine point;
    point.add(Pt("1", "1"));
    EXPECT_EQ(view(point), "[-4,6] [0.9,1.1]");

    constraint_engine segment;
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("10", "0");
    segment.add(a);
    segment.add(b);
    segment.add(new gsegment(a, b));
    EXPECT_EQ(view(segment), "[0,10] [-0.1,0.1]");

    constraint_engine far;
    far.add(Pt("0", "0"));
    far.add(Pt("300000", "5"));
    EXPECT_EQ(view(far), "[0,100000] [0,5]");
}
