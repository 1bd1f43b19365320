/*
 * Drives the graph engine of a test window: coordinates to pixels and back, loading and storing of
 * the view window, the style word, colours and the draw list. GetVWin brings the stored window
 * into the engine, where the mappings use it, and SetVWin takes it back to the memory. Tests that
 * change the memory under an open window call GetVWin again to see the effect. Log flags, setup
 * flags and the published colour are shared state, so they are reset once a test is done with
 * them.
 */
#include "GraphTestSupport.h"

using graphtest::BcdOf;
using graphtest::TextOf;
using graphtest::Screen;
using graphtest::ViewWindowMemory;
using graphtest::Window;

// Leaves the Window to the test bodies: a test can then change the stored window before the
// constructor loads it, and the Window is gone before the screen and memory are.
struct GraphDrawTest : ::testing::Test {
    Screen screen{false};
    ViewWindowMemory memory;
};

namespace {

// The stored window after changes, loaded into the engine.
int reload(GraphDraw& engine, int fullScreen = 0) {
    // The style word carries the log bits of the axes, so it is rebuilt together with the window;
    // otherwise a changed log flag would leave the two out of step.
    engine.style = engine.Set_wStyle();
    return engine.GetVWin(engine.viewWindow, fullScreen);
}

} // namespace

TEST_F(GraphDrawTest, InitialWindowMapsTheOriginToTheCentre) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    EXPECT_EQ(e.clientLeft, 2);
    EXPECT_EQ(e.clientRight, 310);
    EXPECT_EQ(e.clientWidth, 308);
    EXPECT_EQ(e.clientTop, 0);
    EXPECT_EQ(e.clientBottom, 184);
    int column = -1, row = -1;
    EXPECT_EQ(e.Xotoi(column, BcdOf("0")), 0u);
    // The range -7.7 to 7.7 over 308 columns gives a dot of 0.05, so 0 lies 7.7 / 0.05 = 154
    // columns right of the left edge at 2.
    EXPECT_EQ(column, 156);
    EXPECT_EQ(e.Yotoi(row, BcdOf("0")), 0u);
    // Rows count downwards from ymax, so 0 lies 4.6 / 0.05 = 92 rows above the bottom row 184.
    EXPECT_EQ(row, 92);
    obcd x;
    e.Xitoo(x, 2);
    EXPECT_EQ(TextOf(x), "-7.7");
    e.Xitoo(x, 156);
    EXPECT_EQ(TextOf(x), "0");
    obcd y;
    e.Yitoo(y, 0);
    EXPECT_EQ(TextOf(y), "4.6");
}

TEST_F(GraphDrawTest, FullScreenWindowWidensTheYRangeAtTheSameDot) {
    Window w(screen, true);
    GraphDraw& e = w.engine();
    EXPECT_EQ(e.clientBottom, 400);
    // The dot stays 0.05, so 400 rows cover 20 units, shared evenly about 0.
    EXPECT_EQ(TextOf(e.viewWindow.ymin), "-1E1");
    EXPECT_EQ(TextOf(e.viewWindow.ymax), "1E1");
    EXPECT_EQ(TextOf(e.viewWindow.ydot), "5E-2");
    int row = -1;
    EXPECT_EQ(e.Yotoi(row, BcdOf("0")), 0u);
    EXPECT_EQ(row, 200);
    // Stored back, the window is the half-screen one again.
    _ViewWindow copy = e.viewWindow;
    EXPECT_EQ(e.SetVWin(copy), 0);
    EXPECT_EQ(TextOf(ViewWindowMemory::stored(4)), "-4.6");
    EXPECT_EQ(TextOf(ViewWindowMemory::stored(5)), "4.6");
}

