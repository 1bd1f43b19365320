#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/ComplexCommands.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/ValueType.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/support/EntryFixture.h"

using namespace castest;

#define ARCCOS "cos\xED\xFC"
#define ARCTAN "tan\xED\xFC"

namespace {

class ComplexExpandTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        set_complex_result_ok(1);
    }
    void TearDown() override {
        set_complex_result_ok(0);
        EntryTest::TearDown();
    }
    static alg_expr_node* I() { return Cx(Int("0"), Int("1")); }
    static alg_expr_node* Pair(alg_expr_node* re, alg_expr_node* im) { return N(TAG_COMPLEX_POWER, {re, im}); }
};

// Guards the pair arithmetic: products, powers and roots of complex values
// with symbolic parts come out as (real part, imaginary part).
TEST_F(ComplexExpandTest, PairArithmetic) {
    struct Case {
        alg_expr_node* (*rule)(alg_expr_node*);
        alg_expr_node* in;
        const char* out;
    };
    const Case cases[] = {
        // (x + 2i)(y - i) = (x y + 2) + (2 y - x) i
        {alg_scomplex_times, N(TAG_TIMES, {Pair(Sym("x"), Int("2")), Pair(Sym("y"), Int("-1"))}),
         "(#118 (+ 2 (* y x)) (+ (* 2 y) (* -1 x)))"},
        // sqrt(3 + 4i) = 2 + i
        {alg_scomplex_power, N(TAG_POWER, {Cx(Int("3"), Int("4")), Rat("1", "2")}), "(c 2 1)"},
        // nine factors multiplied out, ten through e^(10 ln(1 + i))
        {alg_scomplex_power, N(TAG_POWER, {Cx(Int("1"), Int("1")), Int("9")}), "(c 16 16)"},
        {alg_scomplex_power, N(TAG_POWER, {Cx(Int("1"), Int("1")), Int("10")}), "(c 0 32)"},
        // (1 + i)^-2 = conj(2i)/4 = -i/2
        {alg_scomplex_power, N(TAG_POWER, {Cx(Int("1"), Int("1")), Int("-2")}), "(c 0 -1/2)"},
        {alg_scomplex_tan, N(TAG_TAN, {Pair(Int("0"), Sym("b"))}), "(#118 0 (#29 b))"},
        {alg_scomplex_sin, N(TAG_SIN, {Pair(Sym("a"), Sym("b"))}), "(#118 (* (#28 b) (#21 a)) (* (#27 b) (#22 a)))"},
        {alg_scomplex_arcsin, N(TAG_ARCSIN, {Int("2")}), "(#118 (* 1/2 pi) (* -1 (#19 (+ 2 (^ 3 1/2)))))"},
        {alg_scomplex_arcsin, N(TAG_ARCSIN, {Int("-2")}), "(#118 (* -1/2 pi) (#19 (+ 2 (^ 3 1/2))))"},
        {alg_scomplex_arg, N(TAG_ARG, {Int("0")}), "(err 251)"},
        {alg_scomplex_arg, N(TAG_ARG, {Pair(Int("0"), Int("0"))}), "(err 251)"},
        // the pair is made ordinary and multiplied by the infinity
        {alg_scomplex_times, N(TAG_TIMES, {Pair(Sym("x"), Int("1")), alg_infinity()}), "(* (inf 1) (+ (c 0 1) x))"},
    };
    for (const Case& c : cases) {
        const std::string in = Text(c.in);
        EXPECT_EQ(TextFree(c.rule(c.in)), c.out) << in;
    }
}

// Guards the logarithm of a value known negative: ln(-x) for a positive x
// is the pair (ln x, pi).
TEST_F(ComplexExpandTest, LogOfNegative) {
    alg_expr_node* x = Sym("x");
    alg_symbol_assumptions(x) |= ALG_ASSUME_POSITIVE;
    alg_expr_node* minusX = alg_evaluate(N(TAG_TIMES, {Int("-1"), x}));
    EXPECT_EQ(TextFree(alg_scomplex_ln(N(TAG_LN, {minusX}))), "(#118 (#19 x) pi)");
}

