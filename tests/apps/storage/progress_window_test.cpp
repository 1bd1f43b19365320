#include <gtest/gtest.h>

#include "apps/storage/UniversalProgressWindow.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/widgets/KitProgressWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDProgressBar.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace progress_window_tests {

// Guards the progress popup: shown on the screen's root, the bar moved
// only when the percentage changes, updates without a window or with no
// total ignored, a second create keeping the first window, and closing
// taking it off the screen (also when never made).
TEST(UniversalProgress, ShowsPercentagesOnce) {
    widgettest::WidgetKit kit;
    UniversalProgressWindow none;
    none.UpdateProgressBar(1, 3);
    none.CloseProgressWindow();
    EXPECT_EQ(none.window, nullptr);

    UniversalProgressWindow progress;
    progress.CreateProgressWindow("Save", "One moment please", nullptr);
    KitProgressWindow* shown = progress.window;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent, kit.pm);
    progress.CreateProgressWindow("Other", "x", nullptr);
    EXPECT_EQ(progress.window, shown);
    progress.UpdateProgressBar(1, 3);
    EXPECT_EQ(shown->progressBar->value, 33);
    const int frames = kit.screen->frames;
    progress.UpdateProgressBar(1, 3);
    EXPECT_EQ(kit.screen->frames, frames);
    progress.UpdateProgressBar(5, 0);
    EXPECT_EQ(shown->progressBar->value, 33);
    progress.UpdateProgressBar(3, 3);
    EXPECT_EQ(shown->progressBar->value, 100);
    progress.CloseProgressWindow();
    EXPECT_EQ(progress.window, nullptr);
    for (KitThing* c = kit.pm->first; c; c = c->next) EXPECT_NE(c, static_cast<KitThing*>(shown));
}

// Under the main frame the popup stands in the middle of the application
// area, whole on the screen: centred on the tool-bar strip its title was
// pushed above the screen's top edge.
TEST(UniversalProgress, StandsInTheApplicationArea) {
    frametest::FrameKit kit;
    UniversalProgressWindow progress;
    progress.CreateProgressWindow("Import", "One moment please", nullptr);
    ASSERT_NE(progress.window, nullptr);
    const KitRect r = progress.window->fullRect;
    const KitRect area = QDMainFrame::FullAppRectangle();
    EXPECT_TRUE(r.top >= area.top && r.bottom <= area.bottom && r.left >= 0 && r.right < 320)
        << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
    EXPECT_NEAR((r.top + r.bottom) / 2, (area.top + area.bottom) / 2, 1);
    EXPECT_NEAR((r.left + r.right) / 2, (area.left + area.right) / 2, 1);
}

} // namespace progress_window_tests
