#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/Collect.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using CollectTest = EntryTest;

// Guards the list form: one pair per exponent, decreasing, coefficients
// free of x, zero as ((0, 0)), rational and symbolic exponents.
TEST_F(CollectTest, CoefficientLists) {
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(TextFree(alg_coefficient_list(Int("0"), x)), "(list (list 0 0))");
    EXPECT_EQ(TextFree(alg_coefficient_list(N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Int("-1"), Sym("x")})}), x)),
              "(list (list 0 0))");
    EXPECT_EQ(TextFree(alg_coefficient_list(N(TAG_PLUS, {N(TAG_TIMES, {Sym("x"), Sym("y")}), N(TAG_TIMES, {Sym("x"), Sym("z")})}), x)),
              "(list (list 1 (+ z y)))");
    EXPECT_EQ(TextFree(alg_coefficient_list(N(TAG_TIMES, {Int("2"), N(TAG_POWER, {Sym("x"), Int("3")}), Sym("y")}), x)),
              "(list (list 3 (* 2 y)))");
    EXPECT_EQ(TextFree(alg_coefficient_list(N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Rat("2", "3")}), Sym("x")}), x)),
              "(list (list 1 1) (list 2/3 1))");
    EXPECT_EQ(TextFree(alg_coefficient_list(N(TAG_POWER, {Sym("x"), Real("2.5")}), x)), "(list (list 5/2 1))");
    EXPECT_EQ(TextFree(alg_coefficient_list(N(TAG_POWER, {Sym("x"), Sym("n")}), x)), "(list (list 0 (^ x n)))");
    EXPECT_EQ(TextFree(alg_coefficient_list_sp(N(TAG_POWER, {Sym("x"), Sym("n")}), x)), "(list (list n 1))");
    EXPECT_EQ(TextFree(alg_coefficient_list(alg_create_error_node(251), x)), "(err 251)");
    alg_delete(x);
}

// Guards rebuilding: the evaluated and the grouped forms, 0 for the empty
// list, and 0 times an infinity refused as Undefined.
TEST_F(CollectTest, Rebuilding) {
    auto list = [] {
        return N(TAG_LIST, {N(TAG_LIST, {Int("2"), Sym("a")}), N(TAG_LIST, {Int("0"), Int("3")})});
    };
    EXPECT_EQ(TextFree(alg_polynomial_from_coefficient_list(list(), Sym("x"))), "(+ 3 (* a (^ x 2)))");
    EXPECT_EQ(TextFree(alg_collected_polynomial_from_coefficient_list(list(), Sym("x"))), "(+ (* a (^ x 2)) 3)");
    EXPECT_EQ(TextFree(alg_polynomial_from_coefficient_list(N(TAG_LIST, {}), Sym("x"))), "0");
    EXPECT_EQ(TextFree(alg_quick_times(Int("0"), alg_infinity())), "(err 251)");
    alg_expr_node* negative = alg_cl_ex_neg(list());
    EXPECT_EQ(ex_cl_lc_is_negative(negative), 1);
    alg_delete(negative);
}

// Guards the collect command: terms grouped by decreasing powers with the
// coefficient sums kept as built; a number or infinity as the variable
// gives the expression back; a relation as the variable is refused; an
// expression as the variable is divided into the polynomial.
TEST_F(CollectTest, Command) {
    ExpectRows({
        {"collect(a*x^2+b*x+c*x^2,x)", "(+ (* (+ c a) (^ x 2)) (* b x))", "(+ (* (+ c a) (^ x 2)) (* b x))"},
        {"collect(x*y+2x+y,x)", "(+ (* (+ 2 y) x) y)", "(+ (* (+ 2 y) x) y)"},
        {"collect(x^2+x,3)", "(+ x (^ x 2))", "(+ x (^ x 2))"},
        {"collect(x^2+x," CT_INF ")", "(+ x (^ x 2))", "(+ x (^ x 2))"},
        {"collect(x^2+x,x=1)", "error 2", "error 2"},
        {"collect(x^3+x+1,x^2+1)", "(+ (* x (+ 1 (^ x 2))) 1)", "(+ (* x (+ 1 (^ x 2))) 1)"},
        {"collect(2x^2+x,2x+1)", "(* x (+ 1 (* 2 x)))", "(* x (+ 1 (* 2 x)))"},
        {"collect(x*y+y^2,x+y)", "(* y (+ y x))", "(* y (+ y x))"},
        {"collect({a*x+x,x^2},x)", "(list (* (+ 1 a) x) (^ x 2))", "(list (* (+ 1 a) x) (^ x 2))"},
    });
}

// Guards the form the entry line asks for: the same grouping sorted for
// output and kept as it is; a term collected by a non-symbol is one
// parenthesised group, quotient and divisor together, never the divisor
// alone (which showed a constant as (pi)).
TEST_F(CollectTest, SortedForOutput) {
    const struct {
        const char* input;
        const char* tree;
    } rows[] = {
        {"collect(a*x^2+b*x+c*x^2,x)", "(+ (* (+ a c) (^ x 2)) (* b x))"},
        {"collect(x+x^3+5+x^2*y,x)", "(+ (^ x 3) (* y (^ x 2)) x 5)"},
        {"collect(x^3+x+1,x^2+1)", "(+ (#125 (* x (+ (^ x 2) 1))) 1)"},
        {"collect(" CT_PI "x+" CT_PI "," CT_PI ")", "(#125 (* (+ x 1) pi))"},
        {"collect(-x^3-x,x^2+1)", "(#125 (#120 (* x (+ (^ x 2) 1))))"},
    };
    for (const auto& row : rows) EXPECT_EQ(EntryIn(row.input, RealMode, Radian), row.tree) << row.input;
}

// Guards the two small node operations: a product losing its last factor
// collapses to the one left or keeps the rest, and an integer node takes a
// new number, digit count included, leaving the old one to its owner.
TEST_F(CollectTest, SmallNodeOperations) {
    EXPECT_EQ(TextFree(alg_reduce_term_count(N(TAG_TIMES, {Sym("a"), Sym("b")}))), "a");
    EXPECT_EQ(TextFree(alg_reduce_term_count(N(TAG_TIMES, {Sym("a"), Sym("b"), Sym("c")}))), "(* a b)");

    alg_expr_node* small = Int("5");
    alg_expr_node* large = Int("123456789012345678901234567890");
    ip_integer* old = alg_integer_of(small);
    alg_reset_nodelete_mlong(small, ip_copy(alg_integer_of(large)));
    EXPECT_EQ(small->count, alg_integer_of(large)->length);
    EXPECT_EQ(Text(small), "123456789012345678901234567890");
    ip_delete(old);
    alg_expr_node* symbol = Sym("x");
    alg_reset_nodelete_mlong(symbol, alg_integer_of(large));
    EXPECT_EQ(Text(symbol), "x");
    alg_delete(symbol);
    alg_delete(small);
    alg_delete(large);
}
