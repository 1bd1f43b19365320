#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/InverseTrig.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using InverseTrigTest = EntryTest;

#define ARCSIN "sin\xED\xFC"
#define ARCCOS "cos\xED\xFC"
#define ARCTAN "tan\xED\xFC"

// Guards the exact principal values at the standard arguments, negative ones
// through the symmetries.
TEST_F(InverseTrigTest, ExactValues) {
    ExpectRows({
        {ARCSIN "(1/2)", "(* 1/6 pi)", "(* 1/6 pi)"},
        {ARCSIN "(-1)", "(* -1/2 pi)", "(* -1/2 pi)"},
        {ARCSIN "(2^(1/2)/2)", "(* 1/4 pi)", "(* 1/4 pi)"},
        {ARCCOS "(-1/2)", "(* 2/3 pi)", "(* 2/3 pi)"},
        {ARCCOS "(0)", "(* 1/2 pi)", "(* 1/2 pi)"},
        {ARCCOS "(-1)", "pi", "pi"},
        {ARCCOS "(1/2)", "(* 1/3 pi)", "(* 1/3 pi)"},
        {ARCCOS "(1)", "0", "0"},
        {ARCTAN "(2-3^(1/2))", "(* 1/12 pi)", "(* 1/12 pi)"},
        {ARCTAN "(-1)", "(* -1/4 pi)", "(* -1/4 pi)"},
        {ARCTAN "(1/3^(1/2))", "(* 1/6 pi)", "(* 1/6 pi)"},
        {ARCTAN "(2^(1/2)+1)", "(* 3/8 pi)", "(* 3/8 pi)"},
        {ARCTAN "(" CT_INF ")", "(* 1/2 pi)", "(* 1/2 pi)"},
    });
}

// Guards arguments outside the real domain: Non-Real in real mode, the node
// kept in complex mode (its complex value waits for the symbolic-complex
// functions), Undefined for the unsigned infinity.
TEST_F(InverseTrigTest, OutsideTheRealDomain) {
    ExpectRows({
        {ARCSIN "(2)", "error 17", "(#24 2)"},
        {ARCCOS "(-3/2)", "error 17", "(+ pi (* -1 (#25 3/2)))"},
        {ARCSIN "(x)", "(#24 x)", "(#24 x)"},
        {ARCSIN "(" CT_I "x)", "error 17", "(* (c 0 1) (#30 x))"},
        {ARCCOS "(" CT_I "x)", "error 17", "(+ (* 1/2 pi) (* (c 0 -1) (#30 x)))"},
        {ARCTAN "(" CT_I "x)", "error 17", "(* (c 0 1) (#32 x))"},
    });
    EXPECT_EQ(TextFree(alg_apply_arctan(N(TAG_ARCTAN, {alg_null_infinity()}))), "(err 251)");
}

// Guards arctan of an infinity in a complex direction: pi/2 times the sign
// of the direction's real part, the infinity's own sign counted (-inf over
// a number of positive real part was taken as pi/2; the value at -inf of
// antiderivatives with arctan(x/c), c complex).
TEST_F(InverseTrigTest, InfinitiesInAComplexDirection) {
    ExpectPrinted({
        {ARCTAN "(-" CT_INF "/(3^(1/2)*" CT_I "/2-1/2)^(1/2))", "error 17", "-pi/2", "error 17", "-1.570796327"},
        {ARCTAN "(" CT_INF "/(3^(1/2)*" CT_I "/2-1/2)^(1/2))", "error 17", "pi/2", "error 17", "1.570796327"},
        {ARCTAN "(-" CT_INF "*(1/2-" CT_I "))", "error 17", "-pi/2", "error 17", "-1.570796327"},
        {ARCTAN "(-" CT_INF "*(-1/2-" CT_I "))", "error 17", "pi/2", "error 17", "1.570796327"},
        {ARCTAN "(-" CT_INF "*(2^(1/2)+" CT_I ")^(1/2))", "error 17", "-pi/2", "error 17", "-1.570796327"},
    });
}

// Guards inverse functions of functions: the principal branch, with the
// imaginary part of a complex argument.
TEST_F(InverseTrigTest, PrincipalBranches) {
    ExpectRows({
        {ARCSIN "(sin(3))", "(+ -3 pi)", "(+ -3 pi)"},
        {ARCSIN "(sin(1))", "1", "1"},
        {ARCCOS "(cos(-2))", "2", "2"},
        {ARCTAN "(tan(2))", "(+ 2 (* -1 pi))", "(+ 2 (* -1 pi))"},
        {ARCCOS "(cos(" CT_I "))", "error 17", "(c 0 1)"},
        {ARCTAN "(sin(x)/cos(x))", "(#26 (#23 x))", "(#26 (#23 x))"},
    });
}

// Guards arctan beyond 1: pi/2 - arctan(1/x); below 1 the value stays.
TEST_F(InverseTrigTest, ArctanAboveOne) {
    ExpectRows({
        {ARCTAN "(5)", "(+ (* 1/2 pi) (* -1 (#26 1/5)))", "(+ (* 1/2 pi) (* -1 (#26 1/5)))"},
        {ARCTAN "(1/5)", "(#26 1/5)", "(#26 1/5)"},
    });
}

// Guards the unit conversion of the inverse functions' values.
TEST_F(InverseTrigTest, AngleUnits) {
    EXPECT_EQ(EntryIn(ARCSIN "(1/2)", RealMode, Degree), "30");
    EXPECT_EQ(EntryIn(ARCCOS "(-1)", RealMode, Grad), "200");
    EXPECT_EQ(EntryIn(ARCTAN "(1.0)", RealMode, Degree, true), "4.5E1");
}

// Guards the branch corrections on their own: reflection flags and whole
// turns.
TEST_F(InverseTrigTest, BranchCorrections) {
    int flag = -1;
    EXPECT_EQ(TextFree(alg_correction_arcsin(Int("3"), &flag)), "(+ -3 pi)");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(TextFree(alg_correction_arcsin(Int("-7"), &flag)), "(+ -7 (* 2 pi))");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(TextFree(alg_correction_arccos(Int("4"), &flag)), "(+ -4 (* 2 pi))");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(TextFree(alg_correction_arctan(Int("-2"))), "(+ -2 pi)");
}

// Guards the product check: quotients of sin, cos and tan of one argument
// become one function; other products stay.
TEST_F(InverseTrigTest, ProductCheck) {
    int rewrote = 0;
    alg_expr_node* p = N(TAG_TIMES, {N(TAG_COS, {Sym("x")}), N(TAG_TAN, {Sym("x")})});
    EXPECT_EQ(TextFree(alg_trig_product_sim_check(p, &rewrote)), "(#21 x)");
    EXPECT_EQ(rewrote, 1);
    p = N(TAG_TIMES, {N(TAG_COS, {Sym("x")}), N(TAG_TAN, {Sym("y")})});
    EXPECT_EQ(TextFree(alg_trig_product_sim_check(p, &rewrote)), "(* (#22 x) (#23 y))");
    EXPECT_EQ(rewrote, 0);
}
