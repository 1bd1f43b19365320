/*
 * Evaluates small hand-built trees and compares the results as prefix text, then checks the
 * structural order and the tree walkers. In that text a tag may appear as its number, so a sine
 * prints as #21. Evaluation takes over the tree it is given, so a test goes on with the returned
 * pointer only; Text leaves a tree alive, TextFree also releases it. Callbacks and the verify flag
 * are state shared by all calls, which is why the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;

class EvaluatorTest : public CasTest {
protected:
    // A verify flag left at 2 would make x and abs(x) compare as the same in later tests, and a
    // callback left in place would still see their nodes.
    void TearDown() override {
        alg_reset_callbacks();
        alg_set_verify_flag(0);
        CasTest::TearDown();
    }
    // The operands become part of the new node, so deleting the root releases them too. An empty
    // list gives a node without operands, the damaged form that one test below needs.
    static alg_expr_node* node(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (alg_expr_node* op : ops) alg_append(n, op);
        return n;
    }
};

TEST_F(EvaluatorTest, OperandsFirstThenTheHandler) {
    alg_expr_node* t = node(TAG_LIST, {node(TAG_PLUS, {Int("1"), Int("2")}), node(TAG_TIMES, {Int("2"), Sym("x"), Int("3")})});
    // Set by hand, so that the check below sees the flag being cleared and not merely absent. The
    // plain assignment also leaves ALG_FINAL out, which would stop the evaluation.
    t->flags = ALG_NUMERIC;
    t = alg_evaluate(t);
    EXPECT_EQ(Text(t), "(list 3 (* 6 x))");
    EXPECT_FALSE(alg_is_numeric_flag(t));  // lists clear it
    alg_delete(t);
    EXPECT_EQ(alg_evaluate(nullptr), nullptr);
    // A fatal error in an operand replaces the whole node.
    alg_expr_node* bad = node(TAG_SIN, {node(TAG_PLUS, {Int("1"), alg_create_error_node(16)})});
    EXPECT_EQ(TextFree(alg_evaluate(bad)), "(err 16)");
    // Tags without a handler come back unchanged; final nodes are not touched.
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_SIN, {Int("2")}))), "(#21 2)");
    alg_expr_node* frozen = node(TAG_PLUS, {Int("1"), Int("2")});
    // ALG_FINAL keeps the sum from folding to 3, while the substitution mark is still taken off,
    // so exactly ALG_FINAL remains afterwards.
    frozen->flags = ALG_FINAL | ALG_SUBSTITUTED;
    frozen = alg_evaluate(frozen);
    EXPECT_EQ(Text(frozen), "(+ 1 2)");
    EXPECT_EQ(frozen->flags, ALG_FINAL);
    alg_delete(frozen);
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_DERIV1_MARK, {Int("2")}))), "(err 2)");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_DERIV1_MARK, {Sym("y")}))), "(#93 y)");
    // The wrapper gives back its first operand and drops the rest: of 5 and 6 only 5 is left.
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_RESULT_WRAPPER, {Int("5"), Int("6")}))), "5");
    EXPECT_EQ(TextFree(alg_apply_unary_tag(TAG_TOFRAC, Real("0.5"))), "1/2");
}

TEST_F(EvaluatorTest, NodesWithoutTheOperandsTheyNeedBecomeErrors) {
    // A damaged flat tree can hold such nodes; their handlers have nothing
    // to give back, and a null operand would bring down the rule above.
    for (uint8_t tag : {TAG_RESULT_WRAPPER, TAG_PROTECT, TAG_UNPROTECT, TAG_APPROX, TAG_TOFRAC})
        EXPECT_EQ(TextFree(alg_evaluate(node(tag, {}))), "(err 2)") << int(tag);
    // The empty wrapper turns into error 2 first, and that error replaces the power before its
    // rule could read the exponent.
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_POWER, {Int("-7"), node(TAG_RESULT_WRAPPER, {})}))), "(err 2)");
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_LIST, {Int("1"), node(TAG_RESULT_WRAPPER, {})}))), "(err 2)");
}

namespace {
// The start value -1 is neither flag state, so a handler that is never reached fails the test too.
int g_seenInsideSolve = -1;
int g_seenInsideLn = -1;
alg_expr_node* recordingNodeCallback(alg_expr_node* n) {
    if (n->tag == TAG_SOLVE) g_seenInsideSolve = is_inside_solve();
    if (n->tag == TAG_LN) g_seenInsideLn = is_inside_ln_log();
    return nullptr;
}
// A callback that returns a replacement has taken over the node it was given and must delete it;
// null means that evaluation goes on as usual. Here x becomes 42, so x + 1 gives 43.
alg_expr_node* replacingCallback(alg_expr_node* n) {
    if (n->tag != TAG_SYMBOL) return nullptr;
    alg_delete(n);
    return alg_from_byte(42);
}
} // namespace

TEST_F(EvaluatorTest, ContextFlagsAndCallbacks) {
    alg_set_evalnode_callback(recordingNodeCallback);
    EXPECT_EQ(alg_get_evalnode_callback(), recordingNodeCallback);
    alg_delete(alg_evaluate(node(TAG_SOLVE, {Sym("x"), Sym("x")})));
    EXPECT_EQ(g_seenInsideSolve, 1);  // solve's handler runs with its flag set
    EXPECT_EQ(is_inside_solve(), 0);
    alg_delete(alg_evaluate(node(TAG_LN, {Sym("x")})));
    EXPECT_EQ(g_seenInsideLn, 0);  // cleared before the other handlers
    alg_reset_callbacks();
    EXPECT_EQ(alg_get_evalnode_callback(), nullptr);
    alg_set_eval_callback(replacingCallback);
    EXPECT_EQ(TextFree(alg_evaluate(node(TAG_PLUS, {Sym("x"), Int("1")}))), "43");
}

TEST_F(EvaluatorTest, StructuralOrder) {
    struct Case { alg_expr_node *a, *b; int order; };
    // The kind of number counts before its value: the integer 5 sorts before the real 1, and the
    // real 2 before the fraction 1/2. With equal leading operands the longer sum comes later.
    Case cases[] = {
        {Int("1"), Int("2"), -1},
        {Int("5"), Cx(Int("0"), Int("1")), 1},
        {Int("5"), Real("1"), -1},
        {Real("2"), Rat("1", "2"), -1},
        {Sym("a"), Sym("b"), 1},  // other names in reverse name order
        {Sym("x"), Sym("b"), 1},  // coordinate names last
        {Sym("A"), Sym("a"), 1},
        {Sym("b"), exCreateString2("s"), -1},
        {exCreateString2("ab"), exCreateString2("abc"), -1},
        {node(TAG_SIN, {Sym("x")}), Sym("x"), 1},
        {node(TAG_SIN, {Sym("x")}), node(TAG_COS, {Sym("x")}), -1},
        {node(TAG_PLUS, {Sym("x"), Int("1")}), node(TAG_PLUS, {Sym("x")}), 1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(alg_compare(c.a, c.b), c.order) << Text(c.a) << " vs " << Text(c.b);
        alg_delete(c.a);
        alg_delete(c.b);
    }
    EXPECT_EQ(sycmp("!ab", "x"), -1);
    EXPECT_EQ(sycmp("a1", "ab"), 1);  // letters before digits
    // The name may be padded with blanks, but a longer name that merely starts with x does not
    // count.
    EXPECT_EQ(symbol_is_ZX_elite("y       "), 1);
    EXPECT_EQ(symbol_is_ZX_elite("xy"), 0);
    EXPECT_EQ(alg_tag_weight(171), 172);
    alg_expr_node* x = Sym("x");
    alg_expr_node* absX = node(TAG_ABS, {Sym("x")});
    EXPECT_EQ(alg_are_same(x, absX), 0);
    alg_set_verify_flag(2);
    EXPECT_EQ(alg_are_same(x, absX), 1);  // symbols match their absolute values
    alg_delete(x);
    alg_delete(absX);
}

TEST_F(EvaluatorTest, TreeQueries) {
    alg_expr_node* t = node(TAG_PLUS, {node(TAG_TIMES, {Int("2"), alg_pi()}), node(TAG_SIN, {Sym("x")})});
    EXPECT_EQ(alg_type_is_present(t, TAG_SIN), 1);
    EXPECT_EQ(alg_type_is_present(t, TAG_REAL), 0);  // pi is not entered
    EXPECT_EQ(alg_type_is_present2(t, TAG_COS, TAG_SYMBOL), 1);
    EXPECT_EQ(alg_nodecount(t), 7);
    EXPECT_EQ(alg_test_map(t, [](const alg_expr_node* n) { return n->tag == TAG_SYMBOL ? 1 : 0; }), 1);
    // The symbol x sits below the sine, two levels down, so the search of the whole tree finds it
    // and the search at the top does not.
    EXPECT_EQ(alg_test_map_top(t, [](const alg_expr_node* n) { return n->tag == TAG_SYMBOL ? 1 : 0; }), 0);
    alg_map1(&t, [](alg_expr_node* n) { return alg_evaluate(n); });
    EXPECT_EQ(Text(t), "(+ (* 2 pi) (#21 x))");
    // The callback owns each operand it receives. When it answers with an error, the whole sum
    // gives way to that error, which is why the map takes the address of the root.
    alg_map1(&t, [](alg_expr_node* n) {
        alg_delete(n);
        return alg_create_error_node(4);
    });
    EXPECT_EQ(TextFree(t), "(err 4)");
    alg_expr_node* err = alg_create_error_node(18);
    // Measured by size, an error loses to any ordinary result, such as the sum of 7 above.
    EXPECT_GT(alg_nodecount(err), 1000000);
    alg_delete(err);
}
