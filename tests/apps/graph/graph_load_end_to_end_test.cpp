// A graph window over the frame buffer draws the stored functions of the
// sheet, one of each kind, with axes and labels, and follows zoom, pan and
// box zoom, upright and sideways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GraphLoadFixture.h"
#include "apps/graph/GraphBcd.h"
#include "numbers/CalTrigonometry.h"

namespace {

using bcdtest::T;
using bcdtest::X;
using graphtest::gShown;

constexpr uint16_t kRed = 0xF986, kBlue = 0x633F, kGreen = 0x0660, kMagenta = 0xF99B, kBlack = 0x0000;

class LoadEndToEnd : public graphtest::GraphLoadTest {
protected:
    void SetUp() override {
        GraphLoadTest::SetUp();
        SetGSETUP_FLAG(GSETUP_AXES, 1);
        SetGSETUP_FLAG(GSETUP_LABELS, 1);
        SetGSETUP_FLAG(GSETUP_GRID, 0);
        Store("y", 1, 3123, "sin(x)", true, kRed);
        Store("y", 2, 3123, "1/x", true, kBlue);
        Store("y", 3, 3123, "int(x)", true, kGreen);
        Store("xt", 4, 3124, "2cos(t)", true, kMagenta);
        Store("yt", 4, 3124, "2sin(t)", true, kMagenta);
        Store("r", 5, 3125, "1", true, kBlack);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_AXES, 0);
        SetGSETUP_FLAG(GSETUP_LABELS, 0);
        GraphLoadTest::TearDown();
    }
    int ColumnOf(const char* x) {
        int c = -1;
        engine().Xotoi(c, X(x));
        return c;
    }
    int RowOf(const char* y) {
        int r = -1;
        engine().Yotoi(r, X(y));
        return r;
    }
    bool Near(int x, int y, uint16_t colour) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Pixel(x + dx, y + dy) == colour) return true;
        return false;
    }
    unsigned short Axes(int x, int y) { return window->bitmap().LayerPixel(GraphLayerAxes, x, y); }
    // Every column where sin(x) lies inside is lit within a row of it;
    // answers the number of such columns.
    int CheckSine() {
        GraphDraw& e = engine();
        int columns = 0;
        for (int column = e.clientLeft; column <= e.clientRight; ++column) {
            obcd y;
            e.Xitoo(y, column);
            EXPECT_EQ(Cal_sin_OBC(&y, 1), 0);
            int row = 0;
            if (e.Yotoi(row, y) != 0) continue;
            ++columns;
            EXPECT_TRUE(Pixel(column, row - 1) != 0xFFFF || Pixel(column, row) != 0xFFFF ||
                        Pixel(column, row + 1) != 0xFFFF)
                << column;
        }
        return columns;
    }
    // The stored window's field as text.
    static std::string Stored(int field) { return T(graphtest::ViewWindowMemory::stored(field)); }
};

