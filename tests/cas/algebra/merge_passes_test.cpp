#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/MergeAbs.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/MergePowers.h"
#include "cas/kernel/Evaluator.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using MergePassesTest = EntryTest;

#define ROOT "\xEE\x50"

// Guards the merges as simplify runs them: logarithms of positive
// arguments joined (at most one of unknown sign), powers of a logarithm's
// base, even powers and products of absolute values, equal-exponent
// powers.
TEST_F(MergePassesTest, ThroughSimplify) {
    ExpectRows({
        {"simplify(ln(2)+ln(3))", "(#19 6)", "(#19 6)"},
        {"simplify(ln(x)+ln(2))", "(#19 (* 2 x))", "(#19 (* 2 x))"},
        {"simplify(ln(x)+ln(y))", "(+ (#19 y) (#19 x))", "(+ (#19 y) (#19 x))"},
        {"simplify(2ln(3)+ln(x))", "(#19 (* 9 x))", "(#19 (* 9 x))"},
        {"simplify(log(2)+log(5))", "1", "1"},
        {"simplify(x^(1/ln(x)))", "e", "e"},
        {"simplify(3^(a/log(3)))", "(^ 10 a)", "(^ 10 a)"},
        {"simplify(abs(x)^0)", "1", "1"},
        {"simplify(abs(x)^2)", "(^ x 2)", "(#16 (^ x 2))"},
        {"simplify(abs(a)*abs(b)*c)", "(* c (#16 (* b a)))", "(* c (#16 (* b a)))"},
        {"simplify(abs(y)/abs(x))", "(#16 (* y (^ x -1)))", "(#16 (* y (^ x -1)))"},
        {"simplify(" ROOT "(2)*" ROOT "(a))", "(^ (* 2 a) 1/2)", "(^ (* 2 a) 1/2)"},
        {"simplify(" ROOT "(a)*" ROOT "(b))", "(* (^ b 1/2) (^ a 1/2))", "(* (^ b 1/2) (^ a 1/2))"},
    });
}

// Guards the passes on their own: the forms they build without
// evaluation, and the merges that need positive arguments.
TEST_F(MergePassesTest, PassesAlone) {
    auto ev = [](alg_expr_node* t) { return alg_evaluate(t); };
    EXPECT_EQ(TextFree(alg_separate_power_exp(ev(N(TAG_POWER, {Sym("x"), N(TAG_PLUS, {Sym("a"), Sym("b")})})))),
              "(* (^ x b) (^ x a))");
    EXPECT_EQ(TextFree(alg_separate_power_base(N(TAG_POWER, {N(TAG_TIMES, {Int("4"), Sym("x")}), Rat("1", "2")}))),
              "(* (^ 4 1/2) (^ x 1/2))");
    EXPECT_EQ(TextFree(alg_separate_power_base(N(TAG_POWER, {N(TAG_TIMES, {Int("-4"), Sym("x")}), Rat("1", "2")}))),
              "(^ (* -4 x) 1/2)");
    EXPECT_EQ(TextFree(alg_merge_abs_power(ev(N(TAG_POWER, {N(TAG_ABS, {Sym("x")}), Int("3")})))), "(^ (#16 x) 3)");
    EXPECT_EQ(TextFree(alg_merge_logs(ev(N(TAG_PLUS, {N(TAG_LN, {Sym("x")}), N(TAG_TIMES, {Int("2"), N(TAG_LN, {Int("3")})})})))),
              "(#19 (* 9 x))");
    EXPECT_EQ(TextFree(alg_merge_logs(ev(N(TAG_PLUS, {N(TAG_LN, {Sym("x")}), N(TAG_LOG, {Sym("y")})})))),
              "(+ (#20 y) (#19 x))");
    EXPECT_EQ(ex_has_mergeable_logs(ev(N(TAG_PLUS, {N(TAG_LN, {Sym("x")}), Sym("y")}))), 1);
}

// Guards equality up to sign, which the product rules use.
TEST_F(MergePassesTest, UnsignedEquality) {
    struct Case {
        alg_expr_node* a;
        alg_expr_node* b;
        int equal;
    } cases[] = {
        {Int("-7"), Int("7"), 1},
        {Rat("-2", "3"), Rat("2", "3"), 1},
        {Real("-1.5"), Real("1.5"), 1},
        {Cx(Int("1"), Int("2")), Cx(Int("-1"), Int("-2")), 1},
        {Cx(Int("1"), Int("2")), Cx(Int("1"), Int("-2")), 0},
        {Int("2"), Rat("2", "3"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alg_unsign_equal(c.a, c.b), c.equal) << Text(c.a) << " " << Text(c.b);
        alg_delete(c.a);
        alg_delete(c.b);
    }
}

// Guards abs(u)*signum(u), which is u in either mode (signum(z) is
// z/abs(z)): simplify left the product as it stood. Unlike arguments stay.
TEST_F(MergePassesTest, AbsoluteValueTimesItsSignIsTheValue) {
    ExpectPrinted({
        {"simplify(abs(x)*signum(x))", "x", nullptr, "x", nullptr},
        {"simplify(3abs(x+1)*signum(x+1)*y)", "3*y*(x+1)", nullptr, "3*y*(x+1)", nullptr},
        {"simplify(abs(x)*signum(y))", "abs(x)*signum(y)", nullptr, "abs(x)*signum(y)", nullptr},
    });
}
