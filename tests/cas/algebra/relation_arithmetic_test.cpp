#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/RelationArithmetic.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using RelationArithmeticTest = EntryTest;

// Guards sums with relations: terms go to both sides, two inequalities add
// side by side after turning the same way, strict wins.
TEST_F(RelationArithmeticTest, Sums) {
    ExpectRows({
        {"(x<1)+2", "(#71 (+ 2 x) 3)", "(#71 (+ 2 x) 3)"},
        {"(x<1)+(y<2)", "(#71 (+ y x) 3)", "(#71 (+ y x) 3)"},
        {"(x<1)+(y>2)", "(#71 (+ 2 x) (+ 1 y))", "(#71 (+ 2 x) (+ 1 y))"},
        {"(x" CT_LE "1)+(y<2)", "(#71 (+ y x) 3)", "(#71 (+ y x) 3)"},
        {"(x<1)+" CT_I, "error 17", "error 16"},
        {"(x<1)+" CT_INF, "error 16", "error 16"},
        {"(x" CT_NE "1)+2", "(#174 (+ 2 x) 3)", "(#174 (+ 2 x) 3)"},
        {"(x" CT_NE "1)+(y<2)", "error 43", "error 43"},
        {"(x" CT_NE "1)+(y=2)", "(#174 (+ y x) 3)", "(#174 (+ y x) 3)"},
    });
    EXPECT_EQ(alg_combine_inequality_tags(TAG_EQUAL, TAG_GREATER), TAG_GREATER);
    EXPECT_EQ(alg_combine_inequality_tags(TAG_LESS_EQUAL, TAG_LESS), TAG_LESS);
    EXPECT_EQ(alg_combine_inequality_tags(TAG_LESS, TAG_LESS_EQUAL), TAG_LESS);
}

// Guards products with relations: a negative number reverses the direction,
// zero makes an equation, a symbolic factor is refused.
TEST_F(RelationArithmeticTest, Products) {
    ExpectRows({
        {"-1*(x<1)", "(#72 (* -1 x) -1)", "(#72 (* -1 x) -1)"},
        {"-2*(x<1)", "(#72 (* -2 x) -2)", "(#72 (* -2 x) -2)"},
        {"0*(x<1)", "(#70 0 0)", "(#70 0 0)"},
        {"(x<1)*y", "error 16", "error 16"},
        {"3*(x" CT_NE "1)", "(#174 (* 3 x) 3)", "(#174 (* 3 x) 3)"},
        {"(x" CT_NE "1)*(y=2)", "(#174 (* y x) 2)", "(#174 (* y x) 2)"},
    });
    // Two inequalities with known signs of their sides.
    alg_expr_node* r1 = N(TAG_LESS, {Int("0"), Sym("a")});
    alg_expr_node* r2 = N(TAG_LESS, {Int("1"), Sym("b")});
    EXPECT_EQ(TextFree(alg_inequality_times_inequality(r1, r2)), "(#71 0 (* b a))");
    r1 = N(TAG_LESS, {Sym("a"), Int("-1")});
    r2 = N(TAG_LESS, {Sym("b"), Int("-2")});
    EXPECT_EQ(TextFree(alg_inequality_times_inequality(r1, r2)), "(#72 (* b a) 2)");
    r1 = N(TAG_LESS, {Sym("a"), Int("1")});
    r2 = N(TAG_LESS, {Sym("b"), Int("2")});
    EXPECT_EQ(TextFree(alg_inequality_times_inequality(r1, r2)), "(err 16)");
}

// Guards powers of relations by the signs of the sides and the exponent.
TEST_F(RelationArithmeticTest, Powers) {
    ExpectRows({
        {"(x>2)^2", "(#72 (^ x 2) 4)", "(#72 (^ x 2) 4)"},
        {"(-3<x)^2", "error 16", "error 16"},
        {"(x<-1)^3", "(#71 (^ x 3) -1)", "(#71 (^ x 3) -1)"},
        {"(x<-1)^2", "(#72 (^ x 2) 1)", "(#72 (^ x 2) 1)"},
        {"(x>4)^(1/2)", "(#72 (^ x 1/2) 2)", "(#72 (^ x 1/2) 2)"},
        {"(x>2)^(-1)", "(#71 (^ x -1) 1/2)", "(#71 (^ x -1) 1/2)"},
        {"(x<2)^0", "error 16", "error 16"},
        {"(1<x)^0", "(#70 1 1)", "(#70 1 1)"},
        {"(x" CT_NE "2)^3", "(#174 (^ x 3) 8)", "error 16"},
        {"(x" CT_NE "0)^2", "(#174 (^ x 2) 0)", "(#174 (^ x 2) 0)"},
        {"(x" CT_NE "2)^2", "error 16", "error 16"},
        {"2^(x<1)", "error 43", "error 43"},
    });
}

// Guards the small helpers of the relation rules.
TEST_F(RelationArithmeticTest, Helpers) {
    EXPECT_EQ(TextFree(alg_expression_to_inequality(Sym("x"))), "(err 43)");
    alg_link_node* chain = alg_new_link(Sym("x"), alg_new_link(N(TAG_LESS, {Sym("y"), Int("1")}), nullptr));
    EXPECT_EQ(alg_rest_is_type_free(chain, TAG_LESS), 0);
    EXPECT_EQ(alg_rest_is_type_free(chain, TAG_EQUAL), 1);
    alg_delete_rest(chain);
    alg_expr_node* numeric = nullptr;
    alg_expr_node* symbolic = alg_split_symbolic_numeric_terms(N(TAG_TIMES, {Int("-2"), Sym("x"), alg_pi()}), &numeric);
    EXPECT_EQ(TextFree(symbolic), "(* x)");
    EXPECT_EQ(TextFree(numeric), "(* -2 pi)");
}
