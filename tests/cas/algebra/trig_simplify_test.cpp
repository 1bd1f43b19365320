#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Parser.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using TrigSimplifyTest = EntryTest;

#define INV "\xED\xFC"
#define ROOT "\xEE\x50"

// Guards the direct identities as simplify applies them: Pythagorean sums,
// sin/cos quotients to tan, roots of 1 - cos^2 and the like, arcsin +
// arccos; shapes that only resemble them stay.
TEST_F(TrigSimplifyTest, Identities) {
    ExpectRows({
        {"simplify(sin(x)^2+cos(x)^2+y)", "(+ 1 y)", "(+ 1 y)"},
        {"simplify(cosh(x)^2-sinh(x)^2)", "1", "1"},
        {"simplify(sinh(x)^2-cosh(x)^2)", "-1", "-1"},
        {"simplify(cosh(x)^2-2sinh(x)^2)", "(+ (* -2 (^ (#27 x) 2)) (^ (#28 x) 2))",
         "(+ (* -2 (^ (#27 x) 2)) (^ (#28 x) 2))"},
        {"simplify(sin" INV "(x)+cos" INV "(x))", "(* 1/2 pi)", "(* 1/2 pi)"},
        {"simplify(" ROOT "(1+sinh(x)^2))", "(#28 x)", "(#28 x)"},
        {"simplify(sin(x)/cos(x))", "(#23 x)", "(#23 x)"},
        {"simplify(cos(x)/sin(x))", "(^ (#23 x) -1)", "(^ (#23 x) -1)"},
        {"simplify(sin(x)^2/cos(x))", "(* (#21 x) (#23 x))", "(* (#21 x) (#23 x))"},
        {"simplify(sin(x)*cos(x))", "(* (#21 x) (#22 x))", "(* (#21 x) (#22 x))"},
        {"simplify(tan(x)*cos(x))", "(#21 x)", "(#21 x)"},
    });
}

// Guards the candidate search: tExpand and tCollect forms win only when
// smaller.
TEST_F(TrigSimplifyTest, CandidateSearch) {
    ExpectRows({
        {"simplify(sin(2x)/(2sin(x)))", "(#22 x)", "(#22 x)"},
        {"simplify(cos(x)^2-sin(x)^2)", "(#22 (* 2 x))", "(#22 (* 2 x))"},
        {"simplify(1-sin(x)^2)", "(+ 1 (* -1 (^ (#21 x) 2)))", "(+ 1 (* -1 (^ (#21 x) 2)))"},
    });
}

// Guards the direct pass itself: it matches exact shapes only (m = 1 with a
// plain cosine is no quotient; sine before cosine in a sum; the square root
// needs exactly 1 - cos^2) and leaves the re-evaluation to its caller.
TEST_F(TrigSimplifyTest, DirectPassShapes) {
    auto direct = [](alg_expr_node* t) { return TextFree(alg_reevaluate(alg_simple_simplify_trig(alg_evaluate(t)))); };
    EXPECT_EQ(direct(N(TAG_TIMES, {N(TAG_SIN, {Sym("x")}), N(TAG_COS, {Sym("x")})})), "(* (#21 x) (#22 x))");
    EXPECT_EQ(direct(N(TAG_TIMES, {N(TAG_POWER, {N(TAG_SIN, {Sym("x")}), Int("2")}), N(TAG_COS, {Sym("x")})})),
              "(* (^ (#21 x) 3) (^ (#23 x) -1))");
    EXPECT_EQ(direct(N(TAG_POWER, {N(TAG_PLUS, {Int("1"), N(TAG_TIMES, {Int("-2"), N(TAG_POWER, {N(TAG_COS, {Sym("x")}), Int("2")})})}),
                                   Rat("1", "2")})),
              "(^ (+ 1 (* -2 (^ (#22 x) 2))) 1/2)");
    // The square roots (simplify factors 1 - cos^2 before its trigonometric
    // step; the pass itself sees the sum).
    auto root = [](alg_expr_node* c, uint8_t f) {
        return N(TAG_POWER, {N(TAG_PLUS, {c, N(TAG_TIMES, {Int("-1"), N(TAG_POWER, {N(f, {Sym("x")}), Int("2")})})}), Rat("1", "2")});
    };
    EXPECT_EQ(direct(root(Int("1"), TAG_COS)), "(#16 (#21 x))");
    EXPECT_EQ(direct(root(Int("1"), TAG_SIN)), "(#16 (#22 x))");
    EXPECT_EQ(direct(N(TAG_POWER, {N(TAG_PLUS, {Int("-1"), N(TAG_POWER, {N(TAG_COSH, {Sym("x")}), Int("2")})}), Rat("1", "2")})),
              "(#16 (#27 x))");
    EXPECT_EQ(direct(N(TAG_PLUS, {N(TAG_POWER, {N(TAG_SIN, {Sym("x")}), Int("2")}),
                                  N(TAG_POWER, {N(TAG_COS, {Sym("y")}), Int("2")})})),
              "(+ (^ (#22 y) 2) (^ (#21 x) 2))");
}

// Guards the light search that hands back its own combination: the result
// is trig_combine of the light result in every case, whether the search
// keeps the tree it combined (trigonometric or not), a smaller candidate, or
// a tree with decimals whose exact copy differs.
TEST_F(TrigSimplifyTest, LightSearchCombinedAsCombinedAfter) {
    auto tree = [](const char* text) {
        std::string buffer = text;
        int position = 0;
        int16_t code = 0;
        alg_expr_node* t = alg_parse(buffer.data(), &position, &code);
        EXPECT_EQ(code, 0) << text;
        return alg_evaluate(t);
    };
    for (const char* text : {"1/4*(sin(2*x)+2*x)", "1/2*ln(abs(x-1))-1/2*ln(abs(x+1))", "sin(x)^2", "x*sin(x)+cos(x)",
                             "0.5*sin(x)*cos(x)", "tan(x)*cos(x)^2", "1/2*(1+tan(x)^2)^(-1)*tan(x)+1/2*tan" INV "(tan(x))",
                             "sin(x)^2+cos(x)^2+y", "x"}) {
        const std::string after = TextFree(trig_combine(alg_simplify_trig_lite(tree(text))));
        EXPECT_EQ(TextFree(alg_simplify_trig_lite_combined(tree(text))), after) << text;
    }
}
