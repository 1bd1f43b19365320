#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QTransform>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "cas/kernel/Modes.h"
#include "host/CalculatorController.h"
#include "host/CalculatorPort.h"
#include "host/CalculatorScreen.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/ScreenFreeArea.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "WidgetProbe.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace main_application_test {

using hosttest::WaitWithEvents;

// What the calculator shows of the Main window.
using MainView = widgetprobe::MainLines;
MainView ReadMainWindow() { return widgetprobe::ReadMainLines(); }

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

// The window as it stands once it has drawn what is pending; false when no
// frame comes.
bool GrabAfterNextFrame(QQuickWindow* window, QImage* grabbed) {
    bool drawn = false;
    const auto watch = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    window->update();
    const bool swapped = WaitWithEvents([&] { return drawn; }, 5000);
    QObject::disconnect(watch);
    if (!swapped)
        return false;
    *grabbed = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return true;
}

// Whether window, once it has drawn what is pending, shows image at the
// item's place to the pixel, at the image's own scale.
bool ShowsExactly(QQuickWindow* window, QQuickItem* item, const std::function<QImage()>& image) {
    QImage grabbed;
    if (!GrabAfterNextFrame(window, &grabbed))
        return false;
    const QImage shown = image();
    const QPoint at = item->mapToScene(QPointF(0, 0)).toPoint();
    if (!grabbed.rect().contains(QRect(at, shown.size())))
        return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (grabbed.pixel(at.x() + x, at.y() + y) != shown.pixel(x, y))
                return false;
    return true;
}

// A blinking caret changes the LCD alone: the window takes each new LCD
// frame and leaves the soft keyboard's picture as it was (reloading it
// repainted the keyboard window at every blink); a tap on a keypad tab,
// which changes the keypad, still reaches its window. Each window shows
// its image to the pixel.
TEST_F(MainApplication, ABlinkReloadsTheLcdAloneAndTheKeypadStillShowsItsChanges) {
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 1, false);
        mode = 1;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMainWindow().found;
    }));
    ASSERT_TRUE(hosttest::WaitForLateParts(window));
    auto* keys = qobject_cast<QQuickWindow*>(window->property("keyboard").value<QObject*>());
    ASSERT_NE(keys, nullptr);
    if (!keys->isVisible()) {
        QMetaObject::invokeMethod(window, "changeKeyboardVisible");
        ASSERT_TRUE(WaitWithEvents([&] { return keys->isVisible(); }));
    }
    QQuickItem* picture = host_test::findItem(keys->contentItem(), "keypadImage");
    ASSERT_NE(picture, nullptr);
    // A first blink, after whatever the keypad's showing drew.
    int before = frames();
    ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 5000));

    const QUrl keypadSource = picture->property("source").toUrl();
    const QUrl lcdSource = screen->property("source").toUrl();
    before = frames();
    ASSERT_TRUE(WaitWithEvents([&] { return frames() >= before + 2; }, 5000)) << "the caret does not blink";
    EXPECT_NE(screen->property("source").toUrl(), lcdSource);
    EXPECT_EQ(picture->property("source").toUrl(), keypadSource) << "a blink reloaded the keypad";
    const auto keypad = [] { return QD_RequestScreenImage("Keypad"); };
    EXPECT_TRUE(ShowsExactly(keys, picture, keypad));
    // A blink may come between the drawing and the reading.
    ASSERT_EQ(screen->width(), lcd().width()) << "the screen is not shown at its own scale";
    bool lcdShown = false;
    for (int attempt = 0; attempt < 3 && !lcdShown; ++attempt)
        lcdShown = ShowsExactly(window, screen, [] { return lcd(); });
    EXPECT_TRUE(lcdShown);

    // The keypad's second tab shows other keys.
    const QImage firstTab = keypad();
    const QPointF secondTab = picture->mapToScene(QPointF(20, 45));
    QMouseEvent press(QEvent::MouseButtonPress, secondTab, secondTab, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, secondTab, secondTab, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &release);
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && keypad() != firstTab &&
               picture->property("source").toUrl() != keypadSource;
    }));
    EXPECT_TRUE(ShowsExactly(keys, picture, keypad));
}

