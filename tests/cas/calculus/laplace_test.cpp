#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/kernel/Protection.h"
#include "system/SetupFlags.h"
#include "cas/support/EntryFixture.h"

using LaplaceTest = EntryTest;

#define E_ CT_E

// Guards the term rules: constants, powers through gamma, shifts by
// exponentials, t^n factors as derivatives, sin(at)/t, sines and cosines,
// hyperbolic functions through exponentials.
TEST_F(LaplaceTest, TermRules) {
    ExpectRows({
        {"laplace(1,t,s)", "(^ s -1)", "(^ s -1)"},
        {"laplace(t^3,t,s)", "(* 6 (^ s -4))", "(* 6 (^ s -4))"},
        {"laplace(t^(1/2),t,s)", "(* 1/2 (^ pi 1/2) (^ s -3/2))", "(* 1/2 (^ pi 1/2) (^ s -3/2))"},
        {"laplace(" E_ "^(2t)*sin(3t),t,s)", "(* 3 (^ (+ 9 (^ (+ -2 s) 2)) -1))", "(* 3 (^ (+ 9 (^ (+ -2 s) 2)) -1))"},
        {"laplace(t*sin(t),t,s)", "(* 2 (^ (+ 1 (^ s 2)) -2) s)", "(* 2 (^ (+ 1 (^ s 2)) -2) s)"},
        {"laplace(sin(2t)/t,t,s)", "(#26 (* 2 (^ s -1)))", "(#26 (* 2 (^ s -1)))"},
        {"laplace(cos(3t),t,s)", "(* (^ (+ 9 (^ s 2)) -1) s)", "(* (^ (+ 9 (^ s 2)) -1) s)"},
        {"laplace(a*t*" E_ "^(-t),t,s)", "(* (^ (+ 1 s) -2) a)", "(* (^ (+ 1 s) -2) a)"},
        {"laplace(t^2,t,2)", "1/4", "1/4"},
        {"laplace({1,t},t,s)", "(list (^ s -1) (^ s -2))", "(list (^ s -1) (^ s -2))"},
    });
    EXPECT_EQ(Entry("simplify(laplace(sinh(t),t,s)-1/(s^2-1))"), "0");
    EXPECT_EQ(Entry("laplace(sinh(t),t,3)"), "1/8");
}

// Guards steps and pulses: on, off or switching by the signs of slope and
// offset; pulses before zero vanish; derivatives of a pulse bring powers of s.
TEST_F(LaplaceTest, StepsAndPulses) {
    ExpectRows({
        {"laplace(heaviside(t-3),t,s)", "(* (^ e (* -3 s)) (^ s -1))", "(* (^ e (* -3 s)) (^ s -1))"},
        {"laplace(heaviside(t+3),t,s)", "(^ s -1)", "(^ s -1)"},
        {"laplace(heaviside(3-t),t,s)", "(* -1 (+ -1 (^ e (* -3 s))) (^ s -1))", "(* -1 (+ -1 (^ e (* -3 s))) (^ s -1))"},
        {"laplace(delta(t-2),t,s)", "(^ e (* -2 s))", "(^ e (* -2 s))"},
        {"laplace(delta(t+2),t,s)", "0", "0"},
        {"laplace(delta(t-2,1),t,s)", "(* (^ e (* -2 s)) s)", "(* (^ e (* -2 s)) s)"},
        {"laplace(delta(t^2-1),t,s)", "(* 1/2 (^ e (* -1 s)))", "(* 1/2 (^ e (* -1 s)))"},
    });
}

// Guards the argument checks, the transform left as its defining integral,
// and Lp refused as an argument.
TEST_F(LaplaceTest, ArgumentsAndUncovered) {
    ExpectRows({
        {"laplace(x,t)", "error 45", "error 45"},
        {"laplace(x,2,s)", "error 43", "error 43"},
        {"laplace(y',t,s)", "error 45", "error 45"},
        {"laplace(t<1,t,s)", "error 43", "error 43"},
        {"laplace(Lp,t,s)", "error 43", "error 43"},
        {"laplace(f(t),t,s)", "(#35 (* (#255 f (list t)) (^ e (* -1 t s))) t 0 (inf 1))", "(#35 (* (#255 f (list t)) (^ e (* -1 t s))) t 0 (inf 1))"},
    });
}

