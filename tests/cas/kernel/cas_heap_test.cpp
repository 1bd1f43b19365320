#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "cas/support/CasFixture.h"
#include "cas/kernel/Modes.h"

namespace {

bool inRegion(const MemPool& pool, const void* p) { return MemPoolContains(&pool, p) != 0; }
const MemPool& linkPool() { return g_cas.heap.linkPool; }
const MemPool& nodePool() { return g_cas.heap.nodePool; }
bool inBlock(const void* p) {
    auto* c = static_cast<const char*>(p);
    return c >= static_cast<const char*>(CAS_HEAP) && c < static_cast<const char*>(CAS_HEAP) + CAS_HEAP_SIZE;
}

} // namespace

// These tests look at the heap's own cells, so the checked mode a whole
// run may ask for is off for them (a test of that mode turns it on itself).
class CasHeapTest : public CasTest {
protected:
    void SetUp() override {
        heap_set_checked(false);
        CasTest::SetUp();
    }
};

TEST_F(CasHeapTest, SizesPickTheirPool) {
    struct Case { size_t size; int pool; }; // 0 link, 1 node, 2 general
    const Case cases[] = {{0, 0}, {1, 0}, {16, 0}, {17, 1}, {24, 1}, {25, 2}, {4000, 2}};
    for (const Case& c : cases) {
        void* p = do_malloc(c.size);
        EXPECT_TRUE(inBlock(p)) << c.size;
        EXPECT_EQ(inRegion(linkPool(), p), c.pool == 0) << c.size;
        EXPECT_EQ(inRegion(nodePool(), p), c.pool == 1) << c.size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u) << c.size;
    }
}

TEST_F(CasHeapTest, PoolCapacitiesAndOverflowToGeneralHeap) {
    std::vector<void*> cells;
    for (int i = 0; i < 6144; ++i) {
        cells.push_back(do_malloc(16));
        ASSERT_TRUE(inRegion(linkPool(), cells.back())) << i;
    }
    void* extra = do_malloc(16);
    EXPECT_FALSE(inRegion(linkPool(), extra));
    EXPECT_TRUE(inBlock(extra));
    do_free(extra);
    // It went back to the general heap, not onto the pool's free list.
    EXPECT_EQ(g_cas.heap.linkPool.freeList, nullptr);
    do_free(cells[100]);
    EXPECT_EQ(do_malloc(8), cells[100]);

    int nodes = 0;
    while (inRegion(nodePool(), do_malloc(24))) ++nodes;
    EXPECT_EQ(nodes, 13653);
}

TEST_F(CasHeapTest, WholeHeapResetAndTheDocumentFlag) {
    void* first = do_malloc(16);
    void* big = do_malloc(100000);
    do_malloc(16);
    alg_set_graph_calc_ok();
    do_free_all();
    EXPECT_EQ(alg_get_graph_calc_ok(), 0);
    EXPECT_EQ(do_malloc(16), first);
    EXPECT_EQ(do_malloc(100000), big);

    IseZetFlagOn();
    do_free_all();
    EXPECT_NE(do_malloc(16), first);  // nothing was given back
    do_free_all_fast();
    EXPECT_EQ(do_malloc(16), first);
    IseZetFlagOff();
}

TEST_F(CasHeapTest, BindingErrors) {
    EXPECT_EQ(alg_run_guarded([] { malloc_init(); }), 4);
    void* saved = CAS_HEAP;
    malloc_ini();
    CAS_HEAP = nullptr;
    EXPECT_EQ(alg_run_guarded([] { malloc_init(); }), 250);
    EXPECT_STREQ(g_cas.errors.errorMessage, "Failed to allocate h");
    CAS_HEAP = saved;
    malloc_init();
    do_free_all();
    EXPECT_TRUE(inBlock(do_malloc(16)));
}

TEST_F(CasHeapTest, ExhaustionRaisesInsufficientMemory) {
    int blocks = 0;
    const int rc = alg_run_guarded([&] {
        for (;;) {
            do_malloc(50000);
            ++blocks;
        }
    });
    EXPECT_EQ(rc, 4);
    // 1 MiB less the two pools holds 12 blocks of 50,000 bytes.
    EXPECT_EQ(blocks, 12);
    EXPECT_EQ(alg_run_guarded([] { do_malloc(CAS_HEAP_SIZE + 1); }), 4);
}

