#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DerivativeNode.h"
#include "cas/calculus/DerivativeRules.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using DerivativeTest = EntryTest;

#define ARCSIN "sin\xED\xFC"
#define ARCCOS "cos\xED\xFC"
#define ARCTAN "tan\xED\xFC"
#define ARCSINH "sinh\xED\xFC"
#define ARCCOSH "cosh\xED\xFC"
#define ARCTANH "tanh\xED\xFC"

namespace {
alg_expr_node* Call(const char* name, std::initializer_list<alg_expr_node*> args) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* a : args) alg_append(list, a);
    return alg_create_binary_nonnumber(TAG_USERFUNC, Sym(name), list);
}

alg_expr_node* Diff(std::initializer_list<alg_expr_node*> ops) {
    alg_expr_node* d = alg_create_tagged(TAG_DIFF, 0);
    for (alg_expr_node* op : ops) alg_append(d, op);
    return d;
}

// alg_derivative of e by x, as text; both freed.
std::string D(alg_expr_node* e, alg_expr_node* x) {
    std::string s = TextFree(alg_derivative(e, x));
    alg_delete(x);
    return s;
}
} // namespace

// Guards the sum, product and power rules, constants and the variable.
TEST_F(DerivativeTest, SumProductAndPowerRules) {
    ExpectRows({
        {"diff(x,x)", "1", "1"},
        {"diff(y,x)", "0", "0"},
        {"diff(5,x)", "0", "0"},
        {"diff(" CT_PI "," "x)", "0", "0"},
        {"diff(" CT_E ",x)", "0", "0"},
        {"diff(x^3+2x,x)", "(+ 2 (* 3 (^ x 2)))", "(+ 2 (* 3 (^ x 2)))"},
        {"diff(x^2*sin(x),x)", "(+ (* 2 x (#21 x)) (* (^ x 2) (#22 x)))", "(+ (* 2 x (#21 x)) (* (^ x 2) (#22 x)))"},
        {"diff(2^x,x)", "(* (^ 2 x) (#19 2))", "(* (^ 2 x) (#19 2))"},
        {"diff(x^x,x)", "(+ (^ x x) (* (^ x x) (#19 x)))", "(+ (^ x x) (* (^ x x) (#19 x)))"},
        {"diff(x^(-1),x)", "(* -1 (^ x -2))", "(* -1 (^ x -2))"},
        // Both sides of a relation.
        {"diff(x^2=y,x)", "(#70 (* 2 x) 0)", "(#70 (* 2 x) 0)"},
        {"diff(" CT_INF ",x)", "0", "0"},
        {"diff(y*z,x)", "0", "0"},
    });
}

// Guards each function's rule and the chain factor.
TEST_F(DerivativeTest, FunctionRulesWithTheChainRule) {
    ExpectRows({
        {"diff(sin(x^2),x)", "(* 2 x (#22 (^ x 2)))", "(* 2 x (#22 (^ x 2)))"},
        {"diff(cos(x),x)", "(* -1 (#21 x))", "(* -1 (#21 x))"},
        {"diff(tan(x),x)", "(+ 1 (^ (#23 x) 2))", "(+ 1 (^ (#23 x) 2))"},
        {"diff(ln(3x),x)", "(^ x -1)", "(^ x -1)"},
        {"diff(log(x),x)", "(* (^ (#19 10) -1) (^ x -1))", "(* (^ (#19 10) -1) (^ x -1))"},
        {"diff(" ARCSIN "(x),x)", "(^ (+ 1 (* -1 (^ x 2))) -1/2)", "(^ (+ 1 (* -1 (^ x 2))) -1/2)"},
        {"diff(" ARCCOS "(x),x)", "(* -1 (^ (+ 1 (* -1 (^ x 2))) -1/2))", "(* -1 (^ (+ 1 (* -1 (^ x 2))) -1/2))"},
        {"diff(" ARCTAN "(2x),x)", "(* 2 (^ (+ 1 (* 4 (^ x 2))) -1))", "(* 2 (^ (+ 1 (* 4 (^ x 2))) -1))"},
        {"diff(sinh(x),x)", "(#28 x)", "(#28 x)"},
        {"diff(cosh(x),x)", "(#27 x)", "(#27 x)"},
        {"diff(tanh(x),x)", "(^ (#28 x) -2)", "(^ (#28 x) -2)"},
        {"diff(" ARCSINH "(x),x)", "(^ (+ 1 (^ x 2)) -1/2)", "(^ (+ 1 (^ x 2)) -1/2)"},
        {"diff(" ARCCOSH "(x),x)", "(* (^ (+ -1 x) -1/2) (^ (+ 1 x) -1/2))", "(* (^ (+ -1 x) -1/2) (^ (+ 1 x) -1/2))"},
        {"diff(" ARCTANH "(x),x)", "(* -1 (^ (+ -1 (^ x 2)) -1))", "(* -1 (^ (+ -1 (^ x 2)) -1))"},
        {"diff(heaviside(x),x)", "(#227 x)", "(#227 x)"},
        {"diff(delta(x),x)", "(#227 x 1)", "(#227 x 1)"},
        {"diff(delta(x,2),x)", "(#227 x 3)", "(#227 x 3)"},
        {"diff(delta(2x),x)", "(* 1/2 (#227 x 1))", "(* 1/2 (#227 x 1))"},
    });
}

