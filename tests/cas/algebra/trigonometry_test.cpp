#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/Trigonometry.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using TrigonometryTest = EntryTest;

#define ARCSIN "sin\xED\xFC"
#define ARCCOS "cos\xED\xFC"
#define ARCTAN "tan\xED\xFC"

// Guards exact values at rational multiples of pi, with the angle reduced
// into (-pi, pi] first and the sign of the half period.
TEST_F(TrigonometryTest, ExactValues) {
    ExpectRows({
        {"sin(0)", "0", "0"},
        {"sin(7" CT_PI ")", "0", "0"},
        {"cos(" CT_PI ")", "-1", "-1"},
        {"cos(0)", "1", "1"},
        {"sin(-" CT_PI "/6)", "-1/2", "-1/2"},
        {"sin(11" CT_PI "/6)", "-1/2", "-1/2"},
        {"cos(5" CT_PI "/6)", "(* -1/2 (^ 3 1/2))", "(* -1/2 (^ 3 1/2))"},
        {"sin(" CT_PI "/4)", "(* 1/2 (^ 2 1/2))", "(* 1/2 (^ 2 1/2))"},
        {"cos(" CT_PI "/10)", "(* 1/4 (^ (* 2 (+ 5 (^ 5 1/2))) 1/2))", "(* 1/4 (^ (* 2 (+ 5 (^ 5 1/2))) 1/2))"},
        {"sin(" CT_PI "/12)", "(* 1/4 (^ 2 1/2) (+ -1 (^ 3 1/2)))", "(* 1/4 (^ 2 1/2) (+ -1 (^ 3 1/2)))"},
        {"tan(" CT_PI "/2)", "(#85)", "(#85)"},
        {"tan(3" CT_PI "/4)", "-1", "-1"},
        {"tan(" CT_PI "/12)", "(+ 2 (* -1 (^ 3 1/2)))", "(+ 2 (* -1 (^ 3 1/2)))"},
        {"tan(2" CT_PI "/3)", "(* -1 (^ 3 1/2))", "(* -1 (^ 3 1/2))"},
        {"tan(-" CT_PI "/8)", "(+ 1 (* -1 (^ 2 1/2)))", "(+ 1 (* -1 (^ 2 1/2)))"},
    });
}

// Guards the pole of tan: the rule gives the unsigned infinity, which the
// entry line shows as Undefined.
TEST_F(TrigonometryTest, PoleOfTangent) {
    EXPECT_EQ(TextFree(alg_apply_tan(N(TAG_TAN, {N(TAG_TIMES, {Rat("1", "2"), alg_pi()})}))), "(inf 0)");
    EXPECT_EQ(TextFree(alg_apply_tan(N(TAG_TAN, {N(TAG_TIMES, {Rat("-1", "2"), alg_pi()})}))), "(inf 0)");
}

// Guards the reduction of angles without a table value: into (-pi, pi] and
// no further, then the odd or even symmetry.
TEST_F(TrigonometryTest, ReducedAngles) {
    ExpectRows({
        {"sin(" CT_PI "/7)", "(#21 (* 1/7 pi))", "(#21 (* 1/7 pi))"},
        {"sin(8" CT_PI "/7)", "(* -1 (#21 (* 6/7 pi)))", "(* -1 (#21 (* 6/7 pi)))"},
        {"cos(8" CT_PI "/7)", "(#22 (* 6/7 pi))", "(#22 (* 6/7 pi))"},
        {"tan(9" CT_PI "/7)", "(* -1 (#23 (* 5/7 pi)))", "(* -1 (#23 (* 5/7 pi)))"},
        {"sin(x+7" CT_PI "/3)", "(#21 (+ (* 1/3 pi) x))", "(#21 (+ (* 1/3 pi) x))"},
    });
}

