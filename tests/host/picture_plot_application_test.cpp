// The picture plot end to end: the whole program offscreen, Picture Plot
// opened from the launcher onto its x-y graph with the sheet's t column
// filled from the time settings, x and y typed at the desktop's keyboard
// into the sheet's entry line, each point's marker read off the LCD at its
// place in the graph, and the line that Linear Reg from the menu draws; in
// the larger resizable window a picture opened fills the graph area; the
// points and a drawn graph function outlive a trip to the launcher and a
// restart (movies: picture_plot_movie_test.cpp).
#include <gtest/gtest.h>

#include "PicturePlotProgram.h"

namespace picture_plot_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

TEST_F(PicturePlotApplication, TypedPointsAreMarkedOnTheGraph) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    // The sheet opens with the keys, the x-y graph beside it.
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    })) << "no sheet with its graph: t " << v.t << " sheet active " << v.sheetActive << " graph " << v.graphShown;
    EXPECT_EQ(v.t, "0,1,2,3");

    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(Enter("-2"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(Enter("1.5"));
    EXPECT_EQ(Read().rowsWithXY, 2) << Read().xy;

    // The graph beside the sheet marks both points (clear of its axes).
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    for (const auto& point : std::vector<std::pair<const char*, const char*>>{{"1", "1"}, {"-2", "1.5"}}) {
        const char* x = point.first;
        const char* y = point.second;
        int set = 0, clear = 0;
        EXPECT_TRUE(WaitWithEvents([&] { return MarkerShown(x, y, &set, &clear) && set == 165; }))
            << x << "," << y << ": " << set << " of the marker's pixels";
        EXPECT_EQ(clear, 19 * 19 - 165) << x << "," << y;
    }

    // Graph > Regression > Linear Reg: the line through the two points is
    // drawn in the new curves' colour.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    const double x1 = std::stod(CellText(QDCellReference(1, 1))), x2 = std::stod(CellText(QDCellReference(2, 1)));
    const double y1 = std::stod(CellText(QDCellReference(1, 2))), y2 = std::stod(CellText(QDCellReference(2, 2)));
    for (double x : {-5.0, 4.0}) {
        const std::string at = std::to_string(x), on = std::to_string(y1 + (x - x1) * (y2 - y1) / (x2 - x1));
        EXPECT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && ColourAt(at.c_str(), on.c_str(), 0x633F); }))
            << "no line at " << at << "," << on;
    }
    EXPECT_FALSE(ColourAt("0", "-3", 0x633F)) << "only the line has the colour";
}

