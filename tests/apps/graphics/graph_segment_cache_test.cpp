// The packed screen polyline of a drawn curve: pools, segments, redraw,
// picking and highlighting.
#include "WorldWindowFixture.h"

#include <string>

#include "apps/graphics/GraphSegmentCache.h"

using namespace planetest;

namespace {

// Writes the stored segments out as text in walking order, so one comparison covers their number,
// order and ends. An empty cache gives an empty string.
std::string Segments(GraphSegmentCache& c) {
    std::string s;
    QDLine l;
    for (bool more = c.FirstSegment(l); more; more = c.NextSegment(l))
        s += "(" + std::to_string(l.start.x) + "," + std::to_string(l.start.y) + ")-(" + std::to_string(l.end.x) +
             "," + std::to_string(l.end.y) + ") ";
    return s;
}

TEST(SegmentCache, SegmentsJoinIntoPolylinesAndJumpsStartNewOnes) {
    GraphSegmentCache c;
    EXPECT_TRUE(c.empty);
    EXPECT_TRUE(c.Add(QDPoint(1, 2), QDPoint(3, 4)));
    // Starts where the last segment ended, so only the new end point is stored. Three points fill
    // words 0 to 2, and writePosition names the last word written.
    EXPECT_TRUE(c.Add(QDPoint(3, 4), QDPoint(5, 6)));
    EXPECT_EQ(c.writePosition, 2) << "three words";
    // A start that differs from the last point begins a new polyline and takes two words, 3 and 4.
    // Only word 3 is a start point, and 5 lies past the end.
    EXPECT_TRUE(c.Add(QDPoint(7, 8), QDPoint(9, 9)));
    EXPECT_EQ(Segments(c), "(1,2)-(3,4) (3,4)-(5,6) (7,8)-(9,9) ");
    EXPECT_TRUE(c.IsStartPoint(GSCIndex{0, 3}));
    EXPECT_FALSE(c.IsStartPoint(GSCIndex{0, 4}));
    EXPECT_FALSE(c.IsStartPoint(GSCIndex{0, 5}));
    QDPoint p;
    EXPECT_FALSE(c.GetPoint(GSCIndex{1, 0}, p));
    EXPECT_FALSE(c.GetPoint(GSCIndex{0, -1}, p));

    // A coordinate keeps 15 bits with its sign, from -16384 to 16383. Values outside wrap around:
    // 20000 - 32768 = -12768.
    const struct {
        short x, y, rx, ry;
    } coords[] = {{-1, -2, -1, -2}, {20000, 5, -12768, 5}, {16383, -16384, 16383, -16384}};
    for (const auto& k : coords) {
        GraphSegmentCache one;
        ASSERT_TRUE(one.Add(QDPoint(k.x, k.y), true));
        ASSERT_TRUE(one.GetPoint(GSCIndex{0, 0}, p));
        EXPECT_EQ(p, QDPoint(k.rx, k.ry)) << k.x << "," << k.y;
    }
}

TEST(SegmentCache, PoolsFillReuseAndTrim) {
    GraphSegmentCache c;
    // A pool holds 256 points, so the last of these 257 opens a second one. Being one polyline,
    // they make 256 segments.
    for (int i = 0; i < 257; ++i) ASSERT_TRUE(c.Add(QDPoint(i, 0), i == 0));
    EXPECT_EQ(c.PoolCount(), 2);
    QDLine l;
    int n = 0;
    bool crossed = false;
    for (bool more = c.FirstSegment(l); more; more = c.NextSegment(l), ++n)
        crossed |= l.start.x == 255 && l.end.x == 256;
    EXPECT_EQ(n, 256);
    EXPECT_TRUE(crossed) << "a segment runs across the pool boundary";

    for (int i = 257; i < 3 * 256; ++i) ASSERT_TRUE(c.Add(QDPoint(i, 0), false));
    EXPECT_EQ(c.PoolCount(), 3);
    c.Reset();
    EXPECT_TRUE(c.empty);
    EXPECT_EQ(Segments(c), "");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(c.Add(QDPoint(i, 1), i == 0));
    EXPECT_EQ(c.writePool, 0);
    EXPECT_EQ(c.PoolCount(), 3) << "a reset keeps its pools";
    // Trimming drops the unused pools and cuts the first down to its ten points. It is then full,
    // so the next point needs a second pool.
    c.Trim();
    ASSERT_EQ(c.PoolCount(), 1);
    EXPECT_EQ(c.PoolCapacity(0), 10);
    EXPECT_TRUE(c.Add(QDPoint(10, 1), false)) << "a trimmed cache grows again";
    EXPECT_EQ(c.PoolCount(), 2);
}

TEST(SegmentCache, AFullCacheRefusesWithoutChange) {
    GraphSegmentCache c;
    // Fills the limit of 100 pools with 25600 points. After that both forms of Add must fail and
    // leave the write position where it was.
    for (int i = 0; i < 100 * 256; ++i) ASSERT_TRUE(c.Add(QDPoint(i % 300, i / 300), false));
    EXPECT_EQ(c.CreatePool(), -1);
    const int pool = c.writePool, position = c.writePosition;
    EXPECT_FALSE(c.Add(QDPoint(1, 1), true));
    EXPECT_FALSE(c.Add(QDPoint(2, 2), QDPoint(3, 3)));
    EXPECT_EQ(c.writePool, pool);
    EXPECT_EQ(c.writePosition, position);
    // Pools are numbered 0 to 99, so both of these calls are ignored.
    c.DeletePool(100);
    c.DeletePool(-1);
    EXPECT_EQ(c.PoolCount(), 100);
    // Unlike Reset, Clear gives up the pools too, and the cache can be filled again.
    c.Clear();
    EXPECT_EQ(c.PoolCount(), 0);
    EXPECT_TRUE(c.Add(QDPoint(1, 1), true));
}

TEST(SegmentCache, DrawsPicksAndHighlightsWithoutTheCurve) {
    WorldWindowFixture fx;
    auto w = fx.Isotropic();
    const KitRect& client = fx.window->clientRect;
    GraphSegmentCache c;
    const short y = static_cast<short>(client.top + 70);
    c.Add(QDPoint(static_cast<short>(client.left + 20), y), QDPoint(static_cast<short>(client.left + 120), y));
    EXPECT_TRUE(c.IntersectsInterval(QDRect(client.left + 50, y - 2, client.left + 54, y + 2)));
    EXPECT_FALSE(c.IntersectsInterval(QDRect(client.left + 50, y + 3, client.left + 54, y + 6)));
    EXPECT_FALSE(c.IntersectsInterval(QDRect(client.left + 150, y - 2, client.left + 154, y + 2)));
    fx.Pass([&] { c.Draw(w.get(), WorldWindowFixture::kInk); });
    // Both end pixels are drawn: 20 to 120 is 101 pixels.
    EXPECT_EQ(fx.Ink(client.left + 20, y, client.left + 120, y), 101);
    EXPECT_EQ(fx.InkOutsideClient(), 0);

    // Nine segments get handles on segments 2, 5 and 8; three get three.
    for (int n : {9, 3}) {
        GraphSegmentCache h;
        for (int i = 0; i < n; ++i)
            h.Add(QDPoint(static_cast<short>(client.left + 10 + 20 * i), y),
                  QDPoint(static_cast<short>(client.left + 30 + 20 * i), y));
        // A fresh frame buffer for each round, so that marks from the nine segments cannot be
        // counted among the three.
        WorldWindowFixture paper;
        auto pw = paper.Isotropic();
        paper.Pass([&] { h.Highlight(pw.get(), true); });
        std::string marked;
        // Segment i runs from 10 + 20·i to 30 + 20·i, so this samples its middle, where a handle
        // lights the pixel.
        for (int i = 0; i < n; ++i)
            if (paper.Lit(client.left + 20 + 20 * i, y)) marked += std::to_string(i);
        EXPECT_EQ(marked, n == 9 ? "258" : "012") << n;
    }
}

} // namespace
