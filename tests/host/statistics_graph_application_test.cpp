// The statistics graph end to end: the whole program offscreen, the
// Statistics icon tapped, two lists stored, the application's Window menu
// opening the statistics graph window and its redraw button tapped through
// the host's mouse; the scatter plot of StatGraph1 shows on the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstring>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace statistics_graph_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The visible widget: an icon by usage name, or a widget by id.
bool Find(const char* usage, unsigned short id, KitPoint* centre) {
    return usage ? IconCentre(usage, centre) : CentreOf(id, centre);
}

StatGraphWindow* StatWindow() {
    StatGraphWindow* found = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (found = dynamic_cast<StatGraphWindow*>(t)); });
    return found;
}

void MakeList(char second, const char* const* values, int n) {
    char folder[9] = "system";
    char name[9] = {'\xE4', second, 0};
    BMCSDeleteVariable(folder, name);
    if (ClibCreateList(folder, name, 12, static_cast<uint32_t>(n), MCS_TYPE_REAL) != 0) return;
    for (int i = 0; i < n; ++i) {
        const obcd v = graphbcd::Text(values[i]);
        ClibSetListData(folder, name, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, &v);
    }
}

int Count(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == colour) ++n;
    return n;
}

using StatisticsGraphApplication = host_test::OffscreenProgram;

TEST_F(StatisticsGraphApplication, RedrawShowsTheScatterPlotOfStatGraph1) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find("STAT", 0, &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 3; }));

    // list1 and list2, StatGraph1 a scatter plot of them in blue, the view
    // window automatic; then the Window menu's Graph.
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        const char* const xs[] = {"1", "2", "3", "4", "5"};
        const char* const ys[] = {"2", "4", "1", "5", "3"};
        MakeList('\x5D', xs, 5);
        MakeList('\x5E', ys, 5);
        ASSERT_EQ(StatMCSSystemData::ReMakeMCS(10), 0);
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
        QDMainFrame* frame = QDWindow::GetMainFrame();
        ASSERT_NE(frame, nullptr);
        frame->Message(KitMessage(SignalType(204, 8), frame, nullptr, 204));
    }
    KitPoint redraw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3092, &redraw); }))
        << "the statistics graph window's redraw button";
    tap(redraw);

    KitRect plot;
    int points = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        CalculatorParkScope park;
        if (!park.Parked() || IsInKitIdleFunction() != 1) return false;
        StatGraphWindow* w = StatWindow();
        if (!w || !w->drawEngine || w->drawEngine->count != 1) return false;
        points = w->drawEngine->items[0]->listCount;
        plot = w->fullRect;
        return true;
    })) << "StatGraph1 drawn";
    EXPECT_EQ(points, 5);
    // The marks show in the graph's colour on the LCD.
    ASSERT_TRUE(WaitWithEvents([&] { return Count(lcd(), plot, 0x633F) > 10; }));
}

} // namespace statistics_graph_application_test
