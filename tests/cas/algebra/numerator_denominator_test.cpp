#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using NumeratorDenominatorTest = EntryTest;

// Guards combine: fractions over the lcm of their denominators (a common
// factor taken once), containers element by element.
TEST_F(NumeratorDenominatorTest, Combine) {
    ExpectRows({
        {"combine(1/(x*y)+1/(x*z))", "(* (^ z -1) (+ z y) (^ y -1) (^ x -1))",
         "(* (^ z -1) (+ z y) (^ y -1) (^ x -1))"},
        {"combine(1/x+1/y)", "(* (^ y -1) (+ y x) (^ x -1))", "(* (^ y -1) (+ y x) (^ x -1))"},
        {"combine(1/(x+1)+1/(x+1)^2)", "(* (^ (+ 1 x) -2) (+ 2 x))", "(* (^ (+ 1 x) -2) (+ 2 x))"},
        {"combine({1/x+1,1/y+1})", "(list (* (+ 1 x) (^ x -1)) (* (+ 1 y) (^ y -1)))",
         "(list (* (+ 1 x) (^ x -1)) (* (+ 1 y) (^ y -1)))"},
        {"combine(x)", "x", "x"},
    });
}

// Guards combine over sums whose terms have no denominator: every term is
// expanded and like terms meet whatever their places in the sum, and a term
// with a denominator still brings the others over it.
TEST_F(NumeratorDenominatorTest, CombineWholeTerms) {
    const struct {
        const char* input;
        const char* result;
    } rows[] = {
        {"combine((x+1)^2+x*(y+1))", "x^2+x*y+3*x+1"},
        {"combine((x+y)^3-x^3-y^3)", "3*x^2*y+3*x*y^2"},
        {"combine(2*(x-1)*(x+1)+1-x^2)", "x^2-1"},
        {"combine((x+1)^2-(x-1)^2)", "4*x"},
        {"combine(a*(b+c)-b*(a+c)+c*(b-a))", "0"},
        {"combine((x+1)^2+1/x)", "(x^3+2*x^2+x+1)/x"},
    };
    for (const auto& r : rows) EXPECT_EQ(Entry(r.input), Entry(r.result)) << r.input;
}

// Guards combine over sums with powers to polynomial exponents: a power
// whose exponent does not count as negative stays in a term without a
// denominator (like terms still meet), one whose exponent counts as negative
// still brings the sum over it.
TEST_F(NumeratorDenominatorTest, CombinePowersToPolynomialExponents) {
    const struct {
        const char* input;
        const char* result;
    } rows[] = {
        {"combine(2^(n+1)*(n+1)+2^(n+1)*n^2)", "(+ (^ 2 (+ 1 n)) (* (^ 2 (+ 1 n)) n) (* (^ 2 (+ 1 n)) (^ n 2)))"},
        {"combine(x^n*(x+1)-x^(n+1))", "(^ x n)"},
        {"combine(x^(n-1)*(x+1)+2)", "(+ 2 (^ x (+ -1 n)) (^ x n))"},
        {"combine(3^(2n+1)*n+3^(2n+1))", "(+ (^ 3 (+ 1 (* 2 n))) (* (^ 3 (+ 1 (* 2 n))) n))"},
        {"combine(2^(-n)+1)", "(* (^ 2 (* -1 n)) (+ 1 (^ 2 n)))"},
        {"combine(x^(1-a)+x)", "(* (+ 1 (^ x a)) (^ x (+ 1 (* -1 a))))"},
        {"combine(2^(n+1)+1/n)", "(* (+ 1 (* (^ 2 (+ 1 n)) n)) (^ n -1))"},
    };
    for (const auto& r : rows) EXPECT_EQ(Entry(r.input), r.result) << r.input;
}

