#include <gtest/gtest.h>

#include <climits>

#include "cas/algebra/Builders.h"
#include "cas/algebra/CalcText.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/Series.h"
#include "cas/calculus/SeriesRules.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using SeriesTest = EntryTest;

#define ROOT "\xEE\x50"
#define INV "\xED\xFC"

// Guards the expansions of the operator rules: exact coefficients for
// exponentials, logarithms, powers, products with poles and the
// trigonometric functions through their exponential forms.
TEST_F(SeriesTest, ExpansionsByRule) {
    ExpectRows({
        {"taylor(" CT_E "^x,x,4)", "(+ 1 x (* 1/2 (^ x 2)) (* 1/6 (^ x 3)) (* 1/24 (^ x 4)))",
         "(+ 1 x (* 1/2 (^ x 2)) (* 1/6 (^ x 3)) (* 1/24 (^ x 4)))"},
        {"taylor(ln(1+x),x,3)", "(+ x (* -1/2 (^ x 2)) (* 1/3 (^ x 3)))", "(+ x (* -1/2 (^ x 2)) (* 1/3 (^ x 3)))"},
        {"taylor((1+x)^(1/2),x,2)", "(+ 1 (* 1/2 x) (* -1/8 (^ x 2)))", "(+ 1 (* 1/2 x) (* -1/8 (^ x 2)))"},
        {"taylor(1/(1-x),x,3)", "(+ 1 x (^ x 2) (^ x 3))", "(+ 1 x (^ x 2) (^ x 3))"},
        {"taylor(sin(x)/x,x,4)", "(+ 1 (* -1/6 (^ x 2)) (* 1/120 (^ x 4)))", "(+ 1 (* -1/6 (^ x 2)) (* 1/120 (^ x 4)))"},
        {"taylor(sin(x),x,5)", "(+ x (* -1/6 (^ x 3)) (* 1/120 (^ x 5)))", "(+ x (* -1/6 (^ x 3)) (* 1/120 (^ x 5)))"},
        {"taylor(cos(x),x,4)", "(+ 1 (* -1/2 (^ x 2)) (* 1/24 (^ x 4)))", "(+ 1 (* -1/2 (^ x 2)) (* 1/24 (^ x 4)))"},
        {"taylor(tan(x),x,5)", "(+ x (* 1/3 (^ x 3)) (* 2/15 (^ x 5)))", "(+ x (* 1/3 (^ x 3)) (* 2/15 (^ x 5)))"},
        {"taylor(cosh(x),x,4)", "(+ 1 (* 1/2 (^ x 2)) (* 1/24 (^ x 4)))", "(+ 1 (* 1/2 (^ x 2)) (* 1/24 (^ x 4)))"},
        {"taylor(tanh(x),x,3)", "(+ x (* -1/3 (^ x 3)))", "(+ x (* -1/3 (^ x 3)))"},
        {"taylor(sin" INV "(x),x,3)", "(+ x (* 1/6 (^ x 3)))", "(+ x (* 1/6 (^ x 3)))"},
        {"taylor(tan" INV "(x),x,5)", "(+ x (* -1/3 (^ x 3)) (* 1/5 (^ x 5)))", "(+ x (* -1/3 (^ x 3)) (* 1/5 (^ x 5)))"},
        {"taylor(sinh" INV "(x),x,3)", "(+ x (* -1/6 (^ x 3)))", "(+ x (* -1/6 (^ x 3)))"},
        {"taylor(tanh" INV "(x),x,3)", "(+ x (* 1/3 (^ x 3)))", "(+ x (* 1/3 (^ x 3)))"},
        {"taylor(log(1+x),x,2)", "(+ (* (^ (#19 10) -1) x) (* -1/2 (^ (#19 10) -1) (^ x 2)))",
         "(+ (* (^ (#19 10) -1) x) (* -1/2 (^ (#19 10) -1) (^ x 2)))"},
    });
}

