// The one-root Newton solver, driven through the substitution stand-in, in
// both number modes; references from reference_values.py (mpmath).
#include <cmath>

#include "kernel/solve/NumericSolve.h"
#include "kernel/solve/SolveNumbers.h"
#include "kernel/support/SolveStandIn.h"

using namespace solvetest;

namespace {

struct OneRoot {
    obcd root{}, left{}, right{};
    int rc = 0;
};

OneRoot SolveOne(int caller, StandIn& f, double start, double lo = -INFINITY, double hi = INFINITY,
                 double tolerance = 1e-10, StandIn* right = nullptr) {
    StandIn zeroSide{[](double) { return 0.0; }};
    OneRoot r;
    const obcd lower = toBcd(lo), upper = toBcd(hi), s = toBcd(start), tol = toBcd(tolerance);
    r.rc = Cal_Solve_w_Condition(caller, f.expr(), (right ? right : &zeroSide)->expr(), nullptr, &lower, &upper, 1,
                                 1, &s, &r.root, &r.left, &r.right, &tol);
    return r;
}

class NumericSolveTest : public SolveTest {};

TEST_P(NumericSolveTest, RootsAgreeWithTheReference) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double start, expected;
    } cases[] = {
        {"cos(x) - x", [](double x) { return std::cos(x) - x; }, 1, 0.73908513321516064166},
        {"x^3 - 2x - 5", [](double x) { return x * x * x - 2 * x - 5; }, 2, 2.0945514815423265915},
        {"e^-x - x", [](double x) { return std::exp(-x) - x; }, 0, 0.567143290409783873},
        {"tan(x) - x", [](double x) { return std::tan(x) - x; }, 4.5, 4.4934094579090641753},
        {"ln(x) + x", [](double x) { return x > 0 ? std::log(x) + x : NAN; }, 1, 0.567143290409783873},
    };
    for (const Case& c : cases) {
        for (int caller : {0, 1}) {
            StandIn f{c.f};
            const OneRoot r = SolveOne(caller, f, c.start);
            ASSERT_TRUE(r.rc == 0 || r.rc == 29) << c.name << " gave " << r.rc;
            ExpectClose(c.expected, toDouble(r.root), c.name);
        }
    }
}

TEST_P(NumericSolveTest, SnapsToZeroAndToShortDigits) {
    // x^3 crawls towards 0 (a third closer each step); within 1E-12 of 0,
    // x = 0 satisfies it exactly. The CAS's 40 steps stop short of that.
    StandIn cube{[](double x) { return x * x * x; }};
    OneRoot r = SolveOne(1, cube, 0.5);
    EXPECT_EQ(r.rc, 29);
    r = SolveOne(0, cube, 0.5);
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(ksolve::isZero(r.root)) << toDouble(r.root);
    // A root that 6 digits state exactly is returned as exactly that value.
    StandIn square{[](double x) { return x == 1.25 ? 0.0 : x * x - 1.5625; }};
    r = SolveOne(1, square, 2);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(toDouble(r.root), 1.25);
}

TEST_P(NumericSolveTest, LeftAndRightValuesAtTheRoot) {
    StandIn left{[](double x) { return x * x; }};
    StandIn right{[](double) { return 2.0; }};
    const OneRoot r = SolveOne(0, left, 1, -INFINITY, INFINITY, 1e-10, &right);
    EXPECT_EQ(r.rc, 0);
    ExpectClose(std::sqrt(2.0), toDouble(r.root), "sqrt 2");
    EXPECT_EQ(toDouble(r.right), 2.0);
    ExpectClose(2.0, toDouble(r.left), "left side");
}

