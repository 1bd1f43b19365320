// The scan for all roots in a range and its refiners, driven through the
// substitution stand-in in both number modes; references from
// reference_values.py (mpmath).
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "kernel/solve/SolveMulti.h"
#include "kernel/solve/SolveNumbers.h"
#include "kernel/solve/SolveRefine.h"
#include "kernel/support/SolveStandIn.h"

using namespace solvetest;

namespace {

struct Roots {
    std::vector<double> found;
    int rc = 0;
};

Roots SolveAll(StandIn& f, double lower, double upper, double start = 0, int type = 0) {
    StandIn zeroSide{[](double) { return 0.0; }};
    const obcd lo = toBcd(lower), hi = toBcd(upper), tol = toBcd(1e-10);
    obcd s = toBcd(start), roots[10];
    int32_t count = -1;
    Roots r;
    r.rc = Cal_Solve_w_ConditionMulti(f.expr(), zeroSide.expr(), nullptr, &lo, &hi, 1, 1, &s, roots, &count, &tol,
                                      type);
    for (int i = 0; i < count; ++i) r.found.push_back(toDouble(roots[i]));
    return r;
}

class SolveMultiTest : public SolveTest {};

TEST_P(SolveMultiTest, SevenRootsOfSinAgainstX) {
    StandIn f{[](double x) { return std::sin(x) - x / 10; }};
    Roots r = SolveAll(f, -INFINITY, INFINITY, 0, 1);
    ASSERT_EQ(r.rc, 0);
    std::sort(r.found.begin(), r.found.end());
    // mpmath: the positive roots of sin(x) = x/10.
    const double positive[3] = {2.8523418944500916, 7.0681743580958174, 8.4232039323604917};
    ASSERT_EQ(r.found.size(), 7u);
    EXPECT_EQ(r.found[3], 0);
    for (int i = 0; i < 3; ++i) {
        ExpectClose(positive[i], r.found[4 + i], "positive root");
        ExpectClose(-positive[i], r.found[2 - i], "negative root");
    }
}

TEST_P(SolveMultiTest, TenRootsAtMostTakenFromBothSides) {
    // sin(x) on [-100, 100] from 0: the upward pass stops at its sixth answer
    // (the start being the first), the downward pass fills the rest.
    StandIn f{[](double x) { return std::sin(x); }};
    const Roots r = SolveAll(f, -100, 100, 0, 1);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 10u);
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(r.found[k], k * kPi, 1e-9) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(r.found[5 + k], -k * kPi, 1e-9) << k;
}

TEST_P(SolveMultiTest, OnePassWhenTheRangeLiesOnOneSide) {
    StandIn f{[](double x) { return x * x - 2; }};
    Roots r = SolveAll(f, 0, 10);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 1u);
    ExpectClose(std::sqrt(2.0), r.found[0], "sqrt 2");
    // Nothing below 0 but the one-sided slope at the start.
    for (double p : f.probes) EXPECT_GE(p, -1e-5);
    // A range below 0: one pass downward from the start.
    StandIn g{[](double x) { return x * x - 2; }};
    r = SolveAll(g, -10, -1, -1);
    ASSERT_EQ(r.found.size(), 1u);
    ExpectClose(-std::sqrt(2.0), r.found[0], "-sqrt 2");
}

TEST_P(SolveMultiTest, NonRealStartProbesForTheRealPart) {
    StandIn f{[](double x) { return x >= 3 ? std::sqrt(x - 3) : NAN; }};
    const Roots r = SolveAll(f, 0, 10);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 1u);
    EXPECT_EQ(r.found[0], 3);
    // 0, then 0.01, 0.11, 1.11, 2.11 and 3.11.
    std::vector<double> probes(f.probes.begin(), f.probes.begin() + 6);
    const std::vector<double> expected = {0, 0.01, 0.11, 1.11, 2.11, 3.11};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(probes[i], expected[i], 1e-12) << i;
}

TEST_P(SolveMultiTest, RootsAcrossTheRange) {
    const double root3 = 1.7320508075688772935; // mpmath: sqrt(3)
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper;
        std::vector<double> roots; // sorted
    } cases[] = {
        // One bracket holds all three roots: after the root that bisection
        // finds, the scan goes back for the others.
        {"three roots in one step", [](double x) { const double d = x - 1.7; return d * d * d - 0.0009 * d; }, 0, 10,
         {1.67, 1.7, 1.73}},
        {"three roots in one step, further out",
         [](double x) {
             const double d = x - 6.2;
             return d * d * d - 0.0009 * d;
         },
         0, 10, {6.17, 6.2, 6.23}},
        // Roots where the real part of the domain ends: ahead of the start,
        // behind a step that left the real part, and inside it.
        {"edges ahead", [](double x) { return x * x >= 4 ? std::sqrt(x * x - 4) : NAN; }, -10, 10, {-2, 2}},
        {"edge behind, then ahead",
         [](double x) {
             const double p = (x - 1) * (x - 3);
             return p >= 0 ? std::sqrt(p) : NAN;
         },
         0, 10, {1, 3}},
        {"inside the real part", [](double x) { return x * x <= 4 ? std::sqrt(4 - x * x) - 1 : NAN; }, -10, 10,
         {-root3, root3}},
        {"ln x", [](double x) { return x > 0 ? std::log(x) : NAN; }, -5, 5, {1}},
        // f changes sign across a stretch where it is not real: no root.
        {"sign change across a gap",
         [](double x) {
             const double p = (x - 1) * (x - 3);
             return p > 0 ? (x - 2) / std::sqrt(p) : NAN;
         },
         0, 10, {}},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        Roots r = SolveAll(f, c.lower, c.upper);
        EXPECT_EQ(r.rc, c.roots.empty() ? 27 : 0) << c.name;
        std::sort(r.found.begin(), r.found.end());
        ASSERT_EQ(r.found.size(), c.roots.size()) << c.name;
        for (size_t i = 0; i < c.roots.size(); ++i) ExpectClose(c.roots[i], r.found[i], c.name);
    }
}

