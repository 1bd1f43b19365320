/*
 * Builds points, segments, lines, vectors and rays from decimal strings and checks what a user
 * meets on screen: the size of a point's dot, the status texts, the barbs of a vector and whether
 * a small box picks a figure. The figures are asked directly for a radius, a text, barb ends or a
 * yes or no for a box, without drawing. Figures with two ends take heap points made by Pt, so one
 * pair of points can serve several figures in a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/graphics/LineMeets.h"

using namespace geomtest;
using planetest::P;
using planetest::S;

namespace {

std::string T(const QDString& s) { return s.Text(); }

s_region Box(const char* x0, const char* y0, const char* x1, const char* y1) { return s_region(P(x0, y0), P(x1, y1)); }

} // namespace

TEST(PointDisplay, DotRadiusFollowsThicknessAndSelection) {
    struct Case {
        int thickness;
        bool selected;
        int radius;
    };
    // The rows fit max(thickness, 1) + 1, plus 1 when selected: thickness 0 gives 2 just as 1
    // does, and 3 selected gives 3 + 1 + 1 = 5.
    for (const Case& c : {Case{0, false, 2}, Case{1, false, 2}, Case{1, true, 3}, Case{3, false, 4},
                          Case{3, true, 5}, Case{0, true, 3}}) {
        gpoint p(P("0", "0"));
        p.set_thickness(c.thickness);
        p.set_selected(c.selected);
        EXPECT_EQ(p.dot_radius(), c.radius) << c.thickness << " " << c.selected;
    }
}

TEST(PointDisplay, PickNeedsAShownNumericPointInTheBox) {
    gpoint p(P("1", "1"));
    EXPECT_TRUE(p.intersects_region(Box("0.9", "0.9", "1.1", "1.1")));
    EXPECT_FALSE(p.intersects_region(Box("1.2", "0.9", "1.4", "1.1")));
    // Same box as the first hit, so the miss can only come from the visibility flag.
    p.set_ui(gobject::kVisible, false);
    EXPECT_FALSE(p.intersects_region(Box("0.9", "0.9", "1.1", "1.1")));
    // The box is wide enough for ordinary coordinates, so it is the indeterminate x that has to
    // rule the point out.
    gpoint undefined(s_point(SCReal(SC_INDETERMINATE), R("1")));
    EXPECT_FALSE(undefined.intersects_region(Box("-1E99", "-1E99", "1E99", "1E99")));
}

TEST(FigureTexts, StatusTexts) {
    // A segment holds its ends by count: they live on the heap.
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    a->name(QDString("A"));
    b->name(QDString("B"));
    // The segment gets no name of its own: its texts are put together from the names of its ends.
    gsegment ab(a, b);
    gline g(line_tp_tp(P("0", "0"), P("1", "1"), s_line()));
    g.name(QDString("g"));
    const std::pair<std::string, std::string> cases[] = {
        {T(a->StringInfo()), "Point A"}, {T(a->SnapToString()), "Snap toA"}, {T(ab.StringInfo()), "AB"},
        {T(ab.SnapToString()), "Snap toAB"}, {T(g.StringInfo()), "Line"}, {T(g.SnapToString()), "Snap to Line"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(FigureTexts, RisingLineInNormalForm) {
    // y = x + 1 through (0, 1) and (1, 2).
    const s_line l = line_tp_tp(P("0", "1"), P("1", "2"), s_line());
    // This is 1/√2. The line -x + y - 1 = 0 is divided by the length √2 of its normal (-1, 1),
    // which gives (-h, h, -h); at (0, 1) that is h - h = 0.
    const SCReal h = R("0.70710678118654752440084");
    EXPECT_TRUE(Near(l.a, -h, "1E-14")) << S(l.a);
    EXPECT_TRUE(Near(l.b, h, "1E-14")) << S(l.b);
    EXPECT_TRUE(Near(l.c, -h, "1E-14")) << S(l.c);
}

TEST(SegmentPick, CrossesTheBoxOnlyBetweenItsEnds) {
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("2", "0");
    gsegment s(a, b);
    EXPECT_TRUE(s.intersects_region(Box("0.9", "-0.1", "1.1", "0.1")));
    // The box lies on the line y = 0 that carries the segment, but past the end at x = 2.
    EXPECT_FALSE(s.intersects_region(Box("2.5", "-0.1", "2.7", "0.1")));
    gsegment ba(b, a);
    EXPECT_TRUE(s.is_duplicate(&ba));
    // Only the end is changed, not the segment: a figure whose end no longer exists cannot be
    // picked, even by the box that hit before.
    b->set_exists(false);
    EXPECT_FALSE(s.intersects_region(Box("0.9", "-0.1", "1.1", "0.1")));
}

namespace {

// A vector from (0, 0) to (len, 0) of a thickness.
struct Arrow {
    gpoint* a = Pt("0", "0");
    gpoint* b;
    gvector v;
    // Fields are initialised in the order they are declared, so a and b must stay above v, which
    // is built from both.
    Arrow(const char* len, int thickness) : b(Pt(len, "0")), v(a, b) { v.set_thickness(thickness); }
};

} // namespace

TEST(VectorDisplay, BarbsReachBackAndSidewaysByThickness) {
    struct Case {
        int thickness;
        // Both are in drawing units, not pixels: 1.8 at a pixel of 0.1 is 18 pixels. The side
        // reach is half the back reach in each row, and thickness 4 stands out with barbs twice as
        // long as those of 5.
        const char *back, *side;
    };
    // One pixel is 0.1: at thickness 1 the barbs end 12 pixels back from
    // the tip and 6 to each side.
    for (const Case& c : {Case{0, "1.2", "0.6"}, Case{1, "1.2", "0.6"}, Case{3, "1.8", "0.9"}, Case{5, "2.4", "1.2"},
                          Case{4, "4.8", "2.4"}}) {
        Arrow arrow("10", c.thickness);
        s_point left, right;
        ASSERT_TRUE(arrow.v.barb_ends(R("0.1"), left, right)) << c.thickness;
        // With the vector pointing along +x, left is the barb with negative y: at thickness 1 the
        // ends are (8.8, -0.6) and (8.8, 0.6).
        EXPECT_TRUE(Near(left.x, R("10") - R(c.back))) << c.thickness << " " << S(left.x);
        EXPECT_TRUE(Near(left.y, -R(c.side))) << c.thickness << " " << S(left.y);
        EXPECT_TRUE(Near(right.x, R("10") - R(c.back))) << c.thickness;
        EXPECT_TRUE(Near(right.y, R(c.side))) << c.thickness;
    }
    // Five pixels or less: a bare shaft.
    s_point left, right;
    // The limit itself counts as too short: 0.5 / 0.1 is exactly 5 pixels and gives no barbs, 5.1
    // pixels gives them.
    EXPECT_FALSE(Arrow("0.5", 1).v.barb_ends(R("0.1"), left, right));
    EXPECT_TRUE(Arrow("0.51", 1).v.barb_ends(R("0.1"), left, right));
}

TEST(VectorDisplay, DuplicatesTextsAndRecords) {
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    a->name(QDString("A"));
    b->name(QDString("B"));
    gvector ab(a, b), ba(b, a), ab2(a, b);
    gsegment sab(a, b), sba(b, a);
    gsemi_infinite_line rab(a, b), rba(b, a);
    struct Case {
        gobject *x, *y;
        bool same;
    };
    // Swapping the ends leaves a segment the same but makes a different vector, and a vector never
    // matches a segment on the same two points.
    for (const Case& c : {Case{&sab, &sba, true}, Case{&ab, &ba, false}, Case{&ab, &ab2, true},
                          Case{&rab, &rba, true}, Case{&ab, &sab, false}})
        EXPECT_EQ(c.x->is_duplicate(c.y), c.same) << c.x->type() << " " << c.y->type();
    ab.name(QDString("r"));
    rab.name(QDString("s"));
    EXPECT_EQ(T(ab.StringInfo()), "Vector r");
    EXPECT_EQ(T(ab.SnapToString()), "Snap to Vectorr");
    EXPECT_EQ(T(rab.StringInfo()), "Ray s");
    EXPECT_EQ(T(rab.SnapToString()), "Snap to Lines");
    // The factory gives both back by their codes.
    gobject_factory factory;
    for (int code : {gtype::kVector, gtype::kRay}) {
        std::unique_ptr<QDSequenceableObject> made(factory.CreateObjectOfType(code));
        ASSERT_NE(made, nullptr) << code;
        EXPECT_EQ(static_cast<gobject*>(made.get())->type(), code);
    }
}

TEST(RayPick, OnlyAheadOfItsStart) {
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    gsemi_infinite_line r(a, b);
    struct Case {
        const char* x;
        bool hit;
    };
    // The ray starts at 0 and passes through 1. The box around 3 is beyond the second point and
    // still hits, where a segment would miss; -2 is behind the start.
    for (const Case& c : {Case{"0.5", true}, Case{"3", true}, Case{"-2", false}}) {
        const SCReal x = R(c.x);
        EXPECT_EQ(r.intersects_region(s_region(s_point(x - R("0.1"), R("-0.1")), s_point(x + R("0.1"), R("0.1")))),
                  c.hit)
            << c.x;
    }
}
