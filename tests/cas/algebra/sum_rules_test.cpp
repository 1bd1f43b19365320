#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/OperandChains.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using SumRulesTest = EntryTest;

// Guards the canonical sum: numbers folded first, like terms merged, zero
// terms gone, the decimal contagion only where numbers stand alone.
TEST_F(SumRulesTest, CanonicalSums) {
    ExpectRows({
        {"x+0", "x", "x"},
        {"0+x", "x", "x"},
        {"x+x", "(* 2 x)", "(* 2 x)"},
        {"2x+3x", "(* 5 x)", "(* 5 x)"},
        {"2x-2x", "0", "0"},
        {"x-x+1", "1", "1"},
        {"x+2x+3x", "(* 6 x)", "(* 6 x)"},
        {"a+(b+c)", "(+ c b a)", "(+ c b a)"},
        {"1/3+0.5", "8.33333333333333E-1", "8.33333333333333E-1"},
        {"1/3+0.5+2x", "(+ 8.33333333333333E-1 (* 2 x))", "(+ 8.33333333333333E-1 (* 2 x))"},
        {"x+x*0.5", "(* 1.5 x)", "(* 1.5 x)"},
        {"2" CT_PI "+" CT_PI, "(* 3 pi)", "(* 3 pi)"},
        {"(1+2" CT_I ")+(3-" CT_I ")", "error 17", "(c 4 1)"},
    });
}

