// Selected circles and arcs: radius, circumference and area (an arc's
// length and sector), the radius a typed measure gives, and which measures
// lock.
#include <gtest/gtest.h>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry/CircleGeometrySelection.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"

using namespace geomtest;

namespace {

// Checks how a selected circle or arc reports its measures and how typed text acts back on the
// figure. Figures are added to the engine e and wrapped in a CircleGeometrySelection. The display
// type picks the measure that typed text stands for, so a test sets it before GetRadius or
// OnLockConstraint. A lock that is taken changes the figure through the engine, and the tests read
// the result back from the selection or the circle itself.
class CircleSelection : public castest::NumericTest {
protected:
    void TearDown() override {
        // The geometry globals are reset first, while the numeric fixture underneath is still set
        // up.
        ResetGeometryStaticGlobals();
        castest::NumericTest::TearDown();
    }
    // A quarter arc of radius 2 about the origin.
    garc* QuarterArc() {
        gpoint* p = Pt("2", "0");
        gpoint* q = Pt("0", "2");
        gpoint* c = Pt("0", "0");
        // The three points enter the engine before the arc built on them, and the arc is resolved
        // before a selection measures it.
        for (gpoint* x : {p, q, c}) e.add(x);
        auto* arc = new garc(p, q, c);
        e.add(arc);
        e.resolve_constraints();
        return arc;
    }
    constraint_engine e;
};

} // namespace

TEST_F(CircleSelection, MeasuresOfACircleAndOfAnArc) {
    auto* circle = new gbasic_circle(s_circle(R("1"), R("0"), R("2")));
    e.add(circle);
    CircleGeometrySelection c(circle);
    // Radius 2 gives 4 pi for the area and 4 pi for the circumference, so both strings read
    // 12.56637.
    EXPECT_STREQ(c.AsString(kSelectArea).Text(), "12.56637");
    EXPECT_STREQ(c.AsString(kSelectCircumference).Text(), "12.56637");
    EXPECT_STREQ(c.AsString(kSelectRadius).Text(), "2");
    EXPECT_STREQ(c.Title(kSelectRadius).Text(), "Radius");
    c.SetDisplayType(kSelectEquation);
    EXPECT_FALSE(c.IsScalar());
    CLinearMathObject math;
    c.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    // Centre (1,0) and radius 2: (x-1)^2+y^2=4 multiplies out to x^2+y^2-2x-3=0.
    EXPECT_STREQ(math->ConvertToText().Text(), "x^(2)+y^(2)-2\xEE\x92x-3=0");
    EXPECT_EQ(math->Type(), LinearMathObject::KindVectoredRow) << "a row with raised squares, not one string";

    CircleGeometrySelection a(QuarterArc());
    // A quarter of the full circle: the sector is 4 pi/4 and the length is 4 pi/4, so both come to
    // pi.
    EXPECT_TRUE(Near(a.AsScalar(kSelectArea), "3.14159265358979"));
    EXPECT_TRUE(Near(a.AsScalar(kSelectCircumference), "3.14159265358979"));
    a.SetDisplayType(kSelectCircumference);
    QDString ten("10");
    SCReal r;
    // The typed 10 is the length of the quarter arc, not of a whole circle: 10 = r * pi/2, so r =
    // 20/pi.
    ASSERT_TRUE(a.GetRadius(&ten, r));
    EXPECT_TRUE(Near(r, "6.36619772367581")) << "20/pi";
    // A length must be a number above zero; zero, a negative value and a division by zero are
    // refused.
    for (const char* text : {"0", "-1", "1/0"}) {
        QDString typed(text);
        EXPECT_FALSE(a.GetRadius(&typed, r)) << text;
    }
}

TEST_F(CircleSelection, TypedMeasuresFixTheRadiusButNotAnArcs) {
    auto* circle = new gbasic_circle(s_circle(R("0"), R("0"), R("2")));
    e.add(circle);
    ASSERT_EQ(e.resolve_constraints(), 0);
    CircleGeometrySelection c(circle);
    c.SetDisplayType(kSelectArea);
    QDString area("28.274333882308138"); // 9 pi
    // The radius follows from the typed area: the square root of 9 pi/pi is 3.
    EXPECT_TRUE(c.OnLockConstraint(&e, &area));
    EXPECT_STREQ(c.AsString(kSelectRadius).Text(), "3");
    EXPECT_TRUE(circle->radius_fixed());
    EXPECT_TRUE(c.IsLocked(&e));
    c.OnUnlockConstraint(&e);
    EXPECT_FALSE(circle->radius_fixed());
    EXPECT_FALSE(c.IsLocked(&e));

    CircleGeometrySelection a(QuarterArc());
    a.SetDisplayType(kSelectArea);
    QDString two("2");
    // The same call that fixes a circle by its area is refused for an arc.
    EXPECT_FALSE(a.OnLockConstraint(&e, &two));
    EXPECT_FALSE(a.IsLocked(&e));
    a.SetDisplayType(kSelectRadius);
    EXPECT_TRUE(a.OnLockConstraint(&e, &two)) << "an arc's radius locks";
}

// A typed circle equation moves and fixes the circle; another figure's
// equation is refused and leaves the circle as it was.
TEST_F(CircleSelection, TypedEquationFixesCentreAndRadius) {
    auto* circle = new gbasic_circle(s_circle(R("0"), R("0"), R("2")));
    e.add(circle);
    ASSERT_EQ(e.resolve_constraints(), 0);
    CircleGeometrySelection c(circle);
    c.SetDisplayType(kSelectEquation);
    // Halving gives x^2+y^2-2x=0, that is (x-1)^2+y^2=1: centre (1,0), radius 1. The equation need
    // not be typed in normalised form.
    QDString equation("2x^2+2y^2-4x=0");
    ASSERT_TRUE(c.OnLockConstraint(&e, &equation));
    EXPECT_EQ(XY(circle), "1,0");
    EXPECT_STREQ(c.AsString(kSelectRadius).Text(), "1");
    EXPECT_TRUE(c.IsLocked(&e));
    c.OnUnlockConstraint(&e);
    EXPECT_FALSE(c.IsLocked(&e));
    // A line, an ellipse and a circle whose squared radius would be -1. The circle is unlocked by
    // now, so staying at 1,0 shows that a refused equation moves nothing.
    for (const char* text : {"y=2x", "x^2+4y^2=4", "x^2+y^2=-1"}) {
        QDString typed(text);
        EXPECT_FALSE(c.OnLockConstraint(&e, &typed)) << text;
        EXPECT_EQ(XY(circle), "1,0") << text;
    }
}