// Guards points other than 0: polynomials in (x - a), and expansions about
// infinity in powers of 1/x.
TEST_F(SeriesTest, Centres) {
    ExpectRows({
        {"taylor(ln(x),x,2,1)", "(+ (+ -1 x) (* -1/2 (^ (+ -1 x) 2)))", "(+ (+ -1 x) (* -1/2 (^ (+ -1 x) 2)))"},
        {"taylor(" CT_E "^(2*x),x,2,1)", "(+ (^ e 2) (* 2 (^ e 2) (+ -1 x)) (* 2 (^ e 2) (^ (+ -1 x) 2)))",
         "(+ (^ e 2) (* 2 (^ e 2) (+ -1 x)) (* 2 (^ e 2) (^ (+ -1 x) 2)))"},
        {"taylor(sin(1/x),x,3," CT_INF ")", "(+ (* -1/6 (^ x -3)) (^ x -1))", "(+ (* -1/6 (^ x -3)) (^ x -1))"},
        {"taylor(1/x,x,3," CT_INF ")", "(^ x -1)", "(^ x -1)"},
    });
    // In real mode the exponential form's complex coefficients are refused
    // and the derivatives give the expansion.
    EXPECT_EQ(Entry("taylor(sin(x),x,2,1)"),
              "(+ (#21 1) (* -1/2 (#21 1) (^ (+ -1 x) 2)) (* (#22 1) (+ -1 x)))");
}

// Guards the orders and the refusals: a decimal whole order, Laurent
// polynomials above the order, and what stays unevaluated.
TEST_F(SeriesTest, OrdersAndFailures) {
    ExpectRows({
        {"taylor(" CT_E "^x,x,2.)", "(+ 1 x (* 1/2 (^ x 2)))", "(+ 1 x (* 1/2 (^ x 2)))"},
        {"taylor(" CT_E "^x,x,-1)", "(#37 (^ e x) x -1 0)", "(#37 (^ e x) x -1 0)"},
        {"taylor(" CT_E "^x,x,2.5)", "(#37 (^ e x) x 2.5 0)", "(#37 (^ e x) x 2.5 0)"},
        {"taylor(" CT_E "^x,x,300)", "(#37 (^ e x) x 300 0)", "(#37 (^ e x) x 300 0)"},
        {"taylor(x^300,x,300)", "(^ x 300)", "(^ x 300)"},
        {"taylor(x^2+3*x,x,1)", "(* 3 x)", "(* 3 x)"},
        {"taylor(x^5,x,3)", "0", "0"},
        {"taylor(1/x,x,3)", "(#37 (^ x -1) x 3 0)", "(#37 (^ x -1) x 3 0)"},
        {"taylor(" ROOT "(x),x,3)", "(#37 (^ x 1/2) x 3 0)", "(#37 (^ x 1/2) x 3 0)"},
        {"taylor(ln(x),x,2)", "(#37 (#19 x) x 2 0)", "(#37 (#19 x) x 2 0)"},
        {"taylor(abs(x),x,2)", "(#37 (#16 x) x 2 0)", "(#37 (#16 x) x 2 0)"},
        {"taylor(x!,x,2)", "(#37 (#33 x) x 2 0)", "(#37 (#33 x) x 2 0)"},
        {"taylor(f(x),x,2)", "(#37 (#255 f (list x)) x 2 0)", "(#37 (#255 f (list x)) x 2 0)"},
        {"taylor(x^2=1,x,2)", "error 43", "error 43"},
        {"taylor([[x]],x,2)", "error 43", "error 43"},
        {"taylor({" CT_E "^x,x^2},x,2)", "(list (+ 1 x (* 1/2 (^ x 2))) (^ x 2))",
         "(list (+ 1 x (* 1/2 (^ x 2))) (^ x 2))"},
        {"taylor(" CT_E "^x,x,2," CT_INF ")", "(#37 (^ e x) x 2 (inf 1))", "(#37 (^ e x) x 2 (inf 1))"},
    });
    EXPECT_EQ(Entry("taylor(sin(x)*" CT_I ",x,3)", CplxMode), "(+ (* (c 0 1) x) (* (c 0 -1/6) (^ x 3)))");
}

