/*
 * Pins the hyperbolic functions, their inverses and the short series for small arguments on the
 * 23-digit working form. expectFunctionCases applies a function to each argument and compares the
 * printed result, including its last truncated digit. Where digits are lost on the way, a second
 * check rounds to 15 digits, the precision of a packed number.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

TEST(Hyperbolic, SineCosineTangent) {
    expectFunctionCases(_sinh, "sinh",
                        {
                            {"1", "1.1752011936438014568822"},
                            {"-1", "-1.1752011936438014568822"},
                            {"1E-5", "1.00000000001666666E-5"},
                        });
    expectFunctionCases(_cosh, "cosh", {{"1", "1.5430806348152437784777"}, {"-2", "3.7621956910836314595612"}});
    expectFunctionCases(_tanh, "tanh",
                        {
                            {"1", "7.6159415595576488811944E-1"},
                            {"-0.5", "-4.6211715726000975850225E-1"},
                            {"3000", "1"},
                            {"-3000", "-1"},
                        });
    // The unrounded result above stops after 18 digits, yet rounding to 15 still gives the right
    // value.
    obcd2 w = W("1E-5");
    _sinh(&w);
    EXPECT_EQ(rounded(w), "1.00000000001667E-5");
}

// e^2301 is about 2.05E999, so its half still fits. e^3000 does not, and the infinity takes the
// sign of the argument for sinh only.
TEST(Hyperbolic, OverflowOfTheExponential) {
    expectFunctionCases(_sinh, "sinh", {{"2301", "1.024643675392585693771E999"}, {"3000", "+inf"}, {"-3000", "-inf"}});
    expectFunctionCases(_cosh, "cosh", {{"3000", "+inf"}, {"-3000", "+inf"}});
}

// At 1E30 the 1 beside x squared is far below d23, so asinh and acosh both give ln(2E30).
TEST(InverseHyperbolic, Values) {
    expectFunctionCases(_asinh, "asinh",
                        {
                            {"1", "8.8137358701954302523256E-1"},
                            {"-1", "-8.8137358701954302523256E-1"},
                            {"1E30", "6.9770699970381315829955E1"},
                            {"-1E30", "-6.9770699970381315829955E1"},
                        });
    expectFunctionCases(_acosh, "acosh",
                        {
                            {"2", "1.3169578969248167086249"},
                            {"1", "0"},
                            {"1E30", "6.9770699970381315829955E1"},
                        });
    expectFunctionCases(_atanh, "atanh",
                        {{"0.5", "5.493061443340548456976E-1"}, {"-0.5", "-5.493061443340548456976E-1"}});
}

// At 0.5 three terms give 0.5 + 0.0208333... + 0.0002604... = 0.52109375, not the true sinh
// 0.52109530...; truncated terms leave it one unit lower in d23.
TEST(SmallArgumentSeries, ThreeTermsToTwentyThreeDigits) {
    expectFunctionCases(_sinht, "sinht",
                        {{"1E-7", "1.0000000000000016666666E-7"}, {"0.5", "5.2109374999999999999999E-1"}});
    expectFunctionCases(_tanht, "tanht", {{"1E-7", "9.999999999999966666667E-8"}});
    expectFunctionCases(_asinht, "asinht", {{"1E-7", "9.999999999999983333334E-8"}});
    expectFunctionCases(_atanht, "atanht", {{"-1E-7", "-1.0000000000000033333333E-7"}, {"0", "0"}});
}
