// The graph layers' pixel memory: the layers share one white source, so a
// write must stay in the layer written (never reach the source or another
// layer), whitening must give white back in the range asked for and leave
// the rest, and every layer made afterwards must still start white.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "GraphTestSupport.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/graph/GraphPoints.h"

namespace {

bool AllBytes(const unsigned char* p, size_t from, size_t to, unsigned char value) {
    for (size_t i = from; i < to; ++i)
        if (p[i] != value) return false;
    return true;
}

// Which of the pages from p on are the process's own (written since they
// were mapped), from its page map; empty when the map cannot be read.
std::vector<bool> OwnPages(const void* p, size_t pages) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    std::vector<uint64_t> entries(pages);
    const int map = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (map < 0) return {};
    const off_t at = static_cast<off_t>(reinterpret_cast<uintptr_t>(p) / page * sizeof(uint64_t));
    const ssize_t got = pread(map, entries.data(), pages * sizeof(uint64_t), at);
    close(map);
    if (got != static_cast<ssize_t>(pages * sizeof(uint64_t))) return {};
    std::vector<bool> own(pages);
    for (size_t i = 0; i < pages; ++i) {
        const bool present = entries[i] >> 63 & 1, swapped = entries[i] >> 62 & 1, file = entries[i] >> 61 & 1;
        own[i] = swapped || (present && !file);
    }
    return own;
}

// Clearing a layer or the point pool between two drawings: the pages drawn
// into stay the layer's own (giving them back made the next drawing fault
// each one in again), while the pages never drawn into, read or not, take
// no memory of their own. (The pool's unwritten pages are not read here: a
// read maps the shared zero page, which the page map cannot tell from a
// page of the pool's own.)
TEST(GraphLayerPixels, ClearingWritesOnlyThePagesDrawnInto) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t layerBytes = 311 * 401 * 2;
    const size_t poolBytes = kGraphPointPoolWords * sizeof(int32_t);
    unsigned char* layer = GraphLayerPixelsNew(layerBytes);
    int32_t* pool = graphpool::NewBlock(kGraphPointPoolWords);
    ASSERT_TRUE(pool);
    if (OwnPages(layer, 1).empty()) GTEST_SKIP() << "no page map to read";
    struct Case {
        const char* name;
        unsigned char* memory;
        size_t bytes;
        unsigned char blank;
        bool readOthers;
        void (*clear)(unsigned char*, size_t);
    };
    const Case cases[] = {
        {"layer", layer, layerBytes, 0xFF, true, [](unsigned char* p, size_t n) { GraphLayerPixelsWhiten(p, n); }},
        {"point pool", reinterpret_cast<unsigned char*>(pool), poolBytes, 0, false,
         [](unsigned char* p, size_t) { graphpool::ZeroBlock(reinterpret_cast<int32_t*>(p), kGraphPointPoolWords); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t pages = (c.bytes + page - 1) / page;
        ASSERT_GE(pages, 40u);
        const size_t drawn[] = {1, 5, pages - 1};
        for (int pass = 0; pass < 2; ++pass) {
            c.memory[page + 7] = 0x12;
            c.memory[5 * page] = 0x34;
            c.memory[c.bytes - 1] = 0x56;
            if (c.readOthers) {
                unsigned sum = 0;
                for (size_t i = 10; i < 20; ++i) sum += c.memory[i * page + 100];
                EXPECT_EQ(sum, 10u * c.blank);
            }
            c.clear(c.memory, c.bytes);
            const std::vector<bool> own = OwnPages(c.memory, pages);
            ASSERT_EQ(own.size(), pages);
            for (size_t i = 0; i < pages; ++i)
                EXPECT_EQ(own[i], i == drawn[0] || i == drawn[1] || i == drawn[2]) << "page " << i << ", pass " << pass;
            for (size_t i : drawn)
                EXPECT_TRUE(AllBytes(c.memory, i * page, std::min(c.bytes, (i + 1) * page), c.blank)) << i;
            if (c.readOthers) {
                EXPECT_TRUE(AllBytes(c.memory, 0, c.bytes, c.blank));
            }
        }
    }
    GraphLayerPixelsDelete(layer);
    graphpool::DeleteBlock(pool, kGraphPointPoolWords);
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
