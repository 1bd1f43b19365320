#include <gtest/gtest.h>

#include <string>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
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
    p.set_ui(gobject::kVisible, false);
    EXPECT_FALSE(p.intersects_region(Box("0.9", "0.9", "1.1", "1.1")));
    gpoint undefined(s_point(SCReal(SC_INDETERMINATE), R("1")));
    EXPECT_FALSE(undefined.intersects_region(Box("-1E99", "-1E99", "1E99", "1E99")));
}

TEST(FigureTexts, StatusTexts) {
    // A segment holds its ends by count: they live on the heap.
    gpoint* a = Pt("0", "0");
    gpoint* b = Pt("1", "0");
    a->name(QDString("A"));
    b->name(QDString("B"));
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
    EXPECT_FALSE(s.intersects_region(Box("2.5", "-0.1", "2.7", "0.1")));
    gsegment ba(b, a);
    EXPECT_TRUE(s.is_duplicate(&ba));
    b->set_exists(false);
    EXPECT_FALSE(s.intersects_region(Box("0.9", "-0.1", "1.1", "0.1")));
}
