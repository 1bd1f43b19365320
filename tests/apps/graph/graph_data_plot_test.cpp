/*
 * Draws table plots and shaded areas through the whole graph pass and checks the point records,
 * pixels and return codes that result. A test adds an item, puts any table it needs into storage
 * as a matrix, and then runs GraphDrawMain, which reads both. The shading tests in between skip
 * the drawing and call GraphNuriPre directly to see which state an item's bounds give in the
 * current window.
 */
#include <gtest/gtest.h>

#include "GraphPassFixture.h"

namespace {

using bcdtest::T;
using bcdtest::X;

class DataPlot : public graphtest::GraphPassTest {
protected:
    // The converted text is gone once this returns, so the item has to keep its own copy. The last
    // slot is the new item only while the list has room for it.
    GraphFunction& AddTable(int mode, unsigned kind, const std::string& text) {
        const std::string code = Code(text);
        engine().AddGraph(new GraphFunction(mode, kind, code.c_str(), 1, 0, 0x633F, false));
        return *engine().items[engine().count - 1];
    }
};

TEST_F(DataPlot, TablePointsAreMarkedAndRecorded) {
    MakeMatrix("\xE4\x2F", {{"-2", "4"}, {"0", "0"}, {"1", "1"}, {"50", "2500"}});
    GraphFunction& f = AddTable(0, 0x400908, "x^2");
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    // The point far outside is left out; the others are recorded.
    ASSERT_EQ(f.points.count, 3u);
    int column = 0, row = 0;
    e.Xotoi(column, X("-2"));
    e.Yotoi(row, X("4"));
    EXPECT_EQ(f.points.first[0].x, column);
    EXPECT_EQ(f.points.first[0].y, row);
    // Mark 5: a 7 by 7 filled square round the point.
    EXPECT_NE(Pixel(column - 3, row - 3), 0xFFFF);
    EXPECT_NE(Pixel(column + 3, row + 3), 0xFFFF);
}

TEST_F(DataPlot, ConnectedTablePlotsDrawTheCurveFirst) {
    MakeMatrix("\xE4\x2F", {{"1", "1"}});
    // With a single table row, more than 50 records can only come from the curve.
    GraphFunction& f = AddTable(1, 0x400908, "x");
    ASSERT_EQ(engine().GraphDrawMain(), 0);
    // The curve's records, then the table point.
    EXPECT_GT(f.points.count, 50u);
}

TEST_F(DataPlot, ABreakBetweenPointsStopsThePlotKeepingWhatWasDrawn) {
    MakeMatrix("\xE4\x2F", {{"1", "1"}, {"2", "2"}, {"3", "3"}});
    GraphFunction& f = AddTable(0, 0x400908, "x");
    {
        // The inner braces end the pending break right after the draw. Of the three table points
        // the first is still recorded, although the pass answers 1.
        PendingBreak pending;
        EXPECT_EQ(engine().GraphDrawMain(), 1);
    }
    EXPECT_EQ(f.points.count, 1u);
}

TEST_F(DataPlot, ShadingBetweenBoundsStartsFromTheirPlaceInTheWindow) {
    GraphFunction& f = Add(0x100, "x");
    struct Case {
        unsigned mode;
        const char* b1;
        const char* b2;
        uint16_t state;
    };
    // Equal bounds mean different things per mode: -9 to 20 gives 64 under 0x20 but 2 under 0x30.
    // Under 0x30 an interval with no width, or as narrow as 1 to 1.001, gives the same 64 as one
    // far outside at 1E30.
    const Case cases[] = {
        {0x00, "-100", "0", 2},  {0x00, "100", "0", 64}, {0x00, "1", "0", 32},  {0x10, "-100", "0", 64},
        {0x10, "1", "0", 1},     {0x20, "-9", "-8", 2},  {0x20, "1", "2", 1},   {0x20, "-9", "20", 64},
        {0x30, "3", "3", 64},    {0x30, "1", "1.001", 64}, {0x30, "-1", "1", 32}, {0x30, "-9", "1", 1},
        {0x30, "-9", "20", 2},   {0x30, "1E30", "2E30", 64},
    };
    for (const Case& c : cases) {
        // One item serves all cases, so the mode bits of the case before must be cleared first;
        // otherwise 0x10 followed by 0x20 would leave 0x30.
        f.kindFlags = (f.kindFlags & ~0x70u) | GK_BOUNDED | c.mode;
        f.bound1 = X(c.b1);
        f.bound2 = X(c.b2);
        engine().GraphNuriPre(0);
        EXPECT_EQ(f.shadeState, c.state) << std::hex << c.mode << " " << c.b1 << " " << c.b2;
    }
}

TEST_F(DataPlot, ABoundJustOverTwoPixelsAwayWalksToItAndStopsAtTheEdge) {
    GraphFunction& f = Add(0x100, "x");
    f.kindFlags |= GK_BOUNDED | 0x30;
    // Between one and two pixels wide, far beyond xmax: the walk towards
    // bound1 stops at the edge instead of running for ever.
    f.bound1 = X("1E10");
    obcd wide = X("1.5");
    // Both Cal calls work in place on their first operand: wide becomes 1.5 times xdot, and bound2
    // starts as a copy of bound1 before wide is added.
    Cal_mul_OBC(&wide, &engine().viewWindow.xdot);
    f.bound2 = f.bound1;
    Cal_add_OBC(&f.bound2, &wide);
    engine().GraphNuriPre(0);
    EXPECT_EQ(f.shadeState, 64);
}

} // namespace

namespace {

class ShadePass : public graphtest::GraphPassTest {
protected:
    GraphFunction& AddShade(const std::string& text, const char* lower, const char* upper) {
        const std::string code = Code(text);
        engine().AddGraph(new GraphFunction(0xA000, code.c_str(), 0, bcdtest::X(lower), bcdtest::X(upper), 0x0660, true));
        return *engine().items[engine().count - 1];
    }
};

TEST_F(ShadePass, TheAreaBetweenTwoCurvesIsFilledOverItsRange) {
    // The range reaches far past both edges, so the records start at clientLeft and come to two
    // per column, one for each curve of the list.
    GraphFunction& f = AddShade("{-1,1}", "-1E99", "1E99");
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    // Both bounding curves are recorded at every column.
    EXPECT_EQ(f.points.count, 2u * (e.clientRight - e.clientLeft + 1));
    EXPECT_EQ(f.points.first[0].x, e.clientLeft);
    EXPECT_TRUE(window->bitmap().shadeShown);
}

TEST_F(ShadePass, ARangeLeftOfTheWindowDrawsNothing) {
    GraphFunction& f = AddShade("{-1,1}", "-100", "-50");
    EXPECT_EQ(engine().GraphDrawMain(), 0);
    EXPECT_EQ(f.points.count, 0u);
}

} // namespace