// The x-y graph's regression through its Edit menu: Linear Reg over
// (-1, 0), (0, 1), (1, 2) draws y = x + 1; a tap on the line in the graph
// picks it, Edit > Copy and Edit > Delete take it off the LCD, and
// Edit > Paste draws the copied line again as a curve of its own.
TEST_F(PicturePlotApplication, XyRegressionIsCopiedAndPastedFromTheEditMenu) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    }));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    for (const char* x : {"-1", "0", "1"}) ASSERT_NO_FATAL_FAILURE(Enter(x));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* y : {"0", "1", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(y));
    ASSERT_EQ(Read().rowsWithXY, 3) << Read().xy;

    int curves = -1, picked = -1;
    bool selecting = false;
    KitPoint onLine, corner;
    const auto readGraph = [&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) return;
            curves = graph->objects.count_live();
            picked = graph->selection.Get() ? graph->selection->type() : -1;
            auto* mode = graph->geomWindow->mode.Get();
            // Plotting is a kind of selecting, where a tap adds a point.
            selecting = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph &&
                        dynamic_cast<PicturePlotGraphSelectMode*>(mode) &&
                        !dynamic_cast<PicturePlotGraphPlotMode*>(mode);
            SCWorldWindow* w = graph->geomWindow->worldWindow;
            const QDPoint at = w->WorldToScreen(s_point(SCReal(QDString("0.5")), SCReal(QDString("1.5"))));
            onLine = KitPoint(at.x, at.y);
            // Top left, far from the line rising to the right.
            const KitRect& c = graph->geomWindow->clientRect;
            corner = KitPoint(static_cast<short>(c.left + 10), static_cast<short>(c.top + 10));
        });
    };
    const auto curvesAre = [&](int n) { return host_test::OffscreenProgram::settled() && readGraph() && curves == n; };
    // On y = x + 1 between the points, where only a line can be drawn.
    const std::pair<const char*, const char*> onTheLine[] = {{"-0.5", "0.5"}, {"0.5", "1.5"}};

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after Linear Reg";
    for (const auto& [x, y] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, x = x, y = y] { return host_test::OffscreenProgram::settled() && ColourAt(x, y, 0x633F); }))
            << "no regression line at " << x << "," << y;

    // The graph in front, selecting; then the line picked.
    if (readGraph() && !selecting) { ASSERT_NO_FATAL_FAILURE(tap(corner)); }
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1) && selecting; })) << "the graph does not select";
    ASSERT_NO_FATAL_FAILURE(tap(onLine));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1) && picked == 8; })) << "the line is not picked: " << picked;

    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Copy"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << "copying keeps the line";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Delete"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after Delete";
    for (const auto& [x, y] : onTheLine)
        EXPECT_FALSE(ColourAt(x, y, 0x633F) || ColourAt(x, y, 0x0000)) << "a line left at " << x << "," << y;

    // Pasted, the copy is a function of the graph's own, drawn in black.
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Paste"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after pasting the copy";
    for (const auto& [x, y] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, x = x, y = y] { return host_test::OffscreenProgram::settled() && ColourAt(x, y, 0x0000); }))
            << "the pasted line is not drawn at " << x << "," << y;
}

// The plot button, then three taps on the graph: the sheet's rows 1 to 3
// take the tapped places' x and y (4 significant digits, so within a
// pixel of the pen).
TEST_F(PicturePlotApplication, PlotButtonAndTapsFillTheSheet) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    // The graph in front (a tap on it when the sheet has the keys), then its
    // own plot button.
    KitPoint graphArea;
    bool graphActive = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow) return;
            graphArea = Centre(graph->geomWindow);
            graphActive = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
        });
    }));
    if (!graphActive) { ASSERT_NO_FATAL_FAILURE(tap(graphArea)); }
    KitPoint button;
    bool shown = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            shown = graph && graph->mainFrame && graph->mainFrame->ActiveWindow() == graph && graph->plotButton &&
                    graph->plotButton->IsVisible();
            if (shown) button = Centre(graph->plotButton);
        });
        return host_test::OffscreenProgram::settled() && shown;
    })) << "no plot button";
    ASSERT_NO_FATAL_FAILURE(tap(button));
    bool plotting = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            plotting = graph && graph->geomWindow && dynamic_cast<PicturePlotGraphPlotMode*>(graph->geomWindow->mode.Get());
        });
        return host_test::OffscreenProgram::settled() && plotting;
    })) << "the plot button did not start plotting";

    // Three places in the view, and the world points under them.
    std::vector<KitPoint> taps;
    std::vector<std::pair<double, double>> world;
    double pixel = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->geomWindow->worldWindow) return;
            SCWorldWindow* w = graph->geomWindow->worldWindow;
            const KitRect& c = graph->geomWindow->clientRect;
            taps.clear();
            world.clear();
            for (int i = 1; i <= 3; ++i) {
                const KitPoint p(static_cast<short>(c.left + (c.right - c.left) * i / 4),
                                 static_cast<short>(c.top + (c.bottom - c.top) * (4 - i) / 4));
                taps.push_back(p);
                const s_point at = w->ScreenToWorld(p);
                world.emplace_back(std::stod(at.x.AsString().Text()), std::stod(at.y.AsString().Text()));
            }
            pixel = 1.0 / std::stod(w->xPixelsPerUnit.AsString().Text()) +
                    1.0 / std::stod(w->yPixelsPerUnit.AsString().Text());
        }) && taps.size() == 3;
    }));
    for (const KitPoint& p : taps) {
        ASSERT_NO_FATAL_FAILURE(tap(p));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled(); }));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().rowsWithXY == 3; }))
        << "rows with x and y: " << Read().rowsWithXY;
    for (int r = 1; r <= 3; ++r) {
        const std::string x = CellText(QDCellReference(r, 1)), y = CellText(QDCellReference(r, 2));
        ASSERT_FALSE(x.empty() || y.empty()) << r;
        EXPECT_NEAR(std::stod(x), world[r - 1].first, 2 * pixel) << r << ": " << x;
        EXPECT_NEAR(std::stod(y), world[r - 1].second, 2 * pixel) << r << ": " << y;
    }

    // Graph > Regression > Linear Reg: the least-squares line through the
    // three plotted points is drawn.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int r = 1; r <= 3; ++r) {
        const double x = std::stod(CellText(QDCellReference(r, 1))), y = std::stod(CellText(QDCellReference(r, 2)));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double b = (3 * sxy - sx * sy) / (3 * sxx - sx * sx), a = (sy - b * sx) / 3;
    for (int i : {0, 2}) {
        const double x = (world[i].first + world[1].first) / 2;
        const std::string at = std::to_string(x), on = std::to_string(a + b * x);
        EXPECT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && ColourAt(at.c_str(), on.c_str(), 0x633F); }))
            << "no line at " << at << "," << on;
    }
}

