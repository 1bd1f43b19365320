// Selections of two objects: the measures and relations they show, the
// angle the measurement box locks after folding, the locks that the
// drawing cannot take, and which pair the selector makes of two selected
// objects.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/GeometrySelectionKinds.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/graphics/PlaneReals.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "numbers/format/RealConstants.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;

namespace {

class PairSelection : public seltest::DegreeDrawing {
protected:
    gsegment* Segment(gpoint* a, gpoint* b) {
        auto* s = new gsegment(a, b);
        e.add(s);
        return s;
    }
    gline* Line(const char* a, const char* b, const char* c) {
        s_line l(R(a), R(b), R(c));
        l.normalise();
        auto* o = new gline(l);
        e.add(o);
        return o;
    }
    gbasic_circle* Circle(const char* x, const char* y, const char* r) {
        auto* c = new gbasic_circle(s_circle(R(x), R(y), R(r)));
        e.add(c);
        return c;
    }
    gellipse* Ellipse() { // x² + 4y² = 4
        auto* o = new gellipse(s_ellipse(R("1"), R("4"), R("0"), R("0"), R("0"), R("-4")));
        e.add(o);
        return o;
    }
    static std::string Text(GeometrySelection& s, uint16_t display_type) { return s.AsString(display_type).Text(); }
};

} // namespace

TEST_F(PairSelection, CircleGapsAndTangency) {
    struct Case {
        const char *x, *r1, *r2, *gap, *touching;
    };
    for (const Case& c : {Case{"1", "5", "1", "3", "No"},      // inside, one apart
                          Case{"6", "5", "1", "0", "Yes"},     // touching outside
                          Case{"4", "5", "1", "0", "Yes"},     // touching inside
                          Case{"10", "5", "1", "4", "No"},     // apart
                          Case{"5", "5", "1", "-1", "No"}}) {  // crossing
        CircleAndCircleGeometrySelection s(Circle("0", "0", c.r1), Circle(c.x, "0", c.r2));
        EXPECT_EQ(Text(s, kSelectLength), c.gap) << c.x;
        EXPECT_EQ(Text(s, kSelectTangent), c.touching) << c.x;
        EXPECT_TRUE(s.m_both_circles);
        EXPECT_EQ(Text(s, kSelectConcentric), "No");
    }
    gbasic_circle* inner = Circle("0", "0", "1");
    gbasic_circle* outer = Circle("0", "0", "2");
    CircleAndCircleGeometrySelection same(inner, outer);
    EXPECT_EQ(Text(same, kSelectConcentric), "Yes");
    // Mended: a circle that is not there touches nothing, though the gap
    // of a missing pair reads 0.
    outer->set_exists(false);
    EXPECT_EQ(Text(same, kSelectLength), "0");
    EXPECT_EQ(Text(same, kSelectTangent), "No");
    EXPECT_EQ(Text(same, kSelectConcentric), "No");
}

TEST_F(PairSelection, LineAndCircleDistanceAndEquations) {
    gline* l = Line("0", "1", "-3"); // y = 3
    LineAndCircleGeometrySelection s(l, Circle("0", "0", "2"));
    EXPECT_EQ(Text(s, kSelectLength), "1");
    EXPECT_EQ(Text(s, kSelectTangent), "No");
    EXPECT_EQ(std::string(s.Title(kSelectLength).Text()), "Length");
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_EQ(std::string(math->ConvertToText().Text()), "solve({y=3,x^2+y^2-4=0},{x,y})");
    LineAndCircleGeometrySelection touching(Line("0", "1", "-2"), Circle("0", "0", "2"));
    EXPECT_EQ(Text(touching, kSelectTangent), "Yes");
}

TEST_F(PairSelection, LineAnglesFoldAndLockTheRawAngle) {
    gline* flat = Line("0", "1", "0");                               // y = 0
    gline* steep = Line("-0.5", "0.866025403784439", "0");           // 30 degrees
    LineAndLineGeometrySelection plain(flat, steep, false);
    const std::string a = Text(plain, kSelectAngle), b = Text(plain, kSelectSuppAngle);
    EXPECT_TRUE((a == "30" && b == "150") || (a == "150" && b == "30")) << a << " " << b;
    LineAndLineGeometrySelection reversed(steep, flat, false);
    EXPECT_EQ(Text(reversed, kSelectAngle), b) << "the other line first";

    LineAndLineGeometrySelection acute(a == "150" ? flat : steep, a == "150" ? steep : flat, true);
    EXPECT_EQ(Text(acute, kSelectAngle), "30");
    EXPECT_TRUE(acute.m_folded);
    acute.SetDisplayType(kSelectAngle);
    QDString thirty("30");
    edge* held = acute.CorrespondingConstraint(&thirty);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(Near(held->value(), SCReal(real_Pi) - SCReal(real_Pi) / plane::Int(6))) << "pi - pi/6";
    delete held;

    acute.m_folded = false;
    held = acute.CorrespondingConstraint(&thirty);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(Near(held->value(), SCReal(real_Pi) / plane::Int(6)));
    delete held;

    LineAndLineGeometrySelection square(flat, Line("1", "0", "0"), true);
    EXPECT_EQ(Text(square, kSelectAngle), "90");
    EXPECT_EQ(Text(square, kSelectSuppAngle), "90");
    LineAndLineGeometrySelection parallel(flat, Line("0", "1", "-2"), true);
    EXPECT_EQ(Text(parallel, kSelectLength), "2");
}

