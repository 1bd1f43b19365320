// Typed values, list texts and BCD digit texts of the graph application.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/shared/CalculatorTextConversions.h"
#include "cas/support/NumericFixture.h"
#include "support/BcdText.h"
#include "system/SetupFlags.h"

namespace {

using bcdtest::X;

// Writes the value as the digit text the conversions produce: fifteen digits, with an exponent
// only when it is not zero. So 150 reads "1.50000000000000E2", 1.5 has no E part, and zero is a
// bare "0".
std::string Text(const obcd& v) {
    char buffer[72];
    Cal_toascii_OBC_(&v, buffer);
    return buffer;
}

// Two hex digits for each byte of the value. Comparing these checks the stored form itself, so two
// encodings of the same number would not pass as equal.
std::string Hex(const obcd& v) {
    std::string s;
    char b[4];
    for (unsigned char c : v.b) {
        std::snprintf(b, sizeof b, "%02X", c);
        s += b;
    }
    return s;
}

class TextConversions : public castest::NumericTest {};

TEST_F(TextConversions, TypedTextsBecomeOneReal) {
    obcd v{};
    EXPECT_EQ(ExecuteToOBCD("2+3", v, 1), 0);
    EXPECT_EQ(Text(v), "5.00000000000000");
    EXPECT_EQ(ExecuteToOBCD("1/4", v, 1), 0);
    EXPECT_EQ(Text(v), "2.50000000000000E-1");

    struct Case {
        const char* text;
        int finiteOnly;
        int error;
    };
    // All of these run with finiteOnly set. The flag matters for "1=1", which gives error 32 here
    // but is accepted further down when the flag is 0.
    const Case failures[] = {
        {"{1,2}", 1, 32},   // a list is no number
        {"x+1", 1, 32},     // nor is a formula
        {"2+", 1, 2},       // does not tokenise or parse
        {"1=1", 1, 32},     // true is no finite number
        {"(-4)^(1/2)", 1, 17}, // a non-real result
    };
    for (const Case& c : failures) {
        // Starts from 7, so a failing call that left its output untouched would be noticed.
        obcd w = X("7");
        EXPECT_EQ(ExecuteToOBCD(c.text, w, c.finiteOnly), c.error) << c.text;
        // Every failure leaves the error value behind.
        EXPECT_EQ(Cal_jdata_OBC(&w), CERR) << c.text;
        EXPECT_EQ(Cal_werror_OBC(&w), 3) << c.text;
    }
    // With finiteOnly 0 the same text succeeds, and the result carries the truth marker CTRUE
    // instead of a number.
    obcd t{};
    EXPECT_EQ(ExecuteToOBCD("1=1", t, 0), 0);
    EXPECT_EQ(Cal_jdata_OBC(&t), CTRUE);
}

TEST_F(TextConversions, ComplexResultsAreRefusedInComplexModeToo) {
    SetGSETUP_FLAG(GSETUP_COMPLEX, 1);
    set_complex_result_ok(1);
    obcd v{};
    // The same root fails with 17 even with both complex switches on, while 4^(1/2) shows that
    // real results still pass in that mode.
    EXPECT_EQ(ExecuteToOBCD("(-4)^(1/2)", v, 1), 17);
    EXPECT_EQ(ExecuteToOBCD("4^(1/2)", v, 1), 0);
    EXPECT_EQ(Text(v), "2.00000000000000");
}

TEST_F(TextConversions, ListElementsSplitAtTheListsOwnCommas) {
    struct Case {
        const char* list;
        int n;
        const char* element;
    };
    // Elements count from 0, and an index past the end gives an empty text. Index -1 gives the
    // number of elements: "3" for {3,4,5} could also be its first element, but "2" for {1,2} could
    // not.
    const Case cases[] = {
        {"{3,4,5}", 1, "4"},  {"{3,4,5}", 0, "3"},        {"{3,4,5}", 2, "5"}, {"{3,4,5}", 3, ""},
        {"{3,4,5}", 9, ""},   {"{3,4,5}", -1, "3"},       {"{1,2}", -1, "2"},
        // Commas inside brackets and nested lists belong to the element.
        {"{max(1,2),{3,4},5}", 0, "max(1,2)"}, {"{max(1,2),{3,4},5}", 1, "{3,4}"},
        {"{max(1,2),{3,4},5}", 2, "5"},
        {"1+", 0, ""}, // does not evaluate
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(GetListData(QDString(c.list), c.n).Text()), c.element) << c.list << " " << c.n;
}

TEST_F(TextConversions, FormulasGoToTheTokenisedFormAndBack) {
    // Preset to -1, so the 0 checked below must come from the call.
    int status = -1;
    const QDString code = ConvertToInterMediate(QDString("sin(x)+1"), &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(code.Text()), "\xE0\x4C(x)+1");
    EXPECT_EQ(std::string(ConvertToAscii(reinterpret_cast<const unsigned char*>(code.Text())).Text()), "sin(x)+1");
    // A text that breaks off after \xEE, the first byte of a two-byte code, is refused with an
    // empty result and a nonzero status.
    EXPECT_TRUE(ConvertToInterMediate(QDString("1+\xEE"), &status).IsEmpty());
    EXPECT_NE(status, 0);
    EXPECT_TRUE(ConvertToAscii(nullptr).IsEmpty());
    EXPECT_TRUE(ConvertToAscii(reinterpret_cast<const unsigned char*>("")).IsEmpty());
    // Only the pair \xEE\x10 becomes an asterisk; \xEE\x35 shares its first byte and must come
    // through unchanged.
    EXPECT_EQ(std::string(ConvertAsterisk(QDString("2\xEE\x10x+\xEE\x35(4)")).Text()), "2*x+\xEE\x35(4)");
}

TEST_F(TextConversions, DigitTextsOfBcdReals) {
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"0", "0"},
        {"1.5", "1.50000000000000"},
        {"150", "1.50000000000000E2"},
        {"90", "9.00000000000000E1"},
        {"-0.015", "-1.50000000000000E-2"},
        {"1E-100", "1.00000000000000E-100"},
        {"123456789012345E-3", "1.23456789012345E11"},
    };
    for (const Case& c : cases) {
        const obcd v = X(c.value);
        EXPECT_EQ(Text(v), c.text) << c.value;
        EXPECT_DOUBLE_EQ(NormalOBCDToDouble_(&v), std::stod(c.text)) << c.value;
    }

    char digits[] = "15";
    obcd packed{};
    // The last number before the target is the sign: "15" with 1 packs to the same bytes as -15.
    Cal_asciito_OBC_(digits, 2, 1, &packed);
    EXPECT_EQ(Hex(packed), Hex(X("-15")));
    EXPECT_EQ(obcd_expword(&packed), 0x6001);
    char zero[] = "0";
    // A zero digit gives the all-zero value even though 5 is passed beside it.
    Cal_asciito_OBC_(zero, 5, 0, &packed);
    EXPECT_EQ(Hex(packed), Hex(obcd{}));
}

TEST_F(TextConversions, DoublesBecomeThirteenDigitReals) {
    obcd v{};
    DoubleToNormalOBCD_(150.0, &v);
    EXPECT_EQ(Hex(v), Hex(X("150")));
    DoubleToNormalOBCD_(-0.1, &v);
    EXPECT_EQ(Hex(v), Hex(X("-0.1")));
    // One third keeps thirteen threes and fills the last two of the fifteen digits with zeros, so
    // the binary noise of a double is cut off. That is also why -0.1 above matches the typed value
    // byte for byte.
    DoubleToNormalOBCD_(1.0 / 3.0, &v);
    EXPECT_EQ(Text(v), "3.33333333333300E-1");
    // Zero is the canonical all-zero value, equal to every other zero.
    std::memset(v.b, 0x5A, sizeof v.b);
    // The 0x5A fill above makes sure that every byte is written, not just those that make the
    // value read as zero.
    DoubleToNormalOBCD_(0.0, &v);
    EXPECT_EQ(Hex(v), Hex(obcd{}));
}

} // namespace
