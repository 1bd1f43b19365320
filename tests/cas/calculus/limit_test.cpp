#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using LimitTest = EntryTest;

#define ROOT "\xEE\x50"
#define INV "\xED\xFC"

// Guards the answers the lim command is known by.
TEST_F(LimitTest, CommandExamples) {
    ExpectRows({
        {"lim(sin(x)/x,x,0)", "1", "1"},
        {"lim(1/x,x,0,1)", "(inf 1)", "(inf 1)"},
        {"lim(1/x,x,0,-1)", "(inf -1)", "(inf -1)"},
        {"lim(1/x,x,0)", "(#85)", "(#85)"},
        {"lim(abs(x)/x,x,0)", "(#85)", "(#85)"},
        {"lim((1+1/x)^x,x," CT_INF ")", "e", "e"},
        {"lim((x^2-1)/(x-1),x,1)", "2", "2"},
        {"lim(2+3*x,x,1)", "5", "5"},
    });
}

// Guards int, intg and frac beside a point: the side of approach (through
// the sign of the argument's derivative) picks the integer part on either
// side of a whole number, where the two-sided limit has none; elsewhere the
// function is continuous. abs and signum settle the same way.
TEST_F(LimitTest, IntegerPartsAndSignsBesideThePoint) {
    ExpectRows({
        {"lim(int(x),x,2,-1)", "1", "1"},
        {"lim(int(x),x,2,1)", "2", "2"},
        {"lim(int(x),x,-2,1)", "-1", "-1"},
        {"lim(int(x),x,-2,-1)", "-2", "-2"},
        {"lim(intg(x),x,-2,-1)", "-3", "-3"},
        {"lim(intg(x),x,-2,1)", "-2", "-2"},
        {"lim(frac(x),x,2,-1)", "1", "1"},
        {"lim(frac(x),x,-2,1)", "-1", "-1"},
        {"lim(int(-x),x,2,1)", "-2", "-2"},
        {"lim(intg(x^2),x,-2,-1)", "4", "4"},
        {"lim(x-int(x),x,3,1)", "0", "0"},
        {"lim(int(x),x,2)", "(#85)", "(#85)"},
        {"lim(int(x),x," CT_PI ")", "3", "3"},
        {"lim(intg(x)-int(x),x,-5/2)", "-1", "-1"},
        {"lim(int(x),x,5/2+7/2*" CT_I ")", "error 17", "(c 2 3)"},
        {"lim(signum(x),x,0,1)", "1", "1"},
        {"lim(signum(x),x,0,-1)", "-1", "-1"},
        {"lim(2*signum(x),x,0,1)", "2", "2"},
        {"lim(abs(x+1)-abs(x-1),x," CT_INF ")", "2", "2"},
    });
}

// Guards the preparation of the expression: sines and cosines that together
// simplify away, merged logarithms, and tangents taken as sin/cos.
TEST_F(LimitTest, PreparedByTrigonometricAndLogarithmRules) {
    ExpectRows({
        {"lim((sin(x)^2+cos(x)^2-1)/x,x,0)", "0", "0"},
        {"lim((1-cos(x)^2-sin(x)^2+x)/x,x,0)", "1", "1"},
        {"lim(ln(2*x)-ln(x),x," CT_INF ")", "(#19 2)", "(#19 2)"},
        {"lim(x*tan(1/x),x," CT_INF ")", "1", "1"},
    });
    EXPECT_EQ(Entry("taylor(tan(x),x,5)"), Entry("x+x^3/3+2*x^5/15"));
    EXPECT_EQ(Entry("taylor(tanh(x),x,5)"), Entry("x-x^3/3+2*x^5/15"));
}

// Guards the driver: points at -infinity flipped, directions read by
// their sign, refused arguments, containers, and unknown functions.
TEST_F(LimitTest, DriverArgumentsAndPoints) {
    ExpectRows({
        {"lim(" CT_E "^x,x,-" CT_INF ")", "0", "0"},
        {"lim(x^3,x,-" CT_INF ")", "(inf -1)", "(inf -1)"},
        {"lim((x+1)/(2*x),x,-" CT_INF ")", "1/2", "1/2"},
        {"lim(x,x," CT_INF ",1)", "error 16", "error 16"},
        {"lim(x,x,-" CT_INF ",-1)", "error 16", "error 16"},
        {"lim(1/x,x,0,2)", "(inf 1)", "(inf 1)"},
        {"lim(1/x,x,0,-" CT_INF ")", "(inf -1)", "(inf -1)"},
        {"lim(1/x,x,0,a)", "error 43", "error 43"},
        {"lim(x,x,1,x=1)", "error 43", "error 43"},
        {"lim(x=1,x,1)", "error 43", "error 43"},
        {"lim([[x],[x]],x,2)", "error 43", "error 43"},
        {"lim({x,x^2},x,2)", "(list 2 4)", "(list 2 4)"},
        {"lim([[x,x^2]],x,2)", "(#129 (#129 2 4))", "(#129 (#129 2 4))"},
        {"lim(f(x),x,0)", "(#36 (#255 f (list x)) x 0)", "(#36 (#255 f (list x)) x 0)"},
        {"lim(x*y,x,2)", "(* 2 y)", "(* 2 y)"},
        {"lim(x^2,x,a)", "(^ a 2)", "(^ a 2)"},
    });
    Store("p", N(TAG_LIST, {Int("1"), Int("2")}));
    ExpectRows({{"lim(x^2,x,p)", "(list 1 4)", "(list 1 4)"}});
}

// Guards the real-domain checks: a point outside the domain, or on its
// boundary from outside, is Undefined in real mode only.
TEST_F(LimitTest, RealDomain) {
    ExpectRows({
        {"lim(ln(x),x,0)", "(#85)", "(inf -1)"},
        {"lim(ln(x),x,0,1)", "(inf -1)", "(inf -1)"},
        {"lim(ln(x^2),x,0)", "(inf -1)", "(inf -1)"},
        {"lim(" ROOT "(x),x,0)", "(#85)", "0"},
        {"lim(" ROOT "(x),x,0,1)", "0", "0"},
        {"lim(" ROOT "(-x),x,0,-1)", "0", "0"},
        {"lim(sin" INV "(x),x,1)", "(#85)", "(* 1/2 pi)"},
        {"lim(sin" INV "(x),x,1,-1)", "(* 1/2 pi)", "(* 1/2 pi)"},
        {"lim(sin" INV "(x),x,2)", "(#85)",
         "(* (c 0 -1) (#19 (+ (c 0 2) (* (c 0 1) (^ 3 1/2)))))"},
        {"lim(cosh" INV "(x),x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(sin" INV "(x),x," CT_INF ")", "(#85)", "(inf (c 0 -1))"},
    });
}

// Guards real mode against a part that is not real, which the evaluation
// writes out where the sign of an argument is known (ln(-x^2) is
// ln(x^2) + i*pi): the function is outside the real domain for every real x,
// so its limit is Undefined there, as for ln(x) at -1, while complex mode
// keeps its answers. Near misses: arguments that are positive on the side
// taken, and a limit at infinity of a real function.
TEST_F(LimitTest, PartsThatAreNotRealInRealMode) {
    ExpectRows({
        {"lim(ln(-x^2),x,0)", "(#85)", "(inf -1)"},
        {"lim(ln(-x^2),x,0,1)", "(#85)", "(inf -1)"},
        {"lim(ln(-x^2),x,1)", "(#85)", "(* (c 0 1) pi)"},
        {"lim(log(-x^2),x,0)", "(#85)", "(inf -1)"},
        {"lim(ln(-sin(x)^2),x,0)", "(#85)", "(inf -1)"},
        {"lim(ln(-1/x^2),x," CT_INF ")", "(#85)", "(inf -1)"},
        {"lim(x*ln(-x^2),x,0)", "(#85)", "0"},
        {"lim(x*" ROOT "(-x^2),x,0)", "(#85)", "0"},
        {"lim(sin" INV "(1+x^2),x,0)", "(#85)", "(* 1/2 pi)"},
        {"lim(ln(x),x,-1)", "(#85)", "(* (c 0 1) pi)"},
        {"lim(ln(-x),x,0,-1)", "(inf -1)", "(inf -1)"},
        {"lim(ln(x^2-x^4),x,0)", "(inf -1)", "(inf -1)"},
        {"lim(x*ln(x^2),x,0)", "0", "0"},
        {"lim(ln(-x),x,-" CT_INF ")", "(inf 1)", "(inf 1)"},
    });
}