TEST_F(PairSelection, SegmentsAtACommonEnd) {
    gpoint* s = Point("0", "0");
    gsegment* a = Segment(s, Point("1", "0"));
    gsegment* b = Segment(s, Point("-0.5", "0.866025403784439")); // 120 degrees at s
    SegmentAndSegmentGeometrySelection pair(a, b, true);
    EXPECT_EQ(Text(pair, kSelectAngle), "120");
    EXPECT_EQ(Text(pair, kSelectSuppAngle), "60");
    EXPECT_EQ(Text(pair, kSelectCongruence), "Yes");
    gsegment* shorter = Segment(Point("3", "3"), Point("3", "4.5"));
    SegmentAndSegmentGeometrySelection other(a, shorter, true);
    EXPECT_EQ(Text(other, kSelectCongruence), "No");

    gpoint* q = Point("5", "5");
    SegmentAndSegmentGeometrySelection empty(Segment(q, Point("5", "5")), a, true);
    EXPECT_TRUE(empty.AsScalar(kSelectAngle).IsError() == 14) << "a zero-length side has no angle";
}

TEST_F(PairSelection, PointOnTheEndOfASegment) {
    gpoint* a = Point("0", "0");
    gpoint* b = Point("2", "0");
    gsegment* s = Segment(a, b);
    ASSERT_EQ(e.resolve_constraints(), 0);
    PointAndLinearGeometrySelection end(a, s);
    EXPECT_EQ(Text(end, kSelectIncidence), "Yes");
    end.SetDisplayType(kSelectIncidence);
    const int edges = e.count();
    end.OnUnlockConstraint(&e);
    EXPECT_EQ(e.count(), edges) << "the segment keeps its end";
    GeometryDocument d;
    EXPECT_EQ(end.CreateAnimation(&d, s_region()), nullptr);

    PointAndLinearGeometrySelection off(Point("1", "-3"), s);
    EXPECT_EQ(Text(off, kSelectLength), "3");
    EXPECT_EQ(Text(off, kSelectIncidence), "No");
    EXPECT_EQ(std::string(off.Title(kSelectLength).Text()), "Distance");
    off.SetDisplayType(kSelectLength);
    QDString negative("-1");
    EXPECT_FALSE(off.OnLockConstraint(&e, &negative));
}

// A point pair that a rotation relates: its angle shows and locks; when the
// drawing cannot take the new angle the old one stays.
TEST_F(PairSelection, RotationOfAPointPair) {
    auto* turn = new grotation(planetest::P("0", "0"), SCReal(piby2));
    e.add(turn);
    gpoint* a = Point("1", "0");
    gpoint* b = Point("0", "1");
    e.add_transformation_image(turn, a, b);
    ASSERT_EQ(e.resolve_constraints(), 0);
    PointAndPointGeometrySelection pair(a, b);
    ASSERT_EQ(pair.Transform(), turn);
    EXPECT_EQ(Text(pair, kSelectRotation), "90");
    EXPECT_EQ(Text(pair, kSelectLength), "1.414214");
    pair.SetDisplayType(kSelectRotation);
    QDString half("45");
    ASSERT_TRUE(pair.OnLockConstraint(&e, &half));
    EXPECT_TRUE(Near(turn->amount, SCReal(piby2) / plane::Int(2)));

    // Mended: both points held where they are, the drawing cannot take 60:
    // refused, and the rotation keeps 45.
    a->set_locked(true);
    b->set_locked(true);
    ASSERT_EQ(e.resolve_constraints(), 0);
    QDString sixty("60");
    EXPECT_FALSE(pair.OnLockConstraint(&e, &sixty));
    EXPECT_TRUE(Near(turn->amount, SCReal(piby2) / plane::Int(2)));
}

// Mended: a point reads as on its curve by the drawing's edge, not by what
// the last lock answered.
TEST_F(PairSelection, PointOnACurve) {
    gellipse* ellipse = Ellipse();
    gpoint* near = Point("2", "0");
    gpoint* far = Point("5", "5");
    PointAndCurveGeometrySelection on(near, ellipse);
    EXPECT_EQ(Text(on, kSelectIncidence), "Yes");
    PointAndCurveGeometrySelection off(far, ellipse);
    off.m_locked = true;
    EXPECT_EQ(Text(off, kSelectIncidence), "No");
    e.add_no_display(new gon_curve(far, ellipse));
    EXPECT_EQ(Text(off, kSelectIncidence), "Yes");
}

