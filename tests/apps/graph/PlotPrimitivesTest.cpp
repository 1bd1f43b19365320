/*
 * Checks the engine's drawing primitives pixel by pixel, on an upright and a sideways screen. Each
 * test draws with the engine, then compares the set of pixels that are not white in a layer, and
 * at some points the screen, with a set built by hand. Layer coordinates are relative to the
 * graph, while screen coordinates add the window's corner and, for plotted pixels, one more row.
 * The pattern counter, last pixel, thickness and plot target stay in the engine between calls, so
 * the tests set them before the steps that depend on them.
 */
#include <set>
#include <utility>

#include "GraphTestSupport.h"
#include "apps/graph/GraphCoord.h"

using graphtest::BcdOf;
using graphtest::TextOf;
using graphtest::Screen;
using graphtest::ViewWindowMemory;
using graphtest::Window;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a layer that are not white, within a window of it.
Pixels drawn(GraphBitmapWindow& b, int layer, int x0 = 0, int y0 = 0, int x1 = 600, int y1 = 420) {
    // Both bounds are inclusive. A pixel drawn in white counts as not drawn, so tests of white
    // pixels have to look at them another way.
    Pixels out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.LayerPixel(layer, x, y) != 0xFFFF)
                out.insert({x, y});
    return out;
}

// The side is 2 * half + 1 pixels: half 1 gives 3 by 3, half 2 gives 5 by 5.
Pixels square(int cx, int cy, int half) {
    Pixels out;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x)
            out.insert({x, y});
    return out;
}

// Pixels covered by several parts count once, as neighbouring blocks overlap.
Pixels unite(std::initializer_list<Pixels> parts) {
    Pixels out;
    for (const Pixels& p : parts)
        out.insert(p.begin(), p.end());
    return out;
}

} // namespace

// Both screen orientations: the engine over a full-height window.
class PlotPrimitives : public ::testing::TestWithParam<bool> {
protected:
    // The order of these members matters. The window takes its size from the screen and is added
    // to the screen's presentation manager, and the two references point into the window.
    // Destruction runs in reverse, so the window is taken out while the manager still exists.
    Screen screen{GetParam()};
    ViewWindowMemory memory;
    Window w{screen, true};
    GraphDraw& e = w.engine();
    GraphBitmapWindow& b = w.bitmap();
};

INSTANTIATE_TEST_SUITE_P(Orientation, PlotPrimitives, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sideways" : "Upright"; });

TEST_P(PlotPrimitives, PlotWritesTheTargetLayerAndTheScreenInsideTheArea) {
    // The area includes clientRight itself. The three plots after it, one pixel outside on the
    // right, left and bottom, must leave no trace.
    e.Plot(e.clientRight, 10, 0x1234);
    e.Plot(e.clientRight + 1, 10, 0x1234);
    e.Plot(e.clientLeft - 1, 10, 0x1234);
    e.Plot(20, e.clientBottom + 1, 0x1234);
    EXPECT_EQ(drawn(b, GraphLayerGraph), (Pixels{{e.clientRight, 10}}));
    // Full height: graph row y shows one row below the window's top row.
    EXPECT_EQ(screen.kit.At(b.fullRect.left + e.clientRight, b.fullRect.top + 11), 0x1234);
    EXPECT_EQ(screen.kit.At(b.fullRect.left + e.clientRight + 1, b.fullRect.top + 11), 0xFFFF);

    // From here on the layer is written but the screen stays white.
    e.plotFlags = kPlotOffscreenOnly;
    e.plotTarget = 1;
    e.Plot(30, 40, 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 30, 40), 0x0660);
    EXPECT_EQ(screen.kit.At(b.fullRect.left + 30, b.fullRect.top + 41), 0xFFFF);

    // The interactive derivative commands keep their sketch lines apart.
    _COORD_ record{};
    record.command = 3230;
    e.coordRecord = &record;
    e.plotTarget = 3;
    // With target 3 the layer depends on the running command: 3230 draws in the second marker
    // layer, 3007 in the first.
    e.Plot(31, 40, 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerSecondMarker, 31, 40), 0x0660);
    record.command = 3007;
    e.Plot(32, 40, 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFirstMarker, 32, 40), 0x0660);
    // The record is a local that ends with this test body, while the engine lives on until the
    // fixture is destroyed.
    e.coordRecord = nullptr;
}