// Guards the differential-equation form: derivatives become powers of s
// times Lp less the initial values; a non-linear equation stays.
TEST_F(LaplaceTest, DifferentialEquations) {
    ExpectRows({
        {"laplace(y'+y=1,t,y,s)", "(#70 (+ (* -1 (#255 y (list 0))) (* s Lp) Lp) (^ s -1))", "(#70 (+ (* -1 (#255 y (list 0))) (* s Lp) Lp) (^ s -1))"},
        {"laplace(y''+y=sin(t),t,y,s)", "(#70 (+ (* -1 (#255 y (list 0)) s) (* -1 (#255 (#93 y) (list 0))) (* (^ s 2) Lp) Lp) (^ (+ 1 (^ s 2)) -1))", "(#70 (+ (* -1 (#255 y (list 0)) s) (* -1 (#255 (#93 y) (list 0))) (* (^ s 2) Lp) Lp) (^ (+ 1 (^ s 2)) -1))"},
        {"laplace(y'''-2*y=0,t,y,s)", "(#70 (+ (* -1 (#255 y (list 0)) (^ s 2)) (* -1 (#255 (#93 y) (list 0)) s) (* -1 (#255 (#94 y) (list 0))) (* (^ s 3) Lp) (* -2 Lp)) 0)", "(#70 (+ (* -1 (#255 y (list 0)) (^ s 2)) (* -1 (#255 (#93 y) (list 0)) s) (* -1 (#255 (#94 y) (list 0))) (* (^ s 3) Lp) (* -2 Lp)) 0)"},
        {"laplace(y'*y=1,t,y,s)", "(#219 (#70 (* y (#93 y)) 1) t y s)", "(#219 (#70 (* y (#93 y)) 1) t y s)"},
        {"laplace(y'+y=1,2,y,s)", "error 43", "error 43"},
    });
}

// Lp is released on every way out of the command, refusals included.
TEST_F(LaplaceTest, LpReleased) {
    for (const char* text : {"laplace(y'+y=1,t,y,s)", "laplace(Lp,t,s)", "laplace(f(t),t,s)", "laplace(y'*y=1,t,y,s)"}) {
        Entry(text);
        EXPECT_TRUE(alg_is_variable_unprotected("Lp")) << text;
    }
}

// Guards the inverse: deltas for polynomials, residues for simple, multiple
// and complex poles (shown as sines and cosines), delays as steps,
// arctangents, transforms of transforms, and what stays unevaluated.
TEST_F(LaplaceTest, InverseTransforms) {
    ExpectRows({
        {"invLaplace(1/s,s,t)", "1", "1"},
        {"invLaplace(1,s,t)", "(#227 t)", "(#227 t)"},
        {"invLaplace(s,s,t)", "(#227 t 1)", "(#227 t 1)"},
        {"invLaplace(1/(s-2),s,t)", "(^ e (* 2 t))", "(^ e (* 2 t))"},
        {"invLaplace(1/(s+1)^3,s,t)", "(* 1/2 (^ e (* -1 t)) (^ t 2))", "(* 1/2 (^ e (* -1 t)) (^ t 2))"},
        {"invLaplace(1/(s^2+1),s,t)", "(#21 t)", "(#21 t)"},
        {"invLaplace(s/(s^2+4),s,t)", "(#22 (* 2 t))", "(#22 (* 2 t))"},
        {"invLaplace(3/((s-2)^2+9),s,t)", "(* (^ e (* 2 t)) (#21 (* 3 t)))", "(* (^ e (* 2 t)) (#21 (* 3 t)))"},
        {"invLaplace(1/((s+1)*(s+2)),s,t)", "(+ (* -1 (^ e (* -2 t))) (^ e (* -1 t)))", "(+ (* -1 (^ e (* -2 t))) (^ e (* -1 t)))"},
        {"invLaplace(" E_ "^(-3s)/s,s,t)", "(#226 (+ -3 t))", "(#226 (+ -3 t))"},
        {"invLaplace(" E_ "^(-2s)/(s-1),s,t)", "(* (^ e (+ -2 t)) (#226 (+ -2 t)))", "(* (^ e (+ -2 t)) (#226 (+ -2 t)))"},
        {"invLaplace(tan\xED\xFC(2/s),s,t)", "(* (#21 (* 2 t)) (^ t -1))", "(* (#21 (* 2 t)) (^ t -1))"},
        {"invLaplace(laplace(f(t),t,s),s,t)", "(#255 f (list t))", "(#255 f (list t))"},
        {"invLaplace(ln(s),s,t)", "(#222 (#19 s) s t)", "(#222 (#19 s) s t)"},
        {"invLaplace(s/(s+1)^k,s,t)", "(#222 (* (^ (+ 1 s) (* -1 k)) s) s t)", "(#222 (* (^ (+ 1 s) (* -1 k)) s) s t)"},
        {"invLaplace(1/(s^2+1)^k,s,t)", "(#222 (^ (+ 1 (^ s 2)) (* -1 k)) s t)", "(#222 (^ (+ 1 (^ s 2)) (* -1 k)) s t)"},
        {"invLaplace(1/s,s,t,u)", "error 45", "error 45"},
        {"invLaplace(1/s,2,t)", "error 43", "error 43"},
        {"invLaplace(y',s,t)", "error 43", "error 43"},
    });
}

