#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/calculus/DefiniteIntegral.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/calculus/NumericIntegration.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/LinalgEntry.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using DefiniteIntegralTest = EntryTest;

#define INT "\xEE\x53"
#define ROOT "\xEE\x50"

// Guards evaluation at the bounds: order of the bounds, one-sided limits
// where the antiderivative is undefined, poles of fixed sign, odd
// integrands over symmetric intervals.
TEST_F(DefiniteIntegralTest, AntiderivativeAtTheBounds) {
    ExpectRows({
        {INT "(x^2,x,0,1)", "1/3", "1/3"},
        {INT "(x^2,x,1,0)", "-1/3", "-1/3"},
        {INT "(ln(x),x,0,1)", "-1", "-1"},
        {INT "(1/x^2,x,-1,1)", "(inf 1)", "(inf 1)"},
        {INT "(1/x,x,0,1)", "(inf 1)", "(inf 1)"},
        {INT "(1/x,x,-1,0)", "(inf -1)", "(inf -1)"},
        {INT "(1/x,x,-1,1)", "(#85)", "(#85)"},
        {INT "(x^3,x,-a,a)", "0", "0"},
        {INT "(x^3*cos(x),x,-1,1)", "0", "0"},
        {INT "(1/x^3,x,-1,1)", "(#85)", "(#85)"},
        {INT "(" CT_E "^(-x),x,0," CT_INF ")", "1", "1"},
        {INT "(1/(1+x^2),x,-" CT_INF "," CT_INF ")", "pi", "pi"},
        {INT "(tan(x),x,0,1)", "(* -1 (#19 (#22 1)))", "(* -1 (#19 (#22 1)))"},
        {INT "(tan(x),x,0,2)", "(#85)", "(#85)"},
        {INT "(x/(x^2-1),x,0,2)", "(#85)", "(#85)"},
        {INT "(x^(1/2),x,-1,0)", "(#35 (^ x 1/2) x -1 0)", "(c 0 2/3)"},
        {INT "(1/(x-" CT_I "),x,0,1)", "error 17", "(+ (* 1/2 (#19 2)) (* (c 0 1/4) pi))"},
    });
}

// Guards poles inside an infinite range: the antiderivative's values at
// both infinities cancelled and a divergent integral came out 0. Bounds
// taken from +inf downwards turn the sign.
TEST_F(DefiniteIntegralTest, PolesInAnInfiniteRange) {
    ExpectRows({
        {INT "(x^(-2),x,-" CT_INF "," CT_INF ")", "(inf 1)", "(inf 1)"},
        {INT "(x^(-2),x," CT_INF ",-" CT_INF ")", "(inf -1)", "(inf -1)"},
        {INT "(-1/(x-2)^2,x,-" CT_INF "," CT_INF ")", "(inf -1)", "(inf -1)"},
        {INT "(1/x^2,x,-" CT_INF ",0)", "(inf 1)", "(inf 1)"},
        {INT "(1/x^2,x,-" CT_INF ",-1)", "1", "1"},
        {INT "(1/x^2,x,1," CT_INF ")", "1", "1"},
    });
}

using DefiniteIntegralShownTest = LinalgEntryTest;

// Guards divergent integrals with a pole of odd order inside: the search for
// poles never ran for a range from -infinity, so the values of the
// antiderivative at the bounds were taken across the pole and gave its
// principal value (1/(1+x^3) over the whole line showed pi/sqrt(3), 1/(x^2-1)
// and 1/(x(x^2+1)) 0; in complex mode they stayed unevaluated), and an odd
// integrand whose poles come from a tangent came out 0. Each has no value,
// as 1/x over -1..2 has none; the rest of the family keeps its value: poles
// at a bound or of even order are infinities, ranges beside the poles have
// values.
TEST_F(DefiniteIntegralShownTest, OddPolesInsideLeaveNoValue) {
    ExpectShownInModes({
        {INT "(1/(1+x^3),x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(1/((x-1)(x^2+1)),x,-" CT_INF ",2)", "Undefined"},
        {INT "(1/(x^2-1),x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(1/(x*(x^2+1)),x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(1/(1+x^3),x,-" CT_INF ",0)", "Undefined"},
        {INT "(1/(x+1)^3,x,-" CT_INF ",0)", "Undefined"},
        {INT "(1/x^3,x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(x^2/(x^4-1),x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(1/x,x,-1,2)", "Undefined"},
        {INT "(tan(x),x,-2,2)", "Undefined"},
        {INT "(tan(x)^3,x,-2,2)", "Undefined"},
        {INT "(1/(1+x^3),x,-1," CT_INF ")", "inf"},
        {INT "(1/(x+1)^2,x,-" CT_INF ",0)", "inf"},
        {INT "(tan(x)^2,x,-2,2)", "inf"},
        {INT "(tan(x),x,0," CT_PI "/2)", "inf"},
        // Exact in complex mode too, where the complex logarithms of the
        // antiderivative have no limit towards -inf (they were decimals).
        {INT "(1/(x^2-1),x,-" CT_INF ",-2)", "ln(3)/2", nullptr, "0.5493061443"},
        {INT "(1/(1+x^3),x,0," CT_INF ")", "2·3^(1/2)·pi/9", nullptr, "1.209199576"},
        {INT "(1/(x^4-1),x,-" CT_INF ",-2)", "-tan\xED\xFC(1/2)/2+ln(3)/4", nullptr, "0.04282926767"},
        {INT "(1/((x-1)(x-2)),x,-" CT_INF ",0)", "ln(2)", nullptr, "0.6931471806"},
        {INT "(x/(x^3-1),x,-" CT_INF ",0)", "2·3^(1/2)·pi/9", nullptr, "1.209199576"},
        {INT "(tan(x),x,-1,1)", "0"},
        {INT "(ln(abs(x)),x,-1,1)", "-2"},
    });
}

// Guards odd poles inside where the search finds no antiderivative: the
// pole classification ran only beside an antiderivative, so e^x/(x - 1)
// over 0..2 and 1/(x^5 + 1) over the line stayed unevaluated, and a pole
// of fixed sign was answered as an infinity whatever an infinite bound's
// tail added (1/x^2 - 1 from -1 on came out inf: its tail is -inf). Each
// has no value; the integrals beside them keep theirs (the reference:
// numeric_digits_reference.py).
TEST_F(DefiniteIntegralShownTest, PolesWithoutAnAntiderivativeOrAgainstTheirTail) {
    ExpectShownInModes({
        {INT "(" CT_E "^x/(x-1),x,0,2)", "Undefined"},
        {INT "(" CT_E "^x/(x-1),x,-" CT_INF ",2)", "Undefined"},
        {INT "(1/(x^5+1),x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(1/(x^5+1),x,-2,0)", "Undefined"},
        {INT "(" CT_E "^(-x^2)/x,x,-" CT_INF "," CT_INF ")", "Undefined"},
        {INT "(tan(x)/x,x,1,2)", "Undefined"},
        {INT "(1/(x^5+1),x,0,1)", "0.8883135727"},
        {INT "(1/x^2-1,x,-1," CT_INF ")", "Undefined"},
        {INT "(1/x^2-1,x," CT_INF ",-1)", "Undefined"},
        {INT "(1/x^2+x,x,-" CT_INF ",1)", "Undefined"},
        {INT "(1/x^2-x,x,-" CT_INF ",1)", "inf"},
        {INT "(1/x^2,x,-1," CT_INF ")", "inf"},
        {INT "(1/x^2+1/x,x,-1,1)", "inf"},
    });
}

