// Selected lines, segments and vectors: slope (the infinity sign for a
// vertical line), direction, length and components in the measurement box,
// the constraints a typed value makes, and the display type the next one
// starts with.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <memory>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/LineGeometrySelection.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "cas/support/NumericFixture.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;

namespace {

// Angles are expected in degrees here. The order of the two points matters to the tests, since it
// gives the segment its direction.
class LineSelection : public seltest::DegreeDrawing {
protected:
    // A segment between two new points of the engine, placed.
    gsegment* Segment(const char* x1, const char* y1, const char* x2, const char* y2) {
        gpoint* a = Pt(x1, y1);
        gpoint* b = Pt(x2, y2);
        e.add(a);
        e.add(b);
        auto* s = new gsegment(a, b);
        e.add(s);
        e.resolve_constraints();
        return s;
    }
};

} // namespace

TEST_F(LineSelection, SlopeDirectionAndLengthOfSegments) {
    struct Case {
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        const char* slope;
        const char* direction;
        const char* length;
    };
    // From (1,1) to (3,5) the slope is 4/2 = 2, the direction atan(2) = 63.43495 and the length
    // sqrt(4+16) = 4.472136. Swapping the ends of a vertical segment flips the sign of its
    // infinite slope and turns 90 into 270. For (-3,-4) the slope 4/3 hides the orientation, but
    // the direction shows it: 180 + 53.1301 = 233.1301.
    for (Case c : {Case{"1", "1", "3", "5", "2", "63.43495", "4.472136"},
                   Case{"0", "0", "0", "2", "\xEE\x05", "90", "2"},
                   Case{"0", "2", "0", "0", "-\xEE\x05", "270", "2"},
                   Case{"0", "0", "-3", "-4", "1.333333", "233.1301", "5"}}) {
        SegmentGeometrySelection s(Segment(c.x1, c.y1, c.x2, c.y2));
        EXPECT_STREQ(s.AsString(kSelectSlope).Text(), c.slope) << c.x2 << "," << c.y2;
        EXPECT_STREQ(s.AsString(kSelectDirection).Text(), c.direction) << c.x2 << "," << c.y2;
        EXPECT_STREQ(s.AsString(kSelectLength).Text(), c.length) << c.x2 << "," << c.y2;
    }
    SegmentGeometrySelection s(Segment("1", "1", "3", "5"));
    EXPECT_STREQ(s.Title(kSelectSlope).Text(), "Slope");
    EXPECT_STREQ(s.Title(kSelectLength).Text(), "Length");
    EXPECT_STREQ(s.Title(kSelectName).Text(), "");
    // IsScalar takes no kind and follows the display type set before it: a length is one number,
    // an equation is not. AsScalar is checked to more digits than the rounded text shows.
    s.SetDisplayType(kSelectLength);
    EXPECT_TRUE(s.IsScalar());
    EXPECT_TRUE(Near(s.AsScalar(kSelectLength), "4.47213595499958"));
    s.SetDisplayType(kSelectEquation);
    EXPECT_FALSE(s.IsScalar());
}

TEST_F(LineSelection, SegmentBetweenWholePointsCopiesAsItsEquation) {
    struct Case {
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        const char* copied;
    };
    // Through (1,1) and (3,5) the slope is 2 and the intercept 1 - 2*1 = -1. A vertical segment
    // has no such form and is written as x=2, and a horizontal one drops the x term.
    for (Case c : {Case{"1", "1", "3", "5", "y=2\xEE\x92x-1"}, Case{"2", "-1", "2", "7", "x=2"},
                   Case{"-3", "4", "5", "4", "y=4"}}) {
        SegmentGeometrySelection s(Segment(c.x1, c.y1, c.x2, c.y2));
        CLinearMathObject math;
        s.AsMathInput(math);
        ASSERT_TRUE(math.IsValidObject());
        EXPECT_STREQ(math->ConvertToText().Text(), c.copied) << c.x2 << "," << c.y2;
    }
    // One coordinate of 0.5 is enough to lose the equation form; the copy then matches the
    // selection's own text.
    SegmentGeometrySelection off_grid(Segment("0.5", "0", "1", "1"));
    off_grid.SetDisplayType(kSelectLength);
    CLinearMathObject math;
    off_grid.AsMathInput(math);
    EXPECT_STREQ(math->ConvertToText().Text(), off_grid.AsString(0).Text());
}