// Guards the series limits: poles by the parity of their order and the
// side, two variables, and analytic expressions by substitution.
TEST_F(LimitTest, SeriesLimits) {
    ExpectRows({
        {"lim(1/x^2,x,0)", "(inf 1)", "(inf 1)"},
        {"lim(1/x^3,x,0,-1)", "(inf -1)", "(inf -1)"},
        {"lim(1/x^3,x,0,1)", "(inf 1)", "(inf 1)"},
        {"lim(1/x^3,x,0)", "(#85)", "(#85)"},
        {"lim(sin(a*x)/x,x,0)", "a", "a"},
        {"lim((1-cos(x))/x^2,x,0)", "1/2", "1/2"},
        {"lim(1/x-1/sin(x),x,0)", "0", "0"},
        {"lim(" CT_E "^(1/x),x,0,-1)", "0", "0"},
        {"lim(" CT_E "^(1/x),x,0)", "(#85)", "(#85)"},
        {"lim((3*x^2+1)/(x^2-4),x," CT_INF ")", "3", "3"},
        {"lim(sin" INV "(x)/x,x,0)", "1", "1"},
        {"lim(tan" INV "(x),x," CT_INF ")", "(* 1/2 pi)", "(* 1/2 pi)"},
        // From below x^k is (-1)^k |x|^k: roots keep their sign.
        {"lim((-x)^(-1/2),x,0,-1)", "(inf 1)", "(inf 1)"},
        {"lim(" ROOT "(x^2)/x,x,0,-1)", "-1", "-1"},
        {"lim(x/" ROOT "(x^2),x,0)", "(#85)", "(#85)"},
    });
}

// Guards the rewrites before the limit: dominant exponentials, factorial
// roots and (-1)^n at infinity.
TEST_F(LimitTest, PreprocessingRewrites) {
    ExpectRows({
        {"lim((2^x+3^x)/(3^x+5),x," CT_INF ")", "1", "1"},
        {"lim(2^x/3^x,x," CT_INF ")", "0", "0"},
        {"lim(n/(n!)^(1/n),n," CT_INF ")", "e", "e"},
        {"lim(2*n/(n!)^(1/n),n," CT_INF ")", "(* 2 e)", "(* 2 e)"},
        {"lim((n!)^(1/n)/n,n," CT_INF ")", "(^ e -1)", "(^ e -1)"},
        {"lim((-1)^n/n,n," CT_INF ")", "0", "0"},
    });
}

// Guards the rules by operator: signum and logarithms beside zero, tan by
// its sine and cosine, and oscillations that never print as sin(inf).
TEST_F(LimitTest, RuleBasedLimits) {
    ExpectRows({
        {"lim(signum(x^2),x,0)", "1", "1"},
        {"lim(signum(x),x,0,1)", "1", "1"},
        {"lim(signum(x),x,0)", "(#85)", "(#85)"},
        {"lim(ln(sin(x)),x,0,1)", "(inf -1)", "(inf -1)"},
        {"lim(tan(x),x," CT_PI "/2,-1)", "(inf 1)", "(inf 1)"},
        {"lim(sin(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim((-1)^x,x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(sin(x)^2,x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(x*sin(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(cos(x)/x,x," CT_INF ")", "0", "0"},
    });
}

// Guards sums: infinities absorbing bounded terms, two oscillations,
// opposite infinities through a product or a logarithm.
TEST_F(LimitTest, Sums) {
    ExpectRows({
        {"lim(sin(x)+x,x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(sin(x)+cos(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(1/sin(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(x-" ROOT "(x^2+1),x," CT_INF ")", "0", "0"},
        {"lim(" ROOT "(x^2+x)-x,x," CT_INF ")", "1/2", "1/2"},
        {"lim(ln(x)-ln(x+1),x," CT_INF ")", "0", "0"},
        {"lim(ln(x)-x,x," CT_INF ")", "(inf -1)", "(inf -1)"},
        {"lim(" CT_E "^x-x,x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(x^3-x^2,x," CT_INF ")", "(inf 1)", "(inf 1)"},
    });
}

// Guards products: zero times infinity by series, by the exponential
// shortcut and by l'Hospital's rule, and bounded factors without a limit.
TEST_F(LimitTest, Products) {
    ExpectRows({
        {"lim(x*ln(x),x,0,1)", "0", "0"},
        {"lim(x*ln(x)^2,x,0,1)", "0", "0"},
        {"lim(x*" CT_E "^(-x),x," CT_INF ")", "0", "0"},
        {"lim(x^2*" CT_E "^(-x),x," CT_INF ")", "0", "0"},
        {"lim(" CT_E "^x/x,x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(ln(x)/x,x," CT_INF ")", "0", "0"},
        {"lim(x*sin(1/x),x,0)", "0", "0"},
        {"lim(x^2*signum(x),x,0)", "0", "0"},
        {"lim(ln(sin(x))/ln(x),x,0,1)", "1", "1"},
        {"lim(" ROOT "(x)*ln(x),x,0,1)", "0", "0"},
        // A logarithm of a logarithm over a vanishing root: -inf from above.
        {"lim(ln(ln(x+1))/" ROOT "(x),x,0,1)", "(inf -1)", "(inf -1)"},
    });
}

// Guards powers: the indeterminate forms through the logarithm, infinite
// exponents by the size of the base, and vanishing bases under negative
// exponents by their side.
TEST_F(LimitTest, Powers) {
    ExpectRows({
        {"lim(x^x,x,0,1)", "1", "1"},
        {"lim(x^(1/x),x," CT_INF ")", "1", "1"},
        {"lim((1+a/x)^x,x," CT_INF ")", "(^ e a)", "(^ e a)"},
        {"lim((1+x)^(1/x),x,0)", "e", "e"},
        {"lim(x^(sin(x)),x,0,1)", "1", "1"},
        {"lim((1/2)^x,x," CT_INF ")", "0", "0"},
        {"lim(2^x,x,-" CT_INF ")", "0", "0"},
        {"lim(2^x,x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(x^-1,x,0,-1)", "(inf -1)", "(inf -1)"},
        {"lim(x^(-1/2),x,0,1)", "(inf 1)", "(inf 1)"},
        {"lim(x^x,x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(abs(x-1)/(x-1),x,1)", "(#85)", "(#85)"},
        {"lim(abs(sin(x)),x,0)", "0", "0"},
    });
}

// Guards a denominator whose constant term is 1 - sin(a)^2 - cos(a)^2: that
// zero once passed for its leading term, and the quotient's limit came out
// 0 instead of 2/cos(2a) (-4.806 at a = 1).
TEST_F(LimitTest, DenominatorVanishingByPythagoras) {
    const std::string quotient = "z/(1-" ROOT "(1+z)*sin(a)^2-" ROOT "(1-z)*cos(a)^2)";
    for (Mode mode : {RealMode, CplxMode}) {
        for (const char* a : {"1", "3/10", "-2"}) {
            const std::string at = std::string("|a=") + a + ")";
            // The two ways round differ in the last of the 15 digits.
            EXPECT_EQ(Entry("approx(lim(" + quotient + ",z,0)" + at, mode).substr(0, 12),
                      Entry("approx(2/cos(2a)" + at, mode).substr(0, 12))
                << a << " " << mode;
        }
    }
}

// Guards a power whose base stays between two positive numbers while it
// oscillates and whose exponent tends to 0: the limit is 1, not Undefined.
// A base that touches 0 or leaves the bound unknown keeps its old answer.
TEST_F(LimitTest, BoundedOscillatingBaseToVanishingPower) {
    ExpectRows({
        {"lim((2+cos(x))^(1/x),x," CT_INF ")", "1", "1"},
        {"lim((10+sin(x))^(1/x),x," CT_INF ")", "1", "1"},
        {"lim((3-2*sin(x))^(1/x),x," CT_INF ")", "1", "1"},
        {"lim((2+cos(x))^(-1/x),x,-" CT_INF ")", "1", "1"},
        {"lim((1+sin(x))^(1/x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim((2+cos(x))^x,x," CT_INF ")", "(#85)", "(#85)"},
        {"lim((2+cos(x))^(1/x),x,0)", "(#85)", "(#85)"},
    });
}

