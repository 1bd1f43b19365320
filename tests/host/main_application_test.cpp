#include <gtest/gtest.h>

#include <QImage>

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
#include "WidgetProbe.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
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

// The box in front: its text and where it is drawn; empty without one.
struct Box {
    std::string text;
    KitRect rect;
    KitFont* font = nullptr;
};

Box ReadBox() {
    Box b;
    widgetprobe::Parked([&] {
        auto* box = widgetprobe::FindThing<KitMessageWindow>();
        if (!box || !box->IsVisible() || !box->text2Box || !box->text2Box->GetText()) return;
        b.text = box->text2Box->GetText();
        b.rect = box->text2Box->fullRect;
        b.font = box->text2Box->font;
    });
    return b;
}

// A list whose built-up row is too wide for the window to lay out (999
// fractions) is stored by the line all the same, as the calculation stores
// it anywhere: the box says that the result cannot be shown, and so does
// the result line, not "Insufficient Memory"; the list is there in full.
// A shorter one is shown as ever.
TEST_F(MainApplication, AListTooWideToShowIsStoredAndSaidSo) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadMainWindow().found; }));
    auto enter = [&](const std::string& text) {
        for (char c : text) {
            const std::string one(1, c);
            if (c == '>') ASSERT_NO_FATAL_FAILURE(type(0, "\u21D2"));
            else ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(c)), one.c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    };
    auto lastResult = [](size_t lines) {
        MainView v;
        WaitWithEvents([&] {
            v = ReadMainWindow();
            return host_test::OffscreenProgram::settled() && ReadBox().text.empty() && v.texts.size() == lines;
        });
        return v.texts.size() == lines ? v.texts[lines - 2] : "(no result) " + Describe(v);
    };

    ASSERT_NO_FATAL_FAILURE(enter("seq(x+0.1,x,1,999)>w1"));
    Box box;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !(box = ReadBox()).text.empty(); }))
        << Describe(ReadMainWindow());
    const std::string notShown = "The calculation result cannot be displayed.";
    EXPECT_EQ(box.text.substr(0, notShown.size()), notShown);
    // The box breaks the sentence after "be".
    EXPECT_TRUE(WaitWithEvents(
        [&] { return widgetprobe::LcdShowsText(lcd(), box.rect, "The calculation result cannot be", box.font); }));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && widgetprobe::CentreOf(1002, &ok); }));
    tap(ok);
    EXPECT_EQ(lastResult(3), notShown);
    const MainView v = ReadMainWindow();
    ASSERT_EQ(v.rects.size(), 3u);
    EXPECT_TRUE(WaitWithEvents(
        [&] { return widgetprobe::LcdShowsText(lcd(), v.rects[1], notShown.c_str(), KitTextThing::GetDefaultFont(25)); }))
        << "the result line shows it";

    ASSERT_NO_FATAL_FAILURE(enter("dim(w1)"));
    EXPECT_EQ(lastResult(5), "999");
    ASSERT_NO_FATAL_FAILURE(enter("w1[999]"));
    EXPECT_EQ(lastResult(7), "((9991)/(10))");
    ASSERT_NO_FATAL_FAILURE(enter("seq(x+0.1,x,1,300)>w2"));
    EXPECT_EQ(lastResult(9).substr(0, 27), "{((11)/(10)),((21)/(10)),((");
}

} // namespace main_application_test
