/*
 * Exercises QDString, a byte string that mixes one-byte and two-byte characters and tracks both
 * its byte length and its character count. The cases compare raw bytes as well as counts, so a
 * pair that is split, or a length left stale after an edit, shows up. Buffer ownership, the
 * overflow flag and positions held across edits are tested alongside the text itself. Each case
 * builds its own strings and shares only the constants and helper below, so the order of the cases
 * does not matter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/QDString.h"
#include "support/BcdText.h"

namespace {

// Takes the length from ByteLength() and not from the terminator, so a wrong stored length makes
// the comparison fail too.
std::string bytesOf(const QDString& s) { return std::string(s.Text(), static_cast<size_t>(s.ByteLength())); }

// Letter A as a two-byte capital (0xEC 0xA1) and small (0xED 0xA1) letter.
const char kCapA[] = "\xEC\xA1";
const char kSmallA[] = "\xED\xA1";

} // namespace

// The longest text is 0x7FFF (32767) bytes, the largest value a signed 16-bit integer can hold.
TEST(QDString, LengthLimitAndRefusalsAreVisible) {
    const std::string longest(0x7FFF, 'x');
    QDString s;
    EXPECT_TRUE(s.Init(longest.c_str()));
    EXPECT_EQ(s.ByteLength(), 0x7FFF);
    EXPECT_FALSE(s.Overflowed());

    // One byte over the limit: Init refuses the whole text instead of cutting it, and the string
    // ends up empty with a null buffer.
    const std::string tooLong(0x8000, 'y');
    EXPECT_FALSE(s.Init(tooLong.c_str()));
    EXPECT_TRUE(s.Overflowed());
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.Buffer(), nullptr);

    // Appending past the limit keeps the text and says so.
    QDString full(longest.c_str());
    full += "z";
    EXPECT_TRUE(full.Overflowed());
    EXPECT_EQ(full.ByteLength(), 0x7FFF);
    full += "";
    EXPECT_FALSE(full.Overflowed()); // the next successful append clears it

    // The flag on full was cleared just above, so the one on sum comes from the addition itself.
    // The result keeps the left operand alone, and assigning such a result carries the flag along.
    QDString one("a");
    const QDString sum = full + one;
    EXPECT_TRUE(sum.Overflowed());
    EXPECT_EQ(sum, full);
    QDString assigned;
    assigned = full + one;
    EXPECT_TRUE(assigned.Overflowed());

    QDString kept("keep");
    // Must come from new[], because the string takes charge of the buffer even when it refuses it;
    // the test must not delete it afterwards.
    char* big = new char[0x8001];
    std::memset(big, 'b', 0x8000);
    big[0x8000] = 0;
    EXPECT_FALSE(kept.TakeBufferOwnership(big)); // refused buffer is freed, old text stays
    EXPECT_EQ(kept, "keep");
    EXPECT_TRUE(kept.Overflowed());
}

TEST(QDString, CountsAndIndexesWithTwoByteCharacters) {
    // Byte layout: a at 0, the capital pair at 1-2, b at 3, the small pair at 4-5. That makes 6
    // bytes but 4 characters.
    QDString s((std::string("a") + kCapA + "b" + kSmallA).c_str());
    EXPECT_EQ(s.ByteLength(), 6);
    EXPECT_EQ(s.CharCount(), 4);
    EXPECT_EQ(QDString::ByteIndexToIndex(s.Buffer(), s.ByteLength()), s.CharCount());
    EXPECT_EQ(QDString::ByteIndexToIndex(s.Buffer(), 2), 2); // the pair starts at byte 1
    EXPECT_EQ(QDString::ByteIndexToIndex(s.Buffer(), 0), 0);
    // Two characters in means 1 + 2 = 3 bytes. Too large an offset stops at the terminator, while
    // a negative one gives null.
    EXPECT_EQ(QDString::GetIteratorFromCharOffset(s.Buffer(), 2), s.Buffer() + 3);
    EXPECT_EQ(QDString::GetIteratorFromCharOffset(s.Buffer(), 99), s.Buffer() + 6);
    EXPECT_EQ(QDString::GetIteratorFromCharOffset(s.Buffer(), -1), nullptr);

    EXPECT_EQ(s.GetChar(s.Buffer() + 1), 0xECA1);
    EXPECT_EQ(s.GetChar(s.Buffer() + 6), 0);
    EXPECT_EQ(s.GetChar(s.Buffer() + 7), 0);
    EXPECT_EQ(s.GetLastChar(), 0xEDA1);
    EXPECT_EQ(QDString("ab").GetLastChar(), 'b');
    EXPECT_EQ(QDString().GetLastChar(), 0);
    EXPECT_TRUE(s.ContainsChar(0xEDA1));
    // 0xA1 occurs here only as a second byte, so a search by single bytes would wrongly find it.
    EXPECT_FALSE(s.ContainsChar(0xA1));

    // The toolkit's counter takes 0xF0 as a lead byte; the character test does not.
    EXPECT_EQ(QDString("\xF0" "A").CharCount(), 1);
}

TEST(QDString, SetCharKeepsThePositionOnTheNewCharacter) {
    QDString s("xyz");
    char* p = s.Buffer() + 1;
    // The text grows from 3 to 4 bytes, which may move the buffer, so p is checked against a fresh
    // Buffer() afterwards.
    s.SetChar(p, 0xECA1);
    EXPECT_EQ(bytesOf(s), std::string("x") + kCapA + "z");
    EXPECT_EQ(s.ByteLength(), 4);
    EXPECT_EQ(s.CharCount(), 3);
    EXPECT_EQ(p, s.Buffer() + 1);
    EXPECT_EQ(s.GetChar(p), 0xECA1);

    s.SetChar(p, 'Q');
    EXPECT_EQ(bytesOf(s), "xQz");
    EXPECT_EQ(p, s.Buffer() + 1);

    s.SetChar(p, 'R'); // same width: in place
    EXPECT_EQ(bytesOf(s), "xRz");

    // Points at the terminator, where there is no character to replace; the text must stay as it
    // is.
    char* outside = s.Buffer() + 3;
    s.SetChar(outside, 'W');
    EXPECT_EQ(bytesOf(s), "xRz");

    QDString r((std::string("a") + kCapA + "a").c_str());
    r.ReplaceCharacter('a', 0xEDA1);
    EXPECT_EQ(bytesOf(r), std::string(kSmallA) + kCapA + kSmallA);
    r.StripChar(0xECA1);
    EXPECT_EQ(bytesOf(r), std::string(kSmallA) + kSmallA);
    EXPECT_EQ(r.CharCount(), 2);
}

TEST(QDString, FormatConversionsAndEscapes) {
    QDString s;
    s.Format("%d|%x|%s", 255, 255, "ab");
    EXPECT_EQ(s, "255|000000FF|ab");
    // Unlike printf, a doubled percent sign yields nothing. Of the backslash escapes, n gives a
    // line feed, the unknown q vanishes and a doubled backslash gives one.
    s.Format("a%%b\\nc\\qd\\\\");
    EXPECT_EQ(s, "ab\ncd\\");
    s.Format("%c%C%H%z.", 0xECA1, 'k');
    EXPECT_EQ(bytesOf(s), std::string(kCapA) + "k.");
    // A two-byte character whose second byte is '%' or '\' is copied whole.
    s.Format("\xEE%d\xEE\\", 7);
    EXPECT_EQ(bytesOf(s), "\xEE%d\xEE\\");
    s.Format("%i %u %X", -3, 12, -1);
    EXPECT_EQ(s, "-3 12 FFFFFFFF");
    s.Format("end\\");
    EXPECT_EQ(s, "end");
}

TEST(QDString, FormatAndConstructionFromNumbers) {
    using bcdtest::X;
    // The literal is split before the 3, which would otherwise be read as another digit of the hex
    // escape.
    const std::string expMinus3 = "5\xEE\x03\xEC\xEB" "3";
    QDString s;
    s.Format("%e", X("1E-5")); // Norm 2: positional down to 1e-9
    EXPECT_EQ(s, "0.00001");
    s.Format("%f", X("0.005")); // Norm 1: exponent form below 1e-2
    EXPECT_EQ(bytesOf(s), expMinus3);
    s.Format("%f|%G|%E", X("0.05"), X("-2"), X("undef"));
    EXPECT_EQ(s, "0.05|-2|Undefined");
    EXPECT_EQ(bytesOf(QDString(X("0.005"), 0)), expMinus3);
    EXPECT_EQ(QDString(X("1.23456789049"), 7), "1.23456789");
}

TEST(QDString, PartsByPositionAndByteOffset) {
    QDString s((std::string("ab") + kCapA + "cd").c_str());
    EXPECT_EQ(bytesOf(s.MidUsingByteOffset(2)), std::string(kCapA) + "cd");
    EXPECT_EQ(bytesOf(s.MidUsingByteOffset(3)), std::string(kCapA) + "cd"); // moved back to the pair
    EXPECT_EQ(bytesOf(s.MidUsingByteOffset(-5)), bytesOf(s));
    EXPECT_TRUE(s.MidUsingByteOffset(6).IsEmpty());
    // Offset 3 falls inside the pair at bytes 2-3. Left and Mid both step back to 2, so the two
    // parts still join up to the whole text.
    EXPECT_EQ(bytesOf(s.LeftUsingByteOffset(3)), "ab");
    EXPECT_EQ(bytesOf(s.LeftUsingByteOffset(4)), std::string("ab") + kCapA);
    EXPECT_EQ(bytesOf(s.LeftUsingByteOffset(99)), bytesOf(s));
    EXPECT_TRUE(s.LeftUsingByteOffset(0).IsEmpty());

    EXPECT_EQ(bytesOf(s.Mid(s.Buffer() + 4)), "cd");
    EXPECT_EQ(bytesOf(s.Mid(s.Buffer() - 1)), bytesOf(s));
    EXPECT_TRUE(s.Mid(s.Buffer() + 6).IsEmpty());
    EXPECT_EQ(bytesOf(s.Left(s.Buffer() + 2)), "ab");
    EXPECT_TRUE(s.Left(s.Buffer() - 1).IsEmpty());
    EXPECT_EQ(bytesOf(s.Left(s.Buffer() + 7)), bytesOf(s));
}

TEST(QDString, CopyAppendCompare) {
    QDString a("abc");
    QDString b(a);
    EXPECT_NE(a.Buffer(), b.Buffer());
    EXPECT_EQ(a, b);
    const QDString& itself = a;
    a = itself;
    EXPECT_EQ(a, "abc");
    // The source is the very buffer being extended, so its bytes must survive any reallocation
    // during the append.
    a += a;
    EXPECT_EQ(a, "abcabc");
    EXPECT_EQ(a.CharCount(), 6);
    EXPECT_LT(QDString("abc").Compare("abd"), 0);
    EXPECT_EQ(QDString().Compare(""), 0);
    EXPECT_TRUE(QDString() == "");
    EXPECT_EQ(QDString("x") + QDString("y"), "xy");
    EXPECT_EQ(IntToQDString(-12), "-12");

    // Ownership passes to the caller and the string is left with a null buffer; handing the
    // pointer back below is what keeps it from leaking.
    char* owned = a.GiveBufferOwnership();
    EXPECT_STREQ(owned, "abcabc");
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.Buffer(), nullptr);
    EXPECT_TRUE(a.TakeBufferOwnership(owned));
    EXPECT_EQ(a, "abcabc");
    EXPECT_TRUE(a.TakeBufferOwnership(nullptr));
    EXPECT_TRUE(a.IsEmpty());

    QDString lengths("zz");
    // Measures the text passed in, not the "zz" held: one pair and q make 3 bytes and 2
    // characters.
    lengths.UpdateLengthsUsing("\xEC\xA1q");
    EXPECT_EQ(lengths.ByteLength(), 3);
    EXPECT_EQ(lengths.CharCount(), 2);
}

TEST(QDString, CaseChanges) {
    // The last pair, 0xED 0xE5, must come through all three conversions unchanged, although it
    // shares its lead byte with the small letter.
    QDString s((std::string("aB") + kSmallA + kCapA + "\xED\xE5").c_str());
    QDString up(s);
    up.UpperCase();
    EXPECT_EQ(bytesOf(up), std::string("AB") + kCapA + kCapA + "\xED\xE5");
    QDString low(s);
    low.LowerCase();
    EXPECT_EQ(bytesOf(low), std::string("ab") + kSmallA + kSmallA + "\xED\xE5");
    QDString tog(s);
    tog.ToggleCase();
    EXPECT_EQ(bytesOf(tog), std::string("Ab") + kCapA + kSmallA + "\xED\xE5");
}

TEST(QDString, StripAfterCRLFKeepsTheFirstLine) {
    QDString s("ab\tc\r\nsecond");
    s.StripAfterCRLF();
    EXPECT_EQ(s, "ab c");
    EXPECT_EQ(s.ByteLength(), 4);
    EXPECT_EQ(s.CharCount(), 4);
    // A line-feed byte after a lead byte belongs to that character.
    QDString t("a\xEC\x0A" "b\ncd");
    t.StripAfterCRLF();
    EXPECT_EQ(bytesOf(t), "a\xEC\x0A" "b");
    QDString u("\nx");
    u.StripAfterCRLF();
    EXPECT_TRUE(u.IsEmpty());
}

TEST(QDString, ConstStringBorrowsUntilChanged) {
    char text[] = "borrowed";
    {
        QDConstString c(text);
        EXPECT_EQ(c.Buffer(), text);
        EXPECT_EQ(c.ByteLength(), 8);
        c.UpperCase(); // changes a private copy
        EXPECT_EQ(c, "BORROWED");
        EXPECT_NE(c.Buffer(), text);
    }
    EXPECT_STREQ(text, "borrowed");
    QDConstString d;
    d = "other";
    EXPECT_EQ(d, "other");
    d += "!";
    EXPECT_EQ(d, "other!");
}

TEST(QDString, SingleCharacterAndRawIterator) {
    QDSingleCharacterString c(0xEDA1);
    EXPECT_EQ(std::string(c.Text()), kSmallA);
    EXPECT_EQ(c.GetChar(), 0xEDA1);
    c.ToggleCase();
    EXPECT_EQ(c.GetChar(), 0xECA1);
    c.ToggleCase();
    EXPECT_EQ(c.GetChar(), 0xEDA1);
    c = 'q';
    EXPECT_STREQ(c, "q");
    c.ToggleCase();
    EXPECT_STREQ(c, "Q");

    QDString s((std::string("a") + kCapA + "b").c_str());
    QDString::RawIterator it(s);
    std::string codes;
    for (; it.Position(); it.Next())
        codes += std::to_string(it.GetChar()) + ",";
    // The pair is returned as one code, lead byte first: 0xEC * 256 + 0xA1 = 60577.
    EXPECT_EQ(codes, "97,60577,98,");
    EXPECT_EQ(it.GetChar(), 0);

    QDString::RawIterator w(s);
    w.SetChar('z');
    w.Next();
    w.SetChar(0xEDA1);
    EXPECT_EQ(bytesOf(s), std::string("z") + kSmallA + "b");
    // Braces are needed here: with parentheses this line would declare a function.
    QDString::RawIterator empty{QDString()};
    EXPECT_EQ(empty.Position(), nullptr);
}