// Guards the line between sums combine gives back as they are and those it
// still works on: functions, constants and powers that put nothing under
// the line stay, while a sum inside a product or a power is expanded and a
// negative exponent, an odd power of an absolute value or a fraction
// brings the sum over a denominator.
TEST_F(NumeratorDenominatorTest, CombineLeavesOnlySettledSums) {
    const struct {
        const char* input;
        const char* result;
    } rows[] = {
        {"combine(x*sin(x)+x^2)", "x^2+x*sin(x)"},
        {"combine(x^y+sin(x)+x^(1/2))", "x^y+sin(x)+x^(1/2)"},
        {"combine(x*(x+1)+sin(x))", "x^2+x+sin(x)"},
        {"combine(sin(x)*(x+1)^2+cos(x))", "x^2*sin(x)+2*x*sin(x)+sin(x)+cos(x)"},
        {"combine(sin(x)+x^(-1))", "(x*sin(x)+1)/x"},
        {"combine(sin(x)+x^(-1/2))", "(x^(1/2)*sin(x)+1)/x^(1/2)"},
        {"combine(x^(-y)+sin(x))", "(x^y*sin(x)+1)/x^y"},
        {"combine(x+" CT_E "^(-x))", "(" CT_E "^x*x+1)/" CT_E "^x"},
        {"combine(abs(x)^3+x)", "x^2*abs(x)+x"},
        {"combine(sin(x)/2+x)", "(sin(x)+2*x)/2"},
    };
    for (const auto& r : rows) EXPECT_EQ(Entry(r.input), Entry(r.result)) << r.input;
}

// Guards the mended fault: combine merges the logarithms of its result
// (combine(ln(2)+ln(3)) stayed a sum); at most one argument of unknown sign
// enters a merged logarithm.
TEST_F(NumeratorDenominatorTest, CombineMergesLogarithms) {
    // The merged argument is held (tag 90), as factor holds it, so that the
    // logarithm is not split again when the result is evaluated.
    ExpectRows({
        {"combine(ln(2)+ln(3))", "(#19 (#90 6))", "(#19 (#90 6))"},
        {"combine(2ln(3)-ln(2))", "(#19 (#90 9/2))", "(#19 (#90 9/2))"},
        {"combine(ln(x)+ln(2))", "(#19 (#90 (* 2 x)))", "(#19 (#90 (* 2 x)))"},
        {"combine(ln(x)+ln(y))", "(+ (#19 y) (#19 x))", "(+ (#19 y) (#19 x))"},
        {"combine(log(2)+log(5))", "1", "1"},
        {"combine({ln(2)+ln(3),1/x+1/y})", "(list (#19 (#90 6)) (* (^ y -1) (+ y x) (^ x -1)))",
         "(list (#19 (#90 6)) (* (^ y -1) (+ y x) (^ x -1)))"},
    });
}

// Guards the cancellation of logarithm sums over a whole number, which
// reads their integer content directly: sums and multiples of logarithms
// over whole denominators print as before in every mode, and a content
// that shares a factor with the denominator is still cancelled.
TEST_F(NumeratorDenominatorTest, LogarithmsOverWholeNumbers) {
    ExpectPrinted({
        {"combine(ln(x)/2-ln(y)/2)", "(ln(x)-ln(y))/2", nullptr,
         "0.5*(ln(x)-ln(y))", nullptr},
        {"combine(ln(x)/2+ln(y)/3)", "(3*ln(x)+2*ln(y))/6", nullptr,
         "0.1666666667*(3*ln(x)+2*ln(y))", nullptr},
        {"combine(3ln(x)/2+5ln(y)/2)", "(3*ln(x)+5*ln(y))/2", nullptr,
         "0.5*(3*ln(x)+5*ln(y))", nullptr},
        {"combine(2ln(x)/3+4ln(y)/3)", "(2*ln(x)+4*ln(y))/3", nullptr,
         "0.3333333333*(2*ln(x)+4*ln(y))", nullptr},
        {"combine(ln(x)/4-3ln(y)/4)", "(ln(x)-3*ln(y))/4", nullptr,
         "0.25*(ln(x)-3*ln(y))", nullptr},
        {"combine(2ln(x)/5+ln(y))", "(2*ln(x)+5*ln(y))/5", nullptr,
         "0.2*(2*ln(x)+5*ln(y))", nullptr},
        {"combine(ln(x)/6+5ln(x+1)/6-7ln(y)/6)", "(5*ln(x+1)+ln(x)-7*ln(y))/6", nullptr,
         "0.1666666667*(5*ln(x+1)+ln(x)-7*ln(y))", nullptr},
        {"combine((2ln(x)+4ln(y))/6)", "(ln(x)+2*ln(y))/3", nullptr,
         "0.3333333333*(ln(x)+2*ln(y))", nullptr},
        {"combine(ln(x)/2+x/2)", "(ln(x)+x)/2", nullptr,
         "0.5*(ln(x)+x)", nullptr},
        {"combine(ln(x)/2+1/2)", "(ln(x)+1)/2", nullptr,
         "0.5*(ln(x)+1)", nullptr},
        {"combine(-ln(abs(x+1))/2+ln(abs(x-1))/2)", "-ln(abs(x+1)/abs(x-1))/2", nullptr,
         "-0.5*ln(abs(x+1)/abs(x-1))", nullptr},
    });
}