// Guards the two-operand shortcut: a decimal zero vanishes without making
// the other operand decimal; an empty list or a string beside 0 is refused.
TEST_F(SumRulesTest, ZeroShortcut) {
    alg_expr_node* r = alg_plus_top(N(TAG_PLUS, {Rat("1", "3"), Real("0")}));
    EXPECT_EQ(TextFree(r), "1/3");
    EXPECT_EQ(TextFree(alg_plus_top(N(TAG_PLUS, {N(TAG_LIST, {}), Int("0")}))), "(err 43)");
    EXPECT_EQ(TextFree(alg_plus_top(N(TAG_PLUS, {Int("0"), N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1")})})}))), "(err 2)");
    EXPECT_EQ(TextFree(alg_plus_top(N(TAG_PLUS, {Int("0"), exCreateString("a")}))), "(err 43)");
}

// Guards containers, relations and undefined values among the terms.
TEST_F(SumRulesTest, ContainersRelationsAndUndefined) {
    ExpectRows({
        {"{1,2}+3", "(list 4 5)", "(list 4 5)"},
        {"(x=1)+2", "(#70 (+ 2 x) 3)", "(#70 (+ 2 x) 3)"},
        {"[[1,2]]+3", "error 43", "error 43"},
        {"x+y+{1,2}", "(list (+ 1 y x) (+ 2 y x))", "(list (+ 1 y x) (+ 2 y x))"},
        {"(x" CT_NE "1)+2", "(#174 (+ 2 x) 3)", "(#174 (+ 2 x) 3)"},
        {"(x<1)+2", "(#71 (+ 2 x) 3)", "(#71 (+ 2 x) 3)"},
        {CT_INF "+x", "(inf 1)", "(inf 1)"},
        {CT_INF "-" CT_INF, "(#85)", "(#85)"},
        {CT_INF "+" CT_INF, "(inf 1)", "(inf 1)"},
    });
    EXPECT_EQ(TextFree(alg_plus_top(N(TAG_PLUS, {Sym("x"), alg_create_tagged(TAG_UNDEFINED, 0), Int("2")}))), "(#85)");
}

// Guards the mended fault: an error folded from the numbers makes the whole
// sum that error, however many terms follow it (it used to swallow only the
// next term and leave a sum of the error and the rest).
TEST_F(SumRulesTest, AnErrorAbsorbsEveryTerm) {
    alg_expr_node* s = N(TAG_PLUS, {Real("9E999"), Real("9E999"), Sym("x"), Sym("y"), Sym("z")});
    EXPECT_EQ(TextFree(alg_plus_top(s)), "(err 15)");
    alg_link_node* chain = alg_new_link(alg_create_error_node(251),
                                        alg_new_link(Sym("x"), alg_new_link(Sym("y"), alg_new_link(Sym("z"), nullptr))));
    chain = ex_add_like_terms(chain);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->next, nullptr);
    EXPECT_EQ(Text(chain->operand), "(err 251)");
    alg_delete(chain->operand);
    ex_chain_free_cell(chain);
}

// Guards the fold of extended numbers: dominance of errors over infinities
// over numbers, and the directions of two infinities.
TEST_F(SumRulesTest, ExtendedNumbers) {
    EXPECT_EQ(TextFree(alg_extended_numeric_add(Int("2"), Rat("1", "2"))), "5/2");
    EXPECT_EQ(TextFree(alg_extended_numeric_add(alg_infinity(), Int("-7"))), "(inf 1)");
    EXPECT_EQ(TextFree(alg_extended_numeric_add(alg_infinity(), alg_minus_infinity())), "(err 251)");
    EXPECT_EQ(TextFree(alg_extended_numeric_add(alg_null_infinity(), alg_infinity())), "(err 251)");
    EXPECT_EQ(TextFree(alg_extended_numeric_add(alg_infinity(), alg_null_infinity())), "(err 251)");
    EXPECT_EQ(TextFree(alg_extended_numeric_add(alg_create_error_node(251), alg_infinity())), "(err 251)");
    alg_expr_node* up = alg_create_unary_number(TAG_INFINITY, Cx(Int("0"), Int("1")));
    EXPECT_EQ(TextFree(alg_extended_numeric_add(alg_infinity(), up)), "(+ (inf (c 0 1)) (inf 1))");
}

// Guards term merging on its own: coefficients add, cancel and vanish.
TEST_F(SumRulesTest, LikeTermsMerge) {
    EXPECT_EQ(TextFree(ex_term_plus_term(Sym("x"), Sym("x"))), "(* 2 x)");
    EXPECT_EQ(TextFree(ex_term_plus_term(N(TAG_TIMES, {Int("2"), Sym("x")}), N(TAG_TIMES, {Int("-2"), Sym("x")}))),
              "null");
    EXPECT_EQ(TextFree(ex_term_plus_term(N(TAG_TIMES, {Rat("1", "2"), Sym("x"), Sym("y")}),
                                         N(TAG_TIMES, {Rat("1", "2"), Sym("x"), Sym("y")}))),
              "(* x y)");
    EXPECT_EQ(TextFree(alg_safe_plus_top(N(TAG_PLUS, {}))), "0");
    EXPECT_EQ(TextFree(alg_safe_plus_top(N(TAG_PLUS, {Sym("q")}))), "q");
}

// Guards the clean-up of rounding noise: tiny decimals become 0 and the
// sum or product is formed again.
TEST_F(SumRulesTest, FuzzyZerosCleared) {
    int changed = 0;
    EXPECT_EQ(TextFree(alg_clear_fuzzy_zeros(Real("1E-12"), &changed)), "0");
    EXPECT_EQ(changed, 1);
    alg_expr_node* s = N(TAG_PLUS, {Real("1E-11"), Sym("x")});
    EXPECT_EQ(TextFree(alg_clear_fuzzy_zeros(s, &changed)), "x");
    EXPECT_EQ(TextFree(alg_clear_fuzzy_zeros(N(TAG_TIMES, {Real("1E-13"), Sym("x")}), &changed)), "0");
    EXPECT_EQ(TextFree(alg_clear_fuzzy_zeros(Cx(Real("2"), Real("1E-12")), &changed)), "2");
    EXPECT_EQ(TextFree(alg_clear_fuzzy_zeros(Real("1E-5"), &changed)), "1E-5");
    EXPECT_EQ(changed, 0);
}

// Guards the mended fault: a term and its copy with the factors entered in
// the other order cancel. They used to stay apart when a factor held a
// rational, because the structural order placed a rational on both sides of
// a compound, so the two products were sorted differently.
TEST_F(SumRulesTest, EqualTermsInAnyOrderCancel) {
    ExpectRows({
        {"(x+1/2)*(y-a)-(y-a)*(x+1/2)", "0", "0"},
        {"tan(1/2)*(x-y)-(x-y)*tan(1/2)", "0", "0"},
        {"(1/3-a)*sin(2)*(b+3/2)-(b+3/2)*(1/3-a)*sin(2)", "0", "0"},
        {"(x+" CT_I ")*(y-1/2)-(y-1/2)*(x+" CT_I ")", "error 17", "0"},
    });
}