TEST_P(SolveMultiTest, FarRoots) {
    // x^2 + 1 grows away from 0 until x^4/1E30 takes over: a probe at ten
    // billion times the scan point finds the change of sign there.
    StandIn f{[](double x) { return x * x + 1 - 1e-30 * x * x * x * x; }};
    const Roots r = SolveAll(f, 0, INFINITY);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 1u);
    ExpectClose(1e15, r.found[0], "far root"); // mpmath: 1E15 (1 + 5E-31)
    // The root is known before the scan itself gets there.
    const auto far = std::find_if(f.probes.begin(), f.probes.end(), [](double x) { return x > 1e16; });
    ASSERT_NE(far, f.probes.end());
    EXPECT_TRUE(std::all_of(f.probes.begin(), far, [](double x) { return x < 1e9; }));
    EXPECT_LT(f.calls, 2000);
}

TEST_P(SolveMultiTest, ScanStartsAgainFromTheLastResort) {
    // f wiggles without a root up to 5, so the upward pass gives up after
    // its 21st turn; the Newton solver then finds one of the roots 6, 7, 8,
    // and a new scan from there finds the others.
    StandIn f{[](double x) { return x < 5 ? 1 + 0.5 * std::sin(20 * x) : -(x - 6) * (x - 7) * (x - 8); }};
    Roots r = SolveAll(f, -10, 10);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 3u);
    const double first = r.found[0];
    std::sort(r.found.begin(), r.found.end());
    EXPECT_EQ(r.found, (std::vector<double>{6, 7, 8}));
    EXPECT_NE(first, 6); // not where an unbroken upward scan would meet them first
}

TEST_P(SolveMultiTest, RootOnABound) {
    StandIn f{[](double x) { return x <= 5 ? std::sqrt(5 - x) : NAN; }};
    const Roots r = SolveAll(f, 0, 5);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 1u);
    EXPECT_EQ(r.found[0], 5);
}

TEST_P(SolveMultiTest, DiscreteDistributionsSearchTheIntegers) {
    // A step function, as a cumulative probability minus p is: the scan
    // finds no isolated root, the integers are searched.
    StandIn f{[](double x) { return x < 123 ? -1.0 : x == 123 ? 0.0 : 1.0; }};
    const Roots r = SolveAll(f, 0, 300, 0, 2);
    ASSERT_EQ(r.rc, 0);
    ASSERT_EQ(r.found.size(), 1u);
    EXPECT_EQ(r.found[0], 123);
    // No exact root: the integer nearest to one, in the first 64 integers,
    // in the blocks of 32, and in the last, shorter block up to 300.
    for (int k : {40, 123, 295}) {
        StandIn near{[k](double x) { return x < k ? -1.0 : x == k ? 1e-12 : 1.0; }};
        const Roots n = SolveAll(near, 0, 300, 0, 2);
        ASSERT_EQ(n.rc, 0) << k;
        EXPECT_EQ(n.found, std::vector<double>{double(k)});
    }
    StandIn none{[](double) { return 1.0; }};
    EXPECT_EQ(SolveAll(none, 0, 300, 0, 2).rc, 27);
}

TEST_P(SolveMultiTest, Endings) {
    StandIn f{[](double x) { return x - 1; }};
    EXPECT_EQ(SolveAll(f, 2, 1).rc, 16);
    // Equal bounds: the single root, or no answer with 0.
    Roots r = SolveAll(f, 1, 1, 1);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.found, std::vector<double>{1});
    // f a number other than 0 there: nothing found.
    r = SolveAll(f, 2, 2, 2);
    EXPECT_EQ(r.rc, 27);
    EXPECT_TRUE(r.found.empty());
    // Not real there: 0 and no answer.
    StandIn notReal{[](double x) { return x < 3 ? NAN : x; }};
    r = SolveAll(notReal, 2, 2, 2);
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(r.found.empty());
    // Nothing found.
    StandIn positive{[](double x) { return x * x + 1; }};
    EXPECT_EQ(SolveAll(positive, -10, 10).rc, 27);
    // Zero on a whole stretch: no isolated roots.
    StandIn flat{[](double x) { return x > 0 ? 0.0 : -1.0; }};
    EXPECT_EQ(SolveAll(flat, -10, 10).rc, 27);
}

