/*
 * Checks plane geometry on small hand-worked cases: signed distances, line crossings, angles and
 * segment meetings. L, C and the support helpers build lines, circles, points and numbers from
 * decimal text, and S turns a result back into text, so exact results are compared as strings
 * while irrational ones go through Near. Most checks fix a sign or a degenerate case, not just a
 * size.
 */
#include "PlaneTestSupport.h"

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/SegmentCrossing.h"

using namespace planetest;

namespace {

// The line is a·x + b·y + c = 0, so L("0", "1", "-1") is y = 1.
s_line L(const char* a, const char* b, const char* c) { return s_line(R(a), R(b), R(c)); }
s_circle C(const char* x, const char* y, const char* r) { return s_circle(R(x), R(y), R(r)); }

TEST(PlaneDistance, PointsLinesSegmentsAndCircles) {
    EXPECT_EQ(S(distance(P("0", "0"), P("3", "4"))), "5");
    // Points 1E-8 apart count as the same point: the result is exactly 0.
    EXPECT_EQ(S(distance(P("0", "0"), P("1E-8", "0"))), "0");
    EXPECT_EQ(S(distance(P("2", "5"), L("0", "1", "-1"))), "4");
    // The same line as above with doubled coefficients gives 2·5 - 2 = 8: the equation's value is
    // not divided by the normal's length.
    EXPECT_EQ(S(distance(P("2", "5"), L("0", "2", "-2"))), "8");
    EXPECT_EQ(S(distance(P("2", "-3"), L("0", "1", "-1"))), "-4");
    // A point inside a circle also gets a positive distance, 5 - 3 = 2.
    EXPECT_EQ(S(distance(P("0", "3"), C("0", "0", "5"))), "2");
    EXPECT_EQ(S(distance(P("0", "8"), C("0", "0", "5"))), "3");
    EXPECT_EQ(S(distance(P("1", "1"), P("0", "0"), P("2", "0"))), "1");
    // The foot of the perpendicular lies past the segment's end, so the distance runs to (2, 0)
    // and is √2.
    EXPECT_TRUE(Near(distance(P("3", "1"), P("0", "0"), P("2", "0")), "1.41421356237310", "1E-13"));
    EXPECT_EQ(S(distance(P("4", "5"), P("1", "1"), P("1", "1"))), "5");
    EXPECT_EQ(S(distance(L("0", "1", "0"), C("0", "3", "1"))), "2");
    // Negative when the line cuts the circle: 3 - 5 = -2.
    EXPECT_EQ(S(distance(L("0", "1", "0"), C("0", "3", "5"))), "-2");
}

TEST(PlaneDistance, ParallelLinesAndCircles) {
    EXPECT_EQ(S(distance(L("0", "1", "-1"), L("0", "1", "-4"))), "-3");
    // The sign follows the second line's normal: at y = 1, y - 4 gives -3 and -y + 4 gives 3.
    EXPECT_EQ(S(distance(L("0", "1", "-1"), L("0", "-1", "4"))), "3");
    EXPECT_EQ(S(distance(L("0", "1", "-1"), L("1", "0", "-4"))), "0");
    EXPECT_EQ(S(distance(L("0", "1", "-1"), L("0", "1", "-1"))), "0");
    EXPECT_EQ(S(distance(C("0", "0", "2"), C("10", "0", "3"))), "5");
    // For nested circles it is the gap between the rims, 10 - 3 - 2 = 5, in either order of
    // arguments.
    EXPECT_EQ(S(distance(C("0", "0", "10"), C("3", "0", "2"))), "5");
    EXPECT_EQ(S(distance(C("3", "0", "2"), C("0", "0", "10"))), "5");
    EXPECT_EQ(S(distance(C("0", "0", "2"), C("3", "0", "2"))), "-1");
}

TEST(PlaneDistance, LineCrossingConstruction) {
    // Starts at a value that is neither result code, so the check for 0 proves that the call wrote
    // it.
    int fail = 7;
    s_point p = point_tl_tl(L("1", "0", "-2"), L("0", "1", "-3"), fail, s_point());
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(S(p.x) + " " + S(p.y), "2 3");
    // The same line, written with the opposite normal: the hint's foot.
    p = point_tl_tl(L("0", "1", "-1"), L("0", "-2", "2"), fail, P("5", "7"));
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(S(p.x) + " " + S(p.y), "5 1");
    point_tl_tl(L("0", "1", "-1"), L("0", "1", "-2"), fail, s_point());
    EXPECT_EQ(fail, 1);
    p = projectpointonline(P("3", "4"), L("0.6", "0.8", "0"));
    EXPECT_TRUE(Near(p.x, "0") && Near(p.y, "0"));
}

TEST(PlaneDistance, Between) {
    EXPECT_TRUE(between(P("1", "1"), P("0", "0"), P("2", "2")));
    EXPECT_FALSE(between(P("3", "3"), P("0", "0"), P("2", "2")));
    EXPECT_TRUE(between(P("0", "0"), P("0", "0"), P("2", "2")));
    EXPECT_TRUE(between(P("2", "2"), P("0", "0"), P("2", "2")));
    EXPECT_FALSE(between(P("undef", "1"), P("0", "0"), P("2", "2")));
}

TEST(PlaneAngle, VectorsLinesAndCorners) {
    const SCReal pi(real_Pi);
    const SCReal halfPi = pi * R("0.5");
    EXPECT_TRUE(Near(angle(s_vector(R("1"), R("0")), s_vector(R("0"), R("1"))), halfPi));
    EXPECT_TRUE(Near(angle(s_vector(R("0"), R("1")), s_vector(R("1"), R("0"))), pi * R("1.5")));
    EXPECT_EQ(S(angle(s_vector(R("1"), R("0")), s_vector(R("1"), R("0")))), "0");
    // A line's angle is that of its normal (a, b); here (0, -1) points straight down.
    EXPECT_TRUE(Near(angle(L("0", "-1", "0")), pi * R("1.5")));
    EXPECT_EQ(S(angle(L("1", "0", "0"))), "0");
    EXPECT_TRUE(Near(angle(P("1", "0"), P("0", "0"), P("0", "1")), halfPi));
    EXPECT_EQ(S(angle(P("1", "0"), P("0", "0"), P("-1", "0"))), S(pi));
    // A corner whose arm has no length gives 0.
    EXPECT_EQ(S(angle(P("0", "0"), P("0", "0"), P("-1", "0"))), "0");
}

// In these cases 2 means that an end of the second segment lies on the first, and 1 that they meet
// otherwise, even when the second covers the first. Parallel, separate, undefined and infinite
// input gives 0.
TEST(SegmentCrossing, Codes) {
    const struct {
        const char *x1, *y1, *x2, *y2, *x3, *y3, *x4, *y4;
        int code;
    } cases[] = {
        {"0", "0", "2", "2", "0", "2", "2", "0", 1},   {"0", "0", "2", "2", "1", "1", "3", "0", 2},
        {"0", "0", "2", "0", "1", "0", "3", "0", 2},   {"0", "0", "2", "0", "-1", "0", "3", "0", 1},
        {"0", "0", "2", "0", "0", "1", "2", "1", 0},   {"0", "0", "1", "0", "2", "-1", "2", "1", 0},
        {"0", "0", "2", "2", "undef", "2", "2", "0", 0}, {"0", "0", "2", "2", "+inf", "2", "2", "0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line_intersects_line(P(c.x1, c.y1), P(c.x2, c.y2), P(c.x3, c.y3), P(c.x4, c.y4)), c.code)
            << c.x3 << "," << c.y3 << " " << c.x4 << "," << c.y4;
}

} // namespace
