#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "host/CalculatorController.h"
#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace main_application_test {

using hosttest::WaitWithEvents;

// What the calculator shows of the Main window, read while it is parked.
struct MainView {
    bool found = false;
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
};

MainView ReadMainWindow() {
    MainView v;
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
    }
    return v;
}

// The lines read and the windows over the presentation, for a failure
// message: a modal error window explains a missing result.
std::string Describe(const MainView& v) {
    std::string out;
    for (const auto& t : v.texts) out += "[" + t + "]";
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return out;
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
        out += " window " + std::to_string(t->type);
        if (auto* box = dynamic_cast<KitMessageWindow*>(t))
            out += std::string(" '") + (box->text1 ? box->text1 : "") + "' '" + (box->text2 ? box->text2 : "") + "'";
    }
    return out;
}

// The longest run of dark pixels on one row inside r.
int LongestInkRun(const QImage& lcd, const KitRect& r) {
    int best = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min<int>(r.bottom, lcd.height() - 1); ++y) {
        int run = 0;
        for (int x = std::max<int>(r.left, 0); x <= std::min<int>(r.right, lcd.width() - 1); ++x) {
            run = qGray(lcd.pixel(x, y)) < 96 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// Guards the main road end to end: the whole program offscreen, the
// launcher starting Main, keys typed at the desktop, and the exact result
// drawn on the LCD image the window shows.
using MainApplication = host_test::OffscreenProgram;

TEST_F(MainApplication, TypedLineAndExeShowTheExactResult) {
    ASSERT_NO_FATAL_FAILURE(startProgram());

    // The Main icon of the launcher starts Main with one empty entry line.
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMainWindow().found;
    }));
    EXPECT_EQ(ReadMainWindow().texts, std::vector<std::string>({""}));

    // 1/3+1/6 typed at the desktop's keyboard, then Enter (EXE).
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_1, "1"}, {Qt::Key_Slash, "/"}, {Qt::Key_3, "3"}, {Qt::Key_Plus, "+"},
                {Qt::Key_1, "1"}, {Qt::Key_Slash, "/"}, {Qt::Key_6, "6"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return ReadMainWindow().texts == std::vector<std::string>({"1/3+1/6"}); }, 3000))
        << (ReadMainWindow().texts.empty() ? std::string("no Main window") : ReadMainWindow().texts[0]);
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));

    MainView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMainWindow();
        return host_test::OffscreenProgram::settled() && v.texts.size() == 3;
    })) << Describe(v);
    // The result is the built-up fraction, whose text is fully parenthesised.
    EXPECT_EQ(v.texts, std::vector<std::string>({"1/3+1/6", "((1)/(2))", ""}));
    // The result is drawn: its fraction bar is a run of ink on the LCD
    // within the result line.
    ASSERT_TRUE(WaitWithEvents([&] { return LongestInkRun(lcd(), v.rects[1]) >= 5; }));
}

// The desktop clocks that are running now, by interval (ms).
std::vector<int> RunningClocks() {
    std::vector<int> intervals;
    for (QTimer* t : TheCalculatorController().findChildren<QTimer*>())
        if (t->isActive()) intervals.push_back(t->interval());
    return intervals;
}

// Nothing wakes an idle program: on the launcher no clock runs and no
// toolkit timer is armed; in Main only the caret's blink runs, and the
// toolkit clock sleeps until the blink is due instead of ticking every
// 55 ms, while the caret still blinks.
TEST_F(MainApplication, IdleProgramRunsNoClockButTheCaretsBlink) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && RunningClocks().empty(); },
                               5000))
        << RunningClocks().size() << " clocks still run on the idle launcher";
    {
        CalculatorParkScope park;
        ASSERT_TRUE(park.Parked());
        EXPECT_EQ(KitThing::MessageQueue()->TicksToNextTimer(), 0);
    }

    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMainWindow().found;
    }));
    ASSERT_TRUE(WaitWithEvents(
        [] {
            const std::vector<int> clocks = RunningClocks();
            return clocks.size() == 1 && clocks[0] > CalculatorController::kClockMs;
        },
        5000))
        << "the clocks running in Main: " << RunningClocks().size();
    // The caret blinks: frames keep coming with no input.
    const int before = frames();
    EXPECT_TRUE(WaitWithEvents([&] { return frames() >= before + 2; }, 5000));
}

} // namespace main_application_test
