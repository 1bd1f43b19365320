// Gauss-Kronrod integration through the substitution stand-in, in both
// number modes; references from reference_values.py (mpmath).
#include <cmath>

#include "kernel/solve/Integral.h"
#include "kernel/solve/SolveNumbers.h"
#include "kernel/support/SolveStandIn.h"

using namespace solvetest;

namespace {

struct Integrated {
    cbcd value{};
    int rc = 0;
};

Integrated Integrate(StandIn& f, obcd lower, obcd upper, double tolerance = 1e-10) {
    Integrated r;
    const obcd tol = toBcd(tolerance);
    r.rc = Cal_Integral(f.expr(), nullptr, &lower, &upper, &tol, 1, 1, &r.value);
    return r;
}

Integrated Integrate(StandIn& f, double lower, double upper, double tolerance = 1e-10) {
    return Integrate(f, toBcd(lower), toBcd(upper), tolerance);
}

class IntegralTest : public SolveTest {};

TEST_P(IntegralTest, IntegralsAgreeWithTheReference) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper, tolerance, expected;
    } cases[] = {
        {"e^-x^2 0..1", [](double x) { return std::exp(-x * x); }, 0, 1, 1e-5, 0.7468241328124270254},
        {"x^2 0..1", [](double x) { return x * x; }, 0, 1, 1e-5, 1.0 / 3},
        {"sqrt(x) 0..1", [](double x) { return std::sqrt(x); }, 0, 1, 1e-10, 2.0 / 3},
        {"sin(x)^2 0..10", [](double x) { return std::sin(x) * std::sin(x); }, 0, 10, 1e-10, 4.7717636873180930864},
        {"1/(1+x^2) -inf..inf", [](double x) { return 1 / (1 + x * x); }, -INFINITY, INFINITY, 1e-10,
         3.1415926535897932385},
        {"e^-x 0..inf", [](double x) { return std::exp(-x); }, 0, INFINITY, 1e-10, 1.0},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        const Integrated r = Integrate(f, c.lower, c.upper, c.tolerance);
        ASSERT_EQ(r.rc, 0) << c.name;
        ExpectClose(c.expected, toDouble(r.value.re), c.name);
        EXPECT_TRUE(ksolve::isZero(r.value.im)) << c.name;
    }
}

// Guards integrable singularities at a finite bound: halving the pieces
// towards it never settled (every piece keeps the same share of the error)
// and ended in error 29. References: closed forms and
// tests/cas/calculus/numeric_integral_reference.py.
TEST_P(IntegralTest, IntegrableSingularitiesAtTheBounds) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper, expected;
    } cases[] = {
        {"x^-0.9 0..1", [](double x) { return std::pow(x, -0.9); }, 0, 1, 10},
        {"ln(x) 0..1", [](double x) { return std::log(x); }, 0, 1, -1},
        {"1/sqrt(x) 1..0", [](double x) { return 1 / std::sqrt(x); }, 1, 0, -2},
        {"cos(x)/sqrt(x) 0..1", [](double x) { return std::cos(x) / std::sqrt(x); }, 0, 1, 1.809048475800544},
        {"e^-x/sqrt(x) 0..inf", [](double x) { return std::exp(-x) / std::sqrt(x); }, 0, INFINITY,
         1.772453850905516},
        {"e^x/sqrt(-x) -inf..0", [](double x) { return std::exp(x) / std::sqrt(-x); }, -INFINITY, 0,
         1.772453850905516},
        // A slow tail: x^-1.5 far out.
        {"1/(sqrt(-x)(1-x)) -inf..0", [](double x) { return 1 / (std::sqrt(-x) * (1 - x)); }, -INFINITY, 0,
         kPi},
        {"1/(sqrt(x)(1+x)) inf..0", [](double x) { return 1 / (std::sqrt(x) * (1 + x)); }, INFINITY, 0, -kPi},
        // No value far out (x^5 overflows at 1E275): the tail through arctan.
        {"e^-x*x^4.5 0..inf", [](double x) { return std::exp(-x) * std::pow(x, 4.5); }, 0, INFINITY,
         52.34277778455352},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        const Integrated r = Integrate(f, c.lower, c.upper);
        ASSERT_EQ(r.rc, 0) << c.name;
        ExpectClose(c.expected, toDouble(r.value.re), c.name);
    }
}

