#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "cas/algebra/CalcText.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/IntegrateMain.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/EntryFixture.h"
#include "numbers/DoubleBackend.h"
#include "system/SetupFlags.h"

using namespace castest;

#define INT "\xEE\x53"
#define ROOT "\xEE\x50"
#define INV "\xED\xFC"

namespace {

using Value = std::complex<double>;

// A number node as a complex value; NaN for anything else.
Value NumberOf(const alg_expr_node* n) {
    const double nan = std::nan("");
    if (!n) return {nan, nan};
    if (n->tag == TAG_REAL) {
        const obcd v = alg_real_of(n);
        return {NormalOBCDToDouble(&v), 0.0};
    }
    if (n->tag == TAG_COMPLEX && n->count == 2) return {NumberOf(n->first).real(), NumberOf(alg_operand(n, 2)).real()};
    if (n->tag == TAG_INTEGER && alg_is_numeric_zero(n)) return {0.0, 0.0};
    return {nan, nan};
}

class IntegrateTest : public EntryTest {
protected:
    // The result of an entry line in a result mode, as a caller-owned tree
    // (null on a CAS error); free it with Drop.
    static alg_expr_node* Tree(const std::string& text, Mode mode) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, mode == CplxMode ? 2 : 0);
        int code = 0;
        alg_expr_node* r = extern_evaluate_from_string(text.c_str(), std::malloc, &code);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        return r;
    }
    static void Drop(alg_expr_node* t) { extern_delete(t, std::free); }

    // e (borrowed) at x = p/q, approximated; with decimal, x is given as a
    // decimal number, so that no exact simplification comes between.
    static Value At(const alg_expr_node* e, int p, int q, Mode mode, bool decimal = false) {
        Value v{std::nan(""), 0.0};
        alg_run_guarded([&] {
            set_complex_result_ok(1);
            alg_expr_node* c = alg_copy(e);
            alg_expr_node* x = Sym("x");
            alg_expr_node* with = alg_rational_from_shorts(static_cast<int16_t>(p), static_cast<int16_t>(q));
            if (decimal) with = alg_numeric_to_real(with);
            alg_simple_subst_and_eval(&c, x, with);
            alg_delete(x);
            alg_delete(with);
            c = alg_approximate(c);
            if (c->tag == TAG_INTEGER || c->tag == TAG_RATIONAL) c = alg_numeric_to_real(c);
            v = NumberOf(c);
            if (std::isnan(v.real())) ADD_FAILURE() << "no number: " << Text(c);
            alg_delete(c);
        });
        (void)mode;
        set_complex_result_ok(1);
        return v;
    }

    // ∫(f, x) in a mode is equal to `expected` up to a constant, by value at
    // the sample points x = p/10; the result holds no integral.
    static void ExpectIntegral(const std::string& f, const std::string& expected, Mode mode,
                               std::initializer_list<int> tenths = {3, 7, 12}) {
        const std::string what = f + (mode == CplxMode ? " (complex)" : " (real)");
        alg_expr_node* F = Tree(INT "(" + f + ",x)", mode);
        alg_expr_node* E = Tree(expected, mode);
        ASSERT_NE(F, nullptr) << what;
        ASSERT_NE(E, nullptr) << what;
        EXPECT_FALSE(alg_type_is_present(F, TAG_INTEGRAL)) << what << " gave " << Text(F);
        std::vector<Value> diffs;
        for (int p : tenths) diffs.push_back(At(F, p, 10, mode) - At(E, p, 10, mode));
        for (size_t i = 1; i < diffs.size(); ++i) {
            const double gap = std::abs(diffs[i] - diffs[0]);
            EXPECT_LT(gap, 1e-8) << what << " gave " << Text(F) << "; differences " << diffs[0] << " and "
                                 << diffs[i];
        }
        EXPECT_FALSE(std::isnan(diffs[0].real())) << what << " gave " << Text(F);
        Drop(F);
        Drop(E);
    }

    // Both modes.
    static void ExpectIntegralBoth(const std::string& f, const std::string& expected,
                                   std::initializer_list<int> tenths = {3, 7, 12}) {
        ExpectIntegral(f, expected, RealMode, tenths);
        ExpectIntegral(f, expected, CplxMode, tenths);
    }

    // e (consumed) with the parameters a, b, c, d and v given the values
    // 2, 3, 5, 7 and 2/3.
    static alg_expr_node* WithParameters(alg_expr_node* e) {
        struct Value {
            const char* name;
            int16_t p, q;
        };
        for (const Value& v : {Value{"a", 2, 1}, Value{"b", 3, 1}, Value{"c", 5, 1}, Value{"d", 7, 1}, Value{"v", 2, 3}}) {
            alg_expr_node* s = Sym(v.name);
            alg_expr_node* n = alg_rational_from_shorts(v.p, v.q);
            alg_simple_subst_and_eval(&e, s, n);
            alg_delete(s);
            alg_delete(n);
        }
        return e;
    }

    // ∫(f, x) in a mode holds no integral, and its derivative equals f at
    // the sample points x = p/10 (decimal: the exact value of a sum of
    // roots at a rational point can come out wrong), the parameters given
    // their values after the derivative is taken.
    static void ExpectDerivativeIsIntegrand(const std::string& f, Mode mode, std::initializer_list<int> tenths) {
        const std::string what = f + (mode == CplxMode ? " (complex)" : " (real)");
        alg_expr_node* F = Tree(INT "(" + f + ",x)", mode);
        alg_expr_node* G = Tree(f, mode);
        ASSERT_NE(F, nullptr) << what;
        ASSERT_NE(G, nullptr) << what;
        EXPECT_FALSE(alg_type_is_present(F, TAG_INTEGRAL)) << what << " gave " << Text(F);
        // Differentiated in the mode's own arithmetic (in real mode the
        // answer's logarithms hold abs).
        alg_expr_node *D = nullptr, *Gv = nullptr;
        const int complexOk = get_complex_result_ok();
        alg_run_guarded([&] {
            set_complex_result_ok(mode == CplxMode ? 1 : 0);
            alg_expr_node* x = Sym("x");
            D = WithParameters(alg_derivative(alg_copy(F), x));
            alg_delete(x);
            Gv = WithParameters(alg_copy(G));
        });
        set_complex_result_ok(complexOk);
        ASSERT_NE(D, nullptr) << what;
        ASSERT_NE(Gv, nullptr) << what;
        for (int p : tenths) {
            const Value d = At(D, p, 10, mode, true), g = At(Gv, p, 10, mode, true);
            EXPECT_LT(std::abs(d - g), 1e-8 * (1 + std::abs(g))) << what << " at x = " << p / 10.0 << " gave "
                                                                << Text(F) << "; derivative " << d << ", integrand " << g;
        }
        alg_run_guarded([&] {
            alg_delete(D);
            alg_delete(Gv);
        });
        Drop(F);
        Drop(G);
    }

    // The integral comes back as itself, final.
    static void ExpectUnevaluated(const std::string& f, Mode mode = RealMode) {
        alg_expr_node* F = Tree(INT "(" + f + ",x)", mode);
        ASSERT_NE(F, nullptr) << f;
        EXPECT_EQ(F->tag, TAG_INTEGRAL) << f << " gave " << Text(F);
        EXPECT_TRUE(alg_is_final(F)) << f;
        Drop(F);
    }
};

// Guards the answers the integral command is known by, in both modes.
TEST_F(IntegrateTest, CommandExamples) {
    ExpectIntegralBoth("sin(3*x+1)", "-cos(3*x+1)/3");
    ExpectIntegralBoth("1/(x^2+1)", "tan" "\xED\xFC" "(x)");
    ExpectIntegralBoth("x^2*" CT_E "^x", "(x^2-2*x+2)*" CT_E "^x");
    ExpectIntegralBoth("1/" ROOT "(4-x^2)", "sin" "\xED\xFC" "(x/2)");
    ExpectUnevaluated("sin(x)/x");
    ExpectUnevaluated("sin(x)/x", CplxMode);
}

// Guards the polynomial, table and term-lookup paths: powers, 1/x with and
// without abs, constant factors, every table function of a linear argument.
TEST_F(IntegrateTest, PolynomialsAndTable) {
    ExpectIntegralBoth("x^3+1/x", "x^4/4+ln(x)");
    ExpectIntegralBoth("3*x^2-2*x+5", "x^3-x^2+5*x");
    ExpectIntegralBoth("3*sin(x)", "-3*cos(x)");
    ExpectIntegralBoth("cos(x)+" CT_E "^(2*x)", "sin(x)+" CT_E "^(2*x)/2");
    ExpectIntegralBoth("2^(3*x)", "2^(3*x)/(3*ln(2))");
    ExpectIntegralBoth("ln(x)", "x*ln(x)-x");
    ExpectIntegralBoth("tan(x)", "-ln(cos(x))");
    ExpectIntegralBoth("sinh(2*x)", "cosh(2*x)/2");
    ExpectIntegralBoth("tan" "\xED\xFC" "(x)", "x*tan" "\xED\xFC" "(x)-ln(1+x^2)/2");
    ExpectIntegralBoth("sin" "\xED\xFC" "(x/2)", "x*sin" "\xED\xFC" "(x/2)+2*" ROOT "(1-x^2/4)");
    ExpectIntegralBoth("(3*x+1)^(1/2)", "2*(3*x+1)^(3/2)/9");
    ExpectIntegralBoth("1/(3*x+1)", "ln(3*x+1)/3");
    ExpectIntegralBoth("cos(2*x)^(-2)", "tan(2*x)/2");
    ExpectIntegralBoth("x*(x^2+1)^5", "(x^2+1)^6/12");
    ExpectIntegralBoth("sin(x)*cos(x)", "sin(x)^2/2");
}

// Guards the trigonometric clean-up after integrating: a lone sine or
// cosine of a linear argument (times constants) is left as the table gives
// it, while sums of fractions, products and powers of trigonometric
// functions still come back combined.
TEST_F(IntegrateTest, TrigCleanUpOnlyWhereItCombines) {
    ExpectIntegralBoth("sin(x)", "-cos(x)");
    ExpectIntegralBoth("-5/7*sin(2*x-3)", "5*cos(2*x-3)/14");
    ExpectIntegralBoth("sin(x/2)", "-2*cos(x/2)");
    ExpectIntegralBoth("cos(2*(x+1))", "sin(2*(x+1))/2");
    ExpectIntegralBoth("cos(x)/2+sin(x)/3", "-(2*cos(x)-3*sin(x))/6");
    ExpectIntegralBoth("cos(x)^2", "(2*x+sin(2*x))/4");
    ExpectIntegralBoth("sin(x)*cos(3*x)", "-(cos(4*x)-2*cos(2*x))/8");
}

// Guards the forms of answers with exponentials of a symbol around the
// trigonometric clean-up: sums of integer multiples of powers and
// exponentials of symbols come back term by term as integrated, while
// fractions are still put over one denominator and trigonometric factors
// still combined.
TEST_F(IntegrateTest, ExponentialAnswersKeepTheirForm) {
    const struct {
        const char* input;
        const char* tree;
    } rows[] = {
        {INT "(x^2*" CT_E "^x,x)", "(+ (* 2 (^ e x)) (* -2 (^ e x) x) (* (^ e x) (^ x 2)))"},
        {INT "(-x^3*" CT_E "^x,x)",
         "(+ (* 6 (^ e x)) (* -6 (^ e x) x) (* 3 (^ e x) (^ x 2)) (* -1 (^ e x) (^ x 3)))"},
        {INT "(x*" CT_E "^y,y)", "(* (^ e y) x)"},
        {INT "(x*" CT_E "^x+3,x)", "(+ (* -1 (^ e x)) (* (^ e x) x) (* 3 x))"},
        {INT "(x*" CT_E "^x/2,x)", "(* 1/2 (+ (* -1 (^ e x)) (* (^ e x) x)))"},
        {INT "(x*" CT_E "^y,x)", "(* 1/2 (^ e y) (^ x 2))"},
        {INT "(x*" CT_E "^(2*x),x)", "(* 1/4 (+ (* -1 (^ e (* 2 x))) (* 2 (^ e (* 2 x)) x)))"},
        {INT "(" CT_E "^x*sin(x),x)", "(* -1/2 (+ (* -1 (^ e x) (#21 x)) (* (^ e x) (#22 x))))"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Entry(row.input, RealMode), row.tree) << row.input << " (real)";
        EXPECT_EQ(Entry(row.input, CplxMode), row.tree) << row.input << " (complex)";
    }
}

