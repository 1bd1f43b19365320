// The interactive-document application end to end: the whole program
// offscreen, eZettel opened from the launcher, a word typed at the desktop's
// keyboard into the worksheet's row and read off the LCD, and the worksheet
// back after the program was quit and started again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "mathedit/MathFonts.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace ezettel_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the calculator shows of the worksheet, read while it is parked.
struct View {
    bool worksheet = false;
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
};

bool ReadOnce(View& v) {
    v = View();
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    if (!KitThing::Presentation()) return true;
    auto* w = FindThing<EZettelModuleWindow>();
    if (!w || !w->IsVisible()) return true;
    v.worksheet = true;
    for (KitThing* row = w->GetFirst(); row; row = w->GetNext(row)) {
        MathWindowQD* m = EZettelModuleWindow::GetMathWindow(row);
        v.texts.push_back(m ? m->GetRawText(false).Text() : "");
        v.rects.push_back(row->fullRect);
    }
    return true;
}

View Read() {
    View v;
    WaitWithEvents([&] { return ReadOnce(v); });
    return v;
}

// The word stands on the LCD inside the row, in the text font or the math
// font.
bool RowShows(const QImage& lcd, const KitRect& row, const char* word) {
    return LcdShowsText(lcd, row, word, MathFontOfRole(RegularTextFontRole)) ||
           LcdShowsText(lcd, row, word, MathFontOfRole(MathFontRole));
}

using EZettelApplication = host_test::OffscreenProgram;

TEST_F(EZettelApplication, TypedWordIsShownAndComesBackAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("EZET", 2, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Read().worksheet; }));
    EXPECT_EQ(Read().texts, std::vector<std::string>({""})) << "one empty row";

    for (char ch : std::string("hello"))
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_A + (ch - 'a'), std::string(1, ch).c_str()));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return IsInKitIdleFunction() == 1 && v.texts == std::vector<std::string>({"hello"});
    })) << (v.texts.empty() ? std::string("no rows") : v.texts[0]);
    EXPECT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && RowShows(lcd(), Read().rects[0], "hello"); }));

    // Quit and start again: the program comes back in the worksheet, which
    // the automatic save restored.
    ASSERT_TRUE(shell.ShutDown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return IsInKitIdleFunction() == 1 && v.worksheet && v.texts == std::vector<std::string>({"hello"});
    })) << (v.worksheet ? "the worksheet holds " + std::to_string(v.texts.size()) + " rows" : "no worksheet");
    EXPECT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && RowShows(lcd(), Read().rects[0], "hello"); }));
}

} // namespace ezettel_application_test
