// Definite integrals that only the numeric integration settles, typed in
// decimal mode as the Main application runs them. References:
// numeric_integral_reference.py (series, closed forms and Romberg's rule,
// each checked by tanh-sinh or exp-sinh quadrature, at 50 digits) and
// numeric_digits_reference.py (oscillating and slow tails, mpmath).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "cas/kernel/CasHeap.h"
#include "cas/linalg/LinalgEntry.h"

using NumericIntegralTest = LinalgEntryTest;

#define INT "\xEE\x53"
#define E_ "\xEE\x02"
#define INF "\xEE\x05"
#define ROOT "\xEE\x50"
#define PI "\xEE\x04"

namespace {

// Whether every digit of a number as printed ("1.570796327", "-2.5E-5",
// the exponent in the calculator's marks, or a tree's "9.46E-1") is the
// reference's (given to 20 digits) rounded to as many digits; 0 only for
// 0. What is no number has no digit right.
::testing::AssertionResult DigitsRight(std::string number, const char* reference) {
    for (const auto& [mark, text] : {std::pair<const char*, const char*>{"\xEE\x03", "E"}, {"\xEC\xEB", "-"},
                                     {"\xEC\xEA", "+"}})
        for (size_t at; (at = number.find(mark)) != std::string::npos;) number.replace(at, 2, text);
    const size_t e = number.find('E');
    const std::string mantissa = number.substr(0, e);
    const size_t point = mantissa.find('.');
    if (mantissa.empty() || mantissa.find_first_not_of("-.0123456789") != std::string::npos)
        return ::testing::AssertionFailure() << number << " is no number";
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(number.c_str() + e + 1);
    const long double shown = std::strtold(number.c_str(), nullptr);
    const long double expected = std::strtold(reference, nullptr);
    if (shown == 0)
        return expected == 0 ? ::testing::AssertionSuccess()
                             : ::testing::AssertionFailure() << "0 shown for " << reference;
    const long double unit = std::pow(10.0L, exponent - decimals);
    if (std::fabs(shown - expected) <= unit / 2 * (1 + 1e-9L)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << number << " is not " << reference << " to its digits";
}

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
// A pole of one sign at the bound gives the integral its infinity (see
// PolesOfOneSignWithoutAnAntiderivative).
TEST_F(NumericIntegralTest, EndsThatDoNotSettleStayUnevaluated) {
    for (const char* input : {INT "(cos(x)/x^0.999,x,0,1)", INT "(sin(1/x),x,0,1)",
                              INT "(1/(x^1.5+sin(x)^2),x,1," INF ")"}) {
        const std::string shown = Shown(input, RealMode, Radian, true);
        EXPECT_EQ(shown.rfind(INT "(", 0), 0u) << input << " gave " << shown;
    }
}

// Guards poles of one sign where the search finds no antiderivative: the
// integral stayed unevaluated (e^x/x^2 from -infinity to 1, as over -1..1)
// where one with an antiderivative (1/x over 0..1) is infinite. Infinite
// as well when each tail to an infinite bound falls like x^-2 or faster
// (e^x/x^2 towards -infinity, e^(-x)/x) or grows with the pole's sign
// (e^x/x^2 towards infinity); a pole of odd order inside still leaves no
// value.
TEST_F(NumericIntegralTest, PolesOfOneSignWithoutAnAntiderivative) {
    ExpectShownInModes({
        {INT "(" E_ "^x/x^2,x,-" INF ",1)", "inf"},
        {INT "(" E_ "^x/x^2,x,-1,1)", "inf"},
        {INT "(" E_ "^x/x^2,x,-1," INF ")", "inf"},
        {INT "(-" E_ "^x/x^2,x,-1," INF ")", "-inf"},
        {INT "(cos(x)/x^2,x,-1,1)", "inf"},
        {INT "(" E_ "^x/x,x,0,1)", "inf"},
        {INT "(cos(x)/(1-x),x,0,1)", "inf"},
        {INT "(" E_ "^(-x)/x,x,0," INF ")", "inf"},
        {INT "(" E_ "^x/(x-1),x,0,2)", "Undefined"},
    });
}

// Guards every shown digit over ranges to infinity that oscillate, and the
// digits kept behind them: the tails through x = c + 1/u settled on digits
// the pieces never resolved (products of sin(x/k)/(x/k) showed 1.57079636
// and 1.570797138 for pi/2, x·e^(-x^2)·sin(x) over the whole line
// 0.6901942236) or stayed unevaluated (sin(x)^2/x^2, sin(x)/√x). They are
// taken half period after half period, a product of sines first turned
// into single frequencies, a square into its mean and a wave. References:
// numeric_digits_reference.py.
TEST_F(NumericIntegralTest, OscillatingTailsToEveryShownDigit) {
    struct Row {
        const char* input;
        const char* shown;
        const char* reference;
    };
    const Row rows[] = {
        {INT "(sin(x)/x*sin(x/3)/(x/3)*sin(x/5)/(x/5),x,0," INF ")", "1.570796327", "1.5707963267948966192"},
        {INT "(x*" E_ "^(-x^2)*sin(x),x,-" INF "," INF ")", "0.6901942235", "0.69019422352157148739"},
        {INT "(sin(x)/x*sin(x/3)/(x/3)*sin(x/5)/(x/5)*sin(x/7)/(x/7)*sin(x/9)/(x/9)*sin(x/11)/(x/11),x,0," INF ")",
         "1.570796327", "1.5707963267948966192"},
        {INT "(sin(x)^2/x^2,x,0," INF ")", "1.570796327", "1.5707963267948966192"},
        {INT "(sin(x)/" ROOT "(x),x,0," INF ")", "1.253314137", "1.2533141373155002512"},
        {INT "(sin(x)*ln(x)/x,x,0," INF ")", "-0.9066882462", "-0.90668824619580174981"},
        // Two frequencies that cancel: 0 to the digits of what was summed.
        {INT "(sin(2x)*cos(3x)/x,x,0," INF ")", "0", "0"},
    };
    // Each a calculation of its own, on a fresh heap as the calculator runs
    // them: a symbolic search that runs out of its budget leaves the heap
    // full until the calculation ends.
    for (const Row& r : rows) {
        do_free_all();
        EXPECT_EQ(Shown(r.input, RealMode, Radian, true), r.shown) << r.input;
    }
    // The first two in exact mode, where their values are known exactly,
    // and the decimal values kept, which later arithmetic shows beyond ten
    // digits.
    const std::pair<Row, const char*> exact[] = {{rows[0], "pi/2"}, {rows[1], "pi^(1/2)\xC2\xB7" "e^(-1/4)/2"}};
    for (const auto& [r, shown] : exact) {
        do_free_all();
        EXPECT_EQ(Shown(r.input), shown) << r.input;
        do_free_all();
        EXPECT_TRUE(DigitsRight(EntryIn(r.input, RealMode, Radian, true), r.reference)) << r.input;
    }
}

// Guards the digits that a tail only partly settles: what no tolerance the
// pieces reach would leave unevaluated shows the digits its error proves,
// shown and kept (1/(x^2 + sin(x)^2) showed 0.8181210191 for 0.8181210198);
// a slow tail shows all of them.
TEST_F(NumericIntegralTest, PartlySettledTailsShowRightDigits) {
    const std::pair<const char*, const char*> rows[] = {
        {INT "(1/(x^2+sin(x)^2),x,1," INF ")", "0.81812101975416"},
        {INT "(1/(1+x^1.1),x,0," INF ")", "10.137249856617506065"},
    };
    for (const auto& [input, reference] : rows) {
        do_free_all();
        const std::string shown = Shown(input, RealMode, Radian, true);
        EXPECT_TRUE(DigitsRight(shown, reference)) << input;
        EXPECT_GE(shown.size(), 6u) << input << " gave " << shown;
        do_free_all();
        EXPECT_TRUE(DigitsRight(EntryIn(input, RealMode, Radian, true), reference)) << input;
    }
}

// Guards values that cancel to 0 and slow tails: the bound on the error
// was taken against the value alone, so an odd integrand over a symmetric
// range (summed to exactly 0 by the first rule) proved no digit, and a tail
// whose integrand overflows far out (x^4 in ln(1 + x^4) past 1E250) had no
// value at all: each stayed unevaluated where 0 or every digit had been
// shown. The zeros are exact by symmetry (sin(sin(x)) turns its sign under
// x -> 2pi - x); the tails: numeric_digits_reference.py. Complex exact mode
// finds the second tail's closed form (6.1157778230525775905).
TEST_F(NumericIntegralTest, ZerosAndSlowTailsKeepTheirValues) {
    ExpectShownInModes({
        {INT "(sin(x)*" E_ "^(x^2),x,-1,1)", "0"},
        {INT "(sin(sin(x)),x,0,2" PI ")", "0"},
        {INT "(sin(x)/(x^2+1),x,-3,3)", "0"},
        {INT "(ln(1+x^4)/(1+x^2),x,3," INF ")", "2.732172652"},
        {INT "(ln(1+x^4)/(1+x^2),x,-" INF ",-3)", "2.732172652"},
        {INT "(ln(1+x^6)/x^2,x,1," INF ")", "6.115777823",
         "pi+ln(2)+3^(1/2)·ln((3^(1/2)/2+1)^2+1/4)/2-3^(1/2)·ln((-3^(1/2)/2+1)^2+1/4)/2", "6.115777823"},
    });
}

// Guards a line with two integrals that each have a value: the symbolic
// search for the first ran out of its budget with the heap full, which
// stayed full until the line ended, and the second (or the numeric
// fallback of a single one) met "Insufficient Memory". References:
// numeric_digits_reference.py.
TEST_F(NumericIntegralTest, IntegralsAfterAnAbandonedSearch) {
    ExpectShownInModes({
        {INT "(sin(x)*" E_ "^(x^2),x,0,1)+" INT "(sin(x)*" E_ "^(x^2),x,0,1)", "1.557490321"},
        {INT "(sin(x)*" E_ "^(x^2),x,0,1)*2", "1.557490321"},
        {INT "(cos(x)*" E_ "^(x^2),x,0,1)+" INT "(cos(x)*" E_ "^(x^2),x,1,2)", "-1.186860693"},
        {INT "(ln(1+x^4)/(1+x^3),x,1," INF ")", "0.9639481351"},
    });
}

// Guards arithmetic on numeric integrals: each value was rounded to the ten
// digits shown before it entered a sum, product, quotient or power, which
// then showed wrong last digits (0.9077868041 for the product 0.9077868043,
// 4.633242662 for a tenth power 4.633242668, 0 for a difference of
// 2.7E-11, -5.8586E-11 for 8.4E-11, 0.6693220034 for the square of a value
// proven to 8 digits, 0.66932200296). Every digit shown in the four modes is
// right, and as many as the errors prove: q - p lies 5E-13 from where its
// tenth digit turns, which only complex mode's errors settle; |sin(x)| from
// 3200 down to 0, in complex mode 509 times a numeric period and the rest,
// keeps the digits their errors leave after 2037 cancels (it showed all ten
// once the values kept their digits, though the period's error times 509
// proves eight). A line with pi or e beside its integrals was left out of
// the bound altogether and showed the digits of their cancellation
// (6.488E-11 for 6.4871E-11, -8.2804E-11 for -8.2809E-11). References:
// numeric_arithmetic_reference.py.
TEST_F(NumericIntegralTest, ArithmeticOnNumericIntegrals) {
#define A_ INT "(sin(x)*" E_ "^(x^2),x,0,1)"
#define B_ INT "(cos(x)*" E_ "^(x^2),x,0,1)"
#define C_ INT "(cos(x)*" E_ "^(x^2),x,1,2)"
#define P_ INT "(x^x,x,0,1)"
#define Q_ INT "(x^(-x),x,0,1)"
#define TEN_ "\xEE\x03\xEC\xEB" // the exponent mark and its minus sign
    struct Row {
        ModesCase shown;
        const char* reference;
    };
    const Row rows[] = {
        {{A_ "*" B_, "0.9077868043"}, "0.90778680428357597686"},
        {{A_ "/" B_, "0.6680467508"}, "0.6680467508253745544"},
        {{A_ "-" B_, "-0.3869594246"}, "-0.38695942461582942012"},
        {{B_ "*" C_, "-2.742396132"}, "-2.7423961318429372284"},
        {{B_ "*" Q_, "1.505258008"}, "1.5052580075063206626"},
        {{Q_ "-" P_, "0.507855486", "0.5078554864", "0.507855486", "0.5078554864"}, "0.50785548635052913335"},
        {{B_ "^2", "1.35886718"}, "1.3588671798223725867"},
        {{A_ "^10", "0.08202639173"}, "0.082026391731459898288"},
        {{B_ "^10", "4.633242668"}, "4.633242667779334744"},
        {{"ln(" B_ ")", "0.1533256983"}, "0.15332569831718989623"},
        {{A_ "-7787451605/10000000000", "2.7" TEN_ "11"}, "2.672400462513571128E-11"},
        {{A_ "*" B_ "-0.9077868042", "8" TEN_ "11"}, "8.3575976859475544423E-11"},
        {{INT "(abs(sin(x)),x,3200,0)+2037", "cos(3200)", "-0.28392233", "-0.2839223304", "-0.28392233"},
         "-0.28392233039046958161"},
        {{INT "(1/(x^2+sin(x)^2),x,1," INF ")^2", "0.669322"}, "0.66932200296358661189"},
        {{B_ "-0.3710552938*" PI, "6.5" TEN_ "11"}, "6.4871069968191818336E-11"},
        {{B_ "-0.37105529382*" PI, "2" TEN_ "12"}, "2.0392168963959535664E-12"},
        {{A_ "-0.2864843345*" E_, "-8.3" TEN_ "11"}, "-8.2808730132452112679E-11"},
        {{A_ "*" B_ "/" PI "-0.28895751435", "1" TEN_ "12"}, "6.5212723888066618293E-13"},
    };
#undef A_
#undef B_
#undef C_
#undef P_
#undef Q_
#undef TEN_
    for (const Row& r : rows) {
        ExpectShownInModes({r.shown});
        const char* shown[] = {r.shown.exactReal, r.shown.exactComplex, r.shown.decimalReal, r.shown.decimalComplex};
        const char* last = shown[0];
        for (const char*& s : shown) s = s ? (last = s) : last;
        for (const char* s : shown) {
            if (std::string(s).rfind("cos", 0) != 0) {
                EXPECT_TRUE(DigitsRight(s, r.reference)) << r.shown.input;
            }
        }
    }
}

// Guards tails whose integrand overflows on the way out (e^x past x = 2302,
// cosh(x) and sinh(x) as well): the walk started no closer than x = 1E22,
// so they had no value and stayed unevaluated. References:
// numeric_digits_reference.py.
TEST_F(NumericIntegralTest, TailsThatOverflowFarOut) {
    ExpectShownInModes({
        {INT "(x^2/(" E_ "^x+1),x,0," INF ")", "1.803085355"},
        {INT "(x^2/sinh(x),x,0," INF ")", "4.207199161"},
        {INT "(x/cosh(x),x,0," INF ")", "1.831931188"},
        {INT "(1/(" E_ "^x+x),x,0," INF ")", "0.8063956162"},
        {INT "(1/(cosh(x)+x^2),x,-" INF "," INF ")", "2.199242985"},
    });
}

// Guards ranges to infinity where a wave keeps its size: the half periods
// summed and extrapolated gave the mean of partial sums that have no limit
// (sin(x) from 0 on showed 1, cos(x) and x·sin(x) over the line 0). They
// have no value: Undefined where the limit engine finds that the
// antiderivative keeps oscillating there, or where the integrand is a
// polynomial times a sine or cosine of a linear argument, whose
// antiderivative is such a wave again (x·sin(x) stayed unevaluated), else
// unevaluated (a coefficient that may be 0); waves that die out, however slowly, keep their values
// (numeric_digits_reference.py), and so does a wave beside a part that
// grows without bound.
TEST_F(NumericIntegralTest, WavesThatKeepTheirSizeHaveNoValue) {
    ExpectShownInModes({
        {INT "(sin(x),x,0," INF ")", "Undefined"},
        {INT "(sin(x),x,-" INF ",0)", "Undefined"},
        {INT "(cos(x),x,-" INF "," INF ")", "Undefined"},
        {INT "(x*sin(x),x,-" INF "," INF ")", "Undefined"},
        {INT "(x*cos(x),x,0," INF ")", "Undefined"},
        {INT "((x^2+1)*sin(3x+1),x,-" INF ",0)", "Undefined"},
        {INT "(x^2*cos(" PI "*x),x," INF ",1)", "Undefined"},
        {INT "(a*x*sin(x),x,0," INF ")", INT "(a·x·sin(x),x,0,inf)"},
        {INT "(x*sin(x)+x^2,x,0," INF ")", "inf"},
        {INT "(cos(2x)+1/(x^2+1),x,0," INF ")", "Undefined"},
        {INT "(sin(x)/x^0.3,x,1," INF ")", "0.6119490187"},
        {INT "(cos(x)/ln(x),x,2," INF ")", "-1.112307494"},
        {INT "(sin(x)+sin(x)^2,x,0," INF ")", "inf"},
    });
}

// Guards waves of several frequencies towards either infinity, whichever
// bound it is: their terms were taken from a split on the wrong side of the
// finite bound, through the terms' poles at 0, and with +infinity as the
// lower bound (or -infinity as the upper one) the integral stayed
// unevaluated after seconds of pieces that never settled. The four are
// Ci(3) - Ci(1) = -0.21777413689 up to the sign the bounds and the odd
// integrand give.
TEST_F(NumericIntegralTest, WavesOfSeveralFrequenciesTowardsEitherInfinity) {
    ExpectShownInModes({
        {INT "((cos(x)-cos(3x))/x,x,1," INF ")", "-0.2177741369"},
        {INT "((cos(x)-cos(3x))/x,x," INF ",1)", "0.2177741369"},
        {INT "((cos(x)-cos(3x))/x,x,-" INF ",-1)", "0.2177741369"},
        {INT "((cos(x)-cos(3x))/x,x,-1,-" INF ")", "-0.2177741369"},
    });
}

// Guards an integrable logarithmic singularity beside an infinite range:
// once the pole search ran for ranges from -infinity, the point -1 split
// e^(-x^2)·ln|x+1| over the whole line into two pieces from -1, where -1
// plus a tiny step keeps no digit of it, and the integral lost its value
// (-0.42948929 before). The finite end is moved to 0 instead. References:
// numeric_digits_reference.py.
TEST_F(NumericIntegralTest, LogarithmicSingularityBesideAnInfiniteRange) {
    ExpectShownInModes({
        {INT "(" E_ "^(-x^2)*ln(abs(x+1)),x,-" INF "," INF ")", "-0.4294892887"},
        {INT "(" E_ "^(-x^2)*ln(abs(x+1)),x,-1," INF ")", "-0.2003596024"},
        {INT "(" E_ "^(-x^2)*ln(abs(x+1)),x,-" INF ",-1)", "-0.2291296863"},
    });
}

} // namespace

// A unity build compiles the next test sources after this one.
#undef INT
#undef E_
#undef INF
#undef ROOT
#undef PI