// Guards the sine and cosine of the variable itself in every angle unit:
// degrees and grads scale the antiderivative, whatever the variable's name,
// and the definite integral takes it at its bounds.
TEST_F(IntegrateTest, SineAndCosineOfTheVariableInEveryAngleUnit) {
    const struct {
        Angle angle;
        const char* integral;
        const char* expected;
    } rows[] = {
        {Radian, INT "(sin(t),t)", "-cos(t)"},
        {Radian, INT "(cos(t),t)", "sin(t)"},
        {Radian, INT "(sin(x),x,0," CT_PI ")", "2"},
        {Degree, INT "(sin(x),x)", "-180*cos(x)/" CT_PI},
        {Degree, INT "(cos(x),x)", "180*sin(x)/" CT_PI},
        {Grad, INT "(sin(x),x)", "-200*cos(x)/" CT_PI},
        {Grad, INT "(cos(x),x,0,100)", "200/" CT_PI},
    };
    for (const auto& r : rows)
        for (Mode mode : {RealMode, CplxMode})
            EXPECT_EQ(EntryIn(r.integral, mode, r.angle), EntryIn(r.expected, mode, r.angle))
                << r.integral << " in angle unit " << r.angle << (mode == CplxMode ? " (complex)" : " (real)");
}

// Guards squares of the sine and cosine of a rational multiple of the
// variable, which take a direct antiderivative instead of the half-angle
// search: the printed forms are the search's, in every result mode, and the
// arguments and units the direct form does not cover (a shift, a symbolic
// factor, degrees, an interval) still come out as before.
TEST_F(IntegrateTest, SquaresOfSineAndCosineKeepTheSearchsForms) {
    ExpectPrinted({
        {INT "(cos(x)^2,x)", "(2*x+sin(2*x))/4", nullptr, "0.25*(2*x+sin(2*x))", nullptr},
        {INT "(sin(x)^2,x)", "(2*x-sin(2*x))/4", nullptr, "0.25*(2*x-sin(2*x))", nullptr},
        {INT "(5cos(x)^2,x)", "(10*x+5*sin(2*x))/4", nullptr, "0.25*(10*x+5*sin(2*x))", nullptr},
        {INT "(-sin(2x)^2/3,x)", "-(4*x-sin(4*x))/24", nullptr, "-0.04166666667*(4*x-sin(4*x))", nullptr},
        {INT "(cos(x/2)^2,x)", "(sin(x)+x)/2", nullptr, "0.5*(sin(x)+x)", nullptr},
        {INT "(sin(3x+1)^2,x)", "(6*x-sin(6*x+2)+2)/12", nullptr, "0.08333333333*(6*x-sin(6*x+2)+2)", nullptr},
        {INT "(a*cos(x)^2,x)", "(2*a*x+a*sin(2*x))/4", nullptr, "0.25*(2*a*x+a*sin(2*x))", nullptr},
        {INT "(cos(t)^2,x)", "x*(cos(t))^2", nullptr, "x*(cos(t))^2", nullptr},
        {INT "(cos(x)^2,x,0,1)", "(sin(2)+2)/4", nullptr, "0.7273243567", nullptr},
    });
    for (Mode mode : {RealMode, CplxMode})
        EXPECT_EQ(EntryIn(INT "(cos(x)^2,x)", mode, Degree), EntryIn("(x*" CT_PI "+90*sin(2x))/(2*" CT_PI ")", mode, Degree))
            << (mode == CplxMode ? "complex" : "real");
}

// Guards the form of antiderivatives that are sums of sines and cosines
// times polynomials: over whole numbers they stay as the integration gives
// them, while a fraction or a symbol under the line brings the sum over one
// denominator.
TEST_F(IntegrateTest, TrigSumsKeepTheirFormUnlessTheyHaveFractions) {
    const struct {
        const char* integrand;
        const char* result;
    } rows[] = {
        {"x*sin(x)", "sin(x)-x*cos(x)"},
        {"x^2*cos(x)+y", "x^2*sin(x)+2*x*cos(x)-2*sin(x)+x*y"},
        {"a*x*cos(x)", "a*x*sin(x)+a*cos(x)"},
        {"x*sin(a*x)", "-(a*x*cos(a*x)-sin(a*x))/a^2"},
        {"2*x+sin(a*x)", "(a*x^2-cos(a*x))/a"},
        {"x*cos(2*x)", "(2*x*sin(2*x)+cos(2*x))/4"},
    };
    for (const auto& r : rows)
        for (Mode mode : {RealMode, CplxMode})
            EXPECT_EQ(Entry(INT "(" + std::string(r.integrand) + ",x)", mode), Entry(r.result, mode))
                << r.integrand << (mode == CplxMode ? " (complex)" : " (real)");
}

// Guards the real-mode rule: logarithms of the table take abs in real mode,
// so values on the negative side stay real there.
TEST_F(IntegrateTest, RealModeAbsInLogarithms) {
    ExpectRows({
        {INT "(1/x,x)", "(#19 (#16 x))", "(#19 x)"},
        {INT "(tan(x),x)", "(* -1 (#19 (#16 (#22 x))))", "(* -1 (#19 (#22 x)))"},
    });
}

// Guards the driver: identical bounds, bounds holding the variable,
// relations, lists, matrices, the constant, and what comes back unevaluated.
TEST_F(IntegrateTest, DriverArguments) {
    ExpectRows({
        {INT "(f(x),x,a,a)", "0", "0"},
        {INT "(x,x,0,x)", "error 46", "error 46"},
        {INT "(x,x,0,x=1)", "error 43", "error 43"},
        {INT "(x,x,0,1,t)", "error 43", "error 43"},
        {INT "(x=1,x)", "(#70 (* 1/2 (^ x 2)) x)", "(#70 (* 1/2 (^ x 2)) x)"},
        {INT "({x,1},x)", "(list (* 1/2 (^ x 2)) x)", "(list (* 1/2 (^ x 2)) x)"},
        {INT "([[x,1]],x)", "(#129 (#129 (* 1/2 (^ x 2)) x))", "(#129 (#129 (* 1/2 (^ x 2)) x))"},
        {INT "([[x],[1]],x)", "error 43", "error 43"},
        {INT "(a*b,x)", "(* b a x)", "(* b a x)"},
        {INT "(x^2,x,0,1)", "1/3", "1/3"},
        {INT "(f(x),x)", "(#35 (#255 f (list x)) x)", "(#35 (#255 f (list x)) x)"},
    });
}

// Guards what has no elementary antiderivative: refused at once, or handed
// back by every strategy, and final either way.
TEST_F(IntegrateTest, Unevaluated) {
    for (const char* f : {"sin(x)/x", "ln(sin(x))", CT_E "^(x^2)", "sin(x^x)", "x^x"}) {
        ExpectUnevaluated(f, RealMode);
        ExpectUnevaluated(f, CplxMode);
    }
}

// Guards the log-case and derivative-case polynomial rules.
TEST_F(IntegrateTest, RischCases) {
    ExpectIntegralBoth("ln(x)^2", "x*ln(x)^2-2*x*ln(x)+2*x");
    ExpectIntegralBoth("x*ln(x)^2", "x^2*ln(x)^2/2-x^2*ln(x)/2+x^2/4");
    ExpectIntegral("ln(x)/x", "ln(x)^2/2", CplxMode);
    ExpectIntegral("log(x)/x", "ln(x)^2/(2*ln(10))", CplxMode);
}

// Guards integration by parts: the exponential, trigonometric, hyperbolic,
// inverse and logarithm rules, and integrals that reproduce themselves.
TEST_F(IntegrateTest, ByParts) {
    ExpectIntegralBoth("x*sin(x)", "sin(x)-x*cos(x)");
    ExpectIntegralBoth("x^2*cos(x)", "x^2*sin(x)+2*x*cos(x)-2*sin(x)");
    ExpectIntegralBoth("x*cosh(x)", "x*sinh(x)-cosh(x)");
    ExpectIntegralBoth("x*" CT_E "^(2*x)", CT_E "^(2*x)*(2*x-1)/4");
    ExpectIntegralBoth("x*sin" "\xED\xFC" "(x)", "(2*x^2-1)*sin" "\xED\xFC" "(x)/4+x*" ROOT "(1-x^2)/4",
                       {3, 5, 7});
    ExpectIntegralBoth("x*ln(x)", "x^2*ln(x)/2-x^2/4");
    ExpectIntegralBoth(CT_E "^x*sin(x)", CT_E "^x*(sin(x)-cos(x))/2");
}

// Guards rational functions: Hermite reduction, logarithms and arctangents,
// polynomial parts, and the abs rewriting of the denominator.
TEST_F(IntegrateTest, RationalFunctions) {
    ExpectIntegralBoth("1/(x^2+1)^2", "x/(2*(x^2+1))+tan" "\xED\xFC" "(x)/2");
    ExpectIntegralBoth("(2*x+3)/(x^2+x+1)", "ln(x^2+x+1)+4/" ROOT "(3)*tan" "\xED\xFC" "((2*x+1)/" ROOT "(3))");
    ExpectIntegralBoth("(x^3+1)/(x+1)^3", "x-3*ln(x+1)-3/(x+1)");
    ExpectIntegralBoth("1/(x^2-4)", "ln((x-2)/(x+2))/4", {25, 30, 40});
    ExpectIntegral("1/(x^2-2)", "-tanh" "\xED\xFC" "(x/" ROOT "(2))/" ROOT "(2)", RealMode, {3, 7, 12});
    ExpectIntegralBoth("x/(x^2+1)", "ln(x^2+1)/2");
    ExpectIntegralBoth("1/(x*(x+1))", "ln(x)-ln(x+1)");
}

// Guards the substitution search and the half-angle rewriting.
TEST_F(IntegrateTest, Substitutions) {
    ExpectIntegralBoth("2*x*cos(x^2)", "sin(x^2)");
    ExpectIntegralBoth("cos(x)/(1+sin(x)^2)", "tan" "\xED\xFC" "(sin(x))");
    ExpectIntegralBoth(CT_E "^x/(1+" CT_E "^(2*x))", "tan" "\xED\xFC" "(" CT_E "^x)");
    ExpectIntegralBoth("1/(2+cos(x))", "2/" ROOT "(3)*tan" "\xED\xFC" "(tan(x/2)/" ROOT "(3))");
    ExpectIntegralBoth("sin(x)^3", "cos(x)^3/3-cos(x)");
    ExpectIntegralBoth("ln(x)/x", "ln(x)^2/2");
}

