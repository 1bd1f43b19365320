// The toolbar as it was once a dialog opened from the menu over it has
// closed: every pixel of the toolbar's rows on the LCD is the one shown
// before. The toolbar's arrow button leaves its corner pixels to what lies
// behind it, and nothing drew there: the dialog's title bar stayed in one
// of them.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "GraphRangeDialogsSupport.h"
#include "WidgetProbe.h"
#include "runtime/AppTable.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace toolbar_after_dialogs_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Closing {
    const char* name;
    const char* entry;  // of the set-up menu
    bool ok;            // closed with OK, else with Esc
};

const Closing kClosings[] = {
    {"ViewWindowByEsc", "View Window", false},
    {"ViewWindowByOk", "View Window", true},
    {"BasicFormatByEsc", "Basic Format", false},
};

class ToolbarAfterDialogs : public rangedialogs::ToolbarProgram, public ::testing::WithParamInterface<Closing> {};

// The toolbar's rectangle on the LCD (the arrow button's parent).
KitRect ToolbarRect() {
    KitRect r;
    Parked([&] {
        Walk(KitThing::Presentation()->first, [&](KitThing* t) {
            if (t->id != QDTabbedWindow::TabButtonId || !t->IsVisible() || !t->parent) return false;
            r = t->parent->fullRect;
            return true;
        });
    });
    return r;
}

// The pixels inside r that differ between the two pictures (the first few).
std::string Changed(const QImage& before, const QImage& after, const KitRect& r) {
    std::string changed;
    for (int y = r.top; y <= r.bottom && y < after.height(); ++y)
        for (int x = r.left; x <= r.right && x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && changed.size() < 400)
                changed += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return changed;
}

TEST_P(ToolbarAfterDialogs, TheToolbarShowsWhatItShowedBefore) {
    const Closing c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(0));
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1; }));
    const KitRect bar = ToolbarRect();
    ASSERT_GT(bar.Width(), 100) << "no toolbar with its arrow button";
    const QImage before = lcd();

    ASSERT_NO_FATAL_FAILURE(Pick("\xEE\xA0"));
    ASSERT_NO_FATAL_FAILURE(Pick(c.entry));
    // The dialog covers the toolbar.
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && Changed(before, lcd(), bar).size() > 50; }))
        << c.entry << " does not show over the toolbar";
    if (c.ok) ASSERT_NO_FATAL_FAILURE(TapDialog(1002));
    else ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Escape, "\x1b"));

    std::string changed;
    const bool same = WaitWithEvents([&] {
        if (!settled()) return false;
        changed = Changed(before, lcd(), bar);
        return changed.empty();
    });
    EXPECT_TRUE(same) << "pixels changed:" << changed;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ToolbarAfterDialogs, ::testing::ValuesIn(kClosings),
                         [](const ::testing::TestParamInfo<Closing>& i) { return std::string(i.param.name); });

} // namespace toolbar_after_dialogs_test
