#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/algebra/DeepDefine.h"
#include "cas/algebra/Logarithms.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using LogarithmsTest = EntryTest;

// Guards exact logarithms: ln of e and its powers, 1 and 0, integers and
// rationals over their prime factors, and the common logarithm peeling
// factors of 10.
TEST_F(LogarithmsTest, ExactValues) {
    ExpectRows({
        {"ln(" CT_E ")", "1", "1"},
        {"ln(" CT_E "^2)", "2", "2"},
        {"ln(1)", "0", "0"},
        {"ln(0)", "(#85)", "(#85)"},
        {"ln(12)", "(+ (* 2 (#19 2)) (#19 3))", "(+ (* 2 (#19 2)) (#19 3))"},
        {"ln(3/4)", "(+ (* -2 (#19 2)) (#19 3))", "(+ (* -2 (#19 2)) (#19 3))"},
        {"log(1000)", "3", "3"},
        {"log(20)", "(+ 1 (#20 2))", "(+ 1 (#20 2))"},
        {"log(200)", "(+ 2 (#20 2))", "(+ 2 (#20 2))"},
        {"log(" CT_E ")", "(^ (#19 10) -1)", "(^ (#19 10) -1)"},
        {"log(0)", "(#85)", "(#85)"},
        {"exp(x)", "(^ e x)", "(^ e x)"},
    });
}

// Guards logarithms to a base: base 10 is the common logarithm, any other
// base a quotient of natural logarithms.
TEST_F(LogarithmsTest, Bases) {
    ExpectRows({
        {"log(10,x)", "(#20 x)", "(#20 x)"},
        {"log(2,8)", "3", "3"},
        {"log(3,x)", "(* (^ (#19 3) -1) (#19 x))", "(* (^ (#19 3) -1) (#19 x))"},
    });
}

// Guards negative arguments: Non-Real in real mode, the principal value with
// imaginary part pi (pi/ln 10 for log) in complex mode.
TEST_F(LogarithmsTest, NegativeArguments) {
    ExpectRows({
        {"ln(-2)", "error 17", "(+ (#19 2) (* (c 0 1) pi))"},
        {"ln(-" CT_PI ")", "error 17", "(+ (* (c 0 1) pi) (#19 pi))"},
        {"ln(-1)", "error 17", "(* (c 0 1) pi)"},
        {"log(-100)", "error 17", "(+ 2 (* (c 0 1) (^ (#19 10) -1) pi))"},
        {"ln(-" CT_INF ")", "error 17", "(inf 1)"},
        {"ln(" CT_INF ")", "(inf 1)", "(inf 1)"},
    });
}

// Guards the spreading of products and powers: positive factors come out,
// the rest stays one logarithm; a power comes out where that is sound.
TEST_F(LogarithmsTest, ProductsAndPowers) {
    ExpectRows({
        {"ln(2x)", "(+ (#19 2) (#19 x))", "(+ (#19 2) (#19 x))"},
        {"ln(-3x)", "(+ (#19 3) (#19 (* -1 x)))", "(+ (#19 3) (#19 (* -1 x)))"},
        {"ln(x/y)", "(#19 (* (^ y -1) x))", "(#19 (* (^ y -1) x))"},
        {"ln(x^2)", "(#19 (^ x 2))", "(#19 (^ x 2))"},
        {"ln(2^x)", "(* (#19 2) x)", "(#19 (^ 2 x))"},
        {"ln(x^(1/3))", "(* 1/3 (#19 x))", "(* 1/3 (#19 x))"},
        {"ln(x^(2/3))", "(#19 (^ x 2/3))", "(#19 (^ x 2/3))"},
        {"ln(" CT_E "^x)", "x", "(#19 (^ e x))"},
        {"ln(abs(x)^3)", "(* 3 (#19 (#16 x)))", "(* 3 (#19 (#16 x)))"},
    });
}

// Guards decimal logarithms: the decimal of e gives exactly 1, a negative
// decimal is complex only in complex mode.
TEST_F(LogarithmsTest, Decimals) {
    EXPECT_EQ(EntryIn("ln(2.0)", RealMode, Radian, true), "6.93147180559945E-1");
    EXPECT_EQ(EntryIn("log(2.0)", RealMode, Radian, true), "3.01029995663981E-1");
    EXPECT_EQ(EntryIn("ln(-1.0)", CplxMode, Radian, true), "(c 0.0 3.14159265358979)");
    EXPECT_EQ(EntryIn("ln(-1.0)", RealMode, Radian, true), "error 17");
    EXPECT_EQ(TextFree(alg_numeric_ln(exCreateReal(real_E))), "1");
    EXPECT_EQ(TextFree(alg_numeric_ln(Real("0"))), "(err 251)");
    set_complex_result_ok(1);
    EXPECT_EQ(TextFree(alg_numeric_log(Real("-10"))), "(c 1 1.36437635384184)");
}

// Guards the logarithm of an integer over its factors, including the 2^k 5^k
// pair that the common logarithm merges into 10^k (only with equal k).
TEST_F(LogarithmsTest, LogarithmOfIntegerFactors) {
    EXPECT_EQ(TextFree(alg_ln_factor(Int("200"), TAG_LOG)), "(+ (* 3 (#20 2)) (* 2 (#20 5)))");
    EXPECT_EQ(TextFree(alg_ln_factor(Int("300"), TAG_LOG)), "(+ 2 (#20 3))");
    EXPECT_EQ(TextFree(alg_ln_factor(Int("200"), TAG_LN)), "(+ (* 3 (#19 2)) (* 2 (#19 5)))");
    EXPECT_EQ(TextFree(alg_ln_factor(Int("1"), TAG_LN)), "0");
}

// Guards the rewriting of logarithms to a base inside a definition: base 10
// is log, any other base a quotient, and products are evaluated again.
TEST_F(LogarithmsTest, LogarithmsToABaseInDefinitions) {
    EXPECT_EQ(TextFree(alg_logAB_to_log(N(TAG_PLUS, {N(TAG_LOG, {Int("10"), Sym("x")}), N(TAG_LOG, {Int("2"), Sym("y")})}))),
              "(+ (#20 x) (* (#19 y) (^ (#19 2) -1)))");
    EXPECT_EQ(TextFree(alg_deep_define_evaluate(N(TAG_TIMES, {Sym("x"), Int("2"), N(TAG_LOG, {Int("3"), Sym("y")})}))),
              "(* 2 (^ (#19 3) -1) (#19 y) x)");
}
