// Picture Plot's Fade I/O end to end: the whole program offscreen, the
// graph's File > Fade I/O puts the slider over the tool bar, and its OK
// takes it away again on the LCD, so that the next tap there reaches the
// button the user sees.
#include <gtest/gtest.h>

#include <QImage>

#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace picture_plot_fade_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Graph {
    bool active = false;
    bool slider = false;
    KitRect toolbar;
    KitPoint area;
};

Graph Read() {
    Graph g;
    WaitWithEvents([&] {
        return Parked([&] {
            g = Graph();
            auto* graph = FindThing<PicturePlotGraphModuleWindow>();
            if (!graph || !graph->IsVisible()) return;
            g.active = graph->mainFrame && graph->mainFrame->ActiveWindow() == graph;
            g.slider = graph->FadeSliderShown();
            if (graph->uiWindow) g.toolbar = graph->uiWindow->fullRect;
            if (graph->geomWindow) g.area = Centre(graph->geomWindow);
        });
    });
    return g;
}

class PicturePlotFade : public host_test::OffscreenProgram {
protected:
    void pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        tap(p);
    }
    static QImage shown(const KitRect& r) {
        return lcd().copy(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    }
};

// Guards the tool bar under the slider: OK used to store the level but
// leave the slider's picture on the LCD over the buttons beneath it.
TEST_F(PicturePlotFade, OkTakesTheSliderOffTheToolbar) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    Graph g;
    ASSERT_TRUE(WaitWithEvents([&] {
        g = Read();
        return host_test::OffscreenProgram::settled() && g.area.x > 0;
    })) << "no graph";
    if (!g.active) tap(g.area);
    ASSERT_TRUE(WaitWithEvents([&] {
        g = Read();
        return host_test::OffscreenProgram::settled() && g.active && !g.toolbar.IsEmpty();
    })) << "the graph is not in front";
    const QImage before = shown(g.toolbar);

    ASSERT_NO_FATAL_FAILURE(pick("File"));
    ASSERT_NO_FATAL_FAILURE(pick("Fade I/O"));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().slider && CentreOf(777, &ok); }))
        << "no slider";
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && shown(g.toolbar) != before; }))
        << "the slider is not drawn";

    tap(ok);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !Read().slider; })) << "OK kept the slider";
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && shown(g.toolbar) == before; }))
        << "the tool bar is not drawn again";
}

} // namespace picture_plot_fade_test
