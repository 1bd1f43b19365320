#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/Denesting.h"
#include "cas/kernel/Evaluator.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using DenestingTest = EntryTest;

#define ROOT "\xEE\x50"

// Guards denesting: square roots and odd roots of sums holding a square
// root rewritten as sums of simpler roots, denominators moved out first;
// roots that do not denest stay.
TEST_F(DenestingTest, Denesting) {
    ExpectRows({
        {"simplify(" ROOT "(3+2" ROOT "(2)))", "(+ 1 (^ 2 1/2))", "(+ 1 (^ 2 1/2))"},
        {"simplify(" ROOT "(2+" ROOT "(3)))", "(* 1/2 (+ (^ 2 1/2) (^ 6 1/2)))", "(* 1/2 (+ (^ 2 1/2) (^ 6 1/2)))"},
        {"simplify(" ROOT "(3/2+" ROOT "(2)))", "(+ 1 (* 1/2 (^ 2 1/2)))", "(+ 1 (* 1/2 (^ 2 1/2)))"},
        {"simplify((7+5" ROOT "(2))^(1/3))", "(+ 1 (^ 2 1/2))", "(+ 1 (^ 2 1/2))"},
        {"simplify((2+" ROOT "(3))^(1/3))", "(^ (+ 2 (^ 3 1/2)) 1/3)", "(^ (+ 2 (^ 3 1/2)) 1/3)"},
    });
}

// Guards square roots of a sum of two roots, or of more than two terms,
// denested by splitting one term off; they were not tried. A root that has
// no denesting stays.
TEST_F(DenestingTest, SplittingOffOneTerm) {
    ExpectRows({
        // 3^(1/4)*(2^(1/2) + 3^(1/2))
        {"simplify(" ROOT "(5" ROOT "(3)+6" ROOT "(2)))", "(+ (* (^ 2 1/2) (^ 3 1/4)) (^ 27 1/4))",
         "(+ (* (^ 2 1/2) (^ 3 1/4)) (^ 27 1/4))"},
        {"simplify(" ROOT "(18-8" ROOT "(2)-2" ROOT "(5)))", "(+ 1 (^ 2 1/2) (^ 5 1/2) (* -1 (^ 10 1/2)))",
         "(+ 1 (^ 2 1/2) (^ 5 1/2) (* -1 (^ 10 1/2)))"},
        {"simplify(" ROOT "(1+" ROOT "(2)))", "(^ (+ 1 (^ 2 1/2)) 1/2)", "(^ (+ 1 (^ 2 1/2)) 1/2)"},
    });
}

// Guards rationalising and realising: conjugates clear square and cube
// roots from numeric denominators; symbols and pi block it; a complex
// denominator becomes real.
TEST_F(DenestingTest, RationalisingAndRealising) {
    ExpectRows({
        {"simplify(1/(1+" ROOT "(2)))", "(+ -1 (^ 2 1/2))", "(+ -1 (^ 2 1/2))"},
        {"simplify(1/(1+" ROOT "(2)+" ROOT "(3)))", "(* 1/4 (+ 2 (^ 2 1/2) (* -1 (^ 6 1/2))))",
         "(* 1/4 (+ 2 (^ 2 1/2) (* -1 (^ 6 1/2))))"},
        {"simplify(1/(1+2^(1/3)))", "(* 1/3 (+ 1 (* -1 (^ 2 1/3)) (^ 4 1/3)))", "(* 1/3 (+ 1 (* -1 (^ 2 1/3)) (^ 4 1/3)))"},
        {"simplify(1/(" CT_PI "+" ROOT "(2)))", "(^ (+ (^ 2 1/2) pi) -1)", "(^ (+ (^ 2 1/2) pi) -1)"},
    });
}

