#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Simplify.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using AbsSignumTest = EntryTest;

// Guards exact absolute values: numbers (complex ones by their modulus),
// idempotence, even symmetry, numeric factors taken out, and the values that
// stay open because the sign of a variable is not known.
TEST_F(AbsSignumTest, AbsoluteValues) {
    ExpectRows({
        {"abs(-3)", "3", "3"},
        {"abs(-3/4)", "3/4", "3/4"},
        {"abs(3-4" CT_I ")", "error 17", "5"},
        {"abs(1+" CT_I ")", "error 17", "(^ 2 1/2)"},
        {"abs(abs(x))", "(#16 x)", "(#16 x)"},
        {"abs(-x)", "(#16 x)", "(#16 x)"},
        {"abs(2x)", "(* 2 (#16 x))", "(* 2 (#16 x))"},
        {"abs(2x*y)", "(* 2 (#16 (* y x)))", "(* 2 (#16 (* y x)))"},
        {"abs(signum(x))", "1", "1"},
        {"abs(" CT_PI "-4)", "(+ 4 (* -1 pi))", "(+ 4 (* -1 pi))"},
        {"abs(2+abs(x))", "(+ 2 (#16 x))", "(+ 2 (#16 x))"},
        {"abs(" CT_INF ")", "(inf 1)", "(inf 1)"},
        {"abs(-" CT_INF ")", "(inf 1)", "(inf 1)"},
        {"abs(x^2)", "(#16 (^ x 2))", "(#16 (^ x 2))"},
        {"abs(x^3)", "(#16 (^ x 3))", "(#16 (^ x 3))"},
        {"abs(2^x)", "(^ 2 x)", "(#16 (^ 2 x))"},
    });
}

// Guards the signs that signum decides and the ones it leaves open: zero is
// Undefined, a product keeps one signum node, complex numbers give their
// direction.
TEST_F(AbsSignumTest, Signum) {
    ExpectRows({
        {"signum(0)", "(#85)", "(#85)"},
        {"signum(-7)", "-1", "-1"},
        {"signum(" CT_PI ")", "1", "1"},
        {"signum(1-" CT_PI ")", "-1", "-1"},
        {"signum(-" CT_INF ")", "-1", "-1"},
        {"signum(x*y)", "(#15 (* y x))", "(#15 (* y x))"},
        {"signum(-2x)", "(* -1 (#15 x))", "(* -1 (#15 x))"},
        {"signum(signum(x))", "(#15 x)", "(#15 x)"},
        {"signum(abs(x))", "(#15 (#16 x))", "(#15 (#16 x))"},
        {"signum(abs(" CT_PI "))", "1", "1"},
        {"signum(3+4" CT_I ")", "error 17", "(c 3/5 4/5)"},
        {"signum(x^3)", "(#15 x)", "(^ (#15 x) 3)"},
        {"signum(cosh(x))", "1", "(#15 (#28 x))"},
    });
}

// Guards the all-variables-real assumption of the set-up: an even power of a
// real variable is its own absolute value.
TEST_F(AbsSignumTest, AllVariablesReal) {
    const int saved = GetGSETUP_FLAG(GSETUP_VARIABLE_REAL);
    SetGSETUP_FLAG(GSETUP_VARIABLE_REAL, 1);
    EXPECT_EQ(Entry("abs(x^2)"), "(^ x 2)");
    EXPECT_EQ(Entry("abs(x^4*y^2)"), "(* (^ y 2) (^ x 4))");
    EXPECT_EQ(Entry("abs(x^3)"), "(#16 (^ x 3))");
    SetGSETUP_FLAG(GSETUP_VARIABLE_REAL, saved);
}

// Guards decimal arguments: the sign of a decimal is an exact integer, the
// modulus of a decimal complex number a decimal.
TEST_F(AbsSignumTest, Decimals) {
    EXPECT_EQ(EntryIn("signum(-2.5)", RealMode, Radian, true), "-1");
    EXPECT_EQ(EntryIn("abs(-2.5)", RealMode, Radian, true), "2.5");
    EXPECT_EQ(EntryIn("abs(3.0+4" CT_I ")", CplxMode, Radian, true), "5");
    EXPECT_EQ(EntryIn("signum(1.5" CT_I ")", CplxMode, Radian, true), "(c 0.0 1)");
}