// Graph > Transform Axes > t-x from the sheet's menu shows x against t;
// picking a point names it in t and x, and a pen drag moves only its x
// cell of the sheet (t stays); Edit > Undo/Redo takes the move back.
TEST_F(PicturePlotApplication, TxViewPointsAreDraggedIntoTheSheet) {
    ASSERT_NO_FATAL_FAILURE(OpenTxViewOverThreePoints());

    // Row 2: t = 1, x = 2; and a place 12 pixels above it.
    KitPoint point, above;
    double perPixel = 0;
    std::string status;
    const auto readView = [&] {
        return Parked([&] {
            auto* view = FindThing<PicturePlotTXTYWindow>();
            if (!view || !view->geomWindow || !view->geomWindow->worldWindow) return;
            SCWorldWindow* w = view->geomWindow->worldWindow;
            const QDPoint at = w->WorldToScreen(s_point(SCReal(QDString("1")), SCReal(QDString("2"))));
            point = KitPoint(at.x, at.y);
            above = KitPoint(at.x, static_cast<short>(at.y - 12));
            perPixel = 1.0 / std::stod(w->yPixelsPerUnit.AsString().Text());
            KitPrompt* field = view->statusBar ? view->statusBar->GetPrompt(1) : nullptr;
            status = field && field->GetText() ? field->GetText() : "";
        });
    };
    ASSERT_TRUE(WaitWithEvents([&] { return readView() && perPixel > 0; }));

    // The first tap picks the point; a press on it shows t and x.
    ASSERT_NO_FATAL_FAILURE(tap(point));
    ASSERT_NO_FATAL_FAILURE(PenDrag(point, above));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(QDCellReference(2, 1)) != "2"; }))
        << "x of row 2 did not move";
    const double moved = std::stod(CellText(QDCellReference(2, 1)));
    EXPECT_NEAR(moved, 2 + 12 * perPixel, 1.5 * perPixel) << CellText(QDCellReference(2, 1));
    EXPECT_EQ(CellText(QDCellReference(2, 3)), "1") << "t stays";
    EXPECT_EQ(CellText(QDCellReference(1, 1)), "1");
    readView();
    EXPECT_EQ(status.rfind("t,x", 0), 0u) << status;

    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CellText(QDCellReference(2, 1)) == "2"; }))
        << "undo left " << CellText(QDCellReference(2, 1));
}