// Guards the refusal of sine and cosine substitutions that would leave a
// power of x behind: these integrands meet it for several candidates and
// must still reach their antiderivatives by parts, while a candidate whose
// derivative takes the x away (x*cos(x^2)), a factor that sums to a number,
// and a cube that leads somewhere are still taken.
TEST_F(IntegrateTest, PowersOfXTimesTrigPowers) {
    const struct {
        const char* integrand;
        const char* antiderivative;
    } rows[] = {
        {"x*sin(x)^3", "3*(sin(x)-x*cos(x))/4-(sin(3*x)/9-x*cos(3*x)/3)/4"},
        {"x^2*cos(x)^3", "3*(x^2*sin(x)+2*x*cos(x)-2*sin(x))/4+(x^2*sin(3*x)/3+2*x*cos(3*x)/9-2*sin(3*x)/27)/4"},
        {"x*sin(x)^2*cos(x)", "x*sin(x)^3/3-(cos(x)^3/3-cos(x))/3"},
        {"x^2*sin(x)*cos(x)", "(-x^2*cos(2*x)/2+x*sin(2*x)/2+cos(2*x)/4)/2"},
        {"x^3*sin(x)", "-x^3*cos(x)+3*x^2*sin(x)+6*x*cos(x)-6*sin(x)"},
        {"x/sin(x)^2", "ln(sin(x))-x/tan(x)"},
        {"x*sin(x)/cos(x)^3", "x/(2*cos(x)^2)-tan(x)/2"},
        {"sin(x)^2*cos(x)", "sin(x)^3/3"},
        {"sin(x)^5", "-cos(x)+2*cos(x)^3/3-cos(x)^5/5"},
        {"x*cos(x)/sin(x)^3", "-x/(2*sin(x)^2)-1/(2*tan(x))"},
        {"x*cos(x^2)", "sin(x^2)/2"},
        {"x*sin(x^2)^2*cos(x^2)", "sin(x^2)^3/6"},
        {"x*(sin(x)^2+cos(x)^2)", "x^2/2"},
    };
    for (const auto& r : rows) ExpectIntegralBoth(r.integrand, r.antiderivative);
}

// Guards the check of substitutions against the integrand: a half-angle
// rewrite of tan(x)^2/((2+tan(x)^3)^2*cos(x)^2) once lost a factor and
// answered a tan(x/2) expression whose derivative at 0.2 was -141.8 where
// the integrand is 0.0106.
TEST_F(IntegrateTest, SubstitutionAnswersAreChecked) {
    ExpectIntegral("tan(x)^2/((2+tan(x)^3)^2*cos(x)^2)", "-1/(3*(2+tan(x)^3))", RealMode, {2, 7, 12});
}

// Guards square roots of linear and quadratic radicands: polynomial parts,
// arcsine and logarithm forms, rational terms and lifted conjugates.
TEST_F(IntegrateTest, SquareRoots) {
    ExpectIntegralBoth("1/" ROOT "(x^2+1)", "ln(x+" ROOT "(x^2+1))");
    ExpectIntegralBoth("x/" ROOT "(x^2+1)", ROOT "(x^2+1)");
    ExpectIntegralBoth("(x^2+1)/" ROOT "(x+1)", "2*(3*x^2-4*x+23)*" ROOT "(x+1)/15");
    ExpectIntegralBoth("1/((x+2)*" ROOT "(x+1))", "2*tan" "\xED\xFC" "(" ROOT "(x+1))");
    ExpectIntegralBoth("(x^2+1)^(-3/2)", "x/" ROOT "(x^2+1)");
    ExpectIntegralBoth("x/" ROOT "(1-x^4)", "sin" "\xED\xFC" "(x^2)/2", {3, 5, 7});
    ExpectIntegralBoth("1/(1+" ROOT "(x))", "2*" ROOT "(x)-2*ln(1+" ROOT "(x))");
    ExpectIntegralBoth(ROOT "(1-x^2)", "(x*" ROOT "(1-x^2)+sin" "\xED\xFC" "(x))/2", {3, 5, 7});
}

// Guards real parameters in a radicand's leading coefficient in real mode:
// -a^2 and -b^2 are negative for every real value, so the answer takes the
// form that is real (it once held sqrt(-a^2)); where the sign is open, as
// in -b*d, the answer gives each form with its condition. At parameter
// values of either sign the answer is a real number whose derivative is
// the integrand.
TEST_F(IntegrateTest, RealFormsForParametersUnderRoots) {
    struct Case {
        const char* f;
        const char* at;
    };
    const Case cases[] = {
        {"1/(x*" ROOT "(x^2-a^2))", "x=2 and a=1"},
        {"1/(x*" ROOT "(x^2-a^2))", "x=-3 and a=-2"},
        {"x^2/" ROOT "(1-(a+b*x)^2)", "x=1/2 and a=3/10 and b=1/2"},
        {"x^2/" ROOT "(1-(a+b*x)^2)", "x=1/2 and a=3/10 and b=-7/10"},
        {"1/" ROOT "((a+b*x)*(c-d*x))", "x=1 and a=1 and b=1 and c=2 and d=1/2"},
        {"1/" ROOT "((a+b*x)*(c-d*x))", "x=1 and a=1 and b=1 and c=2 and d=-1"},
        {"2^x/" ROOT "(a-b*2^(2x))", "x=1/2 and a=2 and b=1/2"},
        {"2^x/" ROOT "(a-b*2^(2x))", "x=1/2 and a=2 and b=-1/2"},
    };
    // As the Main application runs its entry line, in real mode.
    auto Real = [](const std::string& text) { return EntryIn(text, RealMode, Radian); };
    for (const Case& c : cases) {
        const std::string F = INT "(" + std::string(c.f) + ",x)";
        const std::string value = Real("approx(" + F + "|" + c.at + ")");
        EXPECT_EQ(value.find_first_of("(e"), std::string::npos) << c.f << " at " << c.at << " gave " << value;
        EXPECT_EQ(Real("approx(diff(" + F + ",x)|" + c.at + ")").substr(0, 10),
                  Real("approx(" + std::string(c.f) + "|" + c.at + ")").substr(0, 10))
            << c.f << " at " << c.at;
    }
    // The sign left open is stated, not assumed.
    const std::string open = Real(INT "(1/" ROOT "(1-b*x^2),x)");
    EXPECT_EQ(open.rfind("(#206 (#71 (* -1 b) 0)", 0), 0u) << open;
}

// Guards the root of a perfect square: (a+b*tan(u))/sqrt((b+a*tan(u))^2)
// once answered Undefined. In real mode the root is |b+a*tan(u)| and the
// answer carries its sign as signum; on either side of a zero of it, and
// for parameters of either sign, its derivative is the integrand. In
// complex mode, where the root is no absolute value, the integral stays.
TEST_F(IntegrateTest, RootOfAPerfectSquare) {
    auto Real = [](const std::string& text) { return EntryIn(text, RealMode, Radian); };
    const std::string withParameters =
        "(a+b*tan(d+e*x))/" ROOT "(b^2+a^2*tan(d+e*x)^2+2*a*b*tan(d+e*x))";
    struct Case {
        std::string f;
        const char* at;
    };
    const Case cases[] = {
        {"(1+2*tan(x))/" ROOT "(4+tan(x)^2+4*tan(x))", "x=3/10"},
        {"(1+2*tan(x))/" ROOT "(4+tan(x)^2+4*tan(x))", "x=-13/10"},
        {withParameters, "x=1/10 and a=1 and b=2 and d=3/10 and e=3/2"},
        {withParameters, "x=-1/5 and a=-2 and b=1/2 and d=1/10 and e=-7/10"},
    };
    for (const Case& c : cases) {
        const std::string F = INT "(" + c.f + ",x)";
        EXPECT_EQ(Real("approx(diff(" + F + ",x)|" + c.at + ")").substr(0, 10),
                  Real("approx(" + c.f + "|" + c.at + ")").substr(0, 10))
            << c.f << " at " << c.at << " from " << Real(F);
    }
    ExpectUnevaluated("(1+2*tan(x))/" ROOT "(4+tan(x)^2+4*tan(x))", CplxMode);
}

// Guards the work budget of the symbolic search: integrands whose search
// once filled the heap (Insufficient Memory) or ran for minutes come back
// unevaluated, the heap left fit for the next calculation and no budget
// left behind; a definite integral of one goes on to the numeric value.
TEST_F(IntegrateTest, RunawaySearchesEndUnevaluated) {
    ExpectUnevaluated("1/(cos(a+b*x)*cos(2a+2b*x))");
    EXPECT_EQ(g_cas.heap.workLimit, 0u);
    EXPECT_EQ(Entry("2^10"), "1024");
    // This one runs into the count, not the full heap.
    const std::string definite = EntryIn("approx(" INT "(1/(x^2*" ROOT "(1+x+x^2)),x,1,2))", RealMode, Radian);
    EXPECT_EQ(definite.substr(0, 10), "2.44019684") << definite;
    EXPECT_EQ(g_cas.heap.workLimit, 0u);
}

// Guards integrands that once stayed unevaluated although a textbook
// rewrite reaches them: a multiple angle whose expansion leaves a quotient
// of even powers (u = tan(x)); cosine and sine over the root of a double
// angle (arcsine and logarithm parts); an odd power of the sine over a
// function of the cosine (u = cos(x), the even power left in u); roots
// of radicands even in x beside poles, which u = x^2 takes (x over x minus
// a root, whose conjugate leaves such a term; the tangent over a power of
// 1+5tan(x)^2 through u = tan(x)). In both modes, at points on either side
// of the poles and where the logarithms' arguments change sign.
TEST_F(IntegrateTest, RewritesThatReachElementaryAnswers) {
    struct Case {
        const char* f;
        std::initializer_list<int> tenths;
    };
    const Case cases[] = {
        {"cos(x)/cos(3*x)", {1, 3, 7, 12, -9}},
        {"cos(x)/" ROOT "(sin(2*x))", {3, 7, 12, -25}},
        {"(3*cos(2*x+1)-sin(2*x+1))/" ROOT "(sin(4*x+2))", {-4, -1, 2}},
        {"sin(x)^5/" ROOT "(1-5*cos(x))", {15, 20, 30, -20}},
        {"x/(x-" ROOT "(1-x^2))", {3, 5, 9, -6}},
        // Integration by parts once answered this one wrongly.
        {"x*" ROOT "(4-x^2)/(x^2+1)", {3, 9, 15, -12}},
        // Its search once went on until its integers overflowed.
        {"tan(x)/(1+5*tan(x)^2)^(5/2)", {3, 7, 12, 20}},
    };
    for (const Case& c : cases) {
        ExpectDerivativeIsIntegrand(c.f, RealMode, c.tenths);
        ExpectDerivativeIsIntegrand(c.f, CplxMode, c.tenths);
    }
    // The root quotient ran through nested integrations by parts until the
    // work budget ended it, over a second; its answer takes a small part.
    alg_expr_node* F = Tree(INT "(x/(x-" ROOT "(1-x^2)),x)", RealMode);
    EXPECT_LT(g_cas.heap.workCount, 1000000u);
    Drop(F);
}

// Guards the table's special forms and the power heuristics: tangent
// hunt, roots of linear quotients, the arcsinh of tan, exponentials, the
// reciprocal sine, and powers of monomials.
TEST_F(IntegrateTest, SpecialForms) {
    ExpectIntegralBoth("1/sin(2*x+1)", "ln(tan((2*x+1)/2))/2", {1, 3, 5});
    ExpectIntegralBoth(ROOT "((x+1)/(x+2))", ROOT "((x+1)*(x+2))-ln(x+3/2+" ROOT "((x+1)*(x+2)))/2");
    ExpectIntegralBoth(ROOT "((1-x)/(x+2))", ROOT "((1-x)*(x+2))+3*sin" "\xED\xFC" "((2*x+1)/3)/2", {1, 3, 5});
    ExpectIntegralBoth(ROOT "(tan(x)^2+1)", "sinh" "\xED\xFC" "(tan(x))", {1, 3, 5});
    ExpectIntegralBoth("1/(-4+" CT_E "^x)^(1/2)", "tan" "\xED\xFC" "(" ROOT "(" CT_E "^x-4)/2)", {15, 20, 25});
    ExpectIntegralBoth("(2*x^3)^(-1/3)", "ln(x)/2^(1/3)");
    ExpectIntegralBoth("1/cos(x)^2+tan(x)^2", "2*tan(x)-x", {1, 3, 5});
    ExpectIntegralBoth("x^2*" CT_E "^(x^3)", CT_E "^(x^3)/3");
}

