#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/ExpandLite.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using ExpansionTest = EntryTest;

#define XOR_WORD "xor"

// Guards the expand command: binomial coefficients exact, longer sums by
// repeated multiplication, negative powers of sums expanded under the
// quotient, the exponent limit, logarithms of numbers spread.
TEST_F(ExpansionTest, ExpandCommand) {
    ExpectRows({
        {"expand((a+b)^3)", "(+ (* 3 b (^ a 2)) (* 3 (^ b 2) a) (^ b 3) (^ a 3))",
         "(+ (* 3 b (^ a 2)) (* 3 (^ b 2) a) (^ b 3) (^ a 3))"},
        {"expand((a+b+c)^2)", "(+ (* 2 c b) (* 2 c a) (^ c 2) (* 2 b a) (^ b 2) (^ a 2))",
         "(+ (* 2 c b) (* 2 c a) (^ c 2) (* 2 b a) (^ b 2) (^ a 2))"},
        {"expand(1/(a+b)^2)", "(^ (+ (* 2 b a) (^ b 2) (^ a 2)) -1)", "(^ (+ (* 2 b a) (^ b 2) (^ a 2)) -1)"},
        {"expand((a+b)/c)", "(+ (* (^ c -1) b) (* (^ c -1) a))", "(+ (* (^ c -1) b) (* (^ c -1) a))"},
        {"expand((2x)^3)", "(* 8 (^ x 3))", "(* 8 (^ x 3))"},
        {"expand((a+b)^256)", "(^ (+ b a) 256)", "(^ (+ b a) 256)"},
        {"expand(ln(12))", "(+ (* 2 (#19 2)) (#19 3))", "(+ (* 2 (#19 2)) (#19 3))"},
        {"expand(ln(3/4))", "(+ (* -2 (#19 2)) (#19 3))", "(+ (* -2 (#19 2)) (#19 3))"},
        {"expand(ln(0))", "(#85)", "(#85)"},
        {"expand(ln(2.5))", "9.16290731874155E-1", "9.16290731874155E-1"},
        {"expand((x+1)*(x-1)*0)", "0", "0"},
        {"expand({(x+1)^2,x*(x+1)})", "(list (+ 1 (* 2 x) (^ x 2)) (+ x (^ x 2)))",
         "(list (+ 1 (* 2 x) (^ x 2)) (+ x (^ x 2)))"},
        {"expand([[(x+1)^2]])", "(#129 (#129 (+ 1 (* 2 x) (^ x 2))))", "(#129 (#129 (+ 1 (* 2 x) (^ x 2))))"},
        {"expand((x+1)^2=y)", "(#70 (+ 1 (* 2 x) (^ x 2)) y)", "(#70 (+ 1 (* 2 x) (^ x 2)) y)"},
    });
    // (a+b)^255 is the largest power multiplied out: 256 terms.
    const std::string big = Entry("expand((a+b)^255)");
    EXPECT_EQ(big.substr(0, 3), "(+ ");
    EXPECT_NE(big.find("(^ a 255)"), std::string::npos);
    EXPECT_NE(big.find("(* 255 b (^ a 254))"), std::string::npos);
}

// Guards the expansion mode: expand works in the recursive mode for itself
// only, so a later rule of the same line (the square-root factoring of the
// power rule) computes as if expand had not run; the mode also comes back
// when an error unwinds the work.
TEST_F(ExpansionTest, ModeIsRestored) {
    EXPECT_EQ(Entry("{expand(x),8^(1/2)}"), "(list x (* 2 (^ 2 1/2)))");
    EXPECT_EQ(get_const_expand(), EXPAND_NONE);
    try {
        ExpansionModeScope mode(EXPAND_RECURSIVE);
        do_error(4);
    } catch (...) {
    }
    EXPECT_EQ(get_const_expand(), EXPAND_NONE);
}