// Guards the pi terms of a sum, the symmetries and the functions of a
// factor i.
TEST_F(TrigonometryTest, ShiftsAndSymmetries) {
    ExpectRows({
        {"sin(x+" CT_PI ")", "(* -1 (#21 x))", "(* -1 (#21 x))"},
        {"sin(x+2" CT_PI ")", "(#21 x)", "(#21 x)"},
        {"cos(x+" CT_PI "/2)", "(* -1 (#21 x))", "(* -1 (#21 x))"},
        {"cos(x-" CT_PI "/2)", "(#21 x)", "(#21 x)"},
        {"tan(x+" CT_PI "/2)", "(* -1 (^ (#23 x) -1))", "(* -1 (^ (#23 x) -1))"},
        {"tan(x+" CT_PI ")", "(#23 x)", "(#23 x)"},
        {"tan(-x)", "(* -1 (#23 x))", "(* -1 (#23 x))"},
        {"cos(-x)", "(#22 x)", "(#22 x)"},
        {"sin(-2)", "(* -1 (#21 2))", "(* -1 (#21 2))"},
        {"sin(y-x)", "(* -1 (#21 (+ (* -1 y) x)))", "(* -1 (#21 (+ (* -1 y) x)))"},
        {"sin(" CT_I "x)", "error 17", "(* (c 0 1) (#27 x))"},
        {"cos(" CT_I "x)", "error 17", "(#28 x)"},
        {"tan(2" CT_I ")", "error 17", "(* (c 0 1) (#29 2))"},
        {"sin(" CT_INF ")", "(#85)", "(#85)"},
    });
}

// Guards functions of inverse functions: cancelled without a domain check,
// or the algebraic value.
TEST_F(TrigonometryTest, FunctionsOfInverses) {
    ExpectRows({
        {"sin(" ARCSIN "(x))", "x", "x"},
        {"sin(" ARCCOS "(x))", "(^ (+ 1 (* -1 (^ x 2))) 1/2)", "(^ (+ 1 (* -1 (^ x 2))) 1/2)"},
        {"cos(" ARCTAN "(x))", "(^ (+ 1 (^ x 2)) -1/2)", "(^ (+ 1 (^ x 2)) -1/2)"},
        {"tan(" ARCSIN "(x))", "(* (^ (+ 1 (* -1 (^ x 2))) -1/2) x)", "(* (^ (+ 1 (* -1 (^ x 2))) -1/2) x)"},
    });
    EXPECT_EQ(Entry("sin(" ARCSIN "(5))", CplxMode), "5");
}

// Guards the angle unit: degrees and grads are converted before the rule
// sees the argument.
TEST_F(TrigonometryTest, AngleUnits) {
    EXPECT_EQ(EntryIn("sin(30)", RealMode, Degree), "1/2");
    EXPECT_EQ(EntryIn("cos(100)", RealMode, Grad), "0");
    EXPECT_EQ(EntryIn("tan(135)", CplxMode, Degree), "-1");
}

// Guards decimal values and the pole of tan, which is the unsigned infinity.
// sin 1 = 0.84147098480789650665 and tan 0.5 = 0.54630248984379051326
// (mpmath, 25 digits), rounded to 15.
TEST_F(TrigonometryTest, Decimals) {
    EXPECT_EQ(EntryIn("sin(1)", RealMode, Radian, true), "8.41470984807897E-1");
    EXPECT_EQ(EntryIn("cos(60)", RealMode, Degree, true), "5E-1");
    EXPECT_EQ(EntryIn("tan(0.5)", CplxMode, Radian, true), "5.46302489843791E-1");
}

// Guards the reduction of a multiple of pi on the node: integers to pi or 0,
// rationals into (-1, 1), other shapes refused.
TEST_F(TrigonometryTest, FactorAngle) {
    alg_expr_node* a = N(TAG_TIMES, {Rat("-7", "3"), alg_pi()});
    EXPECT_EQ(alg_factor_angle(&a), 1);
    EXPECT_EQ(TextFree(a), "(* -1/3 pi)");
    a = N(TAG_TIMES, {Rat("5", "4"), alg_pi()});
    EXPECT_EQ(alg_factor_angle(&a), 1);
    EXPECT_EQ(TextFree(a), "(* -3/4 pi)");
    a = N(TAG_TIMES, {Int("-3"), alg_pi()});
    EXPECT_EQ(alg_factor_angle(&a), 1);
    EXPECT_EQ(TextFree(a), "pi");
    a = N(TAG_TIMES, {Sym("x"), alg_pi()});
    EXPECT_EQ(alg_factor_angle(&a), 0);
    EXPECT_EQ(TextFree(a), "(* x pi)");
}