// Whether window, once it has drawn what is pending, shows the LCD image
// scaled into the screen item, to the pixel, and is unchanged around it:
// the grabbed window against itself with the LCD image drawn over it the
// way one whole picture is drawn (nearest pixels, filtered below the
// picture's own size as the item draws it, from the item's place).
bool ShowsLcdScaled(QQuickWindow* window, QQuickItem* item) {
    QImage grabbed;
    if (!GrabAfterNextFrame(window, &grabbed))
        return false;
    const QImage shown = Singleton<QmlInvoker>::Instance()->LcdImage();
    QImage expected = grabbed;
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, item->smooth());
        painter.setTransform(QTransform::fromTranslate(item->mapToScene(QPointF(0, 0)).x(),
                                                       item->mapToScene(QPointF(0, 0)).y()));
        painter.drawImage(QRectF(0, 0, item->width(), item->height()), shown, QRectF(shown.rect()));
    }
    if (!item->smooth())
        return grabbed == expected;
    // Filtered, a part drawn clipped may blend its edge pixels a shade
    // apart from one whole draw; a stale or missing part is far off.
    if (grabbed.size() != expected.size())
        return false;
    for (int y = 0; y < grabbed.height(); ++y)
        for (int x = 0; x < grabbed.width(); ++x) {
            const QRgb a = grabbed.pixel(x, y), b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 12 || std::abs(qGreen(a) - qGreen(b)) > 12 ||
                std::abs(qBlue(a) - qBlue(b)) > 12)
                return false;
        }
    return true;
}

struct ScreenModeZoom {
    int mode;  // the last window mode: 0 fixed, 1 resizable
    const char* zoomKey;
    int zoom;  // percent
};

// A new frame repaints only the parts of the window where it differs from
// the last: after typing across those parts' edges, and after each of two
// blinks that follow, the window shows the frame buffer scaled to the
// pixel (no seam, no part left stale), in the fixed and resizable pages,
// at zooms whose part edges fall between window pixels.
class MainScreenRepaint : public host_test::OffscreenProgram,
                          public ::testing::WithParamInterface<ScreenModeZoom> {};

TEST_P(MainScreenRepaint, TypingAndBlinksShowTheFrameBufferScaledToThePixel) {
    const ScreenModeZoom c = GetParam();
    // A screen that holds the page at every zoom.
    SetScreenFreeAreaStandIn(QSize(3840, 2160));
    {
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 1, false);
        mode = c.mode;
        QuandrelSettingsInt zoom("WindowSettings2", "Zoom", c.zoomKey, 100, false);
        zoom = c.zoom;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The first frame is counted before the page has taken it, and the
    // resizable page may then give the calculator a width of its own (its
    // window has a least width): the zoom is read off the frame the page
    // shows, each calculator pixel zoom% of a page pixel.
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    ASSERT_NEAR(screen->width(), KIT_VIRTUAL_XSIZE * c.zoom / 100.0, 0.01)
        << "the page is not at the zoom asked for";
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMainWindow().found;
    }));
    // A line wide enough to cross the edge of the first parts.
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_1 + (digit[0] - '1'), digit));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Plus, "+"));
    }
    ASSERT_TRUE(WaitWithEvents(
        [] {
            return host_test::OffscreenProgram::settled() &&
                   ReadMainWindow().texts == std::vector<std::string>({"1+2+3+4+5+6+7+8+9+"});
        },
        5000));
    for (int blink = 0; blink < 3; ++blink) {
        SCOPED_TRACE(blink);
        if (blink > 0) {
            const int before = frames();
            ASSERT_TRUE(WaitWithEvents(
                [&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 5000))
                << "the caret does not blink";
        }
        // A blink may come between the drawing and the reading.
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt)
            shown = ShowsLcdScaled(window, screen);
        EXPECT_TRUE(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(PagesAndZooms, MainScreenRepaint,
                         ::testing::Values(ScreenModeZoom{0, "CalculatorZoom", 75},
                                           ScreenModeZoom{0, "CalculatorZoom", 150},
                                           ScreenModeZoom{1, "ResizableLCDZoom", 75},
                                           ScreenModeZoom{1, "ResizableLCDZoom", 150},
                                           ScreenModeZoom{1, "ResizableLCDZoom", 200}));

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

namespace main_application_test {

// A line typed into Main and left without EXE for the launcher, by the
// skin's Menu key (fixed window) or the toolbar's Menu (resizable and
// landscape windows), comes back with the caret at its end: what is typed
// next goes after it, and EXE works out the whole line.
class MainKeptLine : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {};

TEST_P(MainKeptLine, TypingGoesOnAfterTheLineKeptOverTheLauncher) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const auto typeLine = [&](const char* text) {
        for (const char* c = text; *c; ++c) {
            const char one[2] = {*c, 0};
            ASSERT_NO_FATAL_FAILURE(type(*c, one));
        }
    };
    const auto entryIs = [](const char* text) {
        return WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && widgetprobe::MainEntryLine() == text; });
    };
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(entryIs(""));
    ASSERT_NO_FATAL_FAILURE(typeLine("1+1"));
    ASSERT_TRUE(entryIs("1+1")) << widgetprobe::MainEntryLine();
    // Twice: the line comes back the same way each time.
    for (const char* more : {"+2", "+3"}) {
        QQuickItem* menu = host_test::findItem(window->contentItem(), GetParam() == 0 ? "key_menu" : "toolMenu");
        ASSERT_TRUE(menu && menu->isVisible());
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        click(window, menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0; }));
        ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
        const std::string kept = widgetprobe::MainEntryLine();
        ASSERT_NO_FATAL_FAILURE(typeLine(more));
        ASSERT_TRUE(entryIs((kept + more).c_str())) << widgetprobe::MainEntryLine() << " after " << kept;
    }
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    MainView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMainWindow();
        return host_test::OffscreenProgram::settled() && v.texts.size() == 3;
    })) << Describe(v);
    EXPECT_EQ(v.texts, std::vector<std::string>({"1+1+2+3", "7", ""}));
    EXPECT_TRUE(WaitWithEvents([&] { return widgetprobe::LcdShowsText(lcd(), v.rects[1], "7", KitTextThing::GetDefaultFont(25)); }))
        << "the result is not shown";
}

