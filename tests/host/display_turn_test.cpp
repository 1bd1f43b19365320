// The Turn key: pressed on the fixed page's skin or on the LCD window, it
// turns the calculator's display a quarter turn inside the upright window.
// The window then shows the turned picture (the LCD image stays 320 x 528,
// the landscape screen lying in it) and takes taps in turned coordinates;
// a second press turns it back. The LCD window shows the same, and opens
// again at the next start when it was open at exit.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "host/CalculatorScreen.h"
#include "host/QmlInvoker.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace display_turn_test {

using hosttest::WaitWithEvents;
using host_test::findItem;

// The windows the calculator shows over its presentation, for failure
// messages: an error box explains a refused turn.
std::string Windows() {
    std::string out;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return "(not parked)";
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next) {
        out += " window " + std::to_string(t->type);
        if (auto* box = dynamic_cast<KitMessageWindow*>(t))
            out += std::string(" '") + (box->text1 ? box->text1 : "") + "' '" + (box->text2 ? box->text2 : "") + "'";
    }
    return out;
}

using widgetprobe::MainLines;
MainLines ReadMain() { return widgetprobe::ReadMainLines(); }

// Where a rectangle of the turned (landscape) screen lies in the LCD
// image: a point (x, y) of the screen shows at (y, 527 - x).
QRect TurnedInImage(const KitRect& r) {
    return QRect(QPoint(r.top, 527 - r.right), QPoint(r.bottom, 527 - r.left));
}

// Dark pixels of image inside r.
int Ink(const QImage& image, const QRect& r) {
    int n = 0;
    const QRect in = r & image.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) ++n;
    return n;
}

class DisplayTurn : public host_test::OffscreenProgram {
protected:
    // The calculator waits for input with nothing queued: what came before
    // is done and drawn.
    static void settle() { ASSERT_TRUE(WaitWithEvents([] { return settled(); })); }

    // A click at the centre of an item of a window.
    void clickItem(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        click(item->window(), at);
    }

