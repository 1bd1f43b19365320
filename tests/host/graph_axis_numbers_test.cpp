// Graph&Table's scale numbers as the LCD shows them: y = x^2 drawn under
// the editor and zoomed out, in the fixed and the resizable window. Numbers below the x axis must stand in
// the rows the graph shows, above the entry line, not under it.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "host/QuandrelTypedSettings.h"
#include "numbers/obcd.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace graph_axis_numbers_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// Where the graph shows its axes on the LCD, and the rows it shows.
struct Axes {
    bool drawn = false;
    int column = 0, row = 0;  // LCD position of the origin
    KitRect shown;            // the bitmap window's rows and columns on the LCD
};

Axes ReadAxes() {
    Axes a;
    Parked([&] {
        GraphWindow* graph = FindThing<GraphWindow>();
        if (!graph || graph->lastCommand != 3097 || !graph->IsVisible() || !graph->bitmapWindow) return;
        GraphDraw* engine = graph->drawEngine;
        GraphBitmapWindow* bitmap = graph->bitmapWindow;
        obcd zero{};
        int column = 0, row = 0;
        if (engine->Xotoi(column, zero) != 0 || engine->Yotoi(row, zero) != 0) return;
        const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
        a.drawn = true;
        a.column = bitmap->fullRect.left + column;
        a.row = bitmap->OriginRow() + row + band;
        a.shown = bitmap->clientRect;
    });
    return a;
}

double YMax() {
    double y = 0;
    Parked([&] {
        if (GraphWindow* graph = FindThing<GraphWindow>()) y = ToDouble(graph->drawEngine->viewWindow.ymax);
    });
    return y;
}

class GraphAxisNumbers : public graphtablehost::GraphTableProgram, public ::testing::WithParamInterface<int> {};

// The y numbers left of the y axis below the x axis: y = x^2 stays above
// the axis, so only a number leaves ink there.
TEST_P(GraphAxisNumbers, NumbersBelowTheXAxisAreShown) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3097, &draw); }));
    ASSERT_NO_FATAL_FAILURE(tap(draw));
    Axes a;
    ASSERT_TRUE(WaitWithEvents([&] {
        a = ReadAxes();
        return host_test::OffscreenProgram::settled() && a.drawn;
    })) << "the graph is not drawn";
    // Zoom ▸ Zoom Out: the numbers no longer fit, and only the top and the
    // bottom one are drawn.
    const double ymax = YMax();
    for (unsigned short id : {0, 3038}) {
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   VisibleCentre(
                       [&](KitThing* t) {
                           auto* b = dynamic_cast<KitMenuButton*>(t);
                           return b && (id ? b->InMenu() && b->id == id
                                           : !b->InMenu() && b->GetText() && std::string(b->GetText()) == "Zoom");
                       },
                       &at);
        })) << "no menu entry " << id;
        ASSERT_NO_FATAL_FAILURE(tap(at));
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        a = ReadAxes();
        return host_test::OffscreenProgram::settled() && a.drawn && YMax() > ymax;
    })) << "Zoom Out does not widen the window";
    ASSERT_GT(a.shown.bottom, a.row + 20) << "the x axis lies at the bottom of the graph";
    // Left of the axis and its ticks, from below the 0 to the last row shown.
    const KitRect below(static_cast<short>(std::max<int>(a.shown.left, a.column - 30)), static_cast<short>(a.row + 6),
                        static_cast<short>(a.column - 4), static_cast<short>(a.shown.bottom - 1));
    int ink = 0;
    EXPECT_TRUE(WaitWithEvents([&] { return (ink = DarkPixels(lcd(), below)) > 8; }, 5000))
        << "no number below the x axis: " << ink << " dark pixels";
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphAxisNumbers, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : "Resizable");
                         });

} // namespace graph_axis_numbers_test
