#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ImText.h"
#include "cas/kernel/Modes.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateTable.h"

using imtest::bytes;
using imtest::convert;
using imtest::hex;
using imtest::kArrow;

namespace {

struct LineCase {
    std::string text;
    std::string code;
};

} // namespace

TEST(InterMediateConvert, StatedLines) {
    const LineCase cases[] = {
        {"2sin(x)", bytes("32 2A E0 4C 28 78 29")},
        {"x:=3", bytes("33 02 E0 09 78")},
        {"a:=b+1", "b+1" + bytes("02 E0 09") + "a"},
        {"f:=(x+1", "(x+1)" + bytes("02 E0 09") + "f"},
        {"3" + kArrow + "x", bytes("33 02 E0 09 78")},
        {"2x", "2*x"},
        {"xy", "xy"},
        {"\xED\xB8\xED\xB9", "x*y"},
        {"\xED\xA1(b)", "a*(b)"},
        {"f(b)", "f(b)"},
        {"sin(x)", bytes("E0 4C") + "(x)"},
        {"exp(1)", bytes("E4 03 5E") + "(1)"},
        {"(1+2", "(1+2)"},
        {"(1,2", "(1,2)"},
        {"[[1,2][3,4]]", "[[1,2],[3,4]]"},
        {"[[1,2]][[3,4]]", "[[1,2]]*[[3,4]]"},
        {"-3", "-3"},
        {"2*-3", "2*-3"},
        {"log(2,8)", bytes("E0 60") + "(2,8)"},
        {"iGcd(1,2,3,4,5,6,7,8,9,10)", bytes("E0 DF") + "(1,2,3,4,5,6,7,8,9,10)"},
        {"", ""},
    };
    for (const LineCase& c : cases) {
        const auto r = convert(c.text);
        EXPECT_EQ(r.error, 0) << c.text;
        EXPECT_EQ(hex(r.code), hex(c.code)) << c.text;
        EXPECT_EQ(r.length, static_cast<int>(c.code.size())) << c.text;
    }
}

// Reserved words, symbols and the written forms of the block kinds.
TEST(InterMediateConvert, WrittenForms) {
    const LineCase cases[] = {
        // Multiplication and division signs are normalised; the constant e
        // and the exponent mark become codes.
        {"2\xEE\x10" "3\xEE\x92" "4\xEE\x15" "5", "2*3*4/5"},
        {"\xEE\x02", bytes("E4 03")},
        {"1.5\xEE\x03\xEC\xEB" "12", "1.5" + bytes("E4 04 EC EB") + "12"},
        // A product is implied after a number, before a constant, and
        // between a one-character variable and a name or an opener.
        {"2\xEE\x02", "2*" + bytes("E4 03")},
        {"\xEE\x02(2)", bytes("E4 03") + "*(2)"},
        {"2(3)", "2*(3)"},
        {"(2)(3)", "(2)*(3)"},
        {"3!2", "3!*2"},
        {"xmin(2)", bytes("E4 1A") + "*(2)"},
        {"\xED\xA1\xEE\x02", "a*" + bytes("E4 03")},
        {"\xED\xA1'", "a'"},
        {"\xED\xA1'\xED\xA2", "a'*b"},
        {"abc{1}", "abc*{1}"},
        {"Y1(2)", "y1(2)"},
        {"2Y1", "2*y1"},
        // Strings and blanks stay as typed.
        {"\"a:=(\\\"\"", "\"a:=(\\\"\""},
        {"1  +2", "1  +2"},
        {"a and b", "a " + bytes("E0 04") + " b"},
        {"1\xEE\x11" "2", "1" + bytes("E0 03") + "2"},
        {"main\\a", "main\\a"},
        {"#a", "#a"},
        {"TRUE", bytes("E4 07")},
        {"1:2", "1" + bytes("01 3A") + "2"},
        // A comment runs to the end of its statement.
        {"'a=b(\"", "'a=b(\""},
        {"  'x", "  'x"},
        // Picture names keep their points; words after other commands not.
        {"StoPict pic.1", bytes("E8 57") + " pic.1"},
        // ∠ after a value is the operator of r∠θ: it ends a name, takes no
        // implied product and stays as typed; ∠( opening a line is the call.
        {"2\xEE\x0B" "90", "2\xEE\x0B" "90"},
        {"r\xEE\x0Bt", "r\xEE\x0Bt"},
        {"(1)\xEE\x0B(90)", "(1)\xEE\x0B(90)"},
        {"\xEE\x0B(2,90)", bytes("E0 97") + "(2,90)"},
        {"1+\xEE\x0B(2,90)", "1+" + bytes("E0 97") + "(2,90)"},
        // ∠ before anything but a bracket is the marker ∠θ, kept as typed.
        {"[[1,\xEE\x0B" "30]]", "[[1,\xEE\x0B" "30]]"},
        {"\xEE\x0Bt", "\xEE\x0Bt"},
    };
    for (const LineCase& c : cases) {
        const auto r = convert(c.text);
        EXPECT_EQ(r.error, 0) << c.text;
        EXPECT_EQ(hex(r.code), hex(c.code)) << c.text;
    }
}