// Guards the Heaviside steps of the term lookup and the abs and signum
// entries, which hold only under real assumptions.
TEST_F(IntegrateTest, StepsAndAbsoluteValues) {
    ExpectRows({
        {INT "(heaviside(x-2),x)", "(+ (* -2 (#226 (+ -2 x))) (* (#226 (+ -2 x)) x))",
         "(+ (* -2 (#226 (+ -2 x))) (* (#226 (+ -2 x)) x))"},
        {INT "(heaviside(-x),x)", "(+ x (* -1 x (#226 x)))", "(+ x (* -1 x (#226 x)))"},
        {INT "(1/abs(2*x-1),x)", "(* 1/2 (#15 (+ -1 (* 2 x))) (#19 (#16 (+ -1 (* 2 x)))))",
         "(#35 (^ (#16 (+ -1 (* 2 x))) -1) x)"},
        {INT "(signum(x),x)", "(#16 x)", "(#35 (#15 x) x)"},
    });
}

// Guards the derivative case: an unevaluated derivative integrates to its
// function, or to the derivative one order lower; a product that would
// need the function's integral stays unevaluated.
TEST_F(IntegrateTest, UnevaluatedDerivatives) {
    ExpectRows({
        {INT "(diff(f(x),x),x)", "(#255 f (list x))", "(#255 f (list x))"},
        {INT "(diff(f(x),x,2),x)", "(#34 (#255 f (list x)) x)", "(#34 (#255 f (list x)) x)"},
        {INT "(x*diff(f(x),x),x)", "(#35 (* (#34 (#255 f (list x)) x) x) x)",
         "(#35 (* (#34 (#255 f (list x)) x) x) x)"},
    });
}

// Guards the logarithmic part beyond quadratics: cubic denominators through
// partial fractions and the resultant roots, and a constant over an
// irreducible cubic handed back.
TEST_F(IntegrateTest, LogarithmicParts) {
    ExpectIntegralBoth("x/(x^3-1)", "ln(x-1)/3-ln(x^2+x+1)/6+tan" "\xED\xFC" "((2*x+1)/" ROOT "(3))/" ROOT "(3)",
                       {15, 20, 25});
    ExpectIntegralBoth("1/(1+sin(x)+cos(x))", "ln(tan(x/2)+1)", {1, 3, 5});
    ExpectUnevaluated("1/(x^3+x+5)");
    ExpectUnevaluated("1/(x^3+x+5)", CplxMode);
}

// Guards the partial fractions of a sixth-degree denominator, whose
// failing division once freed the numerator and ended the process.
TEST_F(IntegrateTest, RationalOfManyFactors) {
    ExpectIntegral("1/(36*x^6-243*x^4+261*x^3+27*x^2-81*x)",
                   "-ln(abs(x+3))/19440-ln(abs(x-1))/1296-ln(abs(x))/81+2*ln(abs(2*x+1))/405"
                   "+2*ln(abs(2*x-3))/243+1/(108*(x-1))",
                   RealMode, {2, 5, 8});
}

// Guards the auxiliary symbols: none survives in a result.
TEST_F(IntegrateTest, NoAuxiliarySymbolLeaks) {
    for (const char* f : {"1/(x^3+1)", "cos(x)/(1+sin(x)^2)", "1/(2+cos(x))", "x*" CT_E "^(x^2)"}) {
        const std::string r = Entry(INT "(" + std::string(f) + ",x)", CplxMode);
        EXPECT_EQ(r.find("_INTEGR"), std::string::npos) << f << " gave " << r;
    }
}

// Guards the form with an integration constant, which only other engines
// build: the constant is added, and one holding the variable is refused.
TEST_F(IntegrateTest, IntegrationConstant) {
    struct Case {
        const char* constant;
        const char* expected;
    };
    for (const Case& c : {Case{"c", "(+ c (^ x 2))"}, Case{"x", "(err 46)"}}) {
        const int code = alg_run_guarded([&] {
            alg_expr_node* node = alg_create_tagged(TAG_INTEGRAL, 0);
            alg_append(node, EvalText("2*x"));
            alg_append(node, Sym("x"));
            alg_append(node, Sym(c.constant));
            EXPECT_EQ(TextFree(alg_integrate_main(node)), c.expected) << c.constant;
        });
        EXPECT_EQ(code, 0) << c.constant;
    }
}

// Guards the nesting limit of the pipeline: the fifth nested call hands its
// integrand back untouched.
TEST_F(IntegrateTest, PipelineNestingLimit) {
    const int code = alg_run_guarded([] {
        alg_expr_node* x = Sym("x");
        g_cas.calculus.nonrecursive_recursive_count = 4;
        alg_expr_node* q = nullptr;
        alg_expr_node* r = alg_integrate_nonrecursive(alg_copy(x), x, &q);
        EXPECT_EQ(Text(r), "0");
        EXPECT_EQ(Text(q), "x");
        EXPECT_EQ(g_cas.calculus.nonrecursive_recursive_count, 4);
        g_cas.calculus.nonrecursive_recursive_count = 0;
        alg_delete(r);
        alg_delete(q);
        alg_delete(x);
    });
    EXPECT_EQ(code, 0);
}

// Guards the semiliteral rewrite: powers of the pattern, the variable
// through a root, arcsine arguments.
TEST_F(IntegrateTest, SemiliteralSubstitution) {
    struct Case {
        const char* tree;
        const char* u;
        int evenOdd;
        const char* expected;
    };
    const Case cases[] = {
        {"x^6", "x^2", 1, "(^ t 3)"},
        {"x", "x^3", 1, "(^ t 1/3)"},
        {"x", "x^2", 1, "x"},
        {"x", "x^2", 0, "(^ t 1/2)"},
        {"x", "(2*x+1)^(1/2)", 1, "(* 1/2 (+ -1 (^ t 2)))"},
        {"x", "arccos", 1, "(#22 t)"},
    };
    for (const Case& c : cases) {
        const int code = alg_run_guarded([&] {
            alg_expr_node* tree = EvalText(c.tree);
            alg_expr_node* u = std::string(c.u) == "arccos" ? alg_create_unary(TAG_ARCCOS, Sym("x")) : EvalText(c.u);
            alg_expr_node* x = Sym("x");
            alg_expr_node* t = Sym("t");
            alg_semiliteral_substitution_core(x, u, t, &tree, c.evenOdd);
            tree = alg_evaluate(tree);
            EXPECT_EQ(Text(tree), c.expected) << c.tree << " with u = " << c.u;
            alg_delete(tree);
            alg_delete(u);
            alg_delete(x);
            alg_delete(t);
        });
        EXPECT_EQ(code, 0) << c.tree;
    }
}

} // namespace

// Guards the changes of variable the substitution search missed (these came
// back unevaluated): t = e^(k*x) for integrands in exponentials of one base,
// t = x^n when x*f is a function of x^n, and B^(k*ln(x)) read as
// x^(k*ln(B)). Each answer equals the textbook antiderivative up to a
// constant, and its derivative is the integrand.
TEST_F(IntegrateTest, ChangesOfVariable) {
    struct Case {
        const char* f;
        const char* antiderivative;
        std::initializer_list<int> tenths;
    };
    const Case cases[] = {
        {ROOT "(" CT_E "^(2*x)-9)", ROOT "(" CT_E "^(2*x)-9)-3*tan" "\xED\xFC" "(" ROOT "(" CT_E "^(2*x)-9)/3)",
         {12, 15, 20}},
        {ROOT "(" CT_E "^(2*x)+9)",
         ROOT "(" CT_E "^(2*x)+9)+3/2*ln((" ROOT "(" CT_E "^(2*x)+9)-3)/(" ROOT "(" CT_E "^(2*x)+9)+3))",
         {-5, 3, 12}},
        {ROOT "(1+" CT_E "^x)", "2*" ROOT "(1+" CT_E "^x)+ln((" ROOT "(1+" CT_E "^x)-1)/(" ROOT "(1+" CT_E "^x)+1))",
         {-5, 3, 12}},
        {"x/" ROOT "(1+x^2+x^4)", "ln(2*x^2+1+2*" ROOT "(x^4+x^2+1))/2", {-7, 3, 12}},
        {"x^7/(1+x^12)",
         "-ln(x^4+1)/12+ln(x^8-x^4+1)/24+tan" "\xED\xFC" "((2*x^4-1)/" ROOT "(3))/(4*" ROOT "(3))", {-7, 3, 12}},
        {"x^3/(x^8+1)", "tan" "\xED\xFC" "(x^4)/4", {-7, 3, 12}},
        {"x^5/" ROOT "(x^6+x^3+1)", "(" ROOT "(x^6+x^3+1)-ln(2*x^3+1+2*" ROOT "(x^6+x^3+1))/2)/3", {3, 7, 12}},
        {"2^ln(x)", "x^(ln(2)+1)/(ln(2)+1)", {3, 7, 12}},
        {"2^(3*ln(x))", "x^(3*ln(2)+1)/(3*ln(2)+1)", {3, 7, 12}},
    };
    auto Real = [](const std::string& text) { return EntryIn(text, RealMode, Radian); };
    for (const Case& c : cases) {
        ExpectIntegralBoth(c.f, c.antiderivative, c.tenths);
        const std::string at = "x=" + std::to_string(*c.tenths.begin()) + "/10";
        const std::string F = INT "(" + std::string(c.f) + ",x)";
        EXPECT_EQ(Real("approx(diff(" + F + ",x)|" + at + ")").substr(0, 10),
                  Real("approx(" + std::string(c.f) + "|" + at + ")").substr(0, 10))
            << c.f << " at " << at << " from " << Real(F);
    }
}

// Guards t = e^(k*x) where no exponent is a whole multiple of all the
// others: k is their greatest common step (x for e^(3x) beside e^(2x), x/6
// for e^(x/2) beside e^(x/3)), and the integrand becomes rational in t;
// these stayed unevaluated, the definite one numeric in exact mode.
// Reference: sympy 1.14 integrate gives e^x + i/2*ln(e^x - i) -
// i/2*ln(e^x + i) = e^x - arctan(e^x) + constant for the first (and the
// like for the others), and 1.285397087 over 0..1.
TEST_F(IntegrateTest, ExponentialsWithACommonStep) {
    ExpectPrinted({
        {INT "(" CT_E "^(3x)/(" CT_E "^(2x)+1),x)", "e^x-tan^-1(e^x)", nullptr,
         "2.718281828^x-tan^-1(2.718281828^x)", nullptr},
        {INT "(" CT_E "^(x/2)/(" CT_E "^(x/3)+1),x)", "6*e^(x/6)-6*tan^-1(e^(x/6))", nullptr,
         "6*2.718281828^(0.1666666667*x)-6*tan^-1(2.718281828^(0.1666666667*x))", nullptr},
        {INT "(" CT_E "^(5x)/(" CT_E "^(2x)+1),x)", "e^(3*x)/3-e^x+tan^-1(e^x)", nullptr,
         "0.3333333333*2.718281828^(3*x)-2.718281828^x+tan^-1(2.718281828^x)", nullptr},
        {INT "(" CT_E "^(-3x)/(" CT_E "^(-2x)+1),x)", "-e^(-x)+tan^-1(e^(-x))", nullptr,
         "-1/2.718281828^x+tan^-1(1/2.718281828^x)", nullptr},
        {INT "(" CT_E "^(3a*x)/(" CT_E "^(2a*x)+1),x)", "(e^(a*x)-tan^-1(e^(a*x)))/a", nullptr,
         "(2.718281828^(a*x)-tan^-1(2.718281828^(a*x)))/a", nullptr},
        {INT "(" CT_E "^(3z)/(" CT_E "^(2z)+1),z,0,1)", "tan^-1(e^(-1))-pi/4+e^1-1", nullptr, "1.285397087",
         nullptr},
    });
}

