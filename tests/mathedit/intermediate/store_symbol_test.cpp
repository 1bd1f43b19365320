/*
 * Checks the in-place rewrite of "name:=value" into value, arrow, name, which closes open
 * parentheses. Each test passes a buffer with its capacity, and a StoreSymbolMap can lead
 * positions back to the typed text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ImText.h"
#include "mathedit/intermediate/InterMediateImplied.h"

using imtest::hex;
using imtest::kArrow;

namespace {

std::string rewrite(const std::string& text, StoreSymbolMap* map = nullptr) {
    // The spare bytes leave room for added parentheses, since the text grows in place.
    std::vector<char> buffer(text.size() + 16, 0);
    std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    EXPECT_EQ(ConverttoStoreSymbol(buffer.data(), buffer.size(), map), 0) << text;
    return buffer.data();
}

} // namespace

TEST(InterMediateStoreSymbol, RewritesAssignments) {
    struct Case {
        std::string text, rewritten;
    };
    const Case cases[] = {
        {"x:=3", "3" + kArrow + "x"},
        {"a:=b+1", "b+1" + kArrow + "a"},
        {"f:=(x+1", "(x+1)" + kArrow + "f"},
        {"f:=((x)+(1", "((x)+(1))" + kArrow + "f"},
        {"a:=1:b:=2", "1" + kArrow + "a:2" + kArrow + "b"},
        {"1\ra:=2\r3", "1\r2" + kArrow + "a\r3"},
        {"a:=b:=c", "c" + kArrow + "b" + kArrow + "a"},
        {"Print \"a:=b\"", "Print \"a:=b\""},
        {"a:=\"(:\"", "\"(:\"" + kArrow + "a"},
        {"a:=(1\xFF", "(1)" + kArrow + "a\xFF"},
        // The trail byte 0x3A of a 2-byte character is no ":".
        {"\xEC\x3A=1", "\xEC\x3A=1"},
        {"no assignment", "no assignment"},
        // A comment is no assignment; it ends at its first ":".
        {"'c a:=b", "'c a:=b"},
        {"1\r  'x:=(2\ry:=3", "1\r  'x:=(2\r3" + kArrow + "y"},
        {"a:=1 'c:b:=2", "1 'c" + kArrow + "a:2" + kArrow + "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hex(rewrite(c.text)), hex(c.rewritten)) << c.text;
}

// The rewrite never writes past the room it is given.
TEST(InterMediateStoreSymbol, StaysInsideItsBuffer) {
    char text[16] = "f:=(x+1";
    // The result needs 8 bytes and its zero byte, so 8 is refused with the text untouched and 9 is
    // enough.
    EXPECT_EQ(ConverttoStoreSymbol(text, 8), 4);
    EXPECT_STREQ(text, "f:=(x+1");
    EXPECT_EQ(ConverttoStoreSymbol(text, 9), 0);
    EXPECT_EQ(hex(text), hex("(x+1)" + kArrow + "f"));
    // Three parentheses are open at the ":"; the quoted one does not count.
    EXPECT_EQ(InterMediate_StoreSymbolGrowth("a:=((\"(\"(:b"), 3u);
}

TEST(InterMediateStoreSymbol, MapsPositionsBack) {
    StoreSymbolMap map;
    // "ab:=(cd" becomes "(cd)" arrow "ab": value, ")", arrow, name.
    EXPECT_EQ(hex(rewrite("x:ab:=(cd:y", &map)), hex("x:(cd)" + kArrow + "ab:y"));
    // The added ")" maps to 9, the ":" ending the statement, and both arrow bytes map to 4, where
    // ":=" began.
    const uint32_t expected[] = {0, 1, 6, 7, 8, 9, 4, 4, 2, 3, 9, 10};
    for (uint32_t q = 0; q < 12; ++q)
        EXPECT_EQ(map.original(q), expected[q]) << q;
}