TEST(InterMediateConvert, ErrorsAndTheirPositions) {
    struct Case {
        std::string text;
        int error;
        int position;
    };
    const Case cases[] = {
        {"sin x", 8, 0},
        {"2sin", 8, 1},
        {"[1,2", 36, 4},
        {"(1]", 36, 2},
        {"()", 2, 1},
        {"( )", 2, 2},
        {"1+", 2, 2},
        {"*2", 2, 0},
        {"2*/3", 2, 2},
        {"=3", 2, 0},
        {"abcdefghi", 39, 0},
        {"1+abcdefghi", 39, 2},
        {"For 1" + kArrow + "i To 3", 41, 0},
        {"1\r2", 2, 1},
        {"sin(1,2)", 45, 7},
        {"iGcd(1)", 45, 6},
        {"1+ClrText", 2, 2},
        {"On", 2, 0},
        {"system\\x", 109, 6},
        {"main\\xmin", 109, 5},
        {"main \\x", 38, 5},
        {"\\x", 2, 0},
        {"sin\\x", 8, 0},
        {"xmin\\x", 35, 4},
        {"#1", 38, 1},
        {"#sin", 35, 1},
        {"12\xEE\x03", 34, 2},
        {"\"abc", 40, 0},
        {"a\x80", 37, 0},
        {"1+\xE0\x4C", 37, 2},
        {"select(1)", 35, 0},
        {"\xEE\x03" "+", 34, 0},
        {"2:=", 2, 1},
        // 300 open brackets or functions at most.
        {std::string(301, '('), 7, 300},
        {[] {
             std::string s;
             for (int i = 0; i < 301; ++i)
                 s += "sin(";
             return s;
         }(),
         7, 1200},
    };
    for (const Case& c : cases) {
        const auto r = convert(c.text);
        EXPECT_EQ(r.error, c.error) << hex(c.text);
        EXPECT_EQ(r.position, c.position) << hex(c.text);
    }
}

