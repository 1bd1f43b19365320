/*
 * Opens graph windows over a test screen and checks how their layers start, which layer a drawing
 * target picks, where a pixel write lands and what clearing leaves behind. The screen and the view
 * window memory are made before the window, so both outlive it. Expected frame buffer positions
 * are worked out from the window's own rectangle.
 */
#include "GraphTestSupport.h"

using graphtest::BcdOf;
using graphtest::TextOf;
using graphtest::Screen;
using graphtest::ViewWindowMemory;
using graphtest::Window;

TEST(GraphBitmapWindow, LayersAreWhiteAndGraphSized) {
    for (bool sideways : {false, true}) {
        Screen screen(sideways);
        ViewWindowMemory memory;
        Window w(screen, false);
        GraphBitmapWindow& b = w.bitmap();
        for (int i = 0; i < GraphLayerCount; ++i) {
            ASSERT_NE(b.layers[i], nullptr);
            EXPECT_EQ(b.layers[i]->width, KIT_VIRTUAL_XSIZE - 9);
            EXPECT_EQ(b.layers[i]->height, KIT_VIRTUAL_YSIZE - 127);
            // The bottom right pixel is the last of the layer, so white here shows that the fill
            // reaches the end.
            EXPECT_EQ(b.LayerPixel(i, b.LayerWidth() - 1, b.LayerHeight() - 1), 0xFFFF);
        }
        EXPECT_NE(b.pointPool, nullptr);
        EXPECT_EQ(b.LayerPixel(GraphLayerGraph, b.LayerWidth(), 0), 0xFFFF);
    }
}

TEST(GraphBitmapWindow, DrawingTargetsNameTheirLayers) {
    Screen screen(false);
    ViewWindowMemory memory;
    Window w(screen, false);
    GraphBitmapWindow& b = w.bitmap();
    // Targets 0 to 7 pick a layer each; 8 and -1 lie outside that range and fall back to the graph
    // layer, as target 0 does.
    const std::pair<int, int> cases[] = {{0, GraphLayerGraph},        {1, GraphLayerFill},
                                         {2, GraphLayerAxes},         {3, GraphLayerFirstMarker},
                                         {4, GraphLayerMark},         {5, GraphLayerHighlight},
                                         {6, GraphLayerSecondMarker}, {7, GraphLayerShade},
                                         {8, GraphLayerGraph},        {-1, GraphLayerGraph}};
    for (auto [target, layer] : cases)
        EXPECT_EQ(b.TargetLayer(target), b.layers[layer]) << target;
}

TEST(GraphBitmapWindow, PutPixelReachesTheFrameBufferInsideTheWindowOnly) {
    Screen screen(false);
    ViewWindowMemory memory;
    Window w(screen, false);
    GraphBitmapWindow& b = w.bitmap();
    const KitRect r = b.fullRect;
    b.PutPixel(10, 20, 0x1234);
    EXPECT_EQ(screen.kit.At(r.left + 10, r.top + 20), 0x1234);
    b.PutPixel(-1, 20, 0x1234);
    EXPECT_EQ(screen.kit.At(r.left - 1, r.top + 20), 0xFFFF);
    // The rectangle includes its right edge, so this is the first column outside: left + (right -
    // left + 1) is right + 1, which must stay white.
    b.PutPixel(r.right - r.left + 1, 0, 0x1234);
    EXPECT_EQ(screen.kit.At(r.right + 1, r.top), 0xFFFF);
}

// Clearing the window empties the point pool (trace and G-Solve walk only
// what the next drawing puts there), from its first word to its last, and
// the emptied pool takes records again.
TEST(GraphBitmapWindow, ClearingEmptiesThePointPoolWhichTakesRecordsAgain) {
    Screen screen(false);
    ViewWindowMemory memory;
    Window w(screen, false);
    GraphBitmapWindow& b = w.bitmap();
    ASSERT_NE(b.pointPool, nullptr);
    const int words[] = {0, kGraphPointPoolWords / 2, kGraphPointPoolWords - 1};
    for (int round = 0; round < 2; ++round) {
        for (int i : words)
            b.pointPool[i] = 0x1234 + i;
        // Read back before clearing, so the zeros found afterwards are the work of ClearBitmap.
        for (int i : words)
            EXPECT_EQ(b.pointPool[i], 0x1234 + i) << i;
        b.ClearBitmap();
        for (int i : words)
            EXPECT_EQ(b.pointPool[i], 0) << round << " " << i;
    }
}
