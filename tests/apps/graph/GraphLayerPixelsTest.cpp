// The graph layers' pixel memory: the layers share one white source, so a
// write must stay in the layer written (never reach the source or another
// layer), whitening must give white back in the range asked for and leave
// the rest, and every layer made afterwards must still start white.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "GraphTestSupport.h"
#include "apps/graph/GraphLayerPixels.h"

namespace {

bool AllBytes(const unsigned char* p, size_t from, size_t to, unsigned char value) {
    for (size_t i = from; i < to; ++i)
        if (p[i] != value) return false;
    return true;
}

// Sizes below and above the mapped size, one not a whole number of pages.
TEST(GraphLayerPixels, WritesStayInTheirLayerAndWhiteningRestores) {
    for (size_t bytes : {size_t(642), size_t(311 * 401 * 2), size_t(1 << 20)}) {
        SCOPED_TRACE(bytes);
        unsigned char* a = GraphLayerPixelsNew(bytes);
        unsigned char* b = GraphLayerPixelsNew(bytes);
        ASSERT_TRUE(AllBytes(a, 0, bytes, 0xFF));
        std::memset(a, 0x12, bytes);
        EXPECT_TRUE(AllBytes(b, 0, bytes, 0xFF));
        unsigned char* c = GraphLayerPixelsNew(bytes);
        EXPECT_TRUE(AllBytes(c, 0, bytes, 0xFF));

        // A part whitened: the rest keeps what was drawn.
        const size_t part = bytes / 2 + 3;
        GraphLayerPixelsWhiten(a, part);
        EXPECT_TRUE(AllBytes(a, 0, part, 0xFF));
        EXPECT_TRUE(AllBytes(a, part, bytes, 0x12));
        // The whole layer whitened, then drawn again.
        GraphLayerPixelsWhiten(a, bytes);
        EXPECT_TRUE(AllBytes(a, 0, bytes, 0xFF));
        a[bytes - 1] = 0x34;
        a[0] = 0x56;
        EXPECT_EQ(a[bytes - 1], 0x34);
        EXPECT_EQ(b[bytes - 1], 0xFF);
        EXPECT_EQ(b[0], 0xFF);
        GraphLayerPixelsDelete(a);
        GraphLayerPixelsDelete(b);
        GraphLayerPixelsDelete(c);
    }
    // Heap memory (a background picture) is released the same way.
    GraphLayerPixelsDelete(new unsigned char[16]);
    GraphLayerPixelsDelete(nullptr);
}

// A graph drawn in one window's layers and then cleared: white there, and
// never seen in a second window's layers; layers made afterwards start
// white.
TEST(GraphLayerPixels, WindowLayersDrawnAndCleared) {
    graphtest::Screen screen(false);
    graphtest::ViewWindowMemory memory;
    graphtest::Window first(screen, false);
    graphtest::Window second(screen, false);
    GraphBitmapWindow& a = first.bitmap();
    GraphBitmapWindow& b = second.bitmap();
    const size_t bytes = static_cast<size_t>(a.LayerStride()) * a.LayerHeight();
    for (int i = 0; i < GraphLayerCount; ++i)
        std::memset(a.layers[i]->data, 0x21, bytes);
    EXPECT_EQ(a.LayerPixel(GraphLayerAxes, 3, 4), 0x2121);
    for (int i = 0; i < GraphLayerCount; ++i)
        EXPECT_EQ(b.LayerPixel(i, a.LayerWidth() - 1, a.LayerHeight() - 1), 0xFFFF) << i;
    a.ClearBitmap();
    for (int i = 0; i < GraphLayerCount; ++i)
        EXPECT_TRUE(AllBytes(static_cast<const unsigned char*>(a.layers[i]->data), 0, bytes, 0xFF)) << i;
    std::memset(a.layers[GraphLayerGraph]->data, 0x43, bytes);
    a.ClearLayer(GraphLayerGraph);
    EXPECT_EQ(a.LayerPixel(GraphLayerGraph, 0, 0), 0xFFFF);
    // Layers made afterwards start from the shared white source untouched.
    // (Not a whole window: showing one may draw into its layers, depending
    // on the graph settings earlier tests left.)
    for (int i = 0; i < GraphLayerCount; ++i) {
        unsigned char* fresh = GraphLayerPixelsNew(bytes);
        EXPECT_TRUE(AllBytes(fresh, 0, bytes, 0xFF)) << i;
        GraphLayerPixelsDelete(fresh);
    }
}

} // namespace