// Guards the decimal value of integrals over the line known exactly: the
// numeric check was shown, which near 0 proves few digits or none (π^(1/2)·
// e^(-100) for e^(-x^2)·cos(20x) showed 0, π^(1/2)·e^(-25) 2.5E-11); the
// known value's digits are shown.
#define EXP_MINUS "\xEE\x03\xEC\xEB" // the exponent mark and its minus sign

TEST_F(DefiniteIntegralShownTest, KnownValuesNearZeroInDecimal) {
    ExpectShownInModes({
        {INT "(" CT_E "^(-x^2)*cos(20x),x,-" CT_INF "," CT_INF ")", "pi^(1/2)·e^(-100)", nullptr,
         "6.593662989" EXP_MINUS "44"},
        {INT "(" CT_E "^(-x^2)*cos(10x),x,-" CT_INF "," CT_INF ")", "pi^(1/2)·e^(-25)", nullptr,
         "2.461573958" EXP_MINUS "11"},
        {INT "(cos(30x)/(x^2+1),x,-" CT_INF "," CT_INF ")", "pi·e^(-30)", nullptr, "2.939783957" EXP_MINUS "13"},
        {INT "(x*" CT_E "^(-x^2)*sin(x),x,-" CT_INF "," CT_INF ")", "pi^(1/2)·e^(-1/4)/2", nullptr, "0.6901942235"},
    });
}

#undef EXP_MINUS

// Guards absolute values and signs: fixed sign on the interval resolved
// before integration, |u| split at its zeros otherwise.
TEST_F(DefiniteIntegralTest, AbsoluteValues) {
    ExpectRows({
        {INT "(abs(x-1),x,2,3)", "3/2", "3/2"},
        {INT "(abs(x-1),x,-3,-2)", "7/2", "7/2"},
        {INT "(abs(x-1),x,0,2)", "1", "1"},
        {INT "(abs(x^2-1),x,-2,2)", "4", "4"},
        {INT "(signum(x-5)*x,x,0,1)", "-1/2", "-1/2"},
    });
}

// Guards maxima and minima of two expressions between bounds, which were
// shown as decimals in exact mode: as (a + b ± |a - b|)/2 they are
// integrated piece by piece. A parameter stays in absolute values.
TEST_F(DefiniteIntegralTest, MaximaAndMinimaPieceByPiece) {
    ExpectPrinted({
        {INT "(max(x,1),x,0,2)", "5/2", nullptr, "2.5", nullptr},
        {INT "(min(x,1),x,0,2)", "3/2", nullptr, "1.5", nullptr},
        {INT "(max(x^2,x),x,0,2)", "17/6", nullptr, "2.833333333", nullptr},
        {INT "(min(x^2,4),x,-3,3)", "40/3", nullptr, "13.33333333", nullptr},
        {INT "(max(" CT_E "^x,2),x,0,2)", "e^2+2*ln(2)-2", nullptr, "6.77535046", nullptr},
    });
}

// Guards the derivative patterns f^p*f' and f*f' between bounds, and their
// refusal across a discontinuity.
TEST_F(DefiniteIntegralTest, DerivativePatterns) {
    ExpectRows({
        {INT "(2x*(x^2+1)^5,x,0,1)", "21/2", "21/2"},
        {INT "(x/(x^2+1),x,0,1)", "(* 1/2 (#19 2))", "(* 1/2 (#19 2))"},
        {INT "(sin(x)*cos(x),x,0," CT_PI "/2)", "1/2", "1/2"},
        // A pole the solver leaves implicit (e^x = 3x near 0.62 and 1.51): the
        // value across it is refused, and so is the numeric attempt.
        {INT "((" CT_E "^x-3)/(" CT_E "^x-3x),x,0,2)",
         "(#35 (* -1 (+ -3 (^ e x)) (^ (+ (* -1 (^ e x)) (* 3 x)) -1)) x 0 2)",
         "(#35 (* -1 (+ -3 (^ e x)) (^ (+ (* -1 (^ e x)) (* 3 x)) -1)) x 0 2)"},
        {INT "((" CT_E "^x-3)/(" CT_E "^x-3x),x,0,0.5)", "-1.90568139136036", "-1.90568139136036"},
        {INT "(3*2x*(x^2+1)^5,x)", "(* 1/2 (^ (+ 1 (^ x 2)) 6))", "(* 1/2 (^ (+ 1 (^ x 2)) 6))"},
    });
}

// Guards a delta in a product: the other factors at its zero, inside or at
// a bound.
TEST_F(DefiniteIntegralTest, DeltaInAProduct) {
    ExpectRows({
        {INT "(x^2*delta(x-2),x,0,5)", "4", "4"},
        {INT "(x^2*delta(x-2),x,2,5)", "4", "4"},
    });
}

// Guards the antiderivative at the bounds before numbers, which gave
// decimals or "Insufficient Memory": a root of a square times a rest is
// |Q|·√R, whose absolute value the interval resolves (√(x + 1/x - 2) has
// no antiderivative the search finds); the logarithms of an antiderivative
// merged where each is infinite at a bound (that of 1/(1 + tan(x)) at
// pi/2); an integrand whose denominator the pole search could not factor.
TEST_F(DefiniteIntegralTest, AntiderivativeBeforeNumbers) {
    ExpectRows({
        {INT "(" ROOT "(x+1/x-2),x,0,1)", "4/3", "1.33333333333328"},
        {INT "(" ROOT "(x+1/x-2),x,1,4)", "8/3", "2.66666666666668"},
        {INT "(1/(1+tan(x)),x,0," CT_PI "/2)", "(* 1/4 pi)", "(* 1/4 pi)"},
        {INT "(1/(" CT_E "^(2t)*" ROOT "(1-1/" CT_E "^(2t))),t,0," CT_INF ")", "1", "1"},
    });
}

// Guards the numeric fallback: values without a closed form, the whole
// real line, the pieces between discontinuities, logarithmic divergence
// with its sign, and what must stay unevaluated. The values keep all the
// digits of the integration where a second one confirms the ten shown.
TEST_F(DefiniteIntegralTest, NumericFallback) {
    ExpectRows({
        {INT "(sin(x)/x,x,0,1)", "9.4608307036718E-1", "9.4608307036718E-1"},
        // -Si(10) = -1.6583475942188740493 (mpmath).
        {INT "(sin(x)/x,x,10,0)", "-1.65834759421887", "-1.65834759421887"},
        {INT "(" CT_E "^(-x^4),x,-" CT_INF "," CT_INF ")", "1.81280495411095", "1.81280495411095"},
        {INT "(1/ln(x),x,1,2)", "(inf 1)", "(inf 1)"},
        {INT "(1/ln(x),x,0.5,1)", "(inf -1)", "(inf -1)"},
        {INT "(1/ln(2-x),x,0,1)", "(inf 1)", "(inf 1)"},
        {INT "(tan(x)/x,x,1,2)", "(#85)", "(#85)"},
        {INT "(" CT_E "^(-x^2*y),x,0,1)", "(#35 (^ e (* -1 y (^ x 2))) x 0 1)", "(#35 (^ e (* -1 y (^ x 2))) x 0 1)"},
        {INT "(sin(x)/x,x,0,1,0.001)", "9.4608307036718E-1", "9.4608307036718E-1"},
        {INT "(x^2,x,0,1,0.001)", "3.33333333333334E-1", "3.33333333333334E-1"},
    });
}

