#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/shared/SheetNumberFormat.h"
#include "support/BcdText.h"

using bcdtest::X;

namespace {

const std::string kExp = "\xEE\x03";
std::string E(int e) { return kExp + (e < 0 ? "\xEC\xEB" : "\xEC\xEA") + std::to_string(e < 0 ? -e : e); }

std::string Fitted(const char* value, unsigned width, short mode, short digits) {
    obcd x = X(value);
    unsigned char text[QD_TEXT_SIZE];
    std::fill(text, text + sizeof text, 'z');
    EXPECT_EQ(QD_digit_OBC_with_standard_fix(&x, text, width, mode, digits), 0);
    return reinterpret_cast<const char*>(text);
}

struct FitCase {
    const char* value;
    unsigned width;
    short mode;
    short digits;
    std::string text;
};

TEST(QD_digit_OBC_with_standard_fix, FitsTheFormatToTheWidth) {
    const FitCase cases[] = {
        // Norm with a fractional part that does not fit becomes Fix.
        {"123.456", 6, 2, 1, "123.46"},
        {"-123.456", 6, 2, 1, "-123.5"},
        // The carry to 100 takes the decimal that would otherwise fit (Fix 0
        // keeps its point).
        {"99.96", 4, 2, 1, "100."},
        // Integer part too long for the width but short: Fix 0 all the same.
        {"123.4", 3, 2, 1, "123."},
        {"12345.6", 4, 2, 1, "1" + E(4)},
        // Outside Norm 1's range: Sci with the number's own digits.
        {"1.5E10", 8, 2, 1, "1.5" + E(10)},
        {"0.001234", 8, 2, 1, "1.234" + E(-3)},
        {"-0.001234", 8, 2, 1, "-1.23" + E(-3)},
        {"0.001234", 8, 3, 1, "0.001234"},
        {"12345678.9", 8, 2, 1, "1.235" + E(7)},
        // Decimals cut so far that the number would read as 0, or lose its
        // sign: Sci instead. Half a unit of the last place is not 0.
        {"0.0169", 4, 3, 1, "0.02"},
        {"-0.0169", 4, 3, 1, "-2" + E(-2)},
        {"0.004", 4, 3, 1, "4" + E(-3)},
        {"-0.05", 4, 3, 1, "-0.1"},
        {"-0.0499", 4, 2, 1, "-5" + E(-2)},
        {"-0.00001234", 6, 3, 1, "-1" + E(-5)},
        {"-0.001234", 7, 3, 1, "-0.0012"},
        // Sci: the mantissa gets what the exponent leaves.
        {"123.456", 6, 1, 0, "1.2" + E(2)},
        {"123", 2, 1, 5, "1" + E(2)},
        {"2.5E10", 5, 1, 0, "3" + E(10)},
        // A carry that lengthens the exponent costs a digit, one that
        // shortens it gives one.
        {"9.96E9", 6, 1, 0, "1" + E(10)},
        {"9.96E-10", 6, 1, 0, "1.0" + E(-9)},
        // Fix is written as asked.
        {"1234567", 5, 0, 2, "1234567.00"},
        {"99.96", 3, 0, 1, "100.0"},
        // Values that are no number keep the requested form.
        {"+inf", 3, 2, 1, "\xEE\x05"},
        {"-inf", 3, 1, 2, "-\xEE\x05"},
        {"undef", 3, 2, 1, "Undefined"},
        {"1.5", 8, 5, 1, ""},
        {"1.5", 8, -1, 1, ""},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(Fitted(c.value, c.width, c.mode, c.digits), c.text)
            << c.value << " width " << c.width << " mode " << c.mode << " digits " << c.digits;
}

TEST(QD_digit_OBC_with_standard_fix, NeverWritesPastTheGivenSize) {
    obcd x = X("-1.23456789E-123");
    unsigned char text[8];
    std::fill(text, text + sizeof text, 'z');
    QD_digit_OBC_with_standard_fix(&x, text, 40, 1, 0, 6);
    EXPECT_EQ(text[6], 'z');
    EXPECT_EQ(text[7], 'z');
}

struct AnalysisCase {
    const char* value;
    int exponent;
    int exponentDigits;
    int significantDigits;
    int carryDigits;
    int carryDecimals;
    int carryExponentDelta;
};

TEST(OBCDWidthAnalysis, DigitsAndCarryThresholds) {
    const AnalysisCase cases[] = {
        {"9.96", 0, 1, 3, 2, 1, 0},           {"0.6", -1, 1, 1, 0, -1000, 0},
        {"9.4", 0, 1, 2, -1000, -1000, 0},    {"99.4", 1, 1, 3, 1, -1, 0},
        {"9999999999", 9, 1, 10, 10, 0, 1},   {"-9.5E-100", -100, 3, 2, 1, 100, -1},
        {"0", 0, 1, 1, -1000, -1000, 0},      {"1.23456789012", 0, 1, 9, -1000, -1000, 0},
        {"9.96E99", 99, 2, 3, 2, -98, 1},     {"9.96E-10", -10, 2, 3, 2, 11, -1},
    };
    for (const AnalysisCase& c : cases) {
        const OBCDWidthAnalysis a(X(c.value));
        SCOPED_TRACE(c.value);
        EXPECT_EQ(a.valid, 1);
        EXPECT_EQ(a.exponent, c.exponent);
        EXPECT_EQ(a.exponentDigits, c.exponentDigits);
        EXPECT_EQ(a.significantDigits, c.significantDigits);
        EXPECT_EQ(a.carryDigits, c.carryDigits);
        EXPECT_EQ(a.carryDecimals, c.carryDecimals);
        EXPECT_EQ(a.carryExponentDelta, c.carryExponentDelta);
    }
    EXPECT_EQ(OBCDWidthAnalysis(X("-9.5E-100")).negative, 1);
    for (const char* special : {"+inf", "undef", "true", "err16"}) EXPECT_EQ(OBCDWidthAnalysis(X(special)).valid, 0);
}

TEST(OBCDWidthAnalysis, AdjustFormatForWidth) {
    const OBCDWidthAnalysis big(X("1234567"));
    NumberFormat f{0, 2};
    big.AdjustFormatForWidth(f, 5, true);
    EXPECT_EQ(f.mode, 0);  // would have to become Sci: left alone
    EXPECT_EQ(f.digits, 2);
    big.AdjustFormatForWidth(f, 5, false);
    EXPECT_EQ(f.mode, 1);
    EXPECT_EQ(f.digits, 1);

    // Norm whose range the number leaves, with keepMode: unchanged.
    NumberFormat norm{2, 1};
    OBCDWidthAnalysis(X("1.5E10")).AdjustFormatForWidth(norm, 8, true);
    EXPECT_EQ(norm.mode, 2);
    EXPECT_EQ(norm.digits, 1);

    // A Sci digit count of 0 means 10, and stays when 10 fit.
    NumberFormat sci{1, 0};
    OBCDWidthAnalysis(X("1.5")).AdjustFormatForWidth(sci, 20, false);
    EXPECT_EQ(sci.digits, 0);
    OBCDWidthAnalysis(X("1.5")).AdjustFormatForWidth(sci, 8, false);
    EXPECT_EQ(sci.digits, 4);

    // Invalid analyses and unknown modes change nothing.
    NumberFormat other{7, 3};
    OBCDWidthAnalysis(X("1.5")).AdjustFormatForWidth(other, 1, false);
    NumberFormat inf{2, 1};
    OBCDWidthAnalysis(X("+inf")).AdjustFormatForWidth(inf, 1, false);
    EXPECT_EQ(other.mode, 7);
    EXPECT_EQ(other.digits, 3);
    EXPECT_EQ(inf.mode, 2);
}

} // namespace

namespace {

// Rounding that carries into a new leading digit raises the exponent: the
// width a number needs depends on it.
TEST(OBCDWidthAnalysis, RoundedExponentAndRoom) {
    struct Case {
        const char* value;
        int mode, n, exponent;
    };
    for (const Case& c : std::vector<Case>{{"9.96", 1, 2, 1},
                                           {"9.96", 1, 3, 0},
                                           {"9.96", 0, 1, 1},
                                           {"9.96", 0, 2, 0},
                                           {"99.96", 0, 1, 2},
                                           {"0.0996", 0, 3, -1},
                                           {"1.23", 1, 1, 0}})
        EXPECT_EQ(OBCDWidthAnalysis(X(c.value)).RoundedExp(NumberFormat{c.mode, c.n}, c.n), c.exponent)
            << c.value << " " << c.mode << " " << c.n;

    // 99.96 in 4 characters: "100" leaves no room for a decimal.
    EXPECT_EQ(OBCDWidthAnalysis(X("99.96")).MaxFixOrNormDigits(NumberFormat{2, 0}, 4), 0);
    EXPECT_EQ(OBCDWidthAnalysis(X("-123.456")).MaxFixOrNormDigits(NumberFormat{0, 2}, 8), 3);
    // 9.96E99 in 7 characters: at 2 digits it rounds to 1.0E100, whose
    // longer exponent takes a mantissa digit; at 3 digits nothing carries.
    EXPECT_EQ(OBCDWidthAnalysis(X("9.96E99")).MaxSciDigits(7), 1);
    EXPECT_EQ(OBCDWidthAnalysis(X("9.96E99")).MaxSciDigits(8), 3);
    EXPECT_EQ(OBCDWidthAnalysis(X("1.5E10")).MaxSciDigits(8), 3);
}

} // namespace
