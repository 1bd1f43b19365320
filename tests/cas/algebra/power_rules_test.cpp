#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using PowerRulesTest = EntryTest;

// Guards trivial exponents and bases, and exact integer exponents in place of
// integer-valued decimals.
TEST_F(PowerRulesTest, TrivialExponentsAndBases) {
    ExpectRows({
        {"x^0", "1", "1"},
        {"1^x", "1", "1"},
        {"x^1", "x", "x"},
        {"x^2.0", "(^ x 2)", "(^ x 2)"},
        {"(16)^(1/2)", "4", "4"},
        {"8^(2/3)", "4", "4"},
        {"2^10", "1024", "1024"},
    });
}

// Guards real mode against non-real powers of negative numbers, and the odd
// roots it computes; complex mode gives the principal values.
TEST_F(PowerRulesTest, NegativeBases) {
    ExpectRows({
        {"(-8)^(1/3)", "-2", "(* 2 (+ 1/2 (* (c 0 1/2) (^ 3 1/2))))"},
        {"(-8)^(2/3)", "4", "(* -4 (+ 1/2 (* (c 0 -1/2) (^ 3 1/2))))"},
        {"(-2)^(1/2)", "error 17", "(* (c 0 1) (^ 2 1/2))"},
        {"(-2)^" CT_PI, "error 17", "(^ -2 pi)"},
        {"(-2)^(2^(1/2))", "error 17", "(^ -2 (^ 2 1/2))"},
        {"(-2)^(3" CT_PI ")", "error 17", "(^ -2 (* 3 pi))"},
        {"(-1)^5", "-1", "-1"},
        {"(-1)^(2/3)", "1", "(+ -1/2 (* (c 0 1/2) (^ 3 1/2)))"},
        {"(-x-1)^3", "(* -1 (^ (+ 1 x) 3))", "(* -1 (^ (+ 1 x) 3))"},
    });
}

// Guards powers of powers and of products, with the absolute value real mode
// needs under an even root.
TEST_F(PowerRulesTest, PowersOfPowersAndProducts) {
    ExpectRows({
        {"(x^2)^(1/2)", "(#16 x)", "(^ (^ x 2) 1/2)"},
        {"(x^(1/2))^2", "x", "x"},
        {"(x^3)^2", "(^ x 6)", "(^ x 6)"},
        // An even root already needs x >= 0: no absolute value, which would
        // let x < 0 in. An even power under an odd root is one of |x|.
        {"(x^(1/2))^(1/3)", "(^ x 1/6)", "(^ x 1/6)"},
        {"(x^(1/2))^(1/2)", "(^ x 1/4)", "(^ x 1/4)"},
        {"(x^(2/3))^(1/2)", "(^ (#16 x) 1/3)", "(^ x 1/3)"},
        {"(x^(2/3))^(3/2)", "(#16 x)", "x"},
        {"(x^(1/3))^(1/2)", "(^ x 1/6)", "(^ x 1/6)"},
        {"solve(\xEE\x50(\xEE\x50(x))=2,x)", "(list (#70 x 16))", "(list (#70 x 16))"},
        {"(2x)^3", "(* 8 (^ x 3))", "(* 8 (^ x 3))"},
        {"(4x)^(1/2)", "(* 2 (^ x 1/2))", "(* 2 (^ x 1/2))"},
        {"(x*y)^(1/3)", "(^ (* y x) 1/3)", "(^ (* y x) 1/3)"},
        {"(-2x)^(1/3)", "(^ (* -2 x) 1/3)", "(^ (* -2 x) 1/3)"},  // split, then merged back
        // Two roots of the same order join before the power distributes.
        {"((a*b)^(1/2)*c^(1/2))^3", "(^ (* c b a) 3/2)", "(^ (* c b a) 3/2)"},
    });
}

// Guards odd powers under even roots in real mode: u^m with m odd has the
// sign of u, so sqrt(u^5) is real just where u^(5/2) is, and is read as it
// (it stayed a root of a power, which the integrator took badly). Values
// at u < 0 stay non-real; complex mode, where principal values differ,
// keeps the root of the power.
TEST_F(PowerRulesTest, OddPowersUnderEvenRoots) {
    ExpectRows({
        {"\xEE\x50(x^5)", "(^ x 5/2)", "(^ (^ x 5) 1/2)"},
        {"(x^3)^(3/2)", "(^ x 9/2)", "(^ (^ x 3) 3/2)"},
        {"(x^(-3))^(1/2)", "(^ x -3/2)", "(^ (^ x -3) 1/2)"},
        {"(x^5)^(1/4)", "(^ x 5/4)", "(^ (^ x 5) 1/4)"},
        {"(x^(5/3))^(1/2)", "(^ x 5/6)", "(^ (^ x 5/3) 1/2)"},
        // Even powers keep their absolute value, odd roots never had one.
        {"(x^4)^(1/2)", "(^ x 2)", "(^ (^ x 4) 1/2)"},
        {"(x^2)^(3/2)", "(* (^ x 2) (#16 x))", "(^ (^ x 2) 3/2)"},
        {"(x^5)^(1/3)", "(^ x 5/3)", "(^ (^ x 5) 1/3)"},
        // By value, on both sides of 0.
        {"\xEE\x50(x^5)|x=4", "32", "32"},
        {"\xEE\x50(x^5)|x=-1", "error 17", "(c 0 1)"},
    });
    EXPECT_EQ(Entry("(x^(5/3))^(1/2)|x=-8"), "error 17");
    EXPECT_EQ(Entry("solve(\xEE\x50(x^3)=8,x)"), "(list (#70 x 4))");
    EXPECT_EQ(Entry("solve(\xEE\x50(x^3)=-8,x)"), Entry("solve(x^(3/2)=-8,x)"));
}

