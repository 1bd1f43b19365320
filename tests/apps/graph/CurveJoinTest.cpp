/*
 * Feeds hand-made samples to a graph engine and compares the pixels that joining, inequality
 * shading and area shading leave on the bitmap layers. The CurveJoin tests fill the draw list and
 * the sample slots themselves, so no formula has to be evaluated and the results can be worked out
 * by hand. InequaFlagSet comes before the inequality shading, as it sets the mode the shading
 * works in. The CurveCount tests use real formulas and check how many curves ListGraph counts and
 * when it refuses.
 */
#include <set>
#include <string>
#include <utility>

#include "GraphItemFixture.h"
#include "GraphTestSupport.h"
#include "apps/graph/GraphFunction.h"

using graphtest::BcdOf;
using graphtest::Screen;
using graphtest::ViewWindowMemory;
using graphtest::Window;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Reads the whole layer, so a comparison with an expected set also shows stray pixels.
PixelSet nonWhite(GraphBitmapWindow& b, int layer) {
    PixelSet out;
    for (int y = 0; y < b.LayerHeight(); ++y)
        for (int x = 0; x < b.LayerWidth(); ++x)
            if (b.LayerPixel(layer, x, y) != 0xFFFF)
                out.insert({x, y});
    return out;
}

PixelSet column(int x, int from, int to) {
    PixelSet out;
    for (int y = from; y <= to; ++y)
        out.insert({x, y});
    return out;
}

} // namespace

// A full-height upright graph window whose draw list the tests fill.
class CurveJoin : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the engine still exists. The items
    // allocated by add() are deleted here, and nulling the slots and the count leaves no dangling
    // pointer for the destruction of the window.
    ~CurveJoin() override {
        for (int i = 0; i < kGraphItemsMax; ++i) {
            delete e.items[i];
            e.items[i] = nullptr;
        }
        e.count = 0;
        SetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT, 0);
    }
    GraphFunction& add(unsigned kind) {
        auto* f = new GraphFunction(kind, "", e.count + 1, 0, 0x633F);
        f->kindFlags = kind;
        e.items[e.count++] = f;
        return *f;
    }
    void samples(GraphSampleSlot cur, GraphSampleSlot prev) {
        e.sampleSlots[0] = cur;
        e.sampleSlots[1] = prev;
    }

    Screen screen{false};
    ViewWindowMemory memory;
    Window w{screen, true};
    GraphDraw& e = w.engine();
    GraphBitmapWindow& b = w.bitmap();
};

TEST_F(CurveJoin, SamplesAreJoinedByTheirSideCodes) {
    add(GK_X);
    e.style = kStyleConnect;
    const int top = e.clientTop, bottom = e.clientBottom;
    struct Case {
        const char* what;
        GraphSampleSlot cur, prev;
        PixelSet expected;
    };
    // The third number of a slot tells where the sample lies: 0 inside, 256 above, 512 below, 4096
    // no value. Outside, the row given does not matter: -3 and 600 both lead to the edge. In the
    // first case the line starts one column after the previous sample and moves 0.4 rows down per
    // column: 60.4, 60.8, 61.2, 61.6 and 62 round to 60, 61, 61, 62 and 62. A curve that leaves is
    // drawn in the column of the previous sample, without that sample's own pixel.
    const Case cases[] = {
        {"both inside", {45, 62, 0, 0}, {40, 60, 0, 0}, {{41, 60}, {42, 61}, {43, 61}, {44, 62}, {45, 62}}},
        {"from above", {50, 50, 0, 0}, {49, -3, 256, 0}, column(50, top, 50)},
        {"from below", {50, 350, 0, 0}, {49, 600, 512, 0}, column(50, 350, bottom)},
        {"after a gap", {50, 50, 0, 0}, {49, 0, 4096, 0}, {{50, 50}}},
        {"leaving above", {41, 0, 256, 0}, {40, 60, 0, 0}, column(40, top, 59)},
        {"leaving below", {41, 0, 512, 0}, {40, 390, 0, 0}, column(40, 391, bottom)},
        {"into a gap", {41, 0, 4096, 0}, {40, 60, 0, 0}, {}},
        {"outside both", {41, 0, 256, 0}, {40, 0, 512, 0}, {}},
    };
    for (const Case& c : cases) {
        b.ClearBitmap();
        e.lastPixelX = e.lastPixelY = -1;
        samples(c.cur, c.prev);
        e.YConnect(0, 1, 0, 0x0000, true, 1);
        EXPECT_EQ(nonWhite(b, GraphLayerGraph), c.expected) << c.what;
    }
    // x= items join along rows.
    e.items[0]->kindFlags = GK_Y;
    b.ClearBitmap();
    // 1024 stands for beyond the right edge, so row 80 is filled from column 250 to clientRight.
    // The column 0 of the outside sample plays no part.
    samples({250, 80, 0, 0}, {0, 79, 1024, 0});
    e.XConnect(0, 1, 0, 0x0000, 1);
    PixelSet row;
    for (int x = 250; x <= e.clientRight; ++x)
        row.insert({x, 80});
    EXPECT_EQ(nonWhite(b, GraphLayerGraph), row);
}

