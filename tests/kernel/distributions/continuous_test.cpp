// Densities, cumulative probabilities and their inverses: the stated edge
// values, the order of the argument checks, what a failure leaves in the
// record, the infinite bounds of both number modes and breaks in the root
// search.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/InverseContinuous.h"
#include "kernel/special/StudentT.h"
#include "numbers/Cal.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

namespace continuous_test {

using bcdtest::T;
using bcdtest::X;

class Continuous : public KernelTest {
};

// nnpp takes x, σ and μ in that order. A σ of zero or less gives 53, and an operand of an
// unsuitable type gives 8.
TEST_P(Continuous, NormalDensityChecksAndFarTail) {
    obcd d{};
    EXPECT_EQ(nnpp(X("1"), X("0"), X("0"), &d), 53);
    EXPECT_EQ(nnpp(X("1"), X("-2"), X("0"), &d), 53);
    EXPECT_EQ(nnpp(X("err7"), X("0"), X("0"), &d), 7);  // x is checked before σ
    // σ is refused for its type although μ holds err9, so μ is looked at last.
    EXPECT_EQ(nnpp(X("1"), X("true"), X("err9"), &d), 8);
    EXPECT_EQ(nnpp(X("1"), X("1"), X("+inf"), &d), 8);
    // The standardised value is 5E58, whose exponential is far below the number range. The density
    // is then 0 without an error.
    EXPECT_EQ(nnpp(X("1E60"), X("20"), X("0"), &d), 0);
    EXPECT_EQ(T(d), "0");
    EXPECT_EQ(nnpp(X("0"), X("1"), X("0"), &d), 0);
    EXPECT_EQ(T(d).substr(0, 14), "3.989422804014");
}

TEST_P(Continuous, NormalDensityToTheLastDigit) {
    // Reference values from mpmath at 30 digits. The decimal mode keeps
    // within 1.5 units of the 15th digit (the square of a standardised
    // value taken through a rounded √2 lost up to 5 units at x = 2 and 3);
    // the binary mode keeps 13 digits.
    const struct {
        const char *x, *sigma, *mu, *want;
    } cases[] = {
        {"1", "1", "0", "0.24197072451914335"},      {"-1", "1", "0", "0.24197072451914335"},
        {"0.5", "1", "0", "0.352065326764299478"},   {"2", "1", "0", "0.053990966513188052"},
        {"3", "1", "0", "0.00443184841193800718"},   {"13", "2", "7", "0.00221592420596900359"},
        {"0.04", "0.01", "0", "0.013383022576488536"},
    };
    for (const auto& c : cases) {
        obcd d{};
        ASSERT_EQ(nnpp(X(c.x), X(c.sigma), X(c.mu), &d), 0) << c.x;
        const long double got = std::strtold(T(d).c_str(), nullptr), want = std::strtold(c.want, nullptr);
        // One unit of the 15th significant digit of the reference. For 0.2419 the logarithm is
        // about -0.6, its floor -1, and the unit 1E-15.
        const long double unit = std::pow(10.0L, std::floor(std::log10(want)) - 14);
        // The decimal tolerance is absolute, in units of the last digit, while the binary one is
        // relative to the reference.
        const long double tol = alg_get_obcd_mode() == 1 ? 1.5L * unit : 5e-13L * want;
        EXPECT_LE(std::fabs(got - want), tol) << c.x << "," << c.sigma << "," << c.mu << ": " << T(d);
    }
    obcd d{};
    ASSERT_EQ(nnpp(X("1"), X("1"), X("0"), &d), 0);
    // The tolerance above would accept a neighbouring 15th digit. This demands the correctly
    // rounded one: 0.24197072451914335 becomes 0.241970724519143.
    if (alg_get_obcd_mode() == 1) { EXPECT_EQ(T(d), "2.41970724519143E-1") << "rounded as the exact value"; }
}

// nnxp takes lower, upper, σ and μ, and returns the probability together with both standardised
// bounds. Infinite bounds stay infinite when standardised.
TEST_P(Continuous, NormalCumulativeBoundsAndStandardisedValues) {
    obcd p{}, zl{}, zu{};
    EXPECT_EQ(nnxp(X("-inf"), X("+inf"), X("1"), X("0"), &p, &zl, &zu), 0);
    EXPECT_EQ(T(p) + " " + T(zl) + " " + T(zu), "1 -inf +inf");
    EXPECT_EQ(nnxp(X("-inf"), X("0"), X("2"), X("0"), &p, &zl, &zu), 0);
    EXPECT_EQ(T(p) + " " + T(zl) + " " + T(zu), "5E-1 -inf 0");
    EXPECT_EQ(nnxp(X("1.5"), X("1.5"), X("1"), X("0"), &p, &zl, &zu), 0);
    EXPECT_EQ(T(p), "0");
    EXPECT_EQ(nnxp(X("-1"), X("1"), X("1"), X("0"), &p, &zl, &zu), 0);
    EXPECT_EQ(T(p).substr(0, 12), "6.8268949213");
    // (95 - 100) / 5 is -1 and (110 - 100) / 5 is 2, exact in both modes.
    EXPECT_EQ(nnxp(X("95"), X("110"), X("5"), X("100"), &p, &zl, &zu), 0);
    EXPECT_EQ(T(zl) + " " + T(zu), "-1 2");
    // Bounds far out on one side give 0, not a tiny difference.
    EXPECT_EQ(nnxp(X("30"), X("40"), X("1"), X("0"), &p, &zl, &zu), 0);
    EXPECT_EQ(T(p), "0");

    // Failures: upper below lower, a bound's own error, σ checked first.
    EXPECT_EQ(nnxp(X("3"), X("2"), X("1"), X("0"), &p, &zl, &zu), 16);
    EXPECT_EQ(nnxp(X("err5"), X("err6"), X("1"), X("0"), &p, &zl, &zu), 5);
    EXPECT_EQ(nnxp(X("0"), X("1"), X("0"), X("0"), &p, &zl, &zu), 53);
    // The standardised bounds are written (and typed) before the
    // probability is known, which stays 0.
    CalNormRec r{};
    r.lower = X("undef");
    r.upper = X("1");
    r.sigma = X("1");
    r.mu = X("0");
    // The 7 is planted so that the 0 found after the failure proves the field was cleared. The
    // undefined lower bound itself comes back as err53, while the upper one is still standardised
    // to 1.
    r.probability = X("7");
    EXPECT_EQ(Cal_NormCDist(nullptr, &r), 53);
    EXPECT_EQ(T(r.zlower) + " " + T(r.zupper) + " " + T(r.probability), "err53 1 0");
}

TEST_P(Continuous, TCumulativeSymmetricAndCopiedBounds) {
    obcd p{}, first{}, second{};
    ASSERT_EQ(ntxp(X("-2"), X("2"), X("10"), &p, &first, &second), 0);
    // The expected value is rebuilt from the upper tail as 1 - 2 * tail. Each Cal call leaves its
    // result in its first argument, and rounding comes once at the end, so the texts must agree in
    // every digit.
    obcd two = X("2"), df = X("10"), tail{};
    Cal_student(&two, &df, &tail);
    obcd want = X("1"), twice = X("2");
    Cal_mul_OBC(&twice, &tail);
    Cal_sub_OBC(&want, &twice);
    Cal_round_OBC(&want);
    EXPECT_EQ(T(p), T(want));
    // Unlike the normal bounds, these are handed back as given. Callers that do not want them may
    // pass null, as below.
    EXPECT_EQ(T(first) + " " + T(second), "-2 2");
    ASSERT_EQ(ntxp(X("-inf"), X("+inf"), X("3.5"), &p, &first, &second), 0);
    EXPECT_EQ(T(p) + " " + T(first) + " " + T(second), "1 -inf +inf");
    EXPECT_EQ(ntxp(X("1"), X("1"), X("3"), &p, nullptr, nullptr), 0);
    EXPECT_EQ(T(p), "0");
    EXPECT_EQ(ntxp(X("2"), X("1"), X("3"), &p, nullptr, nullptr), 16);
    EXPECT_EQ(ntxp(X("1"), X("2"), X("0"), &p, nullptr, nullptr), 53);
    EXPECT_EQ(ntxp(X("1"), X("2"), X("undef"), &p, nullptr, nullptr), 8);
}

TEST_P(Continuous, ChiSquareAndFEdges) {
    obcd p{}, low{};
    // nxxp takes lower, upper and the degrees of freedom. There is no probability below 0, so a
    // wholly negative range gives 0, and a negative lower bound must give the same digits as a
    // lower bound of 0.
    EXPECT_EQ(nxxp(X("-5"), X("-1"), X("3"), &p), 0);
    EXPECT_EQ(T(p), "0");
    EXPECT_EQ(nxxp(X("-5"), X("3"), X("3"), &p), 0);
    EXPECT_EQ(nxxp(X("0"), X("3"), X("3"), &low), 0);
    EXPECT_EQ(T(p), T(low));
    // The degrees of freedom must be whole here, whereas ntxp accepts 3.5.
    EXPECT_EQ(nxxp(X("0"), X("3"), X("2.5"), &p), 53);
    EXPECT_EQ(nxxp(X("0"), X("+inf"), X("4"), &p), 0);
    EXPECT_EQ(T(p), "1");
    EXPECT_EQ(nxxp(X("2E16"), X("3E16"), X("4"), &p), 53);
    EXPECT_EQ(nxxp(X("0"), X("1"), X("1E16"), &p), 53);

    obcd d = X("9");
    EXPECT_EQ(nxpp(X("0"), X("3"), &d), 0);
    EXPECT_EQ(T(d), "0");
    EXPECT_EQ(nxpp(X("1"), X("0"), &d), 53);
    // The same 1E10 is harmless as x, where the density is simply 0, but is refused as degrees of
    // freedom.
    EXPECT_EQ(nfpp(X("1E10"), X("3"), X("4"), &d), 0);
    EXPECT_EQ(T(d), "0");
    EXPECT_EQ(nfpp(X("1"), X("1E10"), X("4"), &d), 53);

    EXPECT_EQ(nfxp(X("0"), X("2"), X("2000001"), X("4"), &p), 53);
    EXPECT_EQ(nfxp(X("4"), X("4"), X("3"), X("5"), &p), 0);
    EXPECT_EQ(T(p), "0");
    EXPECT_EQ(nfxp(X("5"), X("4"), X("3"), X("5"), &p), 16);
    // Equal finite bounds give 0, but a lower bound of +inf is refused with 16 even when the upper
    // bound equals it.
    EXPECT_EQ(nfxp(X("+inf"), X("+inf"), X("3"), X("5"), &p), 16);
    EXPECT_EQ(nfxp(X("-3"), X("-1"), X("3"), X("5"), &p), 0);
    EXPECT_EQ(T(p), "0");
    EXPECT_EQ(nfxp(X("-3"), X("+inf"), X("3"), X("5"), &p), 0);
    EXPECT_EQ(T(p), "1");
}

TEST_P(Continuous, InverseNormalEnds) {
    obcd a{}, b{};
    // The first argument of pxn selects the area: -1 to the left, 1 to the right, 0 centred on μ.
    // Only the centred form fills the second result, so the others may pass null.
    EXPECT_EQ(pxn(-1, X("0.5"), X("1"), X("3"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "3");
    EXPECT_EQ(pxn(0, X("1"), X("1"), X("0"), &a, &b), 0);
    EXPECT_EQ(T(a) + " " + T(b), "-inf +inf");
    EXPECT_EQ(pxn(1, X("0"), X("1"), X("0"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "+inf");
    EXPECT_EQ(pxn(-1, X("0"), X("1"), X("0"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "-inf");
    EXPECT_EQ(pxn(0, X("0.95"), X("2"), X("1"), &a, &b), 0);
    // The central 95 % lies within 1.95996398 standard deviations: 1 - 2 * 1.95996398 =
    // -2.91992796, and 4.91992796 on the other side.
    EXPECT_EQ(T(a).substr(0, 11) + " " + T(b).substr(0, 10), "-2.91992796 4.91992796");

    // A failure leaves both results zeroed.
    CalNormRec r{};
    r.area = X("1.5");
    r.sigma = X("1");
    r.inverse1 = X("4");
    r.inverse2 = X("4");
    EXPECT_EQ(Cal_InvNormDist(nullptr, &r), 53);
    EXPECT_EQ(T(r.inverse1) + " " + T(r.inverse2), "0 0");
    // The area is made valid before σ becomes 0, so that this 53 can come only from σ.
    r.area = X("0.5");
    r.sigma = X("0");
    EXPECT_EQ(Cal_InvNormDist(nullptr, &r), 53);

    // Beyond the finite range the infinity lies on the quantile's side.
    const char* wide = decimalMode() ? "9E999" : "9E299";
    // The quantile for 0.9 is about 1.28, and 1.28 * 9E999 exceeds the largest finite value
    // 9.99E999. The binary mode overflows in the same way at 9E299.
    EXPECT_EQ(pxn(-1, X("0.9"), X(wide), X("0"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "+inf");
    EXPECT_EQ(pxn(-1, X("0.1"), X(wide), X("0"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "-inf");
    // An area of 0.1 on the right is 0.9 on the left, so the infinity is positive although the
    // same area on the left gave -inf.
    EXPECT_EQ(pxn(1, X("0.1"), X(wide), X("0"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "+inf");
    EXPECT_EQ(pxn(0, X("0.9"), X(wide), X("0"), &a, &b), 0);
    EXPECT_EQ(T(a) + " " + T(b), "-inf +inf");
    const char* farLeft = decimalMode() ? "-9.99E999" : "-9.99E299";
    // The quantile for 0.6 is positive, about 0.25, yet the result is -inf: at this end of the
    // range the sign follows μ.
    EXPECT_EQ(pxn(-1, X("0.6"), X("1"), X(farLeft), &a, nullptr), 0);
    EXPECT_EQ(T(a), "-inf");
    // With μ well inside the range the same 0.25 is lost in rounding, and the result stays finite
    // and equal to μ.
    EXPECT_EQ(pxn(-1, X("0.6"), X("1"), X("-1E50"), &a, nullptr), 0);
    EXPECT_EQ(T(a), "-1E50");
}

TEST_P(Continuous, TwoSidedInverseT) {
    CalTRec r{};
    // The area is the central one, leaving 0.025 in each tail. The results are the two bounds,
    // negative first.
    r.area = X("0.95");
    r.df = X("10");
    ASSERT_EQ(Cal_InvTcd(nullptr, &r), 0);
    EXPECT_EQ(T(r.second).substr(0, 11), "2.228138851");
    EXPECT_EQ(T(r.first).substr(0, 12), "-2.228138851");
    r.df = X("0");
    EXPECT_EQ(Cal_InvTcd(nullptr, &r), 53);
    r.df = X("err4");
    EXPECT_EQ(Cal_InvTcd(nullptr, &r), 4);
    // The degrees of freedom are made valid again first, since the err4 left there would otherwise
    // be a second reason to fail.
    r.df = X("3");
    r.area = X("-0.1");
    EXPECT_EQ(Cal_InvTcd(nullptr, &r), 53);
}

TEST_P(Continuous, InverseTailsFixedAnswers) {
    obcd out = X("7");
    // pxt takes the area of the upper tail, so area 0 gives +inf and area 1 gives -inf, the
    // reverse of pxn with -1.
    EXPECT_EQ(pxt(X("0.5"), X("4"), &out), 0);
    EXPECT_EQ(T(out), "0");
    EXPECT_EQ(pxt(X("0"), X("4"), &out), 0);
    EXPECT_EQ(T(out), "+inf");
    EXPECT_EQ(pxt(X("1"), X("4"), &out), 0);
    EXPECT_EQ(T(out), "-inf");
    obcd lo{}, hi{};
    // Areas of 0.975 and 0.025 mirror each other about 0. After the sign change both must agree in
    // every digit, not just closely.
    ASSERT_EQ(pxt(X("0.975"), X("6"), &lo), 0);
    ASSERT_EQ(pxt(X("0.025"), X("6"), &hi), 0);
    Cal_minus_OBC(&hi);
    EXPECT_EQ(T(lo), T(hi));
    EXPECT_EQ(pxt(X("1.1"), X("4"), &out), 53);
    EXPECT_EQ(pxt(X("0.1"), X("-4"), &out), 53);

    breakOnCall(1); // nothing searches, so nothing polls
    EXPECT_EQ(pxx(X("1"), X("3"), &out), 0);
    EXPECT_EQ(T(out), "0");
    EXPECT_EQ(pxx(X("0"), X("3"), &out), 0);
    EXPECT_EQ(T(out), "+inf");
    EXPECT_EQ(breakCalls(), 0);
    // Whole degrees of freedom are required here too, and 2.5 is refused with 53.
    EXPECT_EQ(pxx(X("0.5"), X("2.5"), &out), 53);
    EXPECT_EQ(pxf(X("0.5"), X("3"), X("0"), &out), 53);
    EXPECT_EQ(pxf(X("1.5"), X("3"), X("4"), &out), 53);
}

TEST_P(Continuous, RootSearchBreaks) {
    // A break while bracketing stores error 1; one while bisecting does not
    // touch the result.
    obcd out = X("7");
    // The first poll falls in the bracketing phase, so the 7 is expected to be overwritten.
    breakOnCall(1);
    EXPECT_EQ(pxf(X("0.05"), X("3"), X("10"), &out), 1);
    EXPECT_EQ(T(out), "err1");
    out = X("7");
    // With 0 no break occurs and the search runs to its end, which gives the number of polls for
    // these arguments.
    breakOnCall(0);
    ASSERT_EQ(pxf(X("0.05"), X("3"), X("10"), &out), 0);
    const int calls = breakCalls();
    out = X("7");
    // The same arguments repeat the same polls, so counting back two from the end lands in the
    // bisection. The return value is 1 as before, and only the untouched 7 tells the two phases
    // apart.
    breakOnCall(calls - 2);
    EXPECT_EQ(pxf(X("0.05"), X("3"), X("10"), &out), 1);
    EXPECT_EQ(T(out), "7");
}

KERNEL_TEST_MODES(Continuous);

} // namespace continuous_test
