#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "numbers/QDStringFunctions.h"

namespace {

// A buffer filled with a guard byte, to see exactly which bytes were written.
struct Guarded {
    char b[16];
    Guarded() { std::memset(b, '#', sizeof b); }
    std::string bytes(int n) const { return std::string(b, static_cast<size_t>(n)); }
};

const char kTwoByteA[] = "\xEC\x41"; // a two-byte character (lead 0xEC)

} // namespace

TEST(StringFunctions, LengthsCountTwoByteCharactersOnce) {
    const std::string s = std::string("a") + kTwoByteA + "b";
    EXPECT_EQ(QD_StringLen(s.c_str()), 3);
    EXPECT_EQ(QD_StringByteLen(s.c_str()), 4);
    EXPECT_EQ(QD_StringLen(nullptr), 0);
    EXPECT_EQ(QD_StringByteLen(nullptr), 0);
    // Every byte 0x80-0xFE leads; 0xFF does not; a lead before the end stands alone.
    EXPECT_EQ(QD_StringLen("\x80x\xFEy\xFF"), 3);
    EXPECT_EQ(QD_StringLen("ab\x90"), 3);
}

TEST(StringFunctions, NCopyWritesTerminatorUnlessExactlyNCharacters) {
    Guarded g;
    QD_StringnCopy(g.b, "abc", 3);
    EXPECT_EQ(g.bytes(4), "abc#");
    Guarded h;
    QD_StringnCopy(h.b, "abc", 5);
    EXPECT_EQ(h.bytes(5), std::string("abc\0#", 5));
    Guarded k;
    QD_StringnCopy(k.b, "x\xEC\x41yz", 2); // two characters, three bytes
    EXPECT_EQ(k.bytes(4), "x\xEC\x41#");
    Guarded z;
    QD_StringnCopy(z.b, "abc", 0);
    EXPECT_EQ(z.bytes(1), "#");
}

TEST(StringFunctions, NsCopyNeverWritesPastItsBudget) {
    const char* src = "a\xEC\x41" "b";
    struct Case { int budget; std::string expect; };
    const Case cases[] = {
        {1, "a#"},                              // budget used up exactly: no terminator
        {2, std::string("a\0#", 3)},            // the two-byte character does not fit
        {3, "a\xEC\x41#"},                      // exactly used up
        {4, "a\xEC\x41" "b#"},
        {6, std::string("a\xEC\x41" "b\0#", 6)},
    };
    for (const Case& c : cases) {
        Guarded g;
        QD_StringnsCopy(g.b, src, c.budget);
        EXPECT_EQ(g.bytes(static_cast<int>(c.expect.size())), c.expect) << "budget " << c.budget;
    }
    Guarded g;
    QD_StringnsCopy(g.b, src, 0);
    EXPECT_EQ(g.bytes(1), "#");
}

TEST(StringFunctions, SizedCopiesStayInsideTheBuffer) {
    const std::string src = std::string("ab") + kTwoByteA + "cd";
    Guarded g;
    QD_StringCopy(g.b, src.c_str(), 4); // "ab" fits, the two-byte character would not
    EXPECT_EQ(g.bytes(5), std::string("ab\0##", 5));
    Guarded h;
    QD_StringCopy(h.b, src.c_str(), 5);
    EXPECT_EQ(h.bytes(6), std::string("ab\xEC\x41\0#", 6));

    Guarded c;
    std::strcpy(c.b, "xy");
    QD_StringCat(c.b, src.c_str(), 6); // room for three more bytes: "ab" and not the pair
    EXPECT_EQ(c.bytes(7), std::string("xyab\0##", 7));

    Guarded n;
    QD_StringnCopy(n.b, "abcdef", 5, 3);
    EXPECT_EQ(n.bytes(4), std::string("ab\0#", 4));
    Guarded exact;
    QD_StringnCopy(exact.b, "abcdef", 3, 3); // exactly 3 characters in 3 bytes: as unsized
    EXPECT_EQ(exact.bytes(4), "abc#");

    Guarded bc;
    QD_StringByteCopy(bc.b, "abcdef", 10, 4);
    EXPECT_EQ(bc.bytes(5), std::string("abc\0#", 5));
    Guarded bcat;
    std::strcpy(bcat.b, "x");
    QD_StringByteCat(bcat.b, "abcdef", 10, 4);
    EXPECT_EQ(bcat.bytes(5), std::string("xab\0#", 5));
    Guarded ncat;
    std::strcpy(ncat.b, "x");
    QD_StringnCat(ncat.b, "a\xEC\x41" "b", 5, 4); // "a" fits, the pair would need the last byte
    EXPECT_EQ(ncat.bytes(5), std::string("xa\0##", 5));

    Guarded none;
    QD_StringCopy(none.b, "abc", 0);
    EXPECT_EQ(none.bytes(1), "#");
}

TEST(StringFunctions, AppendFunctions) {
    char b[32] = "ab";
    QD_StringCat(b, "cd");
    EXPECT_STREQ(b, "abcd");
    QD_StringnCat(b, "\xEC\x41xyz", 2);
    EXPECT_STREQ(b, "abcd\xEC\x41x");
    QD_StringByteCat(b, "12345", 2);
    EXPECT_STREQ(b, "abcd\xEC\x41x12");
    QD_StringCat(b, nullptr);
    EXPECT_STREQ(b, "");
    std::strcpy(b, "q");
    QD_StringByteCat(b, nullptr, 3);
    EXPECT_STREQ(b, "");
    EXPECT_EQ(QD_StringCat(nullptr, "x"), nullptr);
}