TEST_F(CasHeapTest, FreedNeighboursMergeAndTheTopGrowsInPlace) {
    char* a = static_cast<char*>(do_malloc(1000));
    char* b = static_cast<char*>(do_malloc(1000));
    char* c = static_cast<char*>(do_malloc(1000));
    do_free(a);
    do_free(b);
    EXPECT_EQ(do_malloc(2000), a);  // a and b merged into one block

    std::memset(c, 0x5A, 1000);
    char* grown = static_cast<char*>(do_realloc(c, 8000));
    EXPECT_EQ(grown, c);  // c borders the top area
    EXPECT_EQ(grown[999], 0x5A);
    EXPECT_EQ(do_realloc(grown, 500), grown);
}

TEST_F(CasHeapTest, ReallocKeepsContents) {
    auto* cell = static_cast<unsigned char*>(do_malloc(12));
    EXPECT_EQ(do_realloc(cell, 16), cell);  // still fits the link cell
    for (int i = 0; i < 16; ++i) cell[i] = static_cast<unsigned char>(i);
    auto* moved = static_cast<unsigned char*>(do_realloc(cell, 200));
    EXPECT_FALSE(inRegion(linkPool(), moved));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(moved[i], i);
    EXPECT_EQ(g_cas.heap.linkPool.freeList, cell);  // the cell went back to its pool

    auto* x = static_cast<unsigned char*>(do_malloc(300));
    do_malloc(300);  // keeps x away from the top area
    for (int i = 0; i < 300; ++i) x[i] = static_cast<unsigned char>(i * 7);
    auto* y = static_cast<unsigned char*>(do_realloc(x, 3000));
    for (int i = 0; i < 300; ++i) ASSERT_EQ(y[i], static_cast<unsigned char>(i * 7));
}

// Random allocations, resizes and frees with every block's bytes checked
// keep the allocator's bookkeeping honest.
TEST_F(CasHeapTest, RandomWorkloadKeepsEveryBlockIntact) {
    struct Block { unsigned char* p; size_t size; unsigned char fill; };
    std::vector<Block> live;
    std::mt19937 rng(12345);
    auto check = [](const Block& b) {
        for (size_t i = 0; i < b.size; ++i)
            if (b.p[i] != b.fill) return false;
        return true;
    };
    for (int step = 0; step < 20000; ++step) {
        const unsigned op = rng() % 10;
        if (op < 5 || live.empty()) {
            const size_t size = rng() % 3 == 0 ? 1 + rng() % 24 : 1 + rng() % 3000;
            auto* p = static_cast<unsigned char*>(do_malloc(size));
            const auto fill = static_cast<unsigned char>(rng());
            std::memset(p, fill, size);
            live.push_back({p, size, fill});
        } else if (op < 8) {
            const size_t i = rng() % live.size();
            ASSERT_TRUE(check(live[i])) << step;
            do_free(live[i].p);
            live.erase(live.begin() + static_cast<long>(i));
        } else {
            Block& b = live[rng() % live.size()];
            ASSERT_TRUE(check(b)) << step;
            const size_t size = 1 + rng() % 4000;
            b.p = static_cast<unsigned char*>(do_realloc(b.p, size));
            if (size > b.size) std::memset(b.p + b.size, b.fill, size - b.size);
            b.size = size;
        }
        if (live.size() > 250) {
            for (const Block& b : live) ASSERT_TRUE(check(b)) << step;
            for (const Block& b : live) do_free(b.p);
            live.clear();
        }
    }
    for (const Block& b : live) ASSERT_TRUE(check(b));
}

TEST_F(CasHeapTest, MemoryHelpers) {
    unsigned char buf[12];
    std::memset(buf, 0xFF, sizeof buf);
    do_memzero(buf, 65536 + 7);  // a 16-bit count: 7 bytes
    for (int i = 0; i < 12; ++i) EXPECT_EQ(buf[i], i < 7 ? 0 : 0xFF) << i;
    const char src[] = "abcdef";
    char dst[8] = {};
    EXPECT_EQ(do_memcpy(dst, src, 7), dst);
    EXPECT_STREQ(dst, "abcdef");
}

