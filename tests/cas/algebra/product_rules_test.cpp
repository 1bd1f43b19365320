#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CalcText.h"
#include "cas/algebra/ProductRules.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using ProductRulesTest = EntryTest;

// Guards the canonical product: numbers folded into one coefficient, like
// factors merged into powers, roots of numbers merged where they may be.
TEST_F(ProductRulesTest, CanonicalProducts) {
    ExpectRows({
        {"x*x", "(^ x 2)", "(^ x 2)"},
        {"x*x^2", "(^ x 3)", "(^ x 3)"},
        {"x^2*x^-2", "1", "1"},
        {"2^(1/2)*3^(1/2)", "(^ 6 1/2)", "(^ 6 1/2)"},
        {"2^(1/3)*4^(1/3)", "2", "2"},
        {"2*2^(1/2)", "(* 2 (^ 2 1/2))", "(* 2 (^ 2 1/2))"},
        {"2^x*3^x", "(^ 6 x)", "(^ 6 x)"},
        {"0*x", "0", "0"},
        {"1*x", "x", "x"},
        {"3*(1/3)", "1", "1"},
        {"0.5*(1/3)", "1.66666666666667E-1", "1.66666666666667E-1"},
        {"-1*(a+b)", "(+ (* -1 b) (* -1 a))", "(+ (* -1 b) (* -1 a))"},
        {"x*y*x", "(* y (^ x 2))", "(* y (^ x 2))"},
        {"(2/3)*x*3", "(* 2 x)", "(* 2 x)"},
    });
}

// Guards the sign of sums inside products: a sum that counts as negative
// turns positive and its sign goes to the coefficient.
TEST_F(ProductRulesTest, NegativeSumFactors) {
    alg_expr_node* p = N(TAG_TIMES, {Int("3"), N(TAG_PLUS, {Int("-1"), N(TAG_TIMES, {Int("-1"), Sym("x")})}), Sym("y")});
    EXPECT_EQ(TextFree(alg_times_top(p)), "(* -3 (+ 1 x) y)");
}

// Guards infinities in products: the sign of every co-factor that has one
// goes into the direction, zero times infinity is undefined.
TEST_F(ProductRulesTest, InfinitiesTakeTheSignsOfTheirFactors) {
    ExpectRows({
        {"-2*" CT_INF, "(inf -1)", "(inf -1)"},
        {"0*" CT_INF, "(#85)", "(#85)"},
        {CT_INF "*" CT_I, "error 17", "(inf (c 0 1))"},
        {CT_INF "*(1+" CT_I ")", "error 17", "(inf (c 1 1))"},
        {CT_INF "*(-" CT_PI ")", "(inf -1)", "(inf -1)"},
        {"x/0", "(#85)", "(#85)"},
    });
    alg_expr_node* positive = Sym("p");
    alg_symbol_assumptions(positive) = ALG_ASSUME_POSITIVE | ALG_ASSUME_REAL;
    alg_expr_node* negative = Sym("q");
    alg_symbol_assumptions(negative) = ALG_ASSUME_NEGATIVE | ALG_ASSUME_REAL;
    EXPECT_EQ(TextFree(alg_times_top(N(TAG_TIMES, {alg_infinity(), positive}))), "(inf 1)");
    EXPECT_EQ(TextFree(alg_times_top(N(TAG_TIMES, {alg_infinity(), negative}))), "(inf -1)");
    EXPECT_EQ(TextFree(alg_extended_numeric_multiply(alg_infinity(), Cx(Int("3"), Int("-3")))), "(inf (c 1 -1))");
    EXPECT_EQ(TextFree(alg_extended_numeric_multiply(alg_minus_infinity(), alg_minus_infinity())), "(inf 1)");
    EXPECT_EQ(TextFree(alg_extended_numeric_multiply(alg_infinity(), Real("0"))), "(err 251)");
}

// Guards absolute values under the product rule in real mode: |x|*|x| is x^2
// for a real x, |x|^3 keeps one absolute value.
TEST_F(ProductRulesTest, AbsoluteValues) {
    ExpectRows({
        {"abs(x)*abs(x)", "(^ x 2)", "(^ (#16 x) 2)"},
        {"abs(x)^3", "(* (^ x 2) (#16 x))", "(^ (#16 x) 3)"},
        {"abs(x)^4", "(^ x 4)", "(^ (#16 x) 4)"},
    });
}

// Guards the container checks: a list and a matrix in one product are
// refused, either alone (in any place) is multiplied through, as is a
// relation; an error factor wins over everything else.
TEST_F(ProductRulesTest, ContainersAndErrors) {
    ExpectRows({
        {"{1,2}*[[1,2]]", "error 43", "error 43"},
        {"{1,2}*3", "(list 3 6)", "(list 3 6)"},
        {"(x=1)*2", "(#70 (* 2 x) 2)", "(#70 (* 2 x) 2)"},
        {"[[1,2]]*3", "(#129 (#129 3 6))", "(#129 (#129 3 6))"},
        {"x*y*{1,2}", "(list (* y x) (* 2 y x))", "(list (* y x) (* 2 y x))"},
        {"(x" CT_NE "1)*2", "(#174 (* 2 x) 2)", "(#174 (* 2 x) 2)"},
        {"(x<1)*2", "(#71 (* 2 x) 2)", "(#71 (* 2 x) 2)"},
        {"(x" CT_GE "1)*(-2)", "(#73 (* -2 x) -2)", "(#73 (* -2 x) -2)"},
    });
    alg_expr_node* p = N(TAG_TIMES, {Real("9E999"), Real("9E999"), Sym("x"), Sym("y")});
    EXPECT_EQ(TextFree(alg_times_top(p)), "(err 15)");
    EXPECT_EQ(TextFree(alg_safe_times_top(N(TAG_TIMES, {}))), "1");
}