TEST_P(LoadEndToEnd, EveryKindOfFunctionIsDrawnWithAxesAndLabels) {
    GraphDraw& e = engine();
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    ASSERT_EQ(e.count, 5);
    EXPECT_TRUE(gShown.empty());
    const int ox = ColumnOf("0"), oy = RowOf("0");

    EXPECT_GT(CheckSine(), 100);

    // 1/x: no column near x = 0 holds both branches.
    EXPECT_GT(Count(kBlue), 50);
    for (int column = ox - 2; column <= ox + 2; ++column) {
        int upper = 0, lower = 0;
        for (int row = e.clientTop; row < oy - 1; ++row) upper += Pixel(column, row) == kBlue;
        for (int row = oy + 2; row <= e.clientBottom; ++row) lower += Pixel(column, row) == kBlue;
        EXPECT_FALSE(upper > 0 && lower > 0) << column;
    }

    // int(x): flat steps, none joined to the next by a riser.
    EXPECT_TRUE(Near(ColumnOf("2.5"), RowOf("2"), kGreen));
    EXPECT_TRUE(Near(ColumnOf("-2.5"), RowOf("-2"), kGreen));
    for (const char* jump : {"2", "3", "-2"}) {
        const int c = ColumnOf(jump);
        const int a = RowOf(jump);
        obcd below = X(jump);
        below = graphbcd::Sub(below, graphbcd::Num(1));
        int b = 0;
        e.Yotoi(b, below);
        const int top = std::min(a, b) + 3, bottom = std::max(a, b) - 3;
        for (int column = c - 1; column <= c + 1; ++column)
            for (int row = top; row <= bottom; ++row) EXPECT_NE(Pixel(column, row), kGreen) << jump << " " << row;
    }

    // The parametric circle of radius 2 starts at (2, 0) and passes the top;
    // the polar circle of radius 1, drawn last, at (1, 0) and (0, 1).
    const GraphFunction& parametric = *e.items[3];
    ASSERT_GT(parametric.points.count, 10u);
    EXPECT_EQ(parametric.points.first[0].x, ColumnOf("2"));
    EXPECT_EQ(parametric.points.first[0].y, oy);
    EXPECT_TRUE(Near(ox, RowOf("2"), kMagenta));
    const GraphFunction& polar = *e.items[4];
    ASSERT_GT(polar.points.count, 10u);
    EXPECT_EQ(polar.points.first[0].x, ColumnOf("1"));
    EXPECT_EQ(polar.points.first[0].y, oy);
    EXPECT_TRUE(Near(ColumnOf("1"), oy, kBlack));
    EXPECT_TRUE(Near(ox, RowOf("1"), kBlack));

    // Axes through the origin with ticks 20 pixels apart, and the "O".
    EXPECT_EQ(Axes(e.clientLeft, oy), kBlack);
    EXPECT_EQ(Axes(ox, e.clientTop), kBlack);
    EXPECT_EQ(ColumnOf("1") - ox, 20);
    EXPECT_EQ(Axes(ColumnOf("1"), oy - 3), kBlack);
    EXPECT_EQ(Axes(ColumnOf("2"), oy - 3), kBlack);
    EXPECT_EQ(Axes(ColumnOf("1") + 10, oy - 3), 0xFFFF);
    EXPECT_EQ(Axes(ox - 12 + 2, oy + 5), kBlack);
    EXPECT_EQ(Axes(ox - 12 + 1, oy + 5), 0xFFFF);

    // What is drawn reaches the screen.
    GraphBitmapWindow& b = window->bitmap();
    EXPECT_EQ(screen->kit.At(b.fullRect.left + polar.points.first[0].x,
                             b.fullRect.top + polar.points.first[0].y + 1),
              kBlack);
}

TEST_P(LoadEndToEnd, ZoomPanAndBoxZoomRedrawInTheNewWindow) {
    GraphDraw& e = engine();
    ASSERT_EQ(e.MCSGraphDraw(), 0);
    // The window shown (a sideways screen widens the stored one).
    const std::string xmin = T(e.viewWindow.xmin), xmax = T(e.viewWindow.xmax);

    // Zoom out by 2: the range doubles about the centre and the origin's
    // ticks come 10 pixels apart.
    ASSERT_EQ(e.Zoom(X("2"), X("2")), 0);
    EXPECT_EQ(Stored(0), T(graphbcd::Mul(X(xmin.c_str()), graphbcd::Num(2))));
    EXPECT_EQ(Stored(1), T(graphbcd::Mul(X(xmax.c_str()), graphbcd::Num(2))));
    EXPECT_EQ(ColumnOf("1") - ColumnOf("0"), 10);
    EXPECT_GT(CheckSine(), 100);
    EXPECT_TRUE(Near(ColumnOf("1"), RowOf("0"), kBlack)) << "the polar circle shrinks with the window";

    // Pan 20 pixels towards larger x: the y axis and the curves move left.
    const int ox = ColumnOf("0");
    obcd shift = graphbcd::Mul(e.viewWindow.xdot, graphbcd::Num(20));
    const std::string panned = T(graphbcd::Round(graphbcd::Add(X(Stored(0).c_str()), shift)));
    ASSERT_EQ(e.Pan(20, 0, 1), 0);
    EXPECT_EQ(Stored(0), panned);
    EXPECT_EQ(ColumnOf("0"), ox - 20);
    EXPECT_EQ(Axes(ox - 20, e.clientTop), kBlack);
    EXPECT_NE(Axes(ox, e.clientTop), kBlack);
    EXPECT_GT(CheckSine(), 100);

    // Box zoom on the square round the polar circle: it fills the window.
    KitRect r(static_cast<short>(ColumnOf("-1")), static_cast<short>(RowOf("1")), static_cast<short>(ColumnOf("1")),
              static_cast<short>(RowOf("-1")));
    ASSERT_EQ(e.BoxZoom(r), 0);
    EXPECT_EQ(std::round(std::stod(Stored(0))), -1);
    EXPECT_EQ(std::round(std::stod(Stored(1))), 1);
    EXPECT_GT(ColumnOf("0.5") - ColumnOf("0"), 40);
    EXPECT_TRUE(Near(ColumnOf("1"), RowOf("0"), kBlack));
    EXPECT_GT(CheckSine(), 100);

    // A zoom to no width is refused and the window stays.
    const std::string kept = Stored(0);
    EXPECT_EQ(e.Zoom(X("0"), X("1")), 1);
    EXPECT_EQ(Stored(0), kept);
}

