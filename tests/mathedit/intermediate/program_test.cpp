/*
 * Runs whole programs through InterMediate_ConvertProg and compares the stored result byte for
 * byte. Programs are first stored in "main" as a header and a text area; conversion adds a code
 * area behind the text and records its length in the header, and the tests read the variable back.
 * A failed conversion must report an error and a position and leave the code length at 0. User
 * functions go through the macro calls instead, which take the expression directly, and the last
 * test also feeds hand-built data to the call that classifies variables.
 */
#include <cstring>
#include <string>
#include <vector>

#include "ImText.h"
#include "core/storage/McsFixture.h"
#include "mathedit/intermediate/InterMediateProgram.h"

using imtest::bytes;
using imtest::hex;
using imtest::kArrow;

namespace {

// Copies the bytes because offset need not be aligned for a uint32_t. The header words are in the
// machine's byte order, unlike the big-endian addresses inside a code area. The four bytes at
// offset must lie within d.
uint32_t wordAt(const std::vector<unsigned char>& d, size_t offset) {
    uint32_t v;
    std::memcpy(&v, d.data() + offset, 4);
    return v;
}

} // namespace

// Header word 0 holds the length of the padded text area, word 1 the length of the code area and
// word 2 the type word. The text area starts at byte 12 and the code area at 12 plus word 0.
class ProgramTest : public McsTest {
public:
    // A program in "main": header words, then the parameter line, a zero
    // byte, the text and 0xFF, padded to a multiple of 4.
    static void store(const char* name, const std::string& text, const std::string& params = "",
                      int type = MCS_TYPE_PROGRAM, uint32_t typeWord = 0) {
        // The zero byte is there even without parameters, so such a program's text begins at
        // offset 1 of the area. Positions count from the area's start, which is why an error in
        // the first statement is reported at 1.
        std::string area = params + '\0' + text + '\xFF';
        // The text "1" without parameters takes 1 + 1 + 1 = 3 bytes and is padded to 4.
        area.resize((area.size() + 3) & ~size_t{3}, 0);
        // The zero fill also sets the code length at byte 4 to 0, the state before a conversion.
        std::vector<unsigned char> data(12 + area.size(), 0);
        const auto t = static_cast<uint32_t>(area.size());
        std::memcpy(data.data(), &t, 4);
        std::memcpy(data.data() + 8, &typeWord, 4);
        std::memcpy(data.data() + 12, area.data(), area.size());
        // A failure here leaves only store(); the calling test carries on.
        ASSERT_EQ(BMCSCreateVariable("main", name, type, static_cast<uint32_t>(data.size()), data.data()), 0);
    }
    // The code area of a converted program.
    static std::string code(const char* name) {
        const auto d = read("main", name);
        const uint32_t t = wordAt(d, 0), l = wordAt(d, 4);
        // ASSERT_EQ cannot be used in a function that returns a value. The variable's size is
        // padded to a multiple of 4, but word 1 counts the code without that padding.
        EXPECT_EQ(d.size(), (12 + t + l + 3) & ~size_t{3});
        return std::string(d.begin() + 12 + t, d.begin() + 12 + t + l);
    }
    static int convert(const char* name, int* position = nullptr) {
        int p = -1;
        const int e = InterMediate_ConvertProg("main", name, &p);
        if (position)
            *position = p;
        return e;
    }
};

