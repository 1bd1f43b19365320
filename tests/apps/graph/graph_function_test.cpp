/*
 * Builds graph items through their different constructors and checks the kind flags, style word,
 * counts and texts they end up with. Formula text is converted by Code first, because the
 * constructors analyse the converted form to find lists, conditions and special codes. Table items
 * also read the stored matrix while they are being built, so what is in storage at that moment
 * matters. The later tests take the finished kind flags as input: they decide which commands an
 * item is offered for and which mark a found point gets.
 */
#include "apps/graph/GraphFunction.h"

#include <gtest/gtest.h>

#include <cstring>

#include "GraphItemFixture.h"
#include "numbers/Cal.h"

namespace {

using bcdtest::T;
using bcdtest::X;

class GraphFunctionTest : public graphtest::GraphItemTest {};

TEST_F(GraphFunctionTest, FormulaItemsTakeTheirNameKindFromKindAndNumber) {
    struct Case {
        unsigned kind;
        int number;
        uint32_t lowWord;
    };
    // An unnumbered item gets a name kind 4 above the numbered one: 0x0101 becomes 0x0105, 0x0102
    // becomes 0x0106 and 0x0204 becomes 0x0208. The inequality 0x198 shares 0x0101 with the plain
    // 0x108.
    const Case cases[] = {
        {0x108, 0, 0x0105}, {0x108, 3, 0x0101}, {0x208, 3, 0x0102}, {0x208, 0, 0x0106},
        {0x40A, 2, 0x0204}, {0x40A, 0, 0x0208}, {0x198, 1, 0x0101}, {0x008, 1, 0x0200},
    };
    const std::string code = Code("x+1");
    for (const Case& c : cases) {
        GraphFunction item(c.kind, code.c_str(), c.number, 4, 0xF986);
        EXPECT_EQ(item.styleWord & 0xFFFF, c.lowWord) << std::hex << c.kind << " " << c.number;
        EXPECT_EQ(item.itemNumber, c.number);
        EXPECT_EQ(item.lineStyle, 4);
        EXPECT_EQ(item.colour, 0xF986);
        EXPECT_EQ(item.points.count, 0u);
        EXPECT_EQ(item.points.first, nullptr);
    }
}

TEST_F(GraphFunctionTest, FormulaItemsCopyOrReferTheirTextAndCountListElements) {
    std::string code = Code("{x,2x,3x}");
    GraphFunction owned(0x108, code.c_str(), 1, 0, 0);
    // Without the 0x008 bit the item only refers to the caller's text, so code has to outlive it.
    // Being declared first, it is destroyed last.
    GraphFunction shared(0x100, code.c_str(), 1, 0, 0);
    EXPECT_NE(owned.text, code.c_str());
    EXPECT_STREQ(owned.text, code.c_str());
    EXPECT_EQ(shared.text, code.c_str());
    EXPECT_EQ(owned.listCount, 3);
    EXPECT_TRUE(owned.kindFlags & GK_LIST);

    // A list in another variable is counted in the item's own variable.
    const std::string ofY = Code("{y,2y}");
    GraphFunction xOfY(0x208, ofY.c_str(), 1, 0, 0);
    EXPECT_EQ(xOfY.listCount, 2);
    const std::string polar = Code(std::string("{") + graphtest::kTheta + "," + graphtest::kTheta + "+1}");
    GraphFunction r(0x40A, polar.c_str(), 1, 0, 0);
    EXPECT_EQ(r.listCount, 2);

    // No list, or a text that does not convert: no list count.
    const std::string plain = Code("x^2");
    GraphFunction single(0x108, plain.c_str(), 1, 0, 0);
    EXPECT_EQ(single.listCount, 0);
    EXPECT_FALSE(single.kindFlags & GK_LIST);
    // Text that fails to convert does not stop the construction; the item just stays without list
    // data.
    GraphFunction broken(0x108, "\x01\x02", 1, 0, 0);
    EXPECT_EQ(broken.listCount, 0);
    EXPECT_FALSE(broken.kindFlags & GK_LIST);
    // A null text is stored as an empty string, so readers of text need no null check here.
    GraphFunction missing(0x108, nullptr, 1, 0, 0);
    ASSERT_NE(missing.text, nullptr);
    EXPECT_STREQ(missing.text, "");
}

TEST_F(GraphFunctionTest, ConditionAndSpecialCodesMarkTheKind) {
    const std::string cond = Code("x^2|x>0");
    GraphFunction item(0x108, cond.c_str(), 1, 0, 0);
    EXPECT_TRUE(item.kindFlags & GK_CONDITION);
    EXPECT_FALSE(item.kindFlags & (GK_CODE_E0A7 | GK_CODE_E08A));
    std::string special = Code("x+1");
    // The two code bytes are appended after the conversion, so the item has to find them in the
    // converted text.
    special += "\xE0\xA7";
    GraphFunction marked(0x108, special.c_str(), 1, 0, 0);
    EXPECT_TRUE(marked.kindFlags & GK_CODE_E0A7);
    EXPECT_FALSE(marked.kindFlags & GK_CONDITION);
}

TEST_F(GraphFunctionTest, ParametricItemsAreListsOnlyWhenBothPartsAgree) {
    const std::string x3 = Code("{t,2t,3t}");
    const std::string y2 = Code("{t,2t}");
    const std::string y3 = Code("{1,t,t^2}");
    GraphFunction uneven(0x409, x3.c_str(), y2.c_str(), 1, 0, 0);
    // With 3 elements against 2 the count of the first part is kept, but GK_LIST stays clear. A
    // count above 0 therefore does not prove that an item is a list; the flag does.
    EXPECT_EQ(uneven.listCount, 3);
    EXPECT_FALSE(uneven.kindFlags & GK_LIST);
    EXPECT_EQ(uneven.styleWord & 0xFFFF, 0x030Eu);
    GraphFunction even(0x409, x3.c_str(), y3.c_str(), 0, 0, 0);
    EXPECT_EQ(even.listCount, 3);
    EXPECT_TRUE(even.kindFlags & GK_LIST);
    EXPECT_EQ(even.styleWord & 0xFFFF, 0x030Fu);
    EXPECT_STREQ(even.text2, y3.c_str());
    EXPECT_NE(even.text2, y3.c_str());
}

TEST_F(GraphFunctionTest, ShadeTableAndSequenceItems) {
    const std::string code = Code("{x,x^2}");
    // The kind is passed as 0xA000 and stored as 0xA008, so the constructor sets the 0x008 bit
    // itself.
    GraphFunction shade(0xA000, code.c_str(), 2, X("-inf"), X("+inf"), 0x0660, true);
    EXPECT_EQ(shade.kindFlags, 0xA008u);
    EXPECT_EQ(shade.styleWord & 0xFFFF, 0x0105u);
    EXPECT_EQ(T(shade.bound1), "-inf");
    EXPECT_EQ(T(shade.bound2), "+inf");
    EXPECT_EQ(shade.altShadeStyle, 1);
    EXPECT_EQ(shade.listCount, 0); // no formula analysis

    // Without a table the row count is 0; with one it is the matrix's rows.
    GraphFunction noTable(1, 0x400908, code.c_str(), 2, 1, 0, false);
    EXPECT_EQ(noTable.listCount, 0);
    MakeMatrix("\xE4\x2F", {{"1", "2"}, {"2", "4"}, {"3", "6"}});
    GraphFunction table(0, 0x400A08, code.c_str(), 2, 1, 0, true);
    EXPECT_EQ(table.listCount, 3);
    EXPECT_EQ(table.dataKind, 21);
    EXPECT_EQ(table.markKind, 5);
    EXPECT_EQ(table.kindFlags, 0x400A08u | GK_DATA);
    EXPECT_EQ(table.styleWord, 0x0102u | GT_WIDE);
    GraphFunction tableT(1, 0x400C09, code.c_str(), code.c_str(), 0, 1, 0, false);
    EXPECT_EQ(tableT.dataKind, 20);
    EXPECT_EQ(tableT.styleWord, 0x0307u);

    struct Seq {
        int kind, number, sum, web;
        uint32_t styleWord;
        uint32_t kindFlags;
    };
    // The low byte of the style word follows the sequence type: 09 for 3136, 0A for 3139 and 0B
    // for 3140. A web plot changes the kind from 0x908 to 0x80108, and a sum adds GT_SUM.
    const Seq seqs[] = {
        {3136, 1, 0, 0, 0x0509, 0x908},
        {3139, 2, 1, 0, 0x090A | GT_SUM, 0x908},
        {3140, 3, 0, 1, 0x0D0B, 0x80108},
        {3140, 1, 1, 0, 0x0E0B | GT_SUM, 0x908},
    };
    for (const Seq& s : seqs) {
        GraphFunction item(code.c_str(), s.number, s.kind, s.sum, 3, 1, s.web, 5, 0x633F);
        EXPECT_EQ(item.styleWord, s.styleWord | GT_CONNECT) << s.kind << " " << s.number;
        EXPECT_EQ(item.kindFlags, s.kindFlags);
        EXPECT_EQ(item.dataKind, 22);
        EXPECT_EQ(item.columnsPerTerm, 3);
        EXPECT_EQ(item.lineStyle, 0);
    }
}

TEST_F(GraphFunctionTest, LoopColourCycles) {
    EXPECT_EQ(NextLoopColour(0x633F), 0xF986);
    EXPECT_EQ(NextLoopColour(0xF986), 0x0660);
    EXPECT_EQ(NextLoopColour(0x0660), 0xF99B);
    EXPECT_EQ(NextLoopColour(0xF99B), 0x0000);
    EXPECT_EQ(NextLoopColour(0x0000), 0x633F);
    // A colour outside the cycle starts it again at 0x633F.
    EXPECT_EQ(NextLoopColour(0x1234), 0x633F);
}

} // namespace

