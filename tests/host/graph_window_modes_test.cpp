// Graph&Table across the window modes: y1 = sin(x) drawn, then the window
// switched to another mode by the page's context menu. The calculator lays
// the application out anew for the new screen, and the graph shown before
// is on the new screen at once, without a second Draw; switched back, it
// is there again, and Draw still draws it.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "GraphCurveProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitGlobals.h"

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

class GraphWindowModes : public host_test::OffscreenProgram, public ::testing::WithParamInterface<Switch> {
protected:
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
    void SwitchTo(int mode) {
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(kModes[mode].entry, kModes[mode].page));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 5; }));
    }
};

TEST_P(GraphWindowModes, TheGraphShownIsDrawnAgainOnTheNewScreen) {
    const Switch s = GetParam();
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", s.from, false);
        mode = s.from;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && GetChecked(3123, 1); }));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
    tap(draw);
    ASSERT_NO_FATAL_FAILURE(ExpectCurveShown("drawn"));
    if (HasFailure()) return;

    ASSERT_NO_FATAL_FAILURE(SwitchTo(s.to));
    ExpectCurveShown(std::string("switched to ") + kModes[s.to].page);
    ASSERT_NO_FATAL_FAILURE(SwitchTo(s.from));
    ExpectCurveShown(std::string("back in ") + kModes[s.from].page);

    // The user's next step: the graph window's editor button brings the
    // editor forward, whose Draw draws the same graph on the same screen.
    KitPoint editor;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(208, &editor); }))
        << "no editor button: the graph window is not in front";
    tap(editor);
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }))
        << "no Draw button: the editor is not in front";
    tap(draw);
    ExpectCurveShown("drawn again");
}

// The landscape screen is a fresh layout from either upright page and back;
// the resizable page of another size lays the application out anew too.
INSTANTIATE_TEST_SUITE_P(GraphWindowModes, GraphWindowModes,
                         ::testing::Values(Switch{0, 2}, Switch{1, 2}, Switch{2, 0}),
                         [](const ::testing::TestParamInfo<Switch>& i) {
                             return std::string(kModes[i.param.from].page) + "To" + kModes[i.param.to].page;
                         });

} // namespace graph_window_modes_test