TEST_F(PairSelection, SelectorPairsByKind) {
    gpoint* p = Point("0", "0");
    gpoint* q = Point("1", "1");
    gline* line = Line("0", "1", "0");
    gsegment* s = Segment(p, q);
    auto* ray = new gsemi_infinite_line(q, Point("2", "3"));
    auto* v = new gvector(p, Point("-1", "2"));
    e.add(ray);
    e.add(v);
    gbasic_circle* c1 = Circle("0", "0", "1");
    gbasic_circle* c2 = Circle("3", "0", "1");
    gellipse* ellipse = Ellipse();
    gellipse* other = new gellipse(s_ellipse(R("4"), R("1"), R("0"), R("0"), R("0"), R("-4")));
    e.add(other);
    struct Row {
        gobject *a, *b;
        int kind;
        gobject* first;
    };
    for (const Row& row : std::vector<Row>{{line, p, 13, p},
                                           {p, line, 13, p},
                                           {c1, line, 14, line},
                                           {c1, c2, 15, c1},
                                           {line, s, 16, line},
                                           {s, ray, 16, s},
                                           {ray, v, 17, ray},
                                           {p, q, 18, p},
                                           {ellipse, p, 19, p},
                                           {line, ellipse, 25, line},
                                           {c2, ellipse, 26, c2},
                                           {ellipse, other, 0, nullptr},
                                           {c1, p, 13, p}}) {
        e.display_list.select_all(false);
        row.a->set_selected(true);
        row.b->set_selected(true);
        GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
        PGeometrySelection made(selector.get_current_selection());
        ASSERT_TRUE(made) << row.kind;
        EXPECT_EQ(made->type(), row.kind) << row.a->type() << "+" << row.b->type();
        if (row.first) { EXPECT_EQ(made->Object(0), row.first) << row.kind; }
    }
}

// Each pair kind's record reads back whole through the application's
// kinds, flags included, and leaves the stream in line.
TEST_F(PairSelection, PairRecordsReadBackWhole) {
    PGeometrySelection::KindMaker previous = PGeometrySelection::SetKindMaker(&MakeGeometrySelection);
    gpoint* p = Point("1", "2");
    gpoint* q = Point("3", "4");
    gsegment* s = Segment(p, q);
    gsegment* t = Segment(q, Point("5", "0"));
    auto* folded = new SegmentAndSegmentGeometrySelection(s, t, true);
    folded->m_folded = true;
    folded->SetDisplayType(kSelectSuppAngle);
    auto* circles = new CircleAndCircleGeometrySelection(Circle("0", "0", "1"), Circle("5", "0", "1"));
    circles->AsScalar(kSelectLength);
    std::vector<PGeometrySelection> out{PGeometrySelection(folded), PGeometrySelection(circles),
                                        PGeometrySelection(new PointAndPointGeometrySelection(p, q)),
                                        PGeometrySelection(new MultiPolygonGeometrySelection(&e.display_list)),
                                        PGeometrySelection(new CircleAndConicGeometrySelection(s, t))};
    const Bytes bytes = Record([&](QDWriteFile& f) {
        for (PGeometrySelection& o : out) {
            o.Write(f);
            f.WriteInt(77);
        }
    });
    GeometryReader in(bytes);
    gobject::begin_read_collection();
    std::vector<PGeometrySelection> back;
    for (size_t i = 0; i < out.size(); ++i) {
        PGeometrySelection b;
        b.Read(in.file());
        back.push_back(b);
        EXPECT_EQ(in.file().ReadInt(), 77) << i;
    }
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    PGeometrySelection::SetKindMaker(previous);
    ASSERT_FALSE(in.file().ErrorFlag());
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_TRUE(back[i]) << i;
        EXPECT_EQ(back[i]->type(), out[i]->type()) << i;
        EXPECT_EQ(back[i]->DisplayType(), out[i]->DisplayType()) << i;
    }
    auto* segments = static_cast<SegmentAndSegmentGeometrySelection*>(back[0].Get());
    EXPECT_TRUE(segments->m_acute);
    EXPECT_TRUE(segments->m_folded);
    auto* first = dynamic_cast<gsegment*>(segments->Object(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(XY(first->p1()), "1,2");
    EXPECT_TRUE(static_cast<CircleAndCircleGeometrySelection*>(back[1].Get())->m_both_circles);
    EXPECT_EQ(XY(back[2]->Object(1)), "3,4");
    EXPECT_EQ(static_cast<MultiPolygonGeometrySelection*>(back[3].Get())->m_objects, nullptr);
}