// Guards tails to infinity as slow as x^-1.5: through arctan they are
// singular at pi/2 and never settled (error 29); x = c + 1/u with the ends
// of u crowded takes them.
TEST_P(IntegralTest, SlowTailsToInfinity) {
    const auto slow = [](double x) { return 1 / (std::pow(x, 1.5) + std::log(x) + 1); };
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper, expected;
    } cases[] = {
        {"x^-1.5 1..inf", [](double x) { return std::pow(x, -1.5); }, 1, INFINITY, 2},
        // tests/cas/calculus/numeric_integral_reference.py
        {"1/(x^1.5+ln(x)+1) 1..inf", slow, 1, INFINITY, 1.535612755565217},
        {"1/(x^1.5+ln(x)+1) inf..1", slow, INFINITY, 1, -1.535612755565217},
        {"mirrored -inf..-1", [&](double x) { return slow(-x); }, -INFINITY, -1, 1.535612755565217},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        const Integrated r = Integrate(f, c.lower, c.upper);
        ASSERT_EQ(r.rc, 0) << c.name;
        ExpectClose(c.expected, toDouble(r.value.re), c.name);
    }
}

// Guards the reach of the points towards a singular bound: what lies
// beyond it must be negligible, else the integral is undefined (error 27)
// instead of the part the points saw (1/x over 0..1 gave 635.0184755).
// 1/sqrt(1 - x) is integrable, but 15 digits of x near 1 cannot come
// closer to 1 than 1E-15: the caller moves such a bound to 0 first.
TEST_P(IntegralTest, EndsBeyondTheReachOfThePoints) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper;
    } cases[] = {
        {"1/x 0..1", [](double x) { return 1 / x; }, 0, 1},
        {"x^-1.5 0..1", [](double x) { return std::pow(x, -1.5); }, 0, 1},
        {"x^-0.999 0..1", [](double x) { return std::pow(x, -0.999); }, 0, 1},
        {"e^-x/x 0..inf", [](double x) { return std::exp(-x) / x; }, 0, INFINITY},
        {"1/sqrt(1-x) 0..1", [](double x) { return 1 / std::sqrt(1 - x); }, 0, 1},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        EXPECT_EQ(Integrate(f, c.lower, c.upper).rc, 27) << c.name;
    }
}

TEST_P(IntegralTest, ResultKeepsElevenDigits) {
    StandIn f{[](double x) { return x * x; }};
    const Integrated r = Integrate(f, 0, 1, 1e-5);
    ASSERT_EQ(r.rc, 0);
    obcd expected = ksolve::divide(ksolve::num(1), ksolve::num(3));
    Cal_cintx_OBC(&expected, 11);
    EXPECT_TRUE(ksolve::eq(r.value.re, expected)) << toDouble(r.value.re);
}

TEST_P(IntegralTest, OnlyLastDigitNoiseCountsAsExact) {
    // Nonzero only at the two nodes +-0.207784955007899 of the rule on
    // [-1, 1]: there the Kronrod sum is 0.3 and the Gauss sum 0. A
    // difference of 0.3 is a real error estimate, not noise in the last
    // digit, so the rule is not accepted after one application; finer
    // pieces see a function that is 0.
    StandIn spikes{[](double x) { return std::fabs(x) == 0.207784955007899 ? 0.733736940557380 : 0.0; }};
    const Integrated r = Integrate(spikes, -1, 1, 1e-5);
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(toDouble(r.value.re), 0);
    // A constant: the two sums agree up to the last digit, one rule does.
    StandIn constant{[](double) { return 1.0; }};
    const Integrated c = Integrate(constant, -1, 1, 1e-5);
    ASSERT_EQ(c.rc, 0);
    EXPECT_EQ(toDouble(c.value.re), 2);
    if (GetParam() == 1) {
        EXPECT_EQ(constant.calls, 2 + 15);
    }
}

TEST_P(IntegralTest, EqualAndReversedBounds) {
    StandIn f{[](double x) { return std::exp(x); }};
    Integrated r = Integrate(f, 2, 2);
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(ksolve::isZero(r.value.re));
    EXPECT_EQ(f.calls, 2); // both bounds, no rule
    StandIn g{[](double x) { return std::exp(x); }};
    r = Integrate(g, 1, 0);
    EXPECT_EQ(r.rc, 0);
    ExpectClose(-(std::exp(1.0) - 1), toDouble(r.value.re), "reversed");
}