// Guards t = e^(k*x) for algebraic functions of the exponential: a
// radicand whose terms share a power of t gives it up (sqrt(e^(3x)+e^(2x))
// is e^x*sqrt(e^x+1) for real x), and roots of one linear radicand in t go
// to a new variable, s = (t+1)^(1/3) making (e^x+1)^(1/3) dx the rational
// 3s^3/(s^3-1) ds. All stayed unevaluated in every mode. In each of the four
// modes the answer holds no integral, its derivative is the integrand at
// three points and its change over 0..1 is the definite integral's value,
// which each mode gives as well. References: mpmath, two quadratures
// (exponential_algebraic_reference.py).
TEST_F(IntegrateTest, AlgebraicFunctionsOfAnExponential) {
    ExpectPrinted({
        {INT "(" ROOT "(" CT_E "^(3x)+" CT_E "^(2x)),x)", "2*(e^x+1)^(3/2)/3",
         "2*(e^x+1)*(e^(3*x)+e^(2*x))^(1/2)*e^(-x)/3", "0.6666666667*(2.718281828^x+1)^1.5",
         "0.6666666667*(2.718281828^x+1)*(2.718281828^(3*x)+2.718281828^(2*x))^0.5/2.718281828^x"},
        {INT "((" CT_E "^x+1)^(1/3),x)",
         "ln(abs((e^x+1)^(1/3)-1))-ln((e^x+1)^(2/3)+(e^x+1)^(1/3)+1)/2-3^(1/2)*tan^-1(3^(1/2)*(2*(e^x+1)^(1/3)+1)/"
         "3)+3*(e^x+1)^(1/3)",
         "-ln((e^x+1)^(2/3)+(e^x+1)^(1/3)+1)/2+ln((e^x+1)^(1/3)-1)-3^(1/2)*tan^-1(3^(1/2)*(2*(e^x+1)^(1/3)+1)/3)+3*"
         "(e^x+1)^(1/3)",
         "ln(abs((2.718281828^x+1)^0.3333333333-1))-0.5*ln((2.718281828^x+1)^0.6666666667+(2.718281828^x+1)^"
         "0.3333333333+1)-1.732050808*tan^-1(1.154700538*(2.718281828^x+1)^0.3333333333+0.5773502692)+3*(2.718281828^"
         "x+1)^0.3333333333",
         "-0.5*ln((2.718281828^x+1)^0.6666666667+(2.718281828^x+1)^0.3333333333+1)+ln((2.718281828^x+1)^0.3333333333-"
         "1)-1.732050808*tan^-1(1.154700538*(2.718281828^x+1)^0.3333333333+0.5773502692)+3*(2.718281828^x+1)^"
         "0.3333333333"},
        {INT "(" ROOT "(" CT_E "^(3x)+" CT_E "^(2x)),x,0,1)", "2*(e^1+1)^(3/2)/3-4*2^(1/2)/3",
         "2*(e^3+e^2)^(1/2)*(e^1+1)*e^(-1)/3-4*2^(1/2)/3", "2.894319188", nullptr},
    });
    const struct {
        const char* f;
        double reference; // over 0..1
    } rows[] = {
        {ROOT "(" CT_E "^(3x)+" CT_E "^(2x))", 2.894319187710030956},
        {"(" CT_E "^x+1)^(1/3)", 1.390597468187913831},
        {"(" CT_E "^(2x)+1)^(1/3)", 1.5814623962874811256},
        {ROOT "(" CT_E "^(5x)+" CT_E "^(4x))", 5.5068314497723179467},
        {"(" CT_E "^(4x)-" CT_E "^(3x))^(1/3)", 1.5435491387303544049},
        {"1/(" CT_E "^x+1)^(1/3)", 0.7216932403294312087},
        {"(" CT_E "^x+2)^(1/4)", 1.3863792241127374341},
        {"(2^x+1)^(1/3)", 1.3446984633025520824},
        {"(" CT_E "^(3x)+" CT_E "^(2x))^(3/2)", 35.10130538635675406},
    };
    // The entry line's result in a mode, exact or decimal, as a tree (null
    // on a CAS error); free it with Drop.
    const auto result = [](const std::string& text, Mode mode, bool decimal) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, mode == CplxMode ? 2 : 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        set_decimal_calc_ok(0);
        return code ? nullptr : tree;
    };
    for (const auto& r : rows) {
        for (const Mode mode : {RealMode, CplxMode}) {
            for (const bool decimal : {false, true}) {
                const std::string what = std::string(r.f) + (mode == CplxMode ? " (complex" : " (real") +
                                         (decimal ? ", decimal)" : ", exact)");
                alg_expr_node* F = result(INT "(" + std::string(r.f) + ",x)", mode, decimal);
                alg_expr_node* D = result(INT "(" + std::string(r.f) + ",x,0,1)", mode, decimal);
                alg_expr_node* G = Tree(r.f, mode);
                ASSERT_NE(F, nullptr) << what;
                ASSERT_NE(D, nullptr) << what;
                ASSERT_NE(G, nullptr) << what;
                EXPECT_FALSE(alg_type_is_present(F, TAG_INTEGRAL)) << what << " gave " << Text(F);
                alg_expr_node* dF = nullptr;
                alg_run_guarded([&] {
                    set_complex_result_ok(mode == CplxMode ? 1 : 0);
                    alg_expr_node* x = Sym("x");
                    dF = alg_derivative(alg_copy(F), x);
                    alg_delete(x);
                });
                set_complex_result_ok(0);
                ASSERT_NE(dF, nullptr) << what;
                for (int p : {3, 7, 12}) {
                    const Value d = At(dF, p, 10, mode, true), g = At(G, p, 10, mode, true);
                    EXPECT_LT(std::abs(d - g), 1e-7 * std::abs(g))
                        << what << " at x = " << p / 10.0 << " gave " << Text(F) << "; derivative " << d;
                }
                const Value change = At(F, 1, 1, mode, true) - At(F, 0, 1, mode, true);
                EXPECT_LT(std::abs(change - r.reference), 1e-8 * r.reference) << what << " gave " << Text(F);
                const Value definite = At(D, 0, 1, mode);
                EXPECT_LT(std::abs(definite - r.reference), 1e-9 * r.reference) << what << " gave " << Text(D);
                alg_run_guarded([&] { alg_delete(dF); });
                Drop(F);
                Drop(D);
                Drop(G);
            }
        }
    }
}

// Integrands the search once gave up on after its whole work budget (about
// a second), unevaluated; each now has an elementary answer, checked by
// differentiating it on both sides of its poles, found with little work.
TEST_F(IntegrateTest, AnswersOnceLeftUnevaluated) {
    struct Case {
        const char* f;
        std::initializer_list<int> tenths;
    };
    const Case cases[] = {
        // Powers of a linear factor over the root of a quadratic: a pole
        // where the radicand is not 0, of orders 2 and 3, one where it is,
        // and a radicand with a negative leading coefficient.
        {"1/(x^2*" ROOT "(1+x+x^2))", {3, 17, -4, -25}},
        {"1/(x^3*" ROOT "(x^2+x+1))", {3, 17, -4, -25}},
        {"(x+3)/((x-1)^2*" ROOT "(x^2+x-2))", {15, 30, -25, -40}},
        {"(3*x+2)/(x^3*" ROOT "(4-x^2))", {3, 15, -7, -19}},
        {"1/((2*x+1)^2*" ROOT "(x^2+3))", {3, 17, -4, -25}},
    };
    for (const Case& c : cases) {
        ExpectDerivativeIsIntegrand(c.f, RealMode, c.tenths);
        ExpectDerivativeIsIntegrand(c.f, CplxMode, c.tenths);
        alg_expr_node* F = Tree(INT "(" + std::string(c.f) + ",x)", RealMode);
        EXPECT_LT(g_cas.heap.workCount, 1000000u) << c.f;
        Drop(F);
    }
}

// A root of a linear radicand with symbols inside another root: the change
// to that root gives a polynomial times a root of a linear radicand. The
// answer is checked by its derivative with the symbols given values.
TEST_F(IntegrateTest, NestedRootsOfSymbolicRadicands) {
    const char* integrands[] = {
        "x*" ROOT "(a+b*" ROOT "(c+d*x))",
        ROOT "(a+b*" ROOT "(c+d*x))",
        "x*" ROOT "(1+" ROOT "(c+x))",
        "x^2/" ROOT "(1+" ROOT "(1+d*x))",
    };
    const std::pair<const char*, int> values[] = {{"a", 2}, {"b", 3}, {"c", 5}, {"d", 7}};
    auto given = [&](alg_expr_node* e) {
        for (const auto& [name, v] : values) {
            alg_expr_node* s = Sym(name);
            alg_expr_node* n = alg_rational_from_shorts(static_cast<int16_t>(v), 1);
            alg_simple_subst_and_eval(&e, s, n);
            alg_delete(s);
            alg_delete(n);
        }
        return e;
    };
    for (const char* f : integrands) {
        alg_expr_node* F = Tree(INT "(" + std::string(f) + ",x)", RealMode);
        ASSERT_NE(F, nullptr) << f;
        EXPECT_LT(g_cas.heap.workCount, 1000000u) << f;
        EXPECT_FALSE(alg_type_is_present(F, TAG_INTEGRAL)) << f << " gave " << Text(F);
        alg_expr_node* G = Tree(f, RealMode);
        alg_expr_node *D = nullptr, *Gv = nullptr;
        alg_run_guarded([&] {
            alg_expr_node* x = Sym("x");
            D = given(alg_derivative(alg_copy(F), x));
            Gv = given(alg_copy(G));
            alg_delete(x);
        });
        ASSERT_NE(D, nullptr) << f;
        for (int p : {3, 9, 21}) {
            const Value d = At(D, p, 10, RealMode, true), g = At(Gv, p, 10, RealMode, true);
            EXPECT_LT(std::abs(d - g), 1e-8 * (1 + std::abs(g))) << f << " at x = " << p / 10.0 << " gave " << Text(F);
        }
        alg_run_guarded([&] {
            alg_delete(D);
            alg_delete(Gv);
        });
        Drop(F);
        Drop(G);
    }
}

// Guards two product forms that integration by parts reached only after
// its other splits of the product, which spent the whole work budget first
// (both came back unevaluated): the chain rule spread over three factors,
// u'*u^p with u' = 1/(cos(x)*sin(x)) for u = ln(tan(x)), and an
// exponential E with E' = k*E times g' + k*g, whose antiderivative is E*g.
// Others of the two families beside them.
TEST_F(IntegrateTest, ProductsByPartsReachedLast) {
    struct Case {
        const char* f;
        const char* antiderivative;
        std::initializer_list<int> tenths;
    };
    const Case cases[] = {
        {"ln(tan(x))/(cos(x)*sin(x))", "ln(tan(x))^2/2", {3, 7, 12}},
        {"(1-cos(x))*" CT_E "^x/(1+sin(x))", "-cos(x)*" CT_E "^x/(1+sin(x))", {3, 7, 12, -9}},
        {ROOT "(ln(tan(x)))/(cos(x)*sin(x))", "2*ln(tan(x))^(3/2)/3", {9, 10, 12, 15}},
        {"(1+cos(x))*" CT_E "^(-x)/(1+sin(x))", "-cos(x)*" CT_E "^(-x)/(1+sin(x))", {3, 7, 12, -9}},
    };
    for (const Case& c : cases) ExpectIntegralBoth(c.f, c.antiderivative, c.tenths);
}