    // The Turn key of the fixed page's skin, or of the LCD window; waits
    // until the calculator has taken it and drawn.
    void pressTurn(QQuickWindow* on = nullptr) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QQuickItem* key = on ? findItem(on->contentItem(), "lcdTab5") : findItem(window->contentItem(), "key_rotate");
        ASSERT_NE(key, nullptr);
        const int before = frames();
        clickItem(key);
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && settled(); })) << Windows();
    }

    // The Keyboard key of the fixed page's skin: the keypad comes on.
    void pressKeyboard() {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        ASSERT_FALSE(keypadOn());
        clickItem(findItem(window->contentItem(), "key_keyboard"));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && keypadOn(); }));
    }
    static bool keypadOn() {
        CalculatorParkScope park;
        return park.Parked() && QDKeyboardInstance::IsKeypadOn();
    }

    // A tap at the centre of the turned screen's pixel p, on the screen
    // item of w (the fixed page's or the LCD window's).
    void turnedTap(QQuickWindow* w, QQuickItem* item, KitPoint p) {
        const double scale = item->width() / 320.0;
        const QPointF at = item->mapToScene(QPointF((p.y + 0.5) * scale, (527 - p.x + 0.5) * scale));
        click(w, at);
    }

    // A context menu entry, by object name, clicked where the open menu
    // shows it after a right click on the page.
    void chooseContextEntry(const char* name) {
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        const QPointF at(window->width() / 2, window->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        QObject* menu = nullptr;
        ASSERT_TRUE(WaitWithEvents([&] {
            menu = window->property("contextMenu").value<QObject*>();
            return menu && menu->property("opened").toBool();
        }));
        auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>(name));
        ASSERT_NE(entry, nullptr) << name;
        ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
        clickItem(entry);
    }

    // Whether w, once it has drawn what is pending, shows the LCD image at
    // the place of item, to the pixel (a caret's blink may come between the
    // drawing and the reading: looked at again then).
    static bool ShowsExactly(QQuickWindow* w, QQuickItem* item) {
        for (int attempt = 0; attempt < 3; ++attempt)
            if (ShowsExactlyOnce(w, item)) return true;
        return false;
    }
    static bool ShowsExactlyOnce(QQuickWindow* w, QQuickItem* item) {
        bool drawn = false;
        const auto watch = QObject::connect(w, &QQuickWindow::frameSwapped, [&] { drawn = true; });
        w->update();
        const bool swapped = WaitWithEvents([&] { return drawn; }, 5000);
        QObject::disconnect(watch);
        if (!swapped) return false;
        const QImage grabbed = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = lcd();
        const QPoint at = item->mapToScene(QPointF(0, 0)).toPoint();
        if (qRound(item->width()) != shown.width() || qRound(item->height()) != shown.height() ||
            !grabbed.rect().contains(QRect(at, shown.size())))
            return false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (grabbed.pixel(at.x() + x, at.y() + y) != shown.pixel(x, y)) return false;
        return true;
    }

    // The pen down at the turned screen's pixel from, moved to to in steps
    // and up there, each step once the calculator has taken the last.
    void turnedDrag(KitPoint from, KitPoint to, int steps = 5) {
        auto send = [&](QEvent::Type type, KitPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
            const QPointF at = screen->mapToScene(QPointF(p.y + 0.5, 527 - p.x + 0.5));
            QMouseEvent e(type, at, at, button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            send(QEvent::MouseMove,
                 KitPoint(static_cast<short>(from.x + (to.x - from.x) * i / steps),
                          static_cast<short>(from.y + (to.y - from.y) * i / steps)),
                 Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    static bool turned() { return KIT_VIRTUAL_XSIZE == 528 && KIT_VIRTUAL_YSIZE == 320; }
    static bool upright() { return KIT_VIRTUAL_XSIZE == 320 && KIT_VIRTUAL_YSIZE == 528; }
};

// Fixed window, Main, 1+2 EXE, Turn: the window shows the Main screen laid
// out sideways and turned, the next calculation shows too, and Turn again
// brings the upright page back, which keeps showing what is typed. The
// keypad of one orientation does not stay on in the other.
TEST_F(DisplayTurn, MainTurnsShowsItsCalculationsAndTurnsBack) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    tap(KitPoint(30, 80));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1 && !ReadMain().texts.empty(); }));
    for (const char* key : {"1", "+", "2"}) ASSERT_NO_FATAL_FAILURE(type(key[0], key));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadMain().texts.size() == 3; }));
    ASSERT_NO_FATAL_FAILURE(pressKeyboard());

    ASSERT_NO_FATAL_FAILURE(pressTurn());
    ASSERT_TRUE(turned()) << Windows();
    EXPECT_FALSE(keypadOn());
    ASSERT_NO_FATAL_FAILURE(pressKeyboard());
    for (const char* key : {"2", "+", "2"}) ASSERT_NO_FATAL_FAILURE(type(key[0], key));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    MainLines v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMain();
        return settled() && v.texts.size() == 5;
    }));
    ASSERT_NO_FATAL_FAILURE(settle());
    const QImage shown = lcd();
    ASSERT_EQ(shown.size(), QSize(320, 528));
    // Laid out sideways: the lines are as wide as the turned screen.
    EXPECT_GT(v.rects[3].right, 400);
    for (size_t i = 0; i < v.rects.size() - 1; ++i)
        EXPECT_GT(Ink(shown, TurnedInImage(v.rects[i])), 8) << "line " << i << " '" << v.texts[i] << "' is not shown";

    ASSERT_NO_FATAL_FAILURE(pressTurn());
    ASSERT_TRUE(upright()) << Windows();
    EXPECT_FALSE(keypadOn()) << "the sideways keypad stays on the upright page";
    for (const char* key : {"3", "+", "3"}) ASSERT_NO_FATAL_FAILURE(type(key[0], key));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadMain();
        return settled() && v.texts.size() == 7;
    }));
    ASSERT_NO_FATAL_FAILURE(settle());
    const QImage back = lcd();
    ASSERT_EQ(back.size(), QSize(320, 528));
    for (size_t i = 0; i < v.rects.size() - 1; ++i) {
        const KitRect& r = v.rects[i];
        EXPECT_GT(Ink(back, QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom))), 8)
            << "line " << i << " '" << v.texts[i] << "' is not shown";
    }
}

