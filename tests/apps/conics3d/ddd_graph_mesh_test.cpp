// The integer geometry of the 3D mesh: projection, depth axis and keys,
// faces around undefined points, the depth sort and the shading order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <utility>

#include "apps/conics3d/DDDGraphMesh.h"

namespace {

TEST(DDDMesh, ProjectionOfTheViewPresets) {
    struct Case {
        int phi, theta;
        int x, y, z;
        int sx, sy;
    };
    // Centre (100, 100), zoom 32: 2048 scaled units are 64 pixels.
    const Case cases[] = {
        {0, -90, 2048, 0, 0, 164, 100},   // View-z: x to the right
        {0, -90, 0, 2048, 0, 100, 36},    // and y upwards
        {0, -90, 0, 0, 2048, 100, 100},   // z toward the viewer
        {90, 0, 0, 2048, 0, 164, 100},    // View-x: y to the right
        {90, 0, 0, 0, 2048, 100, 36},     // z upwards
        {90, 90, 2048, 0, 0, 36, 100},    // View-y: x to the left
    };
    for (const Case& c : cases) {
        DDDProjection p;
        p.Init(c.phi, c.theta, 32, 100, 100);
        int sx = 0, sy = 0;
        p.Project(c.x, c.y, c.z, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.phi << "/" << c.theta << " " << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(sy, c.sy) << c.phi << "/" << c.theta << " " << c.x << "," << c.y << "," << c.z;
    }
    EXPECT_EQ(DDDScaledSin(30), 16384);
    EXPECT_EQ(DDDScaledCos(60), 16384);
    EXPECT_EQ(DDDScaledSin(-90), -32768);
    // Zoom 4 puts the edge of the box 512 pixels from the centre.
    DDDProjection p;
    p.Init(0, -90, 4, 0, 0);
    int sx = 0, sy = 0;
    p.Project(2048, 0, 0, sx, sy);
    EXPECT_EQ(sx, 512);
}

TEST(DDDMesh, DepthAxisAndKeySign) {
    struct Case {
        int phi, theta, axis;
        bool negated;
    };
    const Case cases[] = {
        {70, 20, 0, true},    // the defaults: minus the mean x
        {60, 20, 2, true},    // low tilt: minus the mean z
        {110, 90, 1, true},   // y axis, θ in [70, 110]
        {90, -90, 1, false},  // y axis, θ in [-110, -70]
        {90, 150, 0, false},  // x axis, θ outside [-70, 70]
        {260, 20, 0, false},  // x axis and tilted over: negated twice
        {200, 0, 2, false},   // z axis inside [70, 249]
    };
    // One cell whose corners all lie at x = y = z = 100.
    std::vector<DDDPoint> pts(4);
    for (DDDPoint& p : pts)
        p.x = p.y = p.z = 100;
    for (const Case& c : cases) {
        EXPECT_EQ(DDDDepthAxis(c.phi, c.theta), c.axis) << c.phi << "/" << c.theta;
        _DISPCOORD3D face;
        ASSERT_EQ(DDDBuildFaces(pts.data(), 2, 2, c.phi, c.theta, 1, 2, &face), 1);
        EXPECT_EQ(face.key, c.negated ? -100 : 100) << c.phi << "/" << c.theta;
    }
}

TEST(DDDMesh, UndefinedCornersMakeTrianglesOrNothing) {
    // A 2 x 2 grid is one cell: A = (1,1), B = (1,0), C = (0,1), D = (0,0).
    std::vector<DDDPoint> pts(4);
    for (int i = 0; i < 4; ++i) {
        pts[i].sx = static_cast<int16_t>(10 * (i + 1));
        pts[i].sy = static_cast<int16_t>(i);
        pts[i].x = static_cast<int16_t>(4 * i);
    }
    const int A = 3, B = 2, C = 1, D = 0;
    struct Case {
        std::vector<int> undefined;
        int faces;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{}, 1, {A, B, D, C}}, {{A}, 1, {B, D, C, B}}, {{B}, 1, {A, D, C, C}},
        {{C}, 1, {A, B, D, D}}, {{D}, 1, {A, B, C, C}}, {{A, D}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<DDDPoint> grid = pts;
        for (int u : c.undefined)
            grid[u].undefined = 1;
        _DISPCOORD3D face;
        ASSERT_EQ(DDDBuildFaces(grid.data(), 2, 2, 60, 0, 0x633F, 0, &face), c.faces);
        for (size_t k = 0; k < c.order.size(); ++k)
            EXPECT_EQ(face.x[k], grid[c.order[k]].sx) << c.undefined.size() << " corner " << k;
    }
}

TEST(DDDMesh, SortIsAscendingByKeyWhateverTheInput) {
    const std::vector<std::vector<int>> inputs = {
        {5, 3, 9, 1, 3, 3, 7}, {1, 1, 1, 1}, {}, {2}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, -5, 5, -5, 5, 0},
    };
    for (const auto& keys : inputs) {
        std::vector<_DISPCOORD3D> faces(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            faces[i].key = keys[i];
            faces[i].fill = static_cast<uint16_t>(i);
        }
        if (!faces.empty())
            quickSort(faces.data(), 0, static_cast<int>(faces.size()) - 1);
        std::vector<int> sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < faces.size(); ++i)
            EXPECT_EQ(faces[i].key, sorted[i]);
    }
    // Keys in falling or rising order, as a surface's rows arrive, and long
    // runs of equal keys sort in n log n time: sizes beyond a large grid's
    // finish at once.
    for (const bool rising : {false, true}) {
        std::vector<_DISPCOORD3D> ordered(400000);
        for (size_t i = 0; i < ordered.size(); ++i)
            ordered[i].key = static_cast<int32_t>(rising ? i : ordered.size() - i);
        quickSort(ordered.data(), 0, static_cast<int>(ordered.size()) - 1);
        EXPECT_TRUE(std::is_sorted(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a.key < b.key; }))
            << rising;
    }
}

