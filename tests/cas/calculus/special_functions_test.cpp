#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

using SpecialFunctionsTest = EntryTest;

// Guards gamma: factorials, poles, exact half-integers up to the size the
// double factorial allows, rationals reduced to their fractional part.
TEST_F(SpecialFunctionsTest, GammaExactValues) {
    ExpectRows({
        {"gamma(5)", "24", "24"},
        {"gamma(0)", "(#85)", "(#85)"},
        {"gamma(-3)", "(#85)", "(#85)"},
        {"gamma(" CT_INF ")", "(inf 1)", "(inf 1)"},
        {"gamma(-" CT_INF ")", "(#85)", "(#85)"},
        {"gamma(1/2)", "(^ pi 1/2)", "(^ pi 1/2)"},
        {"gamma(5/2)", "(* 3/4 (^ pi 1/2))", "(* 3/4 (^ pi 1/2))"},
        {"gamma(-1/2)", "(* -2 (^ pi 1/2))", "(* -2 (^ pi 1/2))"},
        {"gamma(2.5)", "(* 3/4 (^ pi 1/2))", "(* 3/4 (^ pi 1/2))"},
        {"gamma(535/2)", "(#243 535/2)", "(#243 535/2)"},
        {"gamma(2/3)", "(#243 2/3)", "(#243 2/3)"},
        {"gamma(1/3)", "(* (^ (#243 2/3) -1) (* 2/3 (^ 3 1/2) pi))", "(* (^ (#243 2/3) -1) (* 2/3 (^ 3 1/2) pi))"},
        {"gamma(7/3)", "(* 4/9 (* 2/3 (^ 3 1/2) pi) (^ (#243 2/3) -1))", "(* 4/9 (* 2/3 (^ 3 1/2) pi) (^ (#243 2/3) -1))"},
        {"gamma(x)", "(#243 x)", "(#243 x)"},
    });
    EXPECT_NE(Entry("gamma(533/2)").find("(^ pi 1/2)"), std::string::npos);
}

// Guards the decimal branch: the Lanczos sum above zero, reflection below.
TEST_F(SpecialFunctionsTest, GammaDecimal) {
    EXPECT_EQ(EntryIn("gamma(2.5)", RealMode, Radian, true), "1.32934038817916");
    EXPECT_EQ(EntryIn("gamma(-0.5)", RealMode, Radian, true), "-3.54490770181108");
    EXPECT_EQ(EntryIn("gamma(0.3)", RealMode, Radian, true), "2.99156898768778");
    EXPECT_EQ(EntryIn("gamma(6)", RealMode, Radian, true), "1.2E2");
}

// Guards the step: values by sign, infinities, refused complex arguments,
// symbols marked by sign, and the slope normalised to 1 or -1.
TEST_F(SpecialFunctionsTest, HeavisideValues) {
    ExpectRows({
        {"heaviside(0)", "1/2", "1/2"},
        {"heaviside(-3)", "0", "0"},
        {"heaviside(" CT_PI ")", "1", "1"},
        {"heaviside(" CT_INF ")", "1", "1"},
        {"heaviside(-" CT_INF ")", "0", "0"},
        {"heaviside(-2*x+4)", "(#226 (+ 2 (* -1 x)))", "(#226 (+ 2 (* -1 x)))"},
        {"heaviside(3*x-6)", "(#226 (+ -2 x))", "(#226 (+ -2 x))"},
        {"heaviside(x+y)", "(#226 (+ y x))", "(#226 (+ y x))"},
        {"heaviside({-1,x})", "(list 0 (#226 x))", "(list 0 (#226 x))"},
        {"simplify(3*heaviside(-x+1))", "(+ 3 (* -3 (#226 (+ -1 x))))", "(+ 3 (* -3 (#226 (+ -1 x))))"},
    });
    EXPECT_EQ(Entry("heaviside(" CT_I ")", CplxMode), "(#85)");
}

// Guards delta: orders, values off zero, the product and linear rules with
// sign(a)^n/|a|^(n+1), lists, and sifting by simplify.
TEST_F(SpecialFunctionsTest, DeltaValues) {
    ExpectRows({
        {"delta(5)", "0", "0"},
        {"delta(0)", "(#227 0)", "(#227 0)"},
        {"delta(x,-1)", "error 43", "error 43"},
        {"delta(x,1/2)", "error 43", "error 43"},
        {"delta(x,k)", "(#227 x k)", "(#227 x k)"},
        {"delta(x,2.0)", "(#227 x 2)", "(#227 x 2)"},
        {"delta(2*x-4)", "(* 1/2 (#227 (+ -2 x)))", "(* 1/2 (#227 (+ -2 x)))"},
        {"delta(-x,1)", "(* -1 (#227 x 1))", "(* -1 (#227 x 1))"},
        {"delta(3*x,2)", "(* 1/27 (#227 x 2))", "(* 1/27 (#227 x 2))"},
        {"delta({x,x-1})", "(list (#227 x) (#227 (+ -1 x)))", "(list (#227 x) (#227 (+ -1 x)))"},
        {"simplify(x*delta(x-2,1))", "(+ (* -1 (#227 (+ -2 x))) (* 2 (#227 (+ -2 x) 1)))", "(+ (* -1 (#227 (+ -2 x))) (* 2 (#227 (+ -2 x) 1)))"},
        {"simplify(x^2*delta(x-3))", "(* 9 (#227 (+ -3 x)))", "(* 9 (#227 (+ -3 x)))"},
        {"simplify(delta(x)/x)", "(* (^ x -1) (#227 x))", "(* (^ x -1) (#227 x))"},
        {"diff(heaviside(x),x)", "(#227 x)", "(#227 x)"},
        {"diff(delta(x,2),x)", "(#227 x 3)", "(#227 x 3)"},
    });
    EXPECT_EQ(Entry("delta(" CT_I ")", CplxMode), "(#227 (c 0 1))");
}