// Guards the discontinuity search: periodic poles listed between the
// bounds, points at a bound left out, a delta inside refusing numeric
// integration, and periodic domains.
TEST_F(DefiniteIntegralTest, DiscontinuityPoints) {
    auto integral = [](alg_expr_node* f, int a, int b) {
        return N(TAG_INTEGRAL, {alg_evaluate(f), Sym("x"), alg_from_long(a), alg_from_long(b)});
    };
    auto points = [](alg_expr_node* node) {
        int unsure = 0;
        alg_expr_node* p = alg_check_discontinuous(node, nullptr, &unsure);
        std::string s = p ? TextFree(p) : "none";
        alg_delete(node);
        return s + (unsure ? " unsure" : "");
    };
    EXPECT_EQ(points(integral(N(TAG_TAN, {Sym("x")}), -10, 10)),
              "(list (* -5/2 pi) (* -3/2 pi) (* -1/2 pi) (* 1/2 pi) (* 3/2 pi) "
              "(* 5/2 pi))");
    EXPECT_EQ(points(integral(N(TAG_TAN, {Sym("x")}), 0, 2)), "(list (* 1/2 pi))");
    EXPECT_EQ(points(integral(N(TAG_TAN, {Sym("x")}), 0, 1)), "none");
    EXPECT_EQ(points(integral(N(TAG_POWER, {Sym("x"), alg_from_long(-1)}), -1, 1)), "(list 0)");
    EXPECT_EQ(points(integral(N(TAG_POWER, {Sym("x"), alg_from_long(-1)}), 0, 1)), "none");
    // Sums and products of whole powers have no point; a negative power
    // deep in such a sum keeps its pole.
    alg_expr_node* cubic = N(TAG_PLUS, {N(TAG_TIMES, {Rat("1", "2"), N(TAG_POWER, {Sym("x"), alg_from_long(3)})}),
                                        N(TAG_TIMES, {Sym("a"), Sym("x")})});
    EXPECT_EQ(points(integral(cubic, -1, 1)), "none");
    alg_expr_node* pole = N(TAG_PLUS, {Sym("x"), N(TAG_TIMES, {Rat("1", "2"), N(TAG_POWER, {N(TAG_PLUS, {Sym("x"), alg_from_long(-1)}),
                                                                                        alg_from_long(-2)})})});
    EXPECT_EQ(points(integral(pole, 0, 2)), "(list 1)");
    alg_expr_node* delta = integral(N(TAG_DELTA, {N(TAG_PLUS, {Sym("x"), alg_from_long(-1)})}), 0, 2);
    int unsure = 0;
    alg_expr_node* split = alg_check_discontinuous_numeric_integrate(delta, &unsure);
    EXPECT_EQ(split, nullptr);
    EXPECT_EQ(unsure, 1);
    alg_delete(delta);
    alg_expr_node* lnsin = N(TAG_LN, {N(TAG_SIN, {Sym("x")})});
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(alg_check_domain_for_integrate(lnsin, x), 1);
    alg_delete(lnsin);
    alg_delete(x);
}

// Guards sin(a*x)/x over a half line or the whole line (no antiderivative,
// no numeric value over an infinite range): pi/2 times the sign of a, its
// constant factor, bounds either way round.
TEST_F(DefiniteIntegralTest, SineOverXToInfinity) {
    ExpectRows({
        {INT "(sin(x)/x,x,0," CT_INF ")", "(* 1/2 pi)", "(* 1/2 pi)"},
        {INT "(sin(x)/x,x," CT_INF ",0)", "(* -1/2 pi)", "(* -1/2 pi)"},
        {INT "(sin(x)/x,x,-" CT_INF "," CT_INF ")", "pi", "pi"},
        {INT "(3*sin(2x)/x,x,-" CT_INF ",0)", "(* 3/2 pi)", "(* 3/2 pi)"},
        {INT "(sin(-x)/x,x,0," CT_INF ")", "(* -1/2 pi)", "(* -1/2 pi)"},
    });
    // A symbolic frequency in real mode only (complex a breaks the rule).
    EXPECT_EQ(Entry(INT "(sin(a*x)/x,x,0," CT_INF ")"), "(* 1/2 pi (#15 a))");
    EXPECT_EQ(Entry(INT "(sin(a*x)/x,x,0," CT_INF ")", CplxMode), "(#35 (* (#21 (* a x)) (^ x -1)) x 0 (inf 1))");
}

// Guards a symbolic scale at an infinite bound: x/abs(a) tends to +inf
// (1/abs(a) is positive wherever it is defined) and the arctangent of an
// infinity times a sign is pi/2 times that sign, so no infinity stays in
// the value.
TEST_F(DefiniteIntegralTest, SymbolicScaleAtInfiniteBounds) {
    EXPECT_EQ(Entry(INT "(1/(x^2+a^2),x,-" CT_INF "," CT_INF ")"), "(* pi (^ (#16 a) -1))");
    EXPECT_EQ(Entry(INT "(1/(x^2+a^2),x,0," CT_INF ")"), "(* 1/2 pi (^ (#16 a) -1))");
    EXPECT_EQ(Entry("lim(tan" "\xED\xFC" "(x*a),x," CT_INF ")"), "(* 1/2 pi (#15 a))");
    EXPECT_EQ(Entry("lim(tan" "\xED\xFC" "(x*a),x,-" CT_INF ")"), "(* -1/2 pi (#15 a))");
    EXPECT_EQ(EntryIn("lim(tan" "\xED\xFC" "(x*a),x," CT_INF ")", RealMode, Degree), "(* 90 (#15 a))");
}

// Guards integrals over many periods: one period's value times the whole
// periods plus the rest, exact, quick, in either direction and in degrees;
// a period without a value leaves the whole without one.
TEST_F(DefiniteIntegralTest, LongPeriodicRanges) {
    ExpectRows({
        {INT "(abs(sin(x)),x,0,3200)", "(+ 2037 (* -1 (#22 3200)))", "2.03728392233039E3"},
        {INT "(abs(sin(x)),x,3200,0)", "(+ -2037 (#22 3200))", "-2.03728392233039E3"},
        {INT "(abs(sin(x)),x,0,4000)", "(+ 2547 (#22 4000))", "2.54627005304E3"},
        {INT "(1/(2+sin(x)),x,0,7000)",
         "(+ (* 6683/9 (^ 3 1/2) pi) (* 2/3 (^ 3 1/2) (#26 (* 1/3 (^ 3 1/2) (+ 1 (* 2 (#23 3500)))))))",
         "(+ (* 6683/9 (^ 3 1/2) pi) (* 2/3 (^ 3 1/2) (#26 (* 1/3 (^ 3 1/2) (+ 1 (* 2 (#23 3500)))))))"},
        // Complex mode: numeric, 60 + (7 + cos(200) + 6*sin(100/3))/2 = 66.565182567389796
        // (mpmath); the ten digits shown are right, the last ones the integration's.
        {INT "(abs(sin(2x))+cos(x/3),x,0,100)", "(+ 60 (* 1/2 (+ 7 (#22 200) (* 6 (#21 100/3)))))", "6.65651825673901E1"},
        {INT "(tan(x),x,0,2500)", "(#85)", "(#85)"},
    });
    EXPECT_EQ(EntryIn(INT "(abs(sin(x)),x,0,3200)", RealMode, Degree),
              "(+ (* (+ 540 (* 180 (#22 40))) (^ pi -1)) (* 5760 (^ pi -1)))");
}