// Guards the commands as typed. cExpand answers re + i*im in that order,
// and in real mode still computes with complex symbols, as the command asks.
TEST_F(ComplexExpandTest, Commands) {
    ExpectRows({
        {"re(3+4" CT_I ")", "error 17", "3"},
        {"im(3+4" CT_I ")", "error 17", "4"},
        {"re(x)", "x", "(#171 x)"},
        {"im(x)", "0", "(#172 x)"},
        {"im(x=2+" CT_I ")", "error 17", "(#70 (#172 x) 1)"},
        {"cExpand((x+" CT_I ")^2)", "error 17", "(+ (+ -1 (^ x 2)) (* (c 0 2) x))"},
        {"cExpand(conjg(x))", "x", "(+ (#171 x) (* (c 0 -1) (#172 x)))"},  // x is real in real mode
        {"cExpand(max(x,1))", "(#99 x 1)", "(#99 x 1)"},
        {"cExpand(sin(x+y*" CT_I "))", "error 17", "(+ (* (#28 y) (#21 x)) (* (c 0 1) (#27 y) (#22 x)))"},
        {"cExpand(" CT_E "^(x+" CT_I "))", "error 17", "(+ (* (#22 1) (^ e x)) (* (c 0 1) (#21 1) (^ e x)))"},
        {"cExpand(" ARCCOS "(3))", "error 17", "(* (c 0 1) (#19 (+ 3 (* 2 (^ 2 1/2)))))"},
        {"cExpand(" ARCTAN "(x+" CT_I "))", "error 17",
         "(+ (* 1/2 (+ (* 1/2 pi (#15 x)) (#26 (* 1/2 x)))) (* (c 0 -1/2) (+ (* -1/2 (#19 (+ 4 (^ x 2)))) (#19 (#16 x)))))"},
        {"cExpand({x*" CT_I ",1/(1+" CT_I ")})", "error 17", "(list (* (c 0 1) x) (c 1/2 -1/2))"},
        {"cExpand(x<y)", "error 43", "error 43"},
        {"compToTrig(-2)", "-2", "-2"},
        {"compToTrig(2" CT_I ")", "error 17", "(#91 2 (+ (#89 (#22 (* 1/2 pi))) (* (#89 (#21 (* 1/2 pi))) (c 0 1))))"},
        {"compToPol(1+" CT_I ")", "error 17", "(#91 (^ 2 1/2) (#90 (^ e (* (#89 (c 0 1/4)) pi))))"},
        {"compToPol(3)", "3", "3"},
    });
}

// Guards the angle units: compToPol keeps its operand in degrees and grads
// and asks the output for the polar notation; compToTrig converts.
TEST_F(ComplexExpandTest, AngleUnits) {
    EXPECT_EQ(EntryIn("compToPol(1+" CT_I ")", CplxMode, Degree), "(#188 (^ 2 1/2) 45)");
    EXPECT_EQ(EntryIn("compToTrig(-2)", CplxMode, Degree), "-2");
    // The output shows the angle back in the unit of the set-up.
    EXPECT_EQ(EntryIn("compToTrig(" CT_I ")", CplxMode, Degree), "(+ (#89 (#22 90)) (* (#89 (#21 90)) (c 0 1)))");
    EXPECT_EQ(EntryIn("compToTrig(-" CT_I ")", CplxMode, Grad), "(+ (#89 (#22 -100)) (* (#89 (#21 -100)) (c 0 1)))");

    SetGSETUP_FLAG(GSETUP_ANGLE, Degree);
    set_complex_r_theta_mode(0);
    EXPECT_EQ(TextFree(alg_comp_to_exp(N(TAG_COMP_TO_POL, {Cx(Int("1"), Int("1"))}))), "(c 1 1)");
    EXPECT_EQ(get_complex_r_theta_mode(), 1);
    EXPECT_EQ(TextFree(alg_comp_to_trig(N(170, {Cx(Int("1"), Int("1"))}))),
              "(#91 (^ 2 1/2) (+ (#89 (#22 (* 1/4 pi))) (* (#89 (#21 (* 1/4 pi))) (c 0 1))))");
    EXPECT_EQ(get_complex_r_theta_mode(), 0);
}

