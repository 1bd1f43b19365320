#include <gtest/gtest.h>

#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SignTests.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/NumberTower.h"
#include "cas/support/EntryFixture.h"

using namespace castest;

class ComparisonTest : public EntryTest {
protected:
    // The code of f on two trees, both freed afterwards.
    static int Code(int (*f)(const alg_expr_node*, const alg_expr_node*), alg_expr_node* a, alg_expr_node* b) {
        const int r = f(a, b);
        alg_delete(a);
        alg_delete(b);
        return r;
    }
    static int Code1(int (*f)(const alg_expr_node*), alg_expr_node* a) {
        const int r = f(a);
        alg_delete(a);
        return r;
    }
    static alg_expr_node* Ev(alg_expr_node* t) { return alg_evaluate(t); }
};

// Guards the comparison codes by value: exact numbers exactly, the rest by
// approximation; symbols, complex numbers and constn are not comparable.
TEST_F(ComparisonTest, CompareByValue) {
    EXPECT_EQ(Code(alg_expression_compare, alg_pi(), Int("3")), 1);
    EXPECT_EQ(Code(alg_expression_compare, Int("3"), alg_pi()), 2);
    EXPECT_EQ(Code(alg_expression_compare, Rat("1", "3"), Rat("2", "6")), 0);
    EXPECT_EQ(Code(alg_expression_compare, Sym("x"), Int("1")), 3);
    EXPECT_EQ(Code(alg_expression_compare, Cx(Int("1"), Int("1")), Int("1")), 3);
    EXPECT_EQ(Code(alg_expression_compare, N(TAG_CONSTN, {Int("1")}), Int("1")), 3);
    // Not a complex number itself, but complex in value: its imaginary part
    // below 1E-10 is dropped, so its real part decides.
    alg_expr_node* almostReal = N(TAG_PLUS, {Int("2"), N(TAG_TIMES, {Cx(Int("0"), Int("1")), Real("1E-12")})});
    EXPECT_EQ(Code(alg_expression_compare, almostReal, Int("1")), 1);
    EXPECT_EQ(Code(alg_expression_compare, Ev(N(TAG_POWER, {Int("2"), Rat("1", "2")})), Real("1.4")), 1);
}

// Guards infinities: ordered by direction, the unsigned one never.
TEST_F(ComparisonTest, Infinities) {
    alg_expr_node* big = Ev(N(TAG_POWER, {Int("10"), Int("100")}));
    EXPECT_EQ(Code(alg_extended_numeric_compare, alg_infinity(), big), 1);
    EXPECT_EQ(Code(alg_extended_numeric_compare, alg_minus_infinity(), Int("-5")), 2);
    EXPECT_EQ(Code(alg_extended_numeric_compare, alg_infinity(), alg_infinity()), 0);
    EXPECT_EQ(Code(alg_extended_numeric_compare, alg_null_infinity(), Int("1")), 3);
    EXPECT_EQ(Code(alg_extended_numeric_compare, alg_create_error_node(251), Int("1")), 3);
}

// Guards comparisons with 0 and 1, signed and unsigned.
TEST_F(ComparisonTest, AgainstZeroAndOne) {
    EXPECT_EQ(Code1(alg_expression_compare_to_zero, Int("-3")), 2);
    EXPECT_EQ(Code1(alg_expression_compare_to_zero, Real("0")), 0);
    EXPECT_EQ(Code1(alg_expression_compare_to_zero, Ev(N(TAG_PLUS, {alg_pi(), Int("-4")}))), 2);
    EXPECT_EQ(Code1(alg_expression_compare_to_zero, Sym("x")), 3);
    EXPECT_EQ(Code1(alg_expression_compare_to_one, Rat("3", "2")), 1);
    EXPECT_EQ(Code1(alg_expression_unsigned_compare_to_one, Int("-2")), 1);
    EXPECT_EQ(Code1(alg_expression_unsigned_compare_to_one, Rat("-1", "2")), 2);
    EXPECT_EQ(Code1(alg_expression_is_ge_zero, Int("0")), 1);
    EXPECT_EQ(Code1(alg_expression_is_ge_zero, Int("-1")), 0);
    EXPECT_EQ(Code1(alg_expression_is_ge_zero, Sym("x")), 0);
    EXPECT_EQ(Code(alg_expression_unsigned_compare, Int("-3"), Int("2")), 1);
    alg_expr_node* x = Ev(N(TAG_TIMES, {Int("-1"), alg_pi()}));
    EXPECT_EQ(alg_force_to_positive_number(&x), 1);
    EXPECT_EQ(TextFree(x), "3.14159265358979");
    x = Sym("y");
    EXPECT_EQ(alg_force_to_positive_number(&x), 0);
    alg_delete(x);
}

