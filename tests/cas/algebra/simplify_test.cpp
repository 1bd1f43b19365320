#include <gtest/gtest.h>

#include <climits>

#include "CalcText.h"
#include "cas/algebra/Denesting.h"
#include "cas/algebra/Simplify.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using SimplifyTest = EntryTest;

#define ROOT "\xEE\x50"

// Guards the measure every candidate is judged by: a leading minus and i
// cost nothing extra, sums pay for their joins, an error weighs the most.
TEST_F(SimplifyTest, WeightedNodeCount) {
    struct Case {
        alg_expr_node* tree;
        int weight;
    } cases[] = {
        {nullptr, 0},
        {Sym("x"), 1},
        {N(TAG_TIMES, {Int("-1"), Sym("x")}), 1},
        {N(TAG_TIMES, {Int("-1"), Sym("x"), Sym("y")}), 3},
        {N(TAG_TIMES, {Int("2"), Sym("x")}), 3},
        {N(TAG_PLUS, {Sym("x"), Sym("y"), Sym("z")}), 6},
        {N(TAG_POWER, {Int("-1"), Sym("n")}), 2},
        {Cx(Int("0"), Int("1")), 1},
        {Cx(Int("0"), Int("2")), 2},
        {Cx(Int("1"), Int("2")), 3},
        {alg_pi(), 1},
        {N(TAG_PLUS, {Sym("x"), alg_create_error_node(17)}), INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alg_weighted_nodecount(c.tree), c.weight) << (c.tree ? Text(c.tree) : "null");
        alg_delete(c.tree);
    }
}

// Guards the command's frame: the examples it is known by, containers
// element by element with a failing element failing the whole, the
// pipeline without trigonometry leaving sin and cos alone.
TEST_F(SimplifyTest, Command) {
    ExpectRows({
        {"simplify(" ROOT "(3+2" ROOT "(2)))", "(+ 1 (^ 2 1/2))", "(+ 1 (^ 2 1/2))"},
        {"simplify(sin(x)^2+cos(x)^2+y)", "(+ 1 y)", "(+ 1 y)"},
        {"simplify({x+x," ROOT "(3+2" ROOT "(2))})", "(list (* 2 x) (+ 1 (^ 2 1/2)))", "(list (* 2 x) (+ 1 (^ 2 1/2)))"},
        {"simplify([[sin(x)^2+cos(x)^2,1/(1+" ROOT "(2))]])", "(#129 (#129 1 (+ -1 (^ 2 1/2))))",
         "(#129 (#129 1 (+ -1 (^ 2 1/2))))"},
        {"simplify(x+x=2)", "(#70 (* 2 x) 2)", "(#70 (* 2 x) 2)"},
        {"simplify(2(1+x)y)", "(* 2 (+ 1 x) y)", "(* 2 (+ 1 x) y)"},
        {"simplify(y*(-a-b)^(1/3))", "(* -1 (^ (+ b a) 1/3) y)", "(* (^ (+ (* -1 b) (* -1 a)) 1/3) y)"},
    });
    alg_expr_node* trig = alg_evaluate(N(TAG_PLUS, {N(TAG_POWER, {N(TAG_SIN, {Sym("x")}), Int("2")}),
                                                    N(TAG_POWER, {N(TAG_COS, {Sym("x")}), Int("2")})}));
    const std::string before = Text(trig);
    EXPECT_EQ(TextFree(alg_simplify_no_trig(trig)), before);
}