TEST_P(SolveMultiTest, BreakAndSettings) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    g_geometry = 0;
    int geometryDuringScan = -1;
    StandIn f{[&](double x) {
        geometryDuringScan = g_geometry;
        return std::sin(x) - x / 10;
    }};
    ASSERT_EQ(SolveAll(f, -INFINITY, INFINITY, 0, 1).rc, 0);
    EXPECT_EQ(geometryDuringScan, 1);
    StandIn broken{[](double x) { return std::sin(x) - x / 10; }};
    breakOnCall(40);
    EXPECT_EQ(SolveAll(broken, -INFINITY, INFINITY, 0, 1).rc, 1);
    releaseBreak();
    EXPECT_EQ(g_geometry, 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_COMPLEX), 2);
}

// The acceptance of a candidate root.
class SolveAnswerTest : public SolveTest {
protected:
    obcd answers[10]{};
    int32_t count = 0;
    obcd marker = ksolve::undefinedValue();

    int Offer(StandIn& f, double candidate, int direction = 0, int kind = 0, double start = 0, obcd* out = nullptr) {
        obcd c = toBcd(candidate), s = toBcd(start);
        int16_t exponent = 0;
        int32_t flag = -1;
        const int outcome =
            SolveSetAnswer(f.expr(), nullptr, &s, &c, answers, &count, direction, kind, &marker, &exponent, &flag, 0, 1);
        EXPECT_EQ(flag, 0);
        if (out) *out = c;
        return outcome;
    }
};

TEST_P(SolveAnswerTest, SnapsToSimpleValues) {
    StandIn f{[](double x) { return x == 1.25 || x == kPi / 4 || x == 0 ? 0.0 : x - 1.25; }};
    obcd c;
    EXPECT_EQ(Offer(f, 1.2500000001, 0, 0, 0, &c), SOLVE_STORED);
    EXPECT_EQ(toDouble(c), 1.25);
    // Exact at 0 for a candidate of exponent -8 or less.
    EXPECT_EQ(Offer(f, 3e-9, 0, 0, 0, &c), SOLVE_STORED);
    EXPECT_EQ(toDouble(c), 0);
    // Candidates within a relative 1E-10 of a stored one.
    EXPECT_EQ(Offer(f, 1.25000000000001), SOLVE_DUPLICATE);
    EXPECT_EQ(count, 2);
}

TEST_P(SolveAnswerTest, ListAndShares) {
    StandIn f{[](double x) { return x; }};
    // An upward pass of a range that holds 0 has its share at the fifth
    // new answer.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Offer(f, k * 1.1, 0, 1, 0), SOLVE_STORED) << k;
    EXPECT_EQ(Offer(f, 5 * 1.1, 0, 1, 0), SOLVE_SHARE);
    EXPECT_NEAR(toDouble(marker), 5.5, 1e-12);
    for (int k = 6; k <= 9; ++k) EXPECT_EQ(Offer(f, -k * 1.1, 1, 1, 0), SOLVE_STORED) << k;
    EXPECT_EQ(Offer(f, -10 * 1.1, 1, 1, 0), SOLVE_FULL);
    EXPECT_EQ(Offer(f, 77.7, 1, 1, 0), SOLVE_STORED);
    EXPECT_EQ(count, 10);
}

TEST_P(SolveAnswerTest, BisectionAndTouchingPoints) {
    // A midpoint on the root: found before the halvings run out.
    StandIn f{[](double x) { return x - 1; }};
    obcd a = toBcd(0), fa = toBcd(-1), b = toBcd(2), fb = toBcd(1), root;
    EXPECT_EQ(Cal_Root_2_Div(f.expr(), nullptr, &a, &fa, &b, &fb, &root), 0);
    EXPECT_EQ(toDouble(root), 1);
    EXPECT_EQ(f.calls, 1);
    // The edge of the real part by 20 halvings.
    StandIn g{[](double x) { return x >= 3 ? std::sqrt(x - 3) : NAN; }};
    obcd lo = toBcd(2.11), flo = ksolve::undefinedValue(), hi = toBcd(3.11), fhi = toBcd(std::sqrt(0.11)), edge;
    EXPECT_EQ(Cal_Real_2_Div(g.expr(), nullptr, &lo, &flo, &hi, &fhi, &edge), 0);
    EXPECT_EQ(g.calls, 20);
    EXPECT_NEAR(toDouble(edge), 3, 1e-5);
    EXPECT_GE(toDouble(edge), 3);
    // A minimum that touches 0.
    StandIn h{[](double x) { return (x - 0.5) * (x - 0.5); }};
    obcd x1 = toBcd(0), f1 = toBcd(0.25), x2 = toBcd(0.8), f2 = toBcd(0.09), point;
    EXPECT_EQ(Cal_Pole_2_Div(1, h.expr(), nullptr, &x1, &f1, &x2, &f2, &point, 0), 0);
    EXPECT_NEAR(toDouble(point), 0.5, 1e-6);
}

KERNEL_TEST_MODES(SolveMultiTest);
KERNEL_TEST_MODES(SolveAnswerTest);

} // namespace