// Guards the approximate comparison's tolerance: values closer than 1E-6
// that are not equal are not comparable.
TEST_F(ComparisonTest, ApproximateTolerance) {
    EXPECT_EQ(alg_approximate_compare(Real("1"), Real("1.0000001"), 0), 3);
    EXPECT_EQ(alg_approximate_compare(Real("1"), Real("1"), 0), 0);
    EXPECT_EQ(alg_approximate_compare(Real("1.1"), Real("1"), 0), 1);
    EXPECT_EQ(alg_approximate_compare(Real("-2"), Real("1"), 1), 1);
    EXPECT_EQ(alg_approximate_compare(Sym("x"), Real("1"), 0), 3);
    int failed = 0;
    alg_approx_value(Rat("1", "4"), &failed);
    EXPECT_EQ(failed, 0);
    alg_expr_node* s = Sym("x");
    alg_approx_value(s, &failed);
    EXPECT_EQ(failed, 1);
    alg_delete(s);
    EXPECT_EQ(Code([](const alg_expr_node* a, const alg_expr_node* b) { return alg_approximately_same(a, b, 5); },
                   Real("1.000001"), Real("1.000002")),
              1);
    EXPECT_EQ(Code([](const alg_expr_node* a, const alg_expr_node* b) { return alg_approximately_same(a, b, 8); },
                   Real("1.000001"), Real("1.000002")),
              0);
}

// Guards the comparison by rewriting the difference.
TEST_F(ComparisonTest, EasyCheck) {
    EXPECT_EQ(Code(alg_easy_check, Ev(N(TAG_PLUS, {Sym("x"), Int("1")})), Sym("x")), 1);
    EXPECT_EQ(Code(alg_easy_check, Ev(N(TAG_POWER, {Int("2"), Rat("1", "2")})), Real("1.4")), 1);
    EXPECT_EQ(Code(alg_easy_check, Sym("x"), Sym("y")), 3);
    EXPECT_EQ(Code(alg_easy_check, Sym("x"), Sym("x")), 0);
    EXPECT_EQ(Code(alg_easy_check, Ev(N(TAG_POWER, {Int("2"), Rat("1", "2")})), Rat("3", "2")), 2);
    EXPECT_EQ(Code(alg_easy_check, alg_infinity(), Int("5")), 1);
}

// Guards what counts as negative for printing and normal forms.
TEST_F(ComparisonTest, CountsAsNegative) {
    EXPECT_EQ(Code1(alg_expression_is_minus, Ev(N(TAG_TIMES, {Int("-2"), Sym("x")}))), 1);
    // -x + 1 answers for its last term in canonical order.
    alg_expr_node* s = Ev(N(TAG_PLUS, {N(TAG_TIMES, {Int("-1"), Sym("x")}), Int("1")}));
    EXPECT_EQ(alg_expression_is_minus(s), alg_expression_is_minus(alg_last(s)));
    alg_delete(s);
    EXPECT_EQ(Code1(alg_expression_is_minus, Ev(N(TAG_PLUS, {alg_pi(), Int("-4")}))), 1);
    EXPECT_EQ(Code1(alg_expression_is_minus, Cx(Int("0"), Int("-1"))), 1);
    EXPECT_EQ(Code1(alg_expression_is_minus, Cx(Int("1"), Int("-1"))), 0);
    EXPECT_EQ(TextFree(alg_collect_minuses(Int("-3"))), "(* -1 3)");
    alg_expr_node* neg = Ev(N(TAG_PLUS, {N(TAG_TIMES, {Int("-1"), Sym("a")}), N(TAG_TIMES, {Int("-1"), Sym("b")})}));
    EXPECT_EQ(alg_extract_sign(&neg), -1);
    EXPECT_EQ(TextFree(neg), "(+ b a)");
}

// Guards the sign of a sum of a rational and a rational multiple of a square
// root, as a count of negative and as output's leading sign, which is read
// from the squares of its terms where they differ clearly and from the
// decimal value otherwise: it must be the decimal value's sign in both
// cases. Same signs, either order of size, terms one part in 10^5 apart,
// terms too close for the squares to decide, and parts too long for them.
TEST_F(ComparisonTest, RationalPlusSquareRootSign) {
    struct Case {
        const char* text;
        int minus;
    } cases[] = {
        {"1+5^(1/2)", 0},
        {"-1+5^(1/2)", 0},
        {"1-5^(1/2)", 1},
        {"-1/2+5^(1/2)/2", 0},
        {"-7/2+13^(1/2)/2", 1},
        {"3-10^(1/2)", 1},
        {"99999-3*1111111111^(1/2)", 1},
        {"100000-3*1111111111^(1/2)", 0},
        {"-100000+3*1111111111^(1/2)", 1},
        // Negative, but past the decimal value's digits: it counts as not.
        {"100000000000000000000-10000000000000000000000000000000000000001^(1/2)", 0},
        {"2/3-5^(1/2)/3", 1},
    };
    for (const Case& c : cases) {
        alg_expr_node* sum = EvalText(c.text);
        ASSERT_EQ(sum->tag, TAG_PLUS) << c.text;
        alg_expr_node* value = alg_evaluate(alg_approximate(alg_copy(sum)));
        ASSERT_TRUE(alg_is_number_tag(value)) << c.text;
        EXPECT_EQ(alg_expression_is_minus(sum), c.minus) << c.text;
        EXPECT_EQ(alg_expression_is_minus(sum), alg_numeric_sign(value) < 0 ? 1 : 0) << c.text;
        // Output reads the leading sign of such a sum the same way.
        EXPECT_EQ(alg_is_leading_term_negative_for_output(sum), c.minus) << c.text;
        alg_delete(sum);
        alg_delete(value);
    }
}