TEST_P(PlotPrimitives, LineWalksTheBresenhamPixelsWithoutItsStart) {
    // The line from (0, 0) to (5, 2), moved into the area.
    e.LineN(10, 10, 15, 12, 0x0000, 0);
    // The row rises by 2/5 per column and is rounded: 10.4, 10.8, 11.2, 11.6, 12 give 10, 11, 11,
    // 12, 12. The start (10, 10) is left out, so joined segments do not draw their common point
    // twice.
    EXPECT_EQ(drawn(b, GraphLayerGraph), (Pixels{{11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}}));
    EXPECT_EQ(screen.kit.At(b.fullRect.left + 13, b.fullRect.top + 12), 0x0000);
    b.ClearBitmap();
    e.LineN(40, 40, 38, 45, 0x0000, 0);
    // For a steep line the row advances by one and the column is rounded: 39.6, 39.2, 38.8, 38.4,
    // 38.
    EXPECT_EQ(drawn(b, GraphLayerGraph), (Pixels{{40, 41}, {39, 42}, {39, 43}, {38, 44}, {38, 45}}));
    b.ClearBitmap();
    // A line without length has no pixel after its start, so LineN draws nothing; Line draws that
    // one point. Style 21 draws nothing at any length.
    e.LineN(10, 10, 10, 10, 0x0000, 0);
    e.LineN(50, 50, 60, 60, 0x0000, 21);
    EXPECT_TRUE(drawn(b, GraphLayerGraph).empty());
    e.Line(10, 10, 10, 10, 0x0000, 0);
    EXPECT_EQ(drawn(b, GraphLayerGraph), (Pixels{{10, 10}}));
}

TEST_P(PlotPrimitives, DashedStyleDrawsBlocksAtCounters0_1_9_10) {
    e.patternCounter = 0;
    e.LineN(50, 50, 68, 50, 0x0000, 2); // pixels 51..68 at counters 0..17
    EXPECT_EQ(e.patternCounter, 18);
    // The pattern repeats every nine counts, and counter 0 is at x = 51, so counters 0, 1, 9 and
    // 10 fall on 51, 52, 60 and 61. Each is a 5 by 5 block.
    EXPECT_EQ(drawn(b, GraphLayerGraph),
              unite({square(51, 50, 2), square(52, 50, 2), square(60, 50, 2), square(61, 50, 2)}));
}

// Thickness widens style 0 to 3 by 3 but leaves style 6 at one pixel. The counter advances for
// both pixels in every case, even where a style draws nothing.
TEST_P(PlotPrimitives, PixelStyles) {
    struct Case {
        unsigned style;
        bool thick;
        Pixels expected; // drawn at (20, 30) then (21, 30)
    };
    const Case cases[] = {
        {0, false, {{20, 30}, {21, 30}}},
        {0, true, unite({square(20, 30, 1), square(21, 30, 1)})},
        {6, true, {{20, 30}, {21, 30}}},
        {1, false, unite({square(20, 30, 2), square(21, 30, 2)})},
        {9, false, unite({square(20, 30, 3), square(21, 30, 3)})},
        {5, false, square(20, 30, 1)},
        {7, false, {}},
        {8, false, {{21, 30}}},
        {15, false, {{21, 30}}},
        {18, false, {}},
    };
    for (const Case& c : cases) {
        b.ClearBitmap();
        e.thickLines = c.thick;
        // Some styles choose their pixels by the counter, and a pixel equal to the last one is
        // skipped, so each case starts both afresh.
        e.patternCounter = 0;
        e.lastPixelX = e.lastPixelY = -1;
        e.LineTypeDraw(20, 30, c.style, 0x0000);
        e.LineTypeDraw(21, 30, c.style, 0x0000);
        EXPECT_EQ(drawn(b, GraphLayerGraph), c.expected) << "style " << c.style;
        EXPECT_EQ(e.patternCounter, 2) << "style " << c.style;
    }
    e.thickLines = 0;
    // Style 20 draws white on even pixels.
    b.ClearBitmap();
    e.LineTypeDraw(21, 30, 20, 0x1234);
    e.LineTypeDraw(22, 30, 20, 0x1234);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 21, 30), 0x1234);
    EXPECT_EQ(screen.kit.At(b.fullRect.left + 22, b.fullRect.top + 31), 0xFFFF);
    // A pixel repeating the last one is skipped and leaves the counter.
    const int counter = e.patternCounter;
    e.LineTypeDraw(22, 30, 20, 0x1234);
    EXPECT_EQ(e.patternCounter, counter);
    // The colour is part of the comparison: the same pixel in another colour is drawn and counted.
    e.LineTypeDraw(22, 30, 20, 0x0000);
    EXPECT_EQ(e.patternCounter, counter + 1);
}

