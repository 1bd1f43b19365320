#include <gtest/gtest.h>

#include <string>

#include "core/QDString.h"
#include "mathml/UnicodeConverter.h"

namespace unicode_converter_test {

std::string Bytes(const QDString& s) { return std::string(s.Text(), static_cast<size_t>(s.ByteLength())); }

// Typed, pasted and dropped text: a wrong entry here puts the wrong
// character into the calculator (π must be the constant, not the Greek
// letter; unknown text must become the replacement character, not vanish).
TEST(UnicodeToCalculator, CharactersAndTheirCodes) {
    const struct {
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {L"", ""},
        {L"abc 1+2\t\r\n", "abc 1+2\t\r\n"},
        {L"\u03C0", "\xEE\x04"},               // pi constant, not ED76
        {L"\u0394", "\xEE\x29"},               // delta
        {L"\u207B\u00B9", "\xED\xFC"},         // inverse superscript, one character
        {L"x\u207B\u00B9", "x\xED\xFC"},
        {L"\u207B", "\xED\xFB"},               // lone superscript minus
        {L"\u207Bx", "\xED\xFBx"},
        {L"\u00B9", "\xED\xF1"},
        {L"\u00B9\u207B", "\xED\xF1\xED\xFB"}, // the pair only in its order
        {L"\u226A\u226B", "\xEE\x17\xEE\x18"},
        {L"\u2202", "\xEE\x56"},
        {L"\u2146", "\xEE\x56"},
        {L"\u2212", "-"},
        {L"\u2019", "'"},
        {L"\u00E9", "\xED\x0A"},
        {L"\u00AD", "\xAD"},                   // Latin-1 outside the tables keeps its byte
        {L"\u00D7", "\xEE\x10"},
        {L"\u00C5", "\xEC\x06"},               // the later table wins over EE60
        {L"\u00DF", "\xEC\x1F"},
        {L"\u0442", "\xED\x92"},
        {L"\u2032", "\xED\xE1"},
        {L"\u20A3", "\xEE\x5D"},
        {L"\u2148\u2147", "\xEE\x01\xEE\x02"},
        {L"\uEDE6", "\xED\xE6"},               // private use back to its unmapped character
        {L"\uEE00", "\xEE\x98"},               // no character has trail byte 0
        {L"\uEF01", "\xEE\x98"},
        {L"\u1234", "\xEE\x98"},
        {std::wstring(1, static_cast<wchar_t>(0x1F600)), "\xEE\x98"},
        {std::wstring(L"a\0b", 3), "ab"},      // U+0000 adds nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bytes(UnicodeConverter::UnicodeToQDString(c.text)), c.bytes)
            << "first code point U+" << std::hex << (c.text.empty() ? 0 : static_cast<unsigned>(c.text[0]));
}

// Calculator text leaving for Unicode: the base converter gives the table's
// one code point, the output converter the readable replacement.
TEST(CalculatorToUnicode, BaseAndOutputConverters) {
    const struct {
        const char* bytes;
        std::wstring base;
        std::wstring output;
    } cases[] = {
        {"", L"", L""},
        {"x+1", L"x+1", L"x+1"},
        {"\xEE\x56", L"\u0258", L"\u2202"},
        {"\xEE\x01", L"\u2148", L"i"},
        {"\xEE\x9F", L"\uEE9F", L"(*10^x)"},
        {"\xEE\x7B\xEE\x7C", L"\uEE7B\uEE7C", L"(Lock)(OpenLock)"},
        {"\xD7", L"\u00D7", L"\u00D7"},
        {"\xAD", L"\u00AD", L"\u00AD"},
        {"\xED\xE6", L"\uEDE6", L"x"},
        {"\xED\xFC", L"\uEDFC", L"\u207B\u00B9"},
        {"\xEE\x04", L"\u03C0", L"\u03C0"},
        {"\xEC\xA1\xED\xBA", L"Az", L"Az"},
        {"\xEE\x0C", L"x", L"x\u0305"},
        {"\xEC\xFC", L"\uECFC", L"\u208B\u2081"},
        {"\xEE\xB0", L"\uEEB0", L"\uEEB0"},
        {"a\xEE", L"a", L"a"},                 // a lead byte without its trail ends the text
        {"\xEE", L"", L""},
    };
    const OutputUnicodeConverter output;
    for (const auto& c : cases) {
        const QDString text(c.bytes);
        EXPECT_EQ(UnicodeConverter::QDStringToUnicode(text), c.base) << c.bytes;
        EXPECT_EQ(output.QDStringToUnicode(text), c.output) << c.bytes;
    }
}

// A text is read up to its byte length and its first zero byte, never past.
TEST(CalculatorToUnicode, StopsAtZeroByteAndLength) {
    QDString text;
    ASSERT_TRUE(text.Append("ab\0\xEE\x04", 5));
    EXPECT_EQ(UnicodeConverter::QDStringToUnicode(text), L"ab");
    EXPECT_EQ(OutputUnicodeConverter().QDStringToUnicode(text), L"ab");
}

// Table integrity: every character with a non-ASCII code point converts to
// a character that converts back to the same code point (but for capital
// delta), and the reverse
// table holds exactly the distinct code points of the three tables plus
// the single entries.
TEST(UnicodeConverterTables, RoundTripAndSize) {
    EXPECT_EQ(UnicodeConverter::ReverseTable().size(), 507u);
    for (unsigned code = 0xEC01; code <= 0xEEFF; ++code) {
        if ((code & 0xFF) == 0)
            continue;
        const wchar_t point = UnicodeConverter::TranslateUnicodeChar(static_cast<unsigned short>(code));
        // Capital delta (EC6A) is typed as the increment sign EE29 on purpose.
        if (point < 0x80 || point == 0x0394)
            continue;
        const QDString back = UnicodeConverter::UnicodeToQDString(std::wstring(1, point));
        EXPECT_EQ(UnicodeConverter::QDStringToUnicode(back), std::wstring(1, point)) << std::hex << code;
    }
    EXPECT_EQ(UnicodeConverter::TranslateUnicodeChar(0x0041), L'A');
    EXPECT_EQ(UnicodeConverter::TranslateUnicodeChar(0xEE00), static_cast<wchar_t>(0xEE00));
    EXPECT_EQ(OutputUnicodeConverter().Replacements().size(), 79u);
}

}  // namespace unicode_converter_test