#include "apps/graph/GraphItemCommands.h"

namespace {

// No fixture is needed, as the answer depends on the two numbers alone.
TEST(GraphItemCommands, CommandsAreOfferedTheirKindsOfItem) {
    struct Case {
        uint32_t kind;
        int command;
        bool offered;
    };
    // One extra bit can withdraw a command: 0x108 is offered for 3007, while 0x4108 is not. A kind
    // of 0 is refused even for 3999, which 0x108 accepts.
    const Case cases[] = {
        {0x108, 3007, true},          {0x4108, 3007, false},      {0x198, 3007, false},  {0x1C10900, 3009, true},
        {0x108, 3009, false},         {0x408, 3022, true},        {0xA008, 3022, false}, {0x1C10900, 3022, false},
        {0x208, 3024, true},          {0x2108, 3024, false},      {0x409, 3066, true},   {0x409, 3067, false},
        {0x40A, 3067, true},          {0x4108, 3072, false},      {0x108, 3072, true},   {0x20108, 3069, false},
        {0x4000108, 3068, false},     {0x0, 3999, false},         {0x208, 3060, false},  {0x108, 3999, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphItemOffered(c.kind, c.command), c.offered) << std::hex << c.kind << std::dec << " " << c.command;
}

TEST_F(GraphFunctionTest, FoundPointsOfStrictInequalitiesAreOpen) {
    // The kinds 0x1B8 and 0x198 differ only in the 0x20 bit, which sets the or-equal relation
    // apart from the strict one.
    GraphFunction greaterEqual(0x1B8, "", 1, 0, 0);
    GraphFunction greater(0x198, "", 2, 0, 0);
    GraphFunction curve(0x108, "", 3, 0, 0);
    GraphFunction* items[] = {&greaterEqual, &greater, &curve};
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3063, 1, 0, 2, 0), 2);
    // Mark 1 is the open point and 2 the filled one. Command 3060 gives 1 for the strict item at
    // index 1 and 2 for the or-equal item at index 0, while 3063 above gives 2 even for the strict
    // one.
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3060, 1, 0, 2, 0), 1);
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3060, 0, 0, 1, 0), 2);
    // Intersection with the or-equal setting: the first graph decides.
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3064, 0, 1, 2, 1), 1);
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3064, 1, 2, 2, 0), 2);
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3064, 2, 1, 2, 0), 2);
    EXPECT_EQ(GraphFoundPointMark(items, 3, 3064, 2, 7, 2, 0), 1);
    EXPECT_EQ(CountEffectiveItems(items, 3, 3060), 3);
    // The count depends on the command as well as the list: the same three items count as 3 for
    // 3060 but as 1 for 3069, so a count must not be reused for another command.
    EXPECT_EQ(CountEffectiveItems(items, 3, 3069), 1);
    EXPECT_EQ(CountEffectiveItems(items, 3, 3068), 3);
}

} // namespace