// Guards the recursive mode's own rewrites at the expander: rational powers
// split so the rest lies in [0, 1), and full mode leaving negative powers
// of sums alone.
TEST_F(ExpansionTest, RecursiveAndFullModes) {
    {
        ExpansionModeScope mode(EXPAND_RECURSIVE);
        EXPECT_EQ(TextFree(alg_expand_top(N(TAG_POWER, {Sym("x"), Rat("7", "2")}))), "(* (^ x 3) (^ x 1/2))");
        EXPECT_EQ(TextFree(alg_expand_top(N(TAG_POWER, {Sym("x"), Rat("-5", "2")}))), "(* (^ x -3) (^ x 1/2))");
        EXPECT_EQ(TextFree(alg_expand_top(N(TAG_POWER, {Sym("x"), Rat("-1", "2")}))), "(* (^ x -1) (^ x 1/2))");
        EXPECT_EQ(TextFree(alg_expand_top(N(TAG_POWER, {Sym("x"), Rat("1", "2")}))), "(^ x 1/2)");
        EXPECT_EQ(TextFree(alg_expand_top(N(TAG_LN, {Int("-2")}))), "(#19 -2)");
        EXPECT_EQ(TextFree(alg_expand_top(N(TAG_LN, {Int("1")}))), "0");
    }
    alg_expr_node* inverse = alg_expand(N(TAG_POWER, {N(TAG_PLUS, {Sym("a"), Sym("b")}), Int("-2")}));
    EXPECT_EQ(TextFree(inverse), "(^ (+ b a) -2)");
    EXPECT_EQ(get_const_expand(), EXPAND_NONE);
}

// Guards the mended fault: in the recursive mode a product first merges its
// powers of equal exponent, as far as that keeps the value (a base of
// unknown sign joins only positive ones; in complex mode x^2+1 is not known
// to be positive), and the merged base is expanded.
TEST_F(ExpansionTest, RecursiveModeMergesPowersOfEqualExponent) {
    ExpectRows({
        {"expand(x^(1/2)*(x^2+1)^(1/2)*(a+b))", "(+ (* b (^ (+ x (^ x 3)) 1/2)) (* a (^ (+ x (^ x 3)) 1/2)))",
         "(+ (* (^ (+ 1 (^ x 2)) 1/2) b (^ x 1/2)) (* (^ (+ 1 (^ x 2)) 1/2) a (^ x 1/2)))"},
        {"expand(x^n*(x^2+1)^n*(a+b))", "(+ (* b (^ (+ x (^ x 3)) n)) (* a (^ (+ x (^ x 3)) n)))",
         "(+ (* (^ (+ 1 (^ x 2)) n) b (^ x n)) (* (^ (+ 1 (^ x 2)) n) a (^ x n)))"},
        {"expand(x^(1/2)*y^(1/2)*(a+b))", "(+ (* b (^ y 1/2) (^ x 1/2)) (* a (^ y 1/2) (^ x 1/2)))",
         "(+ (* b (^ y 1/2) (^ x 1/2)) (* a (^ y 1/2) (^ x 1/2)))"},
    });
}

// Guards distribution: a product is never opened, a sum on either side is.
TEST_F(ExpansionTest, Distribution) {
    EXPECT_EQ(TextFree(alg_distribute(N(TAG_PLUS, {Sym("a"), Sym("b")}), Sym("c"))), "(+ (* c b) (* c a))");
    EXPECT_EQ(TextFree(alg_distribute(N(TAG_TIMES, {Int("2"), Sym("x")}), N(TAG_PLUS, {Sym("y"), Int("1")}))),
              "(+ (* 2 y x) (* 2 x))");
    EXPECT_EQ(TextFree(alg_expand_recursive_lite(N(TAG_TIMES, {Sym("x"), N(TAG_PLUS, {Sym("y"), Int("1")})}), 0)),
              "(+ (* y x) x)");
}

