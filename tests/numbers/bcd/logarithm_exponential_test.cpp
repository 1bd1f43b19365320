/*
 * Pins the logarithms and exponentials to base 10 and e, with the variants for log(1 + x) and 10^x
 * - 1, on the 23-digit working form. The tables hold unrounded results, whose last digits may fall
 * just short of an exact value. The checks through rounded show what remains after rounding to 15
 * digits. Other cases mark the ends of the exponent range and arguments too small to change 1.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"
#include "numbers/bcd/Exponentials.h"

using namespace bcdops;

TEST(Log10, WorkingFormDigits) {
    expectFunctionCases(_log, "log",
                        {
                            {"2", "3.0102999566398119521374E-1"},
                            {"100", "2"},
                            {"1", "0"},
                            {"0.5", "-3.0102999566398119521374E-1"},
                            {"0.001", "-2.9999999999999999999999"},
                            {"123456789012345", "1.4091514977212697507482E1"},
                        });
}

// The working result is -2.999... with 23 digits, so only rounding brings back the exact -3.
TEST(Log10, RoundsToExactPowersOfTen) {
    obcd2 w = W("0.001");
    _log(&w);
    EXPECT_EQ(rounded(w), "-3");
}

TEST(Log10, ZeroGivesMinusInfinity) { EXPECT_EQ(call1(_log, "0"), "-inf"); }

TEST(Log10, ExtremeExponents) {
    // 10^999 and 10^-999 are exact; the smallest and largest mantissas stay
    // within one unit of the true logarithm after rounding.
    EXPECT_EQ(call1(_log, "1E999"), "9.99E2");
    obcd2 w = W("1E-999");
    _log(&w);
    EXPECT_EQ(T(w), "-9.9899999999999999999999E2"); // -998 - 0.99999..., as for 0.001
    EXPECT_EQ(rounded(w), "-9.99E2");
    // The true logarithm lies just below 1000, nearer than 15 digits can show, so 1E3 is the
    // correct rounding.
    w = W("9.9999999999999999999999E999");
    _log(&w);
    EXPECT_EQ(rounded(w), "1E3");
}

// _fln takes the logarithm of 1 + x: the argument 1 gives ln 2, and 0 gives 0.
TEST(NaturalLog, WorkingFormDigits) {
    expectFunctionCases(_ln, "ln", {{"10", "2.3025850929940456840179"}, {"1", "0"}, {"0", "-inf"}});
    expectFunctionCases(_fln, "fln", {{"1", "6.9314718055994530941723E-1"}, {"0", "0"}});
}

// The argument is the distance from 1: 99 gives log10(100) = 2, and -1 gives the logarithm of
// zero, minus infinity.
TEST(Log10OnePlus, DirectAndSmallPaths) {
    expectFunctionCases(_flog, "flog",
                        {
                            {"1E-20", "4.3429448190325182764896E-21"},
                            {"-0.05", "-2.2276394711152233677404E-2"},
                            {"-0.5", "-3.0102999566398119521374E-1"},
                            {"0", "0"},
                            {"99", "2"},
                            {"-1", "-inf"},
                        });
}

TEST(Log10OnePlus, TinyNegativeKeepsItsDigits) {
    // log10(1 - 10^-30) = -4.3429448190325182765...E-31: the digits of w
    // drive the division even though 1 + w rounds to 1.
    obcd2 w = W("-1E-30");
    _flog(&w);
    EXPECT_EQ(rounded(w), "-4.34294481903252E-31");
}

// 10^999.99 is still below 1E1000 and fits. 10^-999.5 is about 3.2E-1000, under the smallest
// exponent, so it becomes zero although the argument is above -1000.
TEST(Exp10, WorkingFormDigits) {
    expectFunctionCases(_exp, "exp",
                        {
                            {"0.30102999566398119521374", "2"},
                            {"0.5", "3.1622776601683793319979"},
                            {"2", "1E2"},
                            {"-2", "1E-2"},
                            {"0", "1"},
                            {"999.99", "9.7723722095581068269684E999"},
                            {"1000", "+inf"},
                            {"-1000", "0"},
                            {"-999.5", "0"},
                        });
}

// Status 1 does not mean a range error by itself: the argument 0 also reports it, with the
// ordinary result 1.
TEST(Exp10, StatusMarksShortCutsAndRangeEnds) {
    struct Case {
        const char* arg;
        int status;
    };
    for (const Case& c :
         std::vector<Case>{{"0.5", 0}, {"2", 0}, {"-2", 0}, {"0", 1}, {"1000", 1}, {"-1000", 1}, {"-999.5", 1}}) {
        obcd2 w = W(c.arg);
        EXPECT_EQ(bcd::exp10WithStatus(&w), c.status) << c.arg;
    }
}

TEST(Exp10, TinyArgumentsKeepTheirDigits) {
    // 10^x - 1 for x below 10^-23: the loop starts at position 23.
    obcd2 w = W("1E-30");
    // Near zero, 10^x - 1 is x ln 10, which keeps its digits only because the 1 is not part of the
    // result. _exp has to add that 1, and 2.3E-30 then falls beyond d23.
    _fexp(&w);
    EXPECT_EQ(rounded(w), "2.30258509299405E-30");
    EXPECT_EQ(call1(_exp, "1E-30"), "1");
    EXPECT_EQ(call1(_exp, "-1E-999"), "1");
}

// For -2 the result is 0.01 - 1 = -0.99. At -2000 the power itself vanishes and exactly -1
// remains.
TEST(Exp10MinusOne, WorkingFormDigits) {
    expectFunctionCases(_fexp, "fexp",
                        {
                            {"0.5", "2.1622776601683793319979"},
                            {"-0.5", "-6.8377223398316206680001E-1"},
                            {"-2", "-9.9E-1"},
                            {"2", "9.9E1"},
                            {"-2000", "-1"},
                            {"2000", "+inf"},
                            // x ln 10 + (x ln 10)^2 / 2: the square shows from d21 on
                            {"1E-20", "2.3025850929940456840443E-20"},
                            {"0", "0"},
                        });
}

TEST(ExpE, WorkingFormDigits) {
    expectFunctionCases(_expe, "expe",
                        {
                            {"1", "2.7182818284590452353599"},
                            {"-1", "3.6787944117144232159557E-1"},
                            {"2302.58", "9.9491995325898323324924E999"},
                            {"2302.6", "+inf"},
                            {"0", "1"},
                            {"1E-999", "1"},
                        });
    obcd2 w = W("1");
    _expe(&w);
    EXPECT_EQ(rounded(w), "2.71828182845905");
}
