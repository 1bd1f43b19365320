// The graph window of Graph&Table: the draw command draws the checked
// functions onto the screen, failures clear the graph, and the zoom, axes,
// Cls and ReDraw commands act on what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/DrawShadePopUp.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphBitmapWindowArt.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/ModifyDialog2.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/registry/RegistryGroups.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

namespace graphwindowtest {

using namespace graphwindowfixture;

constexpr unsigned short kBlue = 0x633F;

std::string TextOfError(int code) { return GetLang(GetLanNoFromErrorNo(code)); }

// The window as Graph&Table starts it, with the coordinate display as the
// user left it and the grid put back afterwards.
class GraphWindowTest : public GraphWindowFixture {
protected:
    void SetUp() override {
        GraphWindowFixture::SetUp();
        SetGSETUP_FLAG(GSETUP_COORDINATES, savedCoordinates);
        savedGrid = GetGSETUP_FLAG(GSETUP_GRID);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_GRID, savedGrid);
        GraphWindowFixture::TearDown();
    }

    // The screen row of engine row r (the half-height window shows a band
    // of the layers), or -1 where the graph is not shown.
    int ScreenRow(int r) {
        const int y = bitmap->OriginRow() + r + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
        return y > bitmap->clientRect.top && y < bitmap->clientRect.bottom ? y : -1;
    }

    // Plot columns (every third) at which sin(x) shows on the LCD within a
    // row, and those at which it should.
    void CheckSine(int* seen, int* expected) {
        *seen = *expected = 0;
        for (int c = engine->clientLeft; c <= engine->clientRight; c += 3) {
            obcd x;
            engine->Xitoo(x, c);
            char text[40];
            std::snprintf(text, sizeof text, "%.14g", std::sin(ToDouble(x)));
            int row = -1;
            if (engine->Yotoi(row, graphbcd::Text(text)) != 0)
                continue;
            if (ScreenRow(row - 1) < 0 || ScreenRow(row + 1) < 0)
                continue;
            ++*expected;
            for (int r = row - 1; r <= row + 1; ++r)
                if (Lcd(bitmap->fullRect.left + c, ScreenRow(r)) == kBlue) {
                    ++*seen;
                    break;
                }
        }
    }
    bool AnyBlueOnScreen() {
        for (int y = bitmap->clientRect.top; y <= bitmap->clientRect.bottom; ++y)
            for (int x = bitmap->clientRect.left; x <= bitmap->clientRect.right; ++x)
                if (Lcd(x, y) == kBlue)
                    return true;
        return false;
    }

    int savedGrid = 0;
};

TEST_F(GraphWindowTest, DrawShowsTheCheckedFunctionOnTheScreen) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Store("y2", "x^2", 3123, 0, 0xF986), 0);
    EXPECT_EQ(Command(3097), 0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(graph->lastCommand, 3097);
    EXPECT_EQ(engine->count, 1) << "only the checked function is drawn";
    int seen = 0, expected = 0;
    CheckSine(&seen, &expected);
    EXPECT_GT(expected, 30);
    EXPECT_EQ(seen, expected);

    // The x axis lies at the row of 0, in the axes colour.
    int axis = -1;
    ASSERT_EQ(engine->Yotoi(axis, graphbcd::Num(0)), 0u);
    ASSERT_GE(ScreenRow(axis), 0);
    int dark = 0;
    for (int c = 1; c < bitmap->LayerWidth() - 1; c += 7)
        dark += Lcd(bitmap->fullRect.left + c, ScreenRow(axis)) != 0xFFFF;
    EXPECT_GT(dark, 0);

    // Composing again (an expose) shows the same picture.
    std::fill(kit->screen->Pixels(), kit->screen->Pixels() + 320 * 528, static_cast<uint16_t>(0xFFFF));
    bitmap->Draw();
    CheckSine(&seen, &expected);
    EXPECT_EQ(seen, expected);
}

// Sums and products whose bounds hold x are left standing while the graph
// checks look at them symbolically (a bound like abs(x) is refused outside
// graphing); each point still gets its value, and nothing is reported.
TEST_F(GraphWindowTest, SumsAndProductsOfXDrawWithoutAnError) {
    for (const char* f : {"\xEE\x51(k,k,1,abs(x))", "\xEE\x51(k,k,1,int(x))", "\xEE\x52(1+1/k,k,1,abs(x))",
                          "\xEE\x51(sin(k*x)/k^2,k,1,20)"}) {
        Shown().clear();
        ASSERT_EQ(Store("y1", f, 3123, 1), 0);
        EXPECT_EQ(Command(3097), 0) << f;
        for (const std::string& t : Shown()) ADD_FAILURE() << f << " reported " << t;
        EXPECT_TRUE(AnyBlueOnScreen()) << f;
    }
}

TEST_F(GraphWindowTest, DrawWithNothingCheckedReportsItAndClears) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    ASSERT_TRUE(AnyBlueOnScreen());
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 0), 0);
    EXPECT_EQ(Command(3097), 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], TextOfError(49));
    EXPECT_EQ(graph->lastCommand, 0);
    EXPECT_EQ(engine->count, 0);
    EXPECT_FALSE(AnyBlueOnScreen());
}

