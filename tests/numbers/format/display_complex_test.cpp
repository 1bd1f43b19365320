/*
 * Checks the texts written for complex values in rectangular, polar and degree-minute-second form,
 * byte for byte. A test fills a cbcd or obcd, hands it with a local buffer to a formatter, and
 * compares the result with a string joined from the two-byte marks of DisplayText.h. The return
 * value is part of the contract: 1 goes with a written text, 0 with an emptied buffer.
 */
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

cbcd Z(const char* re, const char* im) { return cbcd{X(re), X(im)}; }


struct ComplexCase {
    const char* re;
    const char* im;
    std::string text;
};

} // namespace

// A coefficient of one is dropped, and the sign before the bare unit is then a two-byte mark: 2-1i
// gives "2" + EM + UNIT, while 2-3i keeps a plain '-'. With a zero real part the sign is plain
// even before a bare unit. An undefined or error part on either side replaces the whole text; an
// infinite real part is still joined.
TEST(DisplayComplex, RectangularForm) {
    const ComplexCase cases[] = {
        {"3", "0", "3"},
        {"0", "2", "2" + UNIT},
        {"0", "1", UNIT},
        {"0", "-1", "-" + UNIT},
        {"0", "-2.5", "-2.5" + UNIT},
        {"2", "-1", "2" + EM + UNIT},
        {"2", "1", "2" + EP + UNIT},
        {"2", "3", "2+3" + UNIT},
        {"2", "-3", "2-3" + UNIT},
        {"0", "0", "0"},
        {"undef", "3", "Undefined"},
        {"2", "err16", "Error"},
        {"+inf", "-1", INF + EM + UNIT},
    };
    for (const ComplexCase& c : cases) {
        cbcd z = Z(c.re, c.im);
        char t[QD_CTEXT_SIZE];
        EXPECT_EQ(QD_Norm_CMP(&z, t, NORM1), 1);
        EXPECT_EQ(std::string(t), c.text) << c.re << " " << c.im;
    }
}

TEST(DisplayComplex, FixAndSciAlwaysPrintTheCoefficient) {
    cbcd z = Z("2", "1");
    char t[QD_CTEXT_SIZE];
    QD_Fix_CMP(&z, t, 2);
    EXPECT_EQ(std::string(t), "2.00+1.00" + UNIT);
    z = Z("0", "-1");
    QD_Sci_CMP(&z, t, 2);
    EXPECT_EQ(std::string(t), "-1.0" + E(0) + UNIT);
    z = Z("0", "1");
    QD_15digit_CMP(&z, t);
    EXPECT_EQ(std::string(t), UNIT);
}

TEST(DisplayComplex, LongestTextFitsAndSmallBuffersStayEmpty) {
    cbcd z = Z("-1.23456789012345E-100", "-1.23456789012345E-100");
    char t[QD_CTEXT_SIZE];
    EXPECT_EQ(QD_15digit_CMP(&z, t), 1);
    const std::string part = "1.23456789012345" + E(-100);
    EXPECT_EQ(std::string(t), "-" + part + "-" + part + UNIT);
    // The full text takes 24 bytes for each part, 2 for the unit and 1 for the terminator, 51 in
    // all, so a buffer sized for one real number must be refused. The '#' fill shows that refusal
    // writes nothing but the terminator.
    char small[QD_TEXT_SIZE];
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(QD_15digit_CMP(&z, small, sizeof small), 0);
    EXPECT_EQ(small[0], 0);
    EXPECT_EQ(small[1], '#');
}

TEST(DisplayComplex, WidthLimitedJoinIsCut) {
    cbcd z = Z("3.14159265358", "2.71828182846");
    char t[QD_CTEXT_SIZE];
    EXPECT_EQ(QD_digit_CMP(&z, t, 9, QD_FORMAT_NORM2, 0), 1);
    // The width counts characters, not bytes: eight digits and point plus the two-byte
    // continuation mark make 9.
    EXPECT_EQ(std::string(t), "3.141592" + CONT);
    z = Z("0", "-1");
    QD_digit_CMP(&z, t, 9, QD_FORMAT_NORM2, 0);
    EXPECT_EQ(std::string(t), "-" + UNIT);
    z = Z("1.5", "-2");
    QD_digit_CMP(&z, t, 9, QD_FORMAT_NORM1, 0);
    EXPECT_EQ(std::string(t), "1.5-2" + UNIT);
    EXPECT_EQ(QD_digit_CMP(&z, t, 9, 7, 0), 0);
    EXPECT_STREQ(t, "");
}

