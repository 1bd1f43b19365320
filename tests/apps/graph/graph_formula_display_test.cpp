/*
 * Checks the formula lines shown with a graph, the colours that list elements rotate through, and
 * the statistics marks. ShikiDisp takes an item index, builds the name, relation sign and formula
 * text, and leaves them with a colour in the window, where the tests read them back. Expected
 * formula text goes through the same conversion as the display, so only the name and sign are
 * spelled out.
 */
#include <gtest/gtest.h>

#include "GraphPassFixture.h"
#include "apps/shared/CalculatorTextConversions.h"

namespace {

using bcdtest::X;

class FormulaDisplay : public graphtest::GraphPassTest {
protected:
    // The display text of typed text, as the lines show it.
    std::string Shown(const std::string& typed) {
        // The converted text stays in a named string because ConvertToAscii is given a pointer
        // into it.
        const std::string code = Code(typed);
        return ConvertToAscii(reinterpret_cast<const unsigned char*>(code.c_str())).Text();
    }
    std::string Line(int k) { return window->window->formulaLine[k].Text(); }
};

TEST_F(FormulaDisplay, NamesNumbersAndRelationSigns) {
    Add(0x190, "x+1", 3, 0xF986); // y inequality "greater"
    engine().ShikiDisp(0);
    EXPECT_EQ(Line(0), "y3>" + Shown("x+1"));
    EXPECT_EQ(window->window->formulaColour[0], 0xF986);
    EXPECT_EQ(window->window->formulaLines, 1);
    engine().DeleteShiki();
    EXPECT_EQ(window->window->formulaLines, 0);

    Add(0x100, "x^2", 0); // unnumbered: no number
    engine().ShikiDisp(1);
    EXPECT_EQ(Line(0), "y=" + Shown("x^2"));
}

TEST_F(FormulaDisplay, ParametricItemsShowTwoLinesInTheirColour) {
    AddParametric("cos(t)", "sin(t)", 2);
    engine().ShikiDisp(0);
    EXPECT_EQ(Line(0), "xt2=" + Shown("cos(t)"));
    EXPECT_EQ(Line(1), "yt2=" + Shown("sin(t)"));
    EXPECT_EQ(window->window->formulaColour[1], 0x633F);
}

TEST_F(FormulaDisplay, ASecondItemGoesToTheSecondLineOrSwapped) {
    // 100 times the second index plus the first.
    Add(0x100, "0", 3, 0x0660);
    Add(0x100, "x", 1, 0x633F);
    Add(0x100, "2x", 2, 0xF986);
    // 102 is 100 * 1 + 2: item 2 goes to the first line and item 1 to the second. Item 0 is there
    // so that a wrongly split number would show y3.
    engine().ShikiDisp(102);
    EXPECT_EQ(Line(0), "y2=" + Shown("2x"));
    EXPECT_EQ(Line(1), "y1=" + Shown("x"));
    engine().swapPrompts = 1;
    // No DeleteShiki comes between the two calls, so the second has to overwrite both lines and
    // their colours.
    engine().ShikiDisp(102);
    EXPECT_EQ(Line(0), "y1=" + Shown("x"));
    EXPECT_EQ(window->window->formulaColour[0], 0x633F);
    EXPECT_EQ(Line(1), "y2=" + Shown("2x"));
}

TEST_F(FormulaDisplay, NothingIsShownWhileDisabled) {
    Add(0x100, "x");
    engine().formulaEnabled = 0;
    engine().ShikiDisp(0);
    EXPECT_EQ(window->window->formulaLines, 0);
}

TEST_F(FormulaDisplay, ListColoursRotateFromTheItemsColour) {
    GraphFunction& f = Add(0x100, "{x,2x}", 7, 0xFFE0);
    ASSERT_TRUE(f.kindFlags & GK_LIST);
    // The item's own 0xFFE0 is not in the rotation. Counting from 0x633F as the first colour, the
    // second is 0xF986, and list element 2 moves on to 0x0660.
    engine().SetListColor(0, 1);
    EXPECT_EQ(engine().loopColour, 0xF986); // 7 mod 5 is 2
    engine().SetListColor(0, 2);
    EXPECT_EQ(engine().loopColour, 0x0660);
    uint16_t table[5] = {};
    GetRotationColorTable(0xF99B, table);
    const uint16_t expected[5] = {0xF99B, 0x0000, 0x633F, 0xF986, 0x0660};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(table[k], expected[k]);
    uint16_t untouched[5] = {1, 2, 3, 4, 5};
    // A colour outside the rotation leaves the first entry as it was, so a caller must not count
    // on the table being filled.
    GetRotationColorTable(0x1234, untouched);
    EXPECT_EQ(untouched[0], 1);
}

TEST_F(FormulaDisplay, StatisticsMarks) {
    GraphDraw& e = engine();
    e.PlotPlot(100, 50, 2, 0x0000);
    int lit = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) lit += Pixel(100 + dx, 50 + dy) != 0xFFFF;
    // Mark 2 is a cross of two diagonals, 7 pixels each with a shared centre: 7 + 7 - 1 = 13.
    EXPECT_EQ(lit, 13);
    EXPECT_NE(Pixel(97, 47), 0xFFFF);
    EXPECT_NE(Pixel(103, 53), 0xFFFF);
    e.PlotPlot(200, 50, 9, 0x0000);
    EXPECT_NE(Pixel(200, 50), 0xFFFF);
    EXPECT_EQ(Pixel(201, 50), 0xFFFF);
}

} // namespace

namespace {

class SequenceLabel : public graphtest::GraphPassTest {};

TEST_F(SequenceLabel, TheLetterFollowsTheSequenceNumber) {
    const std::string code = Code("x+1");
    engine().AddGraph(new GraphFunction(code.c_str(), 3, 3140, 0, 1, 0, 0, 5, 0x0660));
    engine().ShikiDisp(0);
    const std::string line = window->window->formulaLine[0].Text();
    // Sequence number 3 gives the letter c. Three more bytes belong to the name, which puts the
    // equals sign at index 4.
    EXPECT_EQ(line.substr(0, 4), "c\xEC\xFE\x45");
    EXPECT_EQ(line.substr(4, 1), "=");
    EXPECT_EQ(window->window->formulaColour[0], 0x0660);
}

} // namespace
