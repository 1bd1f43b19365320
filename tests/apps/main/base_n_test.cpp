#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/main/BaseModeEval.h"
#include "apps/main/InsertQuote.h"
#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"

namespace {

struct Rewritten {
    int code;
    std::string text;
};

// Runs the parenthesiser over heap buffers of exactly size bytes, so that a
// write past them is caught. The text is what the buffer holds afterwards.
Rewritten Quote(const std::string& line, size_t size = kInsertQuoteLimit) {
    std::vector<char> text(size, 0);
    std::vector<char> scratch(size, 0);
    std::memcpy(text.data(), line.c_str(), std::min(line.size() + 1, size));
    const int code = InsertQuote(text.data(), scratch.data(), size);
    return {code, std::string(text.data())};
}

// Priorities made explicit: a wrong group here is a wrong base-N result.
TEST(Parenthesiser, RewritesPrioritiesSignsAndImplicitProducts) {
    const std::pair<const char*, const char*> cases[] = {
        {"1+2*3", "1+(2*3)"},
        {"2*3+1", "2*3+1"},
        {"2^3^2", "2^3^2"},
        {"-2^2", "(-(2^2))"},
        {"-2*3", "(-(2))*3"},
        {"--5", "5"},
        {"2^-1", "2^(-(1))"},
        {"2(3+4)", "2*(3+4)"},
        {"2ans", "2*ans"},
        {"3not(1)", "3*(not(1))"},
        {"(1+2", "(1+2)"},
        {"1+2)", "1+2"},
        {"1 and 2 or 3", "1 and (2 or 3)"},
        {"1+2 and 3", "1+2 and 3"},
        {"1+2and3", "1+2 and 3"},
        {"1 AND 2", "1AND2"},
        {"baseConvert(FF,16,2)+1", "(baseConvert(FF,16,2))+1"},
        {"1 2", "12"},
        {"2\xEE\x10" "3\xEE\x15" "4", "2*3/4"},
        {"(-2^2)", "(-(2^2))"},
    };
    for (const auto& [line, want] : cases) {
        const Rewritten r = Quote(line);
        EXPECT_EQ(r.code, 0) << line;
        EXPECT_EQ(r.text, want) << line;
    }
}

// Tokens out of place are syntax errors, stack overflows are limits.
TEST(Parenthesiser, RefusesMisplacedTokensAndDeepNesting) {
    const std::pair<std::string, int> cases[] = {
        {"1)", 2}, {"(1+2))", 2}, {"and 1", 2}, {"2)3", 2}, {"ans2", 2},
        {"1+x", 2}, {"*2", 2}, {"", 2}, {std::string(256, '(') + "1", 4},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(Quote(line).code, code) << line;
}

// Only the calculator's lead bytes (0xEC-0xEE) pair with the next byte when
// the open parentheses are counted: any other high byte stands alone, so a
// parenthesis after it is counted and closed. A refused line keeps the
// closers appended to it.
TEST(Parenthesiser, CountsParenthesesAfterWholeCharacters) {
    const struct {
        std::string line;
        int code;
        std::string text;
    } cases[] = {
        {"\xE5(1", 2, "\xE5(1)"},
        {"\xEF((1", 2, "\xEF((1))"},
        {"(\xEE(", 2, "(\xEE()"},
        {"(2\xEE\x10" "3", 0, "(2*3)"},
    };
    for (const auto& c : cases) {
        const Rewritten r = Quote(c.line);
        EXPECT_EQ(r.code, c.code) << c.line;
        EXPECT_EQ(r.text, c.text) << c.line;
    }
}

// A rewritten line never grows past the caller's buffers.
TEST(Parenthesiser, ALineThatNoLongerFitsIsALimitError) {
    // 1+2*3 needs two more bytes once parenthesised.
    EXPECT_EQ(Quote("1+2*3", 6).code, 4);
    EXPECT_EQ(Quote("1+2*3", 8).code, 0);
    // The closing parentheses appended must fit too.
    EXPECT_EQ(Quote("((1", 4).code, 4);
    // 2801 characters that grow by a half once parenthesised.
    std::string longSum = "1";
    for (int i = 0; i < 700; ++i) longSum += "+2*3";
    EXPECT_EQ(Quote(longSum, 3072).code, 4);
    EXPECT_EQ(Quote(longSum).code, 0);
}

class BaseN : public castest::NumericTest {
protected:
    static std::pair<int, std::string> Eval(const std::string& line, int base) {
        std::vector<char> out(3072, 0);
        const int code = QD_BaseModeEval(line.c_str(), out.data(), base);
        return {code, out.data()};
    }
};

// The 32-bit results, suffixes and error codes in the four bases.
TEST_F(BaseN, EvaluatesInAllFourBases) {
    struct Case {
        const char* line;
        int base;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"FFFFFFFF", 16, 0, "FFFFFFFFh"},
        {"FFFFFFFF+1", 16, 0, "0h"},
        {"100000000", 16, 28, ""},
        {"2147483647+1", 10, 28, ""},
        {"-2147483648", 10, 0, "-2147483648d"},
        {"102", 2, 2, ""},
        {"12d+1", 2, 0, "1101b"},
        {"7/2", 10, 0, "3d"},
        {"-7/2", 10, 0, "-3d"},
        {"1/0", 10, 0, "Undefined"},
        {"0^0", 10, 0, "Undefined"},
        {"2^-1", 10, 0, "0d"},
        {"not(0)", 16, 0, "FFFFFFFFh"},
        {"-1 and FFh", 16, 0, "FFh"},
        {"5 xor 3", 10, 0, "6d"},
        {"6 or 3", 8, 0, "7o"},
        {"baseConvert(FF,16,2)", 10, 0, "11111111"},
        {"baseConvert(12,2,10)", 10, 2, ""},
        {"baseConvert(1,17,2)", 10, 2, ""},
        {"1B+1", 16, 0, "2h"},
        {"1B", 16, 0, "1h"},
        {"1Bh", 16, 0, "1Bh"},
        {"1+2*3", 10, 0, "7d"},
        {"2^3^2", 10, 0, "64d"},
        {"-2^2", 10, 0, "-4d"},
        {"(-2^2)", 10, 0, "-4d"},
        {"(2)(3)", 10, 0, "6d"},
        {"2^100/2^90", 10, 0, "1024d"},
        {"-1", 2, 0, "11111111111111111111111111111111b"},
        {"-1", 8, 0, "37777777777o"},
        {"1+", 10, 2, ""},
        {"12 3+", 10, 2, ""},
    };
    for (const Case& c : cases) {
        const auto [code, text] = Eval(c.line, c.base);
        EXPECT_EQ(code, c.code) << c.line << " in base " << c.base;
        EXPECT_EQ(text, c.text) << c.line << " in base " << c.base;
    }
}

// ans reads the stored answer; without one it is an error, never garbage.
TEST_F(BaseN, AnsIsTheStoredAnswerAndAnErrorWithoutOne) {
    ASSERT_EQ(store_answer("FFh"), 0);
    EXPECT_EQ(Eval("ans+1", 16), std::make_pair(0, std::string("100h")));
    EXPECT_EQ(Eval("2ans", 10), std::make_pair(0, std::string("510d")));
    ASSERT_EQ(store_answer("ans+1"), 0);
    EXPECT_EQ(Eval("ans", 10).first, 2);
    ASSERT_EQ(BMCSDeleteVariable("@APLWORK", "Answer"), 0);
    char answer[30720];
    ASSERT_NE(ReqAnsData(answer), 0);
    EXPECT_EQ(Eval("ans+1", 10).first, 2);
}

// An entry line longer than the work buffers is refused, not copied.
TEST_F(BaseN, RefusesLinesThatDoNotFitTheWorkBuffers) {
    EXPECT_EQ(Eval(std::string(3072, '1'), 10).first, 2);
    // 2801 characters that grow by a half once parenthesised.
    std::string longSum = "1";
    for (int i = 0; i < 700; ++i) longSum += "+2*3";
    EXPECT_EQ(Eval(longSum, 10).first, 4);
}

// The printers keep the 32-bit range and each base's digit count.
TEST_F(BaseN, PrintersCheckRangeAndDigits) {
    char text[80];
    ip_integer* big = ip_integer_from_i64(2147483648LL);
    EXPECT_EQ(ip_integerToString(big, text, 16), 28);
    ip_integer* minus = ip_integer_from_i64(-1);
    ASSERT_EQ(ip_integerToString(minus, text, 16), 0);
    EXPECT_STREQ(text, "FFFFFFFF");
    ASSERT_EQ(ip_integerToString(minus, text, 10), 0);
    EXPECT_STREQ(text, "-1");
    int error = 0;
    ip_integer* wide = base_n("100000000", 16, 2, &error);
    EXPECT_EQ(error, 28);
    (void)wide;
}

} // namespace