TEST(DDDMesh, SortKeepsEveryFaceAndLeavesEqualRunsAsBuilt) {
    // Each face carries its build position in fill (low half) and line
    // (high half), so a face lost or doubled by the partition shows.
    const auto build = [](size_t n, auto keyOf) {
        std::vector<_DISPCOORD3D> faces(n);
        for (size_t i = 0; i < n; ++i) {
            faces[i].key = keyOf(i);
            faces[i].fill = static_cast<uint16_t>(i);
            faces[i].line = static_cast<uint16_t>(i >> 16);
        }
        return faces;
    };
    const auto position = [](const _DISPCOORD3D& f) { return static_cast<size_t>(f.line) << 16 | f.fill; };

    // Faces all at one depth are drawn in the order they were built: the
    // sort leaves such a range alone.
    for (const size_t n : {size_t{2}, size_t{3}, size_t{1000}}) {
        std::vector<_DISPCOORD3D> level = build(n, [](size_t) { return 7; });
        quickSort(level.data(), 0, static_cast<int>(n) - 1);
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(position(level[i]), i) << n;
    }

    // Long runs of equal keys, with the middle and ends of the range equal
    // (the three the pivot looks at first), sort in n log n time and keep
    // every face exactly once.
    const std::vector<std::pair<const char*, int32_t (*)(size_t)>> patterns = {
        {"three depths", [](size_t i) { return static_cast<int32_t>(i % 3); }},
        {"one deeper face", [](size_t i) { return i == 123457 ? int32_t{-1} : int32_t{5}; }},
        {"falling in pairs", [](size_t i) { return static_cast<int32_t>(-static_cast<int64_t>(i / 2)); }},
    };
    for (const auto& [name, keyOf] : patterns) {
        std::vector<_DISPCOORD3D> many = build(400000, keyOf);
        quickSort(many.data(), 0, static_cast<int>(many.size()) - 1);
        EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), [](auto& a, auto& b) { return a.key < b.key; }))
            << name;
        std::vector<bool> seen(many.size());
        for (const _DISPCOORD3D& f : many) {
            const size_t at = position(f);
            ASSERT_LT(at, seen.size()) << name;
            ASSERT_FALSE(seen[at]) << name;
            seen[at] = true;
            ASSERT_EQ(f.key, keyOf(at)) << name;
        }
    }
}

TEST(DDDMesh, ShadingFadesAlongTheDrawingOrder) {
    // Seen from above the last face drawn is the plain colour; tilted over,
    // the first.
    EXPECT_EQ(DDDShadePercent(9, 10, 70), 0);
    EXPECT_EQ(DDDShadePercent(0, 10, 70), 45);
    EXPECT_EQ(DDDShadePercent(0, 10, 30), 0);
    EXPECT_EQ(DDDShadePercent(9, 10, 30), 45);

    // Faces without fill are drawn as outlines in their line colour.
    std::vector<unsigned char> pixels(20 * 20 * 2, 0xFF);
    DDDRaster raster(pixels.data(), 20, 20);
    _DISPCOORD3D square;
    const int16_t xs[4] = {2, 12, 12, 2}, ys[4] = {2, 2, 12, 12};
    std::copy(xs, xs + 4, square.x);
    std::copy(ys, ys + 4, square.y);
    square.fill = 0xFFFF;
    square.line = 0xF986;
    EXPECT_EQ(DDDDrawFaces(raster, &square, 1, 70), 1);
    EXPECT_EQ(raster.Pixel(2, 7), 0xF986);
    EXPECT_EQ(raster.Pixel(7, 7), 0xFFFF);
    // Filled: the inside takes the fill, the outline the line colour.
    square.fill = 0x633F;
    square.line = 0;
    raster.Clear();
    DDDDrawFaces(raster, &square, 1, 70);
    EXPECT_EQ(raster.Pixel(7, 7), 0x633F);
    EXPECT_EQ(raster.Pixel(12, 7), 0x0000);
    EXPECT_EQ(raster.Pixel(15, 15), 0xFFFF);
}

} // namespace
