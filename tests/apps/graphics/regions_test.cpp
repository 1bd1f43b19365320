#include "PlaneTestSupport.h"

#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWLine.h"

using namespace planetest;

namespace {

s_region Box(const char* x0, const char* y0, const char* x1, const char* y1) {
    return s_region(R(x0), R(y0), R(x1), R(y1));
}
const s_region kSquare = Box("0", "0", "2", "2");

std::string Ends(const SWLine& l) { return S(l.start.x) + "," + S(l.start.y) + " " + S(l.end.x) + "," + S(l.end.y); }

TEST(Region, ConstructionAndGrowth) {
    const s_region sorted(P("3", "1"), P("1", "5"));
    EXPECT_EQ(Bounds(sorted), "1 3 5 1");
    EXPECT_EQ(sorted.valid, 1);
    EXPECT_EQ(Bounds(Box("0", "1", "2", "3")), "0 2 3 1");
    s_region grown;
    EXPECT_EQ(grown.valid, 0);
    grown.augment(P("5", "-1"));
    EXPECT_EQ(Bounds(grown), "5 5 -1 -1");
    EXPECT_EQ(grown.valid, 1);
    grown.augment(s_region());
    EXPECT_EQ(Bounds(grown), "5 5 -1 -1");
    grown.augment(P("7", "2"));
    EXPECT_EQ(Bounds(grown), "5 7 2 -1");
    s_region empty;
    empty.augment(kSquare);
    EXPECT_EQ(Bounds(empty), "0 2 2 0");
    s_region box;
    box.MakePickBox(P("1", "1"), R("0.5"));
    EXPECT_EQ(Bounds(box), "5E-1 1.5 1.5 5E-1");
    box.MakePickBox(P("1", "1"), R("-0.5"));
    EXPECT_EQ(Bounds(box), "5E-1 1.5 1.5 5E-1");
}

TEST(Region, MakeNonZero) {
    s_region a = Box("3", "1", "3", "2");
    a.MakeNonZero();
    EXPECT_EQ(S(a.xmax), "3.1");
    s_region b = Box("3", "1", "3.00000000001", "2");
    b.MakeNonZero();
    EXPECT_EQ(S(b.xmax), "3.1");
    s_region c = Box("3", "1", "3.001", "1");
    c.MakeNonZero();
    EXPECT_EQ(S(c.xmax) + " " + S(c.ymax), "3.001 1.1");
}

TEST(Region, ContainsWithoutTolerance) {
    EXPECT_TRUE(kSquare.contains(P("2", "2")));
    EXPECT_TRUE(kSquare.contains(P("0", "1")));
    EXPECT_FALSE(kSquare.contains(P("2.0000000001", "1")));
    EXPECT_FALSE(kSquare.IsInside(P("2.0000000001", "1")));
    EXPECT_FALSE(kSquare.contains(P("undef", "1")));
    EXPECT_FALSE(kSquare.contains(P("1", "+inf")));
}

TEST(Region, IntersectsShapes) {
    EXPECT_TRUE(kSquare.intersects(P("-1", "1"), P("3", "1")));   // through
    EXPECT_TRUE(kSquare.intersects(P("1", "1"), P("5", "5")));    // one end inside
    EXPECT_FALSE(kSquare.intersects(P("-1", "3"), P("3", "5")));  // above
    EXPECT_TRUE(kSquare.intersects(P("-1", "2.5"), P("2.5", "-1"))); // cuts a corner
    EXPECT_FALSE(kSquare.intersects(P("undef", "1"), P("3", "1")));

    const struct {
        const char *a, *b, *c;
        bool meets;
    } lines[] = {{"1", "0", "-1", true}, {"1", "0", "-3", false}, {"1", "0", "0", true}, {"1", "0", "-2", true}};
    for (const auto& l : lines)
        EXPECT_EQ(kSquare.intersects(s_line(R(l.a), R(l.b), R(l.c))), l.meets) << l.a << " " << l.b << " " << l.c;

    const struct {
        const char *x, *y, *r;
        bool meets;
    } circles[] = {{"1", "1", "0.5", true}, {"1", "1", "5", false}, {"5", "1", "1", false},
                   {"3", "1", "1.5", true}, {"3", "1", "1", true},  {"undef", "1", "1", false}};
    for (const auto& c : circles)
        EXPECT_EQ(kSquare.intersects(s_circle(R(c.x), R(c.y), R(c.r))), c.meets) << c.x << " " << c.y << " " << c.r;

    EXPECT_TRUE(kSquare.intersects(Box("2.00000000001", "0", "3", "1")));
    EXPECT_FALSE(kSquare.intersects(Box("2.001", "0", "3", "1")));
}

TEST(Region, Outcodes) {
    const SWLine any;
    EXPECT_EQ(any.setoutcode(R("-1"), R("5"), kSquare), 9);
    EXPECT_EQ(any.setoutcode(R("3"), R("-1"), kSquare), 6);
    EXPECT_EQ(any.setoutcode(R("-0.00000000001"), R("1"), kSquare), 0);
}

TEST(Region, SegmentClipping) {
    int visible = -1;
    SWLine clipped = SWLine(P("-1", "0"), P("3", "2")).Clip(kSquare, visible);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(Ends(clipped), "0,5E-1 2,1.5");

    clipped = SWLine(P("-1", "1"), P("1", "5")).Clip(kSquare, visible);
    EXPECT_EQ(visible, 0);

    const SWLine left(P("-3", "0"), P("-1", "2"));
    clipped = left.Clip(kSquare, visible);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(Ends(clipped), Ends(left));

    const SWLine undefined(P("undef", "0"), P("1", "1"));
    clipped = undefined.Clip(kSquare, visible);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(Ends(clipped), Ends(undefined));

    clipped = SWLine(P("1", "-5"), P("1", "+inf")).Clip(kSquare, visible);
    EXPECT_EQ(visible, 0);

    // A vertical segment through the square keeps its x on the way.
    clipped = SWLine(P("1", "-5"), P("1", "5")).Clip(kSquare, visible);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(Ends(clipped), "1,0 1,2");
}

TEST(Region, LineClipping) {
    const s_region wide = Box("0", "0", "2", "1");
    s_point p1, p2;
    ASSERT_TRUE(wide.Clip(R("-1"), R("1"), R("0"), p1, p2, false));
    EXPECT_EQ(S(p1.x) + "," + S(p1.y) + " " + S(p2.x) + "," + S(p2.y), "0,0 2,2");
    ASSERT_TRUE(wide.Clip(R("-1"), R("1"), R("0"), p1, p2, true));
    EXPECT_EQ(S(p1.x) + "," + S(p1.y) + " " + S(p2.x) + "," + S(p2.y), "0,0 1,1");

    p1 = P("9", "9");
    EXPECT_FALSE(kSquare.Clip(R("0"), R("1"), R("-5"), p1, p2, false));
    EXPECT_EQ(S(p1.x), "9");
    EXPECT_FALSE(kSquare.Clip(R("0"), R("0"), R("1"), p1, p2, false));
    ASSERT_TRUE(kSquare.Clip(R("1"), R("0"), R("-1"), p1, p2, false));
    EXPECT_EQ(S(p1.x) + "," + S(p1.y) + " " + S(p2.x) + "," + S(p2.y), "1,2 1,0");
}

} // namespace
