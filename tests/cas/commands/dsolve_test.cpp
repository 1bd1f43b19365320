#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/Derivative.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/CasTestText.h"
#include "cas/support/CheckedHeap.h"
#include "cas/support/EntryFixture.h"
#include "numbers/DoubleBackend.h"

namespace {

// Values the constants and the symbols a, b, c of an expected answer take
// at the sample points.
constexpr double kConst[3] = {1.3, -0.7, 0.4};

class DsolveTest : public EntryTest {
protected:
    // The answer of a line, as a heap tree, counted from const(1).
    static alg_expr_node* Answer(const std::string& text) {
        set_const_number(1);
        return EvalText(text.c_str());
    }

    // e (borrowed) at x = xv with const(k) and the k-th of a, b, c set to
    // the sample constants; NaN when it is not a real number there.
    static double ValueAt(const alg_expr_node* e, double xv) {
        alg_expr_node* v = alg_copy(e);
        const char* names[3] = {"a", "b", "c"};
        for (int k = 0; k < 3; ++k) {
            obcd ck;
            DoubleToNormalOBCD(&ck, kConst[k]);
            alg_expr_node* c = alg_create_unary_nonnumber(TAG_CONST, alg_from_short(static_cast<int16_t>(k + 1)));
            c->flags |= ALG_FINAL;
            alg_expr_node* num = exCreateReal(ck);
            alg_simple_subst(&v, c, num);
            alg_expr_node* s = exCreateSymbol(names[k]);
            alg_simple_subst(&v, s, num);
            alg_delete(s);
            alg_delete(c);
            alg_delete(num);
        }
        obcd xo;
        DoubleToNormalOBCD(&xo, xv);
        alg_expr_node* xs = exCreateSymbol("x");
        alg_expr_node* xn = exCreateReal(xo);
        alg_safe_subst_and_eval(&v, xs, xn);
        alg_delete(xs);
        alg_delete(xn);
        v = alg_approximate(alg_evaluate(v));
        double out = NAN;
        if (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL) {
            alg_expr_node* r = alg_approximate(alg_copy(v));
            if (r->tag == TAG_REAL) {
                const obcd o = alg_real_of(r);
                out = NormalOBCDToDouble(&o);
            }
            alg_delete(r);
        }
        alg_delete(v);
        return out;
    }

    // The answer of text holds one solution y = F per expected right side,
    // in order, each equal to it by value at sample points.
    static void ExpectSolutions(const std::string& text, std::initializer_list<const char*> expected) {
        alg_expr_node* r = Answer(text);
        ASSERT_TRUE(r && r->tag == TAG_LIST) << text << ": " << castest::Text(r);
        ASSERT_EQ(r->count, static_cast<int>(expected.size())) << text << ": " << castest::Text(r);
        int i = 1;
        for (const char* want : expected) {
            const alg_expr_node* el = alg_operand(r, i++);
            ASSERT_TRUE(el->tag == TAG_EQUAL) << text << ": " << castest::Text(el);
            alg_expr_node* w = EvalText(want);
            for (double xv : {0.3, 0.7, 1.6}) {
                const double got = ValueAt(el->rest->operand, xv);
                const double exp = ValueAt(w, xv);
                EXPECT_NEAR(got, exp, 1e-8 * (1 + std::fabs(exp)))
                    << text << " at x=" << xv << ": " << castest::Text(el) << " against " << want;
            }
            alg_delete(w);
        }
        alg_delete(r);
    }