// The t-x view's curves through its Edit menu: Graph > Regression >
// Linear Reg draws x = t + 1; a tap on the line away from the points picks
// it ("x=..." in the status), Edit > Copy keeps it, Edit > Delete takes it
// away, Edit > Undo/Redo brings it back and, again, takes it away; then
// Edit > Paste draws the copied line again, as a curve of its own.
TEST_F(PicturePlotApplication, TxViewCurvesAreDeletedAndUndoneFromItsMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenTxViewOverThreePoints());
    int curves = -1;
    bool picked = false;
    std::string status;
    KitPoint onLine;
    const auto readView = [&] {
        return Parked([&] {
            auto* view = FindThing<PicturePlotTXTYWindow>();
            if (!view || !view->geomWindow || !view->geomWindow->worldWindow) return;
            curves = view->objects.count_live();
            picked = view->selection.Get() != nullptr;
            const QDPoint at =
                view->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString("1.5")), SCReal(QDString("2.5"))));
            onLine = KitPoint(at.x, at.y);
            KitPrompt* field = view->statusBar ? view->statusBar->GetPrompt(1) : nullptr;
            status = field && field->GetText() ? field->GetText() : "";
        });
    };
    const auto curvesAre = [&](int n) { return host_test::OffscreenProgram::settled() && readView() && curves == n; };
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); }));
    // Whether the LCD shows the colour within 2 pixels above or below the
    // t-x view's point (t, x).
    const auto colourAt = [&](const char* t, const char* x, uint16_t colour) {
        QDPoint at;
        bool found = false;
        Parked([&] {
            auto* view = FindThing<PicturePlotTXTYWindow>();
            if (!view || !view->geomWindow || !view->geomWindow->worldWindow) return;
            at = view->geomWindow->worldWindow->WorldToScreen(s_point(SCReal(QDString(t)), SCReal(QDString(x))));
            found = true;
        });
        if (!found) return false;
        const QImage image = lcd();
        for (int dy = -2; dy <= 2; ++dy)
            if (at.y + dy >= 0 && at.y + dy < image.height() && Rgb16(image, at.x, at.y + dy) == colour) return true;
        return false;
    };
    // On x = t + 1 between the points, where only a line can be drawn.
    const std::pair<const char*, const char*> onTheLine[] = {{"0.5", "1.5"}, {"1.5", "2.5"}};

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    ASSERT_NO_FATAL_FAILURE(CloseStatistics());
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after Linear Reg";
    for (const auto& [t, x] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, t = t, x = x] { return host_test::OffscreenProgram::settled() && colourAt(t, x, 0x633F); }))
            << "no regression line at " << t << "," << x;

    ASSERT_NO_FATAL_FAILURE(tap(onLine));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1) && picked; })) << "the line is not picked";
    EXPECT_EQ(status.rfind("x=", 0), 0u) << status;
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Copy"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << "copying keeps the line";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Delete"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after Delete";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after undoing Delete";
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after redoing it";

    // The copy outlives the curve it was taken from; pasted, it is a
    // function of the view's own, drawn in black.
    for (const auto& [t, x] : onTheLine)
        EXPECT_FALSE(colourAt(t, x, 0x633F) || colourAt(t, x, 0x0000)) << "a line left at " << t << "," << x;
    ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
    ASSERT_NO_FATAL_FAILURE(Pick("Paste"));
    ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after pasting the copy";
    for (const auto& [t, x] : onTheLine)
        EXPECT_TRUE(WaitWithEvents(
            [&, t = t, x = x] { return host_test::OffscreenProgram::settled() && colourAt(t, x, 0x0000); }))
            << "the pasted line is not drawn at " << t << "," << x;
}

// The statistics display in the fixed and in the resizable window
// (Picture Plot does not open in landscape).
class PicturePlotStatistics : public PicturePlotApplication, public ::testing::WithParamInterface<int> {};