// Guards the mended fault: an infinity is not spread over a sum, where
// ∞·(x^2-1) became ∞x^2-∞, undefined at x=2 where the product is ∞. The
// finite factors around it are still multiplied out.
TEST_F(ExpansionTest, InfinityIsNotSpreadOverASum) {
    ExpectRows({
        {"expand(" CT_INF "*(x^2-1))", "(* (inf 1) (+ -1 (^ x 2)))", "(* (inf 1) (+ -1 (^ x 2)))"},
        {"expand(-" CT_INF "*(x+1)*(x-1))", "(* (inf -1) (+ -1 (^ x 2)))", "(* (inf -1) (+ -1 (^ x 2)))"},
        {"expand((" CT_INF "*x+1)*(x-1))", "(* (+ -1 x) (+ 1 (* (inf 1) x)))", "(* (+ -1 x) (+ 1 (* (inf 1) x)))"},
        {"expand(" CT_INF "*(x^2-1),x)", "(* (inf 1) (+ -1 (^ x 2)))", "(* (inf 1) (+ -1 (^ x 2)))"},
        {"expand(2(" CT_INF "*x+1))", "(+ 2 (* (inf 1) x))", "(+ 2 (* (inf 1) x))"},
    });
}

// Guards the exclusive-or rewrite that expand applies to logical operands.
TEST_F(ExpansionTest, ExclusiveOr) {
    alg_expr_node* r = alg_subst_xor_by_others(N(TAG_XOR, {Sym("a"), Sym("b")}));
    EXPECT_EQ(TextFree(r), "(#76 (#75 (#77 a) b) (#75 a (#77 b)))");
}

namespace {
alg_expr_node* noHook(alg_expr_node*) { return nullptr; }
} // namespace

// Guards the short cut that skips the expansion of a plain polynomial: each
// form it takes comes back from the full expansion (forced by a hook) as it
// was, and the forms next to them that the expansion rewrites (a repeated
// symbol, like monomials, two numbers, a marked node, another order or a
// second symbol) are not taken.
TEST_F(ExpansionTest, PlainPolynomialsAreTheirOwnExpansion) {
    auto pw = [](alg_expr_node* b, int e) { return N(TAG_POWER, {b, Int(std::to_string(e))}); };
    auto marked = [](alg_expr_node* n) {
        n->flags |= ALG_SUBSTITUTED;
        return n;
    };
    struct Case {
        alg_expr_node* tree;
        bool plain;
    };
    const Case cases[] = {
        {N(TAG_PLUS, {Int("4"), N(TAG_TIMES, {Int("2"), Sym("x")}), pw(Sym("x"), 2)}), true},
        {N(TAG_PLUS, {Rat("1", "2"), N(TAG_TIMES, {Int("-3"), pw(Sym("y"), 3)})}), true},
        {N(TAG_TIMES, {Int("5"), pw(Sym("a"), 4)}), true},
        {N(TAG_TIMES, {Int("5"), Sym("a"), Sym("b")}), false},
        {N(TAG_PLUS, {pw(Sym("x"), 2), Int("4")}), false},
        {N(TAG_PLUS, {Int("1"), Sym("x"), Sym("y")}), false},
        {Rat("-7", "3"), true},
        {N(TAG_TIMES, {Sym("x"), pw(Sym("x"), 2)}), false},
        {N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Int("2"), Sym("x")})}), false},
        {N(TAG_PLUS, {Int("1"), Int("2")}), false},
        {N(TAG_PLUS, {Int("1"), marked(pw(Sym("x"), 2))}), false},
        {N(TAG_PLUS, {Int("1"), pw(Sym("x"), -1)}), false},
        {N(TAG_TIMES, {Sym("x"), N(TAG_PLUS, {Sym("y"), Int("1")})}), false},
    };
    for (const Case& c : cases) {
        const std::string before = Text(c.tree);
        EXPECT_EQ(alg_is_plain_polynomial(c.tree), c.plain) << before;
        alg_set_evalnode_callback(noHook);
        const std::string full = TextFree(alg_expand(alg_copy(c.tree)));
        alg_reset_callbacks();
        if (c.plain) {
            EXPECT_EQ(full, before);
        }
        const std::string quick = TextFree(alg_expand(c.tree));
        EXPECT_EQ(quick, full) << before;
    }
}