// Guards a power of a power of an exponential base, (a^x)^v, which is
// a^(x*v) only for a > 0 or a whole v: its antiderivative (a^x)^v/(v*ln(a))
// holds in both modes, as t = a^x shows. And odd powers under even roots,
// read in real mode as the power they are, sqrt((1+x)^5) as (1+x)^(5/2);
// the roots of x they give are taken by t = x^(1/d), so that an integral
// answered through the root of the power is answered still.
TEST_F(IntegrateTest, PowersOfPowers) {
    for (Mode mode : {RealMode, CplxMode}) {
        ExpectDerivativeIsIntegrand("(a^x)^v", mode, {3, 7, 12, -9});
        ExpectDerivativeIsIntegrand("(2^x)^v", mode, {3, 7, 12, -9});
        ExpectDerivativeIsIntegrand("1/(2+x^(3/2))", mode, {3, 7, 12});
        ExpectDerivativeIsIntegrand("1/(x^(1/3)+x^(1/2))", mode, {3, 7, 12});
    }
    for (const char* f : {ROOT "((1+x)^5)", ROOT "(x^5)/(1+x)", "1/(1+" ROOT "(x^3))", ROOT "(x^3)*ln(x)"})
        ExpectDerivativeIsIntegrand(f, RealMode, {3, 7, 12});
}

// Every integral the tests have held with an answer, checked by its
// derivative at sample points in both modes: a change that loses one, or
// answers it wrongly, shows here. The parameters a, b, c, d take 2, 3, 5,
// 7. Some answer in one mode only: complex mode leaves abs, signum and the
// root of a square by design, and the real forms of two roots with
// parameters hang on their signs (RealFormsForParametersUnderRoots gives
// them values of either sign).
TEST_F(IntegrateTest, AnswersEveryEarlierVersionGave) {
    enum Modes { Both, RealOnly, ComplexOnly };
    struct Case {
        const char* f;
        std::initializer_list<int> tenths;
        Modes modes;
    };
    const Case cases[] = {
        {"sin(3*x+1)", {3, 7, 12}, Both},
        {"1/(x^2+1)", {3, 7, 12}, Both},
        {"x^2*" CT_E "^x", {3, 7, 12}, Both},
        {"1/" ROOT "(4-x^2)", {3, 7, 12}, Both},
        {"x^3+1/x", {3, 7, 12}, Both},
        {"3*x^2-2*x+5", {3, 7, 12}, Both},
        {"3*sin(x)", {3, 7, 12}, Both},
        {"cos(x)+" CT_E "^(2*x)", {3, 7, 12}, Both},
        {"2^(3*x)", {3, 7, 12}, Both},
        {"ln(x)", {3, 7, 12}, Both},
        {"tan(x)", {3, 7, 12}, Both},
        {"sinh(2*x)", {3, 7, 12}, Both},
        {"tan" "\xED\xFC" "(x)", {3, 7, 12}, Both},
        {"sin" "\xED\xFC" "(x/2)", {3, 7, 12}, Both},
        {"(3*x+1)^(1/2)", {3, 7, 12}, Both},
        {"1/(3*x+1)", {3, 7, 12}, Both},
        {"cos(2*x)^(-2)", {3, 7, 12}, Both},
        {"x*(x^2+1)^5", {3, 7, 12}, Both},
        {"3*2x*(x^2+1)^5", {3, 7, 12}, Both},
        {"sin(x)*cos(x)", {3, 7, 12}, Both},
        {"sin(x)", {3, 7, 12}, Both},
        {"-5/7*sin(2*x-3)", {3, 7, 12}, Both},
        {"sin(x/2)", {3, 7, 12}, Both},
        {"cos(2*(x+1))", {3, 7, 12}, Both},
        {"cos(x)/2+sin(x)/3", {3, 7, 12}, Both},
        {"cos(x)^2", {3, 7, 12}, Both},
        {"sin(x)*cos(3*x)", {3, 7, 12}, Both},
        {"1/x", {3, 7, 12, -9}, Both},
        {"ln(x)^2", {3, 7, 12}, Both},
        {"x*ln(x)^2", {3, 7, 12}, Both},
        {"ln(x)/x", {3, 7, 12}, Both},
        {"log(x)/x", {3, 7, 12}, Both},
        {"x*sin(x)", {3, 7, 12}, Both},
        {"x^2*cos(x)", {3, 7, 12}, Both},
        {"x*cosh(x)", {3, 7, 12}, Both},
        {"x*" CT_E "^(2*x)", {3, 7, 12}, Both},
        {"x*sin" "\xED\xFC" "(x)", {3, 5, 7}, Both},
        {"x*ln(x)", {3, 7, 12}, Both},
        {CT_E "^x*sin(x)", {3, 7, 12}, Both},
        {"1/(x^2+1)^2", {3, 7, 12}, Both},
        {"(2*x+3)/(x^2+x+1)", {3, 7, 12}, Both},
        {"(x^3+1)/(x+1)^3", {3, 7, 12}, Both},
        {"1/(x^2-4)", {25, 30, 40, 12}, Both},
        {"1/(x^2-2)", {3, 7, 12}, Both},
        {"x/(x^2+1)", {3, 7, 12}, Both},
        {"1/(x*(x+1))", {3, 7, 12}, Both},
        {"2*x*cos(x^2)", {3, 7, 12}, Both},
        {"cos(x)/(1+sin(x)^2)", {3, 7, 12}, Both},
        {CT_E "^x/(1+" CT_E "^(2*x))", {3, 7, 12}, Both},
        {"1/(2+cos(x))", {3, 7, 12}, Both},
        {"sin(x)^3", {3, 7, 12}, Both},
        {"tan(x)^2/((2+tan(x)^3)^2*cos(x)^2)", {2, 7, 12}, Both},
        {"1/" ROOT "(x^2+1)", {3, 7, 12}, Both},
        {"x/" ROOT "(x^2+1)", {3, 7, 12}, Both},
        {"(x^2+1)/" ROOT "(x+1)", {3, 7, 12}, Both},
        {"1/((x+2)*" ROOT "(x+1))", {3, 7, 12}, Both},
        {"(x^2+1)^(-3/2)", {3, 7, 12}, Both},
        {"x/" ROOT "(1-x^4)", {3, 5, 7}, Both},
        {"1/(1+" ROOT "(x))", {3, 7, 12}, Both},
        {ROOT "(1-x^2)", {3, 5, 7}, Both},
        {"1/sin(2*x+1)", {1, 3, 5}, Both},
        {ROOT "((x+1)/(x+2))", {3, 7, 12}, Both},
        {ROOT "((1-x)/(x+2))", {1, 3, 5}, Both},
        {ROOT "(tan(x)^2+1)", {1, 3, 5}, Both},
        {"1/(-4+" CT_E "^x)^(1/2)", {15, 20, 25}, Both},
        {"(2*x^3)^(-1/3)", {3, 7, 12}, Both},
        {"1/cos(x)^2+tan(x)^2", {1, 3, 5}, Both},
        {"x^2*" CT_E "^(x^3)", {3, 7, 12}, Both},
        {"x/(x^3-1)", {15, 20, 25}, Both},
        {"1/(1+sin(x)+cos(x))", {1, 3, 5}, Both},
        {"1/(x^3+1)", {3, 7, 12}, Both},
        {"x^2*sin(x)", {3, 7, 12}, Both},
        {"1/(36*x^6-243*x^4+261*x^3+27*x^2-81*x)", {2, 5, 8}, Both},
        {"cos(x)/cos(3*x)", {1, 3, 7, 12, -9}, Both},
        {"cos(x)/" ROOT "(sin(2*x))", {3, 7, 12, -25}, Both},
        {"(3*cos(2*x+1)-sin(2*x+1))/" ROOT "(sin(4*x+2))", {-4, -1, 2}, Both},
        {"sin(x)^5/" ROOT "(1-5*cos(x))", {15, 20, 30, -20}, Both},
        {"x/(x-" ROOT "(1-x^2))", {3, 5, 9, -6}, Both},
        {"x*" ROOT "(4-x^2)/(x^2+1)", {3, 9, 15, -12}, Both},
        {"tan(x)/(1+5*tan(x)^2)^(5/2)", {3, 7, 12, 20}, Both},
        {ROOT "(" CT_E "^(2*x)-9)", {12, 15, 20}, Both},
        {ROOT "(" CT_E "^(2*x)+9)", {-5, 3, 12}, Both},
        {ROOT "(1+" CT_E "^x)", {-5, 3, 12}, Both},
        {"x/" ROOT "(1+x^2+x^4)", {-7, 3, 12}, Both},
        {"x^7/(1+x^12)", {-7, 3, 12}, Both},
        {"x^3/(x^8+1)", {-7, 3, 12}, Both},
        {"x^5/" ROOT "(x^6+x^3+1)", {3, 7, 12}, Both},
        {"2^ln(x)", {3, 7, 12}, Both},
        {"2^(3*ln(x))", {3, 7, 12}, Both},
        {"1/(x^2*" ROOT "(1+x+x^2))", {3, 17, -4, -25}, Both},
        {"1/(x^3*" ROOT "(x^2+x+1))", {3, 17, -4, -25}, Both},
        {"(x+3)/((x-1)^2*" ROOT "(x^2+x-2))", {15, 30, -25, -40}, Both},
        {"(3*x+2)/(x^3*" ROOT "(4-x^2))", {3, 15, -7, -19}, Both},
        {"1/((2*x+1)^2*" ROOT "(x^2+3))", {3, 17, -4, -25}, Both},
        {"x*" ROOT "(a+b*" ROOT "(c+d*x))", {3, 9, 21}, Both},
        {ROOT "(a+b*" ROOT "(c+d*x))", {3, 9, 21}, Both},
        {"x*" ROOT "(1+" ROOT "(c+x))", {3, 9, 21}, Both},
        {"x^2/" ROOT "(1+" ROOT "(1+d*x))", {3, 9, 21}, Both},
        {"1/(x*" ROOT "(x^2-a^2))", {25, 30, 45, -25}, Both},
        {"x^2/" ROOT "(1-(a+b*x)^2)", {-9, -7, -5}, Both},
        {"1/" ROOT "((a+b*x)*(c-d*x))", {-3, 3, 6}, ComplexOnly},
        {"2^x/" ROOT "(a-b*2^(2x))", {-5, -9, -15}, ComplexOnly},
        {"heaviside(x-2)", {3, 7, 25}, Both},
        {"heaviside(-x)", {3, 7, -12}, Both},
        {"1/abs(2*x-1)", {3, 7, 12}, RealOnly},
        {"signum(x)", {3, 7, -12}, RealOnly},
        {"(1+2*tan(x))/" ROOT "(4+tan(x)^2+4*tan(x))", {3, -13}, RealOnly},
    };
    for (const Case& c : cases) {
        if (c.modes != ComplexOnly) ExpectDerivativeIsIntegrand(c.f, RealMode, c.tenths);
        if (c.modes != RealOnly) ExpectDerivativeIsIntegrand(c.f, CplxMode, c.tenths);
    }
}