// Guards the budget of periodic points: more poles inside than can be
// listed leave the integral unevaluated instead of dropping the rest.
TEST_F(DefiniteIntegralTest, PoleBudget) {
    ExpectRows({
        {INT "(x*abs(sin(x)),x,0,3200)", "(#35 (* x (#16 (#21 x))) x 0 3200)", "(#35 (* x (#16 (#21 x))) x 0 3200)"},
        {INT "(x*abs(sin(x)),x,0,20*" CT_PI ")", "(* 400 pi)", "1.25663706143592E3"},
        {INT "(tan(x),x,0," CT_INF ")", "(#35 (#23 x) x 0 (inf 1))", "(#35 (#23 x) x 0 (inf 1))"},
    });
    // x = pi/2 + n*pi between 0 and 10 (three members) and 0 and 20 (six)
    // with a budget of three steps.
    auto family = [] {
        alg_expr_node* v = alg_evaluate(N(TAG_PLUS, {N(TAG_TIMES, {Rat("1", "2"), alg_pi()}),
                                                     N(TAG_TIMES, {N(TAG_CONSTN, {Int("1")}), alg_pi()})}));
        return N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), v})});
    };
    auto between = [&](int b) {
        alg_expr_node* lo = alg_zero();
        alg_expr_node* hi = alg_from_long(b);
        std::string s = TextFree(alg_check_ans_between_bound(family(), lo, hi, 3));
        alg_delete(lo);
        alg_delete(hi);
        return s;
    };
    EXPECT_EQ(between(10), "(list (* 1/2 pi) (* 3/2 pi) (* 5/2 pi))");
    EXPECT_EQ(between(20), "(err 4)");
    // Without the cut signal (the graph checks' sample) both ends stay.
    alg_expr_node* S = family();
    alg_expr_node* v = alg_copy(alg_operand(S->first, 2));
    alg_expr_node* w = alg_copy(v);
    alg_expr_node* lo = alg_zero();
    alg_expr_node* hi = alg_from_long(20);
    const char* sample = "(list (* 1/2 pi) (* 3/2 pi) (* 5/2 pi) (* 7/2 pi) (* 11/2 pi))";
    EXPECT_EQ(TextFree(alg_discon_conn(v, lo, hi, &w, 3)), sample);
    EXPECT_EQ(TextFree(w), sample);
    alg_delete(lo);
    alg_delete(hi);
    alg_delete(S);
}

// Guards the variable's protection around numeric integration: as it was
// before, so that the variable can be assigned afterwards.
TEST_F(DefiniteIntegralTest, NumericIntegrationLeavesProtectionAsItWas) {
    alg_expr_node* x = Sym("x");
    auto integrate = [&] {
        alg_expr_node* f = alg_evaluate(N(TAG_TIMES, {N(TAG_SIN, {Sym("x")}), N(TAG_POWER, {Sym("x"), alg_minus_one()})}));
        return TextFree(alg_numeric_integrate(N(TAG_INTEGRAL, {f, Sym("x"), alg_zero(), alg_one(), Real("0.00001")})));
    };
    ASSERT_EQ(alg_is_unprotected(x), 1);
    EXPECT_EQ(integrate(), "9.4608307036718E-1");
    EXPECT_EQ(alg_is_unprotected(x), 1);
    alg_delete(alg_protect(x));
    EXPECT_EQ(integrate(), "9.4608307036718E-1");
    EXPECT_EQ(alg_is_unprotected(x), 0);
    alg_unprotect(x);
    EXPECT_EQ(alg_is_unprotected(x), 1);
    alg_delete(x);
}

// Guards the exact Gaussian integral: c*e^(-a*x^2) over a half line from 0
// or over the whole line was only approximated (1.772453851 for sqrt(pi)).
// The rate must be known positive; where its sign is open, or the
// exponent is not a multiple of x^2, the integral goes on as before.
TEST_F(DefiniteIntegralTest, GaussianOverLines) {
    ExpectRows({
        {INT "(" CT_E "^(-x^2),x,-" CT_INF "," CT_INF ")", "(^ pi 1/2)", "(^ pi 1/2)"},
        {INT "(" CT_E "^(-x^2),x,0," CT_INF ")", "(* 1/2 (^ pi 1/2))", "(* 1/2 (^ pi 1/2))"},
        {INT "(" CT_E "^(-x^2),x,-" CT_INF ",0)", "(* 1/2 (^ pi 1/2))", "(* 1/2 (^ pi 1/2))"},
        {INT "(5*" CT_E "^(-x^2),x," CT_INF ",0)", "(* -5/2 (^ pi 1/2))", "(* -5/2 (^ pi 1/2))"},
        {INT "(" CT_E "^(-3x^2),x,0," CT_INF ")", "(* 1/6 (^ (* 3 pi) 1/2))", "(* 1/6 (^ (* 3 pi) 1/2))"},
        {INT "(" CT_E "^(-x^2/2),x,-" CT_INF "," CT_INF ")", "(^ (* 2 pi) 1/2)", "(^ (* 2 pi) 1/2)"},
        {INT "(y*" CT_E "^(-x^2),x,0," CT_INF ")", "(* 1/2 (^ pi 1/2) y)", "(* 1/2 (^ pi 1/2) y)"},
        {INT "(" CT_E "^(-a*x^2),x,-" CT_INF "," CT_INF ")|a>0", "(* (^ pi 1/2) (^ a -1/2))",
         "(* (^ pi 1/2) (^ a -1/2))"},
        {INT "(" CT_E "^(-a*x^2),x,-" CT_INF "," CT_INF ")", "(#35 (^ e (* -1 a (^ x 2))) x (inf -1) (inf 1))",
         "(#35 (^ e (* -1 a (^ x 2))) x (inf -1) (inf 1))"},
        {INT "(" CT_E "^(-x^2),x,0,1)", "7.4682413281243E-1", "7.4682413281243E-1"},
    });
}

// Guards the sum rule before the periodic rule: abs(sin(x)) + x over a
// long range filled the heap (Insufficient Memory) though each term alone
// has a value; the periodic terms go by whole periods, the rest as usual.
TEST_F(DefiniteIntegralTest, PeriodicTermsOfASum) {
    ExpectRows({
        {INT "(abs(sin(x))+x,x,0,2000)", "(+ 2001273 (* -1 (#22 2000)))", "2.00127336745955E6"},
        {INT "(2*abs(sin(x))-3*x+1,x,2000,0)", "(+ 5995454 (* 2 (#22 2000)))", "5.9954532650809E6"},
        // A sum that already had its value keeps its form.
        {INT "(abs(cos(x))+x^2,x,-50,50)", "(* 1/3 (+ 250192 (* 6 (#21 50))))", "8.33968085836259E4"},
    });
    // The rest without an antiderivative is integrated numerically: 127.64978922799.
    for (Mode mode : {RealMode, CplxMode})
        EXPECT_EQ(Entry(INT "(abs(sin(x))+sin(x)/x,x,1,200)", mode).substr(0, 11), "1.276497892");
}