// With DispStat ticked (its default) Linear Reg from the sheet's Graph menu
// opens the statistics display from inside the fit, before the line is on
// the graph, its coefficients those of the least-squares line through the
// typed points. Closed with Esc (which, at a display waiting for its key,
// must not break the rest of the fit) or with a tap on its OK, the line is
// added and drawn.
TEST_P(PicturePlotStatistics, LinearRegShowsItsStatisticsAndKeepsTheLineWhenClosed) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    }));
    const std::vector<std::pair<const char*, const char*>> points = {{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "6"}};
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    for (const auto& point : points) ASSERT_NO_FATAL_FAILURE(Enter(point.first));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const auto& point : points) ASSERT_NO_FATAL_FAILURE(Enter(point.second));
    ASSERT_EQ(Read().rowsWithXY, 4) << Read().xy;

    // The least-squares line y = a·x + b of the points as typed.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& point : points) {
        const double x = std::stod(point.first), y = std::stod(point.second);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    const double a = (n * sxy - sx * sy) / (n * sxx - sx * sx), b = (sy - a * sx) / n;
    const auto shown = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "=%.10g", v);
        return std::string(text);
    };
    const std::string slope = shown(a), constant = shown(b);
    // Two places on the line inside the graph's view, clear of the markers
    // and the axes.
    const auto lineDrawn = [&] {
        for (double x : {-1.5, -0.5}) {
            const std::string at = std::to_string(x), on = std::to_string(a * x + b);
            if (!ColourAt(at.c_str(), on.c_str(), 0x633F)) return false;
        }
        return true;
    };
    int curves = -1;
    const auto curvesAre = [&](int want) {
        return host_test::OffscreenProgram::settled() && Parked([&] {
                   auto* graph = FindThing<PicturePlotGraphModuleWindow>();
                   curves = graph ? graph->objects.count_live() : -1;
               }) && curves == want;
    };

    struct Close {
        const char* how;
        bool escape;  // else a tap on OK
    };
    for (const Close& close : {Close{"closed with Esc", true}, Close{"closed with OK", false}}) {
        SCOPED_TRACE(close.how);
        ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
        ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
        ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
        KitRect values, title;
        KitFont* valueFont = nullptr;
        KitFont* titleFont = nullptr;
        KitPoint ok;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Parked([&] {
                       auto* d = FindThing<CalcResultDisp>();
                       if (!d || !d->ValueBox() || !d->TitlePrompt() || !d->OkButton()) return;
                       values = d->ValueBox()->clientRect;
                       valueFont = d->ValueBox()->GetFont();
                       title = d->TitlePrompt()->fullRect;
                       titleFont = d->TitlePrompt()->GetFont();
                       ok = Centre(d->OkButton());
                   }) && valueFont;
        })) << "no statistics shown";
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), title, "Linear Reg", titleFont); }));
        for (const std::string& value : {slope, constant})
            EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), values, value.c_str(), valueFont); }))
                << value << " not shown";
        EXPECT_TRUE(curvesAre(0)) << curves << " curves under the display: it is not shown from inside the fit";

        if (close.escape) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
        else ASSERT_NO_FATAL_FAILURE(tap(ok));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && StatisticsGone(); }));
        EXPECT_TRUE(WaitWithEvents([&] { return curvesAre(1); })) << curves << " curves after closing";
        EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && lineDrawn(); }))
            << "the line is not drawn";

        // Undone, the line goes, and the next Linear Reg fits it again.
        if (close.escape) {
            ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
            ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
            ASSERT_TRUE(WaitWithEvents([&] { return curvesAre(0); })) << curves << " curves after Undo";
        }
    }
}

