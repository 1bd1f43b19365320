// The statistics graph through a change of the window mode: drawn in the
// fixed window, the window switched to resizable and made larger, then
// back; the graph comes back on the same scale.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <string>

#include "GraphRangeDialogsSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/launcher/LauncherState.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace statistics_window_modes_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Graph {
    bool drawn = false;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    int points = 0;
    KitRect area;
};

Graph ReadGraph() {
    Graph g;
    Parked([&] {
        auto* w = FindThing<StatGraphWindow>();
        if (!w || !w->IsVisible() || !w->drawEngine || w->drawEngine->count < 1 || !w->bitmapWindow) return;
        g.drawn = true;
        const _ViewWindow& v = w->drawEngine->viewWindow;
        g.xmin = ToDouble(v.xmin);
        g.xmax = ToDouble(v.xmax);
        g.ymin = ToDouble(v.ymin);
        g.ymax = ToDouble(v.ymax);
        g.points = w->drawEngine->items[0]->listCount;
        g.area = w->bitmapWindow->fullRect;
    });
    return g;
}

std::string Describe(const Graph& g) {
    char text[200];
    std::snprintf(text, sizeof text, "%s x %g..%g y %g..%g, %d points, area %d,%d-%d,%d", g.drawn ? "drawn" : "none",
                  g.xmin, g.xmax, g.ymin, g.ymax, g.points, g.area.left, g.area.top, g.area.right, g.area.bottom);
    return text;
}

// What the user does between the drawing in the fixed window and the way
// back to it: R the resizable window, L made larger, g the graph window's
// redraw, l the list editor, d its graph button, i zoom in, t trace.
struct RoundTrip {
    const char* name;
    const char* before;  // in the fixed window, after the drawing
    const char* away;
};

const RoundTrip kTrips[] = {
    {"ResizedOnly", "", "RL"},
    {"RedrawnInTheLargerWindow", "", "RLg"},
    {"DrawnFromTheListsInTheLargerWindow", "", "RLld"},
    {"TracedThroughTheSwitch", "t", "RL"},
    {"ZoomedInFirst", "i", "RL"},
};

class StatisticsWindowRoundTrip : public rangedialogs::ToolbarProgram, public ::testing::WithParamInterface<RoundTrip> {
protected:
    void TearDown() override {
        rangedialogs::ToolbarProgram::TearDown();
        launcherState().icon_page = 0;
    }
    void typeList(const char* values) {
        for (const char* v = values; *v; ++v) {
            if (*v == ' ') ASSERT_NO_FATAL_FAILURE(Exe());
            else ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_0 + (*v - '0'), std::string(1, *v).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(Exe());
    }
    void run(const char* steps) {
        for (const char* s = steps; *s; ++s) {
            switch (*s) {
            case 'R': ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxResizableMode", "Resizable")); break;
            case 'L': {
                const int width = KIT_VIRTUAL_XSIZE;
                window->resize(window->width() + 123, window->height() + 100);
                ASSERT_TRUE(WaitWithEvents([&] { return KIT_VIRTUAL_XSIZE > width && settled(); }));
                break;
            }
            case 'g': ASSERT_NO_FATAL_FAILURE(TapTool(3092)); break;
            case 'l': ASSERT_NO_FATAL_FAILURE(TapTool(212)); break;
            case 'd': ASSERT_NO_FATAL_FAILURE(TapTool(2002)); break;
            case 'i': ASSERT_NO_FATAL_FAILURE(TapTool(3037)); break;
            case 't':
                ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
                ASSERT_NO_FATAL_FAILURE(Pick("Trace"));
                break;
            default: FAIL() << *s;
            }
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        }
    }
};

// list1 = 1 2 3 4 5 and list2 = 2 4 1 5 3 typed, StatGraph1's scatter plot
// drawn from the list editor's toolbar on the automatic window; after the
// round trip the fixed window shows the same picture on the same window.
// A window fitted on the larger screen kept its dots on the way back and
// showed the middle of the plot only, two of the points outside.
TEST_P(StatisticsWindowRoundTrip, TheFixedWindowShowsTheSamePlotAgain) {
    const RoundTrip trip = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(0));
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 3; }));
    ASSERT_NO_FATAL_FAILURE(typeList("1 2 3 4 5"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Up, ""));
    ASSERT_NO_FATAL_FAILURE(typeList("2 4 1 5 3"));
    ASSERT_NO_FATAL_FAILURE(TapTool(2002));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadGraph().drawn; }));
    ASSERT_NO_FATAL_FAILURE(run(trip.before));
    const Graph before = ReadGraph();
    const QImage shown = lcd().copy(before.area.left, before.area.top, before.area.Width(), before.area.Height());
    if (!*trip.before) {
        // The automatic window: a tenth of the x range and a fifth of the y
        // range beyond the points.
        EXPECT_DOUBLE_EQ(before.xmin, 0.6);
        EXPECT_DOUBLE_EQ(before.xmax, 5.4);
        EXPECT_DOUBLE_EQ(before.ymin, 0.2);
        EXPECT_DOUBLE_EQ(before.ymax, 5.8);
    }

    ASSERT_NO_FATAL_FAILURE(run(trip.away));
    const Graph larger = ReadGraph();
    ASSERT_TRUE(larger.drawn);
    EXPECT_GT(larger.area.Width(), before.area.Width());
    if (!*trip.before) {
        // The larger screen frames the same points.
        EXPECT_DOUBLE_EQ(larger.xmin, 0.6);
        EXPECT_DOUBLE_EQ(larger.xmax, 5.4);
    }

    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu("ctxFixedMode", "Fixed"));
    Graph back;
    QImage again;
    const bool same = WaitWithEvents([&] {
        if (!settled()) return false;
        back = ReadGraph();
        if (!back.drawn || !(back.area == before.area)) return false;
        again = lcd().copy(back.area.left, back.area.top, back.area.Width(), back.area.Height());
        return again == shown;
    });
    EXPECT_TRUE(same) << "before: " << Describe(before) << "; back: " << Describe(back);
    EXPECT_EQ(Describe(back), Describe(before));
}

INSTANTIATE_TEST_SUITE_P(Orders, StatisticsWindowRoundTrip, ::testing::ValuesIn(kTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& i) { return std::string(i.param.name); });

} // namespace statistics_window_modes_test