// Guards poles of symbolic order: 1/(a·s+b)^k inverts to
// t^(k-1)·e^(-b·t/a)/(a^k·gamma(k)), with its constant factor and delay.
TEST_F(LaplaceTest, InverseOfSymbolicPoleOrder) {
    ExpectRows({
        {"invLaplace(1/(s+1)^k,s,t)", "(* (^ e (* -1 t)) (^ t (+ -1 k)) (^ (#243 k) -1))",
         "(* (^ e (* -1 t)) (^ t (+ -1 k)) (^ (#243 k) -1))"},
        {"invLaplace(1/s^n,s,t)", "(* (^ t (+ -1 n)) (^ (#243 n) -1))", "(* (^ t (+ -1 n)) (^ (#243 n) -1))"},
        {"invLaplace(3/(2s+1)^k,s,t)", "(* 3 (^ 2 (* -1 k)) (^ e (* -1/2 t)) (^ t (+ -1 k)) (^ (#243 k) -1))",
         "(* 3 (^ 2 (* -1 k)) (^ e (* -1/2 t)) (^ t (+ -1 k)) (^ (#243 k) -1))"},
        {"invLaplace(" E_ "^(-2s)/s^n,s,t)", "(* (^ (+ -2 t) (+ -1 n)) (#226 (+ -2 t)) (^ (#243 n) -1))",
         "(* (^ (+ -2 t) (+ -1 n)) (#226 (+ -2 t)) (^ (#243 n) -1))"},
    });
}

// A transform and its inverse undo each other.
TEST_F(LaplaceTest, RoundTrip) {
    for (const char* f : {"t^2*" E_ "^(-t)", "sin(3*t)", "cos(2*t)+t"}) {
        const std::string text = std::string("invLaplace(laplace(") + f + ",t,s),s,t)";
        EXPECT_EQ(Entry("expand(" + text + ")"), Entry(std::string("expand(") + f + ")")) << f;
    }
}

// The transform setting decides what the other symbols are assumed to be:
// positive (a delayed step switches on at a > 0) or only real.
TEST_F(LaplaceTest, TransformAssumptions) {
    const int saved = GetGSETUP_FLAG(GSETUP_FOURIER);
    SetGSETUP_FLAG(GSETUP_FOURIER, 0x80);
    EXPECT_EQ(Entry("laplace(heaviside(t-a),t,s)"), "(* (^ e (* -1 s a)) (^ s -1))");
    SetGSETUP_FLAG(GSETUP_FOURIER, 0);
    EXPECT_EQ(Entry("laplace(heaviside(t-a),t,s)"), "(#35 (* (^ e (* -1 t s)) (#226 (+ t (* -1 a)))) t 0 (inf 1))");
    SetGSETUP_FLAG(GSETUP_FOURIER, saved);
}

// A unity build compiles the next test sources after this one.
#undef E_