TEST_F(CurveJoin, UnjoinedSamplesAreMarkedByBlocks) {
    GraphFunction& f = add(GK_X);
    e.style = 0; // "Draw Plot": samples are not joined
    samples({45, 62, 0, 0}, {40, 60, 0, 0});
    e.YConnect(0, 1, 0, 0x0000, true, 1);
    PixelSet block;
    for (int y = 61; y <= 63; ++y)
        for (int x = 44; x <= 46; ++x)
            block.insert({x, y});
    EXPECT_EQ(nonWhite(b, GraphLayerGraph), block);
    b.ClearBitmap();
    f.kindFlags = GK_X | GK_NO_CONNECT;
    e.YConnect(0, 1, 0, 0x0000, true, 1);
    EXPECT_TRUE(nonWhite(b, GraphLayerGraph).empty());
}

TEST_F(CurveJoin, UnionOfInequalitiesShadesEveryRegionWithPatterns) {
    SetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT, 1);
    add(GK_X | GK_INEQUALITY | GK_GREATER);
    e.style = kStyleConnect;
    e.InequaFlagSet(0);
    EXPECT_EQ(e.inequalityMode, 1);
    EXPECT_EQ(b.fillShown, 1);
    samples({60, 100, 0, 0}, {59, 100, 0, 0});
    e.patternCounter = 7;
    e.YConnect(0, 1, 0, 0x633F, false, 1);
    EXPECT_EQ(e.patternCounter, 8) << "the fill keeps the counter of the curve";
    EXPECT_EQ(b.LayerPixel(GraphLayerGraph, 60, 100), 0x633F) << "the curve goes to the graph layer";
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 1), 0x633F);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 2), 0xFFFF);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 101), 0xFFFF) << "nothing below the curve";
    EXPECT_EQ(b.LayerPixel(GraphLayerPattern1, 60, 2), 0x633F) << "the region is recorded for overlaps";
    EXPECT_EQ(e.plotTarget, 0);

    // The second inequality shades the same column below its curve.
    GraphFunction& second = add(GK_X | GK_INEQUALITY);
    // add() gives every item the same colour, and the overlap checks below need two different
    // ones.
    second.colour = 0xF986;
    e.InequaFlagSet(1);
    EXPECT_EQ(e.inequalityMode, 2);
    // The first region lies above row 100 and this one below row 50, so they overlap in between.
    // Rows 60 and 61 are probed there, rows 150 and 151 where the second region is alone.
    e.PlotInequaY(60, 50, 0, 1, 0xF986);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 60), 0xF986) << "overlap: even pixels the second colour";
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 61), 0x633F) << "odd pixels the first";
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 150), 0xFFFF) << "alone: its own pattern";
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 151), 0xF986);
}

TEST_F(CurveJoin, IntersectionOfInequalitiesErasesOutsideTheLaterOnes) {
    SetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT, 0);
    add(GK_X | GK_INEQUALITY | GK_GREATER); // above its curve
    add(GK_X | GK_INEQUALITY);              // below its curve
    e.InequaFlagSet(0);
    e.PlotInequaY(60, 100, 0, 0, 0x633F);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 11), 0x633F);
    e.InequaFlagSet(1);
    e.InequaFlagSet(1);
    EXPECT_EQ(e.inequalityMode, 2) << "intersection mode counts to two";
    // This region lies below row 50, so what is shaded above that row is wiped: row 11 goes white,
    // while row 61, between 50 and 100, keeps the colour of the first item.
    e.PlotInequaY(60, 50, 0, 1, 0xF986);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 11), 0xFFFF) << "above the second curve is erased";
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 60, 61), 0x633F) << "between the curves stays";
    EXPECT_EQ(e.plotFlags, 0) << "the erasing is off screen only for its time";
}