// Guards the switches simplify turns off for its own work: exact
// arithmetic around factoring and real results in odd-root denesting come
// back when the work ends, also when a break stops it half way.
TEST_F(SimplifyTest, SwitchesComeBack) {
    set_decimal_calc_ok(1);
    alg_expr_node* plain = alg_simplify(alg_evaluate(N(TAG_PLUS, {Sym("x"), Sym("y")})));
    EXPECT_EQ(TextFree(plain), "(+ y x)");
    EXPECT_EQ(get_decimal_calc_ok(), 1);

    alg_set_evalnode_callback([](alg_expr_node*) -> alg_expr_node* {
        if (!get_decimal_calc_ok()) do_error(1);
        return nullptr;
    });
    int code = alg_run_guarded([] { alg_delete(alg_simplify(alg_evaluate(N(TAG_PLUS, {Sym("x"), Sym("y")})))); });
    alg_reset_callbacks();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(get_decimal_calc_ok(), 1);
    set_decimal_calc_ok(0);

    // A break frees the calculation's trees: each run builds its own.
    auto root = [] {
        return alg_evaluate(N(TAG_POWER, {N(TAG_PLUS, {Int("7"), N(TAG_TIMES, {Int("5"), N(TAG_POWER, {Int("2"), Rat("1", "2")})})}),
                                          Rat("1", "3")}));
    };
    set_complex_result_ok(1);
    alg_set_evalnode_callback([](alg_expr_node*) -> alg_expr_node* {
        if (!get_complex_result_ok()) do_error(1);
        return nullptr;
    });
    code = alg_run_guarded([&root] { alg_delete(alg_simplify_denesting2(root())); });
    alg_reset_callbacks();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(get_complex_result_ok(), 1);
    EXPECT_EQ(TextFree(alg_reevaluate(alg_simplify_denesting2(root()))), "(+ 1 (^ 2 1/2))");
}

// Guards long quotients that cancel to 2x/(a^2(x^2-y^2)), typed as the
// expanded products the calculator shows (1.3 to 2.6 kB): the expansion
// the result is measured against spread the numerator's terms over copies
// of the long denominator (or multiplied two long polynomials) and ran out
// of working memory before the size check could drop it, so the line
// answered Insufficient Memory.
TEST_F(SimplifyTest, LongQuotientsOverACommonFactor) {
    const std::string common = "*(x+y+a)*(x-2a)*(y+3)*(a+1)*(x+2y)";
    const std::string other = "*(x-y+1)*(a*x+y)*(x+2)";
    auto expanded = [](const std::string& product) {
        const std::string text = PrintedBytes("expand(" + product + ")", RealMode, false);
        EXPECT_EQ(text.find("error"), std::string::npos) << product;
        return "(" + text + ")";
    };
    const std::string over = expanded("a^2*(x^2-y^2)" + common);
    const std::string overPart = expanded("a^2" + common + "*(x*y+1)");
    const std::string twoX = expanded("2x" + common + "*(x*y+1)");
    const struct {
        std::string line;
        const char* shown;
    } rows[] = {
        {"simplify(" + twoX + "/" + expanded("a^2*(x^2-y^2)" + common + "*(x*y+1)") + ")", "2*x/(a^2*(x+y)*(x-y))"},
        {"simplify(" + expanded("(2x+y*a)" + common) + "/" + over + ")", "(a*y+2*x)/(a^2*(x+y)*(x-y))"},
        {"simplify(" + expanded("(x+a*y)" + common) + "/" + over + "-" + expanded("(a*y-x)" + common) + "/" + over + ")",
         "2*x/(a^2*(x+y)*(x-y))"},
        {"simplify(" + twoX + "/" + overPart + "/(x-y)/(x+y))", "2*x/(a^2*(x+y)*(x-y))"},
        {"simplify(" + twoX + "/(" + overPart + "*(x^2-y^2)))", "2*x/(a^2*(x+y)*(x-y))"},
        // A quotient of two quotients, and a square over a quotient: their
        // numerators' product, expanded to be measured, filled the memory.
        {"simplify(" + expanded("2x" + common) + "/" + expanded("a" + other) + "/(" +
             expanded("a*(x^2-y^2)" + common) + "/" + expanded("1" + other) + "))",
         "2*x/(a^2*(x+y)*(x-y))"},
        {"simplify((" + expanded("2x" + other) + "/" + expanded("a^2*(x^2-y^2)" + other) + ")^2/(" +
             expanded("2x" + common) + "/" + over + "))",
         "2*x/(a^2*(x+y)*(x-y))"},
    };
    for (const auto& r : rows) {
        ASSERT_GT(r.line.size(), 1000u) << r.line;
        for (const Mode mode : {RealMode, CplxMode})
            for (const bool decimal : {false, true})
                EXPECT_EQ(Printed(r.line, mode, decimal), r.shown)
                    << r.line.substr(0, 60) << (mode == CplxMode ? " (complex" : " (real") << (decimal ? ", decimal)" : ")");
    }
}
