// Graph&Table and Conics across the window modes: y1 = sin(x) (the circle
// x^2+y^2=1) drawn, then the window switched to another mode by the page's
// context menu. The calculator lays the application out anew for the new
// screen, and the graph shown before is on the new screen at once, without
// a second Draw; switched back, it is there again, and Draw still draws it.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "GraphCurveProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace graph_window_modes_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Mode {
    int stored;
    const char* entry;
    const char* page;
};

const Mode kModes[] = {{0, "ctxFixedMode", "Fixed"}, {1, "ctxResizableMode", "Resizable"},
                       {2, "ctxLandscapeMode", "Landscape"}};

struct Switch {
    int from, to;
};

// The conics graph window's circle about the origin on the LCD: the
// origin's pixel and the radius 1 in pixels, once it shows a drawn conic.
struct Circle {
    bool drawn = false;
    int cx = 0, cy = 0, radius = 0;
};

Circle ReadCircle() {
    Circle c;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return c;
    ConicsGraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<ConicsGraphWindow*>(t)); });
    if (!graph || graph->lastCommand != 3098 || !graph->IsVisible()) return c;
    GraphDraw& g = *graph->drawEngine;
    const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
    int column = 0, row = 0, right = 0;
    if (g.Xotoi(column, graphbcd::Num(0)) || g.Yotoi(row, graphbcd::Num(0)) || g.Xotoi(right, graphbcd::Num(1)))
        return c;
    c.drawn = true;
    c.cx = graph->bitmapWindow->fullRect.left + column;
    c.cy = graph->bitmapWindow->OriginRow() + row + band;
    c.radius = right - column;
    return c;
}

// The conic-coloured pixels of the LCD within a pixel of the circle's line.
int OnCircle(const QImage& lcd, const Circle& c) {
    int on = 0;
    for (int y = c.cy - c.radius - 3; y <= c.cy + c.radius + 3; ++y)
        for (int x = c.cx - c.radius - 3; x <= c.cx + c.radius + 3; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == 0x633F &&
                std::fabs(std::hypot(x - c.cx, y - c.cy) - c.radius) <= 2.5)
                ++on;
    return on;
}

class GraphWindowModes : public host_test::OffscreenProgram, public ::testing::WithParamInterface<Switch> {
protected:
    void SetUp() override {
        host_test::OffscreenProgram::SetUp();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", GetParam().from, false);
        mode = GetParam().from;
    }
    // The circle on the screen: its whole line in the conic colour.
    void ExpectCircleShown(const std::string& when) {
        Circle c;
        int on = 0;
        const bool shown = WaitWithEvents([&] {
            c = ReadCircle();
            const QImage image = lcd();
            if (!settled() || !c.drawn || c.radius < 10 || image.width() != KIT_VIRTUAL_XSIZE) return false;
            on = OnCircle(image, c);
            return on > 4 * c.radius;
        });
        EXPECT_TRUE(shown) << when << ": " << (c.drawn ? "" : "no drawn conic; ") << on
                           << " pixels on the circle of radius " << c.radius;
    }
    // Waits until the graph window shows a drawn graph whose every plot
    // column has the curve on the LCD, over the x axis.
    void ExpectCurveShown(const std::string& when) {
        graphcurve::GraphView g;
        int missed = -1;
        const bool shown = WaitWithEvents([&] {
            g = graphcurve::ReadGraph();
            const QImage image = lcd();
            if (!settled() || !g.drawn || g.sine.size() < 30 || g.axisRow < 0 || image.width() != KIT_VIRTUAL_XSIZE)
                return false;
            missed = graphcurve::MissedColumns(image, g);
            return missed == 0 && graphcurve::AxisInk(image, g) > 0;
        });
        EXPECT_TRUE(shown) << when << ": " << (g.drawn ? "" : "no drawn graph; ") << missed << " of " << g.sine.size()
                           << " columns without the curve";
    }
    void SwitchTo(int mode, int app) {
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(kModes[mode].entry, kModes[mode].page));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && appTableState().OpenedApp == app; }));
    }
    struct Key {
        int key;
        const char* text;
    };
    void Type(std::initializer_list<Key> keys) {
        for (const Key& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    }
    // The visible button with the id tapped, once the calculator waits.
    void TapButton(unsigned short id, const char* what) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(id, &at); })) << "no " << what << " button";
        tap(at);
    }
};

TEST_P(GraphWindowModes, TheGraphShownIsDrawnAgainOnTheNewScreen) {
    const Switch s = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(Type({{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                                  {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}}));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && GetChecked(3123, 1); }));
    ASSERT_NO_FATAL_FAILURE(TapButton(3097, "Draw"));
    ASSERT_NO_FATAL_FAILURE(ExpectCurveShown("drawn"));
    if (HasFailure()) return;

    ASSERT_NO_FATAL_FAILURE(SwitchTo(s.to, 5));
    ExpectCurveShown(std::string("switched to ") + kModes[s.to].page);
    ASSERT_NO_FATAL_FAILURE(SwitchTo(s.from, 5));
    ExpectCurveShown(std::string("back in ") + kModes[s.from].page);

    // The user's next step: the graph window's editor button brings the
    // editor forward, whose Draw draws the same graph on the same screen.
    ASSERT_NO_FATAL_FAILURE(TapButton(208, "editor"));
    ASSERT_NO_FATAL_FAILURE(TapButton(3097, "Draw"));
    ExpectCurveShown("drawn again");
}

TEST_P(GraphWindowModes, TheConicShownIsDrawnAgainOnTheNewScreen) {
    const Switch s = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("CONICS", 10, [&](KitPoint p) { tap(p); }));
    ASSERT_NO_FATAL_FAILURE(Type({{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
                                  {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                                  {Qt::Key_Right, ""}, {Qt::Key_Equal, "="}, {Qt::Key_1, "1"},
                                  {Qt::Key_Return, "\r"}}));
    ASSERT_TRUE(WaitWithEvents([] {
        CalculatorParkScope park;
        return park.Parked() && ConicsRecordExists();
    })) << "the equation is not stored";
    ASSERT_NO_FATAL_FAILURE(TapButton(3098, "Draw"));
    ASSERT_NO_FATAL_FAILURE(ExpectCircleShown("drawn"));
    if (HasFailure()) return;

    ASSERT_NO_FATAL_FAILURE(SwitchTo(s.to, 10));
    ExpectCircleShown(std::string("switched to ") + kModes[s.to].page);
    ASSERT_NO_FATAL_FAILURE(SwitchTo(s.from, 10));
    ExpectCircleShown(std::string("back in ") + kModes[s.from].page);
}

// The landscape screen is a fresh layout from either upright page and back;
// the resizable page of another size lays the application out anew too.
INSTANTIATE_TEST_SUITE_P(GraphWindowModes, GraphWindowModes,
                         ::testing::Values(Switch{0, 2}, Switch{1, 2}, Switch{2, 0}),
                         [](const ::testing::TestParamInfo<Switch>& i) {
                             return std::string(kModes[i.param.from].page) + "To" + kModes[i.param.to].page;
                         });

} // namespace graph_window_modes_test