TEST_F(CurveJoin, AreaUnderACurveStopsAtItsBound) {
    GraphFunction& f = add(GK_X | GK_BOUNDED); // bound mode 0: up to bound1
    f.bound1 = BcdOf("2");                    // column 196
    int axis = 0;
    ASSERT_EQ(e.Yotoi(axis, BcdOf("0")), 0u);
    e.GraphPlotNuri(100, 150, 0, 0, 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 100, 151), 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 100, axis - 1), 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 100, axis + 1), 0xFFFF);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 100, 149), 0xFFFF);
    // A curve below the area shades the whole column from the axis down.
    e.GraphPlotNuri(101, 0, 512, 0, 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 101, e.clientBottom), 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 101, axis - 2), 0xFFFF);
    // Past the bound the shading ends for good.
    e.GraphPlotNuri(200, 150, 0, 0, 0x0660);
    EXPECT_TRUE(f.shadeState & 0x2);
    // Column 150 is before the bound at 196, but column 200 has set bit 0x2 in shadeState, which
    // ends the shading of this item. The columns that should be shaded therefore have to come
    // before it.
    e.GraphPlotNuri(150, 150, 0, 0, 0x0660);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 150, 151), 0xFFFF);
    EXPECT_EQ(b.LayerPixel(GraphLayerFill, 200, 151), 0xFFFF);
}

// Counting curves needs the CAS.
class CurveCount : public graphtest::GraphItemTest {
protected:
    // The base set-up has to run first, so the screen and the window are built here; as plain
    // members they would exist before SetUp() is called. The window is built on the screen, hence
    // their order.
    void SetUp() override {
        GraphItemTest::SetUp();
        ViewWindowMemory::Prepare();
        screen = std::make_unique<Screen>(false);
        window = std::make_unique<Window>(*screen, false);
    }
    void TearDown() override {
        // The items go first, since e refers into the window. Then the window goes before the
        // screen it was built on, and the base comes last, the reverse of SetUp().
        GraphDraw& e = window->engine();
        for (int i = 0; i < kGraphItemsMax; ++i) {
            delete e.items[i];
            e.items[i] = nullptr;
        }
        window.reset();
        screen.reset();
        GraphItemTest::TearDown();
    }
    GraphFunction& add(const std::string& text, unsigned kind = GK_X | GK_OWNS_TEXT) {
        GraphDraw& e = window->engine();
        auto* f = new GraphFunction(kind, Code(text).c_str(), e.count + 1, 0, 0x633F);
        e.items[e.count++] = f;
        return *f;
    }
    // list(3) gives "{1x,2x,3x}", an item of three curves.
    static std::string list(int n) {
        std::string s = "{";
        for (int k = 1; k <= n; ++k)
            s += (k > 1 ? "," : "") + std::to_string(k) + "x";
        return s + "}";
    }
    std::unique_ptr<Screen> screen;
    std::unique_ptr<Window> window;
};

TEST_F(CurveCount, ListItemsCountTheirElements) {
    GraphDraw& e = window->engine();
    int total = -1;
    EXPECT_EQ(e.ListGraph(total), 0);
    EXPECT_EQ(total, 0);
    GraphFunction& f = add("{1,2,3}x");
    add("x^2");
    EXPECT_EQ(e.ListGraph(total), 0);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(f.listCount, 3);
    EXPECT_TRUE(f.kindFlags & GK_LIST);
    // A text with no real value anywhere counts as one curve of gaps.
    add("ln(-1-x^2)");
    // The total is counted anew on each call: 3 + 1 + 1 = 5, not added to the earlier 4. The
    // logarithm has no real value because -1 - x^2 is at most -1.
    EXPECT_EQ(e.ListGraph(total), 0);
    EXPECT_EQ(total, 5);
    // A parametric pair of lists of unequal lengths.
    const std::string xt = Code("{1,2}t"), yt = Code("{1,2,3}t");
    e.items[e.count++] = new GraphFunction(GK_PARAMETRIC | GK_T | GK_OWNS_TEXT, xt.c_str(), yt.c_str(), 9, 0, 0);
    // Two elements against three: the mismatch has its own result, 9, while too many curves give
    // 2.
    EXPECT_EQ(e.ListGraph(total), 9);
}

TEST_F(CurveCount, MoreThan255CurvesAreRefusedEvenForTheLastItem) {
    GraphDraw& e = window->engine();
    int total = 0;
    add(list(300));
    EXPECT_EQ(e.ListGraph(total), 2) << "a lone item of 300 curves";
    add("x");
    EXPECT_EQ(e.ListGraph(total), 2);
}

TEST_F(CurveCount, A255thCurveStillFits) {
    GraphDraw& e = window->engine();
    int total = 0;
    add(list(254));
    add("x");
    EXPECT_EQ(e.ListGraph(total), 0);
    EXPECT_EQ(total, 255);
    // One more curve makes 256, the first total that is refused.
    add("2x");
    EXPECT_EQ(e.ListGraph(total), 2);
}