// With DispStat unticked from the Graph menu, Linear Reg draws its line
// and shows no statistics.
TEST_P(PicturePlotStatistics, LinearRegWithDispStatUntickedShowsNoStatistics) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    }));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    for (const char* x : {"-1", "0", "1"}) ASSERT_NO_FATAL_FAILURE(Enter(x));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* y : {"0", "1", "2"}) ASSERT_NO_FATAL_FAILURE(Enter(y));

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("DispStat"));
    bool ticked = true;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() &&
               Parked([&] { ticked = Sheet() && Sheet()->showStats != 0; }) && !ticked;
    })) << "DispStat still ticked";
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
    ASSERT_NO_FATAL_FAILURE(Pick("Linear Reg"));
    // y = x + 1, drawn between the points.
    EXPECT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && ColourAt("-0.5", "0.5", 0x633F) && ColourAt("0.5", "1.5", 0x633F);
    })) << "no regression line";
    EXPECT_TRUE(StatisticsGone()) << "statistics shown with DispStat unticked";
}

INSTANTIATE_TEST_SUITE_P(PicturePlotApplication, PicturePlotStatistics, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : "Resizable");
                         });

// The larger resizable window: a black picture of 200 x 150 with its view
// (x 0..10, y -3..7), opened through File > Open and the file dialog, is
// stretched over the whole graph area, so the graph's far right shows it.
TEST_F(PicturePlotApplication, InTheLargerResizableWindowAnOpenedPictureFillsTheGraph) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 1, false);
        stored = 1;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString drive = QDir::homePath() + "/QuandrelHome/Flash_Folder";
    ASSERT_TRUE(QDir().mkpath(drive));
    // Written once the calculator runs: its numbers are parsed by it.
    std::vector<unsigned char> file;
    ASSERT_TRUE(Parked([&] {
        Q2dPlotBlocks b = BlankPictureBlocks(0);
        const unsigned bytes = 200 * 150 * 2;
        const unsigned char header[] = {static_cast<unsigned char>(bytes >> 24), static_cast<unsigned char>(bytes >> 16),
                                        static_cast<unsigned char>(bytes >> 8), static_cast<unsigned char>(bytes)};
        for (int i = 0; i < 4; ++i) b.pictureHeader[4 + i] = header[i];
        b.pictureHeader[10] = 0;
        b.pictureHeader[11] = 200;
        b.pictureHeader[12] = 0;
        b.pictureHeader[13] = 150;
        b.data.assign(bytes, 0x00);
        viewwindowdata view;
        const char* values[] = {"0", "10", "1", "0.05", "-3", "7", "1", "0.05", "0", "6.28", "0.05"};
        for (int i = 0; i < 11; ++i) view.values[i] = SCReal(QDString(values[i])).Value();
        BuildPicturePlotFile(b, view, file);
    }));
    ASSERT_FALSE(file.empty());
    {
        QFile f(drive + "/small.q2d");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    }
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    window->resize(window->width() + 120, window->height() + 100);
    ASSERT_TRUE(WaitWithEvents([&] { return KIT_VIRTUAL_XSIZE > 320 && host_test::OffscreenProgram::settled(); }))
        << "the screen keeps its 320 pixels";

    ASSERT_NO_FATAL_FAILURE(Pick("File"));
    ASSERT_NO_FATAL_FAILURE(Pick("Open"));
    KitPoint name, open;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("small.q2d", &name); }))
        << "the picture is not listed";
    ASSERT_NO_FATAL_FAILURE(tap(name));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &open); }));
    ASSERT_NO_FATAL_FAILURE(tap(open));

    int width = 0, height = 0, screenWidth = 0, screenHeight = 0;
    std::string xRange;
    KitRect area;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->pictureBitmap || !graph->geomWindow || !graph->IsVisible()) return;
            width = graph->pictureBitmap->width;
            height = graph->pictureBitmap->height;
            area = graph->geomWindow->clientRect;
            screenWidth = KIT_VIRTUAL_XSIZE;
            screenHeight = KIT_VIRTUAL_YSIZE;
            xRange = std::string(SCReal(graph->viewWindow.xmin).AsString().Text()) + ".." +
                     SCReal(graph->viewWindow.xmax).AsString().Text();
        });
        return host_test::OffscreenProgram::settled() && width > 0;
    })) << "no picture under the graph";
    EXPECT_EQ(width, screenWidth - 9);
    EXPECT_EQ(height, screenHeight - 127);
    EXPECT_EQ(xRange, "0..10") << "the picture's own x range";
    // Beyond the picture's own 200 columns, near the graph's right edge.
    auto darkNearRight = [&] {
        const QImage image = lcd();
        int dark = 0, all = 0;
        for (int x = area.right - 16; x <= area.right - 8; ++x)
            for (int y = (area.top + area.bottom) / 2 - 30; y <= (area.top + area.bottom) / 2 - 10; ++y, ++all)
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && Rgb16(image, x, y) == 0) ++dark;
        return all > 0 && dark * 10 >= all * 8;
    };
    EXPECT_GT(area.right, 200 + 20);
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && darkNearRight(); }))
        << "the graph's right part shows no picture";
}