// Guards the numerator and denominator commands: nothing is cancelled, a
// rational is already reduced, complex numbers over the lcm of their parts'
// denominators, matrices refused.
TEST_F(NumeratorDenominatorTest, Commands) {
    ExpectRows({
        {"numerator(6/4)", "3", "3"},
        {"numerator((x^2-1)/(x-1))", "(+ -1 (^ x 2))", "(+ -1 (^ x 2))"},
        {"denominator((x^2-1)/(x-1))", "(+ -1 x)", "(+ -1 x)"},
        {"numerator(x^(-2)*y)", "y", "y"},
        {"denominator(x^(-2)*y)", "(^ x 2)", "(^ x 2)"},
        {"numerator([[1]])", "error 43", "error 43"},
        {"denominator([[1/x]])", "error 43", "error 43"},
        {"numerator({1/x,2/3})", "(list 1 2)", "(list 1 2)"},
    });
    EXPECT_EQ(Entry("numerator(1/2+" CT_I "/3)", CplxMode), "(c 3 2)");
    EXPECT_EQ(Entry("denominator(1/2+" CT_I "/3)", CplxMode), "6");
    EXPECT_EQ(get_try_gcd(), 1);
}

// Guards the sign test of exponents: a sum's sign is its last term's, and
// the solver's strict mode counts only negative reals.
TEST_F(NumeratorDenominatorTest, NegativeLookingExponents) {
    alg_expr_node *num, *den;
    alg_expr_node* oneMinusA = N(TAG_PLUS, {Int("1"), N(TAG_TIMES, {Int("-1"), Sym("a")})});
    alg_extract_numerator_denominator(N(TAG_POWER, {Sym("x"), alg_copy(oneMinusA)}), &num, &den);
    EXPECT_EQ(TextFree(num), "1");
    EXPECT_EQ(TextFree(den), "(^ x (+ -1 a))");
    set_solve_denominator(1);
    alg_extract_numerator_denominator(N(TAG_POWER, {Sym("x"), oneMinusA}), &num, &den);
    set_solve_denominator(0);
    EXPECT_EQ(TextFree(num), "(^ x (+ 1 (* -1 a)))");
    EXPECT_EQ(TextFree(den), "1");
    alg_extract_num_denom(alg_null_infinity(), &num, &den);
    EXPECT_EQ(TextFree(num), "(err 251)");
    EXPECT_EQ(TextFree(den), "(err 251)");
}

// Guards what the solver leans on when it skips the common denominator of
// an evaluated polynomial with integer coefficients: the recursive common
// denominator gives such a tree back node for node, flags included.
TEST_F(NumeratorDenominatorTest, IntegerPolynomialsKeepTheirTrees) {
    struct Walk {
        static bool same(const alg_expr_node* a, const alg_expr_node* b) {
            if (!alg_are_same(a, b) || a->tag != b->tag || a->flags != b->flags) return false;
            if (alg_is_leaf(a)) return true;
            for (int i = 1; i <= a->count; ++i)
                if (!same(alg_operand(a, i), alg_operand(b, i))) return false;
            return true;
        }
    };
    for (const char* text : {"2*x-4", "-x+3", "-x-1", "x^2-5*x+6", "x^4-5*x^2+4", "3*x^3-x+7", "x+y",
                             "x^2+y^3-3", "-x^2", "2*x", "x", "-3",
                             "123456789123456789*x^2-987654321987654321"}) {
        alg_expr_node* e = EvalText(text);
        alg_expr_node* c = alg_comden_recursive(alg_copy(e));
        EXPECT_TRUE(Walk::same(e, c)) << text;
        alg_delete(e);
        alg_delete(c);
    }
}