// abs and signum at a centre where their argument is not 0 keep its sign
// about the centre, so in real mode the series is that of ±u (or the
// constant ±1); they stayed unevaluated. In complex mode abs has no series
// (it is not analytic), and where the argument vanishes at the centre
// (abs(x) at 0, abs(sin(x)) at pi) or the centre is a symbol, the command
// stays as it was. Reference values: sympy 1.14, x real,
// series(e, x, a, n + 1): 2 - x, x, x^2 + x, 1 - x^2, -1, -1, -x and, for
// abs(ln(x)) at 2, ln(2) + (x-2)/2 - (x-2)^2/8 + (x-2)^3/24.
TEST_F(SeriesTest, AbsoluteValuesAtCentresOfKnownSign) {
    ExpectPrinted({
        {"taylor(abs(x-2),x,3)", "-x+2", "taylor(abs(x-2),x,3,0)", "-x+2", "taylor(abs(x-2),x,3,0)"},
        {"taylor(abs(x),x,3,1)", "x-1+1", "taylor(abs(x),x,3,1)", "x", "taylor(abs(x),x,3,1)"},
        {"taylor(abs(x),x,2,-1)", "-(x+1)+1", "taylor(abs(x),x,2,-1)", "-(x+1)+1", "taylor(abs(x),x,2,-1)"},
        {"taylor(x*abs(x+1),x,3)", "x^2+x", "taylor(x*abs(x+1),x,3,0)", "x^2+x", "taylor(x*abs(x+1),x,3,0)"},
        {"taylor(abs(x^2-1),x,4)", "-x^2+1", "taylor(abs(x^2-1),x,4,0)", "-x^2+1", "taylor(abs(x^2-1),x,4,0)"},
        {"taylor(signum(x-1),x,2)", "-1", "taylor(signum(x-1),x,2,0)", "-1", "taylor(signum(x-1),x,2,0)"},
        {"taylor(abs(x)/x,x,2,-3)", "-1", "taylor(abs(x)/x,x,2,-3)", "-1", "taylor(abs(x)/x,x,2,-3)"},
        {"taylor(abs(ln(x)),x,3,2)", "(x-2)^3/24-(x-2)^2/8+(x-2)/2+ln(2)", "taylor(abs(ln(x)),x,3,2)",
         "0.04166666667*(x-2)^3-0.125*(x-2)^2+0.5*(x-2)+0.6931471806", "taylor(abs(ln(x)),x,3,2)"},
        {"taylor(abs(x),x,3)", "taylor(abs(x),x,3,0)", nullptr, "taylor(abs(x),x,3,0)", nullptr},
        {"taylor(abs(sin(x)),x,3," CT_PI ")", "taylor(abs(sin(x)),x,3,pi)", nullptr, "taylor(abs(sin(x)),x,3,3.141592654)",
         nullptr},
        {"taylor(abs(x-a),x,2)", "taylor(abs(x-a),x,2,0)", nullptr, "taylor(abs(x-a),x,2,0)", nullptr},
    });
}

using SeriesEngineTest = StartedCasTest;

// Guards the power rule with a decimal exponent on a base without a
// constant term: the failure marker, never coefficients of a wrong series.
TEST_F(SeriesEngineTest, DecimalPowerOfVanishingBaseFails) {
    alg_expr_node* base = N(TAG_PLUS, {Sym("x"), N(TAG_POWER, {Sym("x"), Int("2")})});
    alg_expr_node* src = N(TAG_POWER, {base, Real("1.5")});
    alg_expr_node* s = alg_series_make(alg_minus_infinity(), Sym("x"), Int("0"), N(TAG_LIST, {}), src, Int("1"));
    int flag = 0;
    s = alg_series_extend(s, 2, &flag);
    EXPECT_TRUE(alg_is_failure_marker(s));
    alg_delete(s);
}

// Guards the Laurent test that decides when an expression is turned into
// its coefficient list at once.
TEST_F(SeriesEngineTest, LaurentPolynomials) {
    struct Case {
        alg_expr_node* e;
        alg_expr_node* a;
        int expected;
    } cases[] = {
        {N(TAG_PLUS, {Sym("x"), N(TAG_POWER, {Sym("x"), Int("-2")})}), Int("0"), 1},
        {N(TAG_POWER, {N(TAG_PLUS, {Sym("x"), Int("-1")}), Int("-1")}), Int("1"), 1},
        {N(TAG_POWER, {N(TAG_PLUS, {Sym("x"), Int("-1")}), Int("-1")}), Int("0"), 0},
        {N(TAG_POWER, {Sym("x"), Sym("x")}), Int("0"), 0},
        {N(TAG_SIN, {Sym("x")}), Int("0"), 0},
        {N(TAG_SIN, {Sym("y")}), Int("0"), 1},
    };
    alg_expr_node* x = Sym("x");
    for (Case& c : cases) {
        EXPECT_EQ(alg_is_Laurent_polynomial(c.e, x, c.a), c.expected) << Text(c.e);
        alg_delete(c.e);
        alg_delete(c.a);
    }
    alg_delete(x);
}

