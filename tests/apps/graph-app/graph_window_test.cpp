// The graph window of Graph&Table: the draw command draws the checked
// functions onto the screen, failures clear the graph, and the zoom, axes,
// Cls and ReDraw commands act on what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GraphAppFixture.h"
#include "apps/graph-app/CalculatorTextConversions.h"
#include "apps/graph-app/GraphBitmapWindow.h"
#include "apps/graph-app/GraphFunctionChanged.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/RegistryGroups.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitEditTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace graphwindowtest {

constexpr unsigned short kBlue = 0x633F;

std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

std::string TextOfError(int code) { return GetLang(GetLanNoFromErrorNo(code)); }

double ToDouble(const obcd& v) {
    char text[64];
    Cal_toascii_OBC_(&v, text);
    return std::atof(text);
}

class GraphWindowTest : public graphtest::GraphAppTest {
protected:
    void SetUp() override {
        GraphAppTest::SetUp();
        Qd_SetLangNo(1);
        // The view window and zoom factors, as the launcher makes them.
        for (unsigned short code : {0xE41A, 0xE41B, 0xE41C, 0xE41D, 0xE41E, 0xE41F, 0xE420, 0xE4D0, 0xE421, 0xE422,
                                    0xE423, 0xE424, 0xE425, 0xE4DB}) {
            const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
            Regist_GraphInitCode(code, name);
        }
        Shown().clear();
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        savedAxes = GetGSETUP_FLAG(GSETUP_AXES);
        savedGrid = GetGSETUP_FLAG(GSETUP_GRID);
        SetGSETUP_FLAG(GSETUP_AXES, 1);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_GRAPHT(kit->pm);
        Deliver();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        graph = dynamic_cast<GraphWindow*>(frame->BottomWindow());
        ASSERT_NE(graph, nullptr);
        engine = graph->drawEngine;
        bitmap = graph->bitmapWindow;
    }
    void TearDown() override {
        kit.reset();
        SetGSETUP_FLAG(GSETUP_AXES, savedAxes);
        SetGSETUP_FLAG(GSETUP_GRID, savedGrid);
        SetErrorWindowPresenter(previousPresenter);
        GraphAppTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }
    unsigned short Command(unsigned short code, KitThing* target = nullptr) {
        KitMessage m(CommandMessageType(code), target ? target : graph, nullptr, code);
        const unsigned short answer = graph->Message(m);
        Deliver();
        return answer;
    }
    void Key(unsigned short key) {
        KitMessage m(31, bitmap, nullptr, key);
        bitmap->Message(m);
        Deliver();
    }
    unsigned short Lcd(int x, int y) { return kit->screen->Pixels()[y * 320 + x]; }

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

    kitedit::CursorReset cursorReset;
    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    GraphWindow* graph = nullptr;
    GraphDraw* engine = nullptr;
    GraphBitmapWindow* bitmap = nullptr;
    ErrorWindowPresenter previousPresenter = nullptr;
    int savedAxes = 0;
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

} // namespace graphwindowtest