// The work kept while Picture Plot is closed: x1 = 1 and y1 = 2 typed into
// the sheet and py1 = x^2-2 drawn from the Graph Editor come back, with no
// error, when Picture Plot is opened again from the launcher and after the
// program is restarted. The drawn function's curve used to make the whole
// kept sheet unreadable.
TEST_F(PicturePlotApplication, TheSheetAndItsGraphFunctionOutliveTheLauncherAndARestart) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    }));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    ASSERT_NO_FATAL_FAILURE(Enter("1"));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    ASSERT_NO_FATAL_FAILURE(Enter("2"));

    // The graph in front by a tap on it; Graph > Graph Editor; py1 typed,
    // EXE checks it, Draw.
    KitPoint graphArea;
    bool graphActive = false;
    ASSERT_TRUE(WaitWithEvents([&] {
        return Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow) return;
            graphArea = Centre(graph->geomWindow);
            graphActive = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
        });
    }));
    if (!graphActive) { ASSERT_NO_FATAL_FAILURE(tap(graphArea)); }
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            graphActive = graph && graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
        });
        return host_test::OffscreenProgram::settled() && graphActive;
    })) << "the graph did not come in front";
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Graph Editor"));
    auto editorLine = [](std::string* text, bool* checked) {
        bool shown = false;
        Parked([&] {
            PPGraphDialog* editor = pGraphEditorDlg;
            if (!editor || !editor->IsVisible() || !editor->lines[0] || !editor->lines[0]->Window()) return;
            shown = true;
            *text = editor->lines[0]->Window()->RawText();
            *checked = editor->lines[0]->IsSelected();
        });
        return shown;
    };
    std::string line;
    bool checked = false;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && editorLine(&line, &checked); }))
        << "no Graph Editor";
    const std::pair<int, const char*> keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                                                {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.first, k.second));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && editorLine(&line, &checked) && checked; }))
        << "py1: \"" << line << "\"";
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre("Draw", &draw); }));
    ASSERT_NO_FATAL_FAILURE(tap(draw));
    Kept k;
    ASSERT_TRUE(WaitWithEvents([&] {
        k = ReadKept();
        return host_test::OffscreenProgram::settled() && k.curves == 1 && !editorLine(&line, &checked);
    })) << "py1 is not drawn: " << k.curves << " curves";
    ASSERT_EQ(k.xy, "1;2");

    // What must be there after each way back.
    auto expectKept = [&](const char* when) {
        SCOPED_TRACE(when);
        Kept back;
        ASSERT_TRUE(WaitWithEvents([&] {
            back = ReadKept();
            return host_test::OffscreenProgram::settled() && (back.open || !back.box.empty());
        })) << "Picture Plot did not open";
        EXPECT_EQ(back.box, "");
        EXPECT_EQ(back.xy, "1;2");
        EXPECT_EQ(back.py1, "x^2-2");
        EXPECT_EQ(back.py1Checked, 1);
        int set = 0, clear = 0;
        EXPECT_TRUE(WaitWithEvents([&] { return MarkerShown("1", "2", &set, &clear) && set == 165; }))
            << "the point (1, 2) is not marked: " << set;
    };

    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0; }));
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(expectKept("opened again from the launcher"));

    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The program comes back in the application it was left in.
    ASSERT_NO_FATAL_FAILURE(expectKept("after a restart"));
}

