#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/Argument.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using ArgumentTest = EntryTest;

// Guards the angles of numbers and simple forms, in radians.
TEST_F(ArgumentTest, Radians) {
    ExpectRows({
        {"arg(-1)", "pi", "pi"},
        {"arg(3)", "0", "0"},
        {"arg(-2.5)", "pi", "pi"},
        {"arg(" CT_PI ")", "0", "0"},
        {"arg(2^(1/2))", "0", "0"},
        {"arg(0)", "(#85)", "(#85)"},
        {"arg(abs(x))", "0", "0"},
        {"arg(" CT_I ")", "error 17", "(* 1/2 pi)"},
        {"arg(1+" CT_I ")", "error 17", "(* 1/4 pi)"},
        {"arg(-1-" CT_I ")", "error 17", "(* -3/4 pi)"},
        {"arg(-5x)", "(+ (* 1/2 pi) (* 1/2 pi (#15 x)))", "(#17 (* -5 x))"},
        {"arg(x)", "(* -1/2 (+ -1 (#15 x)) pi)", "(#17 x)"},
    });
}

// Guards the unit of the result: arg is the one function rule that converts
// its own value.
TEST_F(ArgumentTest, AngleUnits) {
    EXPECT_EQ(EntryIn("arg(-1)", RealMode, Degree), "180");
    EXPECT_EQ(EntryIn("arg(-1)", RealMode, Grad), "200");
    EXPECT_EQ(EntryIn("arg(" CT_I ")", CplxMode, Degree), "90");
    EXPECT_EQ(EntryIn("arg(-1-" CT_I ")", CplxMode, Grad), "-150");
}

// Guards the reduction of an angle into (-pi, pi].
TEST_F(ArgumentTest, Correction2Pi) {
    EXPECT_EQ(TextFree(alg_correction_2pi(N(TAG_TIMES, {Rat("7", "2"), alg_pi()}))), "(* -1/2 pi)");
    EXPECT_EQ(TextFree(alg_correction_2pi(N(TAG_TIMES, {Int("-3"), alg_pi()}))), "pi");
    EXPECT_EQ(TextFree(alg_correction_2pi(Int("4"))), "(+ 4 (* -2 pi))");
    EXPECT_EQ(TextFree(alg_correction_2pi(Sym("x"))), "x");
}

// Guards the mended fault: arg(conjg(z)) is -arg(z) only off the negative
// real axis (arg(conjg(-1)) gave -pi). With z unknown the node stays.
TEST_F(ArgumentTest, ArgumentOfAConjugate) {
    ExpectRows({
        {"arg(conjg(-1))", "pi", "pi"},
        {"arg(conjg(-2.5))", "pi", "pi"},
        {"arg(conjg(" CT_I "))", "error 17", "(* -1/2 pi)"},
        {"arg(conjg(-1-" CT_I "))", "error 17", "(* 3/4 pi)"},
        {"arg(conjg(x))", "(* -1/2 (+ -1 (#15 x)) pi)", "(#17 (#106 x))"},
    });
    EXPECT_EQ(EntryIn("arg(conjg(-1))", CplxMode, Degree), "180");
    EXPECT_EQ(EntryIn("arg(conjg(-1))", RealMode, Grad), "200");
    // The rule itself, on a conjugate left unevaluated.
    struct Case {
        alg_expr_node* z;
        const char* arg;
    };
    set_complex_result_ok(1);
    const Case cases[] = {
        {Int("-1"), "pi"},
        {Int("3"), "0"},
        {Cx(Int("1"), Int("1")), "(* -1/4 pi)"},
        {Cx(Int("-1"), Int("0")), "pi"},
        {Sym("x"), "(#17 (#106 x))"},
    };
    for (const Case& c : cases) {
        const std::string z = Text(c.z);
        EXPECT_EQ(TextFree(alg_apply_arg(N(TAG_ARG, {N(TAG_CONJG, {c.z})}))), c.arg) << z;
    }
}