// The unit argument selects degrees (0), radians (1) or gradians (2), as the half turn of -2 shows
// with 180 and that of -1 with 200. A zero angle is left out together with its marks, and an
// infinite value prints no angle at all.
TEST(DisplayPolar, AnglesOnTheAxes) {
    const struct { const char* re; const char* im; int unit; std::string text; } cases[] = {
        {"-2", "0", 0, "2" + POLAR + "180" + UNIT},
        {"0", "3", 0, "3" + POLAR + "90" + UNIT},
        {"0", "-1", 1, "1" + POLAR + "-1.570796327" + UNIT},
        {"-1", "0", 2, "1" + POLAR + "200" + UNIT},
        {"5", "0", 0, "5"},
        {"0", "0", 0, "0"},
        {"+inf", "1", 0, INF},
        {"undef", "1", 0, "Undefined"},
    };
    for (const auto& c : cases) {
        cbcd z = Z(c.re, c.im);
        char t[QD_CTEXT_SIZE];
        EXPECT_EQ(QD_Norm_ARG(&z, t, NORM1, c.unit), 1);
        EXPECT_EQ(std::string(t), c.text) << c.re << " " << c.im << " unit " << c.unit;
    }
    cbcd z = Z("0", "-1");
    char t[QD_CTEXT_SIZE];
    QD_Fix_ARG(&z, t, 2, 0);
    EXPECT_EQ(std::string(t), "1.00" + POLAR + "-90.00" + UNIT);
    // This text is exactly 6 characters wide, so it fits whole; at width 5 the last place goes to
    // the continuation mark.
    QD_digit_ARG(&z, t, 6, QD_FORMAT_NORM1, 0, 0);
    EXPECT_EQ(std::string(t), "1" + POLAR + "-90" + UNIT);
    QD_digit_ARG(&z, t, 5, QD_FORMAT_NORM1, 0, 0);
    EXPECT_EQ(std::string(t), "1" + POLAR + "-9" + CONT);
}

TEST(DisplayDms, DegreesMinutesSeconds) {
    const struct { const char* value; std::string text; } cases[] = {
        {"12.5", "12" + DEG + "30'00" + SEC},
        {"-12.5", "-12" + DEG + "30'00" + SEC},
        {"-0.5", EM + "0" + DEG + "30'00" + SEC},
        {"0", "0" + DEG + "00'00" + SEC},
        {"1.2345", "1" + DEG + "14'04.2" + SEC},
        {"0.99999999", "1" + DEG + "00'00" + SEC},
        {"-0.99999999", "-1" + DEG + "00'00" + SEC},
        {"9999999.5", "9999999" + DEG + "30'00" + SEC},
        {"123456.01", "123456" + DEG + "00'36" + SEC},
        {"2.000125", "2" + DEG + "00'00.45" + SEC},
    };
    for (const auto& c : cases) {
        obcd x = X(c.value);
        char t[QD_TEXT_SIZE];
        EXPECT_EQ(QD_dms_OBC(&x, t), 1);
        EXPECT_EQ(std::string(t), c.text) << c.value;
    }
    for (const char* refused : {"1E7", "-1E7", "+inf", "undef"}) {
        obcd x = X(refused);
        char t[QD_TEXT_SIZE] = "junk";
        EXPECT_EQ(QD_dms_OBC(&x, t), 0) << refused;
        EXPECT_STREQ(t, "");
    }
    obcd x = X("12.5");
    char t[QD_TEXT_SIZE];
    QD_dms_Main(&x, t, 1);
    EXPECT_EQ(std::string(t), EP + "12" + DEG + "30'00" + SEC);

    obcd d, m, s;
    x = X("-3.75");
    EXPECT_EQ(Cal_dms_Main(&x, &d, &m, &s), 1);
    EXPECT_EQ(T(d), "-3");
    EXPECT_EQ(T(m), "4.5E1");
    // The exact seconds of -3.75 are zero; the 0.005 is half a unit of the second decimal, left in
    // the result.
    EXPECT_EQ(T(s), "5E-3");

    cbcd z{X("12.5"), X("-0.5")};
    char c[QD_CTEXT_SIZE];
    EXPECT_EQ(QD_dms_CBC(&z, c), 1);
    EXPECT_EQ(std::string(c), "12" + DEG + "30'00" + SEC + EM + "0" + DEG + "30'00" + SEC + UNIT);
    z = cbcd{X("1"), X("false")};
    QD_dms_CBC(&z, c);
    EXPECT_STREQ(c, "FALSE");
}
