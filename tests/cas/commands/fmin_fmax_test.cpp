#include <gtest/gtest.h>

#include "cas/commands/FminFmaxExact.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/support/CasTestText.h"
#include "cas/support/EntryFixture.h"

using FminFmaxTest = EntryTest;

// Guards the exact method: stationary points, ends, every point of equal
// value, a constant, unbounded expressions and points where the expression
// tends to the sought infinity.
TEST_F(FminFmaxTest, ExactExtrema) {
    ExpectRows({
        {"fMin(x^2-2x,x)", "(list (#70 MinValue -1) (#70 x 1))", "(list (#70 MinValue -1) (#70 x 1))"},
        {"fMax(5,x)", "(list (#70 MaxValue 5) (#70 x x))", "(list (#70 MaxValue 5) (#70 x x))"},
        {"fMin(x,x,0,1)", "(list (#70 MinValue 0) (#70 x 0))", "(list (#70 MinValue 0) (#70 x 0))"},
        {"fMax(x,x,0,1)", "(list (#70 MaxValue 1) (#70 x 1))", "(list (#70 MaxValue 1) (#70 x 1))"},
        {"fMin(abs(x-2),x)", "(list (#70 MinValue 0) (#70 x 2))", "(list (#70 MinValue 0) (#70 x 2))"},
        {"fMin(x^4-2x^2,x)", "(list (#70 MinValue -1) (#70 x -1) (#70 x 1))", "(list (#70 MinValue -1) (#70 x -1) (#70 x 1))"},
        {"fMax(x^2+1,x,-1,1)", "(list (#70 MaxValue 2) (#70 x -1) (#70 x 1))", "(list (#70 MaxValue 2) (#70 x -1) (#70 x 1))"},
        {"fMin(x^3,x)", "(list (#70 MinValue (inf -1)) (#70 x (inf -1)))", "(list (#70 MinValue (inf -1)) (#70 x (inf -1)))"},
        {"fMin(1/x,x)", "(list (#70 MinValue (inf -1)) (#70 x 0))", "(list (#70 MinValue (inf -1)) (#70 x 0))"},
        {"fMin(x+1/x,x,0,\xEE\x05)", "(list (#70 MinValue 2) (#70 x 1))", "(list (#70 MinValue 2) (#70 x 1))"},
        {"fMax(x*\xEE\x02^(-x),x)", "(list (#70 MaxValue (^ e -1)) (#70 x 1))", "(list (#70 MaxValue (^ e -1)) (#70 x 1))"},
        {"fMin(x)", "(list (#70 MinValue (inf -1)) (#70 x (inf -1)))", "(list (#70 MinValue (inf -1)) (#70 x (inf -1)))"},
    });
}

// Guards periodic families (the general point over the whole line, the
// members over a finite range), the with-operator's conditions as range
// ends, and a quadratic with a symbolic leading coefficient, whose result
// carries the condition on it.
TEST_F(FminFmaxTest, PeriodicConditionsAndSymbols) {
    ExpectRows({
        {"fMax(sin(x),x)", "(list (#70 MaxValue 1) (#70 x (+ (* 2 (#98 1) pi) (* 1/2 pi))))", "(list (#70 MaxValue 1) (#70 x (+ (* 2 (#98 1) pi) (* 1/2 pi))))"},
        {"fMin(sin(x),x,0,2*\xEE\x04)", "(list (#70 MinValue -1) (#70 x (* 3/2 pi)))", "(list (#70 MinValue -1) (#70 x (* 3/2 pi)))"},
        {"fMin(cos(x),x,0,4*\xEE\x04)", "(list (#70 MinValue -1) (#70 x pi) (#70 x (* 3 pi)))", "(list (#70 MinValue -1) (#70 x pi) (#70 x (* 3 pi)))"},
        {"fMin(x^2|x>1,x)", "(list (#70 MinValue 1) (#70 x 1))", "(list (#70 MinValue 1) (#70 x 1))"},
        {"fMin(x^2|x<-1 and x>-5,x)", "(list (#70 MinValue 1) (#70 x -1))", "(list (#70 MinValue 1) (#70 x -1))"},
        {"fMin(a*x^2+b*x+c,x)", "(#75 (list (#70 MinValue (+ c (* -1/4 (^ b 2) (^ a -1)))) (#70 x (* -1/2 b (^ a -1)))) (#72 a 0))", "(#75 (list (#70 MinValue (+ c (* -1/4 (^ b 2) (^ a -1)))) (#70 x (* -1/2 b (^ a -1)))) (#72 a 0))"},
        {"fMax(a*x^2,x)", "(#75 (list (#70 MaxValue 0) (#70 x 0)) (#71 a 0))", "(#75 (list (#70 MaxValue 0) (#70 x 0)) (#71 a 0))"},
    });
}