TEST_P(PlotPrimitives, RunsDrawOnlyHorizontalAndVerticalLinesWithBothEnds) {
    // The ends may come in either order; here the run goes from row 9 up to row 3.
    e.LineNHV(5, 9, 5, 3, 0x0000, 0);
    Pixels column;
    for (int y = 3; y <= 9; ++y)
        column.insert({5, y});
    EXPECT_EQ(drawn(b, GraphLayerGraph), column);
    b.ClearBitmap();
    // A slanted line is ignored, not approximated.
    e.LineNHV(10, 10, 12, 14, 0x0000, 0);
    EXPECT_TRUE(drawn(b, GraphLayerGraph).empty());
    e.LineNHV(10, 10, 10, 10, 0x0000, 0);
    EXPECT_EQ(drawn(b, GraphLayerGraph), (Pixels{{10, 10}}));
    // A thick run is a 3-wide band one pixel beyond each end.
    b.ClearBitmap();
    e.thickLines = 1;
    e.LineNHV(20, 20, 24, 20, 0x0000, 0);
    e.thickLines = 0;
    // Columns 19 to 25 by rows 19 to 21.
    EXPECT_EQ(drawn(b, GraphLayerGraph).size(), 7u * 3u);
    // The dashed run counts the band's extra pixels too.
    b.ClearBitmap();
    e.patternCounter = 0;
    e.LineNHV(50, 60, 50, 70, 0x0000, 2); // rows 58..72 at counters 0..14
    EXPECT_EQ(e.patternCounter, 15);
    Pixels dashes;
    // Counters 0, 1, 9 and 10 start from row 58. Each gives a single row five pixels wide, not the
    // 5 by 5 block that a dashed LineN draws.
    for (int y : {58, 59, 67, 68})
        for (int x = 48; x <= 52; ++x)
            dashes.insert({x, y});
    EXPECT_EQ(drawn(b, GraphLayerGraph), dashes);
    // Vertical runs keep the row parity of style 7 and draw style 8 solid.
    b.ClearBitmap();
    e.LineNHV(30, 10, 30, 13, 0x0000, 7);
    e.LineNHV(40, 10, 40, 13, 0x0000, 8);
    // Style 7 keeps the odd rows only, which is why it drew nothing on row 30 in the pixel test.
    // Style 8 skips pixels there but not in a vertical run.
    EXPECT_EQ(drawn(b, GraphLayerGraph), (Pixels{{30, 11}, {30, 13}, {40, 10}, {40, 11}, {40, 12}, {40, 13}}));
}

TEST_P(PlotPrimitives, OverlappingInequalitiesShareThePixelsByPattern) {
    // Five different colours, so that the value in a layer tells which call wrote it.
    const unsigned short c1 = 0x633F, c2 = 0xF986, c3 = 0x0660, c4 = 0xF99B, c5 = 0x0001;
    e.plotTarget = 1;
    // (4, 0): x + y even, m = 1.
    e.LineTypeDraw(4, 0, 10, c1);
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern1, 4, 0), c1);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 4, 0), 0xFFFF) << "the first inequality only on odd pixels";
    e.LineTypeDraw(4, 0, 11, c2);
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern2, 4, 0), c2);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 4, 0), c2);
    e.LineTypeDraw(4, 0, 12, c3);
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern3, 4, 0), c3);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 4, 0), c1) << "m = 1 shows the first inequality";
    e.LineTypeDraw(4, 0, 13, c4);
    // The fourth layer records 0 here, not the colour, while the fill layer gets the colour
    // itself.
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern4, 4, 0), 0);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 4, 0), c4) << "(even, even) shows the colour drawn";
    // The sixth inequality of a union: black and white blocks.
    e.LineTypeDraw(4, 0, 14, c5);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 4, 0), 0x0000);
    e.LineTypeDraw(4, 0, 14, c1); // same pixel, other colour: drawn again
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 4, 0), 0x0000);

    // A code looks only at its own layers: the second inequality overwrites
    // layer 2 however many are recorded.
    e.LineTypeDraw(4, 0, 11, c5);
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern2, 4, 0), c5);
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern3, 4, 0), c3);

    // Third inequality on a fresh pixel draws on even pixels.
    e.LineTypeDraw(6, 2, 12, c3);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 6, 2), c3);
    // A code records in the first free layer it looks at. On this empty pixel that is layer 1; at
    // (4, 0) layers 1 and 2 were taken, so the same code used layer 3.
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern1, 6, 2), c3);
}

