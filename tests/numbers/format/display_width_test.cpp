#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DisplayText.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"

using namespace bcdtest;
using namespace disptest;

namespace {

std::string width(const char* value, int w, int format, int n, int16_t plus = 0) {
    obcd x = X(value);
    char t[QD_TEXT_SIZE];
    EXPECT_EQ(QD_digit_Main(&x, t, w, format, n, plus), 1);
    return t;
}

struct WidthCase {
    const char* value;
    int w, format, n;
    std::string text;
};

} // namespace

TEST(DisplayWidth, FitsNumbersIntoTheWidth) {
    const WidthCase cases[] = {
        {"3.14159265358", 9, QD_FORMAT_NORM2, 0, "3.1415927"},
        {"-3.14159265358", 9, QD_FORMAT_NORM2, 0, "-3.141593"},
        // Below 0.01 the Norm forms always use Norm 1.
        {"0.000123456", 9, QD_FORMAT_NORM2, 0, "1.235" + E(-4)},
        {"0.05", 9, QD_FORMAT_NORM2, 0, "0.05"},
        {"123456789012", 9, QD_FORMAT_NORM1, 0, "1.235" + E(11)},
        // Integers too long for the width turn into the exponent form.
        {"123456789", 8, QD_FORMAT_NORM1, 0, "1.23" + E(8)},
        {"-123456789", 8, QD_FORMAT_NORM1, 0, "-1.23" + E(8)},
        {"12345678", 8, QD_FORMAT_NORM1, 0, "12345678"},
        {"0", 5, QD_FORMAT_NORM1, 0, "0"},
        {"2", 8, QD_FORMAT_SCI, 2, "2" + E(0)},
        // No room left for a mantissa digit beside the exponent: cut instead.
        {"2", 3, QD_FORMAT_SCI, 2, "2." + CONT},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(width(c.value, c.w, c.format, c.n), c.text) << c.value << " w" << c.w << " f" << c.format;
}

TEST(DisplayWidth, FixDropsTrailingZerosAndUsesNormBelowAHundredth) {
    const WidthCase cases[] = {
        {"1.5", 9, QD_FORMAT_FIX, 2, "1.5"},
        {"2", 9, QD_FORMAT_FIX, 2, "2"},
        {"0.004", 9, QD_FORMAT_FIX, 2, "0"},          // shows 0.00: Norm 1 of zero
        {"0", 9, QD_FORMAT_FIX, 2, "0"},
        {"0.005", 9, QD_FORMAT_FIX, 2, "0.01"},
        {"0.001", 9, QD_FORMAT_FIX, 4, "1" + E(-3)},
        {"-12.345", 9, QD_FORMAT_FIX, 2, "-12.35"},
        {"12345678.9", 8, QD_FORMAT_FIX, 2, "12345680"},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(width(c.value, c.w, c.format, c.n), c.text) << c.value << " Fix " << c.n;
}

TEST(DisplayWidth, CutTextsEndWithTheContinuationMark) {
    const std::string cut = width("undef", 5, QD_FORMAT_NORM1, 0);
    EXPECT_EQ(cut, "Unde" + CONT);
    EXPECT_EQ(QD_StringLen(cut.c_str()), 5);
    EXPECT_EQ(width("true", 4, QD_FORMAT_NORM1, 0), "TRUE");
    EXPECT_EQ(width("-inf", 2, QD_FORMAT_NORM1, 0), "-" + INF);
    EXPECT_EQ(width("-inf", 1, QD_FORMAT_NORM1, 0), CONT);
}

TEST(DisplayWidth, UnknownFormatCodeGivesAnEmptyText) {
    obcd x = X("1");
    char t[QD_TEXT_SIZE] = "junk";
    EXPECT_EQ(QD_digit_Main(&x, t, 9, 4, 0, 0), 0);
    EXPECT_STREQ(t, "");
    std::strcpy(t, "junk");
    EXPECT_EQ(QD_digit_OBC(&x, t, 9, -1, 0), 0);
    EXPECT_STREQ(t, "");
}

// The signed fit keeps the w places for the digits: -v shows the text of v
// after its minus sign, also where the exponent form takes over; values
// that round to nothing and non-negative ones fit as before.
TEST(DisplayWidth, SignedFitPutsTheMinusSignBeforeThePlaces) {
    const WidthCase cases[] = {
        {"-1.375", 4, QD_FORMAT_NORM1, 0, "-1.38"},
        {"1.375", 4, QD_FORMAT_NORM1, 0, "1.38"},
        {"-2.25", 4, QD_FORMAT_NORM1, 0, "-2.25"},
        {"-1.8793852415718", 9, QD_FORMAT_NORM2, 0, "-1.8793852"},
        {"-123456789", 8, QD_FORMAT_NORM1, 0, "-1.23" + E(8)},
        {"-0.000123456", 9, QD_FORMAT_NORM2, 0, "-1.235" + E(-4)},
        {"0", 5, QD_FORMAT_NORM1, 0, "0"},
        {"-12.345", 9, QD_FORMAT_FIX, 2, "-12.35"},
        // Not a finite number: the sign is part of the mark.
        {"-inf", 2, QD_FORMAT_NORM1, 0, "-" + INF},
    };
    for (const WidthCase& c : cases) {
        obcd x = X(c.value);
        char t[QD_TEXT_SIZE];
        EXPECT_EQ(QD_digit_signed_OBC(&x, t, c.w, c.format, c.n), 1) << c.value;
        EXPECT_EQ(std::string(t), c.text) << c.value << " w" << c.w << " f" << c.format;
    }
}