// Guards the heap against a block freed twice and a pointer that is no
// block: both are refused and counted, so that the cell or block is not
// handed out twice afterwards (a second free used to put it on its list
// twice, and the bins of the general heap broke).
TEST_F(CasHeapTest, SecondFreesAreRefused) {
    const unsigned before = heap_refused_frees();
    for (size_t size : {16, 24, 200}) {
        void* p = do_malloc(size);
        do_free(p);
        do_free(p);
        void* a = do_malloc(size);
        void* b = do_malloc(size);
        EXPECT_NE(a, b) << size;
        char* inside = static_cast<char*>(a) + 8;
        do_free(inside);
        do_free(a);
        do_free(b);
    }
    EXPECT_EQ(heap_refused_frees(), before + 6);
}

// A reset forgets every block wherever it lies, from the pools to the far
// end of the general heap: a free of one handed out before it is refused.
// The second round frees after a reset that follows a busy line again.
TEST_F(CasHeapTest, ResetForgetsEveryLiveBlock) {
    for (int round = 0; round < 2; ++round) {
        std::vector<void*> blocks;
        for (size_t size : {8, 24, 200, 2000})
            for (int i = 0; i < 40; ++i) blocks.push_back(do_malloc(size));
        blocks.push_back(do_malloc(400000));
        blocks.push_back(do_malloc(64));  // past the large block
        const unsigned before = heap_refused_frees();
        do_free_all();
        for (void* p : blocks) do_free(p);
        EXPECT_EQ(heap_refused_frees(), before + blocks.size()) << round;
        void* again = do_malloc(64);
        do_free(again);
        EXPECT_EQ(heap_refused_frees(), before + blocks.size()) << round;
    }
}

// Guards the release of what abandoned work left on the heap: every block
// handed out since the mark and still in use goes back, and nothing else
// (blocks from before it, in use or freed and handed out again, keep their
// bytes and can still be freed once). The heap has room again for what the
// abandoned work held. In the checked mode too, where the address
// sanitizer would see a block from before the mark freed.
TEST_F(CasHeapTest, ReleaseSinceAMarkGivesBackOnlyLaterBlocks) {
    for (const bool checked : {false, true}) {
        do_free_all();
        heap_set_checked(checked);
        struct Block {
            unsigned char* p;
            size_t size;
        };
        std::vector<Block> kept;
        for (size_t size : {8, 24, 200, 2000}) kept.push_back({static_cast<unsigned char*>(do_malloc(size)), size});
        void* freedLater = do_malloc(3000);  // next to the top area
        const CasHeapMark mark = heap_mark();
        do_free(freedLater);
        // A block from before the mark, freed and handed out again, is in
        // use at both moments and stays (the host allocator of the checked
        // mode may hand out another).
        auto* reused = static_cast<unsigned char*>(do_malloc(3000));
        const bool same = reused == freedLater;
        if (!checked) {
            EXPECT_TRUE(same);
        }
        std::vector<void*> taken;
        if (!same) taken.push_back(reused);
        for (size_t size : {8, 24, 200, 2000, 400000}) taken.push_back(do_malloc(size));
        do_free(do_malloc(16));  // taken and given back before the release
        for (const Block& b : kept) std::memset(b.p, 0xA5, b.size);
        if (same) std::memset(reused, 0x3C, 3000);
        const unsigned refused = heap_refused_frees();
        heap_release_since(mark);
        EXPECT_EQ(heap_refused_frees(), refused) << (checked ? "checked" : "");
        for (const Block& b : kept)
            for (size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.p[i], 0xA5) << b.size << (checked ? " checked" : "");
        for (int i = 0; same && i < 3000; ++i) ASSERT_EQ(reused[i], 0x3C) << (checked ? "checked" : "");
        const unsigned before = heap_refused_frees();
        for (void* p : taken) do_free(p);
        EXPECT_EQ(heap_refused_frees(), before + taken.size()) << (checked ? "checked" : "");
        // The large block's room is free again: two of its size fit no more
        // beside the pools.
        EXPECT_EQ(alg_run_guarded([] { do_free(do_malloc(400000)); }), 0) << (checked ? "checked" : "");
        for (const Block& b : kept) do_free(b.p);
        if (same) do_free(reused);
        EXPECT_EQ(heap_refused_frees(), before + taken.size()) << (checked ? "checked" : "");
        heap_set_checked(false);
    }
}