    // The answer as text, with the constants counted from 1.
    static std::string Line(const std::string& text, Mode mode = RealMode) {
        set_const_number(1);
        return Entry(text, mode);
    }
};

// Guards the argument checks and the error numbers of the command.
TEST_F(DsolveTest, ArgumentShapesAndErrors) {
    EXPECT_EQ(Line("dSolve(y=x,x,y)"), "error 43");
    EXPECT_EQ(Line("dSolve(y'=y,x,x)"), "error 43");
    EXPECT_EQ(Line("dSolve(z'=y,x,y)"), "error 43");
    // Relations other than an equation, and an equation without a
    // derivative, are refused (an expression stands for expression = 0).
    EXPECT_EQ(Line("dSolve(y'>y,x,y)"), "error 43");
    EXPECT_EQ(Line("dSolve({y'>y},x,{y})"), "error 43");
    EXPECT_EQ(Line("dSolve(x^2,x,y)"), "error 43");
    EXPECT_EQ(Line("dSolve({y'=y},x,y)"), "error 43");
    EXPECT_EQ(Line("dSolve(y'=y,x,y,x=0,y'=1)"), "error 16");
    EXPECT_EQ(Line("dSolve(y'=y,x,y,x=0,y=1,x=1)"), "error 45");
    EXPECT_EQ(Line("dSolve(y''=-y,x,y,y(0)=1,x=0)"), "error 45");
    EXPECT_EQ(Line("dSolve(y''=-y,x,y,z(0)=1,y'(0)=0)"), "error 43");
}

// Guards the constants typed by the user: integers 1 to 256 stay symbolic.
TEST_F(DsolveTest, ConstantCheck) {
    EXPECT_EQ(Line("const(3.0)"), Line("const(3)"));
    for (const char* bad : {"const(0)", "const(-2)", "const(1/2)", "const(257)"})
        EXPECT_EQ(Line(bad), "error 16") << bad;
    EXPECT_EQ(Line("const(x)"), "error 43");
    EXPECT_EQ(Line("constn(2.0)"), Line("constn(2)"));
}

// Guards the counter: two commands of one line get distinct constants, and
// the numbers wrap within 1..256.
TEST_F(DsolveTest, ConstantCounter) {
    alg_expr_node* r = Answer("{dSolve(y'=y,x,y),dSolve(y'=y,x,y)}");
    const std::string text = castest::Text(r);
    EXPECT_NE(text.find("(#97 1)"), std::string::npos) << text;
    EXPECT_NE(text.find("(#97 2)"), std::string::npos) << text;
    alg_delete(r);
    set_const_number(256);
    r = EvalText("dSolve(y''=y,x,y)");
    const std::string wrapped = castest::Text(r);
    EXPECT_NE(wrapped.find("(#97 256)"), std::string::npos) << wrapped;
    EXPECT_NE(wrapped.find("(#97 1)"), std::string::npos) << wrapped;
    EXPECT_EQ(get_const_number(), 2);
    alg_delete(r);
    set_const_number(256);
    alg_expr_node* c = alg_const2();
    EXPECT_EQ(castest::Text(c), "(#97 1)");
    alg_delete(c);
    set_const_number(256);
    alg_dsolve_advance_const(2);
    EXPECT_EQ(get_const_number(), 2);
    set_const_number(-1);
    c = alg_const1();
    EXPECT_EQ(c->tag, TAG_ERROR);
    alg_delete(c);
}

// Guards the first-order solvers by the value of their answers.
TEST_F(DsolveTest, FirstOrderSolutions) {
    ExpectSolutions("dSolve(y'=y,x,y)", {"a*exp(x)"});
    ExpectSolutions("dSolve(y'=0,x,y)", {"a"});
    ExpectSolutions("dSolve(y'=2*x,x,y)", {"x^2+a"});
    ExpectSolutions("dSolve(y'=x*y,x,y)", {"a*exp(x^2/2)"});
    ExpectSolutions("dSolve(y'=x+y,x,y)", {"a*exp(x)-x-1"});
    ExpectSolutions("dSolve(y'=y^2,x,y)", {"-1/(x-a)"});
    ExpectSolutions("dSolve(y'+y/x=x^2*y^2,x,y)", {"-2/(x^3-2*x*a)"});
    // Powers of a linear combination, also with a factor before the power.
    ExpectSolutions("dSolve(y'=(x+2*y)^2,x,y)", {"(tan(2^(1/2)*(x+a))/2^(1/2)-x)/2"});
    ExpectSolutions("dSolve(y'=-(x-y)^2,x,y)", {"x-tan(x+a)"});
    ExpectSolutions("dSolve(y'=3*(2*x+y)^2,x,y)", {"(2/3)^(1/2)*tan(6^(1/2)*(x+a))-2*x"});
}

// Guards the answer of an equation that no solver takes: its rearranged
// form, with the counter left alone.
TEST_F(DsolveTest, UnsolvedEquationComesBackRearranged) {
    set_const_number(1);
    EXPECT_EQ(Line("dSolve(y'=sin(x*y),x,y)"), Line("{y'=sin(x*y)}"));
    set_const_number(5);
    alg_expr_node* r = EvalText("dSolve(y'=sin(x*y),x,y)");
    EXPECT_EQ(get_const_number(), 5);
    alg_delete(r);
}

// The exact-equation solver asked whether y' was left in the equation less
// y' through the y' that the difference had taken, and freed where it
// cancelled; with the heap checked the sanitizer reports such a read. An
// exact equation and one that no solver takes both pass through it.
TEST_F(DsolveTest, ExactEquationsKeepTheirDerivative) {
    CheckedHeapScope checked;
    EXPECT_EQ(Line("dSolve(y'=-(3*x^2+y)/(x+cos(y)),x,y)"), Line("{x*y+sin(y)=-x^3+const(1)}"));
    EXPECT_EQ(Line("dSolve(y'=sin(x*y),x,y)"), Line("{y'=sin(x*y)}"));
}

// Guards the initial conditions: function form and pairs fix the constant,
// invalid sets are ignored.
TEST_F(DsolveTest, FirstOrderConditions) {
    ExpectSolutions("dSolve(y'=y,x,y,y(0)=1)", {"exp(x)"});
    ExpectSolutions("dSolve(y'=y,x,y,y=1,x=0)", {"exp(x)"});
    ExpectSolutions("dSolve(y'=y,x,y,x=0,y=3)", {"3*exp(x)"});
    // Both left sides x, a point that holds x: no conditions at all.
    ExpectSolutions("dSolve(y'=y,x,y,x=0,x=1)", {"a*exp(x)"});
    ExpectSolutions("dSolve(y'=y,x,y,y=x,x=0)", {"a*exp(x)"});
    // A symbolic value: one answer, not the two signs of its absolute value.
    EXPECT_EQ(Line("dSolve(y'=y,x,y,y(a)=b)"), Line("{y=b*\xEE\x02^(x-a)}"));
    EXPECT_EQ(Line("dSolve(y'=x*y,x,y,y(a)=b)"), Line("{y=b*\xEE\x02^(x^2/2-a^2/2)}"));
}

// Guards the second-order solvers: Euler, constant coefficients with real,
// double and complex roots, a right side, and the reduction of order.
TEST_F(DsolveTest, SecondOrderSolutions) {
    ExpectSolutions("dSolve(y''=0,x,y)", {"a*x+b"});
    ExpectSolutions("dSolve(y''-2*y'+y=0,x,y)", {"b*x*exp(x)+a*exp(x)"});
    ExpectSolutions("dSolve(y''+y=0,x,y)", {"a*cos(x)+b*sin(x)"});
    ExpectSolutions("dSolve(y''=y,x,y)", {"b*exp(x)+a*exp(-x)"});
    ExpectSolutions("dSolve(x^2*y''-2*y=0,x,y)", {"b*x^2+a/x"});
    ExpectSolutions("dSolve(y''+y=x,x,y)", {"a*cos(x)+b*sin(x)+x"});
    // Variable coefficients: the standard form y = u·e^(−∫P/2) takes them
    // where the equation in u has constant coefficients.
    ExpectSolutions("dSolve(y''+2*x*y'+(x^2+1)*y=0,x,y)", {"(a*x+b)*exp(-x^2/2)"});
    ExpectSolutions("dSolve(y''+2*x*y'+(x^2+2)*y=0,x,y)", {"(a*cos(x)+b*sin(x))*exp(-x^2/2)"});
    ExpectSolutions("dSolve(y''+(2/x)*y'+y=0,x,y)", {"(a*cos(x)+b*sin(x))/x"});
    // Exact equations, (y' + P·y)' = R: their first integral solved.
    ExpectSolutions("dSolve(y''+2/(x+1)*y'-2/(x+1)^2*y=0,x,y)", {"b*(x+1)/3+a/(x+1)^2"});
    {
        // y'' + x·y' + y = 0 keeps the integral of e^(x²/2); the answer
        // is checked by putting it back into the equation.
        alg_expr_node* r = Answer("dSolve(y''+x*y'+y=0,x,y)");
        ASSERT_TRUE(r && r->tag == TAG_LIST && r->count == 1 && r->first->tag == TAG_EQUAL) << castest::Text(r);
        // Both constants: the general solution, not one member.
        const std::string text = castest::Text(r);
        EXPECT_NE(text.find("(#97 1)"), std::string::npos) << text;
        EXPECT_NE(text.find("(#97 2)"), std::string::npos) << text;
        alg_expr_node* x = exCreateSymbol("x");
        alg_expr_node* Y = alg_copy(r->first->rest->operand);
        alg_expr_node* d1 = alg_evaluate(alg_derivative(alg_copy(Y), x));
        alg_expr_node* d2 = alg_evaluate(alg_derivative(alg_copy(d1), x));
        alg_expr_node* residual = alg_expression_plus_expression(
            alg_expression_plus_expression(d2, alg_expression_times_expression(alg_copy(x), d1)), Y);
        EXPECT_EQ(castest::TextFree(alg_expand(alg_evaluate(residual))), "0");
        alg_delete(x);
        alg_delete(r);
    }
    // Neither y nor x missing, a variable coefficient, not exact: given back.
    EXPECT_EQ(Line("dSolve(y''+x*y'+2*y=0,x,y)"), Line("{y''=-x*y'-2*y}"));
    set_const_number(1);
    alg_expr_node* r = EvalText("dSolve(y''=y,x,y)");
    EXPECT_EQ(get_const_number(), 3);
    alg_delete(r);
}

// Guards the conditions of a second-order equation, in pairs and in
// function form, the point repeated into both pairs.
TEST_F(DsolveTest, SecondOrderConditions) {
    ExpectSolutions("dSolve(y''=-y,x,y,x=0,y=1,y'=0)", {"cos(x)"});
    ExpectSolutions("dSolve(y''=-y,x,y,y(0)=1,y'(0)=0)", {"cos(x)"});
    ExpectSolutions("dSolve(y''=-y,x,y,y(0)=0,y'(0)=2)", {"2*sin(x)"});
    // Two values at one point: the second constant cannot be found, and
    // the answer is No Solution.
    EXPECT_EQ(Line("dSolve(y''=0,x,y,y(0)=1,y(0)=2)"), "(#83)");
}

// Guards the third-order solvers: a triple and a double root, a conjugate
// pair, and the Euler equation.
TEST_F(DsolveTest, ThirdOrderSolutions) {
    ExpectSolutions("dSolve(y'''=0,x,y)", {"a*x^2+b*x+c"});
    ExpectSolutions("dSolve(y'''-3*y''+3*y'-y=0,x,y)", {"a*exp(x)+b*x*exp(x)+c*x^2*exp(x)"});
    ExpectSolutions("dSolve(y'''-y''=0,x,y)", {"a*exp(x)+b+c*x"});
    ExpectSolutions("dSolve(y'''-y=0,x,y)",
                    {"a*exp(x)+b*exp(-x/2)*cos(3^(1/2)*x/2)+c*exp(-x/2)*sin(3^(1/2)*x/2)"});
    ExpectSolutions("dSolve(x^3*y'''+x*y'-y=0,x,y)", {"a*x+b*x*ln(x)+c*x*ln(x)^2"});
    EXPECT_EQ(Line("dSolve(y'''+x*y''=0,x,y)"), Line("{y'''=-x*y''}"));
}

// Guards the particular solutions by variation of parameters, resonant and
// from complex roots included, which must come out real.
TEST_F(DsolveTest, RightSides) {
    ExpectSolutions("dSolve(y''-3*y'+2*y=exp(3*x),x,y)", {"exp(3*x)/2+b*exp(2*x)+a*exp(x)"});
    ExpectSolutions("dSolve(y''+4*y=sin(x),x,y)", {"sin(x)/3+a*cos(2*x)+b*sin(2*x)"});
    ExpectSolutions("dSolve(x^2*y''+x*y'+y=ln(x),x,y)", {"a*cos(ln(x))+b*sin(ln(x))+ln(x)"});
    ExpectSolutions("dSolve(y'''-y'=exp(2*x),x,y)", {"exp(2*x)/6+c*exp(x)+a*exp(-x)+b"});
    ExpectSolutions("dSolve(y'''-3*y''+3*y'-y=exp(x),x,y)", {"x^3*exp(x)/6+c*x^2*exp(x)+b*x*exp(x)+a*exp(x)"});
    ExpectSolutions("dSolve(y'''+y'=sin(x),x,y)", {"-x*sin(x)/2-cos(x)+b*cos(x)+c*sin(x)+a"});
    ExpectSolutions("dSolve(x^3*y'''+x*y'-y=x^2,x,y)", {"x^2+a*x+b*x*ln(x)+c*x*ln(x)^2"});
}

// Guards a cubic the solve command answers with one real root: Cardano's
// formulas give the other two, a conjugate pair.
TEST_F(DsolveTest, ThirdOrderCardanoRoots) {
    alg_expr_node* r = Answer("dSolve(y'''-y'-y=0,x,y)");
    ASSERT_EQ(r->tag, TAG_LIST) << castest::Text(r);
    ASSERT_EQ(r->count, 1);
    // Roots of t^3 - t - 1: 1.3247... and -0.6624 ± 0.5623i.
    const double re = 1.324717957244746, pr = -re / 2, pi = 0.5622795120623013;
    for (double xv : {0.4, 1.2}) {
        const double want = kConst[0] * std::exp(re * xv) + kConst[1] * std::exp(pr * xv) * std::cos(pi * xv) +
                            kConst[2] * std::exp(pr * xv) * std::sin(pi * xv);
        EXPECT_NEAR(ValueAt(r->first->rest->operand, xv), want, 1e-7) << castest::Text(r);
    }
    alg_delete(r);
}

// Guards the conditions of a third-order equation in any order of the
// value conditions, and the sets ignored for want of a point condition.
TEST_F(DsolveTest, ThirdOrderConditionsAndIgnoredSets) {
    ExpectSolutions("dSolve(y'''=0,x,y,y(0)=1,y'(0)=2,y''(0)=4)", {"2*x^2+2*x+1"});
    ExpectSolutions("dSolve(y'''=0,x,y,x=0,y''=4,y=1,y'=2)", {"2*x^2+2*x+1"});
    // The first pair gives no point: the whole set is ignored.
    ExpectSolutions("dSolve(y''=-y,x,y,y=1,y'=0,x=0,y=2)", {"a*cos(x)+b*sin(x)"});
}

// Guards real mode: an equation whose solutions are all complex.
TEST_F(DsolveTest, OnlyComplexSolutionsInRealMode) {
    EXPECT_EQ(Line("dSolve(y'^2=-1,x,y)"), "error 17");
    EXPECT_NE(Line("dSolve(y'^2=-1,x,y)", CplxMode).find("(list"), std::string::npos);
    // Solutions fixed by conditions are filtered alike.
    EXPECT_EQ(Line("dSolve(y'^2=-1,x,y,y(0)=0)"), "error 17");
    EXPECT_NE(Line("dSolve(y'^2=-1,x,y,y(0)=0)", CplxMode).find("(list"), std::string::npos);
}

// Guards the counter of a system: its two constants wrap past 256 and the
// counter moves on by two.
TEST_F(DsolveTest, SystemConstantsWrap) {
    set_const_number(256);
    alg_expr_node* r = EvalText("dSolve({y'=z,z'=y},x,{y,z})");
    const std::string text = castest::Text(r);
    EXPECT_NE(text.find("(#97 256)"), std::string::npos) << text;
    EXPECT_NE(text.find("(#97 1)"), std::string::npos) << text;
    EXPECT_EQ(get_const_number(), 2);
    alg_delete(r);
}

// Guards the systems of two equations: coupled, the errors of their
// shapes, and conditions at one point.
TEST_F(DsolveTest, Systems) {
    alg_expr_node* r = Answer("dSolve({y'=z,z'=y},x,{y,z})");
    ASSERT_EQ(r->tag, TAG_LIST);
    ASSERT_EQ(r->count, 2);
    for (double xv : {0.2, 0.9}) {
        EXPECT_NEAR(ValueAt(r->first->rest->operand, xv), kConst[1] * std::exp(xv) + kConst[0] * std::exp(-xv), 1e-9);
        EXPECT_NEAR(ValueAt(r->rest->operand->rest->operand, xv),
                    kConst[1] * std::exp(xv) - kConst[0] * std::exp(-xv), 1e-9);
    }
    alg_delete(r);
    ExpectSolutions("dSolve({y'=z,z'=y},x,{y,z},x=0,y=1,x=0,z=2)", {"3*exp(x)/2-exp(-x)/2", "3*exp(x)/2+exp(-x)/2"});
    // Two different points: the constants stay.
    ExpectSolutions("dSolve({y'=z,z'=y},x,{y,z},x=0,y=1,x=1,z=2)", {"b*exp(x)+a*exp(-x)", "b*exp(x)-a*exp(-x)"});
    // Decoupled either way round: the free equation first, its solution
    // put into the other.
    ExpectSolutions("dSolve({y'=y,z'=y+z},x,{y,z},x=0,y=1,x=0,z=0)", {"exp(x)", "x*exp(x)"});
    ExpectSolutions("dSolve({y'=2*y,z'=y},x,{y,z})", {"a*exp(2*x)", "a*exp(2*x)/2+b"});
    ExpectSolutions("dSolve({y'=z,z'=1},x,{y,z})", {"x^2/2+a*x+b", "x+a"});
    EXPECT_EQ(Line("dSolve({y'=y*z,z'=y},x,{y,z})"), Line("{y'=y*z,z'=y}"));
    // Three equations come back as given; four are too many.
    EXPECT_EQ(Line("dSolve({y'=z,z'=y,w'=w},x,{y,z,w})"), Line("{y'=z,z'=y,w'=w}"));
    EXPECT_EQ(Line("dSolve({y'=z,z'=y,w'=w,v'=v},x,{y,z,w,v})"), "error 45");
    EXPECT_EQ(Line("dSolve({y'=z,z'=y},x,{x,z})"), "error 46");
    EXPECT_EQ(Line("dSolve({y''=z,z'=y},x,{y,z})"), "error 16");
    EXPECT_EQ(Line("dSolve({y'=z,z'=y},x,y)"), "error 43");
    ExpectSolutions("dSolve({y'=y},x,{y})", {"a*exp(x)"});
}

// Guards expressions in place of equations: each is read as expression = 0,
// alone, in a list of one and in a system, with conditions.
TEST_F(DsolveTest, ExpressionsReadAsEquations) {
    ExpectSolutions("dSolve(y'-y,x,y)", {"a*exp(x)"});
    ExpectSolutions("dSolve({y'-y},x,{y})", {"a*exp(x)"});
    ExpectSolutions("dSolve(y'-y,x,y,x=0,y=2)", {"2*exp(x)"});
    ExpectSolutions("dSolve({y'-z,z'+y},x,{y,z},x=0,y=1,x=0,z=0)", {"cos(x)", "-sin(x)"});
    ExpectSolutions("dSolve({y'-2*y,z'=y},x,{y,z})", {"a*exp(2*x)", "a*exp(2*x)/2+b"});
}

// Guards the modes: the command leaves real mode and the decimal switch as
// it found them, and its internal switch does not outlive it.
TEST_F(DsolveTest, ModesComeBack) {
    set_complex_result_ok(0);
    set_decimal_calc_ok(1);
    alg_expr_node* r = Answer("dSolve(y'=y,x,y)");
    alg_delete(r);
    EXPECT_EQ(get_complex_result_ok(), 0);
    EXPECT_EQ(get_decimal_calc_ok(), 1);
    EXPECT_EQ(get_change_setup(), 0);
    set_decimal_calc_ok(0);
}

} // namespace