// Guards the limits of the special functions: a step read beside its jump
// (and swapped for the lower bound of a definite integral), gamma poles by
// the parity of the pole and the side, deltas away from and at their pulse.
TEST_F(SpecialFunctionsTest, SpecialFunctionLimits) {
    ExpectRows({
        {"lim(heaviside(x),x,0,1)", "1", "1"},
        {"lim(heaviside(x),x,0,-1)", "0", "0"},
        {"lim(heaviside(x),x,0)", "(#85)", "(#85)"},
        {"lim(heaviside(x-1),x,3)", "1", "1"},
        {"lim(heaviside(2-x),x,2,1)", "0", "0"},
        {"lim(gamma(x),x,0,1)", "(inf 1)", "(inf 1)"},
        {"lim(gamma(x),x,0,-1)", "(inf -1)", "(inf -1)"},
        {"lim(gamma(x),x,-1,1)", "(inf -1)", "(inf -1)"},
        {"lim(gamma(x),x,-2,1)", "(inf 1)", "(inf 1)"},
        {"lim(gamma(x),x,3)", "2", "2"},
        {"lim(gamma(x),x," CT_INF ")", "(inf 1)", "(inf 1)"},
        {"lim(delta(x),x,1)", "0", "0"},
        {"lim(delta(x-1),x," CT_INF ")", "0", "0"},
    });
}


#define INT "\xEE\x53"

// Guards the integrals of steps and deltas: polynomial co-factors of a
// step, deltas by the power rule, by their roots, by lowered orders, and
// what is refused (two deltas, degree above 10, symbolic roots or orders).
TEST_F(SpecialFunctionsTest, StepAndDeltaIntegrals) {
    ExpectRows({
        {INT "(x*heaviside(x-1),x)", "(* 1/2 (+ -1 (^ x 2)) (#226 (+ -1 x)))", "(* 1/2 (+ -1 (^ x 2)) (#226 (+ -1 x)))"},
        {INT "((x^2+1)*heaviside(x),x)", "(+ (* x (#226 x)) (* 1/3 (^ x 3) (#226 x)))", "(+ (* x (#226 x)) (* 1/3 (^ x 3) (#226 x)))"},
        {INT "(x*heaviside(-x+2),x)", "(* 1/2 (+ -4 (^ x 2)) (#226 (+ 2 (* -1 x))))", "(* 1/2 (+ -4 (^ x 2)) (#226 (+ 2 (* -1 x))))"},
        {INT "(sin(x)*heaviside(x),x)", "(#35 (* (#21 x) (#226 x)) x)", "(#35 (* (#21 x) (#226 x)) x)"},
        {INT "(delta(x-1),x)", "(#226 (+ -1 x))", "(#226 (+ -1 x))"},
        {INT "(5*delta(x),x)", "(* 5 (#226 x))", "(* 5 (#226 x))"},
        {INT "(delta(x-1)*delta(x-2),x)", "(#35 (* (#227 (+ -2 x)) (#227 (+ -1 x))) x)", "(#35 (* (#227 (+ -2 x)) (#227 (+ -1 x))) x)"},
        {INT "(delta(x^2-1),x)", "(* 1/2 (+ (#226 (+ -1 x)) (#226 (+ 1 x))))", "(* 1/2 (+ (#226 (+ -1 x)) (#226 (+ 1 x))))"},
        {INT "(delta(x^11-1),x)", "(#35 (#227 (+ -1 (^ x 11))) x)", "(#35 (#227 (+ -1 (^ x 11))) x)"},
        {INT "(delta(x^3-1),x)", "(* 1/3 (#226 (+ -1 x)))", "(* 1/3 (#226 (+ -1 x)))"},
        {INT "(delta(x^2+1),x)", "0", "0"},
        {INT "(delta(x,2),x)", "(#227 x 1)", "(#227 x 1)"},
        {INT "(delta(x,1),x)", "(#227 x)", "(#227 x)"},
        {INT "(delta(x,k),x)", "(#35 (#227 x k) x)", "(#35 (#227 x k) x)"},
        {INT "(a*delta(x^2-b),x)", "(#35 (* (#227 (+ (* -1 b) (^ x 2))) a) x)", "(#35 (* (#227 (+ (* -1 b) (^ x 2))) a) x)"},
        {INT "(x*delta(x^2-4),x)", "(* 1/2 (#226 (+ -4 (^ x 2))))", "(* 1/2 (#226 (+ -4 (^ x 2))))"},
        {INT "(sin(x)*delta(x-1),x)", "(* (#21 1) (#226 (+ -1 x)))", "(* (#21 1) (#226 (+ -1 x)))"},
    });
    // The co-factor x+5 is taken at both roots, not folded into the power
    // rule: the result differs from 7·H(x-2)/4 + 3·H(x+2)/4 by a constant.
    EXPECT_EQ(Entry("expand(" INT "((x+5)*delta(x^2-4),x)-7*heaviside(x-2)/4-3*heaviside(x+2)/4)|x=3"),
              Entry("expand(" INT "((x+5)*delta(x^2-4),x)-7*heaviside(x-2)/4-3*heaviside(x+2)/4)|x=-3"));
}
