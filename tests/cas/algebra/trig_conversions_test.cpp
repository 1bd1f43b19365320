#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using TrigConversionsTest = EntryTest;

#define INV "\xED\xFC"

// Guards trigToExp: each function to its exponential or logarithmic form,
// arcosh only where its argument is decided against 1 and -1, and in real
// mode nothing that would bring i into the answer.
TEST_F(TrigConversionsTest, TrigToExp) {
    ExpectRows({
        {"trigToExp(sin(x))", "(#21 x)", "(* (c 0 -1/2) (+ (* -1 (^ e (* (c 0 -1) x))) (^ e (* (c 0 1) x))))"},
        {"trigToExp(cos(x))", "(#22 x)", "(* 1/2 (+ (^ e (* (c 0 -1) x)) (^ e (* (c 0 1) x))))"},
        {"trigToExp(tanh(x))", "(* (+ -1 (^ e (* 2 x))) (^ (+ 1 (^ e (* 2 x))) -1))",
         "(* (+ -1 (^ e (* 2 x))) (^ (+ 1 (^ e (* 2 x))) -1))"},
        {"trigToExp(sinh(x))", "(* 1/2 (+ (* -1 (^ e (* -1 x))) (^ e x)))", "(* 1/2 (+ (* -1 (^ e (* -1 x))) (^ e x)))"},
        {"trigToExp(tan" INV "(x))", "(#26 x)", "(* (c 0 1/2) (#19 (* -1 (^ (+ (c 0 -1) x) -1) (+ (c 0 1) x))))"},
        {"trigToExp(tanh" INV "(x))", "(* 1/2 (+ (* -1 (#19 (+ 1 (* -1 x)))) (#19 (+ 1 x))))",
         "(* 1/2 (+ (* -1 (#19 (+ 1 (* -1 x)))) (#19 (+ 1 x))))"},
        {"trigToExp(cosh" INV "(x))", "(#31 x)", "(#31 x)"},
        {"trigToExp(cosh" INV "(-2))", "error 17", "(+ (* (c 0 1) pi) (#19 (+ 2 (^ 3 1/2))))"},
        {"trigToExp(x^2+1)", "(+ 1 (^ x 2))", "(+ 1 (^ x 2))"},
    });
}

// Guards expToTrig: the imaginary part of an exponent goes to cos + i·sin,
// the real part to cosh + sinh, a bare e to sinh(1) + cosh(1).
TEST_F(TrigConversionsTest, ExpToTrig) {
    ExpectRows({
        {"expToTrig(" CT_E "^x)", "(+ (#27 x) (#28 x))", "(+ (#27 x) (#28 x))"},
        {"expToTrig(" CT_E ")", "(+ (#27 1) (#28 1))", "(+ (#27 1) (#28 1))"},
        {"expToTrig(" CT_E "^(" CT_I "x))", "error 17", "(+ (* (c 0 1) (#21 x)) (#22 x))"},
        {"expToTrig(" CT_E "^(-" CT_I "x))", "error 17", "(+ (* (c 0 -1) (#21 x)) (#22 x))"},
        {"expToTrig(" CT_E "^(x+" CT_I "y))", "error 17", "(* (+ (* (c 0 1) (#21 y)) (#22 y)) (+ (#27 x) (#28 x)))"},
        {"expToTrig(2" CT_E "^x)", "(* 2 (+ (#27 x) (#28 x)))", "(* 2 (+ (#27 x) (#28 x)))"},
        // A negative exponent: the sinh rule rewrites its operand, which the cosh still needed.
        {"expToTrig(" CT_E "^(-x))", "(+ (* -1 (#27 x)) (#28 x))", "(+ (* -1 (#27 x)) (#28 x))"},
        {"expToTrig(" CT_E "^x/2-" CT_E "^(-x)/2)", "(#27 x)", "(#27 x)"},
    });
}

// Guards the command checks the rewriting commands share: element by
// element over lists and matrices, sides of equations, refused strings,
// mismatched matrix sums.
TEST_F(TrigConversionsTest, ContainersAndErrors) {
    ExpectRows({
        {"expToTrig({" CT_E "^x,1})", "(list (+ (#27 x) (#28 x)) 1)", "(list (+ (#27 x) (#28 x)) 1)"},
        {"trigToExp([[sinh(x)]])", "(#129 (#129 (* 1/2 (+ (* -1 (^ e (* -1 x))) (^ e x)))))",
         "(#129 (#129 (* 1/2 (+ (* -1 (^ e (* -1 x))) (^ e x)))))"},
        {"expToTrig(" CT_E "^x=y)", "(#70 (+ (#27 x) (#28 x)) y)", "(#70 (+ (#27 x) (#28 x)) y)"},
        {"trigToExp(\"a\")", "error 43", "error 43"},
        {"expToTrig([[1,2]]+[[1,2,3]])", "error 9", "error 9"},
        {"trigToExp([[1,2]]+[[1,2,3]])", "error 9", "error 9"},
    });
}

// Guards the working forms of tExpand and tCollect: the safe conversion
// visits only products, powers and sin and cos themselves, and the splitting
// into real and imaginary parts takes symbols as real.
TEST_F(TrigConversionsTest, WorkingForms) {
    alg_expr_node* sum = alg_evaluate(N(TAG_PLUS, {N(TAG_SIN, {Sym("x")}), Int("1")}));
    const std::string before = Text(sum);
    EXPECT_EQ(TextFree(alg_safe_trig_to_exp(sum)), before);
    EXPECT_EQ(TextFree(alg_safe_trig_to_exp(alg_evaluate(N(TAG_TIMES, {N(TAG_SIN, {Sym("x")}), N(TAG_COS, {Sym("x")})})))),
              "(+ (* (c 0 1/4) (^ e (* (c 0 -2) x))) (* (c 0 -1/4) (^ e (* (c 0 2) x))))");

    alg_expr_node *re = nullptr, *im = nullptr;
    alg_split_re_im(alg_evaluate(N(TAG_PLUS, {Sym("a"), N(TAG_TIMES, {Cx(Int("2"), Int("3")), Sym("b")})})), &re, &im);
    EXPECT_EQ(TextFree(re), "(+ (* 2 b) a)");
    EXPECT_EQ(TextFree(im), "(* 3 b)");
}