// ":" goes on in a line (code 01 3A), but not while the CAS verifies.
TEST(InterMediateConvert, ColonInALine) {
    const auto r = convert("a:b");
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(hex(r.code), hex("a" + bytes("01 3A") + "b"));
    EXPECT_EQ(convert(":a").error, 2);
    EXPECT_EQ(convert("(1:2)").error, 36);
    EXPECT_EQ(convert("sin(1:2)").error, 36);
    // A command is done at ":"; what follows is not counted as its
    // arguments, nor may a keyword of it follow there.
    struct Case {
        std::string text;
        int error;
        std::string code;
    };
    const Case cases[] = {
        {"ClrText:", 0, bytes("E9 10 01 3A")},
        {"SetDegree:sin(30)", 0, bytes("E8 C7 01 3A E0 4C") + "(30)"},
        {"Print 1:2,3", 0, bytes("E9 0F") + " 1" + bytes("01 3A") + "2,3"},
        {"Print 1:On", 2, ""},
        // A comment keeps its text; it ends at the ":" of ":=".
        {"'c a:=b", 0, "'c a" + bytes("01 3A") + "=b"},
    };
    for (const Case& c : cases) {
        const auto r = convert(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        if (!c.error) {
            EXPECT_EQ(hex(r.code), hex(c.code)) << c.text;
        }
    }
    alg_set_verify_flag(1);
    const auto verifying = convert("a:b");
    alg_set_verify_flag(0);
    EXPECT_EQ(verifying.error, 2);
    EXPECT_EQ(verifying.position, 1);
}

// The typed text is never changed, and the output never passes its size.
TEST(InterMediateConvert, CallerBuffersAreLeftAlone) {
    char text[] = "f:=(x+1";
    char out[32];
    int length = 0, position = 0;
    ASSERT_EQ(InterMediate_ConvertLine(text, out, &length, &position, sizeof out), 0);
    EXPECT_STREQ(text, "f:=(x+1");
    // A constant text works too.
    const char* constant = "q:=((1";
    ASSERT_EQ(InterMediate_ConvertLine(constant, out, &length, &position, sizeof out), 0);
    EXPECT_EQ(hex(std::string(out, static_cast<size_t>(length))), hex("((1))" + bytes("02 E0 09") + "q"));

    // 7 code bytes and the zero byte need 8.
    std::vector<char> small(8, '\x55');
    EXPECT_EQ(InterMediate_ConvertLine("2sin(x)", small.data(), &length, &position, 8), 0);
    EXPECT_EQ(length, 7);
    std::vector<char> tight(9, '\x55');
    EXPECT_EQ(InterMediate_ConvertLine("2sin(x)", tight.data(), &length, &position, 7), 110);
    EXPECT_EQ(tight[7], '\x55');
    EXPECT_EQ(tight[6], 0); // what was converted, ended
    // The completing ")" counts against the size.
    EXPECT_EQ(InterMediate_ConvertLine("((1", out, &length, &position, 5), 110);
    EXPECT_EQ(InterMediate_ConvertLine("((1", out, &length, &position, 6), 0);
}

// Positions name the block in the typed text, before the assignment was
// rewritten.
TEST(InterMediateConvert, PositionsAfterARewrite) {
    struct Case {
        std::string text;
        int error;
        int position;
    };
    const Case cases[] = {
        {"a:=sin x", 8, 3},
        {"abc:=1+ClrText", 2, 7},
        {"abcdefghi:=1", 39, 0},
        {"a:=(1,sin(2,3", 45, 13},
        {"b:=1:c:=sin x", 8, 8},
    };
    for (const Case& c : cases) {
        const auto r = convert(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_EQ(r.position, c.position) << c.text;
    }
}

TEST(InterMediateConvert, Reverse) {
    struct Case {
        std::string code;
        std::string text;
    };
    const Case cases[] = {
        {"2*" + bytes("E0 4C") + "(x)", "2" + bytes("EE 92") + "sin(x)"},
        {bytes("E4 03 5E") + "(1)", bytes("EE 02") + "^(1)"},
        {bytes("33 02 E0 09 78"), "3" + bytes("EE 0F") + "x"},
        {"a" + bytes("01 3A") + "b", "a:b"},
        {bytes("E0 0A"), bytes("EE 93")},
        {bytes("E8 04"), bytes("EE 93")},
        {bytes("F8 01") + "a" + bytes("7F 1F"), "a"},
        {bytes("ED A1 FF"), bytes("ED A1 FF")},
        {bytes("E4 04") + "5", bytes("EE 03") + "5"},
        {"", ""},
    };
    char out[64];
    for (const Case& c : cases) {
        int length = -1;
        EXPECT_EQ(InterMediate_ConvertReverse(c.code.c_str(), out, &length, sizeof out), 0) << hex(c.code);
        EXPECT_EQ(hex(out), hex(c.text)) << hex(c.code);
        EXPECT_EQ(length, static_cast<int>(c.text.size()));
    }
    // The whole conversion goes there and back.
    const auto r = convert("2x+sin(y)");
    ASSERT_EQ(r.error, 0);
    int length = 0;
    ASSERT_EQ(InterMediate_ConvertReverse(r.code.c_str(), out, &length, sizeof out), 0);
    EXPECT_EQ(std::string(out), "2\xEE\x92x+sin(y)");
    // 30,719 text bytes fit; one more does not.
    std::string code(INTERMEDIATE_LINE_SIZE - 1, 'a');
    std::vector<char> big(INTERMEDIATE_LINE_SIZE);
    EXPECT_EQ(InterMediate_ConvertReverse(code.c_str(), big.data(), &length), 0);
    code += "*";
    EXPECT_EQ(InterMediate_ConvertReverse(code.c_str(), big.data(), &length), 110);
}

TEST(InterMediateConvert, CharacterHelpers) {
    const char* text = "a\xED\xA1" "b";
    EXPECT_EQ(InterMediate_CharCount(text, text + 4), 3);
    const char* p = text;
    EXPECT_EQ(InterMediate_Inc(&p), text + 1);
    EXPECT_EQ(InterMediate_Inc(&p), text + 3);
    EXPECT_EQ(InterMediate_CharToShort("\xE0\x4C"), 0xE04C);
    char out[4] = {};
    EXPECT_EQ(InterMediate_ShortToChar(out, 0xE0C6), out + 3);
    EXPECT_EQ(hex(std::string(out, 3)), "E4 03 5E");
    int offset = -1;
    const std::string code = "x" + bytes("E0 4C") + "(" + bytes("E4 03 5E") + "2)";
    EXPECT_EQ(InterMediate_SearchCode(code.c_str(), 0xE04C, &offset), 1);
    EXPECT_EQ(offset, 1);
    EXPECT_EQ(InterMediate_SearchCode(code.c_str(), 0xE0C6, &offset), 1);
    EXPECT_EQ(offset, 4);
    EXPECT_EQ(InterMediate_SearchCode(code.c_str(), '(', &offset), 1);
    EXPECT_EQ(offset, 3);
    // The trail byte 0x4C of the code is not "L".
    EXPECT_EQ(InterMediate_SearchCode(code.c_str(), 'L', &offset), 0);
    char c[2] = {};
    int n = 0;
    EXPECT_EQ(InterMediate_ConvIn("\xEE\x15", c, 2, &n, 0), 1);
    EXPECT_EQ(c[0], '/');
    EXPECT_EQ(n, 2);
    EXPECT_EQ(InterMediate_ConvIn("*", c, 1, &n, 1), 1);
    EXPECT_EQ(hex(std::string(c, 2)), "EE 92");
    EXPECT_EQ(InterMediate_ConvIn("a", c, 2, &n, 0), 0);
}