// Code areas byte for byte: the parameter names and their zero byte, then
// every statement with its jump codes and resolved big-endian addresses
// (counted from the variable's data start as if its text were not there).
TEST_F(ProgramTest, CompilesControlStructures) {
    struct Case {
        std::string text;
        std::string code;
    };
    // An address is 12 plus the offset in the code area. In the first row 0x21 = 12 + 21 is the
    // final 0xFF, where a false If continues. In the second, Next jumps to 0x16 = 12 + 10, behind
    // the start assignment, so the loop variable is not set again. In the Switch row a jump stands
    // before the Case test so that code running in from above skips it; Switch itself goes to 0x1E
    // = 12 + 18, the test.
    const Case cases[] = {
        {"If a=1\rThen\r1" + kArrow + "b\rIfEnd",
         bytes("00  E8 01 20 61 3D 31 E8 03 00 00 00 21 00  00  31 02 E0 09 62 00  FF")},
        {"For 1" + kArrow + "i To 10\rNext",
         bytes("00  E8 09 20 31 02 E0 09 69 20 E8 05 69 20 00 20 31 30 E8 03 00 00 00 2B 00"
               "  E8 04 00 00 00 16 FF")},
        {"If a\rThen\r1\rElseIf b\rThen\r2\rElse\r3\rIfEnd",
         bytes("00  E8 01 20 61 E8 03 00 00 00 21 00  00  31 00"
               "  E8 04 00 00 00 38 E8 01 20 62 E8 03 00 00 00 35 00  00  32 00"
               "  E8 04 00 00 00 38 00  33 00  FF")},
        {"Switch x\rCase 1\r2\rBreak\rDefault\r3\rSwitchEnd",
         bytes("00  E8 07 20 78 E8 04 00 00 00 1E 00"
               "  E8 04 00 00 00 28 E8 08 20 31 E8 03 00 00 00 32 00  32 00"
               "  E8 04 00 00 00 35 00  00  33 00  E8 0A FF")},
        {"Do\rWhile 1\rSkip\rWhileEnd\rLpWhile 0",
         bytes("00  00  E8 01 20 31 E8 03 00 00 00 26 00  E8 04 00 00 00 0E 00"
               "  E8 04 00 00 00 0E 00  E8 01 20 30 E8 02 00 00 00 0D FF")},
        // A one-character loop variable is written in its name form.
        {"For 1" + kArrow + "\xED\xA9 To 2\rNext",
         bytes("00  E8 09 20 31 02 E0 09 69 20 E8 05 69 20 00 20 32 E8 03 00 00 00 2A 00"
               "  E8 04 00 00 00 16 FF")},
    };
    for (const Case& c : cases) {
        store("p", c.text);
        int position = -1;
        ASSERT_EQ(convert("p", &position), 0) << hex(c.text);
        EXPECT_EQ(position, 0);
        EXPECT_EQ(hex(code("p")), hex(c.code)) << hex(c.text);
        // Removes the program so that the next row can store its own under the same name.
        ASSERT_EQ(BMCSDeleteVariable("main", "p"), 0);
    }
}

TEST_F(ProgramTest, LabelsAndGoto) {
    // Two Lbl A: Goto takes the first (address 13 + 1, after the blank).
    store("p", "Lbl A\r1\rLbl A\rGoto A\rStop");
    ASSERT_EQ(convert("p"), 0);
    EXPECT_EQ(hex(code("p")), hex(bytes("00  20 00  31 00  20 00  20 E8 04 00 00 00 0E 00") + "\xE8\x26\xFF"));

    // Trailing blanks belong to the name, not to its key.
    store("q", "Goto xy  \rLbl xy\rStop");
    ASSERT_EQ(convert("q"), 0);
    // The label follows its Goto, yet the address is filled in: 0x16 = 12 + 10, the zero byte
    // after the blank that Lbl leaves.
    EXPECT_EQ(hex(code("q")), hex(bytes("00  20 E8 04 00 00 00 16 00  20 00") + "\xE8\x26\xFF"));

    // 301 jumps are one too many.
    std::string many = "Lbl A";
    for (int i = 0; i < 301; ++i)
        many += "\rGoto A";
    store("r", many + "\rStop");
    int position = 0;
    EXPECT_EQ(convert("r", &position), 7);
    // One for the zero byte, 6 for "Lbl A" and its line end, and 7 for each of the 300 accepted
    // jumps: the start of the 301st.
    EXPECT_EQ(position, 1 + 6 + 300 * 7);
    EXPECT_EQ(wordAt(read("main", "r"), 4), 0u);
}

