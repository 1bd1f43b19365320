// The erf, gamma and beta routines' fixed points, range edges, argument failures and
// breaks. Their accuracy over whole ranges is checked against mpmath tables
// in tests/kernel/distributions.
#include <gtest/gtest.h>

#include "kernel/special/CalIncBeta.h"
#include "kernel/special/CalErf.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/special/StudentT.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"
#include "support/KernelFixture.h"

namespace approximations_test {

using bcdtest::T;
using bcdtest::X;

// The tests are parameterised by number mode, so an expected text compared exactly must come out
// the same in decimal and in binary arithmetic.
class SpecialFunctions : public KernelTest {};

// |got - want| below 1E-13 in the decimal arithmetic, 1E-10 in binary
// floating point, whose steps keep 13 digits.
bool near(const obcd& got, const char* want) {
    // Cal_sub_OBC leaves its result in its first operand, so the difference is formed in a copy
    // and got stays intact for the failure message.
    obcd diff = got, w = X(want);
    Cal_sub_OBC(&diff, &w);
    Cal_abs_OBC(&diff);
    obcd limit = X(alg_get_obcd_mode() == 1 ? "1E-13" : "1E-10");
    return Cal_relat(&diff, &limit) == RLT;
}

// Selector 0 gives erf and 1 gives its complement erfc. The return code is dropped here, so tests
// that care about it call Cal_erfcore directly.
obcd erfOf(const char* x, int16_t selector) {
    obcd v = X(x), out{};
    Cal_erfcore(&v, selector, &out);
    return out;
}

TEST_P(SpecialFunctions, ErrorFunctionTailsAreExact) {
    // erfc(16) is about 2E-113, not zero, but the routine is expected to cut the tail off there
    // and give exactly 0. The other ends follow from it: erfc(-16) = 2 and erf(16) = 1, with no
    // stray last digit.
    EXPECT_EQ(T(erfOf("16", 1)), "0");
    EXPECT_EQ(T(erfOf("-16", 1)), "2");
    EXPECT_EQ(T(erfOf("-20", 0)), "-1");
    EXPECT_EQ(T(erfOf("16", 0)), "1");
    EXPECT_EQ(T(erfOf("0", 0)), "0");
    EXPECT_EQ(T(erfOf("0", 1)), "1");
    // The two sides of every range edge agree to the digits kept.
    for (const char* edge : {"0.5", "4"}) {
        // Across these tiny steps erfc itself moves by less than 1E-15 (its slope at 0.5 is about
        // -0.88), so a difference near 1E-13 would come from the two formulas failing to meet.
        const obcd below = X(std::string(edge) == "0.5" ? "0.499999999999999" : "3.99999999999999");
        obcd a{}, b{};
        Cal_erfcore(&below, 1, &a);
        const obcd at = X(edge);
        Cal_erfcore(&at, 1, &b);
        obcd diff = a;
        Cal_sub_OBC(&diff, &b);
        Cal_abs_OBC(&diff);
        obcd limit = X("1E-13");
        EXPECT_EQ(Cal_relat(&diff, &limit), RLT) << edge;
    }
}

TEST_P(SpecialFunctions, ErrorFunctionPassesOnWhatIsNoNumber) {
    obcd out{};
    obcd e = X("err16");
    // An error operand comes back twice, as the return code and as the stored value. An undefined
    // one returns 0, so a caller sees it only by looking at the result.
    EXPECT_EQ(Cal_erfcore(&e, 0, &out), 16);
    EXPECT_EQ(T(out), "err16");
    obcd u = X("undef");
    EXPECT_EQ(Cal_ErfC(&u, &out), 0);
    EXPECT_EQ(T(out), "undef");
    obcd inf = X("-inf");
    EXPECT_EQ(Cal_ErfC(&inf, &out), 0);
    EXPECT_EQ(T(out), "2");
}

TEST_P(SpecialFunctions, InverseErrorFunctionEdges) {
    obcd out{};
    obcd zero = X("0");
    EXPECT_EQ(Cal_InvErf(&zero, &out), 0);
    EXPECT_EQ(T(out), "0");
    obcd one = X("1");
    // The inverse has no finite value at 1, which is stored as undefined; past 1 the call reports
    // 17 instead.
    Cal_InvErf(&one, &out);
    EXPECT_EQ(T(out), "undef");
    obcd beyond = X("1.5");
    EXPECT_EQ(Cal_InvErf(&beyond, &out), 17);
    // erf of the inverse gives the argument back on both sides of 0.7,
    // where the first guess changes formula.
    for (const char* y : {"0.6999", "0.7", "-0.7", "0.999"}) {
        obcd v = X(y), x{}, back{};
        Cal_InvErf(&v, &x);
        // The round trip measures the error in y, not in x. At 0.999 the slope of erf is about
        // 0.005, so an error in x shrinks some 200 times before it is compared.
        Cal_erfcore(&x, 0, &back);
        obcd diff = back;
        Cal_sub_OBC(&diff, &v);
        Cal_abs_OBC(&diff);
        obcd limit = X("1E-12");
        EXPECT_EQ(Cal_relat(&diff, &limit), RLT) << y << " gave " << T(back);
    }
}

TEST_P(SpecialFunctions, LogGammaFixedPointsAndMarkers) {
    obcd out{};
    // The gamma function is 1 at both points, so the logarithm must be exactly 0 and not a
    // rounding remainder.
    for (const char* x : {"1", "2"}) {
        obcd v = X(x);
        EXPECT_EQ(Cal_lnGamma(&v, &out), 0);
        EXPECT_EQ(T(out), "0") << x;
    }
    // The reference is ln(π)/2, since the gamma function of 1/2 is the square root of π.
    obcd half = X("0.5");
    Cal_lnGamma(&half, &out);
    EXPECT_TRUE(near(out, "0.5723649429247")) << T(out);

    // A negative argument is answered with a marker value and return code 0. Callers have to
    // recognise the stored number, because the return code does not tell it from a real result.
    obcd negative = X("-1");
    EXPECT_EQ(Cal_lnGamma(&negative, &out), 0);
    EXPECT_EQ(T(out), "-2.147483648E9");
    obcd zero = X("0");
    EXPECT_EQ(Cal_lnGamma(&zero, &out), 0);
    EXPECT_EQ(T(out), "+inf");
    obcd undefined = X("undef");
    EXPECT_EQ(Cal_lnGamma(&undefined, &out), 0);
    EXPECT_EQ(T(out), "undef");
    obcd error = X("err17");
    EXPECT_EQ(Cal_lnGamma(&error, &out), 17);

    // Cal_lnGammaC answers 0 for an argument that is not whole, although ln gamma(2.5) is about
    // 0.285, and returns 0 as well. For the whole number 5 it must match Cal_lnGamma digit for
    // digit.
    obcd notWhole = X("2.5");
    EXPECT_EQ(Cal_lnGammaC(&notWhole, &out), 0);
    EXPECT_EQ(T(out), "0");
    obcd five = X("5"), lnFive{};
    Cal_lnGammaC(&five, &out);
    Cal_lnGamma(&five, &lnFive);
    EXPECT_EQ(T(out), T(lnFive));
}

TEST_P(SpecialFunctions, LogBetaHalfBranches) {
    obcd out{};
    // For a tiny a, B(a, 1/2) approaches 1/a, so its logarithm becomes -ln(a). At 4E-16 the next
    // term is of the order of a itself, too small to show in the digits, hence the exact
    // comparison.
    obcd tiny = X("4E-16");
    Cal_lnBetaHalf(&tiny, &out);
    obcd want = tiny;
    Cal_log_OBC(&want);
    Cal_minus_OBC(&want);
    EXPECT_EQ(T(out), T(want));
    // a = 0.5 and b = 0.5 both take the half form.
    obcd a = X("0.5"), b = X("3"), viaA{}, viaB{}, direct{};
    Cal_lnBeta(&a, &b, &viaA);
    Cal_lnBeta(&b, &a, &viaB);
    Cal_lnBetaHalf(&b, &direct);
    EXPECT_EQ(T(viaA), T(direct));
    EXPECT_EQ(T(viaB), T(direct));
}

TEST_P(SpecialFunctions, IncompleteBetaArgumentsAndEnds) {
    obcd I = X("7"), J = X("8");
    struct Bad {
        const char *a, *b, *x, *y;
    };
    // One rule is broken at a time: a is 0, b is negative, x is below 0, x is above 1, and finally
    // x + y is off 1 by 1E-10. In the two range cases x + y is still 1, so the sum test cannot be
    // what refuses them.
    for (const Bad& c : {Bad{"0", "1", "0.3", "0.7"}, Bad{"1", "-1", "0.3", "0.7"}, Bad{"1", "1", "-0.1", "1.1"},
                         Bad{"1", "1", "1.1", "-0.1"}, Bad{"1", "1", "0.3", "0.7000000001"}}) {
        obcd a = X(c.a), b = X(c.b), x = X(c.x), y = X(c.y);
        J = X("8");
        EXPECT_EQ(Cal_IncBeta(&a, &b, &x, &y, &I, &J), 53) << c.a << " " << c.b << " " << c.x << " " << c.y;
        EXPECT_EQ(T(I), "err53");
        EXPECT_EQ(T(J), "8");
    }
    // A sum off 1 by less than 1.5E-11 is accepted.
    obcd a = X("2"), b = X("3"), x = X("0.3"), y = X("0.70000000001");
    EXPECT_EQ(Cal_IncBeta(&a, &b, &x, &y, &I, &J), 0);
    obcd zero = X("0"), one = X("1");
    EXPECT_EQ(Cal_IncBeta(&a, &b, &zero, &one, &I, &J), 0);
    EXPECT_EQ(T(I) + " " + T(J), "0 1");
    EXPECT_EQ(Cal_IncBeta(&a, &b, &one, &zero, &I, &J), 0);
    EXPECT_EQ(T(I) + " " + T(J), "1 0");
}

TEST_P(SpecialFunctions, StudentTailFixedPoints) {
    obcd out{};
    for (const char* df : {"1", "5", "2.5", "600", "3000000"}) {
        obcd t = X("0"), d = X(df);
        EXPECT_EQ(Cal_student(&t, &d, &out), 0) << df;
        EXPECT_EQ(T(out), "5E-1") << df;
    }
    // One degree of freedom: (π/2 - atan|t|)/π, the tail of both signs.
    obcd t = X("-3"), one = X("1");
    // The tail is taken from |t|, so -3 gives 0.1024 just as 3 would, not 0.8976.
    Cal_student(&t, &one, &out);
    EXPECT_TRUE(near(out, "0.102416382349567")) << T(out);
}

TEST_P(SpecialFunctions, InverseStudentExactCases) {
    obcd out{};
    struct Case {
        const char *p, *df, *want;
    };
    // Unlike Cal_student, the inverse is signed: a tail of 0.25 with one degree of freedom gives
    // 1, and 0.75 gives -1. Passing that -1 back to Cal_student would therefore yield 0.25.
    for (const Case& c : {Case{"0.5", "7", "0"}, Case{"0.25", "1", "1"}, Case{"0.75", "1", "-1"},
                          Case{"0.5", "2.5", "0"}}) {
        obcd p = X(c.p), df = X(c.df);
        EXPECT_EQ(Cal_invStudent(&p, &df, &out), 0);
        EXPECT_EQ(T(out), c.want) << c.p << " " << c.df;
    }
    // The Newton steps land on the tail they were asked for.
    obcd p = X("0.025"), df = X("10"), back{};
    Cal_invStudent(&p, &df, &out);
    Cal_student(&out, &df, &back);
    // Rounding comes before the text comparison, since the round trip may leave a remainder in the
    // last digits.
    Cal_round_OBC(&back);
    EXPECT_EQ(T(back), "2.5E-2");
}

TEST_P(SpecialFunctions, BreaksStoreErrorOne) {
    obcd out = X("3");
    // The arguments in this test must lead into a loop that polls for the break at least as often
    // as the armed count. A shortcut such as t = 0 could finish first and hide a missing poll.
    obcd df = X("41"), t = X("1.5");
    breakOnCall(1);
    EXPECT_EQ(Cal_student(&t, &df, &out), 1);
    EXPECT_EQ(T(out), "err1");

    obcd a = X("5"), x = X("2");
    breakOnCall(2);
    EXPECT_EQ(Cal_IncGamS(&a, &x, &out), 1);
    EXPECT_EQ(T(out), "err1");
    breakOnCall(2);
    EXPECT_EQ(Cal_IncGamP(&a, &x, &out), 1);
    EXPECT_EQ(T(out), "err1");

    obcd ba = X("30"), bb = X("40"), bx = X("0.45"), by = X("0.55"), I{}, J = X("9");
    breakOnCall(3);
    EXPECT_EQ(Cal_IncBeta(&ba, &bb, &bx, &by, &I, &J), 1);
    EXPECT_EQ(T(I), "err1");

    // Neither p = 0.5 nor one degree of freedom, so the exact answers checked above do not apply.
    obcd p = X("0.01"), d = X("12.5");
    breakOnCall(1);
    EXPECT_EQ(Cal_invStudent(&p, &d, &out), 1);
    EXPECT_EQ(T(out), "err1");
}

KERNEL_TEST_MODES(SpecialFunctions);

} // namespace approximations_test