TEST_F(GraphWindowTest, AFunctionThatFailsShowsItsErrorAndTheNextOneDraws) {
    ASSERT_EQ(Store("y1", "{1,2}+{1,2,3}x", 3123, 1), 0);
    EXPECT_EQ(Command(3097), 1);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(graph->lastCommand, 0);
    EXPECT_FALSE(AnyBlueOnScreen());

    Shown().clear();
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    EXPECT_EQ(Command(3097), 0);
    EXPECT_TRUE(Shown().empty());
    int seen = 0, expected = 0;
    CheckSine(&seen, &expected);
    EXPECT_EQ(seen, expected);
}

TEST_F(GraphWindowTest, ClsRepeatsTheLastDrawingAndReDrawKeepsTheList) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    // Cls reloads the functions: a function unchecked meanwhile goes.
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 0), 0);
    ASSERT_EQ(Store("y2", "x", 3123, 1, kBlue), 0);
    EXPECT_EQ(Command(3013), 0);
    EXPECT_EQ(engine->count, 1);
    EXPECT_EQ(graph->lastCommand, 3097);
    // ReDraw draws the list it has, without reading the records.
    ASSERT_EQ(Store("y3", "x^2", 3123, 1), 0);
    EXPECT_EQ(Command(3014), 0);
    EXPECT_EQ(engine->count, 1);
    EXPECT_TRUE(AnyBlueOnScreen());
    EXPECT_EQ(graph->penMode, 1);

    // With nothing drawn, Cls sent by another window clears everything.
    graph->lastCommand = 0;
    EXPECT_EQ(Command(3013, frame), 0);
    EXPECT_EQ(engine->count, 0);
    EXPECT_FALSE(AnyBlueOnScreen());
}

TEST_F(GraphWindowTest, PlusAndMinusOverTheGraphZoom) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    auto width = [this] { return ToDouble(engine->viewWindow.xmax) - ToDouble(engine->viewWindow.xmin); };
    auto height = [this] { return ToDouble(engine->viewWindow.ymax) - ToDouble(engine->viewWindow.ymin); };
    const double w = width(), h = height();
    Key(43);
    EXPECT_NEAR(width(), w / 2, 1e-9);
    EXPECT_NEAR(height(), h / 2, 1e-9);
    EXPECT_EQ(graph->penMode, 1) << "the window goes back to waiting for a pan";
    int seen = 0, expected = 0;
    CheckSine(&seen, &expected);
    EXPECT_GT(expected, 30);
    EXPECT_EQ(seen, expected) << "redrawn at the new scale";
    Key(45);
    EXPECT_NEAR(width(), w, 1e-9);
    EXPECT_NEAR(height(), h, 1e-9);
    // A zero factor counts as 2.
    const obcd zero = graphbcd::Num(0);
    const char xFactor[3] = {'\xE4', '\x24', 0};
    ASSERT_EQ(WriteSystemRealData(xFactor, &zero), 0);
    Key(43);
    EXPECT_NEAR(width(), w / 2, 1e-9);
    Key(45);
    EXPECT_NEAR(width(), w, 1e-9);
    EXPECT_EQ(graph->lastCommand, 3097);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GraphWindowTest, XCyclesAxesAndGrid) {
    struct Case {
        int axes, grid, axesAfter, gridAfter;
    };
    const Case cases[] = {
        {2, 2, 1, 2}, // numbers off
        {1, 2, 0, 2}, // axes off
        {0, 0, 2, 2}, // axes with numbers and the grid
        {0, 1, 2, 0}, // a grid on goes off with the axes back
        {0, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SetGSETUP_FLAG(GSETUP_AXES, c.axes);
        SetGSETUP_FLAG(GSETUP_GRID, c.grid);
        Key(120);
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_AXES), c.axesAfter) << c.axes << "," << c.grid;
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_GRID), c.gridAfter) << c.axes << "," << c.grid;
    }
    // Keys sent while busy drawing are not taken as zoom keys.
    graph->penMode = 37;
    SetGSETUP_FLAG(GSETUP_AXES, 1);
    Key(120);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_AXES), 1);
}

// One press of x, + or - is one step also when it comes as the keyboard
// sends it: queued without a target to the graph, which has the input and
// passes what it handled on to the frame, which hands it back to its active
// window.
TEST_F(GraphWindowTest, OneKeyFromTheKeyboardIsOneStep) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    kit->pm->MoveFocusTree(bitmap);
    Deliver();
    ASSERT_EQ(frame->ActiveWindow(), graph);
    auto typed = [this](unsigned short key) {
        KitMessage m(31, nullptr, nullptr, key);
        kit->queue->Push(&m);
        Deliver();
    };
    SetGSETUP_FLAG(GSETUP_GRID, 0);
    for (const int axes : {2, 1, 0}) {
        SetGSETUP_FLAG(GSETUP_AXES, axes);
        typed(120);
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_AXES), axes == 2 ? 1 : axes == 1 ? 0 : 2) << axes;
    }
    auto width = [this] { return ToDouble(engine->viewWindow.xmax) - ToDouble(engine->viewWindow.xmin); };
    const double w = width();
    typed(43);
    EXPECT_NEAR(width(), w / 2, 1e-9);
    typed(45);
    EXPECT_NEAR(width(), w, 1e-9);
}