// Guards powers of e and 10 against logarithms and imaginary exponents.
TEST_F(PowerRulesTest, ExponentialsAgainstLogarithms) {
    ExpectRows({
        {CT_E "^(ln(x))", "x", "x"},
        {CT_E "^(" CT_I "*" CT_PI ")", "error 17", "-1"},
        {CT_E "^(x+ln(2))", "(* 2 (^ e x))", "(* 2 (^ e x))"},
        {"10^(log(x))", "x", "x"},
        {"10^(2*log(x))", "(^ x 2)", "(^ x 2)"},
        {"10^(x+log(3))", "(* 3 (^ 10 x))", "(* 3 (^ 10 x))"},
    });
}

// Guards powers of signum: decided only where the signum is known real.
// Guards the mended fault: e^(k*i*pi) takes its exact value for every
// rational k whose sine and cosine have one (e^(i*pi/3) stayed a power); a
// real part a of the coefficient gives the factor e^(a*pi).
TEST_F(PowerRulesTest, ExponentialsOnTheUnitCircle) {
    ExpectRows({
        {CT_E "^(" CT_I "*" CT_PI "/3)", "error 17", "(+ 1/2 (* (c 0 1/2) (^ 3 1/2)))"},
        {CT_E "^(-" CT_I "*" CT_PI "/6)", "error 17", "(+ (c 0 -1/2) (* 1/2 (^ 3 1/2)))"},
        {CT_E "^(3" CT_I "*" CT_PI "/4)", "error 17", "(* (c -1/2 1/2) (^ 2 1/2))"},
        {CT_E "^(" CT_I "*" CT_PI "/2)", "error 17", "(c 0 1)"},
        {CT_E "^(" CT_I "*" CT_PI "/7)", "error 17", "(^ e (* (c 0 1/7) pi))"},  // no exact value
        {CT_E "^((1+" CT_I ")*" CT_PI ")", "error 17", "(* -1 (^ e pi))"},
        {CT_E "^(1+" CT_I "*" CT_PI "/3)", "error 17", "(* e (+ 1/2 (* (c 0 1/2) (^ 3 1/2))))"},
    });
}

TEST_F(PowerRulesTest, Signum) {
    ExpectRows({
        {"signum(x)^3", "(#15 x)", "(^ (#15 x) 3)"},
        {"signum(x)^2", "1", "(^ (#15 x) 2)"},
    });
}

// Guards decimal contagion in powers: an exact rational exponent stays
// exact, anything else turns numeric operands decimal.
TEST_F(PowerRulesTest, DecimalContagion) {
    EXPECT_EQ(TextFree(alg_power_top(N(TAG_POWER, {Real("2.25"), Rat("1", "2")}))), "1.5");
    EXPECT_EQ(TextFree(alg_power_top(N(TAG_POWER, {Int("2"), Real("0.5")}))), "1.4142135623731");
    EXPECT_EQ(TextFree(alg_power_top(N(TAG_POWER, {Sym("x"), Real("0.5")}))), "(^ x 5E-1)");
}

// Guards the absolute-value probes that verify mode uses.
TEST_F(PowerRulesTest, AbsoluteValueProbes) {
    alg_expr_node* t = N(TAG_PLUS, {N(TAG_ABS, {Sym("x")}), Int("-1")});
    EXPECT_EQ(TextFree(try_substitute_abs_to_zero(alg_copy(t))), "-1");
    EXPECT_EQ(check_the_term_is_greater_zero(t), 0);
    alg_delete(t);
    t = N(TAG_PLUS, {N(TAG_ABS, {Sym("x")}), Int("1")});
    EXPECT_EQ(check_the_term_is_greater_zero(t), 1);
    alg_delete(t);
}

// Guards the removal of the fixed-form markers: what they kept is evaluated
// by the evaluating form only.
TEST_F(PowerRulesTest, FixedFormsMadeLive) {
    auto kept = [] { return N(TAG_FIXED_PRODUCT, {Int("2"), N(TAG_HELD, {N(TAG_PLUS, {Sym("x"), Sym("x")})}), Int("3")}); };
    EXPECT_EQ(TextFree(alg_uninertify_FIXED(kept())), "(* 12 x)");
    EXPECT_EQ(TextFree(alg_uninertify_FIXED_noeval(kept())), "(* 2 (+ x x) 3)");
}