// The grid dots the graph style button sets stay drawn: after a point is
// plotted with a tap and after the application is left for the launcher
// and opened again (the dots went with the plot, and after the reopen
// came back only once the graph was tapped).
TEST_F(PicturePlotApplication, TheGridSetByTheStyleButtonStaysThroughAPlotAndAReopen) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().graphShown; }));
    // The graph's view on the LCD, its style, whether it is in front and
    // the style button.
    struct GraphView {
        KitRect area;
        int style = -1;
        bool active = false;
        bool buttonShown = false;
        KitPoint button;
    };
    const auto readGraph = [] {
        GraphView g;
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->geomWindow || !graph->IsVisible()) return;
            g.area = graph->geomWindow->clientRect;
            g.style = graph->geomWindow->graphStyle;
            g.active = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
            g.buttonShown = graph->axesButton && graph->axesButton->IsVisible();
            if (g.buttonShown) g.button = Centre(graph->axesButton);
        });
        return g;
    };
    // The grid's dots on the LCD: pixels of their colour in the view.
    const auto dots = [](const KitRect& r) {
        const QImage shown = lcd();
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (Rgb16(shown, x, y) == 0x07FF) ++n;
        return n;
    };
    GraphView g;
    ASSERT_TRUE(WaitWithEvents([&] { return (g = readGraph()).style >= 0; }));
    if (!g.active) {
        ASSERT_NO_FATAL_FAILURE(tap(Centre(g.area)));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (g = readGraph()).active; }));
    }
    EXPECT_EQ(dots(g.area), 0) << "grid dots before the style asks for them";
    // The style button (from the toolbar's second page) until the style
    // is the grid of dots.
    for (int i = 0; i < 5 && g.style != 3; ++i) {
        if (g.buttonShown) {
            ASSERT_NO_FATAL_FAILURE(tap(g.button));
        } else {
            ASSERT_NO_FATAL_FAILURE(Pick("View"));
            ASSERT_NO_FATAL_FAILURE(Pick(GetLang(1379)));
        }
        const int before = g.style;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (g = readGraph()).style != before; }));
    }
    ASSERT_EQ(g.style, 3);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && dots(g.area) > 20; }))
        << "no grid dots: " << dots(g.area);

    // A point plotted with the plot button and a tap.
    KitPoint plot;
    ASSERT_TRUE(WaitWithEvents([&] {
        bool shown = false;
        Parked([&] {
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            shown = graph && graph->plotButton && graph->plotButton->IsVisible();
            if (shown) plot = Centre(graph->plotButton);
        });
        return host_test::OffscreenProgram::settled() && shown;
    })) << "no plot button";
    ASSERT_NO_FATAL_FAILURE(tap(plot));
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>((g.area.left * 2 + g.area.right) / 3),
                                         static_cast<short>((g.area.top + g.area.bottom) / 2))));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().rowsWithXY == 1; }))
        << "no point plotted";
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && dots(g.area) > 20; }, 3000))
        << "the grid went with the plot: " << dots(g.area);

    // Left for the launcher and opened again: the grid is drawn at once.
    Bevt_Request_LaunchMenu();
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0; }));
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && (g = readGraph()).style >= 0; }));
    EXPECT_EQ(g.style, 3);
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && dots(g.area) > 20; }, 3000))
        << "no grid after the reopen: " << dots(g.area);
}

} // namespace picture_plot_application_test
