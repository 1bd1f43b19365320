#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using HyperbolicTest = EntryTest;

#define ARCSINH "sinh\xED\xFC"
#define ARCCOSH "cosh\xED\xFC"
#define ARCTANH "tanh\xED\xFC"

// Guards the values at 0 and at the infinities, and the symmetries.
TEST_F(HyperbolicTest, SpecialArgumentsAndSymmetries) {
    ExpectRows({
        {"sinh(0)", "0", "0"},
        {"cosh(0)", "1", "1"},
        {"tanh(" CT_INF ")", "1", "1"},
        {"tanh(-" CT_INF ")", "-1", "-1"},
        {"cosh(-" CT_INF ")", "(inf 1)", "(inf 1)"},
        {"sinh(-" CT_INF ")", "(inf -1)", "(inf -1)"},
        {"cosh(-x)", "(#28 x)", "(#28 x)"},
        {"tanh(-x)", "(* -1 (#29 x))", "(* -1 (#29 x))"},
        {"sinh(" CT_I "x)", "error 17", "(* (c 0 1) (#21 x))"},
        {"cosh(" CT_I "x)", "error 17", "(#22 x)"},
    });
}

// Guards functions of inverse functions: cancelled, or the algebraic value.
TEST_F(HyperbolicTest, FunctionsOfInverses) {
    ExpectRows({
        {"sinh(" ARCSINH "(x))", "x", "x"},
        {"cosh(" ARCSINH "(x))", "(^ (+ 1 (^ x 2)) 1/2)", "(^ (+ 1 (^ x 2)) 1/2)"},
        {"tanh(" ARCCOSH "(x))", "(* (^ (+ -1 x) 1/2) (^ (+ 1 x) 1/2) (^ x -1))",
         "(* (^ (+ -1 x) 1/2) (^ (+ 1 x) 1/2) (^ x -1))"},
        {"sinh(" ARCTANH "(x))", "(* (^ (+ 1 (* -1 (^ x 2))) -1/2) x)", "(* (^ (+ 1 (* -1 (^ x 2))) -1/2) x)"},
    });
}

// Guards functions of logarithms of constants: e^(k*ln(u)) is u^k, so the
// value is exact; they stayed unevaluated. A symbolic u is left alone.
TEST_F(HyperbolicTest, FunctionsOfLogarithms) {
    ExpectRows({
        {"cosh(ln(2))", "5/4", "5/4"},
        {"sinh(ln(2))", "3/4", "3/4"},
        {"tanh(ln(3))", "4/5", "4/5"},
        {"sinh(-ln(2))", "-3/4", "-3/4"},
        {"tanh(2ln(3))", "40/41", "40/41"},
        {"sinh(ln(2)/2)", "(* 1/4 (^ 2 1/2))", "(* 1/4 (^ 2 1/2))"},
        {"sinh(ln(x))", "(#27 (#19 x))", "(#27 (#19 x))"},
    });
}

// Guards the simplify command's hyperbolic identities: addition formulas,
// cosh^2 - 1 = sinh^2 over a common denominator, and a quotient of sums of
// e^x and e^(-x) as tanh; all came back unchanged. A lone sum of
// exponentials keeps its form.
TEST_F(HyperbolicTest, SimplifyIdentities) {
    ExpectRows({
        {"simplify(sinh(x+y)-sinh(x-y))", "(* 2 (#27 y) (#28 x))", "(* 2 (#27 y) (#28 x))"},
        {"simplify(1-1/cosh(x)^2)", "(^ (#29 x) 2)", "(^ (#29 x) 2)"},
        {"simplify((2" CT_E "^x-2" CT_E "^(-x))/(" CT_E "^x+" CT_E "^(-x)))", "(* 2 (#29 x))", "(* 2 (#29 x))"},
        {"simplify(" CT_E "^x+" CT_E "^(-x))", "(+ (^ e (* -1 x)) (^ e x))", "(+ (^ e (* -1 x)) (^ e x))"},
    });
}

// Guards the inverse functions: exact values, Non-Real outside the real
// domain in real mode, the principal branch of inverses of functions.
TEST_F(HyperbolicTest, InverseFunctions) {
    ExpectRows({
        {ARCCOSH "(1)", "0", "0"},
        {ARCCOSH "(0)", "error 17", "(* (c 0 1/2) pi)"},
        {ARCCOSH "(-1)", "error 17", "(* (c 0 1) pi)"},
        {ARCCOSH "(1/2)", "error 17", "(#31 1/2)"},
        {ARCTANH "(1)", "(inf 1)", "(inf 1)"},
        {ARCTANH "(-1)", "(inf -1)", "(inf -1)"},
        {ARCTANH "(2)", "error 17", "(#32 2)"},
        {ARCTANH "(" CT_INF ")", "error 17", "(* (c 0 -1/2) pi)"},
        {ARCSINH "(sinh(2))", "2", "2"},
        {ARCTANH "(tanh(3))", "3", "3"},
        {ARCSINH "(" CT_I "x)", "error 17", "(* (c 0 1) (#24 x))"},
        {ARCSINH "(-x)", "(* -1 (#30 x))", "(* -1 (#30 x))"},
    });
}

// Guards decimal values of the six functions.
TEST_F(HyperbolicTest, Decimals) {
    EXPECT_EQ(EntryIn(ARCTANH "(0.5)", RealMode, Radian, true), "5.49306144334055E-1");
    EXPECT_EQ(EntryIn("cosh(1)", RealMode, Radian, true), "1.54308063481524");
    EXPECT_EQ(EntryIn(ARCCOSH "(2.0)", RealMode, Radian, true), "1.31695789692482");
}