// Guards e^(k·w) for w = arsinh, arcosh or artanh of an expression in x, and
// sin, cos, tan, sinh, cosh and tanh of whole multiples of inverse
// functions: written algebraically they integrate (e^(arsinh(u)) is u +
// √(u² + 1), cos(4·arcsin(x)) a polynomial), where they were left
// unevaluated; each answer differentiates back to its integrand.
TEST_F(IntegrateTest, InverseFunctionsUnderExponentialsAndMultipleAngles) {
    ExpectPrinted({
        {INT "(" CT_E "^(sinh" INV "(2z)),z)", "z^2+z*(4*z^2+1)^(1/2)/2+ln(abs(8*z+4*(4*z^2+1)^(1/2)))/4", "z^2+z*(4*z^2+1)^(1/2)/2+ln(8*z+4*(4*z^2+1)^(1/2))/4", "z^2+0.5*z*(4*z^2+1)^0.5+0.25*ln(abs(8*z+4*(4*z^2+1)^0.5))", "z^2+0.5*z*(4*z^2+1)^0.5+0.25*ln(8*z+4*(4*z^2+1)^0.5)"},
        {INT "(" CT_E "^(cosh" INV "(z)),z)", "(z^2+z*(z^2-1)^(1/2)-ln(abs(2*z+2*(z^2-1)^(1/2))))/2", "-2*(z+1)^(5/2)/(15*(z-1)^(1/2))+z^2/2+19*(z+1)^(3/2)*(z-1)^(1/2)/30-8*ln((z+1)^(1/2)+(z-1)^(1/2))/15-7*ln(2*(z+1)^(1/2)+2*(z-1)^(1/2))/15-7*(z+1)^(1/2)*(z-1)^(1/2)/30+8*(z+1)^(1/2)/(15*(z-1)^(1/2))", "0.5*(z^2+z*(z^2-1)^0.5-ln(abs(2*z+2*(z^2-1)^0.5)))", "-0.1333333333*(z+1)^2.5/(z-1)^0.5+0.5*z^2+0.6333333333*(z+1)^1.5*(z-1)^0.5-0.5333333333*ln((z+1)^0.5+(z-1)^0.5)-0.4666666667*ln(2*(z+1)^0.5+2*(z-1)^0.5)-0.2333333333*(z+1)^0.5*(z-1)^0.5+0.5333333333*(z+1)^0.5/(z-1)^0.5"},
        {INT "(cos(4sin" INV "(x)),x)", "8*x^5/5-8*x^3/3+x", nullptr, "1.6*x^5-2.666666667*x^3+x", nullptr},
        {INT "(" CT_E "^(-sinh" INV "(x)),x)", "-(x^2-x*(x^2+1)^(1/2)-ln(abs(2*x+2*(x^2+1)^(1/2))))/2", "-(x^2-x*(x^2+1)^(1/2)-ln(2*x+2*(x^2+1)^(1/2)))/2", "-0.5*(x^2-x*(x^2+1)^0.5-ln(abs(2*x+2*(x^2+1)^0.5)))", "-0.5*(x^2-x*(x^2+1)^0.5-ln(2*x+2*(x^2+1)^0.5))"},
        {INT "(" CT_E "^(2sinh" INV "(x)),x)", "2*x^3/3+2*(x^2+1)^(3/2)/3+x", nullptr, "0.6666666667*x^3+0.6666666667*(x^2+1)^1.5+x", nullptr},
        {INT "(" CT_E "^(tanh" INV "(x)),x)", "sin^-1(x)-(-x^2+1)^(1/2)", nullptr, "sin^-1(x)-(-x^2+1)^0.5", nullptr},
        {INT "(x*" CT_E "^(sinh" INV "(x)),x)", "(x^3+x^2*(x^2+1)^(1/2)+(x^2+1)^(1/2))/3", nullptr, "0.3333333333*(x^3+x^2*(x^2+1)^0.5+(x^2+1)^0.5)", nullptr},
        {INT "(sin(2sin" INV "(x)),x)", "-2*(-x^2+1)^(3/2)/3", nullptr, "-0.6666666667*(-x^2+1)^1.5", nullptr},
        {INT "(cos(5cos" INV "(x)),x)", "8*x^6/3-5*x^4+5*x^2/2", nullptr, "2.666666667*x^6-5*x^4+2.5*x^2", nullptr},
        {INT "(cosh(2sinh" INV "(x)),x)", "2*x^3/3+x", nullptr, "0.6666666667*x^3+x", nullptr},
        {INT "(sinh(3sinh" INV "(x)),x)", "x^4+3*x^2/2", nullptr, "x^4+1.5*x^2", nullptr},
        {INT "(tanh(2tanh" INV "(x)),x)", "ln(x^2+1)", nullptr, "ln(x^2+1)", nullptr},
        {INT "(cos(3tan" INV "(x)),x)", "-3*ln(abs(x+(x^2+1)^(1/2)))+4*x/(x^2+1)^(1/2)", "-3*ln(x+(x^2+1)^(1/2))+4*x/(x^2+1)^(1/2)", "-3*ln(abs(x+(x^2+1)^0.5))+4*x/(x^2+1)^0.5", "-3*ln(x+(x^2+1)^0.5)+4*x/(x^2+1)^0.5"},
        {INT "(2^(sinh" INV "(x)),x)", "int(2^sinh^-1(x),x)", nullptr, "int(2^sinh^-1(x),x)", nullptr},
    });
    const struct {
        const char* f;
        std::initializer_list<int> tenths;
    } cases[] = {
        {CT_E "^(sinh" INV "(2x))", {3, 7, -5}},
        {CT_E "^(cosh" INV "(x))", {13, 27}},
        {"cos(4sin" INV "(x))", {3, 7, -5}},
        {CT_E "^(tanh" INV "(x))", {3, 7, -5}},
        {"x*" CT_E "^(sinh" INV "(x))", {3, 7, -5}},
        {"cosh(2sinh" INV "(x))", {3, 7, -5}},
        {"cos(3tan" INV "(x))", {3, 7, -5}},
    };
    for (const auto& c : cases) {
        ExpectDerivativeIsIntegrand(c.f, RealMode, c.tenths);
        ExpectDerivativeIsIntegrand(c.f, CplxMode, c.tenths);
    }
}

// Guards definite integrals of inverse functions written algebraically: in
// real mode the rewritten integrand (a polynomial for cos(4·arcsin(x)), a
// root beside e^(arcosh(x))) has values where the original has none, so an
// interval reaching outside the inverse function's domain keeps the
// integral as it was (it came out 0 and 478/15), while complex mode and
// intervals inside the domain answer exactly. The poles are the rewritten
// integrand's: e^(2·artanh(x)) is (1 + x)/(1 - x), whose pole at 1 inside
// 0..2 leaves no value (complex mode showed 2·pi·i - 2, and ln(3) + pi·i - 2
// for cosh(2·artanh(x))); beside the pole at -1 the antiderivative's
// logarithms stay apart (2·ln(2) - 1 - 2·pi·i in complex mode).
TEST_F(IntegrateTest, InverseFunctionsWrittenAlgebraicallyOverAnInterval) {
    ExpectPrinted({
        {INT "(" CT_E "^(cosh" INV "(x)),x,-1,1)", "int(e^cosh^-1(x),x,-1,1)", "pi*i/2", "int(2.718281828^cosh^-1(x),x,-1,1)", "1.570796327*i"},
        {INT "(cos(4sin" INV "(x)),x,0,2)", "int(cos(4*sin^-1(x)),x,0,2)", "478/15", "int(cos(4*sin^-1(x)),x,0,2)", "31.86666667"},
        {INT "(cos(4sin" INV "(x/2)),x,-2,2)", "-4/15", nullptr, "-0.2666666667", nullptr},
        {INT "(" CT_E "^(tanh" INV "(x)),x,0,1)", "pi/2+1", nullptr, "2.570796327", nullptr},
        {INT "(" CT_E "^(2tanh" INV "(x)),x,0,1)", "inf", nullptr, "inf", nullptr},
        {INT "(" CT_E "^(cosh" INV "(x)),x,1,2)", "-ln(2*3^(1/2)+4)/2+ln(2)/2+3^(1/2)+3/2", "-8*ln(3^(1/2)+1)/15-7*ln(2*3^(1/2)+2)/15+29*ln(2)/30+3^(1/2)+3/2", "2.573571859", nullptr},
        {INT "(" CT_E "^(2tanh" INV "(x)),x,-1,0)", "2*ln(2)-1", nullptr, "0.3862943611", nullptr},
        {INT "(" CT_E "^(2tanh" INV "(x)),x,0,2)", "int(e^(2*tanh^-1(x)),x,0,2)", "Undefined", "int(2.718281828^(2*tanh^-1(x)),x,0,2)", "Undefined"},
        {INT "(" CT_E "^(-2tanh" INV "(x)),x,-2,0)", "int(e^(-2*tanh^-1(x)),x,-2,0)", "Undefined", "int(1/2.718281828^(2*tanh^-1(x)),x,-2,0)", "Undefined"},
        {INT "(cosh(2tanh" INV "(x)),x,0,2)", "int(cosh(2*tanh^-1(x)),x,0,2)", "Undefined", "int(cosh(2*tanh^-1(x)),x,0,2)", "Undefined"},
        {INT "(" CT_E "^(2tanh" INV "(x)),x,2,3)", "int(e^(2*tanh^-1(x)),x,2,3)", "-2*ln(2)-1", "int(2.718281828^(2*tanh^-1(x)),x,2,3)", "-2.386294361"},
    });
}

