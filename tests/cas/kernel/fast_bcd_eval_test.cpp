/*
 * Evaluates expression trees to decimal values and compares the results as text. SetVar fills the
 * variable slots in which symbol leaves are looked up, and Eval evaluates a tree, prints the value
 * and deletes the tree. A failed evaluation is itself a value and prints as err with its code, so
 * results and failures go through the same comparison. The slot table is shared state that SetUp
 * resets before each test.
 */
#include "cas/kernel/FastBcdEval.h"

#include <gtest/gtest.h>

#include "cas/kernel/BigInt.h"
#include "numbers/Cal.h"
#include "cas/support/NumericFixture.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

class FastBcdEval : public NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        init_var_table();
    }
    void SetVar(int slot, const char* name, const std::string& value) {
        const obcd v = X(value);
        set_OBCD_var(slot, name, &v);
    }
    // Evaluates and frees the tree.
    static std::string Eval(alg_expr_node* tree) {
        // The text is taken first because the tree is gone after alg_delete; a caller must not use
        // the tree again.
        const std::string s = T(OBCD_ex_evaluate(tree));
        alg_delete(tree);
        return s;
    }
};

TEST_F(FastBcdEval, ValuesOfTheHandledNodeKinds) {
    SetVar(0, "x", "2");
    struct Case {
        const char* what;
        alg_expr_node* tree;
        const char* value;
    };
    // Values hold 15 significant digits with trailing zeros dropped: 12345678901234567 rounds to
    // 1.23456789012346E16, and sqrt(2), 1.41421356237310 at 15 digits, prints one digit shorter.
    // int cuts toward zero, so -7/2 gives -3 and not -4.
    const Case cases[] = {
        {"x^2+1/3", N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}), Rat("1", "3")}), "4.33333333333333"},
        {"sqrt(x)", N(TAG_SQRT, {Sym("x")}), "1.4142135623731"},
        {"3*x*x", N(TAG_TIMES, {Int("3"), Sym("x"), Sym("x")}), "1.2E1"},
        {"held 3*x", N(TAG_FIXED_PRODUCT, {Int("3"), Sym("x")}), "6"},
        {"x-5", N(TAG_MINUS, {Sym("x"), Int("5")}), "-3"},
        {"-x", N(TAG_UNARY_MINUS, {Sym("x")}), "-2"},
        {"1/x", N(123, {Sym("x")}), "5E-1"},
        {"7 quotient x", N(TAG_DIVIDE, {Int("7"), Sym("x")}), "3.5"},
        {"abs(-x)", N(TAG_ABS, {N(TAG_UNARY_MINUS, {Sym("x")})}), "2"},
        {"signum(-x)", N(TAG_SIGNUM, {N(TAG_UNARY_MINUS, {Sym("x")})}), "-1"},
        {"ln(10)", N(TAG_LN, {Int("10")}), "2.30258509299405"},
        {"log(100)", N(TAG_LOG, {Int("100")}), "2"},
        {"exp(0)", N(TAG_EXP, {Int("0")}), "1"},
        {"pi", alg_pi(), "3.14159265358979"},
        {"sin(pi/2) in radians", N(TAG_SIN, {N(TAG_TIMES, {alg_pi(), Rat("1", "2")})}), "1"},
        {"cosh(0)", N(28, {Int("0")}), "1"},
        {"int(-7/2)", N(181, {Rat("-7", "2")}), "-3"},
        {"frac(7/2)", N(TAG_FRAC, {Rat("7", "2")}), "5E-1"},
        {"real leaf", Real("2.5"), "2.5"},
        {"negative integer", Int("-300"), "-3E2"},
        {"17-digit integer", Int("12345678901234567"), "1.23456789012346E16"},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.tree), c.value) << c.what;
}

TEST_F(FastBcdEval, TrigonometryUsesTheAngleUnitOfTheSetUp) {
    // Setting 0 is degrees, where cos(60) is one half; setting 2 is gradians, where 100 is a right
    // angle and its sine is 1.
    SetGSETUP_FLAG(GSETUP_ANGLE, 0);
    EXPECT_EQ(Eval(N(TAG_COS, {Int("60")})), "5E-1");
    SetGSETUP_FLAG(GSETUP_ANGLE, 2);
    EXPECT_EQ(Eval(N(TAG_SIN, {Int("100")})), "1");
}

TEST_F(FastBcdEval, WhatItCannotHandleIsErrorValueFour) {
    SetVar(0, "x", "2");
    EXPECT_EQ(Eval(N(TAG_PLUS, {Sym("x"), Sym("y")})), "err4");  // no slot y
    EXPECT_EQ(Eval(N(TAG_FACTORIAL, {Sym("x")})), "err4");
    EXPECT_EQ(Eval(N(TAG_LIST, {Int("1")})), "err4");
    EXPECT_EQ(T(OBCD_ex_evaluate(nullptr)), "err4");
    // The first operand's failure wins, whatever follows.
    EXPECT_EQ(Eval(N(TAG_TIMES, {Sym("q"), N(TAG_SQRT, {Int("-1")})})), "err4");
}