// Guards absolute values and signs of one sign on a half line, and zeros of
// their argument at a bound: they are resolved as over a finite range, so
// the antiderivative gives the exact value (|x| over -inf..0 is -x,
// sqrt(|x|) over -2..0 is sqrt(-x)), where the numeric value was shown in
// exact mode. An even integrand over the whole line, where the sign
// changes at 0, is twice its value over 0..inf when that is exact. Zeros
// without end (sin(x) at every n*pi) leave the sign unknown, and so does
// a value 0 at the point that tests it: |sin(x)|*e^(-x^2) over the line
// keeps its numeric value, never taken for the odd sin(x)*e^(-x^2), whose
// value is 0. Values (mpmath quad, 30 digits): sqrt(2)*pi/2 =
// 2.221441469, 2/e^2 = 0.2706705665, pi/4, pi/8, 2.007591334 =
// sqrt(2)*(arctan(1/2)/2 + pi/4 + ln(5)/4), 4*sqrt(2)/3 = 1.885618083, the
// line's sqrt(2)*pi = 4.442882938, pi/2 for |x|/(x^4+1) and 0.848877276
// for |sin(x)|*e^(-x^2), split at each n*pi.
TEST_F(DefiniteIntegralTest, AbsoluteValuesOfOneSignOnHalfLines) {
    ExpectPrinted({
        {INT "(1/(" ROOT "(abs(x))*(x^2+1)),x,0," CT_INF ")", "2^(1/2)*pi/2", nullptr, "2.221441469", nullptr},
        {INT "(1/(" ROOT "(abs(x))*(x^2+1)),x,-" CT_INF ",0)", "2^(1/2)*pi/2", nullptr, "2.221441469", nullptr},
        {INT "(abs(x-1)*" CT_E "^(-x),x,2," CT_INF ")", "2*e^(-2)", nullptr, "0.2706705665", nullptr},
        {INT "(signum(x)/(x^2+1),x,1," CT_INF ")", "pi/4", nullptr, "0.7853981634", nullptr},
        {INT "(abs(x)/(x^4+1),x,-" CT_INF ",-1)", "pi/8", nullptr, "0.3926990817", nullptr},
        {INT "(1/(" ROOT "(abs(x))*(x^2+1)),x,-2,0)",
         "2^(1/2)*tan^-1(1/2)/2+2^(1/2)*pi/4+2^(1/2)*ln(5)/4",
         "(1/2-i/2)*2^(1/2)*tan^-1(1+i)+(1/2+i/2)*2^(1/2)*tan^-1(1-i)", "2.007591334", nullptr},
        {INT "(" ROOT "(abs(x)),x,-2,0)", "4*2^(1/2)/3", nullptr, "1.885618083", nullptr},
        {INT "(1/(" ROOT "(abs(x))*(x^2+1)),x,-" CT_INF "," CT_INF ")", "2^(1/2)*pi", nullptr, "4.442882938",
         nullptr},
        {INT "(abs(x)/(x^4+1),x,-" CT_INF "," CT_INF ")", "pi/2", nullptr, "1.570796327", nullptr},
        {INT "(abs(sin(x))*" CT_E "^(-x^2),x,-" CT_INF "," CT_INF ")", "0.848877276", nullptr, "0.848877276",
         nullptr},
    });
}

// A unity build compiles the next test sources after this one.
#undef ROOT