INSTANTIATE_TEST_SUITE_P(Windows, MainKeptLine, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
});

} // namespace main_application_test

namespace main_application_test {

// Every line starts at the same left edge, the first as those entered
// later, and stands where it stood once the user leaves Main for the
// launcher and opens it again: the screen as before.
TEST_F(MainApplication, LinesStandWhereTheyWereAfterTheLauncher) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    std::string line = "1";
    for (int i = 2; i <= 40; ++i) line += "+" + std::to_string(i);
    for (char c : line) {
        const char one[2] = {c, 0};
        ASSERT_NO_FATAL_FAILURE(type(c, one));
    }
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    MainView before;
    ASSERT_TRUE(WaitWithEvents([&] {
        before = ReadMainWindow();
        return host_test::OffscreenProgram::settled() && before.texts.size() == 3;
    })) << Describe(before);
    ASSERT_EQ(before.texts[1], "820");
    EXPECT_EQ(before.rects[2].left, before.rects[0].left) << "the new entry line starts elsewhere than the first";
    const QImage shown = lcd();


    QQuickItem* menu = host_test::findItem(window->contentItem(), "key_menu");
    ASSERT_TRUE(menu && menu->isVisible());
    click(window, menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 0; }));
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    MainView after;
    ASSERT_TRUE(WaitWithEvents([&] {
        after = ReadMainWindow();
        return host_test::OffscreenProgram::settled() && after.texts.size() == 3;
    })) << Describe(after);
    EXPECT_EQ(after.texts, before.texts);
    ASSERT_EQ(after.rects.size(), before.rects.size());
    for (size_t i = 0; i < before.rects.size(); ++i)
        EXPECT_EQ(after.rects[i].left, before.rects[i].left) << "line " << i << " " << before.texts[i];
    // The picture of the two lines, pixel for pixel.
    const KitRect& l = before.rects[0];
    const QRect lines(0, l.top, shown.width(), before.rects[1].bottom - l.top + 1);
    EXPECT_TRUE(WaitWithEvents([&] { return lcd().copy(lines) == shown.copy(lines); }, 2000));
}

// Whether a pull-down menu shows over the presentation.
bool MenuOpen() {
    bool open = false;
    widgetprobe::Parked([&] {
        if (!KitThing::Presentation()) return;
        for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
            if (t->IsVisible() && dynamic_cast<KitMenu*>(t)) open = true;
    });
    return open;
}

