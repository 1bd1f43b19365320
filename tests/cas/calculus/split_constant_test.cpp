#include <gtest/gtest.h>

#include "cas/calculus/SplitConstant.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

class SplitConstantTest : public StartedCasTest {
protected:
    // The constant and dependent factors of e in x (e evaluated first
    // unless raw).
    static std::string Split(alg_expr_node* e, bool raw = false) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* c = nullptr;
        alg_expr_node* d = nullptr;
        alg_delete(alg_split_constant_top(raw ? e : alg_evaluate(e), x, &c, &d, split_test_var));
        alg_delete(x);
        return TextFree(c) + " | " + TextFree(d);
    }
    static int split_test_var(const alg_expr_node* piece, const alg_expr_node* x) {
        return alg_is_present(x, piece);
    }
};

// Guards the split: factors free of x go to the constant side, integer
// powers split their bases, and roots split only off a positive part.
TEST_F(SplitConstantTest, ConstantAndDependentFactors) {
    EXPECT_EQ(Split(N(TAG_TIMES, {Sym("a"), Sym("b")})), "(* b a) | 1");
    EXPECT_EQ(Split(Sym("x")), "1 | x");
    EXPECT_EQ(Split(N(TAG_POWER, {N(TAG_TIMES, {Sym("x"), N(TAG_POWER, {Sym("y"), Int("-1")})}), Int("2")})),
              "(^ y -2) | (^ x 2)");
    EXPECT_EQ(Split(N(TAG_POWER, {N(TAG_TIMES, {Int("4"), Sym("x")}), N(TAG_RATIONAL, {Int("1"), Int("2")})})),
              "2 | (^ x 1/2)");
    EXPECT_EQ(Split(N(TAG_TIMES, {Int("3"), Sym("a"), N(TAG_POWER, {Sym("x"), Int("2")}), N(TAG_SIN, {Sym("x")}),
                                  N(TAG_POWER, {N(TAG_TIMES, {Int("2"), Sym("b")}), Int("-1")})})),
              "(* 3/2 (^ b -1) a) | (* (^ x 2) (#21 x))");
}

// Guards roots: in real mode (-2x)^(1/2) has no positive part to split
// off; 4 is split off (4x)^(1/2) in either mode.
TEST_F(SplitConstantTest, RealModeRootStaysWhole) {
    const int saved = get_complex_result_ok();
    set_complex_result_ok(0);
    EXPECT_EQ(Split(N(TAG_POWER, {N(TAG_TIMES, {Int("-2"), Sym("x")}), N(TAG_RATIONAL, {Int("1"), Int("2")})}), true),
              "1 | (^ (* -2 x) 1/2)");
    set_complex_result_ok(1);
    EXPECT_EQ(Split(N(TAG_POWER, {N(TAG_TIMES, {Int("4"), Sym("x")}), N(TAG_RATIONAL, {Int("1"), Int("2")})}), true),
              "2 | (^ x 1/2)");
    set_complex_result_ok(saved);
}
