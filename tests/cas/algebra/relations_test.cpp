#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Relations.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using RelationsTest = EntryTest;

// Guards equations: decided false ones become "No Solution" (shown as the
// No Solution value), true and undecided ones stay as conditions.
TEST_F(RelationsTest, Equations) {
    ExpectRows({
        {"1=1", "(#70 1 1)", "(#70 1 1)"},
        {"1=2", "(#83)", "(#83)"},
        {"x=x", "(#70 x x)", "(#70 x x)"},
        {"x+1=x", "(#83)", "(#83)"},
        {"\"abc\"=\"abc\"", "(#212)", "(#212)"},
        {"\"abc\"=\"abd\"", "(#83)", "(#83)"},
        {"\"a\"=1", "error 43", "error 43"},
        {"{1,2}={1,2}", "error 43", "error 43"},
        {"(1+" CT_I ")=(1+" CT_I ")", "error 17", "(#70 (c 1 1) (c 1 1))"},
        {"(1+" CT_I ")=(1+2" CT_I ")", "error 17", "(#83)"},
    });
}

// Guards inequalities, strings and complex sides by mode.
TEST_F(RelationsTest, Inequalities) {
    ExpectRows({
        {"2<3", "(#71 2 3)", "(#71 2 3)"},
        {"3<2", "(#83)", "(#83)"},
        {"2" CT_LE "2", "(#73 2 2)", "(#73 2 2)"},
        {"2<2", "(#83)", "(#83)"},
        {CT_PI ">3", "(#72 pi 3)", "(#72 pi 3)"},
        {"x<x+1", "(#71 x (+ 1 x))", "(#71 x (+ 1 x))"},
        {"x>x+1", "(#83)", "(#83)"},
        {"x" CT_GE "x+1", "(#83)", "(#83)"},
        {"x" CT_LE "x", "(#73 x x)", "(#73 x x)"},
        {"\"a\"<\"b\"", "(#212)", "(#212)"},
        {"\"a\"<1", "error 43", "error 43"},
        {CT_I "<2", "error 17", "error 16"},
    });
}

// Guards chains: consistent ends give the conjunction, contradictory ones
// No Solution, equal non-strict ends the equation, mixed directions error 2.
TEST_F(RelationsTest, Chains) {
    ExpectRows({
        {"1<2<3", "(#75 (#71 1 2) (#71 2 3))", "(#75 (#71 1 2) (#71 2 3))"},
        {"1<3<2", "(#83)", "(#83)"},
        {"1" CT_LE "x" CT_LE "1", "(#70 x 1)", "(#70 x 1)"},
        {"1<x<1", "(#83)", "(#83)"},
        {"1<x<3", "(#75 (#71 1 x) (#71 x 3))", "(#75 (#71 1 x) (#71 x 3))"},
        {"1<x>2", "error 2", "error 2"},
    });
    // The mirror form a < (b < c), as other rules build it.
    alg_expr_node* n = N(TAG_LESS, {Int("1"), N(TAG_LESS, {Int("3"), Int("2")})});
    EXPECT_EQ(TextFree(alg_apply_inequality(n)), "(err 18)");
    n = N(TAG_LESS, {Int("1"), N(TAG_LESS, {Sym("x"), Int("2")})});
    EXPECT_EQ(TextFree(alg_apply_inequality(n)), "(#75 (#71 1 x) (#71 x 2))");
}

// Guards not-equal relations: false only when the equation is decided true.
TEST_F(RelationsTest, NotEqual) {
    ExpectRows({
        {"1" CT_NE "2", "(#174 1 2)", "(#174 1 2)"},
        {"1" CT_NE "1", "(#83)", "(#83)"},
        {"x" CT_NE "x+1", "(#174 x (+ 1 x))", "(#174 x (+ 1 x))"},
        {"x" CT_NE "x", "(#83)", "(#83)"},
        {"\"a\"" CT_NE "\"b\"", "(#212)", "(#212)"},
    });
}

// Guards the side swap and the direction helpers.
TEST_F(RelationsTest, ExchangeAndDirections) {
    EXPECT_EQ(TextFree(alg_exchange(N(TAG_LESS, {Sym("a"), Sym("b")}))), "(#72 b a)");
    EXPECT_EQ(TextFree(alg_exchange(N(TAG_GREATER_EQUAL, {Sym("a"), Sym("b")}))), "(#73 b a)");
    EXPECT_EQ(TextFree(alg_exchange(N(TAG_EQUAL, {Sym("a"), Sym("b")}))), "(#70 b a)");
    EXPECT_EQ(TextFree(alg_exchange(Sym("a"))), "(err 43)");
    EXPECT_EQ(alg_flip_inequality_tag(TAG_LESS_EQUAL), TAG_GREATER_EQUAL);
    EXPECT_EQ(alg_flip_inequality_tag(TAG_EQUAL), TAG_EQUAL);
    alg_expr_node* r = N(TAG_LESS_EQUAL, {Sym("a"), Sym("b")});
    EXPECT_EQ(alg_inequality_direction(r), -1);
    alg_delete(r);
    EXPECT_EQ(TextFree(alg_equation_to_expression(N(TAG_NOT_EQUAL, {Sym("a"), Sym("b")}))), "(+ (* -1 b) a)");
    EXPECT_EQ(TextFree(alg_equation_to_expression(N(TAG_LIST, {N(TAG_EQUAL, {Sym("a"), Int("1")})}))),
              "(list (+ -1 a))");
}

// Guards the matrix shapes that solving accepts on the left side.
TEST_F(RelationsTest, MatrixSidesWhileSolving) {
    auto column = [](alg_expr_node* a, alg_expr_node* b) {
        return N(TAG_MATRIX, {N(TAG_MATRIX, {a}), N(TAG_MATRIX, {b})});
    };
    set_inside_solve();
    alg_expr_node* n = N(TAG_EQUAL, {column(Sym("x"), Sym("y")), column(Int("1"), Int("2"))});
    EXPECT_EQ(TextFree(alg_apply_equal(n)), "(list (#70 x 1) (#70 y 2))");
    n = N(TAG_EQUAL, {N(TAG_MATRIX, {N(TAG_MATRIX, {Sym("x")})}), N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1")})})});
    EXPECT_EQ(TextFree(alg_apply_equal(n)), "(#70 x 1)");
    n = N(TAG_EQUAL, {column(Sym("x"), Sym("y")), Int("1")});
    EXPECT_EQ(TextFree(alg_apply_equal(n)), "(err 43)");
    clear_inside_solve();
}
