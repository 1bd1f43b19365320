#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Operators.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using OperatorsTest = EntryTest;

// Guards the operator nodes the parser makes: none survives, each becomes
// the canonical sum, product or power.
TEST_F(OperatorsTest, OperatorsBecomeCanonicalForms) {
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_SQRT, {Sym("x")}))), "(^ x 1/2)");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_SQRT, {Int("16")}))), "4");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_SQRT, {Int("8")}))), "(* 2 (^ 2 1/2))");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_MINUS, {Sym("a"), Sym("b")}))), "(+ (* -1 b) a)");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_UNARY_MINUS, {N(TAG_PLUS, {Sym("x"), Sym("y")})}))), "(+ (* -1 y) (* -1 x))");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_UNARY_MINUS, {N(TAG_POWER, {Sym("x"), Int("2")})}))), "(* -1 (^ x 2))");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_DIVIDE, {Int("6"), Int("4")}))), "3/2");
    EXPECT_EQ(TextFree(alg_evaluate(N(TAG_DIVIDE, {Sym("x"), Sym("y")}))), "(* (^ y -1) x)");
}

// Guards the quotient's special roads: a matrix denominator is refused, a
// decimal quotient is computed in BCD with its error attached, decimal
// complex numbers are divided numerically.
TEST_F(OperatorsTest, Quotients) {
    alg_expr_node* m = N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), Int("2")}), N(TAG_MATRIX, {Int("3"), Int("4")})});
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Int("1"), m}))), "(err 9)");
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Real("1.5"), Int("0")}))), "(err 251)");
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Int("3"), Int("0")}))), "(inf 0)");
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Real("1"), Int("4")}))), "2.5E-1");
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Cx(Real("2"), Int("3")), Cx(Int("1"), Int("1"))}))),
              "(c 2.5 5E-1)");
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Cx(Int("2"), Int("3")), Cx(Int("1"), Int("1"))}))),
              "(c 5/2 1/2)");
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {Real("1.5"), Sym("x")}))), "(* 1.5 (^ x -1))");
    m = N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), Int("2")}), N(TAG_MATRIX, {Int("3"), Int("4")})});
    EXPECT_EQ(TextFree(alg_apply_divide(N(TAG_DIVIDE, {m, Int("2")}))), "(#129 (#129 1/2 1) (#129 3/2 2))");
}

// Guards functions of containers: applied to each element, to both sides of
// an equation (and of a not-equal relation where the function allows it),
// refused for inequalities and empty containers.
TEST_F(OperatorsTest, UnaryFunctionsOfContainers) {
    alg_expr_node* n = N(TAG_ABS, {N(TAG_LIST, {Int("-1"), Sym("x")})});
    EXPECT_EQ(basic_unary_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(list 1 (#16 x))");
    n = N(TAG_LN, {N(TAG_LIST, {})});
    EXPECT_EQ(basic_unary_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 43)");
    n = N(TAG_SIN, {N(TAG_EQUAL, {Sym("x"), Sym("y")})});
    EXPECT_EQ(basic_unary_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(#70 (#21 x) (#21 y))");
    n = N(TAG_SIN, {N(TAG_LESS, {Sym("x"), Sym("y")})});
    EXPECT_EQ(basic_unary_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 43)");
    n = N(TAG_LN, {N(TAG_NOT_EQUAL, {Sym("x"), Sym("y")})});
    EXPECT_EQ(basic_unary_simplify_neq(&n), 1);
    EXPECT_EQ(TextFree(n), "(#174 (#19 x) (#19 y))");
    n = N(TAG_SIN, {N(TAG_NOT_EQUAL, {Sym("x"), Sym("y")})});
    EXPECT_EQ(basic_unary_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 43)");
    n = N(TAG_SIN, {Sym("x")});
    EXPECT_EQ(basic_unary_simplify(&n), 0);
    alg_delete(n);
    n = N(TAG_SIN, {N(TAG_ARCSIN, {Sym("x")})});
    EXPECT_EQ(basic_unary_simplify_winv(&n, TAG_ARCSIN), 1);
    EXPECT_EQ(TextFree(n), "x");
}

// Guards matrix functions: square numeric matrices only; a diagonal one
// comes back decimal; one that cannot be diagonalised is Undefined.
TEST_F(OperatorsTest, MatrixFunctions) {
    auto mat = [](std::initializer_list<std::initializer_list<alg_expr_node*>> rows) {
        alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
        for (auto row : rows) alg_append(m, N(TAG_MATRIX, row));
        return m;
    };
    EXPECT_EQ(TextFree(alg_unary_apply_to_mat2(N(TAG_ABS, {mat({{Int("-2"), Int("0")}, {Int("0"), Int("3")}})}))),
              "(#129 (#129 2 0) (#129 0 3))");
    EXPECT_EQ(TextFree(alg_unary_apply_to_mat2(N(TAG_SIN, {mat({{Sym("x"), Int("0")}, {Int("0"), Int("1")}})}))),
              "(err 16)");
    EXPECT_EQ(TextFree(alg_unary_apply_to_mat2(
                  N(TAG_SIN, {mat({{Int("1"), Int("2"), Int("3")}, {Int("4"), Int("5"), Int("6")}})}))),
              "(err 9)");
    EXPECT_EQ(TextFree(alg_unary_apply_to_mat2(N(TAG_SIN, {mat({{Int("1"), Int("1")}, {Int("0"), Int("1")}})}))),
              "(err 251)");
    EXPECT_EQ(TextFree(alg_unary_apply_to_mat(N(TAG_ABS, {mat({{Int("-2"), Sym("x")}})}))),
              "(#129 (#129 2 (#16 x)))");
}
