// The list editor's hidden converter as a user meets it: "TOVRE2" typed on
// the Cal row of the Statistics window opens it, and the titles of its two
// menus and the entries of the Figure menu read as their own texts on the
// LCD (they once all read the first message of the table, "eZettel").
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/statistics/HexEditor.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/ListEditorWindowMW.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace hex_converter_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

template <class F> auto Ask(F&& f) -> decltype(f()) {
    CalculatorParkScope park;
    if (!park.Parked()) return decltype(f())();
    return f();
}

class HexConverter : public host_test::OffscreenProgram {
protected:
    // Whether the converter's menu button with that text stands on the LCD
    // (inMenu: an entry of the open menu, else a title of the bar).
    bool menuShows(const char* text, bool inMenu, KitPoint* at = nullptr) {
        return WaitWithEvents([&] {
            KitRect r;
            KitFont* font = nullptr;
            const bool found = host_test::OffscreenProgram::settled() && Ask([&] {
                // An open menu stands on its own in front of the converter.
                auto* converter = FindThing<HexEditor>();
                KitThing* from = inMenu ? KitThing::Presentation()->first : converter ? converter->first : nullptr;
                return converter && from && Walk(from, [&](KitThing* t) {
                           auto* b = dynamic_cast<KitMenuButton*>(t);
                           if (!b || !b->IsVisible() || b->InMenu() != inMenu || !b->GetText() ||
                               std::strcmp(b->GetText(), text) != 0)
                               return false;
                           r = b->fullRect;
                           font = b->GetFont();
                           return true;
                       });
            });
            if (!found) return false;
            if (at) *at = Centre(r);
            return LcdShowsText(lcd(), r, text, font) || LcdShowsText(lcd(), r, text, font, true);
        });
    }
};

TEST_F(HexConverter, TheAccessCodeOpensItWithItsMenusNamed) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Ask([] { return FindThing<ListEditorWindowMW>() != nullptr; }) &&
               CentreOf(ListEditorWindow::kFirstFormulaId + 1, &at);
    }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    for (const char* c = "TOVRE2"; *c; ++c) {
        const char s[2] = {*c, 0};
        ASSERT_NO_FATAL_FAILURE(type(*c, s));
    }
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return Ask([] { return FindThing<HexEditor>() != nullptr; }); }));

    EXPECT_TRUE(menuShows("Space ", false));
    ASSERT_TRUE(menuShows("Figure", false, &at));
    tap(at);
    for (const char* entry : {"Auto", "1Fig", "13Fig"}) EXPECT_TRUE(menuShows(entry, true)) << entry;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
}

} // namespace hex_converter_test