// Guards conjugates outside numeric denominators: a product of conjugate
// sums of square roots is the number it equals, and a symbolic quotient
// over a sum with a square root cancels against the conjugate; both were
// kept as they were.
TEST_F(DenestingTest, ConjugatePairs) {
    ExpectRows({
        {"(" ROOT "(5)+" ROOT "(3))(" ROOT "(5)-" ROOT "(3))", "2", "2"},
        {"(" ROOT "(3)-" ROOT "(5))(" ROOT "(5)+" ROOT "(3))", "-2", "-2"},
        {"(2+" ROOT "(3))(2-" ROOT "(3))*x", "x", "x"},
        // Not conjugates, or roots whose squares are not rational: kept.
        {"(1+" ROOT "(2))(3+" ROOT "(2))", "(* (+ 1 (^ 2 1/2)) (+ 3 (^ 2 1/2)))", "(* (+ 1 (^ 2 1/2)) (+ 3 (^ 2 1/2)))"},
        {"(2^(1/3)+1)(2^(1/3)-1)", "(* (+ -1 (^ 2 1/3)) (+ 1 (^ 2 1/3)))", "(* (+ -1 (^ 2 1/3)) (+ 1 (^ 2 1/3)))"},
        {"simplify((y^2-x)/(y-" ROOT "(x)))", "(+ y (^ x 1/2))", "(+ y (^ x 1/2))"},
        {"simplify((x-4)/(" ROOT "(x)+2))", "(+ -2 (^ x 1/2))", "(+ -2 (^ x 1/2))"},
        {"simplify(x/(y+" ROOT "(x)))", "(* (^ (+ y (^ x 1/2)) -1) x)", "(* (^ (+ y (^ x 1/2)) -1) x)"},
    });
}

// Guards the passes on their own, where they decide without the
// simplifier around them: a negative second term, symbols blocking the
// conjugate, a complex base made real.
TEST_F(DenestingTest, PassesAlone) {
    auto root = [](alg_expr_node* b) { return N(TAG_POWER, {b, Rat("1", "2")}); };
    auto pass = [](alg_expr_node* (*f)(alg_expr_node*), alg_expr_node* t) { return TextFree(alg_reevaluate(f(alg_evaluate(t)))); };
    EXPECT_EQ(pass(alg_simplify_denesting, root(N(TAG_PLUS, {Int("5"), N(TAG_TIMES, {Int("-2"), root(Int("6"))})}))),
              "(+ (* -1 (^ 2 1/2)) (^ 3 1/2))");
    EXPECT_EQ(pass(alg_simplify_rationalize, N(TAG_POWER, {N(TAG_PLUS, {Sym("x"), root(Int("2"))}), Int("-1")})),
              "(^ (+ (^ 2 1/2) x) -1)");
    set_complex_result_ok(1);
    EXPECT_EQ(pass(alg_simplify_realize, N(TAG_POWER, {N(TAG_PLUS, {root(Int("2")), Cx(Int("0"), Int("1"))}), Int("-1")})),
              "(* 1/3 (+ (c 0 -1) (^ 2 1/2)))");
}

// Guards the conjugate computation's refusals: a sum it cannot clear gives
// the integer 0, the marker of failure.
TEST_F(DenestingTest, ConjugateRefusals) {
    auto root = [](const char* n) { return N(TAG_POWER, {Int(n), Rat("1", "2")}); };
    EXPECT_EQ(TextFree(alg_simplify_rationalize1(alg_evaluate(N(TAG_PLUS, {Int("1"), root("2"), root("3"), root("5")})))), "0");
    EXPECT_EQ(TextFree(alg_simplify_rationalize1(alg_evaluate(N(TAG_PLUS, {Int("1"), N(TAG_POWER, {Int("2"), Rat("1", "5")})})))),
              "0");
    EXPECT_EQ(TextFree(alg_simplify_rationalize1(alg_evaluate(N(TAG_PLUS, {Int("3"), root("2")})))),
              "(* 1/7 (+ 3 (* -1 (^ 2 1/2))))");
}