// Guards the direct antiderivative of a numerator of lower degree over a
// denominator with distinct rational roots (sum of N(a)/D'(a)*ln|q*x-p|):
// its printed forms are those of the partial fractions in every mode
// (primitive linear factors, a leading minus, fractions, a root at 0, a
// common factor), while repeated, irrational or symbolic roots, a numerator
// of the same degree and a definite integral still take the general path.
TEST_F(IntegrateTest, DistinctRationalRootsKeepThePartialFractionsForms) {
    ExpectPrinted({
        {INT "(1/(x^2-1),x)", "-(ln(abs(x+1))-ln(abs(x-1)))/2", "-(ln(x+1)-ln(x-1))/2",
         "-0.5*(ln(abs(x+1))-ln(abs(x-1)))", "-0.5*(ln(x+1)-ln(x-1))"},
        {INT "(1/(1-x^2),x)", "(ln(abs(x+1))-ln(abs(x-1)))/2", "(ln(x+1)-ln(x-1))/2",
         "0.5*(ln(abs(x+1))-ln(abs(x-1)))", "0.5*(ln(x+1)-ln(x-1))"},
        {INT "(3/(x^2-5x+6),x)", "-3*ln(abs(x-2))+3*ln(abs(x-3))", "-3*ln(x-2)+3*ln(x-3)",
         "-3*ln(abs(x-2))+3*ln(abs(x-3))", "-3*ln(x-2)+3*ln(x-3)"},
        {INT "((2x+1)/(x^2-x-2),x)", "(ln(abs(x+1))+5*ln(abs(x-2)))/3", "(ln(x+1)+5*ln(x-2))/3",
         "0.3333333333*(ln(abs(x+1))+5*ln(abs(x-2)))", "0.3333333333*(ln(x+1)+5*ln(x-2))"},
        {INT "(1/(2x^2-3x+1),x)", "ln(abs(x-1))-ln(abs(2*x-1))", "ln(x-1)-ln(2*x-1)",
         "ln(abs(x-1))-ln(abs(2*x-1))", "ln(x-1)-ln(2*x-1)"},
        {INT "(1/(x^2-1/4),x)", "-ln(abs(2*x+1))+ln(abs(2*x-1))", "-ln(2*x+1)+ln(2*x-1)",
         "-ln(abs(2*x+1))+ln(abs(2*x-1))", "-ln(2*x+1)+ln(2*x-1)"},
        {INT "(5/(x^2-9),x)", "-5*ln(abs(x+3))/6+5*ln(abs(x-3))/6", "-5*ln(x+3)/6+5*ln(x-3)/6",
         "-0.8333333333*ln(abs(x+3))+0.8333333333*ln(abs(x-3))", "-0.8333333333*ln(x+3)+0.8333333333*ln(x-3)"},
        {INT "(1/(x^3-x),x)", "(ln(abs(x+1))+ln(abs(x-1))-2*ln(abs(x)))/2", "(ln(x+1)+ln(x-1)-2*ln(x))/2",
         "0.5*(ln(abs(x+1))+ln(abs(x-1))-2*ln(abs(x)))", "0.5*(ln(x+1)+ln(x-1)-2*ln(x))"},
        {INT "((x-3)/(x^2-3x+2),x)", "2*ln(abs(x-1))-ln(abs(x-2))", "2*ln(x-1)-ln(x-2)",
         "2*ln(abs(x-1))-ln(abs(x-2))", "2*ln(x-1)-ln(x-2)"},
        {INT "((x+1)/(x^2-1),x)", "ln(abs(x-1))", "ln(x-1)",
         "ln(abs(x-1))", "ln(x-1)"},
        {INT "(1/((x-1)(x-2)(x-3)),x)", "(ln(abs(x-1))-2*ln(abs(x-2))+ln(abs(x-3)))/2", "(ln(x-1)-2*ln(x-2)+ln(x-3))/2",
         "0.5*(ln(abs(x-1))-2*ln(abs(x-2))+ln(abs(x-3)))", "0.5*(ln(x-1)-2*ln(x-2)+ln(x-3))"},
        {INT "(1/(x^4-5x^2+4),x)", "-(ln(abs(x+2))-2*ln(abs(x+1))+2*ln(abs(x-1))-ln(abs(x-2)))/12", "-(ln(x+2)-2*ln(x+1)+2*ln(x-1)-ln(x-2))/12",
         "-0.08333333333*(ln(abs(x+2))-2*ln(abs(x+1))+2*ln(abs(x-1))-ln(abs(x-2)))", "-0.08333333333*(ln(x+2)-2*ln(x+1)+2*ln(x-1)-ln(x-2))"},
        {INT "(x^2/(x^2-1),x)", "-(ln(abs(x+1))-ln(abs(x-1))-2*x)/2", "-(ln(x+1)-ln(x-1)-2*x)/2",
         "-0.5*(ln(abs(x+1))-ln(abs(x-1))-2*x)", "-0.5*(ln(x+1)-ln(x-1)-2*x)"},
        {INT "(1/(x^2-2),x)", "-(2^(1/2)*ln(abs(x+2^(1/2)))-2^(1/2)*ln(abs(x-2^(1/2))))/4", "-(2^(1/2)*ln(x+2^(1/2))-2^(1/2)*ln(x-2^(1/2)))/4",
         "-0.25*(1.414213562*ln(abs(x+1.414213562))-1.414213562*ln(abs(x-1.414213562)))", "-0.25*(1.414213562*ln(x+1.414213562)-1.414213562*ln(x-1.414213562))"},
        {INT "(1/(x^2-1)^2,x)", "ln(abs(x+1))/4-ln(abs(x-1))/4-1/(4*(x+1))-1/(4*(x-1))", "ln(x+1)/4-ln(x-1)/4-1/(4*(x+1))-1/(4*(x-1))",
         "0.25*ln(abs(x+1))-0.25*ln(abs(x-1))-0.25/(x+1)-0.25/(x-1)", "0.25*ln(x+1)-0.25*ln(x-1)-0.25/(x+1)-0.25/(x-1)"},
        {INT "(1/(x^2-a^2),x)", "-(ln(abs(x+a))-ln(abs(x-a)))/(2*a)", "-(ln(x+a)-ln(x-a))/(2*a)",
         "-0.5*(ln(abs(x+a))-ln(abs(x-a)))/a", "-0.5*(ln(x+a)-ln(x-a))/a"},
        {INT "(1/(x^2-1),x,2,3)", "ln(3)/2-ln(2)/2", nullptr,
         "0.2027325541", nullptr},
    });
}

// Guards roots of powers of a linear term, u^m*(u^n)^s: (u^n)^s is u^(n*s)
// times a factor constant between branch cuts, so u^(m+1)*(u^n)^s/(m+1+n*s)
// (over the slope) is the antiderivative in every mode, real mode's |u|^s
// alike. In complex mode x*(x^4)^(1/4) and x*(x^4)^(1/2) came out as sums
// whose derivative is the integrand on the real line only (at x = 1 + 2i
// twice and three times it), ((x+1)^3)^(1/3) stayed unevaluated; in real mode
// |x|^(1/2) stayed unevaluated. Each answer's derivative checked against
// the integrand with sympy 1.14 at real points and, in complex mode, at
// points off the line.
TEST_F(IntegrateTest, RootsOfPowersOfALinearTerm) {
    ExpectPrinted({
        {INT "((x^2)^(1/4),x)", "2*x*(abs(x))^(1/2)/3", "2*x*(x^2)^(1/4)/3", "0.6666666667*x*(abs(x))^0.5",
         "0.6666666667*x*(x^2)^0.25"},
        {INT "(x*(x^4)^(1/4),x)", "x^2*abs(x)/3", "x^2*(x^4)^(1/4)/3", "0.3333333333*x^2*abs(x)",
         "0.3333333333*x^2*(x^4)^0.25"},
        {INT "(x*(x^4)^(1/2),x)", "x^4/4", "x^2*(x^4)^(1/2)/4", "0.25*x^4", "0.25*x^2*(x^4)^0.5"},
        {INT "(((x+1)^3)^(1/3),x)", "x^2/2+x", "(x+1)*((x+1)^3)^(1/3)/2", "0.5*x^2+x",
         "0.5*(x+1)*((x+1)^3)^0.3333333333"},
        {INT "(((x+1)^4)^(1/4),x)", "abs(x+1)*(x+1)/2", "(x+1)*((x+1)^4)^(1/4)/2", "0.5*abs(x+1)*(x+1)",
         "0.5*(x+1)*((x+1)^4)^0.25"},
        {INT "(x*(x^2)^(1/4),x)", "2*x^2*(abs(x))^(1/2)/5", "2*(x^2)^(5/4)/5", "0.4*x^2*(abs(x))^0.5",
         "0.4*(x^2)^1.25"},
        {INT "(((2x-1)^2)^(1/4),x)", "(abs(2*x-1))^(1/2)*(2*x-1)/3", "(2*x-1)*((2*x-1)^2)^(1/4)/3",
         "0.3333333333*(abs(2*x-1))^0.5*(2*x-1)", "0.3333333333*(2*x-1)*((2*x-1)^2)^0.25"},
        {INT "((x^2)^(-1/4),x)", "2*x/(abs(x))^(1/2)", "2*x/(x^2)^(1/4)", "2*x/(abs(x))^0.5", "2*x/(x^2)^0.25"},
        {INT "(((x+1)^3)^(-1/3),x)", "ln(abs(x+1))", "ln(x+1)*(x+1)/((x+1)^3)^(1/3)", "ln(abs(x+1))",
         "ln(x+1)*(x+1)/((x+1)^3)^0.3333333333"},
    });
}

// Guards t = b^(k*x) where the bases are powers of one whole number b: 4^x
// beside 2^x is t^2 for t = 2^x, so 2^x/sqrt(4^x+1) is 1/(ln(2)*sqrt(t^2+1))
// in t. They stayed unevaluated in every mode. Each answer's derivative
// checked against the integrand with sympy 1.14 at real points and, in
// complex mode, at points off the line.
TEST_F(IntegrateTest, BasesThatArePowersOfOneNumber) {
    ExpectPrinted({
        {INT "(2^x/" ROOT "(4^x+1),x)", "ln(2^x+(2^(2*x)+1)^(1/2))/ln(2)", nullptr,
         "1.442695041*ln(2^x+(2^(2*x)+1)^0.5)", nullptr},
        {INT "(2^x/" ROOT "(1-4^x),x)", "sin^-1(2^x)/ln(2)", nullptr, "1.442695041*sin^-1(2^x)", nullptr},
        {INT "(8^x/(4^x+1),x)", "(2^x-tan^-1(2^x))/ln(2)", nullptr, "1.442695041*(2^x-tan^-1(2^x))", nullptr},
        {INT "(3^x/(9^x+1),x)", "tan^-1(3^x)/ln(3)", nullptr, "0.9102392266*tan^-1(3^x)", nullptr},
        {INT "(2^x/(4^x-2^x+1),x)", "2*3^(1/2)*tan^-1(3^(1/2)*(2^(x+1)-1)/3)/(3*ln(2))", nullptr,
         "1.66588074*tan^-1(0.5773502692*2^(x+1)-0.5773502692)", nullptr},
    });
}

// Guards roots of a quotient of linear terms, t^d = (a*x+b)/(c*x+e), in x
// and after t = e^x: the integrand becomes rational in t. They stayed
// unevaluated in every mode. Each answer's derivative checked against the
// integrand with sympy 1.14 at real points and, in complex mode, at points
// off the line.
TEST_F(IntegrateTest, RootsOfALinearQuotient) {
    ExpectPrinted({
        {INT "(" ROOT "((" CT_E "^x+1)/(" CT_E "^x-1)),x)",
         "ln(abs(((e^x+1)/(e^x-1))^(1/2)+1))-ln(abs(((e^x+1)/(e^x-1))^(1/2)-1))-2*tan^-1(((e^x+1)/(e^x-1))^(1/2))",
         "ln(((e^x+1)/(e^x-1))^(1/2)+1)-ln(((e^x+1)/(e^x-1))^(1/2)-1)-2*tan^-1(((e^x+1)/(e^x-1))^(1/2))",
         "ln(abs(((2.718281828^x+1)/(2.718281828^x-1))^0.5+1))-ln(abs(((2.718281828^x+1)/(2.718281828^x-1))^0.5-1))"
         "-2*tan^-1(((2.718281828^x+1)/(2.718281828^x-1))^0.5)",
         "ln(((2.718281828^x+1)/(2.718281828^x-1))^0.5+1)-ln(((2.718281828^x+1)/(2.718281828^x-1))^0.5-1)"
         "-2*tan^-1(((2.718281828^x+1)/(2.718281828^x-1))^0.5)"},
        {INT "(" ROOT "((x+1)/(x-1))/x,x)",
         "ln(abs(((x+1)/(x-1))^(1/2)+1))-ln(abs(((x+1)/(x-1))^(1/2)-1))-2*tan^-1(((x+1)/(x-1))^(1/2))",
         "ln(((x+1)/(x-1))^(1/2)+1)-ln(((x+1)/(x-1))^(1/2)-1)-2*tan^-1(((x+1)/(x-1))^(1/2))",
         "ln(abs(((x+1)/(x-1))^0.5+1))-ln(abs(((x+1)/(x-1))^0.5-1))-2*tan^-1(((x+1)/(x-1))^0.5)",
         "ln(((x+1)/(x-1))^0.5+1)-ln(((x+1)/(x-1))^0.5-1)-2*tan^-1(((x+1)/(x-1))^0.5)"},
        {INT "(1/(x*" ROOT "((1-x)/(1+x))),x)",
         "-ln(abs((-(x-1)/(x+1))^(1/2)+1))+ln(abs((-(x-1)/(x+1))^(1/2)-1))-2*tan^-1((-(x-1)/(x+1))^(1/2))",
         "-ln((-(x-1)/(x+1))^(1/2)+1)+ln((-(x-1)/(x+1))^(1/2)-1)-2*tan^-1((-(x-1)/(x+1))^(1/2))",
         "-ln(abs((-(x-1)/(x+1))^0.5+1))+ln(abs((-(x-1)/(x+1))^0.5-1))-2*tan^-1((-(x-1)/(x+1))^0.5)",
         "-ln((-(x-1)/(x+1))^0.5+1)+ln((-(x-1)/(x+1))^0.5-1)-2*tan^-1((-(x-1)/(x+1))^0.5)"},
    });
}