TEST_F(LineSelection, TypedSlopeKeepsTheLinesOrientation) {
    // A slope of 2 fits two unit directions, (1,2)/sqrt(5) and its negative. This line's
    // orientation calls for the negative one, so both components are expected below zero.
    auto* line = new gline(s_line(R("1"), R("-1"), R("0")));
    e.add(line);
    LineGeometrySelection s(line);
    s.SetDisplayType(kSelectSlope);
    QDString two("2");
    std::unique_ptr<edge> fixed(s.CorrespondingConstraint(&two));
    ASSERT_NE(fixed, nullptr);
    const s_vector d = fixed->as_vector();
    EXPECT_TRUE(Near(d.x, "-0.447213595499958")) << planetest::S(d.x);
    EXPECT_TRUE(Near(d.y, "-0.894427190999916")) << planetest::S(d.y);
    // For a vertical line the typed sign picks the direction itself: plain infinity points up to
    // (0,1), minus infinity down to (0,-1).
    for (const char* text : {"\xEE\x05", "-\xEE\x05"}) {
        QDString typed(text);
        std::unique_ptr<edge> vertical(s.CorrespondingConstraint(&typed));
        ASSERT_NE(vertical, nullptr);
        EXPECT_TRUE(Near(vertical->as_vector().x, "0"));
        EXPECT_TRUE(Near(vertical->as_vector().y, text[0] == '-' ? "-1" : "1"));
    }
    // A finite slope this steep gets no constraint at all, so a caller has to be ready for null.
    QDString huge("10^8");
    EXPECT_EQ(s.CorrespondingConstraint(&huge), nullptr);
}

TEST_F(LineSelection, TypedLengthIsLockedAndRefusedWhenNegative) {
    gsegment* seg = Segment("0", "0", "3", "4");
    // With the first end held, a new length has to be reached by moving the second.
    seg->p1()->set_locked(true);
    SegmentGeometrySelection s(seg);
    s.SetDisplayType(kSelectLength);
    QDString negative("-1");
    EXPECT_FALSE(s.OnLockConstraint(&e, &negative));
    // The typed text is evaluated before it is used, so 2*5 locks the length at 10.
    QDString ten("2*5");
    EXPECT_TRUE(s.OnLockConstraint(&e, &ten));
    EXPECT_STREQ(s.AsString(kSelectLength).Text(), "10");
    EXPECT_TRUE(s.IsLocked(&e));
    s.OnUnlockConstraint(&e);
    EXPECT_FALSE(s.IsLocked(&e));
}

TEST_F(LineSelection, NextSegmentStartsWithTheLastDisplayTypeUntilReset) {
    gsegment* seg = Segment("0", "0", "1", "0");
    // Every check builds a fresh temporary selection, so the display type it reports must be
    // remembered outside the object. The line selection on the same segment still reports the
    // equation.
    EXPECT_EQ(SegmentGeometrySelection(seg).LastDisplayType(), kSelectLength);
    SegmentGeometrySelection(seg).SetDisplayType(kSelectSlope);
    EXPECT_EQ(SegmentGeometrySelection(seg).LastDisplayType(), kSelectSlope);
    EXPECT_EQ(LineGeometrySelection(seg).LastDisplayType(), kSelectEquation) << "each kind remembers its own";
    ResetGeometryStaticGlobals();
    EXPECT_EQ(SegmentGeometrySelection(seg).LastDisplayType(), kSelectLength);
}