// The launcher's icons where the turned launcher lays them: each name
// beside its own picture (in its cell, right of the picture) and drawn
// there on the turned picture.
struct Icon {
    std::string name;
    KitRect cell;
    KitRect label;
};

std::vector<Icon> ShownIcons() {
    std::vector<Icon> icons;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return icons;
    widgetprobe::Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* icon = dynamic_cast<QDNamedBitmapButton*>(t);
        if (icon && icon->IsVisible() && icon->AnalyticsName() && icon->fullRect.left >= 0 &&
            icon->fullRect.right < KIT_VIRTUAL_XSIZE)
            icons.push_back({icon->AnalyticsName(), icon->fullRect, icon->LineRect(0)});
        return false;
    });
    return icons;
}

// Launcher in the fixed window, Turn: the icons lie sideways with their
// names beside them, all of it turned; a tap on an icon where the turned
// picture shows it starts that application, still turned.
TEST_F(DisplayTurn, TheTurnedLauncherShowsItsIconsAndTakesTaps) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(pressTurn());
    ASSERT_TRUE(turned()) << Windows();
    const std::vector<Icon> icons = ShownIcons();
    ASSERT_GE(icons.size(), 8u);
    const QImage shown = lcd();
    ASSERT_EQ(shown.size(), QSize(320, 528));
    KitPoint graph(-1, -1);
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon.name);
        EXPECT_GT(icon.label.left, icon.cell.left + 60);
        EXPECT_GE(icon.label.top, icon.cell.top);
        EXPECT_LE(icon.label.bottom, icon.cell.bottom);
        EXPECT_GT(Ink(shown, TurnedInImage(icon.label)), 10) << "the name is not drawn";
        if (icon.name == "GRAPHT") graph = KitPoint(icon.cell.left + 32, icon.cell.top + 32);
    }
    ASSERT_NE(graph.x, -1);
    turnedTap(window, screen, graph);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 5; })) << Windows();
    EXPECT_TRUE(turned());
}

// The turned screen in the LCD window: its Turn key turns the display,
// both windows then show the same turned picture to the pixel, a tap in
// the LCD window reaches the calculator at its turned point, and its Turn
// key turns the display back in both.
TEST_F(DisplayTurn, TheLcdWindowTurnsShowsAndTakesTapsLikeTheWindow) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseContextEntry("ctxLcdWindow"));
    QQuickWindow* lcdWindow = nullptr;
    ASSERT_TRUE(WaitWithEvents([&] {
        lcdWindow = qobject_cast<QQuickWindow*>(window->property("lcdWindow").value<QObject*>());
        return lcdWindow && lcdWindow->isVisible();
    }));
    QQuickItem* lcdScreen = findItem(lcdWindow->contentItem(), "coreImage");
    ASSERT_NE(lcdScreen, nullptr);

    ASSERT_NO_FATAL_FAILURE(pressTurn(lcdWindow));
    ASSERT_TRUE(turned()) << Windows();
    ASSERT_EQ(lcd().size(), QSize(320, 528));
    EXPECT_TRUE(ShowsExactly(window, screen)) << "the window";
    EXPECT_TRUE(ShowsExactly(lcdWindow, lcdScreen)) << "the LCD window";

    KitPoint main(-1, -1);
    for (const Icon& icon : ShownIcons())
        if (icon.name == "RUNCAS") main = KitPoint(icon.cell.left + 32, icon.cell.top + 32);
    ASSERT_NE(main.x, -1);
    turnedTap(lcdWindow, lcdScreen, main);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1; })) << Windows();
    ASSERT_TRUE(turned());

    ASSERT_NO_FATAL_FAILURE(pressTurn(lcdWindow));
    ASSERT_TRUE(upright()) << Windows();
    EXPECT_TRUE(ShowsExactly(window, screen)) << "the window";
    EXPECT_TRUE(ShowsExactly(lcdWindow, lcdScreen)) << "the LCD window";
}