TEST_P(PlotPrimitives, HistogramBarReachesDownToTheAxis) {
    // Yotoi returns a status and hands back the pixel row of the value 0, the axis the bar stands
    // on.
    int base = -1;
    ASSERT_EQ(e.Yotoi(base, BcdOf("0")), 0u);
    e.Histgram(100, base - 20, 0, 104, 0, 0x0660);
    Pixels bar;
    for (int y = base - 20; y <= base; ++y)
        for (int x = 100; x <= 104; ++x)
            bar.insert({x, y});
    EXPECT_EQ(drawn(b, GraphLayerGraph), bar);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 102, base - 10), 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 100, base - 10), 0x0000) << "black outline";
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 102, base), 0x0000);
    // An end left of the area runs beyond the edge; an undefined end draws nothing.
    b.ClearBitmap();
    e.Histgram(50, base - 20, 0x800, 60, 0, 0x0660);
    // With the 0x800 flag the 50 is not used as the left end: column 1 already has the bar's
    // colour, not the outline's.
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 1, base - 10), 0x0660);
    b.ClearBitmap();
    e.Histgram(50, base - 20, 0x2000, 60, 0, 0x0660);
    e.Histgram(50, base - 20, 0x1000, 60, 0, 0x0660);
    EXPECT_TRUE(drawn(b, GraphLayerGraph).empty());
}

TEST_P(PlotPrimitives, LeadingCursorRunsAheadOfThePen) {
    const KitRect r = e.GraphDispLeadingCursor(100, 50, 0xF986);
    ASSERT_NE(w.window->leadingCursor, nullptr);
    // The rectangle reaches nine pixels to each side of the point, 100 - 9 = 91 to 100 + 9 = 109,
    // and is in screen coordinates.
    EXPECT_EQ(r.left - b.fullRect.left, 91);
    EXPECT_EQ(r.right - b.fullRect.left, 109);
    EXPECT_EQ(r.top - b.fullRect.top, 41);
    EXPECT_EQ(r.bottom - b.fullRect.top, 59);
    EXPECT_EQ(w.window->leadingCursor->fullRect.left, r.left);
    EXPECT_EQ(w.window->leadingCursor->parent, &b);
    // It shows the cross of the cursor mark in its colour, the point ringed
    // in white, the corners left as they were.
    {
        // Has to be read before the cursor is drawn, as the corner is compared with it afterwards.
        const unsigned short before = screen.kit.At(r.left, r.top);
        screen.kit.screen->Invalidate(r);
        w.window->leadingCursor->Draw();
        EXPECT_EQ(screen.kit.At(r.left + 9, r.top + 9), 0xF986) << "centre";
        EXPECT_EQ(screen.kit.At(r.left + 6, r.top + 9), 0xFFFF) << "ring";
        EXPECT_EQ(screen.kit.At(r.left, r.top + 9), 0xF986) << "left arm";
        EXPECT_EQ(screen.kit.At(r.left + 9, r.top), 0xF986) << "top bar";
        EXPECT_EQ(screen.kit.At(r.left, r.top), before) << "corner";
    }
    KitThing* first = w.window->leadingCursor;
    // A second call moves the existing cursor: the same object now starts at 120 - 9 = 111.
    e.GraphDispLeadingCursor(120, 60, 0xF986);
    EXPECT_EQ(w.window->leadingCursor, first) << "at most one";
    EXPECT_EQ(e.leadingCursorRect.left - b.fullRect.left, 111);
    e.GraphPopLeadingCursor();
    EXPECT_EQ(w.window->leadingCursor, nullptr);
    // The old pointer is only compared, never followed, because the cursor may no longer exist.
    EXPECT_EQ(b.first == nullptr || b.first != first, true);
}

TEST_P(PlotPrimitives, BoxesAndTheCursorMark) {
    // A box of zero width shrinks to a line of five pixels.
    e.Box(5, 5, 5, 9, 0x0000, 1);
    Pixels line;
    for (int y = 5; y <= 9; ++y)
        line.insert({5, y});
    EXPECT_EQ(drawn(b, GraphLayerGraph), line);
    b.ClearBitmap();
    e.Box(10, 10, 13, 12, 0x0000, 0);
    // The outline of a 4 by 3 box: 12 pixels less the 2 inside. With a last argument of 1 the box
    // is filled.
    EXPECT_EQ(drawn(b, GraphLayerGraph).size(), 10u);
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 11, 11), 0xFFFF);
    b.ClearBitmap();
    e.Box(10, 10, 12, 12, 0x0000, 1);
    EXPECT_EQ(drawn(b, GraphLayerGraph), square(11, 11, 1));

    // DrawCursorSub takes screen coordinates, so the window's corner is added here.
    const int cx = b.fullRect.left + 60, cy = b.fullRect.top + 60;
    e.DrawCursorSub(cx, cy, 0x0000);
    EXPECT_EQ(screen.kit.At(cx, cy), 0x0000);          // centre of the cross
    EXPECT_EQ(screen.kit.At(cx - 3, cy), 0xFFFF);      // the white ring
    EXPECT_EQ(screen.kit.At(cx - 9, cy), 0x0000);      // left arm
    EXPECT_EQ(screen.kit.At(cx - 9, cy - 9), 0xFFFF);  // corner left untouched
    EXPECT_EQ(screen.kit.At(cx + 3, cy - 9), 0x0000);  // top bar
}