// Guards the reached order: a series known to the requested order is
// returned at once without being recomputed.
TEST_F(SeriesEngineTest, ReachedOrders) {
    alg_expr_node* src = N(TAG_POWER, {N(TAG_E, {}), Sym("x")});
    alg_expr_node* s = alg_series_make(alg_minus_infinity(), Sym("x"), Int("0"), N(TAG_LIST, {}), src, nullptr);
    int flag = 0;
    s = alg_series_extend(s, 3, &flag);
    ASSERT_EQ(s->tag, TAG_TAYLOR);
    EXPECT_EQ(alg_series_order(s), 4);
    EXPECT_EQ(alg_operand(s, 4)->count, 4);
    s = alg_series_extend(s, 2, &flag);
    EXPECT_EQ(alg_operand(s, 4)->count, 4);
    alg_delete(s);
    // Free of the variable: one constant pair, known to the order asked.
    src = N(TAG_LN, {Int("2")});
    s = alg_series_make(alg_minus_infinity(), Sym("x"), Int("0"), N(TAG_LIST, {}), src, nullptr);
    s = alg_series_extend(s, 3, &flag);
    EXPECT_EQ(alg_series_order(s), 3);
    alg_delete(s);
}

// Guards the sine and cosine of a polynomial that vanishes at the centre,
// whose coefficients are worked out directly: list, reached order and the
// sum-seen byte must be those of the exponential forms the other arguments
// go through, in both result modes. Arguments with a term above the order,
// a gap and a centre other than 0 are among them.
TEST_F(SeriesEngineTest, SineAndCosineOfPolynomialsMatchExponentialForms) {
    struct Case {
        const char* u;
        const char* centre;
    } cases[] = {
        {"x", "0"},       {"2*x", "0"},          {"x-x^3/3", "0"},      {"3*x/2+x^2", "0"},
        {"x^3", "0"},     {"-x/7+5*x^4", "0"},   {"x-1", "1"},          {"x^2-4*x+4", "2"},
    };
    // The exponential form of sin u or cos u, built as the identities read.
    auto exponentialForm = [](const alg_expr_node* u, bool sine) {
        auto exp = [](alg_expr_node* v) { return alg_expression_to_power(alg_e(), v); };
        alg_expr_node* iu = alg_expression_times_expression(alg_i(), alg_copy(u));
        alg_expr_node* minusIu =
            alg_expression_times_expression(alg_i(), alg_expression_times_expression(alg_minus_one(), alg_copy(u)));
        if (!sine)
            return alg_expression_plus_expression(alg_expression_times_expression(alg_half(), exp(iu)),
                                                  alg_expression_times_expression(alg_half(), exp(minusIu)));
        alg_expr_node* k =
            alg_expression_divided_by_expression(alg_one(), alg_expression_times_expression(alg_two(), alg_i()));
        return alg_expression_minus_expression(alg_expression_times_expression(alg_copy(k), exp(iu)),
                                               alg_expression_times_expression(k, exp(minusIu)));
    };
    for (const int complexResults : {0, 1}) {
        for (const Case& c : cases) {
            for (const bool sine : {true, false}) {
                for (const int n : {2, 3, 6}) {
                    SCOPED_TRACE(std::string(sine ? "sin " : "cos ") + c.u + " about " + c.centre + " to " +
                                 std::to_string(n) + (complexResults ? " (complex)" : " (real)"));
                    set_complex_result_ok(complexResults);
                    alg_expr_node* u = EvalText(c.u);
                    alg_expr_node* direct =
                        alg_series_make(alg_minus_infinity(), Sym("x"), EvalText(c.centre), N(TAG_LIST, {}),
                                        N(sine ? TAG_SIN : TAG_COS, {alg_copy(u)}), nullptr);
                    int directFlag = 0;
                    direct = alg_series_extend(direct, n, &directFlag);
                    set_complex_result_ok(1);
                    alg_expr_node* src = exponentialForm(u, sine);
                    alg_expr_node* viaForms =
                        alg_series_make(alg_minus_infinity(), Sym("x"), EvalText(c.centre), N(TAG_LIST, {}), src, nullptr);
                    int formsFlag = 0;
                    viaForms = alg_normalize_trig_series(alg_series_extend(viaForms, n, &formsFlag));
                    set_complex_result_ok(complexResults);
                    ASSERT_EQ(direct->tag, TAG_TAYLOR);
                    ASSERT_EQ(viaForms->tag, TAG_TAYLOR);
                    EXPECT_EQ(Text(alg_operand(direct, 4)), Text(alg_operand(viaForms, 4)));
                    EXPECT_EQ(alg_series_order(direct), alg_series_order(viaForms));
                    EXPECT_EQ(directFlag, formsFlag);
                    alg_delete(u);
                    alg_delete(direct);
                    alg_delete(viaForms);
                }
            }
        }
    }
}