// Shaded pixels of the fill layer in the 4 by 4 square at a point, by
// colour (the patterns light every other pixel at most).
int shaded(GraphBitmapWindow& b, int x, int y, uint16_t colour) {
    int n = 0;
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) n += b.LayerPixel(GraphLayerFill, x + dx, y + dy) == colour;
    return n;
}

class Inequalities : public graphtest::GraphLoadTest {};

TEST_P(Inequalities, RegionsAreShadedAsUnionOrIntersection) {
    GraphDraw& e = engine();
    GraphBitmapWindow& b = window->bitmap();
    // y > x in blue, y < -x in red.
    Store("y", 1, 3127, "x", true, kBlue);
    Store("y", 2, 3129, "-x", true, kRed);
    auto at = [&](const char* x, const char* y, uint16_t colour) {
        int c = 0, r = 0;
        e.Xotoi(c, X(x));
        e.Yotoi(r, X(y));
        return shaded(b, c, r, colour);
    };
    struct Case {
        int unionMode;
        // Shaded pixels expected above (0, 2), below (0, -2), right (2, 0)
        // and left (-2, 0) of the origin, in blue and in red.
        bool above[2], below[2], right[2], left[2];
    };
    const Case cases[] = {
        // Union: each region in the colours of the inequalities it meets.
        {1, {true, false}, {false, true}, {false, false}, {true, true}},
        // Intersection: only where both hold; the later erases the rest.
        {0, {false, false}, {false, false}, {false, false}, {true, false}},
    };
    for (const Case& c : cases) {
        SetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT, c.unionMode);
        ASSERT_EQ(e.MCSGraphDraw(), 0);
        EXPECT_EQ(at("0", "2", kBlue) > 0, c.above[0]) << c.unionMode;
        EXPECT_EQ(at("0", "2", kRed) > 0, c.above[1]) << c.unionMode;
        EXPECT_EQ(at("0", "-2", kBlue) > 0, c.below[0]) << c.unionMode;
        EXPECT_EQ(at("0", "-2", kRed) > 0, c.below[1]) << c.unionMode;
        EXPECT_EQ(at("2", "0.5", kBlue) + at("2", "0.5", kRed), 0) << c.unionMode;
        EXPECT_EQ(at("-2", "-0.5", kBlue) > 0, c.left[0]) << c.unionMode;
        EXPECT_EQ(at("-2", "-0.5", kRed) > 0, c.left[1]) << c.unionMode;
        EXPECT_TRUE(b.fillShown);
        // The boundary curves themselves are drawn on the graph layer.
        int c0 = 0, r1 = 0;
        e.Xotoi(c0, X("1"));
        e.Yotoi(r1, X("1"));
        EXPECT_TRUE(Pixel(c0, r1) == kBlue || Pixel(c0, r1 - 1) == kBlue || Pixel(c0, r1 + 1) == kBlue);
    }
    SetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Inequalities, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Sideways" : "Upright"; });

INSTANTIATE_TEST_SUITE_P(Screens, LoadEndToEnd, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Sideways" : "Upright"; });

} // namespace
