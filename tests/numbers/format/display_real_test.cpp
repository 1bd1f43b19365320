/*
 * Checks how real values become display text in the Norm, Fix, Sci and 15-digit formats, then the
 * pieces below them, the buffer limits and the choice of format from the setup flags. Small
 * helpers run one formatter each and return its text, so the tables need just a value, an argument
 * and the expected bytes. The setup test alone changes global flags, and it puts them back at its
 * end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DisplayText.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"
#include "system/SetupFlags.h"

using namespace bcdtest;
using namespace disptest;

namespace {

// The helpers use EXPECT rather than ASSERT because a fatal assertion can't be used in a function
// that returns a value. The returned string copies the local buffer before it goes out of scope.
std::string norm(const char* value, int variant) {
    obcd x = X(value);
    char t[QD_TEXT_SIZE];
    EXPECT_EQ(QD_Norm_OBC(&x, t, variant), 1);
    return t;
}

std::string fix(const char* value, int n) {
    obcd x = X(value);
    char t[QD_TEXT_SIZE];
    EXPECT_EQ(QD_Fix_OBC(&x, t, n), 1);
    return t;
}

std::string sci(const char* value, int n) {
    obcd x = X(value);
    char t[QD_TEXT_SIZE];
    EXPECT_EQ(QD_Sci_OBC(&x, t, n), 1);
    return t;
}

std::string digits15(const char* value) {
    obcd x = X(value);
    char t[QD_TEXT_SIZE];
    EXPECT_EQ(QD_15digit_OBC(&x, t), 1);
    return t;
}


// The meaning of arg depends on the test: Norm variant, plus flag, decimals for Fix or significant
// digits for Sci. The 15-digit test ignores it.
struct RealCase {
    const char* value;
    int arg;
    std::string text;
};

} // namespace

// Values are rounded to 10 significant digits and trailing zeros dropped, so 1.23456789049 becomes
// 1.234567890 and prints as 1.23456789. Both variants switch to an exponent from 1E10 up; at the
// low end Norm 1 does so below 0.01, Norm 2 only below 0.000000001.
TEST(DisplayNorm, BoundsRoundingAndPlaces) {
    const RealCase cases[] = {
        {"0.01", NORM1, "0.01"},
        {"0.009", NORM1, "9" + E(-3)},
        {"0.009", NORM2, "0.009"},
        {"0.000000001", NORM2, "0.000000001"},
        {"1E-10", NORM2, "1" + E(-10)},
        {"9999999999", NORM1, "9999999999"},
        {"9999999999", NORM2, "9999999999"},
        {"10000000000", NORM1, "1" + E(10)},
        {"10000000000", NORM2, "1" + E(10)},
        {"1.5E10", NORM1, "1.5" + E(10)},
        {"1.23456789049", NORM1, "1.23456789"},
        {"0.99999999999", NORM1, "1"},
        {"0.00123456789012", NORM2, "0.00123456789"},
        {"-2.5", NORM1, "-2.5"},
        {"0", NORM1, "0"},
        {"0", NORM2, "0"},
        {"1E100", NORM1, "1" + E(100)},
        {"-1E-100", NORM2, "-1" + E(-100)},
        {"123456.789", NORM1, "123456.789"},
        // Rounding past the top of the range is ignored: the value is cut to 10 digits.
        {"9.99999999999999E999", NORM1, "9.999999999" + E(999)},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(norm(c.value, c.arg), c.text) << c.value << " variant " << c.arg;
}

// Here arg is the plus flag, which puts a plain '+' before zero and positive values, infinity
// included. The err31 case returns 1 with an empty text, so an empty text alone doesn't mean
// failure.
TEST(DisplayNorm, ValuesThatAreNoNumbers) {
    const RealCase cases[] = {
        {"true", 0, "TRUE"},   {"false", 0, "FALSE"}, {"undef", 0, "Undefined"},
        {"err16", 0, "Error"}, {"err31", 0, ""},      {"+inf", 0, INF},
        {"-inf", 0, "-" + INF}, {"+inf", 1, "+" + INF}, {"-inf", 1, "-" + INF},
        {"2", 1, "+2"},        {"-2", 1, "-2"},       {"0", 1, "+0"},
    };
    for (const RealCase& c : cases) {
        obcd x = X(c.value);
        char t[QD_TEXT_SIZE];
        EXPECT_EQ(QD_Norm_Main(&x, t, NORM1, nullptr, static_cast<int16_t>(c.arg)), 1);
        EXPECT_EQ(std::string(t), c.text) << c.value << " plus " << c.arg;
    }
}

// Rounding goes half away from zero, and a negative value that rounds to zero loses its sign. Ten
// digits are the limit, so 123456789 with 9 decimals shows just one; 1E10 falls back to an
// exponent. With 0 decimals the point stays.
TEST(DisplayFix, DecimalsRoundingAndSmallValues) {
    const RealCase cases[] = {
        {"1.005", 2, "1.01"},
        {"-0.004", 2, "0.00"},
        {"-0.0001", 2, "0.00"},
        {"0.005", 2, "0.01"},
        {"0.05", 2, "0.05"},
        {"1E10", 2, "1" + E(10)},
        {"0", 2, "0.00"},
        {"0", 0, "0."},
        {"123456789", 9, "123456789.0"},
        {"9.999", 2, "10.00"},
        {"-1.5", 0, "-2."},
        {"12", 3, "12.000"},
        {"-0.125", 2, "-0.13"},
        {"undef", 2, "Undefined"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(fix(c.value, c.arg), c.text) << c.value << " Fix " << c.arg;
}

// The argument counts significant digits, with 0 standing for ten. Rounding may raise the
// exponent: -9.99999 at 2 digits becomes -10, hence -1.0 with exponent 1.
TEST(DisplaySci, SignificantDigits) {
    const RealCase cases[] = {
        {"12345", 3, "1.23" + E(4)},
        {"0.333333333333333", 0, "3.333333333" + E(-1)},
        {"0", 3, "0.00" + E(0)},
        {"0", 1, "0" + E(0)},
        {"1E5", 1, "1" + E(5)},
        {"1E-100", 2, "1.0" + E(-100)},
        {"-9.99999", 2, "-1.0" + E(1)},
        {"2", 4, "2.000" + E(0)},
        {"-inf", 3, "-" + INF},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(sci(c.value, c.arg), c.text) << c.value << " Sci " << c.arg;
}

TEST(Display15Digit, NoRounding) {
    const RealCase cases[] = {
        {"1.23456789012345", 0, "1.23456789012345"},
        {"0.01", 0, "0.01"},
        {"0.001", 0, "1" + E(-3)},
        {"1234567890", 0, "1234567890"},
        {"12345678901", 0, "1.2345678901" + E(10)},
        {"-0.0123456789012345", 0, "-0.0123456789012345"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(digits15(c.value), c.text) << c.value;
}

// The digits are stored as numbers 0 to 9, not characters, starting at the first nonzero one, and
// the exponent is the power of ten of that digit: 0.05 gives 5 and -2, 1234 gives 3. A value that
// is no finite number returns 1 and leaves the record alone.
TEST(DisplayPieces, DigitRecordExponentAndMantissa) {
    DisplayDigits d;
    d.point = 7;
    obcd x = X("-0.05");
    EXPECT_EQ(QD_analyze_OBC(&x, &d), 0);
    EXPECT_EQ(d.exponent, -2);
    EXPECT_EQ(d.negative, 1);
    EXPECT_EQ(d.point, 7); // left to the formats
    EXPECT_EQ(d.digits[0], 5);
    x = X("1234");
    QD_analyze_OBC(&x, &d);
    EXPECT_EQ(d.exponent, 3);
    EXPECT_EQ(d.negative, 0);
    // The explicit length 5 keeps the trailing zero digit, which would otherwise end the string.
    EXPECT_EQ(std::string(d.digits, d.digits + 5), std::string("\1\2\3\4\0", 5));
    obcd inf = X("+inf");
    EXPECT_EQ(QD_analyze_OBC(&inf, &d), 1);
    EXPECT_EQ(d.exponent, 3); // untouched

    char t[QD_TEXT_SIZE];
    const struct { short e; std::string text; } exps[] = {{12, E(12)}, {-5, EXP + EM + "5"}, {0, EXP + EP + "0"}};
    for (const auto& c : exps) {
        QD_makexp_OBC(&c.e, t);
        EXPECT_EQ(std::string(t), c.text);
    }

    // The digits stay 1, 2, 5, 0 while point moves the value: it is the index of the digit before
    // the decimal point. So 1 gives 12.5, 3 gives 1250, and -3 puts the leading 1 in the third
    // decimal.
    x = X("12.5");
    QD_analyze_OBC(&x, &d);
    d.point = 1;
    QD_makedat_OBC(&d, 4, 2, t, 0);
    EXPECT_EQ(std::string(t), "12.50");
    QD_makedat_OBC(&d, 4, 1, t, 1);
    EXPECT_EQ(std::string(t), "+12.5");
    d.point = 3;
    QD_makedat_OBC(&d, 4, 3, t, 0);
    EXPECT_EQ(std::string(t), "1250.");
    d.point = -3;
    QD_makedat_OBC(&d, 4, 1, t, 0);
    EXPECT_EQ(std::string(t), "0.00125");

    EXPECT_STREQ(PLUS_STRING, "\xEC\xEA");
    EXPECT_STREQ(MINUS_STRING, "\xEC\xEB");
    EXPECT_EQ(std::string(PLUS_ONE_STRING), EP + "1");
    EXPECT_EQ(std::string(MINUS_ONE_STRING), EM + "1");
}

TEST(DisplayBuffers, TextsNeverPassTheirSize) {
    // The longest real text fills the stated size exactly.
    obcd longest = X("-1.23456789012345E-100");
    char t[QD_TEXT_SIZE];
    EXPECT_EQ(QD_15digit_OBC(&longest, t), 1);
    EXPECT_EQ(std::string(t), "-1.23456789012345" + E(-100));
    // The count is 17 for sign, digits and point, 2 each for exponent mark and minus, 3 for the
    // exponent, and 1 for the terminator.
    EXPECT_EQ(std::strlen(t) + 1, static_cast<size_t>(QD_TEXT_SIZE));

    // A smaller buffer gives an empty text and 0, and nothing past it is touched.
    char small[8];
    std::memset(small, '#', sizeof small);
    // The stated size is 4 although the array has 8 bytes, so a write past the limit would show up
    // in the fill.
    EXPECT_EQ(QD_15digit_OBC(&longest, small, 4), 0);
    EXPECT_EQ(std::string(small, 5), std::string("\0####", 5));
    std::memset(small, '#', sizeof small);
    obcd x = X("12345");
    EXPECT_EQ(QD_Fix_OBC(&x, small, 9, 8), 0);
    EXPECT_EQ(small[0], 0);
    EXPECT_EQ(small[1], '#');
    EXPECT_EQ(QD_Fix_OBC(&x, small, 0, 8), 1);
    EXPECT_STREQ(small, "12345.");
    // With size 0 there is no room even for the terminator, so only the return value is checked.
    EXPECT_EQ(QD_Norm_OBC(&x, small, NORM1, 0), 0);
}

// The flags are global, so they are saved first and restored last. A failed EXPECT doesn't leave
// the test, so the restore still runs. The digits flag isn't the variant number: flag 1 selects
// Norm 1, whose constant is 2.
TEST(DisplaySetup, CurrentFormatFollowsTheSetupFlags) {
    const int format = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
    const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
    obcd x = X("0.005");
    char t[QD_TEXT_SIZE];
    const struct { int format, digits; std::string text; } cases[] = {
        {0, 1, "5" + E(-3)},  // Norm 1
        {0, 2, "0.005"},      // Norm 2
        {1, 2, "0.01"},       // Fix 2
        {2, 3, "5.00" + E(-3)}, // Sci 3
        {2, 0, "5.000000000" + E(-3)},
    };
    for (const auto& c : cases) {
        SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, c.format);
        SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, c.digits);
        EXPECT_EQ(QD_Display_OBC(&x, t), 1);
        EXPECT_EQ(std::string(t), c.text) << c.format << "/" << c.digits;
    }
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, format);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, digits);
}