// Guards the numbering of the families' integer constants: each command's
// solves number from 1, and the answer continues from the calculation's
// counter, so two families in one calculation stay apart.
TEST_F(FminFmaxTest, FamilyConstantsContinueTheCounter) {
    EXPECT_EQ(Entry("{fMin(sin(x),x),fMax(sin(x),x)}"),
              "(list (list (#70 MinValue -1) (#70 x (+ (* 2 (#98 1) pi) (* -1/2 pi)))) "
              "(list (#70 MaxValue 1) (#70 x (+ (* 2 (#98 2) pi) (* 1/2 pi)))))");
    EXPECT_EQ(Entry("{solve(sin(x)=0,x),fMin(cos(x),x)}"),
              "(list (list (#70 x (* (#98 1) pi))) (list (#70 MinValue -1) (#70 x (+ (* 2 (#98 2) pi) pi))))");
}

// Guards the wrap of the renumbering: numbers below the counter count as
// 256 more, so they follow the others, and 1 follows 256.
TEST_F(FminFmaxTest, RenumberingWrapsAfter256) {
    auto constn = [](int n) { return alg_create_unary_nonnumber(TAG_CONSTN, alg_from_short(static_cast<int16_t>(n))); };
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol("MinValue"), alg_zero()));
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol("x"), constn(1)));
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol("x"), constn(3)));
    alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol("y"), constn(1)));
    alg_fmin_fmax_renumber(list, 256);
    EXPECT_EQ(castest::Text(list), "(list (#70 MinValue 0) (#70 x (#98 256)) (#70 x (#98 1)) (#70 y (#98 256)))");
    EXPECT_EQ(get_nconst_number(), 2);
    alg_delete(list);
}

// Guards the boundaries of the domain as candidates: roots, logarithms and
// fractional powers end the real domain where their argument is 0, and a
// one-sided limit there can be the sought infinity. In complex mode too:
// ln(x) towards -infinity is no positive infinity (its imaginary part stays
// pi), and -infinity no point of the maximum.
TEST_F(FminFmaxTest, DomainBoundaries) {
    EXPECT_EQ(Entry("fMin(\xEE\x50(x),x)"), "(list (#70 MinValue 0) (#70 x 0))");
    EXPECT_EQ(Entry("fMin(\xEE\x50(1-x^2),x)"), "(list (#70 MinValue 0) (#70 x -1) (#70 x 1))");
    EXPECT_EQ(Entry("fMax(\xEE\x50(1-x^2),x)"), "(list (#70 MaxValue 1) (#70 x 0))");
    EXPECT_EQ(Entry("fMin(ln(x),x)"), "(list (#70 MinValue (inf -1)) (#70 x 0))");
    EXPECT_EQ(Entry("fMax(ln(x),x)"), "(list (#70 MaxValue (inf 1)) (#70 x (inf 1)))");
    EXPECT_EQ(Entry("fMax(ln(x),x)", CplxMode), "(list (#70 MaxValue (inf 1)) (#70 x (inf 1)))");
}

// Guards the numeric search with a precision, and the argument errors
// (range not increasing, precision outside 1-9, operand count, relation,
// list, non-symbol variable, complex expression in either mode).
TEST_F(FminFmaxTest, NumericSearchAndErrors) {
    ExpectRows({
        {"fMin(x^2,x,-1,1,4)", "(list (#70 MinValue 0.0) (#70 x 0.0))", "(list (#70 MinValue 0.0) (#70 x 0.0))"},
        {"fMin(x^2,x,2,1)", "error 43", "error 43"},
        {"fMin(x^2,x,0,1,10)", "error 43", "error 43"},
        {"fMin(x^2,x,0,1,0)", "error 43", "error 43"},
        {"fMin(x^2,x,0)", "error 45", "error 45"},
        {"fMin(x^2=1,x)", "error 43", "error 43"},
        {"fMin({x},x)", "error 43", "error 43"},
        {"fMin(x^2,2)", "error 43", "error 43"},
        {"fMin(x^2+\xEE\x01,x)", "error 17", "error 43"},
    });
}