// Guards moments of 1/cosh², 1/cosh, 1/sinh and 1/sinh² (also written with
// exponentials, e^x/(1 + e^x)² among them) over the line and half lines,
// and of 1/(e^x ± 1) over [0, inf): exact values from the zeta function at
// even integers, ln(2) and the Euler numbers, where they were left
// unevaluated. Odd moments over the line are 0; divergent integrals stay
// as they were, and a moment with no such value is the numeric value
// (x/cosh(x) on a half line: twice Catalan's constant; the references of
// these: numeric_digits_reference.py).
TEST_F(DefiniteIntegralTest, MomentsOfHyperbolicKernels) {
    ExpectPrinted({
        {INT "(x^4*" CT_E "^x/(1+" CT_E "^x)^2,x,-" CT_INF "," CT_INF ")", "7*pi^4/15", nullptr, "45.45757582", nullptr},
        {INT "(x^2/cosh(x)^2,x,-" CT_INF "," CT_INF ")", "pi^2/6", nullptr, "1.644934067", nullptr},
        {INT "(x/sinh(x),x,-" CT_INF "," CT_INF ")", "pi^2/2", nullptr, "4.934802201", nullptr},
        {INT "(x^2/cosh(x),x,-" CT_INF "," CT_INF ")", "pi^3/4", nullptr, "7.75156917", nullptr},
        {INT "(x^3/sinh(x),x,-" CT_INF "," CT_INF ")", "pi^4/4", nullptr, "24.35227276", nullptr},
        {INT "(x^2/sinh(x)^2,x,-" CT_INF "," CT_INF ")", "pi^2/3", nullptr, "3.289868134", nullptr},
        {INT "(x^2/cosh(2x)^2,x,-" CT_INF "," CT_INF ")", "pi^2/48", nullptr, "0.2056167584", nullptr},
        {INT "(x^2/(1+cosh(x)),x,-" CT_INF "," CT_INF ")", "2*pi^2/3", nullptr, "6.579736267", nullptr},
        {INT "(x^2/(" CT_E "^x+" CT_E "^(-x))^2,x,-" CT_INF "," CT_INF ")", "pi^2/24", nullptr, "0.4112335167", nullptr},
        {INT "(x/sinh(x),x,0," CT_INF ")", "pi^2/4", nullptr, "2.4674011", nullptr},
        {INT "(x^2/cosh(x)^2,x," CT_INF ",0)", "-pi^2/12", nullptr, "-0.8224670334", nullptr},
        {INT "(x^3/(" CT_E "^x-1),x,0," CT_INF ")", "pi^4/15", nullptr, "6.493939402", nullptr},
        {INT "(x/(" CT_E "^x+1),x,0," CT_INF ")", "pi^2/12", nullptr, "0.8224670334", nullptr},
        {INT "(x^3/cosh(x)^2,x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(1/sinh(x)^2,x,-" CT_INF "," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {INT "(1/(" CT_E "^x-1),x,0," CT_INF ")", "inf", nullptr, "inf", nullptr},
        {INT "(x/cosh(x),x,0," CT_INF ")", "1.831931188", nullptr, "1.831931188", nullptr},
    });
}

// Guards polynomials times a kernel, and sums of kernel moments: each term
// is a moment, the value their sum (odd terms over the line drop out); over
// the whole line a kernel of a shifted argument is moved back first. One
// term without a known value (x/cosh(x) on a half line) leaves the whole
// integral to the numeric value (pi^3/8 plus twice Catalan's constant), and
// so does a shift on a half line; a pole of 1/sinh inside (at 0, at -1/2
// for sinh(2x + 1)) leaves it no value.
TEST_F(DefiniteIntegralTest, PolynomialsTimesHyperbolicKernels) {
    ExpectPrinted({
        {INT "((x^2+1)/cosh(x)^2,x,-" CT_INF "," CT_INF ")", "pi^2/6+2", nullptr, "3.644934067", nullptr},
        {INT "((x+1)^4/cosh(x)^2,x,-" CT_INF "," CT_INF ")", "7*pi^4/120+pi^2+2", nullptr, "17.55180138", nullptr},
        {INT "((x+1)^2*" CT_E "^x/(1+" CT_E "^x)^2,x,-" CT_INF "," CT_INF ")", "pi^2/3+1", nullptr, "4.289868134", nullptr},
        {INT "((x^3-2x)/sinh(x),x,0," CT_INF ")", "pi^4/8-pi^2/2", nullptr, "7.241334179", nullptr},
        {INT "((x^3+x)/(" CT_E "^x-1),x,0," CT_INF ")", "pi^4/15+pi^2/6", nullptr, "8.138873469", nullptr},
        {INT "(x^2/cosh(x)^2+x/sinh(x),x,-" CT_INF "," CT_INF ")", "2*pi^2/3", nullptr, "6.579736267", nullptr},
        {INT "((x^2+y)/cosh(x)^2,x,-" CT_INF "," CT_INF ")", "2*y+pi^2/6", nullptr, "2*y+1.644934067", nullptr},
        {INT "((x^2+x)/cosh(x),x,0," CT_INF ")", "5.707715773", nullptr, "5.707715773", nullptr},
        {INT "((x+1)/sinh(x),x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(x^2/cosh(x-1)^2,x,-" CT_INF "," CT_INF ")", "pi^2/6+2", nullptr, "3.644934067", nullptr},
        {INT "(x^2/(1+cosh(x-2)),x,-" CT_INF "," CT_INF ")", "2*pi^2/3+8", nullptr, "14.57973627", nullptr},
        {INT "(1/cosh(3-x),x,-" CT_INF "," CT_INF ")", "pi", nullptr, "3.141592654", nullptr},
        {INT "((x+1)/sinh(x+1),x,-" CT_INF "," CT_INF ")", "pi^2/2", nullptr, "4.934802201", nullptr},
        {INT "(x/sinh(2x+1),x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(x^2/cosh(x-1)^2,x,0," CT_INF ")", "3.513921582", nullptr, "3.513921582", nullptr},
        {INT "((x+1)^2000/cosh(x)^2,x,-" CT_INF "," CT_INF ")", "int((x+1)^2000/(cosh(x))^2,x,-inf,inf)", nullptr, "int((x+1)^2000/(cosh(x))^2,x,-inf,inf)", nullptr},
    });
}

// Guards integrals over the line of rational functions times cos and sin
// (by residues, a removable pole on the line included) and of polynomials
// times Gaussians, which came out as decimals in exact mode (so did poles
// such as (-1 ± √3·i)/2, whose difference stayed a sum taken for real). A
// pole of odd order on the line leaves no value; a growing Gaussian and an
// odd integrand over a half line keep their old answers.
TEST_F(DefiniteIntegralTest, OscillatingAndGaussianIntegralsOverTheLine) {
    ExpectPrinted({
        {INT "(cos(2x)/(x^2+1),x,-" CT_INF "," CT_INF ")", "pi*e^(-2)", nullptr, "0.4251683316", nullptr},
        {INT "(x*sin(x)/(x^2+1),x,-" CT_INF "," CT_INF ")", "pi*e^(-1)", nullptr, "1.15572735", nullptr},
        {INT "(cos(x)/(x^2+1)^2,x,-" CT_INF "," CT_INF ")", "pi*e^(-1)", nullptr, "1.15572735", nullptr},
        {INT "(cos(3x)/(x^2+4),x,0," CT_INF ")", "pi*e^(-6)/4", nullptr, "1.946807407\\xEE\\x03\\xEC\\xEB3", nullptr},
        {INT "(sin(x)/(x*(x^2+1)),x,-" CT_INF "," CT_INF ")", "-pi*e^(-1)+pi", nullptr, "1.985865304", nullptr},
        {INT "(cos(x)/(x^2+2x+2),x,-" CT_INF "," CT_INF ")", "pi*e^(-1)*cos(1)", nullptr, "0.624442152", nullptr},
        {INT "(cos(x)/(x^2+x+1),x,-" CT_INF "," CT_INF ")", "2*3^(1/2)*cos(1/2)*pi*e^(-3^(1/2)/2)/3", nullptr, "1.339051166", nullptr},
        {INT "(sin(x)/(x^2+x+1),x,-" CT_INF "," CT_INF ")", "-2*3^(1/2)*sin(1/2)*pi*e^(-3^(1/2)/2)/3", nullptr, "-0.7315269858", nullptr},
        {INT "(x*cos(2x)/(x^2+x+1)^2,x,-" CT_INF "," CT_INF ")", "2*(-3*cos(1)-3^(1/2)*cos(1)+3*3^(1/2)*sin(1))*pi*e^(-3^(1/2))/9", nullptr, "0.2242616504", nullptr},
        {INT "(sin(x)^2/x^2,x,-" CT_INF "," CT_INF ")", "pi", nullptr, "3.141592654", nullptr},
        {INT "((1-cos(x))/x^2,x,0," CT_INF ")", "pi/2", nullptr, "1.570796327", nullptr},
        {INT "(cos(x)/(x^4+1),x,-" CT_INF "," CT_INF ")", "2^(1/2)*cos(2^(1/2)/2)*pi*e^(-2^(1/2)/2)/2+2^(1/2)*sin(2^(1/2)/2)*pi*e^(-2^(1/2)/2)/2", nullptr, "1.54427601", nullptr},
        {INT "(x^2*" CT_E "^(-x^2),x,-" CT_INF "," CT_INF ")", "pi^(1/2)/2", nullptr, "0.8862269255", nullptr},
        {INT "(x^4*" CT_E "^(-x^2),x,0," CT_INF ")", "3*pi^(1/2)/8", nullptr, "0.6646701941", nullptr},
        {INT "(" CT_E "^(-x^2+x),x,-" CT_INF "," CT_INF ")", "pi^(1/2)*e^(1/4)", nullptr, "2.275875794", nullptr},
        {INT "(cos(x)*" CT_E "^(-x^2),x," CT_INF ",-" CT_INF ")", "-pi^(1/2)*e^(-1/4)", nullptr, "-1.380388447", nullptr},
        {INT "(x*cos(x)/(x^2+1),x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(cos(x)/x,x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(sin(x)/x^2,x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(cos(x)/(x^2-1),x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(sin(x)/(x^2+1),x,0," CT_INF ")", "0.6467611228", nullptr, "0.6467611228", nullptr},
        {INT "(" CT_E "^(x^2),x,-" CT_INF "," CT_INF ")", "int(e^x^2,x,-inf,inf)", nullptr, "int(2.718281828^x^2,x,-inf,inf)", nullptr},
    });
}

namespace {

// A definite integral and its value as shown (10 digits), with the exact
// answer of both result modes where it is short.
struct ShownValue {
    const char* input;
    const char* shown;
    const char* exact;
};

} // namespace

// Each row in the four modes: the decimal modes show the value; each exact
// answer, taken back into an entry line under approx, shows it too, so that
// a right decimal beside a wrong exact form is caught.
class ShownIntegralTest : public EntryTest {
protected:
    // The exact line runs once a mode: its printed answer is what both the
    // approximation and the expected exact text are checked against.
    static void ExpectShown(std::initializer_list<ShownValue> rows) {
        for (const ShownValue& r : rows) {
            for (Mode mode : {RealMode, CplxMode}) {
                const char* name = mode == RealMode ? " (real)" : " (complex)";
                EXPECT_EQ(Printed(r.input, mode, true), r.shown) << r.input << " decimal" << name;
                bool refused = false;
                const std::string exact = PrintedBytes(r.input, mode, false, &refused);
                EXPECT_FALSE(refused) << r.input << " exact" << name << ": " << exact;
                EXPECT_EQ(Printed("approx(" + exact + ")", mode, false), r.shown)
                    << r.input << " exact" << name << ": " << ReadablePrint(exact.c_str());
                if (r.exact) {
                    EXPECT_EQ(refused ? exact : ReadablePrint(exact.c_str()), r.exact) << r.input << name;
                }
            }
        }
    }
};

// Guards rational functions from -infinity. In complex mode the
// antiderivative holds arctan(c*x) with complex c: at -infinity that is
// -pi/2 where c has a positive real part (it was taken as pi/2, halving or
// cancelling the value: 1/(x^6 + 1) over the line gave pi/3, 1/(x^4 - x^2
// + 1) gave 0). In real mode, where the limits of the real antiderivative
// are not found, the exact answer is complex mode's (2*pi/3 was shown as
// 2.094395102). References: rational_integral_reference.py.
TEST_F(ShownIntegralTest, RationalFunctionsFromMinusInfinity) {
    ExpectShown({
        {INT "(1/(x^6+1),x,-" CT_INF "," CT_INF ")", "2.094395102", "2*pi/3"},
        {INT "(1/(x^6+1),x,-" CT_INF ",0)", "1.047197551", "pi/3"},
        {INT "(x^2/(x^6+1),x,-" CT_INF "," CT_INF ")", "1.047197551", "pi/3"},
        {INT "(x^2/(x^6+1),x,-" CT_INF ",-1)", "0.2617993878", "pi/12"},
        {INT "(x^4/(x^6+1),x,-" CT_INF "," CT_INF ")", "2.094395102", "2*pi/3"},
        {INT "(1/(x^6+64),x,-" CT_INF "," CT_INF ")", "0.06544984695", "pi/48"},
        {INT "(x^2/(x^6+64),x,-" CT_INF "," CT_INF ")", "0.1308996939", "pi/24"},
        {INT "(x^2/(x^6+64),x,-" CT_INF ",-1)", "0.06026838884", nullptr},
        {INT "(x^2/(x^6+8),x,-" CT_INF ",0)", "0.1851201224", "2^(1/2)*pi/24"},
        {INT "(x^4/(x^6+8),x,-" CT_INF "," CT_INF ")", "1.480960979", "2^(1/2)*pi/3"},
        {INT "(1/(x^4-x^2+1),x,-" CT_INF "," CT_INF ")", "3.141592654", "pi"},
        {INT "(1/(x^4-x^2+1),x,-" CT_INF ",-1)", "0.4052251652", nullptr},
        {INT "(1/(x^4-x^2+1),x,-" CT_INF ",1)", "2.736367488", nullptr},
        {INT "(x^2/(x^4-x^2+1),x,-" CT_INF "," CT_INF ")", "3.141592654", "pi"},
        {INT "(1/(x^4+1),x,-" CT_INF ",-1)", "0.2437477472", nullptr},
        {INT "(1/(x^4+1),x,-" CT_INF ",1)", "1.977693722", nullptr},
        {INT "(x^2/(x^4+1),x,-" CT_INF "," CT_INF ")", "2.221441469", "2^(1/2)*pi/2"},
        {INT "(x^2/(x^4+1),x,-" CT_INF ",-1)", "0.8669729873", nullptr},
    });
}

// Guards 1/(x^4 + 1)^k over ranges that hold 0: the logarithms of the value
// at the bounds, brought to a common denominator, have coefficients such
// as 939, and merged into one logarithm their argument's power overflowed
// ("Overflow" where the value exists). References:
// rational_integral_reference.py.
TEST_F(ShownIntegralTest, PowersOfQuarticsOverRangesThroughZero) {
    ExpectShown({
        {INT "(1/(x^4+1)^2,x,-5,5)", "1.666077452", nullptr},
        {INT "(1/(x^4+1)^2,x,-4,4)", "1.66606375", nullptr},
        {INT "(1/(x^4+1)^2,x,-10,10)", "1.666081073", nullptr},
        {INT "(1/(x^4+1)^2,x,-100,100)", "1.666081102", nullptr},
        {INT "(1/(x^4+1)^2,x,-2.5,2.5)", "1.665627821", nullptr},
        {INT "(1/(x^4+1)^2,x,-3,4)", "1.666008117", nullptr},
        {INT "(1/(x^4+1)^3,x,-5,5)", "1.45782096", nullptr},
        {INT "(1/(x^4+1)^3,x,-2,7)", "1.457782124", nullptr},
        {INT "(1/(x^4+1)^2,x,-3,3)", "1.665952485", nullptr},
        {INT "(1/(x^4+1)^2,x,0,5)", "0.8330387261", nullptr},
    });
}

// Guards products of six sines over x^6 by residues, whose form in
// exponentials has 33 to 64 terms: they came out as decimals in exact mode
// after the whole symbolic search (the six sinc factors up to x/11 took 1.3
// to 2.6 s). The first is pi/2 by the theorem on such products (1/3 + ... +
// 1/11 < 1); each value agrees to 20 digits with mpmath's quadrature over
// 0..3000 (sine_product_reference.py, which also checks the same product
// with cos(x/11) for the last factor).
TEST_F(ShownIntegralTest, ProductsOfManySinesByResidues) {
    ExpectShown({
        {INT "(sin(x)/x*sin(x/3)/(x/3)*sin(x/5)/(x/5)*sin(x/7)/(x/7)*sin(x/9)/(x/9)*sin(x/11)/(x/11),x,0," CT_INF ")",
         "1.570796327", "pi/2"},
        {INT "(sin(x)*sin(x/2)*sin(x/3)*sin(x/4)*sin(x/5)*sin(x/6)/x^6,x,0," CT_INF ")",
         "2.166582832\\xEE\\x03\\xEC\\xEB3", "2059268143*pi/2985984000000"},
    });
}

// Guards x^j*ln(x)^m/(x^k +- 1) over 0..1, 1..inf and 0..inf, which have no
// elementary antiderivative and came out as decimals in exact mode: the
// series of 1/(1 -+ x^k) integrated term by term gives zeta values (pi^2/6
// for ln(x)/(x-1)). Where the value needs Catalan's constant or the
// trigamma function at 1/3, the decimal stays. References:
// logarithm_series_reference.py (mpmath).
TEST_F(ShownIntegralTest, LogarithmsOverBinomialsByTheirSeries) {
    ExpectShown({
        {INT "(ln(x)/(x-1),x,0,1)", "1.644934067", "pi^2/6"},
        {INT "(ln(x)/(x^2-1),x,0," CT_INF ")", "2.4674011", "pi^2/4"},
        {INT "(ln(x)/(x+1),x,0,1)", "-0.8224670334", "-pi^2/12"},
        {INT "(ln(x)/(x^2-1),x,0,1)", "1.23370055", "pi^2/8"},
        {INT "(ln(x)/(x^2-1),x,1," CT_INF ")", "1.23370055", "pi^2/8"},
        {INT "(x*ln(x)/(x-1),x,0,1)", "0.6449340668", "pi^2/6-1"},
        {INT "(ln(x)/(1-x),x,1,0)", "1.644934067", "pi^2/6"},
        {INT "(ln(x)^3/(1-x),x,0,1)", "-6.493939402", "-pi^4/15"},
        {INT "(x*ln(x)/(x^4-1),x,0," CT_INF ")", "0.6168502751", "pi^2/16"},
        {INT "((x+2)*ln(x)/(x^2-1),x,0,1)", "2.878634617", "7*pi^2/24"},
        {INT "(ln(x)/(2x-2),x,0,1)", "0.8224670334", "pi^2/12"},
        {INT "(x^2*ln(x)/(x^2+1),x,0,1)", "-0.08403440582", "-0.08403440582"},
        {INT "(ln(x)/(x^3-1),x,0,1)", "1.121733014", "1.121733014"},
    });
}

// Guards odd integrands over the whole line: 0 where the integral converges
// (no pole on the line, x^2 times the integrand tending to 0), which the
// antiderivative or the numeric integration did not find for
// x*e^(-x^2)*cos(x^3); the integrals without a value keep Undefined, and
// an even integrand its value.
TEST_F(DefiniteIntegralTest, OddIntegrandsOverTheWholeLine) {
    ExpectPrinted({
        {INT "(x*" CT_E "^(-x^2)*cos(x^3),x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(x*" CT_E "^(-abs(x)),x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(x*ln(abs(x))*" CT_E "^(-x^2),x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(sin(x)/(x^2+1),x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(x*cos(x)/(x^4+1),x,-" CT_INF "," CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(x^3*" CT_E "^(-x^2),x," CT_INF ",-" CT_INF ")", "0", nullptr, "0", nullptr},
        {INT "(x/(x^2+1),x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(x/(x^2-1)^2,x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(1/x^3,x,-" CT_INF "," CT_INF ")", "Undefined", nullptr, "Undefined", nullptr},
        {INT "(x^2*" CT_E "^(-x^2),x,-" CT_INF "," CT_INF ")", "pi^(1/2)/2", nullptr, "0.8862269255", nullptr},
    });
}

// Guards Frullani integrals over 0..inf, (f(x) - f(r*x))/x = (f(0) -
// f(inf))*ln(r), and the cosine's, whose mean at infinity is 0: they were
// shown as decimals. Values (mpmath quad, 30 digits): -ln(3) =
// -1.098612289, ln(2) = 0.6931471806, pi*ln(2)/2 = 1.088793045, ln(5/2),
// ln(3) for tanh; sines give pi/2 - pi/2 = 0. Terms that do not cancel
// and a cosine over x^2 are no such integral.
TEST_F(DefiniteIntegralTest, FrullaniIntegralsAreExact) {
    ExpectPrinted({
        {INT "((cos(3x)-cos(x))/x,x,0," CT_INF ")", "-ln(3)", nullptr, "-1.098612289", nullptr},
        {INT "((cos(x)-cos(3x))/x,x," CT_INF ",0)", "-ln(3)", nullptr, "-1.098612289", nullptr},
        {INT "((" CT_E "^(-x)-" CT_E "^(-2x))/x,x,0," CT_INF ")", "ln(2)", nullptr, "0.6931471806", nullptr},
        {INT "((tan\xED\xFC(2x)-tan\xED\xFC(x))/x,x,0," CT_INF ")", "pi*ln(2)/2", nullptr, "1.088793045", nullptr},
        {INT "((1/(1+2x)-1/(1+5x))/x,x,0," CT_INF ")", "ln(5)-ln(2)", nullptr, "0.9162907319", nullptr},
        {INT "((tanh(3x)-tanh(x))/x,x,0," CT_INF ")", "ln(3)", nullptr, "1.098612289", nullptr},
        {INT "((sin(2x)-sin(x))/x,x,0," CT_INF ")", "0", nullptr, "0", nullptr},
    });
}

// Guards integrals over 0..inf of powers of ln(x) times a rational
// function: they were shown as decimals. Values (mpmath quad, 30 digits):
// -pi/4 = -0.7853981634, pi^3/8 = 3.875784585, pi*(pi^2+4*ln(2)^2)/16 =
// 2.315239207, -sqrt(2)*pi^2/16 = -0.872358025, ln(2)^2/2 = 0.240226507,
// 16*sqrt(3)*pi^3/243 = 3.536095247 (poles at cube roots of 1),
// pi*ln(2)/8 = 0.2721982613, -3*pi^3/16 = -5.813676878, 5*pi^5/32 =
// 47.81557575, -2*pi^2/27 = -0.7310818075 and -sqrt(3)*pi^2/18 =
// -0.9497031263 (poles at roots of -1); a term without the logarithm adds
// its own part (pi/2).
TEST_F(DefiniteIntegralTest, LogarithmMomentsOverTheHalfLine) {
    ExpectPrinted({
        {INT "(ln(x)/(x^2+1)^2,x,0," CT_INF ")", "-pi/4", nullptr, "-0.7853981634", nullptr},
        {INT "(ln(x)/(x^2+1)^2,x," CT_INF ",0)", "pi/4", nullptr, "0.7853981634", nullptr},
        {INT "(ln(x)^2/(x^2+1),x,0," CT_INF ")", "pi^3/8", nullptr, "3.875784585", nullptr},
        {INT "(ln(x)^2/(x^2+4),x,0," CT_INF ")", "(pi^2+4*(ln(2))^2)*pi/16", nullptr, "2.315239207", nullptr},
        {INT "(ln(x)/(x^4+1),x,0," CT_INF ")", "-2^(1/2)*pi^2/16", nullptr, "-0.872358025", nullptr},
        {INT "(ln(x)/((x+1)(x+2)),x,0," CT_INF ")", "(ln(2))^2/2", nullptr, "0.240226507", nullptr},
        {INT "(ln(x)^2/(x^2+x+1),x,0," CT_INF ")", "16*3^(1/2)*pi^3/243", nullptr, "3.536095247", nullptr},
        {INT "(ln(x)/(x^2+2x+2),x,0," CT_INF ")", "pi*ln(2)/8", nullptr, "0.2721982613", nullptr},
        {INT "(ln(x)^3/(x^2+1)^2,x,0," CT_INF ")", "-3*pi^3/16", nullptr, "-5.813676878", nullptr},
        {INT "(ln(x)^4/(x^2+1),x,0," CT_INF ")", "5*pi^5/32", nullptr, "47.81557575", nullptr},
        {INT "((ln(x)+1)/(x^2+1),x,0," CT_INF ")", "pi/2", nullptr, "1.570796327", nullptr},
        {INT "(ln(x)/(x^3+1),x,0," CT_INF ")", "-2*pi^2/27", nullptr, "-0.7310818075", nullptr},
        {INT "(ln(x)/(x^6+1),x,0," CT_INF ")", "-3^(1/2)*pi^2/18", nullptr, "-0.9497031263", nullptr},
    });
}