TEST(StringFunctions, Comparisons) {
    EXPECT_LT(QD_StringCmp("abc", "abd"), 0);
    EXPECT_EQ(QD_StringCmp("abc", "abc"), 0);
    EXPECT_EQ(QD_StringCmp("ab", "abc"), -'c');
    EXPECT_GT(QD_StringCmp("\xEC\x42", "\xEC\x41"), 0);
    EXPECT_GT(QD_StringCmp("\x90", "a"), 0); // bytes compare unsigned
    EXPECT_EQ(QD_StringCmp(nullptr, "a"), -1);
    EXPECT_EQ(QD_StringCmp("a", nullptr), 1);

    EXPECT_EQ(QD_StringnCmp("abX", "abY", 2), 0);
    EXPECT_LT(QD_StringnCmp("abX", "abY", 3), 0);
    EXPECT_EQ(QD_StringnCmp("\xEC\x41X", "\xEC\x41Y", 1), 0);
    EXPECT_EQ(QD_StringnCmp("a", "a", 0), -1);
    EXPECT_EQ(QD_StringnCmp("a", "a", 5), 0);

    EXPECT_EQ(QD_StringByteCmp("abcdefgh", "abcdefgX", 7), 0);
    EXPECT_NE(QD_StringByteCmp("abcdefgh", "abcdefgX", 8), 0);
    EXPECT_EQ(QD_StringByteCmp("a", "b", -1), -1);
}

TEST(StringFunctions, CaseInsensitiveComparison) {
    EXPECT_LT(QD_StringCmpi("abc", "ABD"), 0);
    EXPECT_GT(QD_StringCmpi("ABD", "abc"), 0);
    EXPECT_EQ(QD_StringCmpi("Abc", "aBC"), 0);
    EXPECT_EQ(QD_StringCmpi("x\xEC\x41y", "X\xED\x41Y"), 0); // capital and small two-byte letter
    EXPECT_EQ(QD_StringCmpi("\xED\x41", "\xEC\x41"), 0);
    EXPECT_NE(QD_StringCmpi("\xEC\xE5", "\xED\xE5"), 0); // second byte above 0xDF: no letter
    EXPECT_LT(QD_StringCmpi("ab", "abc"), 0);
}

TEST(StringFunctions, CaseOfOneCharacter) {
    char s[] = "a\xED\x41\xED\xE5";
    QD_CharacterUpper(s);
    QD_CharacterUpper(s + 1); // plain form leaves two-byte letters alone
    EXPECT_STREQ(s, "A\xED\x41\xED\xE5");
    QD_FCharacterUpper(s + 1);
    QD_FCharacterUpper(s + 3);
    EXPECT_STREQ(s, "A\xEC\x41\xED\xE5");
    QD_FCharacterLower(s);
    QD_FCharacterLower(s + 1);
    EXPECT_STREQ(s, "a\xED\x41\xED\xE5");
    QD_FCharacterLower(nullptr);
}

TEST(StringFunctions, TextToInteger) {
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"  -12x", -12}, {"--5", 5}, {"+-+7", -7}, {"abc", 0}, {"\t 42", 42},
        {"4294967297", 1}, // wraps
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QD_StringToInt(c.text), c.value) << c.text;
    EXPECT_EQ(QD_StringToInt(nullptr), 0);
    EXPECT_EQ(QD_StringToShort("65537"), 1);
    EXPECT_EQ(QD_StringToShort("40000"), -25536);
    EXPECT_EQ(QD_StringToChar("200"), -56);
    EXPECT_EQ(QD_StringToLong("-2147483648"), INT32_MIN);
}

TEST(StringFunctions, IntegerToText) {
    char t[16];
    EXPECT_STREQ(QD_IntToString(-305, t), "-305");
    EXPECT_STREQ(QD_IntToString(0, t), "0");
    EXPECT_STREQ(QD_IntToString(INT_MIN, t), "-2147483648");
    EXPECT_STREQ(QD_ShortToString(70000, t), "4464");
    EXPECT_STREQ(QD_ShortToString(-1, t), "-1");
    EXPECT_STREQ(QD_CharToString(200, t), "-56");
    EXPECT_STREQ(QD_XToString(-42, t, 3), "-42");
    EXPECT_STREQ(QD_XToString(123456, t, 3), "456"); // more digits than asked: the low ones
    EXPECT_STREQ(QD_IntToStringHex(255, t), "000000FF");
    EXPECT_STREQ(QD_LongToStringHex(-1, t), "FFFFFFFF");
    EXPECT_STREQ(QD_ShortToStringHex(-1, t), "FFFF");
    EXPECT_STREQ(QD_CharToStringHex(0x1AB, t), "AB");
    EXPECT_STREQ(QD_XToStringHex(0xABCDEF, t, 3), "DEF");
    EXPECT_STREQ(QD_XToStringHex(0xABCDEF, t, 10), "0000ABCDEF");
    EXPECT_EQ(QD_IntToString(1, nullptr), nullptr);
}

// Equal bytes found for every length up to three words, a difference found
// at every position of it (the first, a word's edge, the last), and nothing
// past the length read into the answer.
TEST(StringFunctions, SameBytesAtEveryLengthAndPosition) {
    const std::string text = "For 1\xEE\x0Fi To 100000:a+1\xEE\x0F";
    for (int length = 0; length <= 24; ++length) {
        std::string a = text.substr(0, static_cast<size_t>(length)) + "X";
        std::string b = text.substr(0, static_cast<size_t>(length)) + "Y";
        EXPECT_TRUE(QD_SameBytes(a.data(), b.data(), length)) << length;
        for (int at = 0; at < length; ++at) {
            std::string c = a;
            c[static_cast<size_t>(at)] = static_cast<char>(c[static_cast<size_t>(at)] ^ 0x20);
            EXPECT_FALSE(QD_SameBytes(a.data(), c.data(), length)) << length << " at " << at;
        }
    }
}
