// fMin and fMax through the substitution stand-in, in both number modes.
#include <cmath>

#include "kernel/solve/Fminmax.h"
#include "kernel/solve/SolveNumbers.h"
#include "kernel/support/SolveStandIn.h"

using namespace solvetest;

namespace {

// A failed call leaves its error code in x as well as in rc, which the tests read back with
// Cal_werror_OBC.
struct Extremum {
    obcd x{}, value{};
    int rc = 0;
};

// Mode 0 looks for the minimum and mode 1 for the maximum. Undefined or logical bounds have to
// come through this overload, since the other takes doubles.
Extremum Extreme(int mode, StandIn& f, obcd lower, obcd upper, obcd precision) {
    Extremum r;
    r.rc = Cal_Fminmax(mode, f.expr(), nullptr, &lower, &upper, &precision, 1, 1, &r.x, &r.value);
    return r;
}

// The default precision of 4 is a count of decimals: the last step of the search is then 1E-4.
Extremum Extreme(int mode, StandIn& f, double lower, double upper, double precision = 4) {
    return Extreme(mode, f, toBcd(lower), toBcd(upper), toBcd(precision));
}

class FminmaxTest : public SolveTest {};

TEST_P(FminmaxTest, ExtremaOverTheWholeLine) {
    StandIn parabola{[](double x) { return x * x - 2 * x; }};
    Extremum r = Extreme(0, parabola, -INFINITY, INFINITY);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(toDouble(r.x), 1);
    EXPECT_EQ(toDouble(r.value), -1);
    // Reference (mpmath): the lower minimum of x^4 - 3x^2 + x. Near a
    // minimum the 15-digit values cannot place x closer than about 1E-7.
    StandIn quartic{[](double x) { return x * x * x * x - 3 * x * x + x; }};
    r = Extreme(0, quartic, -INFINITY, INFINITY, 9);
    ASSERT_EQ(r.rc, 0);
    EXPECT_NEAR(toDouble(r.x), -1.3008395659415771262, 1e-7);
    ExpectClose(-3.5139050389347890214, toDouble(r.value), "min value");
}

TEST_P(FminmaxTest, SnapsToMultiplesOfPiOver120) {
    StandIn f{[](double x) { return std::sin(x); }};
    // pi/2 is 60 * pi/120. Steps of 1E-4 alone would stop at 1.5708, about 3.7E-6 away, so the
    // 1E-12 below holds only if x was moved onto the multiple.
    const Extremum r = Extreme(1, f, 0, 3);
    ASSERT_EQ(r.rc, 0);
    obcd halfPi;
    Cal_setpih_OBC(&halfPi);
    if (GetParam() == 1) {
        EXPECT_TRUE(ksolve::eq(r.x, halfPi)) << toDouble(r.x);
    }
    EXPECT_NEAR(toDouble(r.x), kPi / 2, 1e-12); // pi as stored has 14 digits
    EXPECT_EQ(toDouble(r.value), 1);
}

TEST_P(FminmaxTest, GridOfTheRange) {
    obcd H;
    int16_t n = 0;
    obcd lo = toBcd(0), hi = toBcd(1000);
    // n counts the grid points with both ends: 1000 / 10 + 1 = 101, and below 50 / 0.1 + 1 = 501.
    EXPECT_EQ(Cal_width(&lo, &hi, &H, &n), 0);
    EXPECT_EQ(toDouble(H), 10);
    EXPECT_EQ(n, 101);
    hi = toBcd(50);
    EXPECT_EQ(Cal_width(&lo, &hi, &H, &n), 0);
    EXPECT_EQ(toDouble(H), 0.1);
    EXPECT_EQ(n, 501);
    // Width 1000: the windows near 0 are searched first; width 50: none.
    StandIn wide{[](double x) { return x * x; }};
    Extreme(0, wide, -500, 500);
    // The third probe shows where the scan began. Stepping by 10 from the lower bound would pass
    // through -490, not -9.9.
    EXPECT_EQ(wide.probes.at(2), -10 + 0.1);
    StandIn narrow{[](double x) { return x * x; }};
    Extreme(0, narrow, -25, 25);
    EXPECT_EQ(narrow.probes.at(2), -25 + 0.1);
}

TEST_P(FminmaxTest, PrecisionSetsTheLastStep) {
    StandIn f{[](double x) { return (x - 0.123456789) * (x - 0.123456789); }};
    const Extremum r = Extreme(0, f, -10, 10, 5);
    ASSERT_EQ(r.rc, 0);
    // The minimum at 0.123456789 comes back rounded to the five decimals asked for.
    EXPECT_NEAR(toDouble(r.x), 0.12346, 1e-12);
    double finest = 1;
    for (size_t i = 1; i < f.probes.size(); ++i) {
        const double d = std::fabs(f.probes[i] - f.probes[i - 1]);
        // A point probed twice in a row gives a distance of 0, which would hide the real last
        // step.
        if (d > 0) finest = std::fmin(finest, d);
    }
    EXPECT_NEAR(finest, 1e-5, 1e-12);
}

// Precision has to be a whole number from 1 to 9, and equal bounds count as a bad range. The final
// check on f.calls requires every refusal to come before the first evaluation.
TEST_P(FminmaxTest, ArgumentsAreChecked) {
    StandIn f{[](double x) { return x; }};
    EXPECT_EQ(Extreme(0, f, 1, 1).rc, 16);
    EXPECT_EQ(Extreme(0, f, 0, 1, 0).rc, 8);
    EXPECT_EQ(Extreme(0, f, 0, 1, 10).rc, 8);
    EXPECT_EQ(Extreme(0, f, 0, 1, 2.5).rc, 8);
    // Bounds that cannot be ordered are refused like the solver refuses them.
    Extremum r = Extreme(0, f, ksolve::undefinedValue(), toBcd(1), toBcd(4));
    EXPECT_EQ(r.rc, 16);
    EXPECT_EQ(Cal_werror_OBC(&r.x), 16);
    obcd logical;
    Cal_setfalse_OBC(&logical);
    EXPECT_EQ(Extreme(0, f, toBcd(0), logical, toBcd(4)).rc, 8);
    EXPECT_EQ(f.calls, 0);
}

// An infinite extremum is a valid answer with rc 0, not an error.
TEST_P(FminmaxTest, InfiniteExtremumAtAnInfiniteBound) {
    StandIn f{[](double x) { return x; }};
    const Extremum r = Extreme(0, f, -INFINITY, 0);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(ksolve::cls(r.x), CINFM);
    EXPECT_EQ(ksolve::cls(r.value), CINFM);
}

TEST_P(FminmaxTest, InfiniteUpperBoundSearchesTheWholeRange) {
    // The minimum lies far out: an upper bound of +infinity stands for the
    // number mode's largest value, so it is found.
    StandIn f{[](double x) { return std::fabs(x - 1e200) / 1e200; }};
    const Extremum r = Extreme(0, f, 0, INFINITY);
    ASSERT_EQ(r.rc, 0);
    ExpectClose(1e200, toDouble(r.x), "far minimum");
}

// Points without a real value are skipped, so the minimum sits at the edge x = 2, found to within
// one step of 1E-4. Error 27 is left for a range with no real value at all.
TEST_P(FminmaxTest, RealOnlyOnPartOfTheRange) {
    StandIn f{[](double x) { return x >= 2 ? std::sqrt(x - 2) : NAN; }};
    const Extremum r = Extreme(0, f, 0, 10);
    ASSERT_EQ(r.rc, 0);
    EXPECT_NEAR(toDouble(r.x), 2, 1e-4);
    StandIn none{[](double) { return NAN; }};
    EXPECT_EQ(Extreme(0, none, 0, 10).rc, 27);
}

TEST_P(FminmaxTest, BreakAndSettings) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 2);
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    StandIn broken{[](double x) { return x * x; }};
    breakOnCall(50);
    const Extremum r = Extreme(0, broken, -5, 5);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(Cal_werror_OBC(const_cast<obcd*>(&r.x)), 1);
    // The break ends the search midway, and the caller's angle and complex settings must still be
    // in place after that early exit.
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), 2);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_COMPLEX), 2);
}

KERNEL_TEST_MODES(FminmaxTest);

} // namespace
