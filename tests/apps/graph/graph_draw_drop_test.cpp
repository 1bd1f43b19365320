#include <gtest/gtest.h>

#include "GraphPassFixture.h"

namespace {

using bcdtest::X;

class DrawDrop : public graphtest::GraphPassTest {
protected:
    // Lit pixels of the graph layer in a colour.
    int Count(uint16_t colour) {
        int n = 0;
        for (int y = engine().clientTop; y <= engine().clientBottom; ++y)
            for (int x = engine().clientLeft; x <= engine().clientRight; ++x) n += Pixel(x, y) == colour;
        return n;
    }
};

TEST_F(DrawDrop, ADroppedFormulaIsDrawnInTheVariableItUses) {
    GraphDraw& e = engine();
    EXPECT_EQ(e.DrawDropGraph(QDString("x^2"), 0x108, 0, 0xF986), 0);
    EXPECT_EQ(e.count, 1);
    EXPECT_GT(Count(0xF986), 50);
    // A text of y alone becomes x=f(y).
    EXPECT_EQ(e.DrawDropGraph(QDString("y^2"), 0x108, 0, 0x0660), 0);
    EXPECT_EQ(e.items[1]->kindFlags & 0x700, 0x200u);
    EXPECT_GT(Count(0x0660), 50);
    // A temporary graph leaves the picture only.
    EXPECT_EQ(e.DrawDropGraph(QDString("x"), 0x108, 1, 0x0000), 0);
    EXPECT_EQ(e.count, 2);
    EXPECT_GT(Count(0x0000), 50);
}

TEST_F(DrawDrop, ListElementsTakeTheRotation) {
    EXPECT_EQ(engine().DrawDropGraph(QDString("{x,-x}"), 0x108, 0, 0x0000), 0);
    EXPECT_GT(Count(0x633F), 50);
    EXPECT_GT(Count(0xF986), 50);
}

TEST_F(DrawDrop, TextThatDoesNotConvertOrDrawIsAFailure) {
    GraphDraw& e = engine();
    e.quietDrop = 1;
    EXPECT_EQ(e.DrawDropGraph(QDString("x+"), 0x108, 0, 0x0000), 1);
    EXPECT_EQ(e.count, 0);
    // An unknown variable: the dropped item goes again.
    EXPECT_EQ(e.DrawDropGraph(QDString("x+qq"), 0x108, 0, 0x0000), 1);
    EXPECT_EQ(e.count, 0);
}

TEST_F(DrawDrop, PixelQueriesAnswerColourNumbers) {
    GraphDraw& e = engine();
    EXPECT_EQ(e.DrawDropGraph(QDString("0"), 0x108, 0, 0xF986), 0);
    int column = 0, row = 0;
    e.Xotoi(column, X("1"));
    e.Yotoi(row, X("0"));
    // The program's columns are one left of the layer's.
    EXPECT_EQ(e.PixelTest(column - 1, row), 3);
    EXPECT_EQ(e.PixelTest(column - 1, row - 10), 0);
    EXPECT_EQ(e.PixelTest(e.clientRight, row), -2);
    EXPECT_EQ(e.PixelTest(column, e.clientTop), -2);
    EXPECT_EQ(e.PlotTest(X("1"), X("0")), 3);
    EXPECT_EQ(e.PlotTest(X("1"), X("2")), 0);
    EXPECT_EQ(e.PlotTest(X("1000"), X("0")), -2);
    // No graph window in the frame.
    EXPECT_EQ(PixelTest_(10, 10), -1);
    EXPECT_EQ(ConvertColorDataToColorNumber(0x07FF), 6);
    EXPECT_EQ(ConvertGraphType(3199), 0xA008u);
    EXPECT_EQ(ConvertGraphType(3000), 0u);
}

} // namespace
