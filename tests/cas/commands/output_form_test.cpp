#include "cas/commands/OutputForm.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/commands/ErrorForcing.h"
#include "cas/commands/NaturalInput.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/support/OutputText.h"

using namespace castest;
using namespace outtest;

namespace {

class OutputForm : public CasTest {
protected:
    void TearDown() override {
        set_output_as_is_flag(0);
        set_complex_result_ok(1);
        set_lite_deparse_flag(0);
        alg_set_verify_flag(0);
        CasTest::TearDown();
    }
    static alg_expr_node* S(const char* n) { return Sym(n); }
    static alg_expr_node* Neg(alg_expr_node* x) { return N(TAG_TIMES, {Int("-1"), x}); }
    static alg_expr_node* Pow(alg_expr_node* b, alg_expr_node* e) { return N(TAG_POWER, {b, e}); }
};

// Wrappers that kept parts of a result unevaluated must not stay in what
// the user is shown or stores: the output form drops them at every depth
// (a held term goes last in its sum).
TEST_F(OutputForm, WrappersGoAtEveryDepth) {
    struct Case {
        alg_expr_node* tree;
        std::string text;
    };
    const Case cases[] = {
        {N(TAG_MOD, {N(TAG_POWER, {N(TAG_INERT, {Int("2")}), Int("3")}), Int("7")}), "(#115 (^ 2 3) 7)"},
        {N(TAG_LIST, {N(TAG_PROTECT, {N(TAG_UNPROTECT, {Sym("x")})}), N(TAG_HELD, {Int("1")})}), "(list x 1)"},
        {N(TAG_PLUS, {N(TAG_RESULT_WRAPPER, {N(TAG_FIXED_PRODUCT, {Int("2"), N(TAG_INERT, {Sym("y")})})}),
                      Int("1")}),
         "(+ 1 (* 2 y))"},
        // Below the rational tag the top node is a number or symbol.
        {Int("5"), "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFree(alg_clean_for_output(c.tree, 1)), c.text);
}

// Two inequalities on a shared side must read as one chain, in rising
// order; anything else must stay an and.
TEST_F(OutputForm, PairsOfInequalitiesBecomeChains) {
    struct Case {
        alg_expr_node* tree;
        const char* text;
    };
    const Case cases[] = {
        {N(TAG_AND, {N(TAG_LESS, {S("x"), Int("3")}), N(TAG_GREATER, {S("x"), Int("1")})}), "1<x<3"},
        {N(TAG_AND, {N(TAG_LESS, {S("a"), S("b")}), N(TAG_LESS, {S("b"), S("c")})}), "a<b<c"},
        {N(TAG_AND, {N(TAG_LESS, {S("b"), S("c")}), N(TAG_LESS, {S("a"), S("b")})}), "a<b<c"},
        {N(TAG_AND, {N(TAG_GREATER, {S("a"), S("b")}), N(TAG_GREATER, {S("b"), S("c")})}), "c<b<a"},
        {N(TAG_AND, {N(TAG_LESS_EQUAL, {S("a"), S("c")}), N(TAG_GREATER, {S("b"), S("c")})}), "a<=c<b"},
        {N(TAG_AND, {N(TAG_LESS, {S("x"), Int("1")}), N(TAG_GREATER, {S("y"), Int("2")})}), "x<1 and y>2"},
        {N(TAG_AND, {N(TAG_LESS, {S("a"), S("b")}), N(TAG_LESS, {S("b"), S("c")}), N(TAG_LESS, {S("c"), S("d")})}),
         "a<b and b<c and c<d"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.tree), c.text);
}

// A decimal that only misses 1 or -1 by rounding noise must show as 1 or -1;
// a real difference must stay.
TEST_F(OutputForm, NearOnesBecomeOnes) {
    EXPECT_EQ(TextFree(alg_clean_fuzzy_one(Real("0.99999999999999"))), "1");
    EXPECT_EQ(TextFree(alg_clean_fuzzy_one(Real("-0.99999999999999"))), "-1");
    EXPECT_EQ(TextFree(alg_clean_fuzzy_one(Real("0.999999"))), Text(Real("0.999999")));
    EXPECT_EQ(TextFree(alg_clean_fuzzy_one(N(TAG_LIST, {Real("1.00000000000001")}))), "(list 1)");
}

// Complex numbers must read as a+b·i with the real part first, and a
// complex result in real mode must be refused with error 17.
TEST_F(OutputForm, ComplexNumbersBecomeSums) {
    struct Case {
        alg_expr_node* tree;
        const char* text;
    };
    const Case cases[] = {
        {Cx(Int("3"), Int("-2")), "3-2·i"}, {Cx(Int("0"), Int("1")), "i"},   {Cx(Int("0"), Int("-1")), "-i"},
        {Cx(Int("4"), Int("0")), "4"},      {Cx(Int("3"), Int("1")), "3+i"}, {Cx(Int("0"), Int("5")), "5·i"},
        {Cx(Rat("1", "2"), Rat("-1", "2")), "1/2-i/2"},
        // i moves behind the other factors of a product.
        {N(TAG_TIMES, {Cx(Int("0"), Int("2")), S("x")}), "2·x·i"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.tree), c.text);
    set_complex_result_ok(0);
    int code = 0;
    alg_expr_node* t = alg_force_errors2(alg_clean_for_output(N(TAG_PLUS, {S("x"), Cx(Int("0"), Int("1"))}), 1), &code);
    EXPECT_EQ(code, 17);
    alg_delete(t);
}

// Negative powers must show as divisions, except powers of e; the constant
// e shows as e^1, which the entry doors read back as e.
TEST_F(OutputForm, NegativePowersBecomeDivisions) {
    struct Case {
        alg_expr_node* tree;
        const char* text;
    };
    const Case cases[] = {
        {Pow(S("x"), Int("-1")), "1/x"},
        {Pow(Int("2"), Int("-1")), "1/2"},
        {Pow(S("x"), Int("-2")), "1/x^2"},
        {Pow(alg_e(), Neg(S("x"))), "e^(-x)"},
        {alg_e(), "e^1"},
        {Pow(alg_e(), Pow(alg_e(), S("x"))), "e^e^x"},
        {N(TAG_TIMES, {S("a"), Pow(S("b"), Int("-1"))}), "a/b"},
        {N(TAG_TIMES, {Rat("2", "3"), S("x")}), "2·x/3"},
        {N(TAG_TIMES, {S("a"), Pow(N(TAG_TIMES, {S("c"), S("d")}), Int("-1")), Pow(S("b"), Int("-2"))}),
         "a/(b^2·c·d)"},
        // One division among plain factors, first, between others or with
        // a number beside it; a decimal exponent -1 too.
        {N(TAG_TIMES, {Pow(S("a"), Int("-1")), S("x")}), "x/a"},
        {N(TAG_TIMES, {S("a"), Pow(S("b"), Int("-1")), S("x")}), "a·x/b"},
        {N(TAG_TIMES, {Int("2"), S("x"), Pow(N(TAG_PLUS, {Pow(S("x"), Int("2")), Int("1")}), Int("-1"))}),
         "2·x/(x^2+1)"},
        {N(TAG_TIMES, {S("a"), Pow(S("b"), Real("-1"))}), "a/b"},
        {N(TAG_TIMES, {Pow(S("b"), Int("-1")), Pow(S("c"), Int("-1"))}), "1/(b·c)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.tree), c.text);
}

// Leading signs must come out where the value allows it (odd functions, odd
// powers) and drop where it does not matter (even ones); a difference must
// read a-b, not (-1)·b+a.
TEST_F(OutputForm, SignsComeOutOfLeadingTerms) {
    struct Case {
        alg_expr_node* tree;
        const char* text;
    };
    const Case cases[] = {
        {N(TAG_SIN, {Neg(S("x"))}), "-sin(x)"},
        {N(TAG_COS, {Neg(S("x"))}), "cos(x)"},
        {N(TAG_ARCCOS, {Neg(S("x"))}), "cos\xED\xFC(-x)"},
        {Pow(Neg(S("x")), Int("3")), "-x^3"},
        {Pow(Neg(S("x")), Int("2")), "x^2"},
        {N(TAG_PLUS, {Neg(S("b")), S("a")}), "a-b"},
        {N(TAG_PLUS, {S("c"), S("b"), S("a")}), "a+b+c"},
        {N(TAG_PLUS, {Int("1"), S("x"), Pow(S("x"), Int("2"))}), "x^2+x+1"},
        {N(TAG_TIMES, {Int("-1"), N(TAG_PLUS, {S("a"), S("b")})}), "-(a+b)"},
        {N(TAG_TIMES, {N(TAG_PLUS, {Int("1"), S("x")}), N(TAG_PLUS, {Int("2"), S("x")})}), "(x+2)·(x+1)"},
        // Sums, products and differences deep inside, or a difference alone.
        {N(TAG_SIN, {N(TAG_PLUS, {S("c"), S("b"), S("a")})}), "sin(a+b+c)"},
        {N(TAG_LN, {N(TAG_TIMES, {Rat("2", "3"), S("x")})}), "ln(2·x/3)"},
        {N(TAG_MINUS, {S("a"), S("b")}), "a-b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Shown(c.tree), c.text);
}

// Factors must come out numbers first, then names, then x, y and z, with
// powers of one base by rising exponent; a negated factor sorts as itself.
TEST_F(OutputForm, FactorOrder) {
    EXPECT_EQ(TextFree(alg_sort_for_output(N(TAG_TIMES, {S("x"), Int("2"), S("b"), S("a")}))), "(* 2 a b x)");
    EXPECT_EQ(TextFree(alg_sort_for_output(
                  N(TAG_TIMES, {Pow(S("x"), Int("2")), Pow(S("x"), Int("-1")), S("x")}))),
              "(* (^ x -1) x (^ x 2))");
    alg_expr_node* a = S("a");
    alg_expr_node* minusA = N(TAG_UNARY_MINUS, {S("a")});
    EXPECT_EQ(alg_compare_for_TIMES(a, minusA), 0);
    alg_delete(a);
    alg_delete(minusA);
}

// With output_as_is_flag the result keeps its order and signs, but still
// loses complex nodes and wrappers and gains divisions.
TEST_F(OutputForm, AsIsKeepsOrderAndSigns) {
    set_output_as_is_flag(1);
    EXPECT_EQ(Shown(N(TAG_PLUS, {S("c"), Neg(S("b")), N(TAG_INERT, {Pow(S("a"), Int("-1"))}),
                                 Cx(Int("1"), Int("1"))})),
              "c-b+1/a+1+i");
    set_output_as_is_flag(0);
    // The as-written mark does the same for one subtree.
    alg_expr_node* kept = N(TAG_PLUS, {S("c"), S("a")});
    kept->flags |= ALG_KEEP_FORM;
    EXPECT_EQ(Shown(N(TAG_LIST, {kept, N(TAG_PLUS, {S("c"), S("a")})})), "{c+a,a+c}");
}

// The natural-display form must carry the parentheses the 2D input needs as
// nodes of their own, and roots as root nodes.
TEST_F(OutputForm, NaturalInputGetsExplicitParentheses) {
    struct Case {
        alg_expr_node* tree;
        const char* text;
    };
    const Case cases[] = {
        {N(TAG_MINUS, {S("a"), N(TAG_PLUS, {S("b"), S("c")})}), "(+ a (#120 (#125 (+ b c))))"},
        {N(TAG_TIMES, {N(TAG_PLUS, {S("a"), S("b")}), S("c")}), "(* (#125 (+ a b)) c)"},
        {N(TAG_FACTORIAL, {N(TAG_PLUS, {S("x"), Int("1")})}), "(#33 (#125 (+ x 1)))"},
        {N(TAG_PERCENT, {N(TAG_TIMES, {Int("2"), S("x")})}), "(#198 (#125 (* 2 x)))"},
        {Pow(S("x"), Rat("1", "2")), "(#173 x)"},
        {Pow(alg_e(), Int("1")), "e"},
        {N(TAG_OR, {S("a"), N(TAG_AND, {S("b"), S("c")})}), "(#76 a (#75 b c))"},
        {N(TAG_AND, {S("a"), N(TAG_OR, {S("b"), S("c")})}), "(#75 a (#125 (#76 b c)))"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFree(alg_clean_for_natural_input(c.tree)), c.text);
    EXPECT_EQ(get_lite_deparse_flag(), 1);
    // In the verify application the logical operands stay bare.
    alg_set_verify_flag(3);
    EXPECT_EQ(TextFree(alg_clean_for_natural_input(N(TAG_AND, {S("a"), N(TAG_OR, {S("b"), S("c")})}))),
              "(#75 a (#76 b c))");
}

} // namespace