// Blue curve pixels inside r.
int CurvePixels(const QImage& image, const QRect& r) {
    int n = 0;
    const QRect in = r & image.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.blue() > 200 && c.red() < 140 && c.green() < 140) ++n;
        }
    return n;
}

// The graph window drawn with y1, its rectangle and the left end of its x
// range; false while there is none.
bool DrawnGraph(KitRect* rect, double* xmin = nullptr) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    GraphWindow* graph = widgetprobe::FindThing<GraphWindow>();
    if (!graph || graph->lastCommand != 3097 || !graph->IsVisible() || !graph->bitmapWindow) return false;
    *rect = graph->bitmapWindow->fullRect;
    if (xmin) *xmin = widgetprobe::ToDouble(graph->drawEngine->viewWindow.xmin);
    return true;
}

// Graph&Table with a graph drawn turns with the Turn key (the graph window
// beside the editor can be shown turned) and turns back, the curve shown
// each time. Turned, the pen pans the graph anywhere on the page (also
// where the upright page lies past the turned screen's height).
TEST_F(DisplayTurn, GraphAndTableWithItsGraphTurnsAndTurnsBack) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return widgetprobe::IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 5; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_AsciiCircum, "^"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && widgetprobe::CentreOf(3097, &draw); }));
    tap(draw);
    KitRect plot;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && DrawnGraph(&plot); }));
    ASSERT_TRUE(WaitWithEvents([&] { return CurvePixels(lcd(), QRect(plot.left, plot.top, plot.Width(), plot.Height())) > 20; }));

    ASSERT_NO_FATAL_FAILURE(pressTurn());
    ASSERT_TRUE(turned()) << Windows();
    double before = 0;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && DrawnGraph(&plot, &before); })) << Windows();
    EXPECT_TRUE(WaitWithEvents([&] { return CurvePixels(lcd(), TurnedInImage(plot)) > 20; }));
    // A drag to the right from the graph's left part: the view moves left.
    const short y = static_cast<short>((plot.top + plot.bottom) / 2);
    ASSERT_NO_FATAL_FAILURE(turnedDrag(KitPoint(static_cast<short>(plot.left + 100), y),
                                       KitPoint(static_cast<short>(plot.left + 140), y)));
    double after = 0;
    EXPECT_TRUE(WaitWithEvents([&] { return settled() && DrawnGraph(&plot, &after) && after < before; }))
        << "the x range stays from " << before;

    ASSERT_NO_FATAL_FAILURE(pressTurn());
    ASSERT_TRUE(upright()) << Windows();
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && DrawnGraph(&plot); })) << Windows();
    EXPECT_TRUE(WaitWithEvents([&] { return CurvePixels(lcd(), QRect(plot.left, plot.top, plot.Width(), plot.Height())) > 20; }));
}

// Fixed window, right click, LCD Window, Exit: the next start shows the LCD
// window again, as the settings say.
TEST_F(DisplayTurn, AnLcdWindowOpenAtExitOpensAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(chooseContextEntry("ctxLcdWindow"));
    const auto lcdWindow = [&] {
        QQuickWindow* w = page() ? qobject_cast<QQuickWindow*>(page()->property("lcdWindow").value<QObject*>()) : nullptr;
        return w && w->isVisible() ? w : nullptr;
    };
    ASSERT_TRUE(WaitWithEvents([&] { return lcdWindow() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(chooseContextEntry("ctxExit"));
    ASSERT_TRUE(shell.ShutDown());
    EXPECT_EQ(QuandrelSettingsInt("WindowSettings2", "Calculator", "LCDOpen", 0, true), 1);

    SetQuandrelRunning(1);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    EXPECT_TRUE(WaitWithEvents([&] { return lcdWindow() != nullptr; }, 5000)) << "no LCD window";
}

} // namespace display_turn_test