// Guards exponents whose numerator and denominator pass 16 bits while the
// exponent itself is small: the series took the integer part of each apart
// and stopped with Overflow.
TEST_F(LimitTest, ExponentsWithLargeNumeratorAndDenominator) {
    ExpectRows({
        {"lim(n^(-999999999/1000000000),n," CT_INF ")", "0", "0"},
        {"lim(1/n^(999999999/1000000000),n," CT_INF ")", "0", "0"},
        {"lim(n^(999999999/1000000000),n," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(x^(-7/2)*sin(x),x,0,1)", "(inf 1)", "(inf 1)"},
    });
}

// Guards the partial fractions of denominators with fractional powers,
// whose failing division once freed the numerator and ended the process
// (or answered error 7); the same for the integral and for expand.
TEST_F(LimitTest, FractionalPowersInDenominators) {
    ExpectRows({
        {"lim(1/(1+2x+x^(1/3)),x,0,1)", "1", "1"},
        {"lim(1/(x+" ROOT "(x)),x," CT_INF ")", "0", "0"},
    });
    // Its partial fractions are taken in the square root (factor_test); the
    // value stays in both modes.
    EXPECT_EQ(Entry("expand(x/(x^2+" ROOT "(x)),x)|x=4"), "2/9");
    EXPECT_EQ(Entry("approx(expand(x/(x^2+" ROOT "(x)),x)|x=4)", CplxMode).substr(0, 12), "2.2222222222");
    const std::string integral = Entry("\xEE\x53(2x/(" ROOT "(x)+x^(3/2)+1),x)");
    EXPECT_EQ(integral.rfind("error", 0), std::string::npos) << integral;
}

// Guards factorial quotients at infinity: they cancel before the
// approximations, whose partial fractions once handed a square-root factor
// on without end until memory ran out; what stays unsolved comes back as
// the limit itself.
TEST_F(LimitTest, FactorialQuotients) {
    ExpectRows({
        {"lim(n!/(n+1)!,n," CT_INF ")", "0", "0"},
        {"lim((n+1)!/n!,n," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim((n+2)!/(n!*n^2),n," CT_INF ")", "1", "1"},
        {"lim(n!/n^n,n," CT_INF ")", "0", "0"},
    });
}

// Guards the ratio test for terms with factorials at infinity, where
// Stirling's approximation leaves a difference of infinities: the quotient
// of neighbouring terms decides (below 1: 0; above 1: infinity for a term
// that stays positive), and exponentials against powers go through the
// sum of their logarithms.
TEST_F(LimitTest, FactorialsAgainstExponentials) {
    ExpectRows({
        {"lim(2^n/n!,n," CT_INF ")", "0", "0"},
        {"lim(100^n/n!,n," CT_INF ")", "0", "0"},
        {"lim(n^2/n!,n," CT_INF ")", "0", "0"},
        {"lim(2^n/(n+1)!,n," CT_INF ")", "0", "0"},
        {"lim(5*2^n/n!+1,n," CT_INF ")", "1", "1"},
        {"lim(n!/2^n,n," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(-n!/2^n,n," CT_INF ")", "(inf -1)", "(inf -1)"},
        {"lim(3^n*n!/n^n,n," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(n^n/n!,n," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(" CT_E "^n/n^n,n," CT_INF ")", "0", "0"},
    });
}

using LimitEngineTest = StartedCasTest;

// Guards the sign marks of oscillations: a negative constant factor swaps
// the mark instead of building a product.
TEST_F(LimitEngineTest, NegativeFactorSwapsSignMark) {
    alg_expr_node* marker = alg_create_unary(TAG_SIN, alg_infinity());
    alg_set_sign_mark(marker, ALG_SIGN_POSITIVE);
    alg_expr_node* r = alg_times_or_failed(Int("-2"), marker);
    ASSERT_TRUE(alg_is_oscillation_marker(r));
    EXPECT_EQ(alg_sign_mark(r), ALG_SIGN_NEGATIVE);
    alg_delete(r);
    alg_expr_node* fail = alg_times_or_failed(Int("3"), alg_failure_marker());
    EXPECT_TRUE(alg_is_failure_marker(fail));
    alg_delete(fail);
}

// Guards the depth limit: the rule-based strategy is not entered at the
// limit, for the command (12) and for internal callers (7).
TEST_F(LimitEngineTest, DepthLimitEndsTheRules) {
    // x ln(x) at 0 needs the rules: its series has a logarithm.
    for (int internal : {0, 1}) {
        g_cas.calculus.limit_internal = static_cast<uint8_t>(internal);
        const int limit = internal ? 7 : 12;
        EXPECT_EQ(alg_limit_depth_limit(), limit);
        alg_expr_node* f = N(TAG_TIMES, {Sym("x"), N(TAG_LN, {Sym("x")})});
        alg_expr_node* r = alg_limit_dispatch(f, Sym("x"), Int("0"), Int("1"), limit, 0);
        EXPECT_TRUE(alg_is_failure_marker(r)) << limit;
        alg_delete(r);
        f = N(TAG_TIMES, {Sym("x"), N(TAG_LN, {Sym("x")})});
        r = alg_limit_dispatch(f, Sym("x"), Int("0"), Int("1"), 0, 0);
        EXPECT_EQ(TextFree(r), "0") << limit;
    }
    g_cas.calculus.limit_internal = 0;
}

// Guards tangents beside logarithms and exponentials (logarithms merged, the
// sin/cos form of tan, results brought back from it), complex exponentials,
// and series coefficients given in trigonometric rather than exponential
// form.
TEST_F(LimitTest, TangentsLogarithmsAndExponentials) {
    ExpectRows({
        {"lim(log(tan(x))-log(x),x,0,1)", "0", "0"},
        {"lim(log(tan(x))/log(x),x,0,1)", "1", "1"},
        {"lim((tan(x)-sin(x))/x^3,x,0)", "1/2", "1/2"},
        {"lim(tan(x)/tan(3*x),x," CT_PI "/2)", "3", "3"},
        {"lim(tan(x)^tan(2*x),x," CT_PI "/4)", "(^ e -1)", "(^ e -1)"},
        {"lim(tan(x)*" CT_E "^(-tan(x)),x," CT_PI "/2,-1)", "0", "0"},
        {"lim(cos(x)*" CT_E "^(tan(x)),x," CT_PI "/2,-1)", "(inf 1)", "(inf 1)"},
        {"lim(" CT_E "^(tan(x)),x," CT_PI "/2,1)", "0", "0"},
        {"lim((" CT_E "^(" CT_I "*x)-" CT_E "^(-" CT_I "*x))/x,x,0)", "error 17", "(c 0 2)"},
        {"lim(" CT_E "^(" CT_I "*x)*sin(x)/x,x,0)", "error 17", "1"},
        {"taylor(sinh(x+y),x,2)", "(+ (#27 y) (* 1/2 (#27 y) (^ x 2)) (* (#28 y) x))",
         "(+ (#27 y) (* 1/2 (#27 y) (^ x 2)) (* (#28 y) x))"},
        {"taylor(cosh(x+1),x,2)", "(+ (* (#27 1) x) (#28 1) (* 1/2 (#28 1) (^ x 2)))",
         "(+ (* (#27 1) x) (#28 1) (* 1/2 (#28 1) (^ x 2)))"},
    });
}

// Guards poles of a cosine whose argument at the point is an odd multiple
// of pi/2 that the evaluation keeps as a sum of fractions: the cosine's
// value stood in the answer as if it were a finite limit.
TEST_F(LimitTest, PolesBehindUnsimplifiedTrigArguments) {
    ExpectRows({
        {"lim(3/cos(x/3-4" CT_PI "x),x,3" CT_PI "/(24" CT_PI "-2))", "(#85)", "(#85)"},
        {"lim(3/cos(x/3-4" CT_PI "x),x,3" CT_PI "/(24" CT_PI "-2),1)", "(inf -1)", "(inf -1)"},
        {"lim(3/cos(x/3-4" CT_PI "x),x,3" CT_PI "/(24" CT_PI "-2),-1)", "(inf 1)", "(inf 1)"},
        // Beside the pole the value is finite and stays exact.
        {"lim(sin(x/3-4" CT_PI "x),x,3" CT_PI "/(24" CT_PI "-2))", "-1", "-1"},
    });
}

// Guards quotients of large powers of sums at infinity, decided by their
// leading terms: expanding (1+x)^1000 ran out of memory, and an
// exponential that vanishes there left the limit unevaluated. Leading
// terms that cancel give way to the next ones.
TEST_F(LimitTest, LeadingTermsOfLargePowers) {
    ExpectRows({
        {"lim(x^1000/((1+x)^1000+" CT_E "^(-x)),x," CT_INF ")", "1", "1"},
        {"lim(x^10/((1+x)^10+" CT_E "^(-x)),x," CT_INF ")", "1", "1"},
        {"lim((x^2000-(1+x)^2000)/x^1999,x," CT_INF ")", "-2000", "-2000"},
        {"lim((x^2000-(1+x)^2000)/x^1999,x,-" CT_INF ")", "-2000", "-2000"},
        {"lim((x^2000-(1+x)^2000+2000x^1999)/x^1998,x," CT_INF ")", "-1999000", "-1999000"},
        {"lim((x^2000-(1+x)^2000)/x^1998,x," CT_INF ")", "(inf -1)", "(inf -1)"},
        {"lim((x^2000-(1+x)^2000)/x^2000,x," CT_INF ")", "0", "0"},
        {"lim((2x+1)^50/(x^50-3),x," CT_INF ")", "1125899906842624", "1125899906842624"},
    });
}

// Guards two-sided limits where the argument of a root, an inverse sine or
// cosine or a logarithm reaches the bound of its domain: when it stays
// inside on both sides (1 - cos(x) at 0, decided by the first derivative
// that does not vanish) the two one-sided limits are compared; when it
// leaves the domain on either side the limit stays Undefined in real mode.
TEST_F(LimitTest, TwoSidedLimitsAtTheBoundOfADomain) {
    ExpectRows({
        {"lim(abs(sin(x))/" ROOT "(1-cos(x)),x,0)", "(^ 2 1/2)", "(^ 2 1/2)"},
        {"lim(" ROOT "(1-cos(x)),x,0)", "0", "0"},
        {"lim(" ROOT "(x^2+x^3),x,0)", "0", "0"},
        {"lim(sin" INV "(cos(x)),x,0)", "(* 1/2 pi)", "(* 1/2 pi)"},
        {"lim(cos" INV "(1-x^2),x,0)", "0", "0"},
        {"lim(ln(1-cos(x)),x,0)", "(inf -1)", "(inf -1)"},
        // The sides differ, or one side lies outside.
        {"lim(" ROOT "(1-cos(x))/x,x,0)", "(#85)", "(#85)"},
        {"lim(" ROOT "(x^3),x,0)", "(#85)", "0"},
        {"lim(" ROOT "(-x^2),x,0,1)", "(#85)", "0"},
        {"lim(sin" INV "(1+x^2),x,0)", "(#85)", "(* 1/2 pi)"},
    });
}

// Guards x! beside the poles of gamma(x+1) at the negative whole numbers,
// which the evaluation refused with Domain: the sign follows the side and
// the parity of the pole.
TEST_F(LimitTest, FactorialBesideItsPoles) {
    ExpectRows({
        {"lim(x!,x,-2,1)", "(inf -1)", "(inf -1)"},
        {"lim(x!,x,-2,-1)", "(inf 1)", "(inf 1)"},
        {"lim(x!,x,-1,1)", "(inf 1)", "(inf 1)"},
        {"lim(x!,x,-1)", "(#85)", "(#85)"},
        {"lim((2x)!,x,-1/2,1)", "(inf 1)", "(inf 1)"},
        {"lim(1/x!,x,-2,1)", "0", "0"},
    });
}

// Guards the sign of a vanishing base under a negative exponent where its
// derivative cannot be formed (x! has none): the base's value just beside
// the point tells the side, read through gamma; 1 - x! is about 0.577x.
// An even power is positive from either side.
TEST_F(LimitTest, SignOfAVanishingFactorialBase) {
    ExpectRows({
        {"lim(1/(1-x!),x,0,1)", "(inf 1)", "(inf 1)"},
        {"lim(1/(1-x!),x,0,-1)", "(inf -1)", "(inf -1)"},
        {"lim(1/(1-x!),x,0)", "(#85)", "(#85)"},
        {"lim(1/(gamma(x)-1),x,1,1)", "(inf -1)", "(inf -1)"},
        {"lim(1/(x!-1)^3,x,0,1)", "(inf -1)", "(inf -1)"},
        {"lim(1/(1-x!^2),x,0,1)", "(inf 1)", "(inf 1)"},
        {"lim(1/ln(x!),x,0,1)", "(inf -1)", "(inf -1)"},
        {"lim(1/(1-x!)^2,x,0)", "(inf 1)", "(inf 1)"},
    });
}

// Guards sums whose oscillating terms cancel: sin(x)cos(1/x) - sin(x) is
// sin(x)(cos(1/x) - 1), which tends to 0 though each term oscillates. The
// terms are grouped by their oscillating factors; where the groups still
// oscillate the sum stays Undefined.
TEST_F(LimitTest, OscillationsCancellingBetweenTerms) {
    ExpectRows({
        {"lim(cos(1/x)*sin(x)-sin(x),x," CT_INF ")", "0", "0"},
        {"lim(x*(cos(1/x)*sin(x)-sin(x)),x," CT_INF ")", "0", "0"},
        {"lim(sin(x)^2*cos(1/x)-sin(x)^2,x," CT_INF ")", "0", "0"},
        {"lim(x*sin(x)-x*sin(x)*cos(1/x),x," CT_INF ")", "0", "0"},
        {"lim(x^2*(cos(1/x)*sin(x)-sin(x)),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(sin(x)*cos(1/x)-sin(x)+cos(x),x," CT_INF ")", "(#85)", "(#85)"},
    });
}

// Guards differences f(A) - f(B) of one function by its mean value: with A
// and B tending to a finite point where f' tends to D, c(f(A) - f(B))
// behaves as D c(A - B); at infinity a bounded f' makes it vanish with
// c(A - B), and a finite c(A - B) leaves an oscillation.
TEST_F(LimitTest, DifferencesByTheMeanValue) {
    ExpectRows({
        {"lim(" CT_E "^x*(sin(1/x+" CT_E "^(-x))-sin(1/x+" CT_E "^(-x^2))),x," CT_INF ")", "1", "1"},
        {"lim(" CT_E "^x*(cos(1/x+" CT_E "^(-x))-cos(1/x+" CT_E "^(-x^2))),x," CT_INF ")", "0", "0"},
        {"lim(sin(x+1/x)-sin(x),x," CT_INF ")", "0", "0"},
        {"lim(sin(x^2+1/x)-sin(x^2),x," CT_INF ")", "0", "0"},
        {"lim(sin(x)*cos(1/x)+cos(x)*sin(1/x)-sin(x),x," CT_INF ")", "0", "0"},
        // c(A - B) does not vanish: the difference keeps oscillating.
        {"lim(sin(x+1)-sin(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(x*(sin(x+1/x)-sin(x)),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(x^2*(sin(x+1/x^2)-sin(x)),x," CT_INF ")", "(#85)", "(#85)"},
    });
}

// Guards an infinity beside an oscillation that is not bounded (it need
// not win: x - x cos(x) keeps coming back to 0), and a vanishing factor
// beside a bounded oscillation of fixed sign, which vanishes.
TEST_F(LimitTest, InfinitiesAndVanishingFactorsBesideOscillations) {
    ExpectRows({
        {"lim(x-x*cos(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim((1-cos(x))*x,x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(x+x*sin(x),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(2x+x*sin(x),x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(x^2-x*sin(x),x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(" ROOT "(1-cos(x))/x,x," CT_INF ")", "0", "0"},
    });
}

// Guards bounded factors without a limit: |u| is bounded where u is, so
// |sin(x)|/x vanishes; times a growing factor it has no limit.
TEST_F(LimitTest, BoundedTimesVanishing) {
    ExpectRows({
        {"lim(abs(sin(x))/x,x," CT_INF ")", "0", "0"},
        {"lim(abs(cos(x))/x^2,x,-" CT_INF ")", "0", "0"},
        {"lim(abs(sin(x))*" CT_E "^(-x),x," CT_INF ")", "0", "0"},
        {"lim(x*abs(sin(x)),x," CT_INF ")", "(#85)", "(#85)"},
        {"lim(abs(sin(x))/tan" INV "(x),x," CT_INF ")", "(#85)", "(#85)"},
    });
    // A bounded factor whose limit only ran out of depth is not taken to
    // have none: this product tends to +infinity, never Undefined.
    const char* deep = "lim(" CT_E "^x*sin(" CT_E "^(-x)+1/x^2)*cos(1/x+" CT_E "^(-x)),x," CT_INF ")";
    EXPECT_NE(Entry(deep), "(#85)");
    EXPECT_NE(Entry(deep, CplxMode), "(#85)");
}

// Guards powers and quotients of sums at infinity by a dominant term t of
// the sum S (S/t tending to a positive number): S^v = t^v (S/t)^v. Sums
// whose terms cancel have none and stay as they were.
TEST_F(LimitTest, SumsByTheirDominantTerm) {
    ExpectRows({
        {"lim((10^n+9^n)^(1/n),n," CT_INF ")", "10", "10"},
        {"lim((2^n+3^n+4^n)^(1/n),n," CT_INF ")", "4", "4"},
        {"lim((3^n-2^n)^(1/n),n," CT_INF ")", "3", "3"},
        {"lim((1/2^n+1/3^n)^(1/n),n," CT_INF ")", "1/2", "1/2"},
        {"lim(((n+1)^2-n^2-2n)^(1/n),n," CT_INF ")", "1", "1"},
    });
    // e/(1 + e) and its neighbours, by value.
    const std::pair<const char*, const char*> quotients[] = {
        {"lim(n^n/(n^n+(n-1)^n),n," CT_INF ")", CT_E "/(1+" CT_E ")"},
        {"lim((n+1)^n/(n^n+(n+1)^n),n," CT_INF ")", CT_E "/(1+" CT_E ")"},
        {"lim(n^n/(n^n-(n-1)^n),n," CT_INF ")", CT_E "/(" CT_E "-1)"},
        {"lim((n^n-(n-1)^n)/(n^n+(n-1)^n),n," CT_INF ")", "(" CT_E "-1)/(" CT_E "+1)"},
    };
    for (const auto& [limit, value] : quotients)
        for (Mode mode : {RealMode, CplxMode})
            EXPECT_EQ(Entry(std::string("approx(") + limit + ")", mode).substr(0, 12),
                      Entry(std::string("approx(") + value + ")", mode).substr(0, 12))
                << limit << " " << mode;
    // A sum whose terms cancel has no dominant term; a negative one has no
    // real root: both stay unevaluated.
    for (const char* undone : {"lim((2^n-2^n*(1+1/n))^(1/n),n," CT_INF ")", "lim((9^n-10^n)^(1/n),n," CT_INF ")"})
        EXPECT_EQ(Entry(undone).rfind("(#36", 0), 0u) << undone;
}

// Guards compositions with factorials at infinity, where Stirling's formula
// left the rules a product they could not finish: the factorial kept as a
// function tends to +infinity and what surrounds it composes plainly.
TEST_F(LimitTest, FactorialsInsideCompositions) {
    ExpectRows({
        {"lim(1/(2+1/n!),n," CT_INF ")", "1/2", "1/2"},
        {"lim(1/(2+1/(n+1)!),n," CT_INF ")", "1/2", "1/2"},
        {"lim(1/(2+1/n!+1/n),n," CT_INF ")", "1/2", "1/2"},
        {"lim(sin(1/n!),n," CT_INF ")", "0", "0"},
        {"lim(n!/(n!+1),n," CT_INF ")", "1", "1"},
        {"lim(tan" INV "(n!),n," CT_INF ")", "(* 1/2 pi)", "(* 1/2 pi)"},
        {"lim(n*sin(n!),n," CT_INF ")", "(#85)", "(#85)"},
    });
}

namespace {

// The line run as the Main application runs it (one statement) and its
// result printed as the line shows it, or "error N".
std::string Shown(const std::string& text) {
    alg_expr_node* tree = nullptr;
    int position = 0;
    const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
    if (code) return "error " + std::to_string(code);
    int printed = 0;
    char* result = extern_as_string(tree, std::malloc, 0, &printed);
    extern_delete(tree, std::free);
    std::string out = printed || !result ? "error " + std::to_string(printed ? printed : 4) : result;
    std::free(result);
    return out;
}

} // namespace

// Guards answers against what earlier work of the same line left behind:
// the kept form of factor and collect was once a switch the next statement
// read (its limit stayed unevaluated, its expand printed in rising powers),
// and the ln rule read a node its evaluation had already freed, which
// showed only once earlier statements had changed how the heap was laid
// out. Each step runs before the answers in one line, and on its own just
// before them without the heap being reset in between.
TEST_F(LimitTest, AnswersIndependentOfEarlierStatements) {
    const std::string steps[] = {
        "\xEE\x53(ln(1+x^2)/x^2,x,0," CT_INF ")",
        "\xEE\x53(1/(1+tan(x)),x,0," CT_PI "/2)",
        "\xEE\x53(sin(x^x),x,0,1)",
        "\xEE\x53(" CT_E "^(x^3)/(1+x),x)",
        "expand((x+1)^30)",
        "factor(x^4-1)",
        "collect(x+2x)",
        "simplify(sin(x)^2+cos(x)^2)",
        "lim(x^sin(1/x),x,0)",
    };
    const struct {
        const char* text;
        const char* shown;
    } answers[] = {
        {"lim(2tan" INV "(x)-ln(x^2+1)/x,x," CT_INF ",-1)", CT_PI},
        {"lim(ln(x)/x,x," CT_INF ")", "0"},
        {"\xEE\x53(ln(1+x^2)/x^2,x,0," CT_INF ")", CT_PI},
        {"expand((x+1)^3)", "x^3+3\xEE\x92x^2+3\xEE\x92x+1"},
        {"(x^2-1)/(x-1)", "(x^2-1)/(x-1)"},
    };
    for (const auto& answer : answers) {
        EXPECT_EQ(Shown(answer.text), answer.shown) << answer.text;
        for (const std::string& step : steps) {
            EXPECT_EQ(Shown(step + ":" + answer.text), answer.shown) << step << ":" << answer.text;
            EntryIn(step, RealMode, Radian);
            EXPECT_EQ(Shown(answer.text), answer.shown) << step << ", then " << answer.text;
        }
    }
}

// Guards one-sided limits beside a point of sums of powers whose exponents
// have x in a denominator: they are the limits at infinity of x = a ± 1/x,
// where the dominant term of the sum decides (7^(1/x) from above, 2^(1/x)
// from below); sides that differ leave the two-sided limit Undefined, and a
// negative base stays as it is.
TEST_F(LimitTest, SumsOfPowersWithReciprocalExponentsBesideAPoint) {
    ExpectPrinted({
        {"lim((2^(1/x)+7^(1/x))^x,x,0,1)", "7", nullptr, "7", nullptr},
        {"lim((2^(1/x)+7^(1/x))^x,x,0,-1)", "2", nullptr, "2", nullptr},
        {"lim((2^(1/x)+7^(1/x))^x,x,0)", "Undefined", nullptr, "Undefined", nullptr},
        {"lim((2^(1/x)+3^(1/x)+5^(1/x))^x,x,0,-1)", "2", nullptr, "2", nullptr},
        {"lim(((2^(1/x)+3^(1/x))/2)^x,x,0,1)", "3", nullptr, "3", nullptr},
        {"lim((2^(1/x)+7^(1/x))^(2x),x,0,1)", "49", nullptr, "49", nullptr},
        {"lim((1+2^(1/x))^x,x,0,1)", "2", nullptr, "2", nullptr},
        {"lim((2^(1/(x-1))+7^(1/(x-1)))^(x-1),x,1,1)", "7", nullptr, "7", nullptr},
        {"lim((2^(1/x^2)+7^(1/x^2))^(x^2),x,0)", "7", nullptr, "7", nullptr},
        {"lim(x*ln(2^(1/x)+7^(1/x)),x,0,-1)", "ln(2)", nullptr, "0.6931471806", nullptr},
        {"lim((" CT_E "^(1/x)+x)^x,x,0,1)", "e^1", nullptr, "2.718281828", nullptr},
        {"lim((sin(1/x)+2^(1/x))^x,x,0,1)", "2", nullptr, "2", nullptr},
        {"lim(((3^n+2^n)/2)^(1/n),n," CT_INF ")", "3", nullptr, "3", nullptr},
        {"lim((2^(1/x)-7^(1/x))^x,x,0,1)", "lim((-7^(1/x)+2^(1/x))^x,x,0,1)", nullptr, "lim((-7^(1/x)+2^(1/x))^x,x,0,1)", nullptr},
    });
}

// Guards quotients of logarithms of sums at infinity: ln(S) behaves as
// ln(t) for the dominant term t of S (ln(x + e^(2x)) as 2x), and powers of
// any positive base beat polynomials as e^x does. In real mode a logarithm
// of a sum that turns negative has no limit; in complex mode it is
// ln(-S) + i·π there (it stayed unevaluated, and so did a sum whose terms
// the substitution left as infinities against each other, x^3 - x towards
// -infinity); an unbounded quotient stays.
TEST_F(LimitTest, LogarithmsOfExponentialSumsByTheirDominantTerms) {
    ExpectPrinted({
        {"lim(ln(x+" CT_E "^(2x))/ln(x^50+" CT_E "^x),x," CT_INF ")", "2", nullptr, "2", nullptr},
        {"lim(ln(2^x+3^x)/ln(5^x+x^9),x," CT_INF ")", "ln(3)/ln(5)", nullptr, "0.6826061945", nullptr},
        {"lim(ln(1+" CT_E "^(3x))/ln(" CT_E "^x+x),x," CT_INF ")", "3", nullptr, "3", nullptr},
        {"lim(ln(x^2+" CT_E "^x)/ln(x^4+1),x,-" CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        {"lim(ln(x+" CT_E "^(2x))^2/ln(x^50+" CT_E "^x)^2,x," CT_INF ")", "4", nullptr, "4", nullptr},
        {"lim(log(x+10^(2x))/log(x^50+10^x),x," CT_INF ")", "2", nullptr, "2", nullptr},
        {"lim(ln(" CT_E "^x-x)/ln(" CT_E "^(3x)+sin(x)),x," CT_INF ")", "1/3", nullptr, "0.3333333333", nullptr},
        {"lim(ln(x+" CT_E "^(2x))*ln(x^50+" CT_E "^x)/x^2,x," CT_INF ")", "2", nullptr, "2", nullptr},
        {"lim(x^9/5^x,x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim(x^3*(1/2)^x,x,-" CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(ln(x+" CT_E "^(2x))/ln(x^50+" CT_E "^x),x,-" CT_INF ")", "Undefined", "1/50", "Undefined", "0.02"},
        {"lim(ln(x)/ln(x^50),x,-" CT_INF ")", "Undefined", "1/50", "Undefined", "0.02"},
        {"lim(ln(x^3-x)/ln(x^2+1),x,-" CT_INF ")", "lim(ln(x^3-x)/ln(x^2+1),x,-inf)", "3/2", "lim(ln(x^3-x)/ln(x^2+1),x,-inf)", "1.5"},
        {"lim(ln(x-x^2)/ln(x^4+1),x," CT_INF ")", "lim(ln(-x^2+x)/ln(x^4+1),x,inf)", "1/2", "lim(ln(-x^2+x)/ln(x^4+1),x,inf)", "0.5"},
        {"lim(ln(x^3-2x)/ln(x),x,-" CT_INF ")", "Undefined", "3", "Undefined", "3"},
        {"lim(ln(x-x^2)-2ln(x),x," CT_INF ")", "lim(-2*ln(x)+ln(-x^2+x),x,inf)", "pi*i", "lim(-2*ln(x)+ln(-x^2+x),x,inf)", "3.141592654*i"},
        {"lim(ln(" CT_E "^x+x)/(x*sin(x)),x," CT_INF ")", "lim(ln(e^x+x)/(x*sin(x)),x,inf)", nullptr, "lim(ln(2.718281828^x+x)/(x*sin(x)),x,inf)", nullptr},
    });
}

// Guards denominators that oscillate while they stay away from 0 (3 +
// sin(1/x) between 2 and 4): their reciprocal is bounded, so it vanishes
// beside a vanishing factor and keeps the sign of an infinite one from
// either side (once Undefined). Alone, or beside a factor with a nonzero
// limit, it has no limit; a denominator that touches 0 stays unevaluated.
TEST_F(LimitTest, BoundedDenominatorsAwayFromZero) {
    ExpectPrinted({
        {"lim(x/(sin(1/x)+3),x,0)", "0", nullptr, "0", nullptr},
        {"lim(x/(3+sin(1/x))^2,x,0)", "0", nullptr, "0", nullptr},
        {"lim(x^2/(2+cos(1/x)),x,0)", "0", nullptr, "0", nullptr},
        {"lim(sin(x)/(3+sin(1/x)),x,0)", "0", nullptr, "0", nullptr},
        {"lim(x/(sin(1/x)^2+1),x,0)", "0", nullptr, "0", nullptr},
        {"lim(x*(3+sin(1/x))^(-1/2),x,0)", "0", nullptr, "0", nullptr},
        {"lim(x/(sin(1/x)-3),x,0)", "0", nullptr, "0", nullptr},
        {"lim(ln(x)/(x*(2+sin(x))),x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim((sin(1/x)+3)/x,x,0,-1)", "-inf", nullptr, "-inf", nullptr},
        {"lim((sin(1/x)+3)/x^2,x,0)", "inf", nullptr, "inf", nullptr},
        {"lim(1/(sin(1/x)+3),x,0)", "Undefined", nullptr, "Undefined", nullptr},
        {"lim((x+1)/(sin(1/x)+3),x,0)", "Undefined", nullptr, "Undefined", nullptr},
        {"lim(x/(sin(1/x)+1),x,0)", "lim(x/(sin(1/x)+1),x,0)", nullptr, "lim(x/(sin(1/x)+1),x,0)", nullptr},
    });
}

// Guards logarithms merged at a point in complex mode: an argument that
// tends to 0 from below has ln(-u) + i·pi for its logarithm, so it merges
// with no other whole (ln(x) - ln(x^2 - x) from above 0 was taken as
// ln(1/(x - 1)) and gave i·pi for -i·pi; ln(x + 1) - ln(x^2 - 1) from
// above -1 gave ln(1/2) + i·pi); from below, where no such logarithm
// merges, the sum is left to the other rules. In real mode those logarithms
// have no value beside the point.
TEST_F(LimitTest, MergedLogarithmsOfArgumentsBelowZero) {
    ExpectPrinted({
        {"lim(ln(x)-ln(x^2-x),x,0,1)", "Undefined", "-pi*i", "Undefined", "-3.141592654*i"},
        {"lim(ln(x)-ln(x^2-x),x,0,-1)", "Undefined", "pi*i", "Undefined", "3.141592654*i"},
        {"lim(ln(x-1)-ln(x^2-1),x,1,-1)", "Undefined", "-ln(2)", "Undefined", "-0.6931471806"},
        {"lim(ln(x-x^2)-ln(x),x,0,-1)", "Undefined", "0", "Undefined", "0"},
        {"lim(ln(x+1)-ln(x^2-1),x,-1,1)", "Undefined", "ln(1/2)-pi*i", "Undefined", "-0.6931471806-3.141592654*i"},
        {"lim(ln(x^3-x)-ln(x),x,0,1)", "Undefined", "pi*i", "Undefined", "3.141592654*i"},
        {"lim(ln(x-1)-ln(1-x),x,1,1)", "Undefined", "-pi*i", "Undefined", "-3.141592654*i"},
        {"lim(ln(-x)-ln(1-" CT_E "^x),x,0,1)", "Undefined", "0", "Undefined", "0"},
        {"lim(ln(x^2-1)-ln(x^2+x),x,-1,1)", "Undefined", "ln(2)", "Undefined", "0.6931471806"},
        {"lim(ln(x)-ln(x^2+x),x,0,1)", "0", nullptr, "0", nullptr},
        {"lim(ln(-x)-ln(x^2-x),x,0,-1)", "0", nullptr, "0", nullptr},
    });
}

// Guards complex logarithms of real arguments below 0 from below the point
// as from above: ln(u) is ln(-u) + i*pi all the way, so ln(x) - ln(-x)
// below 0 is pi*i (it was left unevaluated), and a limit from both sides is
// Undefined where the two sides differ, the common value where they agree.
// Values: beside the point each logarithm is ln|u| plus pi*i where u < 0,
// the ln|u| parts cancel as the merged quotient shows (sympy's limit of
// the real parts, the imaginary parts counted by hand).
TEST_F(LimitTest, ComplexLogarithmsFromBelowAndFromBothSides) {
    ExpectPrinted({
        {"lim(ln(x)-ln(-x),x,0,-1)", "Undefined", "pi*i", "Undefined", "3.141592654*i"},
        {"lim(ln(x)-ln(-x),x,0,1)", "Undefined", "-pi*i", "Undefined", "-3.141592654*i"},
        {"lim(ln(x)-ln(-x),x,0)", "Undefined", "Undefined", "Undefined", "Undefined"},
        {"lim(ln(x^2-1)-ln(x+1),x,-1,-1)", "Undefined", "ln(2)-pi*i", "Undefined", "0.6931471806-3.141592654*i"},
        {"lim(ln(x^2-1)-ln(x+1),x,-1,1)", "Undefined", "ln(2)+pi*i", "Undefined", "0.6931471806+3.141592654*i"},
        // 1/x tends to -infinity below 0: its logarithm holds pi*i too.
        {"lim(ln(1/x)+ln(x),x,0,-1)", "Undefined", "2*pi*i", "Undefined", "6.283185307*i"},
        {"lim(ln(1/x)+ln(x),x,0,1)", "0", "0", "0", "0"},
        {"lim(ln(x+2)-ln(x^2-4),x,-2,-1)", "Undefined", "ln(1/4)+pi*i", "Undefined", "-1.386294361+3.141592654*i"},
        {"lim(ln(1-x)-ln(x-1),x,1,-1)", "Undefined", "-pi*i", "Undefined", "-3.141592654*i"},
        {"lim(ln(sin(x))-ln(x),x,0,-1)", "Undefined", "0", "Undefined", "0"},
        {"lim(ln(x)-ln(x^3),x,0,-1)", "Undefined", "inf", "Undefined", "inf"},
        {"lim(ln(x)-ln(x-1),x,-" CT_INF ")", "Undefined", "0", "Undefined", "0"},
        // Both sides: the same value, or two that differ.
        {"lim(ln(x)-ln(x^3),x,0)", "Undefined", "inf", "Undefined", "inf"},
        {"lim(ln(x^2)-2*ln(x),x,0)", "Undefined", "Undefined", "Undefined", "Undefined"},
        {"lim(ln(x)-ln(sin(x)),x,0)", "Undefined", "0", "Undefined", "0"},
    });
}

// Guards powers of logarithms whose exponent tends to 0 at infinity: inf^0
// taken by its logarithm v*ln(u), as for any other base (ln(x)^(1/x) was
// inf). Values: v*ln(u) tends to 0 (ln(ln(x))/x, ln(ln(x))/sqrt(x) and the
// rest), so the power tends to 1; ln(ln(x))/ln(ln(x)) is 1, so
// ln(x)^(1/ln(ln(x))) is e; ln(ln(x))/ln(ln(ln(x))) grows without bound.
TEST_F(LimitTest, PowersOfLogarithmsWhoseExponentVanishes) {
    ExpectPrinted({
        {"lim((ln(x))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x+1))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x))^(1/" ROOT "(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x))^(1/ln(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x))^(1/" ROOT "(ln(x))),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x))^(-1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x))^(sin(x)/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((log(x,10))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(ln(x)))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(ln(x)))^(1/ln(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(ln(x)^(1/x)-1,x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim((ln(x))^(1/ln(ln(x))),x," CT_INF ")", "e^1", nullptr, "2.718281828", nullptr},
        {"lim((ln(x))^(1/ln(ln(ln(x)))),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        // Other bases, which were right.
        {"lim((x*ln(x))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x))^2,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
    });
}

// Guards products and quotients of logarithms as bases, and exponents
// ln(x)/x, at infinity: the logarithm v*ln(u) of the power nests the base
// a level deeper, and the sums its rules meet there (ln(x)^2 - x for
// x^ln(x)/e^x) ran out of depth, as did ln of a product of logarithms
// taken whole; these stayed unevaluated. A product of positive factors
// now has v*ln(u) as the sum of v*ln(f) over its factors, and those sums
// count their depth from where they stand. Values: v*ln(u) from
// limit_log_power_reference.py (mpmath) tends to 0 (the power to 1), to -1
// for (ln(x)/x)^(1/ln(x)) and to -inf for x^ln(x)/e^x and
// x^ln(x)/e^sqrt(x), whose reciprocals grow without bound.
TEST_F(LimitTest, PowersOfProductsOfLogarithms) {
    ExpectPrinted({
        {"lim((ln(x)*ln(ln(x)))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)*ln(ln(x)))^(1/" ROOT "(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)*ln(ln(x)))^(1/ln(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)*ln(ln(x)))^(ln(x)/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)*ln(ln(x)))^(1/x)-1,x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim((ln(x))^(ln(x)/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(ln(x)))^(ln(x)/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)/x)^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)/x)^(1/" ROOT "(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x)/x)^(1/ln(x)),x," CT_INF ")", "e^(-1)", nullptr, "0.3678794412", nullptr},
        {"lim((ln(x)/x)^(ln(x)/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((tan" INV "(x))^(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(x^(ln(x))/" CT_E "^x,x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim(" CT_E "^x/x^(ln(x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x^(ln(x))/" CT_E "^(" ROOT "(x)),x," CT_INF ")", "0", nullptr, "0", nullptr},
    });
}

// Guards powers whose limit was answered Undefined: 1^inf where the
// logarithm of the base has no expansion at infinity (sin(n) beside n),
// now taken as v*(u-1), and a base tending to 0 under an exponent whose
// limit is a negative constant that is no number (1-sqrt(e)). Values by
// mpmath at n, x = 10^6 and 10^12: (1+x/(n+sin n))^n tends to e^x,
// (ln(e+1/x)-1)^(1-sqrt(e+1/x)) and ^(-sqrt(e+1/x)) grow without bound; a
// negative base under such an exponent has no real power, and
// (1+sin(n)/n)^n keeps swinging between e^-1 and e.
TEST_F(LimitTest, PowersWhoseLimitWasAnsweredUndefined) {
    ExpectPrinted({
        {"lim((1+x/(n+sin(n)))^n,n," CT_INF ")", "e^x", nullptr, "2.718281828^x", nullptr},
        {"lim((1+1/(n+cos(n)))^(2n),n," CT_INF ")", "e^2", nullptr, "7.389056099", nullptr},
        {"lim((ln(" CT_E "+1/x)-1)^(1-" ROOT "(" CT_E "+1/x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim((ln(" CT_E "+1/x)-1)^(-" ROOT "(" CT_E "+1/x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x^(1-" CT_E "),x,0,1)", "inf", nullptr, "inf", nullptr},
        {"lim((-1/x)^(1-" ROOT "(" CT_E "+1/x)),x," CT_INF ")", "Undefined", "inf", "Undefined", "inf"},
        {"lim((1+sin(n)/n)^n,n," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
    });
}

// Guards hyperbolic functions towards an infinity whose terms cancel or
// whose ratio is of two infinities: they stayed unevaluated. Each is a sum
// of two exponentials there; values by hand from cosh = (e^x+e^-x)/2 and
// sinh = (e^x-e^-x)/2 (2e^x sinh(x) = e^(2x) - 1, sinh(2x)/cosh(x)^2 =
// 2 tanh(x)).
TEST_F(LimitTest, HyperbolicFunctionsTowardsAnInfinity) {
    ExpectPrinted({
        {"lim(cosh(x)/sinh(x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(cosh(x)/sinh(x),x,-" CT_INF ")", "-1", nullptr, "-1", nullptr},
        {"lim(2" CT_E "^x*sinh(x),x,-" CT_INF ")", "-1", nullptr, "-1", nullptr},
        {"lim(cosh(x)-sinh(x),x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim(sinh(x)/" CT_E "^x,x," CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        {"lim(sinh(2x)/cosh(x)^2,x," CT_INF ")", "2", nullptr, "2", nullptr},
        {"lim(sinh(x)/cosh(2x),x,-" CT_INF ")", "0", nullptr, "0", nullptr},
        // Already right: one infinity, or a product that oscillates.
        {"lim(sinh(x)-x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x*sinh(1/x),x," CT_INF ")", "1", nullptr, "1", nullptr},
    });
}

// Guards products whose factors have limits the rules find only when each
// is taken whole: (ln(1+e^x) - x)/x stayed unevaluated while ln(1+e^x) - x
// alone tends to 0 (it is ln(1+e^-x)). Zero times an infinity is left to
// the rules.
TEST_F(LimitTest, ProductsOfFactorsTakenWhole) {
    ExpectPrinted({
        {"lim((ln(1+" CT_E "^x)-x)/x,x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim((ln(1+" CT_E "^x)-x)/x,x,-" CT_INF ")", "-1", nullptr, "-1", nullptr},
        {"lim((abs(x)-x)*x,x,-" CT_INF ")", "-inf", nullptr, "-inf", nullptr},
    });
}

// Guards limits at infinity of nested exponentials and logarithms, which
// stayed unevaluated: differences of exponentials whose exponents differ by
// a vanishing term against a growing factor, towers whose exponents differ
// by such a term, logarithms of sums of exponentials, and logarithms inside
// logarithms. Values by sympy's limit. e^x*(e^(1/x^2)-1-1/x^2) tends to
// +inf: its coefficient e^(1/x^2)-1-1/x^2 ~ 1/(2x^4) is positive, where a
// truncated series shows 1/x^2 too early.
TEST_F(LimitTest, NestedExponentialsAndLogarithmsByTheirGrowth) {
    ExpectPrinted({
        {"lim((" CT_E "^(1/x-" CT_E "^(-x))-" CT_E "^(1/x))*" CT_E "^(x),x," CT_INF ")", "-1", nullptr, "-1", nullptr},
        {"lim((" CT_E "^(1/x+" CT_E "^(-x))-" CT_E "^(1/x))*" CT_E "^(x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((" CT_E "^(1/x-2*" CT_E "^(-x))-" CT_E "^(1/x))*" CT_E "^(x),x," CT_INF ")", "-2", nullptr, "-2", nullptr},
        {"lim((" CT_E "^(1/x-" CT_E "^(-2*x))-" CT_E "^(1/x))*" CT_E "^(2*x),x," CT_INF ")", "-1", nullptr, "-1", nullptr},
        {"lim((" CT_E "^(1/x-" CT_E "^(-x))-" CT_E "^(1/x))*" CT_E "^(x)*x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim((" CT_E "^(1/x-" CT_E "^(-x))-" CT_E "^(1/x))*" CT_E "^(x)/x,x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim(" CT_E "^(x)*(" CT_E "^(1/x+" CT_E "^(-x)/x)-" CT_E "^(1/x))*x,x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((" CT_E "^(-1/x+" CT_E "^(x))-" CT_E "^(-1/x))*" CT_E "^(-x),x,-" CT_INF ")", "1", nullptr, "1", nullptr},
        // The leading coefficient tends to 0: its sign decides.
        {"lim(" CT_E "^(x)*(" CT_E "^(1/x)-1-1/x),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(" CT_E "^(x)*(" CT_E "^(1/x^2)-1-1/x^2),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        // Terms that cancel to a higher order of the fastest exponential.
        {"lim(" CT_E "^(2*x)*(" CT_E "^(" CT_E "^(-x))-1-" CT_E "^(-x)),x," CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        {"lim(" CT_E "^(-2*x)*(" CT_E "^(" CT_E "^(x))-1-" CT_E "^(x)),x,-" CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        {"lim(" ROOT "(" CT_E "^(2*x)+" CT_E "^(x))-" CT_E "^(x),x," CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        // Towers, and logarithms of sums that hold the fastest exponential.
        {"lim(" CT_E "^(" CT_E "^(x-" CT_E "^(-x)))/" CT_E "^(" CT_E "^(x)),x," CT_INF ")", "e^(-1)", nullptr, "0.3678794412", nullptr},
        {"lim(" CT_E "^(" CT_E "^(x+" CT_E "^(-x)))/" CT_E "^(" CT_E "^(x)),x," CT_INF ")", "e^1", nullptr, "2.718281828", nullptr},
        // e^(e^x) - e^(e^x - e^-x) ~ e^(e^x)*e^-x: its coefficient
        // 1 - e^(-e^-x) tends to 0, its own leading term e^-x is positive.
        {"lim(" CT_E "^(" CT_E "^(" CT_E "^(x)))/" CT_E "^(" CT_E "^(" CT_E "^(x)-" CT_E "^(-x))),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim((ln(" CT_E "^(x)+x)-x)*" CT_E "^(x)/x,x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((x-ln(" CT_E "^(x)-1))*" CT_E "^(x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(" CT_E "^(x)+" CT_E "^(-x))-x)*" CT_E "^(2*x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        // Logarithms inside logarithms: x = e^t moves them up.
        {"lim((ln(x+ln(x))-ln(x))*x/ln(x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(ln(x)+ln(ln(x)))-ln(ln(x)))*ln(x)/ln(ln(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(x*(x^(1/x)-1)/ln(x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(x^(x^(1/x))/x,x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(ln(x)^x/x^ln(x),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
    });
}

// Guards differences of powers whose exponents grow alike, which stayed
// unevaluated: ln(x)^x - ln(x+1)^x is ln(x)^x*(1 - q) with q =
// (ln(x+1)/ln(x))^x tending to 1, and 1 - q has the sign of -ln(q), which
// the rates tell one scale up. The sign of ln(x)^x - ln(x+1)^x ~
// -ln(x)^(x-1) decides. Values by sympy's limit (and large x numerically).
TEST_F(LimitTest, DifferencesOfPowersWhoseExponentsGrowAlike) {
    ExpectPrinted({
        {"lim(ln(x)^x-ln(x+1)^x+1/x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(ln(x)^x-ln(x+1)^x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(ln(x+1)^x-ln(x)^x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        // Already right: the quotient grows without bound.
        {"lim(ln(x)^x-ln(2*x)^x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
    });
}

// Guards towers whose rates meet a logarithm of a sum one scale up:
// x*ln(x^2+1) - 2x*ln(x) is, with x = e^t, e^t*ln(1 + e^(-2t)) once the
// leading e^(2t) is split off, and the rest under the logarithm must stay
// a sum tending to 1 for its series to be found. x^(2x) - (x^2+c)^x is
// x^(2x)*(1 - (1 + c/x^2)^x) ~ -c*x^(2x)/x; (ln(x^2+1)/ln(x^2))^x is
// e^(x*ln(1 + 1/(2x^2*ln(x)) + ...)). Values by sympy's limit (and large x
// numerically).
TEST_F(LimitTest, TowersWhoseRatesMeetALogarithmOfASum) {
    ExpectPrinted({
        {"lim(x^(2*x)-(x^2+1)^x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim((x^2+1)^x-x^(2*x),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x^(2*x)-(x^2-1)^x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x^(2*x)-(x^2+ln(x))^x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(x^(2*x)-(x^2+1/x)^x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim((ln(x^2+1)/ln(x^2))^x,x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x+1)/ln(x))^" ROOT "(x),x," CT_INF ")", "1", nullptr, "1", nullptr},
        // Already right: the exponent's rate through the quotient's logarithm.
        {"lim((ln(x+1)/ln(x))^x,x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((ln(x+1)/ln(x))^(x*ln(x)),x," CT_INF ")", "e^1", nullptr, "2.718281828", nullptr},
    });
}

// Guards towers the rates cannot tell apart as they stand, which stayed
// unevaluated. Towers of one rate in a product are one power of their
// quotient, which grows in a slower scale: x^(x+1)/(x+2)^x is
// x*(x/(x+2))^x ~ x/e^2, below x/e. Rates 1 and 4/3 (x^(3/2) beside x^2
// one scale up) take the unit 1/3 for whole powers of w. (x^(3/x))^k is
// x^(3k/x). Values by sympy's limit where it finds them and large x
// numerically (sympy gives +inf for the -inf rows).
TEST_F(LimitTest, TowersOfOneRateAndFractionalRates) {
    ExpectPrinted({
        {"lim(x^(x+3)/(x+3)^x-x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x^(x+1)/(x+2)^x-" CT_E "^(-1)*x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(x^(x+1)/(x+1/2)^x-2*x,x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(((x^2+2*ln(x))^x-(x^2+2*x)^x)/x^(2*x),x," CT_INF ")", "-e^2+1", nullptr, "-6.389056099", nullptr},
        {"lim((ln(x^2+1)/ln(x^2))^(x^(3/2)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((x^(3/x))^(x*ln(x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim((x^(3/x))^(-x*ln(x)),x," CT_INF ")", "0", nullptr, "0", nullptr},
        // Under a logarithm: ln(c/w) with c = 1 - x^x/(x+1/2)^x, whose
        // towers merge again: ln(e^(1/2) - 1) + x*ln(x) - x.
        {"lim(ln((x+1/2)^x-x^x)-x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
    });
}

// Guards a sum whose partial fractions factor a polynomial in five
// variables (x and logarithms and powers standing for them) none of whose
// images at integer points is good: the search walked millions of points,
// for minutes, before ln(x)^x was found to dominate.
TEST_F(LimitTest, FactoringWithoutAGoodImageGivesUp) {
    ExpectPrinted({
        {"lim(ln(x+1)*x^2+ln(ln(x))*x^2+ln(x)^x-x^2-ln(x)^2/2^x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
    });
}

// Guards roots of sums that hold roots of x at +infinity, which stayed
// unevaluated: at x = t^2 (t^3) they are roots of polynomials, as
// sqrt(t^2 + t) - t -> 1/2. Values by sympy's limit.
TEST_F(LimitTest, RootsOfSumsWithRootsOfXAtInfinity) {
    ExpectPrinted({
        {"lim(" ROOT "(x+" ROOT "(x))-" ROOT "(x),x," CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        {"lim(" ROOT "(x)/(" ROOT "(x+" ROOT "(x))+" ROOT "(x)),x," CT_INF ")", "1/2", nullptr, "0.5", nullptr},
        {"lim(" ROOT "(x+" ROOT "(x))-" ROOT "(x-" ROOT "(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim((x+x^(2/3))^(1/3)-x^(1/3),x," CT_INF ")", "1/3", nullptr, "0.3333333333", nullptr},
        {"lim(" ROOT "(x^2+x*" ROOT "(x))-x,x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        // Inside the growth of exponentials.
        {"lim(" CT_E "^(" ROOT "(x+" ROOT "(x)))-" CT_E "^(" ROOT "(x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
    });
}

// Guards two-sided limits whose sides differ though each is found: the
// arctangent of a pole tends to pi/2 on one side and -pi/2 on the other,
// and the two-sided limit stayed unevaluated where it does not exist.
TEST_F(LimitTest, SidesThatDifferAtARealPoint) {
    ExpectRows({
        {"lim(tan" INV "(1/x),x,0)", "(#85)", "(#85)"},
        {"lim(tan" INV "(1/(x-1)),x,1)", "(#85)", "(#85)"},
        {"lim(tan" INV "(1/x)+x,x,0)", "(#85)", "(#85)"},
        {"lim(tan" INV "(1/x),x,0,1)", "(* 1/2 pi)", "(* 1/2 pi)"},
    });
}

// Guards l'Hospital's rule against a quotient that is no longer 0/0 or
// inf/inf: e^x/(x*ln(x)^2) became e^x/(2/x + 2ln(x)/x), inf over 0, and one
// more step gave -e^x*x^2/(2ln(x)) and the limit -inf. A value that the
// rules then cannot find stays unevaluated: sin(1/ln(x)) is positive for
// large x, so sin(1/ln(x))*e^x grows to +inf, where -inf came back. Sides
// too large for both limits: x^2*ln(x) over 1/ln(1 + 5/(2x + 1/2)) became
// (x + 2x*ln(x)) over g' -> 2/5, and one more step gave -inf.
TEST_F(LimitTest, HospitalStepsOnlyOnIndeterminateQuotients) {
    ExpectPrinted({
        {"lim(x^2*ln(x)*ln(1+5/(2*x+1/2)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x^2*ln(x)*ln(1+3/(2*x+1/2)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim((1+5/(2*x+1/2))^(x^2*ln(x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(" CT_E "^x/(x*ln(x)^2),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(2^x/(x*ln(x)^2),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(sin(1/ln(x))*" CT_E "^x,x," CT_INF ")", "lim(sin(1/ln(x))*e^x,x,inf)", nullptr,
         "lim(2.718281828^x*sin(1/ln(x)),x,inf)", nullptr},
    });
}

// Guards sums at infinity whose slower term is a logarithm of a logarithm:
// taken as the logarithm of a product, ln(1/ln(x)) came up, and the sign
// tests on the derivatives of 1/ln(x), which tend to 0 at infinity, ended in
// ln(0) and the answer Undefined. Values by sympy's limit.
TEST_F(LimitTest, SumsWithLogarithmsOfLogarithmsAtInfinity) {
    ExpectPrinted({
        {"lim(x-ln(ln(x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(" CT_E "^x-ln(ln(x)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(" ROOT "(x)-ln(ln(x+1)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(ln(x)^2-2*ln(ln(x+1)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x*ln(x)-ln(ln(x+1)),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(ln(1/ln(x)),x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        // Already right: the logarithm wins, or the argument turns negative.
        {"lim(ln(ln(x))-ln(x),x," CT_INF ")", "-inf", nullptr, "-inf", nullptr},
        {"lim(ln(-1/ln(x)),x," CT_INF ")", "Undefined", "-inf", "Undefined", "-inf"},
    });
}

// Guards products with a difference of logarithms that tends to 0 at
// infinity: expanded term by term, x*ln(x)*(ln(ln(x+1)) - ln(ln(x))) ran
// out of memory. The difference is ln(1 + ln(1+1/x)/ln(x)) ~ 1/(x ln(x)).
// Values by sympy's limit, and for x^2 times it (~ x/ln(x)) by that estimate.
TEST_F(LimitTest, ProductsWithDifferencesOfLogarithmsAtInfinity) {
    ExpectPrinted({
        {"lim(x*ln(x)*(ln(ln(x+1))-ln(ln(x))),x," CT_INF ")", "1", nullptr, "1", nullptr},
        {"lim(x*ln(x)*(ln(ln(x+2))-ln(ln(x))),x," CT_INF ")", "2", nullptr, "2", nullptr},
        {"lim(ln(x)*(ln(ln(x+1))-ln(ln(x))),x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim(x^2*(ln(ln(x+1))-ln(ln(x))),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {"lim(x*ln(x)^2*(ln(ln(x+1))-ln(ln(x))),x," CT_INF ")", "inf", nullptr, "inf", nullptr},
        // Already right.
        {"lim(x*(ln(ln(x+1))-ln(ln(x))),x," CT_INF ")", "0", nullptr, "0", nullptr},
        {"lim(x*(ln(x+1)-ln(x)),x," CT_INF ")", "1", nullptr, "1", nullptr},
    });
}