TEST_F(GraphDrawTest, SideCodesOfTheMappings) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    int column = -1;
    // One dot right of xmax.
    EXPECT_EQ(e.Xotoi(column, BcdOf("7.75")), kSideRight);
    // 15.45 / 0.05 = 309 columns from the left edge at 2 gives 311, one past clientRight. The
    // column is written although a side is reported.
    EXPECT_EQ(column, 311);
    column = -1;
    // Xotoi2 has a wider limit than Xotoi: it takes column 311 as inside, but not a column far out
    // on the left.
    EXPECT_EQ(e.Xotoi2(column, BcdOf("7.75")), 0u);
    EXPECT_EQ(column, 311);
    EXPECT_EQ(e.Xotoi(column, BcdOf("-7.75")), kSideLeft);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(e.Xotoi2(column, BcdOf("-13")), kSideLeft); // 106 columns left of the area
    column = -1;
    EXPECT_EQ(e.Xotoi(column, BcdOf("undef")), kSideXNotANumber);
    EXPECT_EQ(e.Xotoi(column, BcdOf("+inf")), kSideXNotANumber);
    // Too large for a column, but the sign still tells the side; infinity, by contrast, counts as
    // not a number.
    EXPECT_EQ(e.Xotoi(column, BcdOf("1E50")), kSideRight);
    EXPECT_EQ(e.Xotoi(column, BcdOf("-1E50")), kSideLeft);
    EXPECT_EQ(column, -1) << "a value beyond 32 bits leaves the column";
    int row = -1;
    // 9.25 / 0.05 = 185 rows above the bottom row 184 gives row -1.
    EXPECT_EQ(e.Yotoi(row, BcdOf("4.65")), kSideAbove);
    EXPECT_EQ(row, -1) << "the row is written";
    EXPECT_EQ(e.Yotoi(row, BcdOf("-4.65")), kSideBelow);
    EXPECT_EQ(row, 185);
    EXPECT_EQ(e.Yotoi2(row, BcdOf("-4.65")), 0u);
    // A value no mapping here would produce by chance, so the check after the three calls shows
    // that none of them wrote the row.
    row = 7;
    EXPECT_EQ(e.Yotoi(row, BcdOf("err3")), kSideYNotANumber);
    EXPECT_EQ(e.Yotoi(row, BcdOf("1E60")), kSideAbove);
    EXPECT_EQ(e.Yotoi(row, BcdOf("-1E60")), kSideBelow);
    EXPECT_EQ(row, 7);
    // The window form takes ymin and ydot from the given window.
    _ViewWindow other = e.viewWindow;
    other.ymin = BcdOf("0");
    EXPECT_EQ(e.Yotoi(row, BcdOf("0"), &other), 0u);
    // With ymin moved to 0, the value 0 falls on the bottom row instead of row 92.
    EXPECT_EQ(row, 184);
}

TEST_F(GraphDrawTest, ResidueNearZeroBecomesZero) {
    struct Case {
        const char* value;
        const char* ref;
        const char* expected;
    };
    // The limit is relative to the reference: 1E-11 against 0.05 is a ratio of 2E-10 and is
    // cleared, as is 2E-5 against 1E5, while 1E-10 against 0.05 is 2E-9 and stays. If either
    // operand is not a number, the value is left alone.
    const Case cases[] = {{"1E-17", "0.05", "0"},     {"1E-11", "0.05", "0"},   {"1E-10", "0.05", "1E-10"},
                          {"-3E-12", "0.05", "0"},    {"1E-9", "0.05", "1E-9"}, {"2E-5", "1E5", "0"},
                          {"undef", "0.05", "undef"}, {"5", "undef", "5"}};
    for (const Case& c : cases) {
        obcd v = BcdOf(c.value);
        GraphDraw::Hosei0(v, BcdOf(c.ref));
        EXPECT_EQ(TextOf(v), TextOf(BcdOf(c.expected))) << c.value << " " << c.ref;
    }
}

TEST_F(GraphDrawTest, StoredWindowChecks) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    struct Case {
        const char* what;
        int xLog;
        std::vector<std::pair<int, const char*>> stores;
        int expected;
    };
    // The first number of a store is the field: 0 to 3 are xmin, xmax, x scale and x dot, 4 to 6
    // are ymin, ymax and y scale, and 8 to 10 are the parameter's start, end and step. The last
    // column is the error code GetVWin must return.
    const Case cases[] = {
        {"log x with xmin 0", 1, {{0, "0"}, {1, "10"}}, 82},
        {"log x with max below min", 1, {{0, "100"}, {1, "10"}}, 81},
        {"negative dot swaps the bounds", 0, {{3, "-0.05"}}, 81},
        {"negative scale", 0, {{2, "-1"}}, 83},
        {"negative y scale", 0, {{6, "-2"}}, 83},
        {"no parameter step", 0, {{10, "0"}}, 48},
        {"zero dot", 0, {{3, "0"}}, 81},
        {"range below the precision", 0, {{0, "1E20"}, {1, "1E20"}, {2, "3.5E6"}, {3, "1E4"}}, 28},
    };
    for (const Case& c : cases) {
        // Starts each case from the initial window, so the stores of one case do not carry over
        // into the next.
        InitialViewWin();
        SetXLog(c.xLog);
        for (auto [field, text] : c.stores)
            ViewWindowMemory::store(field, text);
        _ViewWindow before = e.viewWindow;
        _ViewWindow out = before;
        EXPECT_EQ(e.GetVWin(out, 0), c.expected) << c.what;
        if (c.expected) {
            EXPECT_EQ(TextOf(out.xmin), TextOf(before.xmin)) << c.what << ": out is written only on success";
        }
        SetXLog(0);
    }
}

