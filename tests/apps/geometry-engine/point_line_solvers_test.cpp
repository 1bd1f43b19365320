/*
 * Checks the solvers that construct points and lines from distances, angles and incidences against
 * values that can be worked out by hand. Where a problem has two solutions, a side or branch of 1
 * or -1 picks one; a hint point or a fallback line settles cases without a definite direction.
 * Most solvers that can fail report through a status argument, where 0 means solved, and they
 * return a usable point or line even when it is not 0. Tests set the status to 9 beforehand, a
 * value none of them expects, so a solver that forgets to write it is noticed.
 */
#include <gtest/gtest.h>

#include "apps/geometry-engine/PointLineSolvers.h"
#include "apps/graphics/PlaneTestSupport.h"

using planetest::Near;
using planetest::P;
using planetest::R;

namespace {

// The coefficients belong to ax + by + c = 0, so 1, 0, -2 is the line x = 2. The direction of (a,
// b) matters too, as it decides which side has positive distances.
s_line Ln(const char* a, const char* b, const char* c) { return s_line(R(a), R(b), R(c)); }

::testing::AssertionResult PointAt(const s_point& p, const char* x, const char* y) {
    if (Near(p.x, x) && Near(p.y, y)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << planetest::S(p.x) << ", " << planetest::S(p.y) << ")";
}

::testing::AssertionResult LineIs(const s_line& l, const char* a, const char* b, const char* c) {
    // The coefficients are compared one by one, so the same line with its normal reversed counts
    // as different: 0, 1, 0 does not match 0, -1, 0.
    if (Near(l.a, a) && Near(l.b, b) && Near(l.c, c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << planetest::S(l.a) << ", " << planetest::S(l.b) << ", "
                                         << planetest::S(l.c) << ")";
}

// This is the square root of 0.75. Unit circles with centres 1 apart cross at x = 0.5, where y
// squared is 1 - 0.25.
const char* kRoot075 = "0.8660254037844386467637";

} // namespace

TEST(PointSolvers, TwoCirclesMeetBySide) {
    // Side 1 lies to the left when looking from the first centre to the second, which is positive
    // y here. Touching circles give the same point for either side, with status 0. Circles that
    // are apart give -1.
    struct Case {
        const char *x2, *r2;
        int side;
        const char *x, *y;
        int status;
    };
    const Case cases[] = {
        {"2", "1", 1, "1", "0", 0},       // touching outside
        {"2", "1", -1, "1", "0", 0},
        {"3", "1", 1, "0", "0", -1},      // apart
        {"1", "1", 1, "0.5", kRoot075, 0},
        {"1", "1", -1, "0.5", "-0.8660254037844386467637", 0},
        {"0.5", "0.5", 1, "1", "0", 0},   // touching inside
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.x2) + " r " + k.r2 + " side " + std::to_string(k.side));
        int status = 9;
        const s_point p = point_dp_dp(P("0", "0"), R("1"), P(k.x2, "0"), R(k.r2), k.side, status, P("0", "5"));
        EXPECT_EQ(status, k.status);
        EXPECT_TRUE(PointAt(p, k.x, k.y));
    }
    // Concentric: the point of the first circle towards the hint; an error
    // unless the circles are the same.
    int status = 9;
    // The hint (1, 7) lies straight above the centre (1, 1), so a radius of 2 leads to (1, 3).
    // Different radii give the same point, and only the status tells that it is no solution.
    EXPECT_TRUE(PointAt(point_dp_dp(P("1", "1"), R("2"), P("1", "1"), R("2"), 1, status, P("1", "7")), "1", "3"));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(PointAt(point_dp_dp(P("1", "1"), R("2"), P("1", "1"), R("3"), 1, status, P("1", "7")), "1", "3"));
    EXPECT_EQ(status, -1);
}

TEST(PointSolvers, ACircleMeetsALine) {
    // The line y = 2 misses the unit circle; the result is then its point nearest to the centre,
    // with status -1. For a normal pointing up, side 1 is the crossing at negative x.
    struct Case {
        const char* c;
        int side;
        const char *x, *y;
        int status;
    };
    const Case cases[] = {
        {"-2", 1, "0", "2", -1},
        {"-1", 1, "0", "1", 0},
        {"-0.5", 1, "-0.8660254037844386467637", "0.5", 0},
        {"-0.5", -1, kRoot075, "0.5", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("y = ") + k.c + " side " + std::to_string(k.side));
        int status = 9;
        EXPECT_TRUE(PointAt(point_dp_tl(P("0", "0"), R("1"), Ln("0", "1", k.c), k.side, status), k.x, k.y));
        EXPECT_EQ(status, k.status);
    }
    int status = 9;
    // The parallel y = 0.5 of y = 0.
    EXPECT_TRUE(PointAt(point_dp_dl(P("0", "0"), R("1"), Ln("0", "1", "0"), R("0.5"), 1, status), "-0.8660254037844386467637",
                   "0.5"));
    EXPECT_EQ(status, 0);
}

TEST(PointSolvers, LinesMeetUnlessNearlyParallel) {
    int status = 9;
    EXPECT_TRUE(PointAt(point_tl_tl(Ln("1", "0", "-2"), Ln("0", "1", "-3"), status, P("0", "0")), "2", "3"));
    EXPECT_EQ(status, 0);
    // Normals (1, 0) and (1, 5e-7): the determinant is 5e-7.
    point_tl_tl(Ln("1", "0", "0"), Ln("1", "5E-7", "-1"), status, P("0", "0"));
    // A determinant this small counts as parallel, so the far-off crossing is not accepted as a
    // solution.
    EXPECT_EQ(status, 1);
    // Both arguments describe x = 1 with opposite normals. Every point of it would do, so the hint
    // (5, 5) is dropped onto the line and the status is 0.
    EXPECT_TRUE(PointAt(point_tl_tl(Ln("1", "0", "-1"), Ln("-1", "0", "1"), status, P("5", "5")), "1", "5"));
    EXPECT_EQ(status, 0);
    // At signed distances from two lines.
    EXPECT_TRUE(PointAt(point_dl_dl(Ln("1", "0", "0"), R("2"), Ln("0", "1", "0"), R("-1"), status, P("0", "0")), "2", "-1"));
}

TEST(PointSolvers, PointsAtADistance) {
    // The hint equals the centre and gives no direction, so the point is placed along positive x:
    // 1 + 2 = 3.
    EXPECT_TRUE(PointAt(point_dp(P("1", "1"), R("2"), P("1", "1")), "3", "1"));
    EXPECT_TRUE(PointAt(point_dp(P("0", "0"), R("5"), P("0", "-2")), "0", "-5"));
    // The distance is signed by the line's normal. The hint supplies only x = 7; although it lies
    // below the line, the result lies above.
    EXPECT_TRUE(PointAt(point_dl(Ln("0", "1", "0"), R("2"), P("7", "-4")), "7", "2"));
}

TEST(LineSolvers, LinesThroughAtAngleAndOffset) {
    // The fallback is the line y = 0 with its normal up. Branch 0 nevertheless gives the same
    // result as branch -1 for these points.
    const s_line fallback = Ln("0", "1", "0");
    EXPECT_TRUE(LineIs(line_tp_tp(P("0", "0"), P("2", "0"), 1, fallback), "0", "1", "0"));
    EXPECT_TRUE(LineIs(line_tp_tp(P("0", "0"), P("2", "0"), -1, fallback), "0", "-1", "0"));
    EXPECT_TRUE(LineIs(line_tp_tp(P("0", "0"), P("2", "0"), 0, fallback), "0", "-1", "0"));
    // Coincident points: the fallback's normal through the point.
    EXPECT_TRUE(LineIs(line_tp_tp(P("3", "3"), P("3", "3"), 1, Ln("1", "0", "9")), "1", "0", "-3"));
    // A quarter turn anticlockwise takes the normal (1, 0) to (0, 1), which makes the expected
    // lines easy to read.
    const SCReal quarter = SCReal(real_Pi) / R("2");
    EXPECT_TRUE(LineIs(line_al_tp(Ln("1", "0", "0"), quarter, P("0", "2")), "0", "1", "-2"));
    EXPECT_TRUE(LineIs(line_al_dp(Ln("1", "0", "0"), quarter, P("0", "2"), R("1")), "0", "1", "-1"));
    EXPECT_TRUE(LineIs(line_offset(Ln("0", "1", "-1"), R("2")), "0", "1", "-3"));
    // The direction has length 2 but the normal comes out with length 1. The origin lies at
    // distance +1 from y = -1, hence c = 1.
    EXPECT_TRUE(LineIs(line_direction_dp(s_vector(R("2"), R("0")), P("0", "0"), R("1")), "0", "1", "1"));
    EXPECT_TRUE(LineIs(line_dp(P("0", "3"), R("1"), Ln("0", "1", "0")), "0", "1", "-2"));
}

TEST(LineSolvers, LinesAtDistancesFromTwoPoints) {
    const s_line fallback = Ln("1", "0", "7");
    // Both distances are signed, so equal ones give a parallel to the line through the points.
    // Distances 0 and 3 differ by more than the gap of 2, so no line exists and the fallback comes
    // back with status 1. Coincident points with equal distances are solvable: the fallback's
    // normal is kept and c becomes 2.
    struct Case {
        const char *x2, *r1, *r2;
        int branch;
        const char *a, *b, *c;
        int status;
    };
    const Case cases[] = {
        {"2", "1", "1", 1, "0", "1", "1", 0},
        {"2", "1", "1", -1, "0", "-1", "1", 0},
        {"2", "0", "0", 1, "0", "1", "0", 0},    // through both points
        {"0", "1", "2", 1, "1", "0", "7", 1},    // one point, two distances
        {"2", "0", "3", 1, "1", "0", "7", 1},    // wider than the gap
        {"0", "2", "2", 1, "1", "0", "2", 0},    // one point, one distance
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.x2) + " " + k.r1 + " " + k.r2 + " branch " + std::to_string(k.branch));
        int status = 9;
        const s_line l = line_dp_dp(P("0", "0"), R(k.r1), P(k.x2, "0"), R(k.r2), k.branch, status, fallback);
        EXPECT_EQ(status, k.status);
        EXPECT_TRUE(LineIs(l, k.a, k.b, k.c));
    }
}