// Guards the polar notation: outside radians compToPol answers r∠θ with θ
// in the unit of the set-up, from a quarter turn below the axis to three
// quarters above; a polar input is the complex number it names and comes
// back in the same notation. Real mode takes only real values, a symbol has
// no polar form, and a one-operand marker stands only in a vector.
TEST_F(ComplexExpandTest, PolarNotation) {
    const struct {
        const char* input;
        Mode mode;
        Angle angle;
        bool decimal;
        const char* result;
    } cases[] = {
        {"compToPol(1+" CT_I ")", CplxMode, Grad, false, "(#188 (^ 2 1/2) 50)"},
        {"compToPol(-1-" CT_I ")", CplxMode, Degree, false, "(#188 (^ 2 1/2) 225)"},
        {"compToPol(-3" CT_I ")", CplxMode, Degree, false, "(#188 3 -90)"},
        {"compToPol(1+" CT_I "*\xEE\x50(3))", CplxMode, Degree, false, "(#188 2 60)"},
        {"compToPol(-2)", RealMode, Degree, false, "(#188 2 180)"},
        {"compToPol(0)", CplxMode, Degree, false, "0"},
        {"compToPol({" CT_I ",2})", CplxMode, Degree, false, "(list (#188 1 90) (#188 2 0))"},
        {"compToPol(3+4" CT_I ")", CplxMode, Degree, true, "(#188 5 5.3130102354156E1)"},
        {"compToPol(1+" CT_I ")", RealMode, Degree, false, "error 17"},
        {"\xEE\x0B(2,90)*2", CplxMode, Degree, false, "(#188 4 90)"},
        {"\xEE\x0B(2,90)", RealMode, Degree, false, "error 17"},
        {"\xEE\x0B(2," CT_PI "/2)", CplxMode, Radian, false, "(#188 2 (* 1/2 pi))"},
        {"re(\xEE\x0B(2," CT_PI "/2))", CplxMode, Radian, false, "0"},
        {"\xEE\x0B(2," CT_PI "/2)-2" CT_I, CplxMode, Radian, false, "0"},
        {"\xEE\x0B(45)", CplxMode, Degree, false, "error 43"},
        {"compToPol(1+" CT_I ")", CplxMode, Radian, false, "(#91 (^ 2 1/2) (#90 (^ e (* (#89 (c 0 1/4)) pi))))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryIn(c.input, c.mode, c.angle, c.decimal), c.result) << c.input << " angle " << c.angle;
}

// Guards the value type: a negative base under a fractional power is not
// real whether or not comparisons may decide.
TEST_F(ComplexExpandTest, ValueType) {
    alg_expr_node* root = N(TAG_POWER, {Int("-8"), Rat("1", "3")});
    EXPECT_EQ(alg_expression_type(root, 1), 1);
    EXPECT_EQ(alg_expression_type(root, 0), 1);
    alg_delete(root);
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(alg_expression_type(x, 0), 2);
    alg_symbol_assumptions(x) |= ALG_ASSUME_REAL;
    EXPECT_EQ(alg_expression_type(x, 0), 0);
    alg_delete(x);
}

// Guards cExpand's switch of the result mode: an error in the middle of the
// expansion must not leave complex results on for later calculations.
TEST_F(ComplexExpandTest, ResultModeComesBackAfterError) {
    set_complex_result_ok(0);
    alg_set_evalnode_callback([](alg_expr_node*) -> alg_expr_node* {
        if (get_complex_result_ok()) do_error(1);
        return nullptr;
    });
    const int code = alg_run_guarded([] {
        alg_delete(alg_evaluate(N(TAG_CEXPAND, {N(TAG_SIN, {N(TAG_PLUS, {Sym("x"), Sym("y")})})})));
    });
    alg_reset_callbacks();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(get_complex_result_ok(), 0);
}

// Guards the assistant's split into real and imaginary parts: only the
// complex factors are multiplied out, the others stay as the user wrote
// them (an integer over an integer as an unreduced fraction).
TEST_F(ComplexExpandTest, AssistantSplitKeepsFactors) {
    alg_set_assistant_calc_ok();
    alg_set_evaluate_mode(1);
    alg_expr_node *re = nullptr, *im = nullptr;
    alg_split_re_im(N(TAG_TIMES, {Int("2"), Sym("b"), Cx(Int("0"), Int("3")), Sym("c")}), &re, &im);
    EXPECT_EQ(TextFree(re), "0");
    EXPECT_EQ(TextFree(im), "(* 2 b c 3)");
    alg_split_re_im(N(TAG_TIMES, {Int("2"), N(TAG_POWER, {Int("4"), Int("-1")}), Cx(Int("1"), Int("1"))}), &re, &im);
    EXPECT_EQ(TextFree(re), "2/4");
    EXPECT_EQ(TextFree(im), "2/4");
    alg_set_evaluate_mode(0);
    alg_clear_assistant_calc_ok();
}

} // namespace
