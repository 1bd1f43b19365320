// Byte-level text helpers of the geometry objects: lengths and copies by
// the character set's lead bytes, fitting a name's room, integers as text,
// and the toolbar's edit field.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "apps/geometry-engine/GeometryText.h"
#include "apps/geometry-objects/GMExpressionString.h"

namespace {

const unsigned char* U(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

} // namespace

TEST(GeometryText, LengthsCountTwoByteCharactersWhole) {
    struct Case {
        const char* text;
        int bytes;
        int fitIn3;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"ABC", 3, 3},
        {"\xEC\x41\x42", 3, 3},
        {"A\xED\x42\x43", 4, 3},
        {"AB\xEE\x42", 4, 2},
        // A lead byte right before the end counts as one byte of its own.
        {"AB\xEC", 3, 3},
        // Bytes that are not lead bytes of this character set.
        {"\xE5\x41\x42", 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CcodeBLen(U(c.text)), c.bytes) << c.text;
        EXPECT_EQ(CcodeFitBytes(U(c.text), 3), c.fitIn3) << c.text;
    }
    EXPECT_EQ(CcodeBLen(nullptr), 0);
}

TEST(GeometryText, CopiesKeepTheTerminator) {
    unsigned char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(CcodeCpy(buffer, U("A\xEC\x41")), buffer);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "A\xEC\x41");
    EXPECT_EQ(buffer[5], 'x');
    EXPECT_EQ(CcodeCat(buffer, U("'")), buffer);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "A\xEC\x41'");
    CcodeCpy(buffer, nullptr);
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "A\xEC\x41'");
}

TEST(GeometryText, IntegersAsDecimalText) {
    struct Case {
        int value;
        short digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 10, "0"},          {42, 10, "42"},         {-7, 10, "-7"},
        {INT_MIN, 10, "-2147483648"}, {INT_MAX, 10, "2147483647"}, {1000000, 10, "1000000"},
        {5, 1, "5"},           {5, 0, "5"},            {305, 3, "305"},
    };
    for (const Case& c : cases) {
        char buffer[16];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(s_itoa(c.value, buffer, c.digits), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value;
    }
}

TEST(GeometryText, ExpressionFieldStartsWithoutWindowOrMode) {
    GMExpressionString field(KitRect(0, 0, 100, 12), "", 7, 0, 64);
    field.expression_mode = 1;
    field.window = reinterpret_cast<GeometryModuleWindow*>(&field);
    field.Init();
    EXPECT_EQ(field.expression_mode, 0);
    EXPECT_EQ(field.window, nullptr);
    EXPECT_EQ(field.view, nullptr);
}