TEST_P(NumericSolveTest, BoundsAreChecked) {
    StandIn f{[](double x) { return x; }};
    EXPECT_EQ(SolveOne(1, f, 0, 1, 1).rc, 16);
    EXPECT_EQ(SolveOne(1, f, 0, 2, 1).rc, 16);
    EXPECT_EQ(f.calls, 0);
    obcd lower, upper = toBcd(1), start = toBcd(0), tol = toBcd(1e-10), root, l, rv;
    Cal_settrue_OBC(&lower);
    EXPECT_EQ(Cal_Solve_w_Condition(1, f.expr(), f.expr(), nullptr, &lower, &upper, 1, 1, &start, &root, &l, &rv, &tol),
              8);
    EXPECT_EQ(Cal_werror_OBC(&root), 8);
    // Bounds that cannot be ordered.
    Cal_setundef_OBC(&lower);
    EXPECT_EQ(Cal_Solve_w_Condition(1, f.expr(), f.expr(), nullptr, &lower, &upper, 1, 1, &start, &root, &l, &rv, &tol),
              16);
    // An error carried by a bound comes back as it is.
    Cal_seterr_OBC(15, &lower);
    EXPECT_EQ(Cal_Solve_w_Condition(1, f.expr(), f.expr(), nullptr, &lower, &upper, 1, 1, &start, &root, &l, &rv, &tol),
              15);
}

TEST_P(NumericSolveTest, RootOutsideTheBounds) {
    // From the CAS: one attempt. From the solver application: every start
    // value is tried before it gives up.
    StandIn cas{[](double x) { return x - 50; }};
    OneRoot r = SolveOne(1, cas, 1, 0, 10);
    EXPECT_EQ(r.rc, 27);
    EXPECT_EQ(Cal_werror_OBC(&r.root), 27);
    EXPECT_TRUE(ksolve::isZero(r.left) && ksolve::isZero(r.right));
    StandIn app{[](double x) { return x - 50; }};
    r = SolveOne(0, app, 1, 0, 10);
    EXPECT_EQ(r.rc, 27);
    EXPECT_GT(app.calls, cas.calls);
    // The start values 0, 1E-5 and 1000 are among the probes.
    auto probed = [&](double v) {
        for (double p : app.probes)
            if (p == v) return true;
        return false;
    };
    EXPECT_TRUE(probed(0) && probed(1e-5) && probed(1000));
}

TEST_P(NumericSolveTest, NonRealStartMovesTowardsTheRealPart) {
    // sqrt(x) = x from -4: the first attempt halves its way towards 0 and
    // fails; the start value 0 satisfies the equation exactly.
    StandIn f{[](double x) { return x >= 0 ? std::sqrt(x) - x : NAN; }};
    const OneRoot r = SolveOne(0, f, -4);
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(ksolve::isZero(r.root)) << toDouble(r.root);
}

TEST_P(NumericSolveTest, EvaluationErrorsEndTheCall) {
    StandIn broken{[](double x) { return x - 1; }};
    breakOnCall(3);
    OneRoot r = SolveOne(1, broken, 5);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(Cal_werror_OBC(&r.root), 1);
    releaseBreak();
    StandIn failing{[](double x) { return x; }};
    failing.errorAt0 = 40;
    r = SolveOne(1, failing, 5);
    EXPECT_EQ(r.rc, 40);
}

TEST_P(NumericSolveTest, FlagAndSettingsAfterEveryEnding) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    ClrCalSolveFlag();
    EXPECT_EQ(GetCalSolveFlag(), 0);
    StandIn f{[](double x) { return x - 2; }};
    EXPECT_EQ(SolveOne(1, f, 0).rc, 0);
    EXPECT_EQ(GetCalSolveFlag(), 1);
    StandIn broken{[](double x) { return x - 2; }};
    breakOnCall(2);
    EXPECT_EQ(SolveOne(1, broken, 0).rc, 1);
    releaseBreak();
    EXPECT_EQ(SolveOne(1, f, 0, 3, 3).rc, 16);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_COMPLEX), 2);
    EXPECT_EQ(GetCalSolveFlag(), 1);
    ClrCalSolveFlag();
    EXPECT_EQ(GetCalSolveFlag(), 0);
    // Settings that already hold the wanted values are not written at all.
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    SetGSETUP_FLAG(GSETUP_COMPLEX, 1);
    flagWrites().clear();
    EXPECT_EQ(SolveOne(1, f, 0).rc, 0);
    EXPECT_TRUE(flagWrites().empty());
}

KERNEL_TEST_MODES(NumericSolveTest);

} // namespace