TEST_F(ProgramTest, ErrorsNameTheFailingStatement) {
    struct Case {
        std::string text;
        int error;
        int position;
    };
    // Errors that show only at the end of the text carry the last statement's position, not that
    // of the cause. "Goto A\rStop" gives 8, the Stop, and the unclosed Do in "Do\rDo\rLpWhile 1"
    // gives 7, the LpWhile.
    const Case cases[] = {
        {"Break", 2, 1},
        {"Switch 1\rCase 1\rSkip\rSwitchEnd", 2, 17},
        {"Switch 1\rSwitch 2\rSwitchEnd\rSwitchEnd", 2, 10},
        {"If 1\rThen\rElse\rThen\rIfEnd", 2, 16},
        {"If 1\rIf 2", 2, 6},
        {"If 1\rThen", 2, 6},
        {"Next", 2, 1},
        {"For 1" + kArrow + "i\rTo 3", 2, 10},
        {"For 1 To 3", 2, 1},
        {"If 1" + kArrow + "a", 2, 1},
        {"Goto A\rStop", 5, 8},
        {"Lbl A", 104, 1},
        {"Goto A B", 38, 1},
        {"Goto 1", 38, 1},
        {"Lbl sin", 35, 1},
        {"1\r(2", 36, 3},
        {"1:2+", 2, 3},
        {"a:=sin x", 8, 1},
        {"1\ra:=(2\rb:=sin x", 8, 9},
        {"Do\rDo\rLpWhile 1", 2, 7},
        // The ":" of ":=" ends a comment; "=b" is a statement of its own.
        {"'a:=b\r2", 2, 4},
    };
    for (const Case& c : cases) {
        store("p", c.text);
        int position = -1;
        EXPECT_EQ(convert("p", &position), c.error) << hex(c.text);
        // Positions refer to the text as typed. In "1\ra:=(2\rb:=sin x" the closed parenthesis
        // adds a byte to the second statement, but the third is still reported at 1 + 2 + 6 = 9.
        EXPECT_EQ(position, c.position) << hex(c.text);
        // The code area is gone after an error.
        const auto d = read("main", "p");
        EXPECT_EQ(wordAt(d, 4), 0u);
        EXPECT_EQ(d.size(), 12 + wordAt(d, 0));
        ASSERT_EQ(BMCSDeleteVariable("main", "p"), 0);
    }
}

TEST_F(ProgramTest, ParametersTextAndTypes) {
    store("p", "a+b", "a, \xED\xA2");
    const auto before = read("main", "p");
    ASSERT_EQ(convert("p"), 0);
    // The length 4 is given because the zero byte would otherwise end the literal early. The blank
    // after the comma is dropped and the 2-byte character becomes b.
    EXPECT_EQ(hex(code("p")), hex(std::string("a,b\0", 4) + "a+b\xFF"));
    // The text area is left as typed; a second conversion gives the same.
    const auto after = read("main", "p");
    // The comparison starts behind the header, whose code length has changed, and stops where the
    // old data ended, before the new code area.
    EXPECT_TRUE(std::equal(before.begin() + 12, before.end(), after.begin() + 12));
    ASSERT_EQ(convert("p"), 0);
    EXPECT_EQ(read("main", "p"), after);

    store("k", "x:=(1", "");
    ASSERT_EQ(convert("k"), 0);
    EXPECT_EQ(hex(code("k")), hex(bytes("00") + "(1)" + bytes("02 E0 09") + "x\xFF"));
    const auto k = read("main", "k");
    // The typed form stays without the added ")": 1 + 5 + 1 = 7 bytes, padded to 8.
    EXPECT_EQ(hex(std::string(k.begin() + 12, k.begin() + 20)), hex(std::string("\0x:=(1\xFF\0", 8)));

    store("bad", "1", "1a");
    EXPECT_EQ(convert("bad"), 38);
    store("twice", "1", "a,a");
    // A repeated parameter name gives the same error as a malformed one.
    EXPECT_EQ(convert("twice"), 38);
    EXPECT_EQ(convert("none"), 4);
    ASSERT_EQ(create("main", "s", 16), 0);
    EXPECT_EQ(convert("s"), 32);
}

// A text whose last byte is the first of a 2-byte character: that
// character takes the 0xFF, and the conversion still stops at the text's
// end.
TEST_F(ProgramTest, TextEndingInAFirstByte) {
    store("p", "'c\xEE");
    ASSERT_EQ(convert("p"), 0);
    // The first 0xFF is the second half of the character begun by 0xEE; the last one ends the code
    // area.
    EXPECT_EQ(hex(code("p")), "00 27 63 EE FF FF");
    store("q", "StoPict \xEE");
    ASSERT_EQ(convert("q"), 0);
    EXPECT_EQ(hex(code("q")), "00 E8 57 20 EE FF FF");
    store("r", "1+\xEE");
    EXPECT_EQ(convert("r"), 38);
}