TEST_F(LineSelection, VectorComponentsShowCopyAndLock) {
    gpoint* a = Pt("1", "1");
    gpoint* b = Pt("2.5", "-1");
    e.add(a);
    e.add(b);
    // The locked tail makes the result below definite: typing (3,4) puts the head at (1+3, 1+4) =
    // (4,5).
    a->set_locked(true);
    auto* v = new gvector(a, b);
    e.add(v);
    ASSERT_EQ(e.resolve_constraints(), 0);
    VectorGeometrySelection s(v);
    s.SetDisplayType(kSelectEquation);
    EXPECT_TRUE(s.IsVector());
    // The components are head minus tail, 2.5-1 = 1.5 and -1-1 = -2, and the length is
    // sqrt(2.25+4) = 2.5. Copied as math, the vector becomes a matrix of two rows.
    EXPECT_STREQ(s.AsString(kSelectEquation).Text(), "(1.5,-2)");
    EXPECT_STREQ(s.AsString(kSelectLength).Text(), "2.5");
    CLinearMathObject math;
    s.AsMathInput(math);
    EXPECT_STREQ(math->ConvertToText().Text(), "[[1.5],[-2]]");

    // One component that has no value refuses the whole pair, even though the other is a plain 1.
    QDString bad("(1,x_undefined_name)");
    EXPECT_FALSE(s.OnLockConstraint(&e, &bad));
    QDString to("(3,4)");
    EXPECT_TRUE(s.OnLockConstraint(&e, &to));
    EXPECT_EQ(XY(b), "4,5");
    EXPECT_TRUE(s.IsLocked(&e));
    s.OnUnlockConstraint(&e);
    EXPECT_FALSE(s.IsLocked(&e));
    EXPECT_EQ(VectorGeometrySelection(v).LastDisplayType(), kSelectEquation);
}

// A typed equation fixes the line's value with the line's own orientation;
// anything but a line is refused, and a drawing that cannot hold the line
// gets it back where it was.
TEST_F(LineSelection, TypedEquationFixesTheLine) {
    auto* line = new gline(s_line(R("2"), R("-1"), R("0")));
    e.add(line);
    ASSERT_EQ(e.resolve_constraints(), 0);
    LineGeometrySelection s(line);
    s.SetDisplayType(kSelectEquation);
    QDString equation("y=2x+1");
    ASSERT_TRUE(s.OnLockConstraint(&e, &equation));
    EXPECT_TRUE(Near(line->as_line().a, "0.894427190999916"));
    EXPECT_TRUE(Near(line->as_line().b, "-0.447213595499958"));
    EXPECT_TRUE(Near(line->as_line().c, "0.447213595499958"));
    EXPECT_TRUE(s.IsLocked(&e));
    s.OnUnlockConstraint(&e);
    EXPECT_FALSE(s.IsLocked(&e));

    // A circle, an unfinished equation and a matrix. The offset c is checked after each one, so a
    // refusal that still moved the line would show up.
    for (const char* text : {"x^2+y^2=1", "y=", "[[1][2]]"}) {
        QDString typed(text);
        EXPECT_FALSE(s.OnLockConstraint(&e, &typed)) << text;
        EXPECT_TRUE(Near(line->as_line().c, "0.447213595499958")) << text;
    }

    gsegment* held = Segment("0", "0", "2", "0");
    // With both ends held on y=0 the segment cannot reach y=5. The lock must fail and leave no
    // trace: the segment is not locked, c is 0 and the drawing still resolves.
    held->p1()->set_locked(true);
    held->p2()->set_locked(true);
    ASSERT_EQ(e.resolve_constraints(), 0);
    SegmentGeometrySelection h(held);
    h.SetDisplayType(kSelectEquation);
    QDString away("y=5");
    EXPECT_FALSE(h.OnLockConstraint(&e, &away));
    EXPECT_FALSE(held->locked());
    EXPECT_TRUE(Near(held->as_line().c, "0"));
    EXPECT_EQ(e.resolve_constraints(), 0);
}
