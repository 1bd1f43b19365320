/*
 * Feeds small expression trees to the arithmetic rules and compares the printed prefix form of
 * what comes back. The node helper builds trees without simplifying them, so the folding seen in a
 * result comes from alg_evaluate or from the rule called directly. Decimal and exact numbers are
 * printed differently, so the expected texts also pin down which kind a result is.
 */
#include <gtest/gtest.h>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexFunctions.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/NumberTower.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using ArithmeticRulesTest = CasTest;

namespace {
// Appends the operands in the order given and folds nothing, so nested sums and neutral factors
// reach the rule as written.
alg_expr_node* node(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
    alg_expr_node* n = alg_create_tagged(tag, 0);
    for (alg_expr_node* op : ops) alg_append(n, op);
    return n;
}
} // namespace

TEST_F(ArithmeticRulesTest, SumsFoldTheirNumbers) {
    // The inner sum is flattened into the outer one before the numbers meet: 1 + 1/2 + 3 = 9/2.
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_PLUS, {Int("1"), Sym("x"), Rat("1", "2"), node(TAG_PLUS, {Int("3"), Sym("y")})}))),
              "(+ 9/2 y x)");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_PLUS, {Int("2"), Int("-2"), Sym("x")}))), "x");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_PLUS, {Int("2"), Real("0.5")}))), "2.5");
    // An error operand replaces the whole sum and keeps its own code; x is dropped.
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_PLUS, {Sym("x"), alg_create_error_node(16)}))), "(err 16)");
    EXPECT_EQ(TextFree(alg_expression_plus_expression(Sym("a"), Int("0"))), "a");
    EXPECT_EQ(TextFree(alg_expression_minus_expression(Sym("a"), Sym("b"))), "(+ (* -1 b) a)");
}

TEST_F(ArithmeticRulesTest, ProductsFoldNumbersAndMergeLikeFactors) {
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_TIMES, {Int("2"), Sym("x"), Rat("1", "4")}))), "(* 1/2 x)");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_TIMES, {Int("0"), Sym("x")}))), "0");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_TIMES, {Int("1"), Sym("x")}))), "x");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_TIMES, {Sym("x"), Sym("y"), Sym("x")}))), "(* y (^ x 2))");
    // The exponents of pi add up to -1 + 1 = 0, so the factor vanishes and the exact 6 is left.
    alg_expr_node* inverse = alg_expression_to_power(alg_pi(), Int("-1"));
    EXPECT_EQ(TextFree(alg_expression_times_expression(alg_expression_times_expression(Int("6"), inverse), alg_pi())), "6");
    alg_expr_node* root = alg_numeric_power(Int("3"), Rat("1", "2"));
    // Both arguments are evaluated before the call, so the copy is taken while root is still
    // whole.
    EXPECT_EQ(TextFree(alg_expression_times_expression(root, alg_copy(root))), "3");
    EXPECT_EQ(TextFree(alg_expression_divided_by_expression(Sym("x"), Int("4"))), "(* 1/4 x)");
}

TEST_F(ArithmeticRulesTest, PowersOfNumbersAndTrivialExponents) {
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_POWER, {Int("3"), Int("4")}))), "81");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_POWER, {Sym("x"), Int("1")}))), "x");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_POWER, {Sym("x"), Int("0")}))), "1");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_POWER, {Sym("x"), Int("3")}))), "(^ x 3)");
}

TEST_F(ArithmeticRulesTest, DistributionAndExpansion) {
    alg_expr_node* s = node(TAG_PLUS, {Sym("a"), Int("1")});
    EXPECT_EQ(TextFree(alg_distribute(Int("3"), s)), "(+ 3 (* 3 a))");
    alg_expr_node* square = node(TAG_POWER, {node(TAG_PLUS, {Sym("a"), Int("1")}), Int("2")});
    EXPECT_EQ(TextFree(alg_expand(square)), "(+ 1 (* 2 a) (^ a 2))");
    // The truth value sits inside a list, so the search has to look into operands. Error 297 below
    // counts as a truth value too, without such a tag.
    alg_expr_node* truth = node(TAG_LIST, {Int("1"), alg_create_tagged(TAG_TRUE, 0)});
    EXPECT_EQ(alg_has_true_or_false(truth), 1);
    alg_delete(truth);
    alg_expr_node* falseError = alg_create_error_node(297);
    EXPECT_EQ(alg_has_true_or_false(falseError), 1);
    alg_delete(falseError);
}

TEST_F(ArithmeticRulesTest, ComplexNumbersAsNodes) {
    EXPECT_EQ(TextFree(alg_evaluate(Cx(Int("4"), Int("0")))), "4");
    // A decimal zero as imaginary part also collapses the node, and the real part stays the exact
    // 4.
    EXPECT_EQ(TextFree(alg_evaluate(Cx(Int("4"), Real("0")))), "4");
    EXPECT_EQ(TextFree(alg_evaluate(Cx(Int("4"), Int("2")))), "(c 4 2)");
}

TEST_F(ArithmeticRulesTest, LogarithmAndExponentialOfNumbers) {
    EXPECT_EQ(TextFree(alg_complex_ln(Int("-1"))), "(c 0.0 3.14159265358979)");
    EXPECT_EQ(TextFree(alg_complex_ln(Cx(Int("3"), Int("4")))), "(c 1.6094379124341 9.27295218001611E-1)");
    // The real part is ln(2)/2; the angle is -3/4 pi, not 5/4 pi.
    EXPECT_EQ(TextFree(alg_complex_ln(Cx(Int("-1"), Int("-1")))), "(c 3.46573590279973E-1 -2.35619449019234)");
    EXPECT_EQ(TextFree(alg_complex_ln(Int("0"))), "(err 15)");
    // The shortened pi leaves a sine of about 3E-15, yet no imaginary part remains.
    EXPECT_EQ(TextFree(alg_complex_exp(Cx(Real("0"), Real("3.14159265358979")))), "-1");
    EXPECT_EQ(TextFree(alg_complex_exp(Int("1"))), "2.71828182845905");
    EXPECT_EQ(TextFree(alg_complex_exp(Real("3000"))), "(err 15)");
}
