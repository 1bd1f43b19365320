/*
 * Draws polygons, patterned lines, disks, rings, ellipses and arcs through the kit's screen
 * object, then reads pixels back and compares them with fixed counts, coordinates and row spans.
 * Nearly all tests work on a Canvas, which opens drawing when it is built and closes it when it
 * goes out of scope, so the draw calls and the reads fall in between. Cases that need a blank
 * surface build a further Canvas rather than clearing the first. The span test reads the screen's
 * span buffer instead of pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "KitTestSupport.h"

namespace kitshapes_tests {

using kittest::Recorder;
using kittest::Toolkit;

// K is the ink of the shapes, and W is the value the tests expect where nothing was drawn.
constexpr uint16_t W = 0xFFFF, K = 0x0000;

struct Canvas : Toolkit {
    Canvas() {
        thing = new Recorder(KitRect(0, 0, 319, 527));
        pm->Add(thing, 0);
        Begin();
    }
    ~Canvas() { End(); }
    // Both ends of the rectangle are included, so the default covers 320 by 528 pixels.
    int Count(uint16_t c, KitRect r = KitRect(0, 0, 319, 527)) {
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) n += At(x, y) == c;
        return n;
    }
    // Looks at columns and rows 0 to 119 and nothing beyond, so a shape compared through this set
    // must fit there. A circle at 60, 60 with radius 20 reaches 80 and does.
    std::set<std::pair<int, int>> Pixels(uint16_t c) {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (At(x, y) == c) out.insert({x, y});
        return out;
    }
    Recorder* thing;
};

TEST(KitShapes, ScanConversionLeavesRightColumnAndBottomRow) {
    Canvas kit;
    // The corners span 0 to 4, but the fill covers 0 to 3 on both axes: 4 * 4 = 16 pixels, not 25.
    KitPoint square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    kit.screen->FillPolygonView(KitRect(0, 0, 100, 100), square, 4, K);
    EXPECT_EQ(kit.Count(K), 16);
    EXPECT_EQ(kit.Count(K, KitRect(0, 0, 3, 3)), 16);
}

TEST(KitShapes, PolygonIsClosedFilledAndOutlined) {
    Canvas kit;
    KitPoint triangle[] = {{10, 10}, {30, 10}, {10, 30}};
    kit.screen->Polygon(kit.thing, triangle, 3, KitColor(K, 0x1234, KitColor::Fill), 1);
    EXPECT_EQ(kit.At(12, 12), 0x1234);  // filled
    // The list ends at (10, 30), so the left side appears only if the last point is joined to the
    // first.
    EXPECT_EQ(kit.At(10, 20), K);       // closing edge drawn
    EXPECT_EQ(kit.At(20, 20), K);       // diagonal

    Canvas two;
    // Two points enclose no area, so no fill colour may appear. The outline includes both ends: 30
    // - 10 + 1 = 21 pixels.
    KitPoint line[] = {{10, 10}, {30, 10}};
    two.screen->Polygon(two.thing, line, 2, KitColor(K, 0x1234, KitColor::Fill), 1);
    EXPECT_EQ(two.Count(0x1234), 0);
    EXPECT_EQ(two.Count(K), 21);

    Canvas same;
    // With equal line and fill colours the outline is left out, which exposes the bare extent of
    // the fill.
    same.screen->Polygon(same.thing, triangle, 3, KitColor(0x1234, 0x1234, KitColor::Fill), 1);
    EXPECT_EQ(same.At(10, 30), W);  // the bottom row belongs to the outline only
    EXPECT_EQ(same.At(30, 10), W);  // and so does the right end of the top row
    EXPECT_EQ(same.At(10, 20), 0x1234);
}

TEST(KitShapes, PatternLines) {
    Canvas kit;
    KitColor ink(K, W);
    kit.screen->PatternLine(kit.thing, 0, 0, 100, 0, ink, 1, 0, 0);
    EXPECT_EQ(kit.Count(K), 0);
    // One set bit in 32 gives a dot every 32 pixels, counted from both ends: 0 and 32 from the
    // left, 100 and 68 from the right. The next ones, 64 and 36, would lie past the middle at 50
    // and do not appear.
    kit.screen->PatternLine(kit.thing, 0, 0, 100, 0, ink, 1, 0x80000000u, 0);
    EXPECT_EQ(kit.Pixels(K), (std::set<std::pair<int, int>>{{0, 0}, {100, 0}, {32, 0}, {68, 0}}));
    Canvas solid;
    solid.screen->PatternLine(solid.thing, 0, 5, 20, 10, ink, 1, 0xFFFFFFFFu, 0);
    // The line is longer in x than in y, so it has one pixel in each column from 0 to 20.
    EXPECT_EQ(solid.Count(K), 21);
    Canvas dash;
    dash.screen->PatternLine(dash.thing, 0, 0, 15, 0, ink, 1, 0xF0F0F0F0u, 0);
    // Four on, four off from each end towards the middle.
    EXPECT_EQ(dash.Pixels(K), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}}));
}

TEST(KitShapes, DiskPixelCounts) {
    struct Case {
        short r;
        int pixels;
    };
    for (const Case c : {Case{1, 5}, Case{2, 13}, Case{4, 57}, Case{10, 333}}) {
        Canvas kit;
        kit.screen->FillCircleFast(60, 60, c.r, K, 0);
        EXPECT_EQ(kit.Count(K), c.pixels) << "radius " << c.r;
    }
    Canvas plus;
    plus.screen->FillCircleFast(60, 60, 1, K, 0);
    EXPECT_EQ(plus.Pixels(K), (std::set<std::pair<int, int>>{{60, 59}, {59, 60}, {60, 60}, {61, 60}, {60, 61}}));
}

TEST(KitShapes, DiskRowHalfWidths) {
    Canvas kit;
    kit.screen->FillCircleFast(60, 60, 8, K, 0);
    // Entry dy is the number of pixels on either side of the centre column, so a row holds twice
    // that plus one. At dy 8 that is 3 pixels.
    const int expect[] = {8, 8, 7, 7, 7, 6, 5, 4, 1};
    for (int dy = 0; dy <= 8; ++dy)
        for (int sign : {1, -1}) {
            int n = 0;
            for (int x = 40; x <= 80; ++x) n += kit.At(x, 60 + sign * dy) == K;
            EXPECT_EQ(n, 2 * expect[dy] + 1) << dy;
        }
    Canvas ten;
    ten.screen->FillCircleFast(60, 60, 10, K, 0);
    // These rows add up to the 333 pixels expected for radius 10: 21 in the centre row and 156
    // both above and below it.
    const int expect10[] = {10, 10, 10, 9, 9, 8, 8, 7, 6, 4, 2};
    for (int dy = 0; dy <= 10; ++dy) {
        int n = 0;
        for (int x = 40; x <= 80; ++x) n += ten.At(x, 60 + dy) == K;
        EXPECT_EQ(n, 2 * expect10[dy] + 1) << dy;
    }
}

TEST(KitShapes, RingAndInteriorPartitionTheDisk) {
    for (short width : {1, 2, 3}) {
        Canvas ring;
        ring.screen->OutlineCircleFast(60, 60, 10, K, width, 3);  // XOR shows double plots
        Canvas disk;
        disk.screen->FillCircleFast(60, 60, 10, K, 0);
        const auto ringPixels = ring.Pixels(K), diskPixels = disk.Pixels(K);
        for (auto& p : ringPixels) EXPECT_TRUE(diskPixels.count(p)) << p.first << "," << p.second;
        Canvas both;
        KitColor two(K, 0x1234, KitColor::Fill);
        both.screen->TwoColorFillCircle(KitRect(0, 0, 319, 527), 60, 60, 10, two, width, 0);
        // The ring drawn alone must match the ring of the two-colour disk. A pixel lost to double
        // plotting would be missing from one set, and the total of 333 shows that ring and
        // interior leave no gap.
        EXPECT_EQ(both.Pixels(K), ringPixels) << width;
        EXPECT_EQ(both.Count(K) + both.Count(0x1234), 333) << width;
    }
}

TEST(KitShapes, CircleThroughAWidget) {
    Canvas kit;
    KitColor c(K, 0x1234, KitColor::Fill);
    kit.screen->Circle(kit.thing, 50, 50, 10, c, 2, 0);
    EXPECT_EQ(kit.At(50, 50), 0x1234);
    // With radius 10 and width 2 the ring takes rows 40 and 41 above the centre, and the fill
    // starts at 42.
    EXPECT_EQ(kit.At(50, 40), K);
    EXPECT_EQ(kit.At(50, 41), K);
    EXPECT_EQ(kit.At(50, 42), 0x1234);
    EXPECT_EQ(kit.Count(K) + kit.Count(0x1234), 333);
    Canvas none;
    KitColor o(K, W);
    // Radius 0 and the oversized radius 0x4000 must both draw nothing.
    none.screen->Circle(none.thing, 50, 50, 0, o, 1, 0);
    none.screen->FillCircleFast(50, 50, 0x4000, K, 0);
    EXPECT_EQ(none.Count(K), 0);
    // Clipped at the screen's edge without writing outside it.
    Canvas edge;
    edge.screen->Circle(edge.thing, 2, 2, 10, c, 1, 0);
    EXPECT_EQ(edge.At(0, 0), 0x1234);
}

TEST(KitShapes, EllipseSpans) {
    Toolkit kit;
    KitRect r(0, 0, 20, 10);
    kit.screen->PlotEllipsePoints(r);
    // Each pair is the first and last column of a row, both included, stored at 2 * i and 2 * i +
    // 1.
    const short expect[11][2] = {{6, 14}, {3, 17}, {2, 18}, {1, 19}, {1, 19}, {0, 20},
                                 {1, 19}, {1, 19}, {2, 18}, {3, 17}, {6, 14}};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(kit.screen->spanBuffer[2 * i], expect[i][0]) << i;
        EXPECT_EQ(kit.screen->spanBuffer[2 * i + 1], expect[i][1]) << i;
    }
    // An even size loses its last column and row: 0 to 7 gives the spans of a 7 by 7 ellipse.
    KitRect even(0, 0, 7, 7);
    kit.screen->PlotEllipsePoints(even);
    const short expectEven[7][2] = {{2, 4}, {1, 5}, {1, 5}, {0, 6}, {1, 5}, {1, 5}, {2, 4}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(kit.screen->spanBuffer[2 * i], expectEven[i][0]) << i;
        EXPECT_EQ(kit.screen->spanBuffer[2 * i + 1], expectEven[i][1]) << i;
    }
    // A left end greater than the right end marks a row without pixels.
    EXPECT_GT(kit.screen->spanBuffer[14], kit.screen->spanBuffer[15]);  // row 7 stays empty
}

TEST(KitShapes, ThinEllipseOutline) {
    Canvas kit;
    kit.screen->Ellipse(kit.thing, KitRect(0, 0, 20, 10), KitColor(K, W), 1, 0);
    for (int x = 6; x <= 14; ++x) {
        EXPECT_EQ(kit.At(x, 0), K) << x;
        EXPECT_EQ(kit.At(x, 10), K) << x;
    }
    // Row 1 spans 3 to 17, and its ink runs inward to 6 and 14, where row 0 begins and ends, so
    // the outline has no breaks. Column 7 is already blank.
    for (int x : {3, 4, 5, 6, 14, 15, 16, 17}) EXPECT_EQ(kit.At(x, 1), K) << x;
    for (int x : {2, 3, 17, 18}) EXPECT_EQ(kit.At(x, 2), K) << x;
    EXPECT_EQ(kit.At(0, 5), K);
    EXPECT_EQ(kit.At(20, 5), K);
    EXPECT_EQ(kit.At(1, 4), K);
    EXPECT_EQ(kit.At(19, 4), K);
    EXPECT_EQ(kit.At(10, 5), W);
    EXPECT_EQ(kit.At(7, 1), W);
}

TEST(KitShapes, NarrowEllipsesBecomeRectangles) {
    Canvas kit;
    kit.screen->Ellipse(kit.thing, KitRect(10, 10, 11, 30), KitColor(K, 0x1234, KitColor::Fill), 1, 0);
    EXPECT_EQ(kit.At(10, 10), K);
    EXPECT_EQ(kit.At(11, 20), K);
    EXPECT_EQ(kit.At(12, 20), W);
    Canvas four;
    // Four columns wide, the shape becomes a rectangle over columns 11 and 12, with side pixels at
    // row 20, halfway between 10 and 30.
    four.screen->Ellipse(four.thing, KitRect(10, 10, 13, 30), KitColor(K, 0x1234, KitColor::Fill), 1, 0);
    EXPECT_EQ(four.At(10, 20), K);   // side pixel at the centre row
    EXPECT_EQ(four.At(10, 10), W);   // the rectangle is one narrower on each side
    EXPECT_EQ(four.At(11, 10), K);
}

TEST(KitShapes, ArcsCoverComplementarySweeps) {
    Canvas a, b, full;
    KitColor ink(K, W);
    // From 350 to 10 the sweep passes through 0 degrees, at the right of the circle. Swapping the
    // angles gives the long way round.
    a.screen->Arc(a.thing, 60, 60, 20, 350, 10, ink, 1, 0, 0);
    b.screen->Arc(b.thing, 60, 60, 20, 10, 350, ink, 1, 0, 0);
    full.screen->OutlineCircleFast(60, 60, 20, K, 1, 0);
    const auto pa = a.Pixels(K), pb = b.Pixels(K);
    EXPECT_TRUE(pa.count({80, 60}));   // through 0 degrees
    EXPECT_FALSE(pa.count({40, 60}));
    EXPECT_FALSE(pb.count({80, 60}));
    EXPECT_TRUE(pb.count({40, 60}));
    EXPECT_TRUE(pb.count({60, 80}));
    for (auto& p : pa) EXPECT_LE(std::abs(std::hypot(p.first - 60, p.second - 60) - 20), 1.0);
    // The two arcs may share just the pixels where they meet, about 20 * sin(10°) = 3.5 rows from
    // the centre row.
    for (auto& p : pa) EXPECT_FALSE(pb.count(p) && p != std::make_pair(80, 57) && p != std::make_pair(80, 63));
    (void)full;
}

TEST(KitShapes, NegativeEndAngleExchangesTheAngles) {
    Canvas a, b;
    KitColor ink(K, W);
    // An end of -30 is the same direction as 330, and the exchange makes it the start, so the
    // sweep is 330 to 30.
    a.screen->Arc(a.thing, 60, 60, 15, 30, -30, ink, 1, 0, 0);
    b.screen->Arc(b.thing, 60, 60, 15, 330, 30, ink, 1, 0, 0);
    EXPECT_EQ(a.Pixels(K), b.Pixels(K));
    // Without this check two blank canvases would also compare equal.
    EXPECT_FALSE(a.Pixels(K).empty());
}

TEST(KitShapes, FilledPieSegment) {
    Canvas kit;
    KitColor pie(K, 0x1234, KitColor::Fill);
    // Angles grow downward on the screen, so 0 to 90 covers the quarter to the right of and below
    // the centre.
    kit.screen->Arc(kit.thing, 60, 60, 20, 0, 90, pie, 2, 0, 0);
    EXPECT_EQ(kit.At(70, 70), 0x1234);  // inside the quarter below right
    EXPECT_EQ(kit.At(50, 50), W);       // outside the sweep
    EXPECT_EQ(kit.At(79, 60), K);       // the ring part of the outer edge
    EXPECT_EQ(kit.At(60, 79), K);
}

}  // namespace kitshapes_tests