TEST_F(GraphDrawTest, LogarithmicAxesHoldTickCodes) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    struct Case {
        const char* xmax;
        const char* code;
    };
    for (const Case& c : {Case{"1E15", "1"}, Case{"1E30", "-1"}, Case{"1E400", "err3"}}) {
        InitialViewWin();
        SetXLog(1);
        ViewWindowMemory::store(0, "1");
        ViewWindowMemory::store(1, c.xmax);
        ASSERT_EQ(reload(e), 0) << c.xmax;
        // On a log axis the loaded scale field holds a code that depends on the range, not the
        // stored scale: 15 decades give 1, 30 give -1 and 400 give err3.
        EXPECT_EQ(TextOf(e.viewWindow.xscale), c.code) << c.xmax;
        // The engine keeps the bounds as logarithms, so a stored xmin of 1 becomes 0.
        EXPECT_EQ(TextOf(e.viewWindow.xmin), "0");
    }
    // 1 to 1E30: 10 to the power of one column's worth of decades.
    int column = -1;
    // The last case of the loop is still loaded and its log flag still on. The logarithm of 1
    // equals the loaded xmin of 0, so it maps to the left edge, column 2.
    EXPECT_EQ(e.Xotoi(column, BcdOf("1")), 0u);
    EXPECT_EQ(column, 2);
    obcd x;
    e.Xitoo(x, 2);
    EXPECT_EQ(TextOf(x), "1");
    EXPECT_EQ(e.Xotoi(column, BcdOf("0")), kSideXNotANumber) << "no logarithm of 0";
    // Stored back, the log axis gets its linear bounds and its own scale.
    _ViewWindow copy = e.viewWindow;
    e.SetVWin(copy);
    EXPECT_EQ(TextOf(ViewWindowMemory::stored(1)), "1E400");
    // The err3 code in the engine's scale field must not reach the memory.
    EXPECT_EQ(TextOf(ViewWindowMemory::stored(2)), "1");
    SetXLog(0);
}

TEST_F(GraphDrawTest, ParameterStepTakesTheSignOfTheRange) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    ViewWindowMemory::store(8, "0");
    ViewWindowMemory::store(9, "360");
    ViewWindowMemory::store(10, "-3");
    // From 0 to 360 the step has to be positive, so -3 loads as 3 and stepping from the start
    // moves towards the end; the reversed range below turns 3 into -3.
    ASSERT_EQ(reload(e), 0);
    EXPECT_EQ(TextOf(e.viewWindow.tstep), "3");
    ViewWindowMemory::store(8, "360");
    ViewWindowMemory::store(9, "0");
    ViewWindowMemory::store(10, "3");
    ASSERT_EQ(reload(e), 0);
    EXPECT_EQ(TextOf(e.viewWindow.tstep), "-3");
}

TEST_F(GraphDrawTest, ConstructorFallsBackToTheInitialWindow) {
    ViewWindowMemory::store(0, "-50");
    // A zero step alone makes the load fail with 48, and then the whole window is replaced: xmin
    // becomes -7.7 although -50 was stored.
    ViewWindowMemory::store(10, "0");
    Window w(screen, false);
    GraphDraw& e = w.engine();
    EXPECT_EQ(TextOf(e.viewWindow.xmin), "-7.7");
    EXPECT_EQ(TextOf(e.viewWindow.ymax), "4.6");
    EXPECT_EQ(TextOf(e.viewWindow.tstep), "5.235987755983E-2");
    // The fallback changes the engine's window, not the stored zero step, so loading again meets
    // the same error.
    EXPECT_EQ(reload(e), 48) << "the next load still reports the error";
    EXPECT_EQ(gbbOrig, 1);
    EXPECT_EQ(gbbPre, 0);
}

TEST_F(GraphDrawTest, PointColourOfALayerBuffer) {
    const int width = 311, height = 401;
    std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * 2, 0);
    // Two bytes a pixel, row after row, low byte first: column 5 of row 3 is pixel 5 + 3 * 311 =
    // 938, and 0x34, 0x12 read as 0x1234.
    buffer[2 * (5 + 3 * width)] = 0x34;
    buffer[2 * (5 + 3 * width) + 1] = 0x12;
    EXPECT_EQ(GraphDraw::GetPointColor(5, 3, buffer.data()), 0x1234);
    EXPECT_EQ(GraphDraw::GetPointColor(310, 400, buffer.data()), 0);
    EXPECT_EQ(GraphDraw::GetPointColor(-1, 3, buffer.data()), 0xFFFF);
    EXPECT_EQ(GraphDraw::GetPointColor(0, 401, buffer.data()), 0xFFFF);
    // A column past the row would be a pixel of the next row.
    EXPECT_EQ(GraphDraw::GetPointColor(311, 2, buffer.data()), 0xFFFF);
    // Column 316 of row 2 would be pixel 316 + 2 * 311 = 938, the one set above, so without a
    // check of the column this would return 0x1234.
    EXPECT_EQ(GraphDraw::GetPointColor(5 + width, 2, buffer.data()), 0xFFFF);
}

