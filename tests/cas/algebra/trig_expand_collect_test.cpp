#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using TrigExpandCollectTest = EntryTest;

// Guards tExpand: sums and integer multiples in sin and cos opened through
// the exponential form, tangents through their own addition and
// multiple-angle formulas, everything else left alone.
TEST_F(TrigExpandCollectTest, Expand) {
    ExpectRows({
        {"tExpand(sin(a+b))", "(+ (* (#21 b) (#22 a)) (* (#22 b) (#21 a)))",
         "(+ (* (#21 b) (#22 a)) (* (#22 b) (#21 a)))"},
        {"tExpand(cos(2x))", "(+ (* -1 (^ (#21 x) 2)) (^ (#22 x) 2))", "(+ (* -1 (^ (#21 x) 2)) (^ (#22 x) 2))"},
        {"tExpand(cos(a-b))", "(+ (* (#21 b) (#21 a)) (* (#22 b) (#22 a)))",
         "(+ (* (#21 b) (#21 a)) (* (#22 b) (#22 a)))"},
        {"tExpand(sin(2x))", "(* 2 (#21 x) (#22 x))", "(* 2 (#21 x) (#22 x))"},
        {"tExpand(cos(3x))", "(+ (* -3 (^ (#21 x) 2) (#22 x)) (^ (#22 x) 3))",
         "(+ (* -3 (^ (#21 x) 2) (#22 x)) (^ (#22 x) 3))"},
        {"tExpand(tan(a+b))", "(* -1 (^ (+ -1 (* (#23 b) (#23 a))) -1) (+ (#23 b) (#23 a)))",
         "(* -1 (^ (+ -1 (* (#23 b) (#23 a))) -1) (+ (#23 b) (#23 a)))"},
        {"tExpand(tan(2x))", "(* -2 (^ (+ -1 (^ (#23 x) 2)) -1) (#23 x))",
         "(* -2 (^ (+ -1 (^ (#23 x) 2)) -1) (#23 x))"},
        {"tExpand(tan(3x))", "(* (^ (+ -1 (* 3 (^ (#23 x) 2))) -1) (+ (* -3 (#23 x)) (^ (#23 x) 3)))",
         "(* (^ (+ -1 (* 3 (^ (#23 x) 2))) -1) (+ (* -3 (#23 x)) (^ (#23 x) 3)))"},
        {"tExpand(sinh(x+y))", "(#27 (+ y x))", "(#27 (+ y x))"},
        {"tExpand(x+1)", "(+ 1 x)", "(+ 1 x)"},
        {"tExpand(sin(x)=cos(y+z))", "(#70 (#21 x) (+ (* -1 (#21 z) (#21 y)) (* (#22 z) (#22 y))))",
         "(#70 (#21 x) (+ (* -1 (#21 z) (#21 y)) (* (#22 z) (#22 y))))"},
        {"tExpand({sin(2x),5})", "(list (* 2 (#21 x) (#22 x)) 5)", "(list (* 2 (#21 x) (#22 x)) 5)"},
        {"tExpand([[cos(2x)]])", "(#129 (#129 (+ (* -1 (^ (#21 x) 2)) (^ (#22 x) 2))))",
         "(#129 (#129 (+ (* -1 (^ (#21 x) 2)) (^ (#22 x) 2))))"},
        {"tExpand(\"a\")", "error 43", "error 43"},
    });
    // In complex mode i inside an angle stays a number: its sine and cosine
    // are evaluated, not multiplied into the exponentials.
    EXPECT_EQ(Entry("tExpand(sin(x+" CT_I "))", CplxMode), "(+ (* (c 0 1) (#27 1) (#22 x)) (* (#28 1) (#21 x)))");
}

// Guards tExpand in degrees and grads: a multiple angle arrives there as a
// product with pi/180 (or pi/200) and was left whole; it opens as in
// radians, and a constant angle is still evaluated in the mode's unit.
TEST_F(TrigExpandCollectTest, ExpandInDegreesAndGrads) {
    for (const char* input : {"tExpand(sin(2x))", "tExpand(cos(3x))", "tExpand(sin(2x)+cos(2y))", "tExpand(sin(2x*y))",
                              "tExpand(cos(2x)^2)", "tExpand(sin(a+b))"}) {
        const std::string radians = EntryIn(input, RealMode, Radian);
        EXPECT_EQ(EntryIn(input, RealMode, Degree), radians) << input;
        EXPECT_EQ(EntryIn(input, RealMode, Grad), radians) << input;
        EXPECT_EQ(EntryIn(input, CplxMode, Degree), radians) << input;
    }
    EXPECT_EQ(EntryIn("tExpand(sin(x+30))", RealMode, Degree), EntryIn("(cos(x)+3^(1/2)*sin(x))/2", RealMode, Degree));
    EXPECT_EQ(EntryIn("tExpand(sin(2x+90))", RealMode, Degree), EntryIn("cos(x)^2-sin(x)^2", RealMode, Degree));
    EXPECT_EQ(EntryIn("tExpand(sin(60))", RealMode, Degree), EntryIn("3^(1/2)/2", RealMode, Degree));
}

