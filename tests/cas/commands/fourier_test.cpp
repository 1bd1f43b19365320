#include <gtest/gtest.h>

#include "cas/linalg/LinalgEntry.h"
#include "system/SetupFlags.h"

namespace {

#define E "\xEE\x02"
#define I "\xEE\x01"
#define PI "\xEE\x04"
#define INTEGRAL "\xEE" "S"

using FourierTest = LinalgEntryTest;

// Guards the rule table under the default convention 0: constants and
// polynomials as deltas, the Gaussian, the two-sided and one-sided
// exponentials, 1/(t²+1) through its steps, steps, deltas, signum and abs,
// and sin/cos as shifted transforms.
TEST_F(FourierTest, RuleTable) {
    ExpectShown(
        {
            {"fourier(1,t,w,0)", "delta(w)·(2·pi)^(1/2)"},
            {"fourier(3*t^2+1,t,w,0)", "-3·delta(w,2)·(2·pi)^(1/2)+delta(w)·(2·pi)^(1/2)"},
            {"fourier(" E "^(-t^2),t,w,0)", "2^(1/2)·e^(-w^2/4)/2"},
            {"fourier(" E "^(-2*abs(t)),t,w,0)", "2/((w^2+4)·(pi/2)^(1/2))"},
            {"fourier(1/(t^2+1),t,w,0)", "(2·heaviside(-w)·e^w+2·heaviside(w)·e^(-w))·(2·pi)^(1/2)/4"},
            {"fourier(heaviside(t)*" E "^(-t),t,w,0)", "(w·i+1)/(2·(w^2+1)·(pi/2)^(1/2))"},
            {"fourier(heaviside(-t)*" E "^(t),t,w,0)", "-(w·i-1)/(2·(w^2+1)·(pi/2)^(1/2))"},
            {"fourier(heaviside(t),t,w,0)", "(delta(w)·pi+i/w)/(2·(pi/2)^(1/2))"},
            {"fourier(delta(t-3),t,w,0)", "e^(3·w·i)/(2·(pi/2)^(1/2))"},
            {"fourier(signum(t),t,w,0)", "i/(w·(pi/2)^(1/2))"},
            {"fourier(abs(t),t,w,0)", "-1/(w^2·(pi/2)^(1/2))"},
            {"fourier(cos(t),t,w,0)", "delta(w+1)·(2·pi)^(1/2)/2+delta(w-1)·(2·pi)^(1/2)/2"},
            {"fourier(" E "^(-t^2)*" E "^(2*" I "*t),t,w,0)", "2^(1/2)·e^(-(w+2)^2/4)/2"},
        },
        CplxMode);
}

// Guards the step-exponential row with a shifted step: H(t-a)·e^(kt)
// starts at t = a, which gives the factors e^(ka) and e^(i·w·a).
TEST_F(FourierTest, ShiftedStepTimesExponential) {
    ExpectShown(
        {
            {"fourier(heaviside(t-2)*" E "^(-t),t,w,0)", "(w·i+1)·e^(2·w·i-2)/(2·(w^2+1)·(pi/2)^(1/2))"},
            {"fourier(heaviside(t+2)*" E "^(-3t),t,w,0)", "(w·i+3)·e^(-2·w·i+6)/(2·(w^2+9)·(pi/2)^(1/2))"},
            // An unknown start leaves the transform standing.
            {"fourier(heaviside(t-a*" I ")*" E "^(-t),t,w,0)",
             INTEGRAL "(heaviside(t-a·i)·e^(-t+t·w·i),t,-inf,inf)/(2·(pi/2)^(1/2))"},
        },
        CplxMode);
}

// Guards the rows built from other transforms: a polynomial factor as
// derivatives of the rest's transform (the deltas of 1/(t²+1) cancelling),
// a power of a linear denominator by the side of its pole, the logarithm
// through its derivative, and the scaling and shift of a function's
// argument, also where the function itself has no rule.
TEST_F(FourierTest, RowsBuiltFromOtherTransforms) {
    ExpectShown(
        {
            {"fourier(t*" E "^(-t^2),t,w,0)", "2^(1/2)·w·e^(-w^2/4)·i/4"},
            {"fourier(t^2*" E "^(-t^2),t,w,0)", "-2^(1/2)·w^2·e^(-w^2/4)/8+2^(1/2)·e^(-w^2/4)/4"},
            {"fourier(t/(t^2+1),t,w,0)",
             "-heaviside(-w)·e^w·(2·pi)^(1/2)·i/2+heaviside(w)·e^(-w)·(2·pi)^(1/2)·i/2"},
            {"fourier(1/t,t,w,0)", "(heaviside(w)-heaviside(-w))·(2·pi)^(1/2)·i/2"},
            {"fourier(1/(2t+1),t,w,0)", "(heaviside(w)-heaviside(-w))·e^(-w·i/2)·(2·pi)^(1/2)·i/4"},
            {"fourier(1/(t-" I "),t,w,0)", "heaviside(w)·e^(-w)·(2·pi)^(1/2)·i"},
            {"fourier(1/t^2,t,w,0)", "-w·(heaviside(w)-heaviside(-w))·(2·pi)^(1/2)/2"},
            {"fourier(ln(abs(t)),t,w,0)", "-(heaviside(w)-heaviside(-w))·(2·pi)^(1/2)/(2·w)"},
            {"fourier(sin(t)/t,t,w,0)",
             "(heaviside(w+1)-heaviside(-w-1))·(2·pi)^(1/2)/4-(heaviside(w-1)-heaviside(-w+1))·(2·pi)^(1/2)/4"},
            {"fourier(f(2t),t,w,0)", INTEGRAL "(e^(t·w·i/2)·f(t),t,-inf,inf)/(4·(pi/2)^(1/2))"},
            {"fourier(f(t-1),t,w,0)", INTEGRAL "(e^(t·w·i)·f(t),t,-inf,inf)·e^(w·i)/(2·(pi/2)^(1/2))"},
            {"fourier(t*f(t),t,w,0)", "-diff(" INTEGRAL "(e^(t·w·i)·f(t),t,-inf,inf)/(2·(pi/2)^(1/2)),w,1)·i"},
            // Rational terms no row takes go through their partial fractions.
            {"fourier(1/((t^2+1)*(t^2+4)),t,w,0)",
             "-heaviside(-w)·e^(2·w)·(2·pi)^(1/2)/12+heaviside(-w)·e^w·(2·pi)^(1/2)/6+heaviside(w)·e^(-w)·(2·pi)^(1/2)/"
             "6-heaviside(w)·e^(-2·w)·(2·pi)^(1/2)/12"},
            {"fourier(1/(t*(t-1)),t,w,0)",
             "(heaviside(w)-heaviside(-w))·e^(w·i)·(2·pi)^(1/2)·i/2-(heaviside(w)-heaviside(-w))·(2·pi)^(1/2)·i/2"},
        },
        CplxMode);
    // The inverse reads the same rows with (a, b) negated.
    ExpectShown({{"invFourier(1/w,w,t,0)", "-(heaviside(t)-heaviside(-t))·(2·pi)^(1/2)·i/2"}}, CplxMode);
}

// Guards the five conventions, the set-up's default, and the inverse.
TEST_F(FourierTest, ConventionsAndInverse) {
    ExpectShown(
        {
            {"fourier(1,t,w,1)", "2·delta(w)·pi"},
            {"fourier(" E "^(-t^2),t,w,4)", "pi^(1/2)·e^(-w^2·pi^2)"},
            {"invFourier(1,w,t,0)", "delta(t)·(2·pi)^(1/2)"},
            {"invFourier(2^(1/2)*" E "^(-w^2/4)/2,w,t,0)", "e^(-t^2)"},
            {"invFourier(fourier(g(t),t,w),w,t)", "g(t)"},
        },
        CplxMode);
    SetGSETUP_FLAG(35, 0x81);
    EXPECT_EQ(Shown("fourier(1,t,w)", CplxMode), "2·delta(w)·pi");
    SetGSETUP_FLAG(35, 0);
}

// Guards what stays unevaluated (shown as the integral for a symbolic
// result variable), lists, equations, and the errors.
TEST_F(FourierTest, UnevaluatedListsAndErrors) {
    ExpectShown(
        {
            {"fourier(f(t),t,w,0)", INTEGRAL "(e^(t·w·i)·f(t),t,-inf,inf)/(2·(pi/2)^(1/2))"},
            {"invFourier(F(w),w,t,0)", INTEGRAL "(e^(-t·w·i)·F(w),w,-inf,inf)/(2·(pi/2)^(1/2))"},
            {"fourier(f(t),t,3,0)", "fourier(f(t),t,3,0)"},
            {"fourier({1,t},t,w,0)", "{delta(w)·(2·pi)^(1/2),-delta(w,1)·(2·pi)^(1/2)·i}"},
            {"fourier(x,x,x)", "error 43"},
            {"fourier(1,t,t^2)", "error 43"},
            {"fourier(1,t,w,5)", "error 16"},
            {"fourier(1,t,w,-1)", "error 16"},
            {"fourier(1,t,w,1.5)", "error 43"},
            {"fourier(t<1,t,w)", "error 43"},
        },
        CplxMode);
}

// The transform is attempted when some term of the expanded expression can
// be taken by a row; when none can (a power of a base not linear in t, a
// rational function with a partial fraction of degree 3 or more below),
// the whole expression stays one unevaluated transform.
TEST_F(FourierTest, AttemptedOnlyWhenATermCanBeTaken) {
    ExpectShown(
        {
            {"fourier(1/(t^2+1)^2,t,w,0)", INTEGRAL "(e^(t·w·i)/(t^2+1)^2,t,-inf,inf)/(2·(pi/2)^(1/2))"},
            {"fourier(1/(t^4+1)+1/(t^2+1)^2,t,w,0)",
             INTEGRAL "((1/(t^4+1)+1/(t^2+1)^2)·e^(t·w·i),t,-inf,inf)/(2·(pi/2)^(1/2))"},
            {"fourier(1/(t^4+1)+1,t,w,0)",
             "delta(w)·(2·pi)^(1/2)+" INTEGRAL "(e^(t·w·i)/(t^4+1),t,-inf,inf)/(2·(pi/2)^(1/2))"},
            {"fourier((t+1)^(-3),t,w,0)", "-w^2·(heaviside(w)-heaviside(-w))·e^(-w·i)·(2·pi)^(1/2)·i/4"},
        },
        CplxMode);
}

#undef E
#undef I
#undef PI
#undef INTEGRAL

} // namespace