// Guards abs: signum where the variables are real, an unevaluated
// derivative where they may be complex, and ln|x| as ln x everywhere.
TEST_F(DerivativeTest, AbsoluteValues) {
    ExpectRows({
        {"diff(abs(x),x)", "(#15 x)", "(#34 (#16 x) x)"},
        {"diff(ln(abs(x)),x)", "(^ x -1)", "(^ x -1)"},
        {"diff(abs(x^2+1),x)", "(* 2 x)", "(#34 (#16 (+ 1 (^ x 2))) x)"},
    });
}

// Guards functions without a rule: unevaluated (final) derivatives whose
// order rises on the next differentiation, and the chain through nested
// undefined functions.
TEST_F(DerivativeTest, UnknownFunctions) {
    ExpectRows({
        {"diff(f(x),x)", "(#34 (#255 f (list x)) x)", "(#34 (#255 f (list x)) x)"},
        {"diff(diff(f(x),x),x)", "(#34 (#255 f (list x)) x 2)", "(#34 (#255 f (list x)) x 2)"},
        {"diff(diff(f(x),x),x,2)", "(#34 (#255 f (list x)) x 3)", "(#34 (#255 f (list x)) x 3)"},
        {"diff(f(y),x)", "0", "0"},
        {"diff(3f(x^2),x)", "(* 3 (#34 (#255 f (list (^ x 2))) x))", "(* 3 (#34 (#255 f (list (^ x 2))) x))"},
        {"diff(f(g(x)),x)", "(* (#34 (#255 g (list x)) x) (#34 (#255 f (list x)) x 1 (#255 g (list x))))",
         "(* (#34 (#255 g (list x)) x) (#34 (#255 f (list x)) x 1 (#255 g (list x))))"},
    });
}

// Guards the order and point operands: decimals taken as integers, the
// Domain refusals, the cap of 100, order 0, values at points.
TEST_F(DerivativeTest, OrdersAndPoints) {
    ExpectRows({
        {"diff(x^3,x,2.0)", "(* 6 x)", "(* 6 x)"},
        {"diff(x^3,x,-1)", "error 16", "error 16"},
        {"diff(x^3,x,1/2)", "error 16", "error 16"},
        {"diff(x^3,x,101)", "(#34 (^ x 3) x 101)", "(#34 (^ x 3) x 101)"},
        {"diff(x^3,x,100)", "0", "0"},
        {"diff(x^3,x,0)", "(^ x 3)", "(^ x 3)"},
        {"diff(x^3,x,0,2)", "8", "8"},
        {"diff(x^3,x,2,2)", "12", "12"},
        {"diff(x^2,x)|x=3", "6", "6"},
        {"diff(x^(1/2),x,1,-1)", "error 17", "(c 0 -1/2)"},
    });
}

// Guards lists and one-row matrices taken element by element, and the
// refusal of other matrices and of a relation as point.
TEST_F(DerivativeTest, ListsAndMatrices) {
    Store("p", N(TAG_LIST, {Int("1"), Int("2")}));
    Store("q", N(TAG_LIST, {Sym("x"), N(TAG_POWER, {Sym("x"), Int("2")})}));
    ExpectRows({
        {"diff(x^3,x,1,p)", "(list 3 12)", "(list 3 12)"},
        {"diff(x^3,x,p)", "(list (* 3 (^ x 2)) (* 6 x))", "(list (* 3 (^ x 2)) (* 6 x))"},
        {"diff(q,x)", "(list 1 (* 2 x))", "(list 1 (* 2 x))"},
        {"diff([[x^2,x^3]],x)", "(#129 (#129 (* 2 x) (* 3 (^ x 2))))", "(#129 (#129 (* 2 x) (* 3 (^ x 2))))"},
        {"diff([[x],[x^2]],x)", "error 43", "error 43"},
        {"diff({x,x^2},x,{1,2})", "error 43", "error 43"},
    });
    EXPECT_EQ(TextFree(alg_apply_derivative(Diff({Sym("x"), Sym("x"), Int("1"), N(TAG_EQUAL, {Sym("x"), Int("1")})}))),
              "(err 43)");
}

