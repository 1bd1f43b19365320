/*
 * Pins how names typed in expressions are judged and brought to a standard form, using plain calls
 * on literal byte strings; the tests share no state. The calls report in different ways: VarCheck
 * and ArgCheck give 0 for accepted input and an error number otherwise, while SysVarCheck gives 1
 * for a hit and 0 for a miss. Calls that convert a name write a zero-terminated result into a
 * buffer the caller provides.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateSyntax.h"

TEST(InterMediateNames, VariableNames) {
    struct Case {
        const char* name;
        int error;
        int kind;
    };
    // Eight letters are accepted and nine give 39. The literal "\xED\xA1" "b" is split because a
    // hex escape takes in every hex digit after it, and b is one.
    const Case cases[] = {
        {"a", 0, 0},          {"abc_12", 0, 0},           {"1a", 38, 0},        {"_a", 38, 0},
        {"abcdefghi", 39, 0}, {"abcdefgh", 0, 0},         {"\xED\xA1", 0, 1},   {"\xED\xA1" "b", 38, 0},
        {"b\xED\xE0", 0, 0},  {"\xED\xE0", 38, 0},        {"\xEE\x28", 0, 1},   {"", 38, 0},
        {"a-b", 38, 0},       {"\xED\x41\xED\x42", 0, 0},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a successful call that leaves kind unset fails the test. Rows with
        // an error do not check kind.
        int kind = -1;
        EXPECT_EQ(InterMediate_VarCheck(c.name, &kind), c.error) << c.name;
        if (c.error == 0) {
            EXPECT_EQ(kind, c.kind) << c.name;
        }
    }
    int kind = 0;
    EXPECT_EQ(InterMediate_VariableAndReservedCheck("sin", &kind), 35);
    EXPECT_EQ(InterMediate_VariableAndReservedCheck("xmin", &kind), 35);
    EXPECT_EQ(InterMediate_VariableAndReservedCheck("y1", &kind), 35);
    // A reserved word counts only as a whole: "sin" gives 35, but "sine" merely begins with it and
    // passes.
    EXPECT_EQ(InterMediate_VariableAndReservedCheck("sine", &kind), 0);
    EXPECT_EQ(InterMediate_ReservedVarCheck("For"), 0xE814);
}

TEST(InterMediateNames, GraphFunctionNames) {
    // The highest number depends on the prefix: y takes 100, while xst99 passes and xst100 does
    // not.
    for (const char* yes : {"y1", "Y100", "xt7", "zst12", "py8", "py10", "r5", "z3", "x99", "Xst99"})
        EXPECT_TRUE(InterMediate_ReservedCheck2(yes, static_cast<int>(std::strlen(yes)), nullptr)) << yes;
    for (const char* no : {"y0", "y101", "y01", "py9", "xst100", "y", "q1", "y1a"})
        EXPECT_FALSE(InterMediate_ReservedCheck2(no, static_cast<int>(std::strlen(no)), nullptr)) << no;
    EXPECT_STREQ(InterMediate_GraphArg("r5"), "\xED\x6E");
    EXPECT_STREQ(InterMediate_GraphArg("z3"), "x,y");
    EXPECT_STREQ(InterMediate_GraphArg("xst3"), "s,t");
    EXPECT_STREQ(InterMediate_GraphArg("yt3"), "t");
    EXPECT_STREQ(InterMediate_GraphArg("abc"), "");
    // This compares pointers, not characters: an unknown name must yield InterMediate_NULLP
    // itself.
    EXPECT_EQ(InterMediate_GraphArg("abc"), InterMediate_NULLP);

    char out[9];
    // Letter case is normalised whatever was typed, and the xst names differ from the rest: "XT3"
    // becomes "xt3" but "xst2" becomes "Xst2".
    EXPECT_TRUE(InterMediate_ConvGraphExp("Y1", out, 2));
    EXPECT_STREQ(out, "y1");
    EXPECT_TRUE(InterMediate_ConvGraphExp("xst2", out, 4));
    EXPECT_STREQ(out, "Xst2");
    EXPECT_TRUE(InterMediate_ConvGraphExp("XT3", out, 3));
    EXPECT_STREQ(out, "xt3");
    EXPECT_FALSE(InterMediate_ConvGraphExp("ab", out, 2));
}

TEST(InterMediateNames, SystemVariables) {
    // Room for eight characters and the zero byte; the ten letters of "abcdefghij" below come back
    // cut to eight.
    char out[9];
    EXPECT_EQ(InterMediate_SysVarCheck("xmin", out), 1);
    EXPECT_EQ(std::string(out), "\xE4\x1A");
    EXPECT_EQ(InterMediate_SysVarCheck("XMIN", out), 1);
    EXPECT_EQ(std::string(out), "\xE4\x1A");
    EXPECT_EQ(InterMediate_SysVarCheck("\xE4\x1B", out), 1);
    EXPECT_EQ(std::string(out), "\xE4\x1B");
    EXPECT_EQ(InterMediate_SysVarCheck("\xE4\x05", out), 0); // a constant, not a system variable
    EXPECT_EQ(InterMediate_SysVarCheck("Y1", out), 1);
    EXPECT_STREQ(out, "Y1");
    // A miss still copies the name into out.
    EXPECT_EQ(InterMediate_SysVarCheck("sin", out), 0);
    EXPECT_STREQ(out, "sin");
    EXPECT_EQ(InterMediate_SysVarCheck("abcdefghij", out), 0);
    EXPECT_STREQ(out, "abcdefgh");
}

TEST(InterMediateNames, CharacterClasses) {
    EXPECT_TRUE(InterMediate_StrCheck("a"));
    EXPECT_TRUE(InterMediate_StrCheck("\xED\x41"));
    EXPECT_TRUE(InterMediate_StrCheck("\xEE\x28"));
    EXPECT_FALSE(InterMediate_StrCheck("\xEE\x27"));
    EXPECT_FALSE(InterMediate_StrCheck("1"));
    EXPECT_TRUE(InterMediate_AddCheck("\xEC\xF1"));
    EXPECT_FALSE(InterMediate_AddCheck("\xEC\xA1"));
    EXPECT_EQ(InterMediate_MarkCheck('-', 0), 1);
    EXPECT_EQ(InterMediate_MarkCheck(0xEC, 0xEB), 2);
    EXPECT_EQ(InterMediate_MarkCheck(0xEC, 0xEC), 0);
    EXPECT_TRUE(InterMediate_InvalidCheck("\x80"));
    EXPECT_TRUE(InterMediate_InvalidCheck("\xE4\x01"));
    EXPECT_FALSE(InterMediate_InvalidCheck("\xEF\x01"));
    EXPECT_TRUE(InterMediate_InvalidCheck("\xF0"));
    char name[3];
    // The second byte counts up from 0xA1 for A, so 0xA3 gives 'A' + 2 = 'C'. The character 0xEE
    // 0x80 has no such letter and is copied unchanged.
    EXPECT_EQ(InterMediate_OneCharVarConvert("\xEC\xA3", name), 'C');
    EXPECT_STREQ(name, "C");
    InterMediate_OneCharVarConvert("\xEE\x80", name);
    EXPECT_STREQ(name, "\xEE\x80");
    EXPECT_EQ(InterMediate_OneCharVarNameCheck("a\xEE\x80", 8), 38);
    EXPECT_EQ(InterMediate_OneCharVarNameCheck("\xEE\x80", 8), 0);
}

TEST(InterMediateNames, WordEnds) {
    // Names mode ends words at ".", backslash and "^"; picture names do not.
    for (const char* c : {".", "\\", "^"}) {
        EXPECT_TRUE(InterMediate_TermCheck(c)) << c;
        EXPECT_FALSE(InterMediate_TermCheck_Pict(c)) << c;
    }
    // The empty string is an end too, so a scan stops at the zero byte. After 0xED the second byte
    // decides: 0xA1 ends a word, 0x41 continues it.
    for (const char* c : {"", " ", "(", "-", "/", ":", "@", "[", "]", "`", "{", "\x7F", "\xFF", "\xED\xA1",
                          "\xEE\x0F", "\xEE\x50", "\xEE\x92", "\xEE\xA5"})
        EXPECT_TRUE(InterMediate_TermCheck(c)) << std::string(c);
    for (const char* c : {"_", "a", "0", "\xED\x41", "\xEE\x0C", "\xEE\x51", "\xEE\x57", "\xEF\x01"})
        EXPECT_FALSE(InterMediate_TermCheck(c)) << std::string(c);
}

TEST(InterMediateNames, ArgumentCounts) {
    // With a last element of 0, the first two elements are alternative counts: {0, 2} takes 0 or 2
    // but not 1, and a second element of 0 adds no choice. With a last element of 1 they are a
    // lowest and highest count, where a highest of 0 stands for 99.
    const uint32_t one[4] = {1, 0, 0, 0};
    const uint32_t zeroOrTwo[4] = {0, 2, 0, 0};
    const uint32_t range[4] = {2, 10, 0, 1};
    const uint32_t upTo99[4] = {1, 0, 0, 1};
    EXPECT_EQ(InterMediate_ArgCheck(1, one), 0);
    EXPECT_EQ(InterMediate_ArgCheck(0, one), 45);
    EXPECT_EQ(InterMediate_ArgCheck(2, one), 45);
    EXPECT_EQ(InterMediate_ArgCheck(0, zeroOrTwo), 0);
    EXPECT_EQ(InterMediate_ArgCheck(1, zeroOrTwo), 45);
    EXPECT_EQ(InterMediate_ArgCheck(2, zeroOrTwo), 0);
    EXPECT_EQ(InterMediate_ArgCheck(1, range), 45);
    EXPECT_EQ(InterMediate_ArgCheck(10, range), 0);
    EXPECT_EQ(InterMediate_ArgCheck(11, range), 45);
    EXPECT_EQ(InterMediate_ArgCheck(99, upTo99), 0);
    EXPECT_EQ(InterMediate_ArgCheck(100, upTo99), 45);
    EXPECT_EQ(InterMediate_ArgCheck(0, upTo99), 45);
}