TEST_P(IntegralTest, ArgumentsAreChecked) {
    StandIn f{[](double x) { return x; }};
    EXPECT_EQ(Integrate(f, 0, 1, 0).rc, 8);
    EXPECT_EQ(Integrate(f, 0, 1, -1).rc, 8);
    obcd logical;
    Cal_settrue_OBC(&logical);
    EXPECT_EQ(Integrate(f, logical, toBcd(1)).rc, 8);
    // An undefined bound gives an undefined result, not an error.
    Integrated r = Integrate(f, ksolve::undefinedValue(), toBcd(1));
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(ksolve::cls(r.value.re), CUNDEF);
    EXPECT_EQ(f.calls, 0);
}

TEST_P(IntegralTest, FailuresOfTheIntegrand) {
    // Undefined on part of the interval: an undefined result is error 27.
    StandIn undefinedPart{[](double x) { return x < 0.5 ? 1.0 : NAN; }};
    undefinedPart.nanUndefined = true;
    EXPECT_EQ(Integrate(undefinedPart, 0, 1).rc, 27);
    // A complex integrand has a complex integral: 1 + i over 0..1.
    StandIn complex{[](double) { return NAN; }};
    const Integrated z = Integrate(complex, 0, 1);
    EXPECT_EQ(z.rc, 0);
    EXPECT_EQ(toDouble(z.value.im), 1);
    // A break in the middle of the walk.
    StandIn broken{[](double x) { return std::sin(1 / (x + 0.01)); }};
    breakOnCall(40);
    const Integrated r = Integrate(broken, 0, 1);
    EXPECT_EQ(r.rc, 1);
    EXPECT_EQ(Cal_werror_OBC(const_cast<obcd*>(&r.value.re)), 1);
}

TEST_P(IntegralTest, GivesUpOnAWildIntegrand) {
    // An oscillation the pieces never resolve: the walk stops at its 3500th
    // piece with error 29, after the two bounds and 3500 rules of 15 points.
    StandIn wild{[](double x) { return std::sin(1 / (x * x * x)); }};
    const Integrated r = Integrate(wild, 1e-3, 1, 1e-12);
    EXPECT_EQ(r.rc, 29);
    EXPECT_EQ(wild.calls, 2 + 3500 * 15);
}

TEST_P(IntegralTest, SettingsAreRestored) {
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
    StandIn f{[](double x) { return x; }};
    EXPECT_EQ(Integrate(f, 0, 1).rc, 0);
    StandIn broken{[](double x) { return x; }};
    breakOnCall(5);
    EXPECT_EQ(Integrate(broken, 0, 1).rc, 1);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_ANGLE), 0);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_COMPLEX), 0);
}

struct Estimated {
    cbcd value{};
    double error = 0, magnitude = 0;
    int rc = 0;
};

Estimated Estimate(StandIn& f, double lower, double upper, double halfPeriod = 0, double tolerance = 1e-12) {
    Estimated r;
    const obcd lo = toBcd(lower), hi = toBcd(upper), tol = toBcd(tolerance), step = toBcd(halfPeriod);
    obcd error, magnitude;
    r.rc = Cal_IntegralEstimate(f.expr(), nullptr, &lo, &hi, &tol, halfPeriod ? &step : nullptr, 1, 1, &r.value,
                                &error, &magnitude);
    r.error = toDouble(error);
    r.magnitude = toDouble(magnitude);
    return r;
}

// The arithmetic's last digit, relative: 15 digits, 13 in number mode 0.
double lastDigit(int mode) { return mode == 0 ? 1e-12 : 1e-14; }

