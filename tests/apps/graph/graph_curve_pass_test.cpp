/*
 * Draws curves into a real bitmap and checks both results of a pass: the lit pixels and the point
 * records kept with the graph item. A test adds items by kind and text, runs GraphDrawMain or one
 * of the single passes, then converts values to pixels with the engine's own Xotoi and Yotoi to
 * know where to look. The suite runs on the upright and the sideways screen, so positions come
 * from the engine's client area and not from constants. Tangents, automatic ranging and
 * simultaneous drawing are switched by engine fields or setup flags. Such a field is put back
 * after the call, above all when it points to a local record.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "GraphPassFixture.h"

namespace {

using bcdtest::T;
using bcdtest::X;

class CurvePass : public graphtest::GraphPassTest {};

TEST_P(CurvePass, SamplesOfALineLandOnTheLineAndAreRecorded) {
    GraphFunction& f = Add(0x100, "x");
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    int lit = 0;
    // Takes the x value of every column back to a row. A nonzero result from Yotoi means the value
    // lies off the plot, so that column is skipped.
    for (int column = e.clientLeft; column <= e.clientRight; ++column) {
        obcd x;
        e.Xitoo(x, column);
        int row = 0;
        if (e.Yotoi(row, x) != 0) continue;
        // Within a row of the exact value.
        const bool near = Pixel(column, row) != 0xFFFF || Pixel(column, row - 1) != 0xFFFF ||
                          Pixel(column, row + 1) != 0xFFFF;
        EXPECT_TRUE(near) << column;
        lit += near;
    }
    // Guards against a pass by default: were every column skipped, the loop above would check
    // nothing.
    EXPECT_GT(lit, 100);
    ASSERT_GT(f.points.count, 0u);
    for (uint32_t k = 0; k < f.points.count; ++k) {
        EXPECT_EQ(f.points.first[k].breakMark, 0);
        // Neighbouring records must differ in their pixel. The first record has no predecessor.
        if (k > 0) {
            EXPECT_FALSE(f.points.first[k].x == f.points.first[k - 1].x &&
                         f.points.first[k].y == f.points.first[k - 1].y);
        }
    }
}

TEST_P(CurvePass, BranchesOfOneOverXAreNotJoined) {
    GraphFunction& f = Add(0x100, "1/x");
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    int zero = 0;
    e.Xotoi(zero, X("0"));
    int origin = 0;
    e.Yotoi(origin, X("0"));
    // Near x = 0 nothing runs from the upper half to the lower half.
    for (int column = zero - 2; column <= zero + 2; ++column) {
        // The row of y = 0 itself is left out of both counts, so a pixel on it does not link the
        // halves.
        const int upper = LitInColumn(column, e.clientTop, origin - 1);
        const int lower = LitInColumn(column, origin + 1, e.clientBottom);
        EXPECT_FALSE(upper > 0 && lower > 0) << column;
    }
    // Some point records the break, or the curve left the area in between.
    bool leftTheArea = false;
    for (uint32_t k = 0; k < f.points.count; ++k)
        if (f.points.first[k].outFlags != 0) leftTheArea = true;
    EXPECT_TRUE(leftTheArea);
}

TEST_P(CurvePass, ParameterStepsEndOnTheRangesEnd) {
    // Three steps of 0.3 reach 0.9 and the next would be 1.2, past the end. The pass must finish
    // with a shorter step to exactly 1.
    StoreRange("0", "1", "0.3");
    Reload();
    // x = 4t: t = 0, 0.3, 0.6, 0.9, 1 are five different columns.
    GraphFunction& f = AddParametric("4t", "0");
    ASSERT_EQ(engine().GraphDrawMain(), 0);
    ASSERT_EQ(f.points.count, 5u);
    // Four times t: 4 * 0.3 = 1.2 up to 4 * 1 = 4.
    const char* ts[] = {"0", "1.2", "2.4", "3.6", "4"};
    for (int k = 0; k < 5; ++k) {
        int column = 0;
        engine().Xotoi(column, X(ts[k]));
        EXPECT_EQ(f.points.first[k].x, column) << k;
    }
}

TEST_P(CurvePass, TooManyParameterStepsAreRefusedBeforeDrawing) {
    // 40000 steps are too many for one pass. The code 28 comes before any point is recorded.
    StoreRange("0", "40000", "1");
    Reload();
    GraphFunction& f = AddParametric("t", "t");
    EXPECT_EQ(engine().GraphDrawMain(), 28);
    EXPECT_EQ(f.points.count, 0u);
    // A polar item with an empty text is a syntax error.
    StoreRange("0", "1", "0.5");
    Reload();
    // f belongs to the list emptied here, so it is not read after this call.
    engine().DeleteAllGraph();
    engine().AddGraph(new GraphFunction(0x40A, "", 1, 0, 0x633F));
    EXPECT_EQ(engine().GraphDrawSingleT0(0, 0, 0x633F), 2);
}

TEST_P(CurvePass, ListElementsTakeTheColourCycle) {
    // Cyan gives way to the colour of the item's number.
    GraphFunction& f = Add(0x100, "{1,2,3}x", 1, 0x07FF);
    ASSERT_TRUE(f.kindFlags & GK_LIST);
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    int column = 0;
    e.Xotoi(column, X("1"));
    // The colours expected for elements 1 to 3. The cyan passed to Add must appear for none of
    // them.
    const uint16_t colours[] = {0x633F, 0xF986, 0x0660};
    for (int k = 1; k <= 3; ++k) {
        obcd x;
        e.Xitoo(x, column);
        // Builds k times x by adding x to itself k - 1 times. It starts from the column's own x
        // value, which may differ slightly from 1 because columns are whole pixels.
        obcd y = x;
        for (int m = 1; m < k; ++m) Cal_add_OBC(&y, &x);
        int row = 0;
        ASSERT_EQ(e.Yotoi(row, y), 0u);
        bool found = false;
        // Compares the colour and not just a lit pixel, so a neighbouring element's curve cannot
        // satisfy the check. One row of rounding is allowed either way.
        for (int d = -1; d <= 1; ++d) found |= Pixel(column, row + d) == colours[k - 1];
        EXPECT_TRUE(found) << k;
    }
    // One header: element 1, a break, element 2, a break, element 3.
    int breaks = 0;
    for (uint32_t k = 0; k < f.points.count; ++k) breaks += f.points.first[k].breakMark;
    EXPECT_EQ(breaks, 2);
}

TEST_P(CurvePass, AFullPoolStopsThePassWithFourKeepingItsRecords) {
    GraphFunction& f = Add(0x100, "x");
    GraphDraw& e = engine();
    e.InitGraphAlloc();
    // Takes all but ten records, so the pass can store ten points and fails on the eleventh with
    // code 4. The ten must remain, and the free size then reads -1.
    ASSERT_NE(e.GraphAlloc(GRAPH_POINT_RECORDS - 10), nullptr);
    EXPECT_EQ(e.GraphDrawSingleY(0, 0, 0x633F), 4);
    EXPECT_EQ(f.points.count, 10u);
    EXPECT_EQ(e.GetGraphFreeSize(), -1);
}

TEST_P(CurvePass, AnUndefinedCurveDrawsNothing) {
    // Undefined across the window for three reasons: the root of a negative number left of x =
    // 100, the logarithm of a value that is at most -1, and a division by zero at every x.
    for (const char* text : {"(x-100)^(1/2)", "ln(-1-x^2)", "1/(x-x)"}) {
        engine().DeleteAllGraph();
        GraphFunction& f = Add(0x100, text);
        ASSERT_EQ(engine().GraphDrawMain(), 0) << text;
        // The samples are kept as undefined points for trace.
        for (uint32_t k = 0; k < f.points.count; ++k) EXPECT_EQ(f.points.first[k].outFlags, 4096) << text;
        for (int column = engine().clientLeft; column <= engine().clientRight; column += 7)
            EXPECT_EQ(LitInColumn(column, engine().clientTop, engine().clientBottom), 0) << text;
    }
}

TEST_P(CurvePass, HugeValuesGiveSideCodesNotWrappedPixels) {
    GraphFunction& f = Add(0x100, "10^50*x");
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    int zero = 0;
    e.Xotoi(zero, X("0"));
    // Only the steep rise through the origin is drawn.
    for (int column = e.clientLeft; column <= e.clientRight; ++column)
        if (std::abs(column - zero) > 3) { EXPECT_EQ(LitInColumn(column, e.clientTop, e.clientBottom), 0) << column; }
    EXPECT_GT(LitInColumn(zero, e.clientTop, e.clientBottom), 10);
    bool below = false, above = false;
    for (uint32_t k = 0; k < f.points.count; ++k) {
        // Only the low 16 bits hold the side code here: 512 below the plot and 256 above it.
        below |= (f.points.first[k].outFlags & 0xFFFF) == 512;
        above |= (f.points.first[k].outFlags & 0xFFFF) == 256;
    }
    EXPECT_TRUE(below && above);
}

TEST_P(CurvePass, SamplesAboveTheTopAreRecordedWithTheirSide) {
    GraphFunction& f = Add(0x100, "x^2");
    ASSERT_EQ(engine().GraphDrawMain(), 0);
    bool above = false;
    // The parabola leaves through the top, and the points out there are kept with code 256 instead
    // of being dropped.
    for (uint32_t k = 0; k < f.points.count; ++k) above |= (f.points.first[k].outFlags & 0xFFFF) == 256;
    EXPECT_TRUE(above);
    int zero = 0;
    engine().Xotoi(zero, X("0"));
    EXPECT_GT(LitInColumn(zero, engine().clientTop, engine().clientBottom), 0);
}

TEST_P(CurvePass, FunctionsOfYAreDrawnRowByRow) {
    GraphFunction& f = Add(0x200, "y");
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    ASSERT_GT(f.points.count, 10u);
    // Rows from the bottom up.
    EXPECT_GT(f.points.first[0].y, f.points.first[f.points.count - 1].y);
}

TEST_P(CurvePass, SimultaneousDrawingReservesABlockPerCurve) {
    // Set before Reload, so that the reloaded window works with simultaneous drawing switched on.
    SetGSETUP_FLAG(GSETUP_SIMUL_GRAPH, 1);
    Reload();
    GraphFunction& a = Add(0x100, "x", 1);
    // The reference a stays valid when this item is added, because the engine's list holds
    // pointers to its items.
    GraphFunction& b = Add(0x100, "-x", 2, 0xF986);
    GraphDraw& e = engine();
    ASSERT_EQ(e.GraphDrawMain(), 0);
    // Two records for each column plus two more, taken in advance for one curve. The block of b
    // therefore starts right behind that of a, and count gives the reserved size, not the points
    // used.
    const uint32_t reserved = 2 * (e.clientRight - e.clientLeft + 1) + 2;
    EXPECT_EQ(a.points.count, reserved);
    EXPECT_EQ(b.points.first, a.points.first + reserved);
    // Both curves are drawn: at x = 1 the rows of 1 and -1.
    int column = 0, up = 0, down = 0;
    e.Xotoi(column, X("1"));
    e.Yotoi(up, X("1"));
    e.Yotoi(down, X("-1"));
    EXPECT_GT(LitInColumn(column, up - 1, up + 1), 0);
    EXPECT_GT(LitInColumn(column, down - 1, down + 1), 0);
    // Unused records of a block are breaks.
    EXPECT_EQ(a.points.first[reserved - 1].breakMark, 1);
}

TEST_P(CurvePass, AnAutoRangePassCollectsExtentsAndDrawsNothing) {
    _COORD_ record{};
    GraphDraw& e = engine();
    // Both fields turn the pass into a measuring one. They are cleared straight after it, because
    // record is a local variable and the engine would keep a pointer to it.
    e.coordRecord = &record;
    e.plotFlags = kPlotAutoRange;
    Add(0x100, "x^2/10");
    ASSERT_EQ(e.GraphDrawMain(), 0);
    e.plotFlags = 0;
    e.coordRecord = nullptr;
    // The x extent is the view window's; y runs from 0 to the value at
    // the widest column.
    EXPECT_EQ(T(record.xmin), T(e.viewWindow.xmin));
    EXPECT_EQ(T(record.xmax), T(e.viewWindow.xmax));
    EXPECT_EQ(T(record.ymin), "0");
    obcd x;
    e.Xitoo(x, e.clientRight);
    // Works out x * x / 10 with the same decimal routines, which leave the result in their first
    // operand, so the text can be compared exactly.
    obcd y = x;
    Cal_mul_OBC(&y, &x);
    obcd ten = X("10");
    Cal_div_OBC(&y, &ten);
    EXPECT_EQ(T(record.ymax), T(y));
    for (int column = e.clientLeft; column <= e.clientRight; column += 11)
        EXPECT_EQ(LitInColumn(column, e.clientTop, e.clientBottom), 0);
}

TEST_P(CurvePass, AnEmptyListDrawsNothing) {
    EXPECT_EQ(engine().GraphDrawMain(), 0);
}

// Lit pixels of a layer in a column between two rows.
int litInLayer(GraphBitmapWindow& b, int layer, int x, int top, int bottom) {
    // Both end rows count, and 0xFFFF is the unlit value. A range with top below bottom gives 0.
    int n = 0;
    for (int y = top; y <= bottom; ++y) n += b.LayerPixel(layer, x, y) != 0xFFFF;
    return n;
}

TEST_P(CurvePass, ATangentIsDrawnBetweenItsVisibleEndsWithAThickPen) {
    GraphDraw& e = engine();
    GraphBitmapWindow& b = window->bitmap();
    GraphFunction& f = Add(0x100, "x/10+1");
    // What an earlier tangent left on the sketch layer goes.
    e.plotTarget = 3;
    e.Plot(e.clientLeft + 5, e.clientTop + 5, 0xF986);
    e.plotTarget = 0;
    e.tangentMode = 1;
    // Both ends of x/10+1 are visible, so the tangent is drawn as one line and no points are
    // recorded.
    ASSERT_EQ(e.GraphDrawSingleY(0, 1, 0x633F), 0);
    EXPECT_EQ(f.points.count, 0u) << "a tangent records no points";
    EXPECT_EQ(b.LayerPixel(GraphLayerFirstMarker, e.clientLeft + 5, e.clientTop + 5), 0xFFFF);
    for (int column = e.clientLeft + 2; column <= e.clientRight - 2; column += 7) {
        obcd x;
        e.Xitoo(x, column);
        obcd y = X("10");
        // The quotient replaces x, and y is then reused for the constant 1, so x ends as x/10 + 1.
        Cal_div_OBC(&x, &y);
        y = X("1");
        Cal_add_OBC(&x, &y);
        int row = 0;
        if (e.Yotoi(row, x) != 0) continue;
        // Three pixels thick about a row within one of the exact value.
        const int lit = litInLayer(b, GraphLayerFirstMarker, column, row - 3, row + 3);
        // The pen is three pixels thick. Where the shallow line steps from one row to the next, a
        // column may hold a fourth pixel.
        EXPECT_GE(lit, 3) << column;
        EXPECT_LE(lit, 4) << column;
        EXPECT_EQ(litInLayer(b, GraphLayerGraph, column, e.clientTop, e.clientBottom), 0) << column;
    }

    // While a derivative command runs it goes to the tangent layer.
    _COORD_ coord{};
    // This command in the coordinate record moves the tangent from the first marker layer to the
    // second. The pointer is cleared after the pass because coord is local.
    coord.command = 3230;
    e.coordRecord = &coord;
    ASSERT_EQ(e.GraphDrawSingleY(0, 1, 0x633F), 0);
    e.coordRecord = nullptr;
    int mid = 0;
    e.Xotoi(mid, X("0"));
    int one = 0;
    e.Yotoi(one, X("1"));
    EXPECT_GE(litInLayer(b, GraphLayerSecondMarker, mid, one - 3, one + 3), 3);
    e.tangentMode = 0;
}

TEST_P(CurvePass, ATangentWithoutVisibleEndsIsDrawnColumnByColumn) {
    GraphDraw& e = engine();
    GraphFunction& f = Add(0x100, "50x");
    e.tangentMode = 1;
    // The slope of 50 takes the line out through top and bottom, so neither end is visible. The
    // pass falls back to sampling, and so it does record points, unlike the tangent above.
    ASSERT_EQ(e.GraphDrawSingleY(0, 1, 0x633F), 0);
    e.tangentMode = 0;
    int zero = 0;
    e.Xotoi(zero, X("0"));
    EXPECT_GT(LitInColumn(zero, e.clientTop, e.clientBottom), 0);
    EXPECT_GT(f.points.count, 0u);
}

TEST_P(CurvePass, AVerticalTangentIsAThickColumnOrNothing) {
    GraphDraw& e = engine();
    GraphBitmapWindow& b = window->bitmap();
    Add(0x200, "3");
    Add(0x200, "1000");
    e.tangentMode = 1;
    // For a constant x the tangent lights three whole columns, the one of x = 3 and its two
    // neighbours. The next column out must stay empty.
    ASSERT_EQ(e.GraphDrawSingleX(0, 1, 0x0660), 0);
    int column = 0;
    e.Xotoi(column, X("3"));
    const int height = e.clientBottom - e.clientTop + 1;
    for (int c = column - 1; c <= column + 1; ++c)
        EXPECT_EQ(litInLayer(b, GraphLayerFirstMarker, c, e.clientTop, e.clientBottom), height) << c;
    EXPECT_EQ(litInLayer(b, GraphLayerFirstMarker, column + 2, e.clientTop, e.clientBottom), 0);
    // Outside the window: nothing, and no row-by-row drawing either.
    b.ClearBitmap();
    ASSERT_EQ(e.GraphDrawSingleX(1, 1, 0x0660), 0);
    for (int layer : {GraphLayerFirstMarker, GraphLayerGraph})
        for (int c = e.clientLeft; c <= e.clientRight; ++c)
            ASSERT_EQ(litInLayer(b, layer, c, e.clientTop, e.clientBottom), 0) << layer << " " << c;
    // A zero count shows that the off-window tangent did not fall back to sampling the rows.
    EXPECT_EQ(e.items[1]->points.count, 0u);
    e.tangentMode = 0;
}

INSTANTIATE_TEST_SUITE_P(Screens, CurvePass, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Sideways" : "Upright"; });

} // namespace

namespace {

class SimulLimits : public graphtest::GraphPassTest {};

// Sample slot 0 is the current sample, so 255 curves fill the slots.
TEST_F(SimulLimits, MoreCurvesThanSampleSlotsAreRefused) {
    GraphFunction& f = Add(0x100, "{x,2x}");
    // Raised by hand, as the text has only two elements. 300 exceeds the 255 usable slots, so the
    // pass refuses with code 2.
    f.listCount = 300;
    EXPECT_EQ(engine().GraphDrawSimulY(0, 0), 2);
    // 254 of the list and one more item fill them exactly.
    f.listCount = 254;
    Add(0x100, "x", 2);
    // 254 + 1 = 255 gets past the slot limit: the result is 9 and no longer the 2 of a refused
    // count.
    EXPECT_EQ(engine().GraphDrawSimulY(0, 0), 9);
    // The list must also empty properly while listCount still differs from the real number of
    // elements.
    engine().DeleteAllGraph();
    EXPECT_EQ(engine().count, 0);
}

} // namespace
