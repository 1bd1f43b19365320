/*
 * Checks a fixed block of point records that is filled through a moving cursor, with a header that
 * holds a curve's first record and its count. Adding and reserving advance the cursor, a full pool
 * is answered with 4 or a null pointer, and records already stored stay as they were. The step
 * counting of CountPoint is checked as well.
 */
#include "apps/graph/GraphPoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Pool {
    std::vector<_GRAPHPOINT> block = std::vector<_GRAPHPOINT>(GRAPH_POINT_RECORDS);
    // Initialised from block, so it must be declared after it; a copied Pool would still point
    // into the original's records.
    _GRAPHPOINT* next = block.data();
    const _GRAPHPOINT* end() const { return block.data() + block.size(); }
    int add(GRAPHPOINT_INFO& h, int x, int y, int out = 0, int style = 0) {
        return graphpool::AddPoint(next, end(), h, x, y, out, style);
    }
};

TEST(GraphPointPool, RepeatedPointsAreKeptOnceUnlessABreakSeparatesThem) {
    Pool pool;
    GRAPHPOINT_INFO h{};
    EXPECT_EQ(pool.add(h, 3, 4, 0, 7), 0);
    EXPECT_EQ(pool.add(h, 3, 4, 0, 8), 0);
    EXPECT_EQ(h.count, 1u);
    EXPECT_EQ(h.style, 7u); // the repeat changed nothing
    EXPECT_EQ(pool.add(h, 3, 4, 256), 0); // another side code is another point
    EXPECT_EQ(graphpool::AddTerminate(pool.next, pool.end(), h), 0);
    EXPECT_EQ(pool.add(h, 3, 4, 256), 0);
    // The records are the plain point, the point with code 256, the break, which takes a slot of
    // its own, and the 256 point again.
    ASSERT_EQ(h.count, 4u);
    EXPECT_EQ(h.first, pool.block.data());
    EXPECT_EQ(h.first[2].breakMark, 1);
    EXPECT_EQ(h.first[3].breakMark, 0);
    EXPECT_EQ(h.first[3].outFlags, 256);
    EXPECT_EQ(graphpool::FreeSize(pool.next, pool.end()), GRAPH_POINT_RECORDS - 4);
}

TEST(GraphPointPool, TheLastRecordFitsAndTheNextFailsKeepingTheOthers) {
    Pool pool;
    GRAPHPOINT_INFO h{};
    // Neighbouring k give different points, so none is dropped as a repeat and the pool really
    // fills up.
    for (int k = 0; k < GRAPH_POINT_RECORDS; ++k) ASSERT_EQ(pool.add(h, k % 300, k / 300), 0) << k;
    EXPECT_EQ(graphpool::FreeSize(pool.next, pool.end()), 0);
    EXPECT_EQ(pool.add(h, 1, 1), 4);
    // The failed add still moved the cursor one past the end, while the header's count stays.
    EXPECT_EQ(graphpool::FreeSize(pool.next, pool.end()), -1);
    EXPECT_EQ(graphpool::AddTerminate(pool.next, pool.end(), h), 4);
    EXPECT_EQ(h.count, static_cast<uint32_t>(GRAPH_POINT_RECORDS));
    EXPECT_EQ(h.first[GRAPH_POINT_RECORDS - 1].x, (GRAPH_POINT_RECORDS - 1) % 300);
    EXPECT_EQ(h.first[GRAPH_POINT_RECORDS - 1].y, (GRAPH_POINT_RECORDS - 1) / 300);
    // No pool at all is the same failure.
    _GRAPHPOINT* none = nullptr;
    GRAPHPOINT_INFO other{};
    EXPECT_EQ(graphpool::AddPoint(none, nullptr, other, 0, 0, 0, 0), 4);
    EXPECT_EQ(other.count, 0u);
}

TEST(GraphPointPool, ReservedRecordsAreFilledInPlace) {
    Pool pool;
    GRAPHPOINT_INFO h{};
    h.first = graphpool::Alloc(pool.next, pool.end(), 3);
    h.count = 3;
    ASSERT_EQ(h.first, pool.block.data());
    unsigned used = 0;
    EXPECT_EQ(graphpool::SetPoint(h, 1, 1, 0, &used), 0);
    EXPECT_EQ(graphpool::SetPoint(h, 1, 1, 0, &used), 0);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(graphpool::SetPoint(h, 2, 1, 0, &used), 0);
    EXPECT_EQ(graphpool::SetPoint(h, 3, 1, 0, &used), 0);
    EXPECT_EQ(graphpool::SetPoint(h, 4, 1, 0, &used), 4);
    EXPECT_EQ(used, 3u);
    // A reservation past the end fails but still moves the cursor.
    EXPECT_EQ(graphpool::Alloc(pool.next, pool.end(), GRAPH_POINT_RECORDS), nullptr);
    // Three records were in use, so the refused reservation leaves the cursor 3 past the end.
    EXPECT_EQ(graphpool::FreeSize(pool.next, pool.end()), -3);
}

TEST(GraphPointPool, CountPointCountsBothEnds) {
    struct Case {
        int a, b, step, n;
    };
    // From 0 to 5 by 2 gives 0, 2, 4 and then the end 5, so 4 points. A step of 0 or one leading
    // away from the end gives 1.
    const Case cases[] = {{5, 5, 1, 1}, {0, 4, 2, 3}, {4, 0, -2, 3}, {0, 5, 2, 4}, {0, 4, -1, 1}, {0, 4, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(CountPoint(c.a, c.b, c.step), c.n) << c.a << " " << c.b << " " << c.step;
}

} // namespace
