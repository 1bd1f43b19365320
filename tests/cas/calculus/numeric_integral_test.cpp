// Definite integrals that only the numeric integration settles, typed in
// decimal mode as the Main application runs them. References:
// numeric_integral_reference.py (series, closed forms and Romberg's rule,
// each checked by tanh-sinh or exp-sinh quadrature, at 50 digits).
#include <gtest/gtest.h>

#include <string>

#include "cas/linalg/LinalgEntry.h"

using NumericIntegralTest = LinalgEntryTest;

#define INT "\xEE\x53"
#define E_ "\xEE\x02"
#define INF "\xEE\x05"
#define ROOT "\xEE\x50"

namespace {

// Guards every shown digit: the fallback stopped at 1E-5 (x^x showed
// 0.783430505, the square root of 1 + x^4 to 1000 333333334), and
// integrable singularities at a bound, at 0 or not, with a finite or an
// infinite other bound, and tails to infinity as slow as x^-1.5 stayed
// unevaluated or came out 7 to 8 digits right.
TEST_F(NumericIntegralTest, EveryShownDigit) {
    ExpectShown(
        {
            {INT "(x^x,x,0,1)", "0.7834305107"},
            {INT "(" ROOT "(1+x^4),x,0,1000)", "333333334.6"},
            {INT "(" E_ "^x*x^(-0.9),x,0,1)", "11.2130052"},
            // The singularity at 1, where 1 - x keeps no digits of x near 1.
            {INT "(" E_ "^x/" ROOT "(1-x),x,0,1)", "4.060156939"},
            {INT "(" E_ "^x/" ROOT "(1-x^2),x,-1,1)", "3.977463261"},
            {INT "(" E_ "^(-x)/" ROOT "(x),x,0," INF ")", "1.772453851"},
            {INT "(" E_ "^(-x)*x^(-0.9),x,0," INF ")", "9.513507699"},
            // Tails like x^-1.5.
            {INT "(1/(x^1.5+ln(x)+1),x,1," INF ")", "1.535612756"},
            {INT "(1/(" ROOT "(x)*(1+x+ln(1+x))),x,0," INF ")", "2.66456895"},
            // 0 (x -> 1/x turns it into its negative), not the 3E-15 left
            // where the two halves cancel.
            {INT "(ln(x)/(1+x^2),x,0," INF ")", "0"},
        },
        RealMode, Radian, true);
}

// Guards the ends: an integral that diverges at a bound, or has a visible
// part of its value closer to the bound than the points reach, stays
// unevaluated instead of showing what the points saw (1/x over 0..1 is no
// 635.0184755, and the integral of cos(x)/x^0.999 is about 999, not 469).
// An integrand that cannot be evaluated near the bound (sin(1/x) at
// 1E-200, sin(x) at 1E15) does not make an error of the integral either
// (the second was error 16 once the tolerance was tightened).
TEST_F(NumericIntegralTest, EndsThatDoNotSettleStayUnevaluated) {
    for (const char* input : {INT "(" E_ "^x/x,x,0,1)", INT "(cos(x)/(1-x),x,0,1)", INT "(cos(x)/x^0.999,x,0,1)",
                              INT "(" E_ "^(-x)/x,x,0," INF ")", INT "(sin(1/x),x,0,1)",
                              INT "(1/(x^1.5+sin(x)^2),x,1," INF ")"}) {
        const std::string shown = Shown(input, RealMode, Radian, true);
        EXPECT_EQ(shown.rfind(INT "(", 0), 0u) << input << " gave " << shown;
    }
}

} // namespace

// A unity build compiles the next test sources after this one.
#undef INT
#undef E_
#undef INF
#undef ROOT