// The numbers under the x axis as drawn: runs of inked columns in the rows
// below the axis, a run ending at a gap of three blank columns.
std::vector<std::pair<int, int>> XNumberRuns(GraphBitmapWindow* bitmap, GraphDraw* engine) {
    const KitBitmap* axes = bitmap->layers[GraphLayerAxes];
    auto ink = [&](int x, int y) {
        return GraphDraw::GetPointColor(x, y, static_cast<const unsigned char*>(axes->data)) == 0x0000;
    };
    // The axis: the row with the most black pixels.
    int axisRow = 0, most = 0;
    for (int y = 0; y < axes->height; ++y) {
        int n = 0;
        for (int x = engine->clientLeft; x <= engine->clientRight; ++x)
            n += ink(x, y);
        if (n > most) {
            most = n;
            axisRow = y;
        }
    }
    int yAxis = -1;
    engine->Xotoi(yAxis, graphbcd::Num(0));
    std::vector<std::pair<int, int>> runs;
    int gap = 3;
    for (int x = engine->clientLeft; x <= engine->clientRight; ++x) {
        bool inked = false;
        for (int y = axisRow + 4; y <= axisRow + 14 && !inked; ++y)
            // Not the y axis and its ticks, nor the origin's "O" left of it.
            inked = std::abs(x - yAxis) > 4 && (x < yAxis - 14 || x > yAxis - 3) && ink(x, y);
        if (inked) {
            if (gap >= 3)
                runs.push_back({x, x});
            runs.back().second = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return runs;
}

// Numbers too close to fit apart are not drawn over one another: only the
// first and the last that lie on the plot are kept (Quick Trig's numbers
// are wide, Zoom Out's ticks dense); numbers that fit are all drawn.
TEST_F(GraphWindowTest, AxisNumbersThatDoNotFitKeepTheFirstAndLast) {
    const int savedLabels = GetGSETUP_FLAG(GSETUP_LABELS);
    SetGSETUP_FLAG(GSETUP_LABELS, 1);
    SetGSETUP_FLAG(GSETUP_AXES, 2);
    SetGSETUP_FLAG(GSETUP_GRID, 0);
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    View("-10", "10");
    ASSERT_EQ(Command(3097), 0);
    auto runs = XNumberRuns(bitmap, engine);
    EXPECT_EQ(runs.size(), 17u) << "-8 to 9 apart, but 0 and -1 beside the origin's label";

    kit->pm->MoveFocusTree(bitmap);
    Deliver();
    auto quick = [this](int item) {
        KitMenuButton* b = graph->menuBar->FindButton(GetLangText(682));
        b = b ? b->FindButton(GetLangText(1676)) : nullptr;
        b = b ? b->FindButton(GetLangText(item)) : nullptr;
        ASSERT_NE(b, nullptr) << item;
        b->SendOwnerMessage();
        Deliver();
    };
    KitFont* font = KitTextThing::GetDefaultFont(32);
    ASSERT_NO_FATAL_FAILURE(quick(686)); // Quick Trig: a number every pi/2
    ASSERT_NEAR(ToDouble(engine->viewWindow.xscale), 3.14159265 / 2, 1e-6);
    runs = XNumberRuns(bitmap, engine);
    ASSERT_EQ(runs.size(), 2u);
    for (const auto& r : runs)
        EXPECT_LE(r.second - r.first + 1, kit->screen->TextWidth("-10.99557", font, 9)) << "none over another";

    ASSERT_NO_FATAL_FAILURE(quick(691)); // Quick Standard: -10 to 10, a number every unit
    Key(45);                             // Zoom Out: -20 to 20, 7.7 pixels a unit
    ASSERT_NEAR(ToDouble(engine->viewWindow.xmax), 20, 1e-9);
    runs = XNumberRuns(bitmap, engine);
    ASSERT_EQ(runs.size(), 2u) << "the first and last numbers on the plot";
    for (const auto& r : runs) {
        EXPECT_LE(r.second - r.first + 1, kit->screen->TextWidth("-19", font, 3));
        EXPECT_GE(r.first, engine->clientLeft);
        EXPECT_LE(r.second, engine->clientRight);
    }
    SetGSETUP_FLAG(GSETUP_LABELS, savedLabels);
}

// Analysis > Modify previews the edited graph in the second marker layer in
// that graph's colour; Down moves to the next graph, whose colour the
// preview takes.
TEST_F(GraphWindowTest, ModifyPreviewsEachGraphInItsOwnColour) {
    ASSERT_EQ(Store("y1", "x", 3123, 1, kBlue), 0);
    ASSERT_EQ(Store("y2", "x^2-3", 3123, 1, 0xF986), 0);
    ASSERT_EQ(Command(3097), 0);
    kit->pm->MoveFocusTree(bitmap);
    Deliver();
    // The step dialog is confirmed as it opens.
    static std::function<void()> confirm;
    confirm = [this] {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (dynamic_cast<ModifyDialog2*>(t)) {
                KitMessage ok(SignalType(1002), t, nullptr, 1002);
                kit->queue->Push(&ok);
            }
        SetKitIdleHandler(nullptr);
    };
    SetKitIdleHandler([] { confirm(); });
    KitMenuButton* modify = graph->menuBar->FindButton(GetLangText(759));
    modify = modify ? modify->FindButton(GetLangText(751)) : nullptr;
    ASSERT_NE(modify, nullptr);
    modify->SendOwnerMessage();
    Deliver();
    ASSERT_EQ(graph->penMode, GraphWindow::Modify2Mode) << (Shown().empty() ? "" : Shown()[0]);
    auto inkOf = [this](unsigned short colour) {
        int n = 0;
        for (int y = 0; y < bitmap->LayerHeight(); ++y)
            for (int x = 0; x < bitmap->LayerWidth(); ++x)
                n += bitmap->LayerPixel(GraphLayerSecondMarker, x, y) == colour;
        return n;
    };
    EXPECT_GT(inkOf(kBlue), 100) << "y1's preview";
    Key(607);
    EXPECT_EQ(inkOf(kBlue), 0);
    EXPECT_GT(inkOf(0xF986), 100) << "y2's preview in y2's colour";
    Key(606);
    EXPECT_GT(inkOf(kBlue), 100) << "y1 again";
    EXPECT_EQ(inkOf(0xF986), 0);
    Key(27);
    EXPECT_TRUE(Shown().empty());
}

// Draw Shade keeps the shade as a function of the first free line of the
// sheet the editor shows (here the second), and the editor shows it there.
TEST_F(GraphWindowTest, DrawShadeStoresIntoTheEditorsSheet) {
    GraphEditorWindow* editor = dynamic_cast<GraphEditorWindow*>(frame->GetModuleOfType(208));
    ASSERT_NE(editor, nullptr);
    GraphNoteBook* book = editor->Notebook();
    ASSERT_NE(book, nullptr);
    // A tap on the "Sheet2" tab.
    const KitPoint tab(static_cast<short>(book->fullRect.left + book->tabWidth * 3 / 2),
                       static_cast<short>(book->pageRect.top - 4));
    for (unsigned short type : {10, 11}) {
        KitMessage pen(type);
        pen.point = tab;
        kit->queue->Push(&pen);
        Deliver();
    }
    book = editor->Notebook();
    ASSERT_EQ(book->currentPage, 1) << "the second sheet shows";
    ASSERT_EQ(Store("y21", "x", 3123, 1), 0); // its first line is in use

    kit->pm->MoveFocusTree(bitmap);
    Deliver();
    static std::function<void()> answer;
    answer = [this] {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* d = dynamic_cast<DrawShadePopUp*>(t)) {
                const char* texts[4] = {"0", "x", "0", "2"};
                for (int i = 0; i < 4; ++i)
                    d->fields[i]->DataSet(texts[i]);
                KitMessage ok(SignalType(1002), d, nullptr, 1002);
                kit->queue->Push(&ok);
            }
        SetKitIdleHandler(nullptr);
    };
    SetKitIdleHandler([] { answer(); });
    KitMenuButton* shade = nullptr;
    for (KitThing* t = graph->menuBar->first; t && !shade; t = t->next)
        if (auto* menu = dynamic_cast<KitMenuButton*>(t))
            shade = menu->FindButton(GetLangText(1534));
    ASSERT_NE(shade, nullptr);
    shade->SendOwnerMessage();
    Deliver();
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags{};
    EXPECT_EQ(GetMCSGraph(1, &first, &second, &flags), 0) << "not the first sheet's first line";
    ASSERT_EQ(GetMCSGraph(22, &first, &second, &flags), 1) << "the second sheet's first free line";
    EXPECT_EQ(flags.type, 3199);
    EXPECT_EQ(editor->Notebook()->currentPage, 1);
    EXPECT_NE(std::string(editor->Notebook()->Line(1)->Label()).find("22"), std::string::npos)
        << "the editor shows the new line";
}

TEST_F(GraphWindowTest, FullHeightStartsAt279RowsAfterTheFirstShow) {
    EXPECT_EQ(GraphWindow::FullHeightFor(KitRect(0, 0, 319, 278)), 1);
    EXPECT_EQ(GraphWindow::FullHeightFor(KitRect(0, 0, 319, 277)), 0);
    const KitRect kept = graph->fullRect;
    graph->Resize(KitRect(0, 100, 319, 100 + 278));
    EXPECT_EQ(graph->fullHeight, 1);
    // Before the first show a resize never makes the window full-height.
    GraphWindow::gb_bFirstTime = 1;
    graph->Resize(KitRect(0, 100, 319, 100 + 278));
    EXPECT_EQ(graph->fullHeight, 0);
    GraphWindow::gb_bFirstTime = 0;
    graph->Resize(kept);
    // The entry line keeps the bottom 23 rows, the graph the rest.
    EXPECT_EQ(graph->entryLine->fullRect.top, graph->fullRect.bottom - GraphWindow::kEntryLineHeight);
    EXPECT_EQ(bitmap->fullRect.bottom, graph->clientRect.bottom - GraphWindow::kEntryLineHeight);
}

// The View Window dialog takes its y dots from the frame's graph window,
// whether that is the active window or the one beside it.
TEST_F(GraphWindowTest, FullScreenQueryFollowsTheFramesGraphWindow) {
    const KitRect kept = graph->fullRect;
    for (QDModuleWindow* active : {static_cast<QDModuleWindow*>(graph), frame->TopWindow()}) {
        kit->pm->MoveFocusTree(active);
        Deliver();
        ASSERT_EQ(frame->ActiveWindow(), active);
        EXPECT_EQ(IsGraphFullScreen(), 0);
        graph->Resize(KitRect(0, 100, 319, 100 + 278));
        ASSERT_EQ(graph->fullHeight, 1);
        EXPECT_EQ(IsGraphFullScreen(), 1);
        graph->Resize(kept);
    }
}

TEST_F(GraphWindowTest, CloseEventDropsTemporaryItemsAndRests) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    // Items beyond a full list of 30 are temporary: the 32nd and 31st go.
    const struct {
        int items, left;
    } cases[] = {{32, 30}, {31, 30}, {30, 30}, {5, 5}};
    for (const auto& c : cases) {
        engine->DeleteAllGraph();
        for (int i = 0; i < c.items; ++i)
            ASSERT_GE(engine->AddGraph(new GraphFunction(0x100, "x", 0, 0, kBlue)), 0);
        graph->penMode = GraphWindow::TraceMode;
        bitmap->layers[GraphLayerFirstMarker]->colorWord = 255;
        static_cast<unsigned short*>(bitmap->layers[GraphLayerFirstMarker]->data)[7] = 0;
        EXPECT_EQ(graph->CloseEvent(0, true, false, false), 0);
        EXPECT_EQ(engine->count, c.left) << c.items;
        EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
        EXPECT_EQ(bitmap->LayerPixel(GraphLayerFirstMarker, 7, 0), 0xFFFF) << "the markers go";
    }
    // At rest, only the entry line's text goes.
    graph->penMode = GraphWindow::Idle;
    graph->entryLine->DataSet("1.5");
    graph->CloseEvent(0, true, false, false);
    EXPECT_EQ(graph->EntryText(), "");
    EXPECT_EQ(graph->penMode, GraphWindow::Idle);
    EXPECT_EQ(engine->count, 5);
}