// Guards the helpers of the merge: the largest multiplicity of a factor list
// and the coefficient split.
TEST_F(ProductRulesTest, MergeHelpers) {
    alg_expr_node* list = N(TAG_LIST, {N(TAG_LIST, {Int("2"), Int("3")}), N(TAG_LIST, {Int("3"), Int("1")})});
    EXPECT_EQ(TextFree(alg_type_has_power_over_two(list)), "3");
    alg_delete(list);
    alg_expr_node* p = N(TAG_TIMES, {Int("4"), Sym("x"), Sym("y")});
    EXPECT_EQ(TextFree(split_numeric_coef(&p)), "4");
    EXPECT_EQ(TextFree(p), "(* x y)");
    EXPECT_EQ(TextFree(ex_factor_times_factor(Sym("x"), Sym("x"))), "(^ x 2)");
    EXPECT_EQ(TextFree(ex_factor_times_factor(N(TAG_POWER, {Sym("x"), Rat("1", "2")}),
                                              N(TAG_POWER, {Sym("x"), Rat("-1", "2")}))),
              "null");
}

// Guards the mended fault: -(-1)^x keeps its sign as a coefficient. Merged
// into (-1)^(x+1) it no longer met (-1)^x, and x-x stayed a difference.
TEST_F(ProductRulesTest, SignBesideAPowerOfMinusOne) {
    ExpectRows({
        {"(-1)^x-(-1)^x", "0", "0"},
        {"(-1)^(n+1)-(-1)^(n+1)", "0", "0"},
        {"2(-1)^x-(-1)^x", "(^ -1 x)", "(^ -1 x)"},
        {"-(-1)^x", "(* -1 (^ -1 x))", "(* -1 (^ -1 x))"},
        {"(-1)^x*(-1)^x", "(^ -1 (* 2 x))", "(^ -1 (* 2 x))"},
    });
}

// Guards roots of numbers merged into a coefficient (sqrt(2)*sqrt(6) is
// 2*sqrt(3)) beside another number: the product once kept the merge as a
// nested product, whose inner 2 a sum then took for part of the root, so
// sqrt(2)*sqrt(2/3)+sqrt(3) came out as 8/3*sqrt(3). Each answer is also
// checked against the decimal evaluation of the line and its true value.
TEST_F(ProductRulesTest, MergedRootsBesideACoefficient) {
    const double r3 = std::sqrt(3.0), r5 = std::sqrt(5.0), r6 = std::sqrt(6.0), r91 = std::sqrt(91.0);
    struct Case {
        const char* input;
        const char* exact;
        double value;
    };
    const Case cases[] = {
        {"2^(1/2)*(2/91)^(1/2)+91^(1/2)", "(* 93/91 (^ 91 1/2))", 93 * r91 / 91},
        {"91^(1/2)+2^(1/2)*(2/91)^(1/2)", "(* 93/91 (^ 91 1/2))", 93 * r91 / 91},
        {"3^(1/2)*(3/5)^(1/2)+5^(1/2)", "(* 8/5 (^ 5 1/2))", 8 * r5 / 5},
        {"2^(1/2)*(2/3)^(1/2)+3^(1/2)", "(* 5/3 (^ 3 1/2))", 5 * r3 / 3},
        {"2^(1/2)*(2/3)^(1/2)-3^(1/2)", "(* -1/3 (^ 3 1/2))", -r3 / 3},
        {"3^(1/2)-2^(1/2)*(2/3)^(1/2)", "(* 1/3 (^ 3 1/2))", r3 / 3},
        {"2^(1/2)*3^(1/2)*(5/6)^(1/2)+5^(1/2)", "(* 2 (^ 5 1/2))", 2 * r5},
        {"6^(1/2)*(2/3)^(1/2)*3^(1/2)+6^(1/2)", "(+ (* 2 (^ 3 1/2)) (^ 6 1/2))", 2 * r3 + r6},
        {"5*2^(1/2)*6^(1/2)", "(* 10 (^ 3 1/2))", 10 * r3},
        {"(2^(1/2)*(2/3)^(1/2)+3^(1/2))*3^(1/2)", "5", 5},
        {"(x*2^(1/2)*(2/3)^(1/2)+x*3^(1/2))|x=3/10", "(* 1/2 (^ 3 1/2))", r3 / 2},
        {"72^(1/2)*24^(1/2)+6^(1/2)-27^(1/2)", "(+ (* 21 (^ 3 1/2)) (^ 6 1/2))", 24 * r3 + r6 - 3 * r3},
        {"5^(3/2)+72^(3/2)*10^(1/2)", "(* 869 (^ 5 1/2))", 869 * r5},
        {"3^(1/3)-2^(1/3)*12^(1/3)/5", "(* 3/5 (^ 3 1/3))", 3 * std::cbrt(3.0) / 5},
        // Neighbours that were right: the product alone, the sum typed out.
        {"2^(1/2)*(2/91)^(1/2)", "(* 2/91 (^ 91 1/2))", 2 * r91 / 91},
        {"2*91^(1/2)/91+91^(1/2)", "(* 93/91 (^ 91 1/2))", 93 * r91 / 91},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Entry(c.input, RealMode), c.exact) << c.input << " (real)";
        EXPECT_EQ(Entry(c.input, CplxMode), c.exact) << c.input << " (complex)";
        const std::string decimal = EntryIn(c.input, RealMode, Radian, true);
        EXPECT_NEAR(std::stod(decimal), c.value, 1e-12 * std::fabs(c.value)) << c.input << " gave " << decimal;
    }
    EXPECT_EQ(Entry("x*2^(1/2)*(2/3)^(1/2)+x*3^(1/2)"), "(* 5/3 (^ 3 1/2) x)");
}
