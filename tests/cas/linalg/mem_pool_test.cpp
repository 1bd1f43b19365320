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
} // namespace

TEST(MemPool, HandsOutWholeObjectsThenFreedOnes) {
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

    MemPoolAlloc(&pool, 100, poolTestAlloc);  // a pool with a region keeps it
    EXPECT_EQ(pool.start, start);
    EXPECT_TRUE(MemPoolContains(&pool, start + 99));
    EXPECT_FALSE(MemPoolContains(&pool, start + 100));
    for (void* r : g_regions) std::free(r);
    g_regions.clear();
}

TEST(MemPool, RefusedRegionLeavesThePoolEmpty) {
    MemPool pool;
    MemPoolInit(&pool, 16);
    MemPoolAlloc(&pool, 64, poolTestRefuse);
    EXPECT_EQ(pool.start, nullptr);
    EXPECT_EQ(MemPoolAllocObject(&pool), nullptr);
}