// Esc that closes a menu is only the key: 1/3 typed and entered at once
// after it is worked out, in each window mode, not answered "Break" (the
// break the Esc armed stopped the next calculation begun within its 300 ms).
TEST_F(MainApplication, ACalculationTypedRightAfterEscIsWorkedOut) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode == 0 ? "fixed" : mode == 1 ? "resizable" : "landscape");
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(mode));
        // The start brings back the application the last run left open.
        if (appTableState().OpenedApp != 1) {
            ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadMainWindow().found; }));
        KitRect title;
        ASSERT_TRUE(widgetprobe::FirstMenuTitle(&title));
        tap(KitPoint(static_cast<short>((title.left + title.right) / 2), static_cast<short>((title.top + title.bottom) / 2)));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && MenuOpen(); })) << "no menu opened";
        // The first Esc closes the menu, the second leaves the menu bar.
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
        ASSERT_TRUE(WaitWithEvents([] { return !MenuOpen(); })) << "Esc left the menu open";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
        // The lines kept from the runs before stay above.
        const size_t kept = ReadMainWindow().texts.size();
        for (const auto& k : {std::make_pair(Qt::Key_1, "1"), std::make_pair(Qt::Key_Slash, "/"),
                              std::make_pair(Qt::Key_3, "3"), std::make_pair(Qt::Key_Return, "\r")})
            ASSERT_NO_FATAL_FAILURE(type(k.first, k.second));
        MainView v;
        EXPECT_TRUE(WaitWithEvents([&] {
            v = ReadMainWindow();
            return settled() && v.texts.size() == kept + 2;
        })) << Describe(v);
        ASSERT_GE(v.texts.size(), 3u) << Describe(v);
        EXPECT_EQ(std::vector<std::string>(v.texts.end() - 3, v.texts.end()),
                  std::vector<std::string>({"1/3", "((1)/(3))", ""}))
            << Describe(v);
        ASSERT_TRUE(shell.ShutDown());
        SetQuandrelRunning(1);
    }
}

// Break pressed once ends a long determinant or inverse: the exact
// elimination of a 40 x 40 matrix of 15-digit decimals (stored in a decimal
// calculation, recalled in Standard as fractions) spends seconds on a
// column, and the shell keeps a Break up for 300 ms only, so a test once a
// column missed it and the calculation ran on to its end.
class MainBreak : public MainApplication {
protected:
    void breakPressedOnceEnds(const std::string& line) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        tap(KitPoint(30, 80));
        ASSERT_TRUE(WaitWithEvents([] {
            return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 1 && ReadMainWindow().found;
        }));
        // Decimal, by a tap on the status bar's calculation field.
        tap(KitPoint(110, 513));
        ASSERT_TRUE(WaitWithEvents([] {
            int mode = 0;
            widgetprobe::Parked([&] { mode = alg_get_calc_mode(); });
            return host_test::OffscreenProgram::settled() && mode == 1;
        })) << "the calculation stays Standard";
        auto enter = [&](const std::string& text) {
            for (char c : text) {
                const std::string one(1, c);
                if (c == '>') ASSERT_NO_FATAL_FAILURE(type(0, "\u21D2"));
                else ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(c)), one.c_str()));
            }
            const int before = frames();
            shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
            ASSERT_TRUE(WaitWithEvents([&] { return frames() > before; }));
        };
        ASSERT_NO_FATAL_FAILURE(enter("ident(40)*41+listToMat(seq(sin(k),k,1,40))*trn(listToMat(seq(cos(k),k,1,40)))>a"));
        ASSERT_TRUE(WaitWithEvents(
            [] { return host_test::OffscreenProgram::settled() && ReadMainWindow().texts.size() == 3; }, 10000));
        // Back to Standard: a decimal calculation recalls the stored decimals
        // as they are and is quick; Standard makes them exact fractions.
        tap(KitPoint(110, 513));
        ASSERT_TRUE(WaitWithEvents([] {
            int mode = 1;
            widgetprobe::Parked([&] { mode = alg_get_calc_mode(); });
            return host_test::OffscreenProgram::settled() && mode == 0;
        })) << "the calculation stays Decimal";
        ASSERT_NO_FATAL_FAILURE(enter(line));
        // Pressed once the elimination is under way.
        WaitWithEvents([] { return false; }, 1200);
        shell.Application()->onKeyDown(Qt::Key_Pause, 0, "");
        Box box;
        EXPECT_TRUE(WaitWithEvents([&] { return !(box = ReadBox()).text.empty(); }, 5000)) << "the calculation ran on";
        EXPECT_EQ(box.text, "Break");
    }
};

TEST_F(MainBreak, BreakPressedOnceEndsALongDeterminant) { breakPressedOnceEnds("det(a)"); }
TEST_F(MainBreak, BreakPressedOnceEndsALongInverse) { breakPressedOnceEnds("a^-1"); }

} // namespace main_application_test