TEST_F(FastBcdEval, KernelErrorsPassUpUnchanged) {
    // An argument without a real result gives 17, not the 4 of the test above. In the sum the code
    // survives although the operand 1 evaluates well.
    EXPECT_EQ(Eval(N(TAG_SQRT, {Int("-1")})), "err17");
    EXPECT_EQ(Eval(N(TAG_PLUS, {Int("1"), N(TAG_LN, {Int("-2")})})), "err17");
}

// The kernel's finite range reaches 1E999, beyond the largest integer leaf
// (254 base-256 digits, about 1E611): every integer converts.
TEST_F(FastBcdEval, IntegerLeavesConvertUpToTheLargestLength) {
    // Starts at a value other than success, so the check for 0 proves that the conversion wrote
    // the code.
    int code = -1;
    // 1E600 takes 250 base-256 digits, just under the limit of 254.
    ip_integer* big = Big("1" + std::string(600, '0'));
    obcd v = ip_integer_to_OBCD(big, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Cal_jdata_OBC(&v), CNUM);
    // Accepts rounding to either side of the power of ten: exponent 599 for 9.99E599, 600 for
    // 1E600.
    EXPECT_NEAR(Cal_sexpnt_OBC(&v), 600, 1);
    ip_delete(big);
    ip_integer* small = Big("-65536");
    EXPECT_EQ(T(ip_integer_to_OBCD(small, &code)), "-6.5536E4");
    EXPECT_EQ(code, 0);
    ip_delete(small);
    EXPECT_EQ(Eval(Int("-" + std::string(110, '9'))).substr(0, 3), "-1.");
}

TEST_F(FastBcdEval, NamesMatchExactlyNeverByPrefix) {
    SetVar(0, "xa", "5");
    SetVar(1, "abcdefgh", "8");
    obcd v{};
    // x is a prefix of the stored xa, and xab extends it; neither may match.
    EXPECT_EQ(find_OBCD_var("x", &v), 0);
    EXPECT_EQ(find_OBCD_var("xab", &v), 0);
    EXPECT_EQ(find_OBCD_var("xa", &v), 1);
    EXPECT_EQ(T(v), "5");
    // Differs from the stored name in the eighth character alone, so all eight must be compared.
    EXPECT_EQ(find_OBCD_var("abcdefgi", &v), 0);
    EXPECT_EQ(find_OBCD_var("abcdefgh", &v), 1);
    EXPECT_EQ(T(v), "8");
    // A symbol leaf holds its 8 name bytes without a terminator.
    EXPECT_EQ(Eval(Sym("abcdefgh")), "8");
    // The prefix does not stand in for a missing variable: the caller falls back.
    EXPECT_EQ(Eval(N(TAG_PLUS, {Sym("x"), Int("1")})), "err4");
}

TEST_F(FastBcdEval, TableEndsAtTheMarkerAndSkipsEmptySlots) {
    SetVar(1, "y", "3");
    obcd v{};
    EXPECT_EQ(find_OBCD_var("y", &v), 0);  // slot 0 still ends the table
    clear_OBCD_var(0);
    EXPECT_EQ(find_OBCD_var("y", &v), 1);
    SetVar(1, "", "4");  // an empty name empties the slot
    EXPECT_EQ(find_OBCD_var("y", &v), 0);
    // Slot 2 is reached past the emptied slot 1, whereas the marker in slot 0 stopped the search.
    SetVar(2, "y", "6");
    EXPECT_EQ(find_OBCD_var("y", &v), 1);
    EXPECT_EQ(T(v), "6");
    set_OBCD_var(3, "z", &v);  // no fourth slot: nothing happens
    clear_OBCD_var(-1);
    EXPECT_EQ(find_OBCD_var("z", &v), 0);
}

TEST_F(FastBcdEval, ABreakIsErrorValueOne) {
    SetVar(0, "x", "2");
    alg_expr_node* tree = N(TAG_PLUS, {Sym("x"), Int("1")});
    {
        // The break lasts as long as this object. The tree is evaluated directly, not through
        // Eval, so that it still exists for the second run after the block.
        PendingBreak pending;
        EXPECT_EQ(T(OBCD_ex_evaluate(tree)), "err1");
    }
    EXPECT_EQ(Eval(tree), "3");
}

TEST_F(FastBcdEval, SumOrProductWithoutOperandsIsZero) {
    alg_expr_node* empty = alg_create_tagged(TAG_PLUS, 0);
    EXPECT_EQ(T(OBCD_ex_map2(empty, nullptr)), "0");
    alg_delete(empty);
}

} // namespace