// Guards the special nodes: a compound variable, the infinities, undefined
// and error nodes, and a product whose terms all vanish.
TEST_F(DerivativeTest, SpecialNodesAndCompoundVariables) {
    EXPECT_EQ(D(N(TAG_SIN, {Sym("x")}), N(TAG_SIN, {Sym("x")})), "1");
    EXPECT_EQ(D(N(TAG_POWER, {N(TAG_SIN, {Sym("x")}), Int("2")}), N(TAG_SIN, {Sym("x")})), "(* 2 (#21 x))");
    EXPECT_EQ(D(alg_infinity(), Sym("x")), "0");
    EXPECT_EQ(D(alg_minus_infinity(), Sym("x")), "0");
    EXPECT_EQ(D(alg_null_infinity(), Sym("x")), "(#85)");
    EXPECT_EQ(D(alg_create_tagged(TAG_UNDEFINED, 0), Sym("x")), "(#85)");
    EXPECT_EQ(D(alg_create_error_node(16), Sym("x")), "(err 16)");
    EXPECT_EQ(D(N(TAG_TIMES, {Sym("y"), Sym("z")}), Sym("x")), "0");
    EXPECT_EQ(D(N(TAG_LIST, {Sym("x"), Sym("y")}), Sym("x")), "(list 1 0)");
}

// Guards derivative nodes met inside an expression: the order rises, a
// value at a point is a constant in its own variable, and another
// variable wraps the node.
TEST_F(DerivativeTest, DerivativeNodesAndWithNodes) {
    auto fx = [] { return Call("f", {Sym("x")}); };
    auto fxy = [] { return Call("f", {Sym("x"), Sym("y")}); };
    EXPECT_EQ(D(Diff({fx(), Sym("x"), Int("2")}), Sym("x")), "(#34 (#255 f (list x)) x 3)");
    EXPECT_EQ(D(Diff({fx(), Sym("x"), Int("1"), Int("2")}), Sym("x")), "0");
    EXPECT_EQ(D(Diff({fxy(), Sym("x"), Int("1"), Int("2")}), Sym("y")), "0");
    EXPECT_EQ(D(Diff({fx(), Sym("x"), Int("1"), Sym("y")}), Sym("y")), "(#34 (#34 (#255 f (list x)) x 1 y) y)");
    EXPECT_EQ(D(Diff({fxy(), Sym("x")}), Sym("y")), "(#34 (#34 (#255 f (list x y)) x) y)");
    EXPECT_EQ(D(Diff({fx(), Sym("x")}), Sym("y")), "0");
    alg_expr_node* w = N(TAG_WITH, {fxy(), N(TAG_EQUAL, {Sym("x"), Int("1")})});
    EXPECT_EQ(D(alg_copy(w), Sym("x")), "0");
    EXPECT_EQ(D(alg_copy(w), Sym("z")), "0");
    EXPECT_EQ(D(w, Sym("y")), "(#34 (#79 (#255 f (list x y)) (#70 x 1)) y)");
}

// Guards the Leibniz rule: the integrand for an indefinite integral in
// the same variable, 0 for a definite one, the bound terms otherwise.
TEST_F(DerivativeTest, IntegralsByLeibniz) {
    auto t2 = [] { return N(TAG_POWER, {Sym("t"), Int("2")}); };
    EXPECT_EQ(D(N(TAG_INTEGRAL, {t2(), Sym("t")}), Sym("t")), "(^ t 2)");
    EXPECT_EQ(D(N(TAG_INTEGRAL, {t2(), Sym("t"), Int("0"), Int("1")}), Sym("t")), "0");
    // d/dx of the integral of t^2 from 0 to x^2: 2x (x^2)^2, plus the
    // integral of the integrand's own derivative (0), which the integrator
    // evaluates to 0.
    EXPECT_EQ(D(N(TAG_INTEGRAL, {t2(), Sym("t"), Int("0"), N(TAG_POWER, {Sym("x"), Int("2")})}), Sym("x")),
              "(* 2 (^ x 5))");
    // The integral of x·t in t differentiated in x: the integral of t, which
    // the integrator then evaluates.
    EXPECT_EQ(D(N(TAG_INTEGRAL, {N(TAG_TIMES, {Sym("x"), Sym("t")}), Sym("t")}), Sym("x")), "(* 1/2 (^ t 2))");
}

// Guards the chain through nested undefined functions, and the call that
// would become itself when differentiated by its inner call.
TEST_F(DerivativeTest, NestedUserFunctions) {
    EXPECT_EQ(D(Call("f", {Call("g", {Sym("x")})}), Call("g", {Sym("x")})), "(err 4)");
    EXPECT_EQ(D(Call("f", {Sym("x"), Sym("y")}), Sym("y")), "(#34 (#255 f (list x y)) y)");
}