TEST_F(ProgramTest, UserFunctions) {
    const unsigned char record[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    int position = -1;
    ASSERT_EQ(InterMediate_ConvertMacro2("main", "f", "x^2+sin(x)", "x", record, &position), 0);
    EXPECT_EQ(position, 1 + 21);
    uint32_t start = 0, length = 0, type = 0;
    ASSERT_EQ(InterMediate_MacroObjRead("main", "f", &start, &length), 0);
    // 12 header bytes, the 8-byte record, then "x" and its zero byte put the expression at 22.
    EXPECT_EQ(start, 22u);
    const auto d = read("main", "f");
    EXPECT_EQ(hex(std::string(d.begin() + start, d.begin() + start + length)), hex("x^2+" + bytes("E0 4C") + "(x)"));
    unsigned char got[8] = {};
    ASSERT_EQ(InterMediate_GraphFlagRead("main", "f", got), 0);
    EXPECT_EQ(std::memcmp(got, record, 8), 0);
    ASSERT_EQ(GetMacroType("main", "f", &type), 0);
    EXPECT_EQ(type, 4u);
    const unsigned char *text = nullptr, *rest = nullptr;
    int kind = -1;
    ASSERT_EQ(InterMediate_VarDisp("main", "f", &text, &rest, &kind), 0);
    EXPECT_EQ(kind, IM_DISP_GRAPH);
    EXPECT_STREQ(reinterpret_cast<const char*>(text), "x");

    EXPECT_EQ(InterMediate_ConvertMacro("main", "g", "1+sin x", "x", record, &position), 8);
    // Here the position is the offset of "sin" within the expression itself.
    EXPECT_EQ(position, 2);
    // The failed conversion leaves no variable "g", so reading it gives 4, as for a name never
    // stored.
    EXPECT_EQ(InterMediate_GraphFlagRead("main", "g", got), 4);
    EXPECT_EQ(InterMediate_TypeRead("main", "none", &type), 4);
}

TEST_F(ProgramTest, VariableKinds) {
    struct Case {
        uint32_t first, typeWord;
        int kind;
        int textAt; // -1 none
    };
    // The text starts after the header and whatever the type word places before it: 4 bytes for
    // type 3, 8 for type 4. An unknown type word or an empty program still returns 0, with kind
    // IM_DISP_NONE and no text.
    const Case cases[] = {{4, 0, IM_DISP_PLAIN, 12}, {4, 1, IM_DISP_PROGRAM, 12}, {0, 1, IM_DISP_NONE, -1},
                          {4, 2, IM_DISP_TYPE2, 12}, {4, 3, IM_DISP_TYPE3, 16},   {4, 4, IM_DISP_GRAPH, 20},
                          {4, 9, IM_DISP_NONE, -1}};
    for (const Case& c : cases) {
        unsigned char data[32] = {};
        std::memcpy(data, &c.first, 4);
        std::memcpy(data + 8, &c.typeWord, 4);
        const unsigned char *text = nullptr, *rest = nullptr;
        int kind = -1;
        EXPECT_EQ(InterMediate_VarDisp2(data, sizeof data, MCS_TYPE_PROGRAM, &text, &rest, &kind), 0);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(text ? static_cast<int>(text - data) : -1, c.textAt);
        if (text) {
            // The data is zero-filled, so the text is empty and rest lies just past its zero byte.
            EXPECT_EQ(rest, text + 1);
        }
    }
    unsigned char data[16] = {};
    const unsigned char *text = nullptr, *rest = nullptr;
    int kind = 0;
    EXPECT_EQ(InterMediate_VarDisp2(data, sizeof data, MCS_TYPE_STRING, &text, &rest, &kind), 32);
    // A text without its zero byte inside the data is refused.
    std::memset(data + 12, 'a', 4);
    // Bytes 12 to 15 are the last of the data, so the search for the zero byte runs out of room.
    EXPECT_EQ(InterMediate_VarDisp2(data, sizeof data, MCS_TYPE_PROGRAM, &text, &rest, &kind), 32);

    // Code areas are given for type words 1 and 2, not 0.
    store("z", "1");
    const unsigned char* code = nullptr;
    ASSERT_EQ(InterMediate_QDCodeDataGet("main", "z", &code), 0);
    // Type word 0 is no error: the call succeeds and gives a null pointer.
    EXPECT_EQ(code, nullptr);
    store("p", "1", "", MCS_TYPE_PROGRAM, 1);
    ASSERT_EQ(convert("p"), 0);
    ASSERT_EQ(InterMediate_QDCodeDataGet("main", "p", &code), 0);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(hex(std::string(reinterpret_cast<const char*>(code), 3)), "00 31 FF");
    ASSERT_EQ(create("main", "s", 16), 0);
    EXPECT_EQ(InterMediate_QDCodeDataGet("main", "s", &code), 32);
}