// Guards the error bound that decides the digits shown: it must hold the
// actual error (a bound below it lets a wrong digit show) and stay near the
// arithmetic's noise where the rule settles (a loose one hides right
// digits; 13-digit arithmetic must still settle, not end in error 29). The
// sum of sin(x) over many periods cancels to 0.138 out of 64: its bound is
// the noise of what was summed.
TEST_P(IntegralTest, EstimateBoundsItsError) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper, expected, size;
    } cases[] = {
        {"e^-x^2 0..1", [](double x) { return std::exp(-x * x); }, 0, 1, 0.7468241328124270254, 0.75},
        {"sqrt(x) 0..1", [](double x) { return std::sqrt(x); }, 0, 1, 2.0 / 3, 0.67},
        {"x^-0.9 0..1", [](double x) { return std::pow(x, -0.9); }, 0, 1, 10, 10},
        {"1/(1+x^2) -inf..inf", [](double x) { return 1 / (1 + x * x); }, -INFINITY, INFINITY, kPi, kPi},
        {"sin(x) 0..100", [](double x) { return std::sin(x); }, 0, 100, 1 - std::cos(100.0), 64},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        const Estimated r = Estimate(f, c.lower, c.upper);
        ASSERT_EQ(r.rc, 0) << c.name;
        const double actual = std::fabs(toDouble(r.value.re) - c.expected);
        // The stand-in's doubles carry 16 digits: their rounding counts too.
        EXPECT_LE(actual, r.error + 1e-15 * c.size) << c.name;
        EXPECT_LE(r.error, 200 * lastDigit(GetParam()) * c.size) << c.name;
        // What was summed: at least the value, at most the integral of |f|.
        EXPECT_GE(r.magnitude, std::fabs(c.expected) * (1 - 1e-12)) << c.name;
        EXPECT_LE(r.magnitude, 1.05 * c.size) << c.name;
    }
}

// Guards ranges to infinity that oscillate: through x = c + 1/u the pieces
// never resolve the waves (sin(x)/x from 1 on took 105000 points and gave
// up with error 29). Half period after half period with the sums
// extrapolated they settle in a few thousand points, or, for an integrand
// that dies out, once the sums stop changing. Where extrapolation cannot
// settle (a wave on a slow positive tail) the error says so.
TEST_P(IntegralTest, OscillatingTailByHalfPeriods) {
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double lower, upper, expected;
        bool settles;
    } cases[] = {
        {"sin(x)/x 1..inf", [](double x) { return std::sin(x) / x; }, 1, INFINITY, 0.6247132564277136043, true},
        {"sin(x)/x inf..1", [](double x) { return std::sin(x) / x; }, INFINITY, 1, -0.6247132564277136043, true},
        {"sin(x)/x^3 5..inf", [](double x) { return std::sin(x) / (x * x * x); }, 5, INFINITY,
         -0.001244807872051383910, true},
        {"cos(x)/(1+x^2) -inf..0", [](double x) { return std::cos(x) / (1 + x * x); }, -INFINITY, 0,
         0.5778636748954608590, true},
        {"e^-x sin(x) 0..inf", [](double x) { return std::exp(-x) * std::sin(x); }, 0, INFINITY, 0.5, true},
        {"(2+sin(x))/x^1.5 1..inf", [](double x) { return (2 + std::sin(x)) / std::pow(x, 1.5); }, 1, INFINITY,
         4.571473292645705190, false},
    };
    for (const Case& c : cases) {
        StandIn f{c.f};
        const Estimated r = Estimate(f, c.lower, c.upper, kPi);
        ASSERT_EQ(r.rc, 0) << c.name;
        const double actual = std::fabs(toDouble(r.value.re) - c.expected);
        EXPECT_LE(actual, r.error + 1e-15) << c.name;
        if (c.settles) {
            // The 13 digits of the double back end's points cost a digit
            // where the half periods reach x = 200: each point may be
            // 1E-12 of x off, which the bound counts.
            EXPECT_LE(r.error, (GetParam() == 0 ? 1e-9 : 1e-10) * std::fabs(c.expected)) << c.name;
            EXPECT_LT(f.calls, 6000) << c.name;
        }
    }
    // A half period that is no number is refused.
    StandIn f{[](double x) { return std::sin(x) / x; }};
    const obcd lo = toBcd(1), hi = toBcd(INFINITY), tol = toBcd(1e-12), step = toBcd(0);
    cbcd out;
    obcd error, magnitude;
    EXPECT_EQ(Cal_IntegralEstimate(f.expr(), nullptr, &lo, &hi, &tol, &step, 1, 1, &out, &error, &magnitude), 8);
}

KERNEL_TEST_MODES(IntegralTest);

} // namespace
