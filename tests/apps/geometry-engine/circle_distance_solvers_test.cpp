#include <gtest/gtest.h>

#include "apps/geometry-engine/ChordSolvers.h"
#include "apps/geometry-engine/CircleDistanceSolvers.h"
#include "apps/graphics/PlaneTestSupport.h"
#include "apps/graphics/SVector3D.h"

using planetest::Near;
using planetest::P;
using planetest::R;

namespace {

s_line CLn(const char* a, const char* b, const char* c) { return s_line(R(a), R(b), R(c)); }

::testing::AssertionResult CircleIs(const s_circle& k, const char* x, const char* y, const char* r) {
    if (Near(k.cx, x, "1E-10") && Near(k.cy, y, "1E-10") && Near(k.r, r, "1E-10"))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << planetest::S(k.cx) << ", " << planetest::S(k.cy) << ") r "
                                         << planetest::S(k.r);
}

const char* kRoot3 = "1.732050807568877293527";

} // namespace

TEST(CircleSolvers, ThreeLines) {
    int status = 9;
    const SCReal z;
    EXPECT_TRUE(CircleIs(circle_dl_dl_dl(CLn("1", "0", "0"), z, 1, 1, CLn("1", "0", "-4"), z, 1, -1, CLn("0", "1", "0"), z, 1, 1,
                                   status),
                   "2", "2", "2"));
    EXPECT_EQ(status, 0);
    // Three parallels: no single circle.
    EXPECT_TRUE(CircleIs(circle_dl_dl_dl(CLn("1", "0", "0"), z, 1, 1, CLn("1", "0", "-4"), z, 1, -1, CLn("1", "0", "-9"), z, 1, 1,
                                   status),
                   "0", "0", "0"));
    EXPECT_EQ(status, 1);
    // The sides ask for a circle of radius −2: refused.
    circle_dl_dl_dl(CLn("1", "0", "0"), z, 1, -1, CLn("1", "0", "-4"), z, 1, 1, CLn("0", "1", "0"), z, 1, -1, status);
    EXPECT_EQ(status, 1);
}

TEST(CircleSolvers, TheSelectorPicksOneOfTwoCircles) {
    // Through (0, 1) and (0, 3), touching y = 0 from above: (±√3, 2) r 2.
    const SCReal z;
    const s_line x_axis = CLn("0", "1", "0");
    int status = 9;
    const s_circle left = circle_dp_dp_dl(P("0", "1"), z, 1, P("0", "3"), z, 1, x_axis, z, 1, 1, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(CircleIs(left, "-1.732050807568877293527", "2", "2"));
    const s_circle right = circle_dp_dp_dl(P("0", "1"), z, 1, P("0", "3"), z, 1, x_axis, z, 1, 1, -1, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(CircleIs(right, kRoot3, "2", "2"));
    // A line the circles cannot touch from that side: none.
    circle_dp_dp_dl(P("0", "1"), z, 1, P("0", "3"), z, 1, CLn("0", "1", "-2"), z, 1, 1, 1, status);
    EXPECT_EQ(status, 1);
}

TEST(CircleSolvers, ThroughThreePointsAndFromAPointAndTwoLines) {
    const SCReal z;
    int status = 9;
    EXPECT_TRUE(CircleIs(circle_dp_dp_dp(P("1", "0"), z, 1, P("-1", "0"), z, 1, P("0", "1"), z, 1, 1, 0, status), "0",
                   "0", "1"));
    EXPECT_EQ(status, 0);
    // Through (2, 1), touching x = 0 and y = 0 from inside the quadrant:
    // r = 1 at (1, 1) or r = 5 at (5, 5).
    const s_circle a = circle_dp_dl_dl(P("2", "1"), z, 1, CLn("1", "0", "0"), z, 1, 1, CLn("0", "1", "0"), z, 1, 1, 1,
                                       status);
    EXPECT_EQ(status, 0);
    const s_circle b = circle_dp_dl_dl(P("2", "1"), z, 1, CLn("1", "0", "0"), z, 1, 1, CLn("0", "1", "0"), z, 1, 1, -1,
                                       status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE((CircleIs(a, "1", "1", "1") && CircleIs(b, "5", "5", "5")) || (CircleIs(a, "5", "5", "5") && CircleIs(b, "1", "1", "1")));
}

TEST(CircleSolvers, SideTests) {
    EXPECT_EQ(disc_c_dp_dp_dl(P("0", "0"), P("1", "0"), P("5", "1")), 1);
    EXPECT_EQ(disc_c_dp_dp_dl(P("0", "0"), P("1", "0"), P("5", "-1")), -1);
    const SCReal z;
    struct Case {
        const char *x, *y;
        int side;
    };
    // Centres in line: the left of P1 → P2 only.
    for (const Case& k : {Case{"3", "1", 1}, Case{"3", "0", -1}, Case{"3", "-1", -1}})
        EXPECT_EQ(disc_c_dp_dp_dp(P("0", "0"), z, P("1", "0"), z, P("2", "0"), z, P(k.x, k.y), z), k.side) << k.y;
    // Outside or inside the circle of equal power (here the circumcircle).
    EXPECT_EQ(disc_c_dp_dp_dp(P("1", "0"), z, P("-1", "0"), z, P("0", "1"), z, P("3", "0"), z), 1);
    EXPECT_EQ(disc_c_dp_dp_dp(P("1", "0"), z, P("-1", "0"), z, P("0", "1"), z, P("0.5", "0"), z), -1);
    EXPECT_EQ(disc_c_dp_dl_dl(P("2", "1"), CLn("1", "0", "0"), CLn("0", "1", "0"), P("1", "1")), 1);
    EXPECT_EQ(disc_c_dp_dl_dl(P("2", "1"), CLn("1", "0", "0"), CLn("0", "1", "0"), P("5", "5")), -1);
}

TEST(ChordSolvers, SingularSystemsAndDegenerateCones) {
    int singular = 9;
    const s_vector3D row(R("1"), R("2"), R("3"));
    const s_vector3D x = solvelinears(row, R("1"), row, R("1"), s_vector3D(R("0"), R("0"), R("1")), R("2"), singular);
    EXPECT_EQ(singular, 1);
    EXPECT_TRUE(x.x == SCReal() && x.y == SCReal() && x.z == SCReal());
    const s_vector3D y = solvelinears(s_vector3D(R("2"), R("0"), R("0")), R("4"), s_vector3D(R("0"), R("1"), R("0")),
                                      R("3"), s_vector3D(R("0"), R("0"), R("1")), R("-1"), singular);
    EXPECT_EQ(singular, 0);
    EXPECT_TRUE(Near(y.x, "2") && Near(y.y, "3") && Near(y.z, "-1"));
    // A cylinder of radius 0 about (1, 1) met by x = 1, y = 1: the whole
    // vertical line, a degenerate system; nothing breaks.
    s_vector3D p1, p2;
    int flag = 0;
    gspecialhchord(s_vector3D(R("1"), R("0"), R("0")), R("1"), s_vector3D(R("0"), R("1"), R("0")), R("1"),
                   s_vector3D(R("1"), R("1"), R("0")), R("0"), 0, p1, p2, flag);
}