// Guards tCollect: products and powers of sines and cosines gathered into
// functions of combined angles, tangents through sin/cos first, powers of
// other bases left as they are.
TEST_F(TrigExpandCollectTest, Collect) {
    ExpectRows({
        {"tCollect(sin(x)*cos(x))", "(* 1/2 (#21 (* 2 x)))", "(* 1/2 (#21 (* 2 x)))"},
        {"tCollect(sin(x)^2)", "(* -1/2 (+ -1 (#22 (* 2 x))))", "(* -1/2 (+ -1 (#22 (* 2 x))))"},
        {"tCollect(cos(x)^2-sin(x)^2)", "(#22 (* 2 x))", "(#22 (* 2 x))"},
        {"tCollect(sin(x)^3)", "(* 1/4 (+ (* -1 (#21 (* 3 x))) (* 3 (#21 x))))",
         "(* 1/4 (+ (* -1 (#21 (* 3 x))) (* 3 (#21 x))))"},
        {"tCollect(sin(x)*cos(y))", "(* 1/2 (+ (#21 (+ (* -1 y) x)) (#21 (+ y x))))",
         "(* 1/2 (+ (#21 (+ (* -1 y) x)) (#21 (+ y x))))"},
        {"tCollect((sin(x)+cos(x))^2)", "(+ 1 (#21 (* 2 x)))", "(+ 1 (#21 (* 2 x)))"},
        {"tCollect(tan(x)*cos(x))", "(#21 x)", "(#21 x)"},
        {"tCollect(1/(sin(x)*cos(x)))", "(* 2 (^ (#21 (* 2 x)) -1))", "(* 2 (^ (#21 (* 2 x)) -1))"},
        {"tCollect(x^5*sin(x)^2)", "(* 1/2 (+ (* -1 (#22 (* 2 x)) (^ x 5)) (^ x 5)))",
         "(* 1/2 (+ (* -1 (#22 (* 2 x)) (^ x 5)) (^ x 5)))"},
        {"tCollect({sin(x)*cos(x),1})", "(list (* 1/2 (#21 (* 2 x))) 1)", "(list (* 1/2 (#21 (* 2 x))) 1)"},
        {"tCollect([[sin(x)^2]])", "(#129 (#129 (* -1/2 (+ -1 (#22 (* 2 x))))))",
         "(#129 (#129 (* -1/2 (+ -1 (#22 (* 2 x))))))"},
        {"tCollect([[1,2]]+[[1,2,3]])", "error 9", "error 9"},
    });
}

// Guards the sums the tangent formulas are built from: every k-subset's
// product summed once.
TEST_F(TrigExpandCollectTest, SubsetProducts) {
    alg_expr_node* list = N(TAG_LIST, {Sym("a"), Sym("b"), Sym("c")});
    EXPECT_EQ(TextFree(alg_combination_sub(list, 0, 0)), "1");
    EXPECT_EQ(TextFree(alg_combination_sub(list, 0, 2)), "(+ (* c b) (* c a) (* b a))");
    EXPECT_EQ(TextFree(alg_combination_sub(list, 1, 2)), "(* c b)");
    EXPECT_EQ(TextFree(alg_combination_sub(list, 2, 2)), "0");
    alg_delete(list);
}

// Guards the composite flag of tCollect: it holds only while the command
// runs, and a break in the middle of the work does not leave it set for the
// next entries.
TEST_F(TrigExpandCollectTest, CompositeFlagComesBack) {
    EXPECT_EQ(Entry("tCollect(sin(x)*cos(x))"), "(* 1/2 (#21 (* 2 x)))");
    EXPECT_EQ(get_composite(), 0);
    alg_set_evalnode_callback([](alg_expr_node*) -> alg_expr_node* {
        if (get_composite()) do_error(1);
        return nullptr;
    });
    const int code = alg_run_guarded([] {
        alg_delete(alg_evaluate(N(TAG_TCOLLECT, {alg_evaluate(N(TAG_TIMES, {N(TAG_SIN, {Sym("x")}), N(TAG_COS, {Sym("x")})}))})));
    });
    alg_reset_callbacks();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(get_composite(), 0);
}

// Guards the amplitude-phase form: a sine and a cosine of one angle with
// numeric coefficients become one shifted sine, the shift moved by pi when
// the sine's coefficient is negative.
TEST_F(TrigExpandCollectTest, AmplitudePhase) {
    auto wave = [](const char* a, const char* b) {
        return TextFree(alg_combined_trig_func(alg_evaluate(N(
            TAG_PLUS, {N(TAG_TIMES, {Int(a), N(TAG_SIN, {Sym("x")})}), N(TAG_TIMES, {Int(b), N(TAG_COS, {Sym("x")})})}))));
    };
    EXPECT_EQ(wave("1", "1"), "(* (^ 2 1/2) (#21 (+ (* 1/4 pi) x)))");
    EXPECT_EQ(wave("-1", "1"), "(* (^ 2 1/2) (#21 (+ (* 3/4 pi) x)))");
    EXPECT_EQ(wave("3", "0"), "(* 3 (#21 x))");
}