// Guards the polynomial variant: functions are constants there.
TEST_F(DerivativeTest, PolynomialDerivative) {
    auto sinx = [] { return N(TAG_SIN, {Sym("x")}); };
    EXPECT_EQ(TextFree(alg_polynomial_derivative(nullptr, Sym("x"))), "0");
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(TextFree(alg_polynomial_derivative(N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("3")}), N(TAG_TIMES, {sinx(), Sym("x")})}), x)),
              "(+ (* 3 (^ x 2)) (#21 x))");
    EXPECT_EQ(TextFree(alg_polynomial_derivative(sinx(), x)), "0");
    EXPECT_EQ(TextFree(alg_polynomial_derivative(alg_null_infinity(), x)), "(#85)");
    EXPECT_EQ(TextFree(alg_nth_polynomial_derivative(N(TAG_POWER, {Sym("x"), Int("3")}), x, 2)), "(* 6 x)");
    alg_delete(x);
}

// Guards derivatives whose values go through the function rules: signum of 0
// at the point, abs, ln(e) and the trigonometric values.
TEST_F(DerivativeTest, ValuesThroughTheFunctionRules) {
    ExpectRows({
        {"diff(abs(x),x,1,0)", "(#85)", "(#85)"},
        {"diff(x*abs(x),x,1,0)", "0", "0"},
        {"diff(" CT_E "^(2x),x)", "(* 2 (^ e (* 2 x)))", "(* 2 (^ e (* 2 x)))"},
        {"diff(sin(x),x,1," CT_PI ")", "-1", "-1"},
    });
}

// Guards the form a derivative is brought to: like terms that add up to a
// number times a power of that number or of e become one power, while a
// sum that holds nothing to merge, expand or bring over a denominator keeps
// its form.
TEST_F(DerivativeTest, ResultsMergePowersOfTheirNumbers) {
    const struct {
        const char* input;
        const char* result;
    } rows[] = {
        {"diff(2^x*x,x,2)", "2^(x+1)*ln(2)+2^x*x*ln(2)^2"},
        {"diff(" CT_E "^x*x,x,2)", CT_E "^x*x+2*" CT_E "^x"},
        {"diff(x^3*sin(x),x)", "x^3*cos(x)+3*x^2*sin(x)"},
        {"diff(" CT_E "^(2x)*cos(x),x)", "2*cos(x)*" CT_E "^(2x)-sin(x)*" CT_E "^(2x)"},
        {"diff(x^x,x)", "x^x*ln(x)+x^x"},
    };
    for (const auto& r : rows) EXPECT_EQ(Entry(r.input), Entry(r.result)) << r.input;
}

// Guards the derivatives that are already a quotient in lowest terms (a
// whole number and powers of symbols over one sum), which skip the common
// denominator: they print as before in every mode, while those whose sides
// share a number or a symbol, or whose numerator is a sum, are still
// brought over one denominator and cancelled.
TEST_F(DerivativeTest, QuotientsInLowestTermsKeepTheirForm) {
    ExpectPrinted({
        {"diff(ln(x^2+1),x)", "2*x/(x^2+1)", nullptr, "2*x/(x^2+1)", nullptr},
        {"diff(-5ln(x^2+3),x)", "-10*x/(x^2+3)", nullptr, "-10*x/(x^2+3)", nullptr},
        {"diff(ln(x^3+2),x)", "3*x^2/(x^3+2)", nullptr, "3*x^2/(x^3+2)", nullptr},
        {"diff(ln(1-x^2),x)", "2*x/(x^2-1)", nullptr, "2*x/(x^2-1)", nullptr},
        {"diff(ln(x^2+y^2),x)", "2*x/(x^2+y^2)", nullptr, "2*x/(x^2+y^2)", nullptr},
        {"diff(y*ln(x^2+1),x)", "2*x*y/(x^2+1)", nullptr, "2*x*y/(x^2+1)", nullptr},
        {"diff(ln(2x^2+2),x)", "2*x/(x^2+1)", nullptr, "2*x/(x^2+1)", nullptr},
        {"diff(ln(6x^2+4),x)", "6*x/(3*x^2+2)", nullptr, "6*x/(3*x^2+2)", nullptr},
        {"diff(ln(x^2*y+y),x)", "2*x/(x^2+1)", nullptr, "2*x/(x^2+1)", nullptr},
        {"diff(ln(x^2+x^4),x)", "(4*x^2+2)/(x^3+x)", nullptr, "(4*x^2+2)/(x^3+x)", nullptr},
        {"diff(ln(x^2+0.5),x)", "4*x/(2*x^2+1)", nullptr, "2*x/(x^2+0.5)", nullptr},
        {"diff(1/(x^2+1),x)", "-2*x/(x^2+1)^2", nullptr, "-2*x/(x^2+1)^2", nullptr},
        {"diff(ln(x^2+1),x,1,1)", "1", nullptr, "1", nullptr},
    });
}
