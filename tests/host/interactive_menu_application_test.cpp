#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/main/InteractiveMenu.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace interactive_menu_application_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;

// The Main window's lines (text and place) and whether the first line has
// a selection, read while the calculator is parked.
struct MainLines {
    bool found = false;
    bool selected = false;
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
};

MainLines ReadMain() {
    MainLines v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
        auto* frame = dynamic_cast<QDMainFrame*>(t);
        auto* main = frame ? dynamic_cast<RUNCASModuleWindow*>(frame->ActiveWindow()) : nullptr;
        if (!main) continue;
        v.found = true;
        for (EZettelMathWindowQD* line : main->Lines()) {
            v.texts.push_back(line->GetMathWindow()->GetRawText(false).Text());
            v.rects.push_back(line->GetMathWindow()->fullRect);
        }
        if (!main->Lines().empty()) v.selected = main->Lines().front()->GetMathWindow()->hasSelection != 0;
    }
    return v;
}

// Dark pixels inside r.
int Ink(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, lcd.height() - 1); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, lcd.width() - 1); ++x)
            n += qGray(lcd.pixel(x, y)) < 96 ? 1 : 0;
    return n;
}

// The whole program offscreen: Main started from the launcher, a line typed
// and selected at the desktop's keyboard, Interactive > Transformation >
// factor > factor picked, and the factored result drawn on the LCD.
class InteractiveMenuApplication : public host_test::OffscreenProgram {
protected:
    // A desktop key with modifiers.
    void key(int k, const char* text, int modifiers) {
        const int before = frames();
        ASSERT_TRUE(WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        shell.Application()->onKeyDown(k, modifiers, text);
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }));
    }
    // What choosing a menu item sends: its message to the Main window.
    void pick(unsigned short id) {
        const int before = frames();
        ASSERT_TRUE(WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        KitMessage m(SignalType(id));
        {
            const auto park = hosttest::ParkWhenIdle();
            ASSERT_TRUE(park);
            m.target = TheCalculatorPort().ActiveModuleWindow();
        }
        TheCalculatorPort().SendMessage(m);
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }));
    }
};

TEST_F(InteractiveMenuApplication, FactorOfTheSelectionIsEvaluatedAndDrawn) {
    startProgram();
    // The Main icon of the launcher.
    tap(KitPoint{30, 80});
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMain().found; }));

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
                {Qt::Key_Minus, "-"}, {Qt::Key_1, "1"}};
    for (const auto& k : keys) type(k.key, k.text);
    ASSERT_TRUE(WaitWithEvents([] { return ReadMain().texts == std::vector<std::string>({"x^2-1"}); }, 3000))
        << (ReadMain().texts.empty() ? std::string("no Main window") : ReadMain().texts[0]);
    // Select All at the keyboard.
    key('A', "", QuandrelView::kControlModifier);
    ASSERT_TRUE(WaitWithEvents([] { return ReadMain().selected; }, 3000));

    pick(586);
    MainLines v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMain();
        return host_test::OffscreenProgram::settled() && v.texts.size() == 3;
    })) << (v.texts.empty() ? std::string() : v.texts[0]);
    EXPECT_EQ(v.texts[0], "factor(x^2-1)");
    EXPECT_EQ(v.texts[1], "(-1+x)\xEE\x92(1+x)");
    // The result is drawn in its line: two factors in parentheses leave ink
    // across the line.
    ASSERT_TRUE(WaitWithEvents([&] { return Ink(lcd(), v.rects[1]) > 40; }));
}

} // namespace interactive_menu_application_test