TEST_F(GraphWindowTest, LosingTheFocusEndsAFigureUnderWayOnly) {
    const struct {
        int mode, after;
    } cases[] = {{9, 9}, {10, GraphWindow::PanWait}, {20, GraphWindow::PanWait}, {34, GraphWindow::PanWait},
                 {14, 14}};
    for (const auto& c : cases) {
        graph->penMode = c.mode;
        graph->OnLoseFocus();
        EXPECT_EQ(graph->penMode, c.after) << c.mode;
    }
}

TEST_F(GraphWindowTest, ClearingDuringAZoomKeepsTheFoundPoints) {
    for (int zoom : {1, 0}) {
        engine->intersectionCount = 2;
        bitmap->foundPointsPresent = 1;
        graph->zoomInProgress = static_cast<unsigned char>(zoom);
        bitmap->ClearBitmap();
        EXPECT_EQ(engine->intersectionCount, zoom ? 2 : 0);
        EXPECT_EQ(bitmap->foundPointsPresent, zoom ? 1 : 0);
    }
    graph->zoomInProgress = 0;
}

TEST_F(GraphWindowTest, TraceScrollShiftsTheGraphLayersSideways) {
    const int w = bitmap->LayerWidth(), h = bitmap->LayerHeight();
    auto* graphPixels = static_cast<unsigned short*>(bitmap->layers[GraphLayerGraph]->data);
    auto* axesPixels = static_cast<unsigned short*>(bitmap->layers[GraphLayerAxes]->data);
    for (int i = 0; i < w * h; ++i)
        graphPixels[i] = axesPixels[i] = static_cast<unsigned short>(i % 251);
    bitmap->TraceScrollShift(609);
    EXPECT_EQ(bitmap->LayerPixel(GraphLayerGraph, 0, 5), (5 * w + 24) % 251) << "24 pixels to the left";
    EXPECT_EQ(bitmap->LayerPixel(GraphLayerGraph, w - 1, 5), 0xFFFF);
    EXPECT_EQ(bitmap->LayerPixel(GraphLayerAxes, 0, 5), (5 * w) % 251) << "the axes stay";
    bitmap->TraceScrollShift(608);
    // Back again: all but the 26 leftmost columns of the whitened rows.
    const int whitened = (KIT_VIRTUAL_YSIZE - 128) | 1;
    int wrong = 0;
    for (int y = 0; y < whitened; ++y)
        for (int x = 0; x < w - 24; ++x) {
            const unsigned short want = x < 26 ? 0xFFFF : static_cast<unsigned short>((y * w + x) % 251);
            wrong += bitmap->LayerPixel(GraphLayerGraph, x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}

// A layer with ink on a few rows only (a curve), a white layer and a layer
// inked to its last byte: each shift, either way, gives what moving the
// whole layer's bytes and whitening each row's uncovered end gives.
TEST_F(GraphWindowTest, TraceScrollMovesSparseInkAsTheWholeLayerMoves) {
    const int w = bitmap->LayerWidth(), h = bitmap->LayerHeight();
    const size_t rowBytes = static_cast<size_t>(2 * KIT_VIRTUAL_XSIZE - 18);
    const size_t n = rowBytes * static_cast<size_t>(KIT_VIRTUAL_YSIZE - 127);
    const int whitened = (KIT_VIRTUAL_YSIZE - 128) | 1;
    auto expected = [&](std::vector<unsigned char> bytes, unsigned short key) {
        unsigned char* p = bytes.data();
        bool white = true;
        for (size_t i = 0; i < n; ++i) white = white && p[i] == 0xFF;
        if (white)
            return bytes;
        if (key == 609) {
            std::memmove(p, p + 48, n - 48);
            for (int row = 0; row < whitened && (row + 1) * rowBytes <= n; ++row)
                std::memset(p + (row + 1) * rowBytes - 48, 0xFF, 48);
        } else {
            std::memmove(p + 48, p, n - 48);
            for (int row = 0; row < whitened && row * rowBytes + 52 <= n; ++row)
                std::memset(p + row * rowBytes, 0xFF, 52);
        }
        return bytes;
    };
    const GraphLayer layers[] = {GraphLayerGraph, GraphLayerFill, GraphLayerLabel};
    auto bytesOf = [&](GraphLayer layer) {
        const auto* p = static_cast<const unsigned char*>(bitmap->layers[layer]->data);
        return std::vector<unsigned char>(p, p + 2 * static_cast<size_t>(w) * h);
    };
    for (unsigned short key : {609, 608}) {
        SCOPED_TRACE(key);
        auto* curve = static_cast<unsigned short*>(bitmap->layers[GraphLayerGraph]->data);
        auto* label = static_cast<unsigned short*>(bitmap->layers[GraphLayerLabel]->data);
        std::fill(curve, curve + w * h, 0xFFFF);
        std::fill(static_cast<unsigned short*>(bitmap->layers[GraphLayerFill]->data),
                  static_cast<unsigned short*>(bitmap->layers[GraphLayerFill]->data) + w * h, 0xFFFF);
        for (int x = 0; x < w; ++x)
            curve[((x * 7) % h) * w + x] = static_cast<unsigned short>(x);  // one inked pixel per column
        curve[0] = 0x1234;                                                  // the first and the last pixel
        curve[w * h - 1] = 0x4321;
        for (int i = 0; i < w * h; ++i)
            label[i] = static_cast<unsigned short>(i % 253);
        std::vector<std::vector<unsigned char>> want;
        for (GraphLayer layer : layers)
            want.push_back(expected(bytesOf(layer), key));
        bitmap->TraceScrollShift(static_cast<short>(key));
        for (size_t i = 0; i < 3; ++i)
            EXPECT_TRUE(bytesOf(layers[i]) == want[i]) << "layer " << layers[i];
    }
}

// A scroll that found a layer white passes it over next time only while
// nobody has drawn into it: ink drawn in between, through the engine's
// target or by a caller that says it drew, moves with the next scroll.
TEST_F(GraphWindowTest, TraceScrollMovesInkDrawnIntoALayerItFoundWhite) {
    const int w = bitmap->LayerWidth();
    const struct {
        const char* how;
        GraphLayer layer;
        std::function<KitBitmap*()> drawTarget;
    } cases[] = {
        {"fill target", GraphLayerFill, [&] { return bitmap->TargetLayer(1); }},
        {"mark target", GraphLayerMark, [&] { return bitmap->TargetLayer(4); }},
        {"labels", GraphLayerLabel,
         [&] {
             bitmap->LayerDrawn(GraphLayerLabel);
             return bitmap->layers[GraphLayerLabel];
         }},
        {"pattern", GraphLayerPattern3,
         [&] {
             bitmap->LayerDrawn(GraphLayerPattern3);
             return bitmap->layers[GraphLayerPattern3];
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        bitmap->ClearBitmap();
        bitmap->TraceScrollShift(609);  // finds every layer white
        KitBitmap* target = c.drawTarget();
        ASSERT_EQ(target, bitmap->layers[c.layer]);
        static_cast<unsigned short*>(target->data)[7 * w + 100] = 0x1234;
        bitmap->TraceScrollShift(609);
        EXPECT_EQ(bitmap->LayerPixel(c.layer, 100 - 24, 7), 0x1234) << "moved 24 pixels left";
        EXPECT_EQ(bitmap->LayerPixel(c.layer, 100, 7), 0xFFFF);
    }
}

TEST_F(GraphWindowTest, ControllerButtonsFollowTheSettingAndPan) {
    auto buttons = [this] {
        int n = 0;
        for (QDMultiButton* b : bitmap->buttons)
            n += b != nullptr && bitmap->IsChild(b);
        return n;
    };
    EXPECT_EQ(buttons(), 0);
    SetGSETUP_FLAG(GSETUP_G_CONTROLLER, 1);
    KitMessage changed(3841, graph, nullptr, 1907);
    graph->Message(changed);
    Deliver();
    ASSERT_EQ(buttons(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bitmap->buttons[i]->id, 606 + i);
        EXPECT_TRUE(bitmap->fullRect.Overlap(bitmap->buttons[i]->fullRect)) << i;
    }
    EXPECT_LT(bitmap->buttons[2]->fullRect.right, bitmap->buttons[3]->fullRect.left);
    EXPECT_LT(bitmap->buttons[0]->fullRect.bottom, bitmap->buttons[1]->fullRect.top);

    // The up button pans the graph 12 pixels up, as the up key does.
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    graph->inactive = 0;
    const double ymin = ToDouble(engine->viewWindow.ymin);
    const double ydot = ToDouble(engine->viewWindow.ydot);
    KitMessage up(SignalType(606, 8), bitmap, bitmap->buttons[0], 0);
    bitmap->Message(up);
    Deliver();
    EXPECT_NEAR(ToDouble(engine->viewWindow.ymin), ymin + 12 * ydot, 1e-9);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
    Key(607);
    EXPECT_NEAR(ToDouble(engine->viewWindow.ymin), ymin, 1e-9);

    SetGSETUP_FLAG(GSETUP_G_CONTROLLER, 0);
    graph->Message(changed);
    Deliver();
    EXPECT_EQ(buttons(), 0);
}

TEST_F(GraphWindowTest, ThePointFormShowsTheCoordinatesUnderThePen) {
    auto* bar = graph->Bar();
    ASSERT_NE(bar, nullptr);
    // Only the point form shows them.
    bar->UpdateStatus(KitPoint(10, 10), graph);
    EXPECT_FALSE(bar->IsPointForm());
    bar->PointStatusBar();
    const KitRect& r = bitmap->fullRect;
    struct Case {
        KitPoint at;
        int column, row;
    };
    const Case cases[] = {
        {KitPoint(static_cast<short>(r.left + 40), static_cast<short>(r.top + 30)), 40, 30},
        // Left of the graph the first column counts.
        {KitPoint(static_cast<short>(r.left - 5), static_cast<short>(r.top + 30)), 0, 30},
    };
    for (const Case& c : cases) {
        bar->UpdateStatus(c.at, graph);
        obcd x, y;
        engine->Xitoo(x, c.column);
        engine->Yitoo(y, c.row);
        char tx[64] = {}, ty[64] = {};
        QD_digit_OBC(&x, tx, 9, 2, 0);
        QD_digit_OBC(&y, ty, 9, 2, 0);
        EXPECT_EQ(std::string(bar->FieldText(GraphStatusBar::FieldPoint)), std::string("(") + tx + ", " + ty + ")");
    }
    bar->DefaultStatusBar();
}

TEST_F(GraphWindowTest, ATappedValueShowsInFullOnTheEntryLine) {
    KitColor colour(0x0000, 0xFFFF);
    OBCDPrompt value(KitRect(10, 300, 150, 316), "", 2500, 0, &colour);
    value.DataSet("x=", graphbcd::Text("1.23456789012345"), 4);
    OBCDPrompt area(KitRect(10, 300, 150, 316), "", 2501, 0, &colour);
    area.DataSet("", graphbcd::Num(2), 4);
    const struct {
        OBCDPrompt* prompt;
        std::string shown;
    } cases[] = {{&value, std::string(value.DataGet15())}, {&area, std::string(GetLang(1660)) + area.DataGet15()}};
    for (const auto& c : cases) {
        KitMessage tap(SignalType(c.prompt->id, 8), graph, c.prompt, 0);
        graph->Message(tap);
        EXPECT_EQ(std::string(graph->EntryText().Text()), c.shown);
    }
}

TEST_F(GraphWindowTest, ARepeatButtonClicksAgainWhileThePenRests) {
    KitRect r(10, 300, 30, 320);
    auto* button = new RepeatBitmapButton(r, &gbGraphArrow[0], 606);
    bitmap->Add(button, 0);
    button->signalMask = static_cast<unsigned short>(button->signalMask | (1u << 8));
    int repeats = 0;
    auto moves = [&](int n) {
        for (int i = 0; i < n; ++i) {
            KitMessage move(9, button, nullptr);
            move.point = KitPoint(20, 310);
            button->Message(move);
            KitMessage queued;
            while (kit->queue->PopNoIdle(&queued))
                repeats += queued.type == SignalType(606, 8);
        }
    };
    KitMessage down(10, button, nullptr);
    down.point = KitPoint(20, 310);
    // Without style bit 0x08 moves never repeat; with it the 20th does,
    // then every one.
    const struct {
        unsigned short style;
        int moves, repeats;
    } cases[] = {{0x8003, 25, 0}, {0x800F, 19, 0}, {0x800F, 20, 1}, {0x800F, 23, 4}};
    for (const auto& c : cases) {
        button->style = c.style;
        button->Message(down);
        repeats = 0;
        moves(c.moves);
        EXPECT_EQ(repeats, c.repeats) << std::hex << c.style << std::dec << " " << c.moves;
        KitMessage up(11, button, nullptr);
        up.point = KitPoint(20, 310);
        button->Message(up);
        Deliver();
    }
    bitmap->Destroy(button);
}

TEST_F(GraphWindowTest, ClearAllAsksThenClearsTheGraphAndTheView) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    Key(43);
    SetXLog(1);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1003;
    EXPECT_EQ(Command(1914), 0);
    EXPECT_EQ(engine->count, 1) << "cancelled";
    EXPECT_EQ(graph->lastCommand, 3097);

    launchertest::MessageWindowUser::button = 1002;
    EXPECT_EQ(Command(1914), 0);
    EXPECT_EQ(engine->count, 0);
    EXPECT_EQ(graph->lastCommand, 0);
    EXPECT_EQ(IsXLog(), 0);
    EXPECT_FALSE(AnyBlueOnScreen());
    _ViewWindow w{};
    ASSERT_EQ(LoadVWin(w), 0);
    _ViewWindow initial{};
    QuickZoom(initial, 3045);
    EXPECT_NEAR(ToDouble(w.xmax) - ToDouble(w.xmin), ToDouble(initial.xmax) - ToDouble(initial.xmin), 1e-9)
        << "the zoom is undone";
}

TEST_F(GraphWindowTest, ADroppedGraphIsDrawnAndItsTextFreed) {
    // The text is the handler's: it must be freed on every path (the
    // sanitized build finds a leak or a double free).
    auto drop = [this](const char* text) {
        char* copy = new char[std::strlen(text) + 1];
        std::strcpy(copy, text);
        KitMessage m(SignalType(3090), graph, nullptr, 3090);
        m.pointer = copy;
        const unsigned short answer = graph->Message(m);
        Deliver();
        return answer;
    };
    EXPECT_EQ(drop("sin(x)"), 0);
    EXPECT_EQ(engine->count, 1);
    EXPECT_TRUE(AnyBlueOnScreen());
    EXPECT_NE(engine->loopColour, kBlue) << "the next drop takes the next colour";
    EXPECT_EQ(graph->lastCommand, 0);
    EXPECT_TRUE(Shown().empty());

    EXPECT_EQ(drop("x+"), 0);
    EXPECT_EQ(Shown().size(), 1u) << "the syntax error is shown";
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);

    // A text with "=" is taken apart; one that is not a graph is refused.
    Shown().clear();
    engine->DeleteAllGraph();
    EXPECT_EQ(graph->DropText(QDString("y=x^2")), 0);
    EXPECT_EQ(engine->count, 1);
}

TEST_F(GraphWindowTest, SettingsChangedRedrawsAndDropsTableDrawings) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    const int before = engine->count;
    KitMessage tables(3841, graph, nullptr, 1914);
    graph->Message(tables);
    Deliver();
    EXPECT_EQ(engine->count, before) << "a drawing of functions stays";
    EXPECT_EQ(graph->lastCommand, 3097);
    graph->lastCommand = 3109;
    graph->Message(tables);
    Deliver();
    EXPECT_EQ(engine->count, 0) << "a table's drawing goes";
    EXPECT_EQ(graph->lastCommand, 0);

    // A changed view window redraws what is drawn.
    ASSERT_EQ(Command(3097), 0);
    const double xmax = ToDouble(engine->viewWindow.xmax);
    _ViewWindow w{};
    ASSERT_EQ(LoadVWin(w), 0);
    w.xmin = graphbcd::Add(w.xmin, graphbcd::Num(5));
    w.xmax = graphbcd::Add(w.xmax, graphbcd::Num(5));
    StoreVWin(w);
    KitMessage view(3841, graph, nullptr, 1905);
    graph->Message(view);
    Deliver();
    EXPECT_NEAR(ToDouble(engine->viewWindow.xmax), xmax + 5, 1e-9);
}

TEST_F(GraphWindowTest, ReDrawAfterAFailureAnswersOneUnlessTheScreenWasResized) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    _ViewWindow w{};
    ASSERT_EQ(LoadVWin(w), 0);
    w.tstep = graphbcd::Num(0);
    StoreVWin(w);
    EXPECT_EQ(Command(3014), 1);
    EXPECT_EQ(graph->lastCommand, 0);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
    // After the whole screen was resized a resizable screen takes the
    // failure quietly, once.
    graph->screenResized = 1;
    EXPECT_EQ(Command(3014), IsResizeableMode() ? 0 : 1);
    EXPECT_EQ(graph->screenResized, 0);
    EXPECT_EQ(Command(3014), 1);
}
} // namespace graphwindowtest