TEST_F(GraphDrawTest, StyleWordFollowsTheGraphFormat) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    struct Case {
        int flag;
        int value;
        uint16_t bit;
    };
    const Case cases[] = {{GSETUP_DERIVATIVE, 1, kStyleDerivative},   {GSETUP_COORDINATES, 1, kStyleCoordinates},
                          {GSETUP_LABELS, 1, kStyleLabels},           {GSETUP_GRAPH_FUNCTION, 1, kStyleGraphFunction},
                          {GSETUP_SIMUL_GRAPH, 1, kStyleSimultaneous}, {GSETUP_AXES, 2, kStyleAxes},
                          {GSETUP_GRID, 2, kStyleGrid},               {GSETUP_LEADING_CURSOR, 1, kStyleLeadingCursor}};
    for (const Case& c : cases) {
        const int saved = GetGSETUP_FLAG(c.flag);
        SetGSETUP_FLAG(c.flag, 0);
        const uint16_t off = e.Set_wStyle();
        SetGSETUP_FLAG(c.flag, c.value);
        // Comparing the words with the flag off and on leaves just the bits that changed, so a
        // flag that also touched another bit would fail.
        EXPECT_EQ(e.Set_wStyle() ^ off, c.bit) << c.flag;
        SetGSETUP_FLAG(c.flag, saved);
    }
    SetGSETUP_FLAG(GSETUP_DRAW_PLOT, 1);
    // This flag works the other way round: setting it clears the connect bit.
    EXPECT_FALSE(e.Set_wStyle() & kStyleConnect);
    SetGSETUP_FLAG(GSETUP_DRAW_PLOT, 0);
    EXPECT_TRUE(e.Set_wStyle() & kStyleConnect);
    SetYLog(1);
    EXPECT_EQ(e.Set_wStyle() & (kStyleXLog | kStyleYLog), kStyleYLog);
    SetYLog(0);
}

TEST_F(GraphDrawTest, ColoursAndSketchColour) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    EXPECT_EQ(e.colours[0], 0x633F);
    EXPECT_EQ(e.colours[4], 0x0000);
    EXPECT_EQ(e.colours[99], 0x0000);
    EXPECT_EQ(e.colours[51], 0xF986);
    SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, 3);
    EXPECT_EQ(e.GetSketchColor(), 0x07FF);
    SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, 9);
    EXPECT_EQ(e.GetSketchColor(), 0x0660);
    // A published colour takes precedence over the sketch colour flag, which still holds 9 here.
    unsigned short published = 0xABCD;
    tangent_color = &published;
    EXPECT_EQ(e.GetSketchColor(), 0xABCD);
    // The pointer refers to a local variable, so it must be cleared before the test returns.
    tangent_color = nullptr;
    SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, 0);
}

TEST_F(GraphDrawTest, DrawListOperationsUpdateTheMenu) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    const int before = w.window->menuUpdates;
    e.DeleteGraph();
    EXPECT_EQ(w.window->menuUpdates, before + 1) << "an empty list still updates the menu";
    // Set to nonzero first, so that the zeros checked below can only come from DeleteAllGraph.
    w.bitmap().fillShown = 1;
    w.bitmap().blinkShown = 1;
    w.bitmap().foundPointsPresent = 1;
    e.zoomState = 5;
    e.DeleteAllGraph();
    EXPECT_EQ(w.window->menuUpdates, before + 2);
    EXPECT_EQ(e.zoomState, 0);
    EXPECT_EQ(w.bitmap().fillShown + w.bitmap().blinkShown + w.bitmap().foundPointsPresent, 0);
    e.intersectionCount = 3;
    w.bitmap().foundPointsPresent = 1;
    e.ClearIntersectionData();
    EXPECT_EQ(e.intersectionCount, 0);
    EXPECT_EQ(w.bitmap().foundPointsPresent, 0);
}

TEST(GraphDrawSideways, GeometryOfTheTurnedScreen) {
    // Needs a turned screen of its own, as the fixture's is upright. The range is again symmetric,
    // so 0 falls halfway: column 2 + 516 / 2 = 260 and row 80 / 2 = 40.
    Screen screen(true);
    ViewWindowMemory memory;
    Window w(screen, false);
    GraphDraw& e = w.engine();
    EXPECT_EQ(e.clientLeft, 2);
    EXPECT_EQ(e.clientRight, 518);
    EXPECT_EQ(e.clientWidth, 516);
    EXPECT_EQ(e.clientBottom, 80);
    int column = -1, row = -1;
    EXPECT_EQ(e.Xotoi(column, BcdOf("0")), 0u);
    EXPECT_EQ(column, 260);
    EXPECT_EQ(e.Yotoi(row, BcdOf("0")), 0u);
    EXPECT_EQ(row, 40);
}
