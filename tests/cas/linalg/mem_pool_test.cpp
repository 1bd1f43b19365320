#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "cas/linalg/MemPool.h"

namespace {
std::vector<void*> g_regions;
void* poolTestAlloc(size_t size) {
    g_regions.push_back(std::malloc(size));
    return g_regions.back();
}
void* poolTestRefuse(size_t) { return nullptr; }

// Gives the test regions back whatever the test's outcome.
class MemPoolTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (void* r : g_regions) std::free(r);
        g_regions.clear();
    }
};
} // namespace

// Guards the order of hand-out: fresh slots in address order up to the
// last whole object, then freed ones last-freed first, then none.
TEST_F(MemPoolTest, HandsOutWholeObjectsThenFreedOnes) {
    MemPool pool;
    MemPoolInit(&pool, 24);
    EXPECT_EQ(MemPoolAllocObject(&pool), nullptr);  // no region yet
    MemPoolAlloc(&pool, 100, poolTestAlloc);       // room for 4 objects
    char* start = pool.start;
    EXPECT_EQ(pool.last, start + 76);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(MemPoolAllocObject(&pool), start + 24 * i);
    EXPECT_EQ(pool.bump, nullptr);
    EXPECT_EQ(MemPoolAllocObject(&pool), nullptr);
    MemPoolFreeObject(&pool, start + 24);
    MemPoolFreeObject(&pool, start + 48);
    EXPECT_EQ(MemPoolAllocObject(&pool), start + 48);
    EXPECT_EQ(MemPoolAllocObject(&pool), start + 24);
    EXPECT_EQ(MemPoolAllocObject(&pool), nullptr);
}

// Guards a block that holds its objects exactly, and a freed slot handed
// out again before the pool reports exhaustion.
TEST_F(MemPoolTest, ExactBlockAndReuse) {
    MemPool pool;
    MemPoolInit(&pool, 16);
    MemPoolAlloc(&pool, 48, poolTestAlloc);
    char* start = pool.start;
    EXPECT_EQ(MemPoolAllocObject(&pool), start);
    EXPECT_EQ(MemPoolAllocObject(&pool), start + 16);
    EXPECT_EQ(MemPoolAllocObject(&pool), start + 32);
    EXPECT_EQ(MemPoolAllocObject(&pool), nullptr);
    MemPoolFreeObject(&pool, start + 16);
    EXPECT_EQ(MemPoolAllocObject(&pool), start + 16);
    EXPECT_EQ(MemPoolAllocObject(&pool), nullptr);
}

// Guards the region: asked for once, kept when asked again, and a refused
// one leaves the pool empty.
TEST_F(MemPoolTest, RegionIsTakenOnce) {
    MemPool pool;
    MemPoolInit(&pool, 16);
    MemPoolAlloc(&pool, 64, poolTestAlloc);
    char* start = pool.start;
    MemPoolAlloc(&pool, 64, poolTestAlloc);
    EXPECT_EQ(pool.start, start);
    EXPECT_EQ(g_regions.size(), 1u);
    EXPECT_TRUE(MemPoolContains(&pool, start + 63));
    EXPECT_FALSE(MemPoolContains(&pool, start + 64));

    MemPool refused;
    MemPoolInit(&refused, 16);
    MemPoolAlloc(&refused, 64, poolTestRefuse);
    EXPECT_EQ(refused.start, nullptr);
    EXPECT_EQ(MemPoolAllocObject(&refused), nullptr);
}