// Guards the assumption marks of a symbol: a variable known positive or
// negative is its own absolute value or its negation.
TEST_F(AbsSignumTest, AssumedSigns) {
    alg_expr_node* p = Sym("p");
    alg_symbol_assumptions(p) = ALG_ASSUME_POSITIVE;
    alg_expr_node* q = Sym("q");
    alg_symbol_assumptions(q) = ALG_ASSUME_NEGATIVE;
    EXPECT_EQ(TextFree(alg_apply_abs(alg_create_unary(TAG_ABS, alg_copy(p)))), "p");
    EXPECT_EQ(TextFree(alg_apply_abs(alg_create_unary(TAG_ABS, alg_copy(q)))), "(* -1 q)");
    EXPECT_EQ(TextFree(alg_apply_signum(alg_create_unary(TAG_SIGNUM, alg_copy(q)))), "-1");
    int type = -1;
    EXPECT_EQ(alg_expression_sign_for_abs_signum(p, &type), 1);
    alg_delete(p);
    alg_delete(q);
}

// Guards signum(0) while a derivative is evaluated at its point: it stays,
// so that the derivative code can decide it afterwards.
TEST_F(AbsSignumTest, SignumOfZeroAtADerivativePoint) {
    set_diff_abs(1);
    EXPECT_EQ(TextFree(alg_numeric_signum(Int("0"))), "(#15 0)");
    set_diff_abs(0);
    EXPECT_EQ(TextFree(alg_numeric_signum(Int("0"))), "(err 251)");
}

// Guards the Pythagorean clean-up: a pair of squares of one argument becomes
// 1, other terms and other arguments stay.
TEST_F(AbsSignumTest, PythagoreanCleanUp) {
    const auto square = [](uint8_t f, const char* v) { return N(TAG_POWER, {N(f, {Sym(v)}), Int("2")}); };
    EXPECT_EQ(TextFree(alg_reduction_trig(N(TAG_PLUS, {square(TAG_SIN, "x"), square(TAG_COS, "x"), Int("1")}))), "2");
    EXPECT_EQ(TextFree(alg_reduction_trig(N(TAG_PLUS, {square(TAG_SIN, "x"), square(TAG_COS, "y")}))),
              "(+ (^ (#21 x) 2) (^ (#22 y) 2))");
}

// Guards the parts of expanded complex values: numbers, sums term by term,
// a product with a complex factor purely imaginary, and a power of a
// complex sum multiplied out by complex expansion.
TEST_F(AbsSignumTest, RealAndImaginaryParts) {
    EXPECT_EQ(TextFree(alg_re(Cx(Int("3"), Int("4")))), "3");
    EXPECT_EQ(TextFree(alg_im(Cx(Int("3"), Int("4")))), "4");
    EXPECT_EQ(TextFree(alg_im(Sym("x"))), "0");
    alg_expr_node* sum = alg_evaluate(N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Cx(Int("0"), Int("2")), Sym("y")})}));
    EXPECT_EQ(TextFree(alg_re(alg_copy(sum))), "x");
    EXPECT_EQ(TextFree(alg_im(sum)), "(* 2 y)");
    EXPECT_EQ(TextFree(alg_im(N(TAG_POWER, {N(TAG_PLUS, {Sym("x"), Cx(Int("0"), Int("1"))}), Int("2")}))),
              "(* 2 x)");
}

// Guards against the abs rule and the trigonometric rewrites handing an
// argument with an integration constant back and forth until the memory
// guard stops the calculation (error 4): the value stays, in every mode.
TEST_F(AbsSignumTest, IntegrationConstantInsideAbs) {
    for (const int complexMode : {0, 1})
        for (const char* text : {"2*e^(i*k)", "2*cos(k)+2*i*sin(k)"}) {
            std::string out;
            const int code = alg_run_guarded([&] {
                alg_expr_node* t = EvalText(text);
                set_complex_result_ok(complexMode);
                alg_expr_node* k = Sym("k");
                alg_expr_node* c = N(TAG_CONST, {Int("1")});
                alg_simple_subst_and_eval(&t, k, c);
                alg_delete(k);
                alg_delete(c);
                out = TextFree(alg_simplify(alg_evaluate(N(TAG_ABS, {t}))));
            });
            EXPECT_EQ(code, 0) << text;
            EXPECT_NE(out.find("#97"), std::string::npos) << text << " -> " << out;
        }
}
