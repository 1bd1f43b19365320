// The window's zoom, chosen from the context menu: a smaller zoom keeps
// every line and digit of the calculator's screen, and no zoom makes a
// window larger than the screen's free area.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QJSValue>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>

#include <cmath>
#include <cstdlib>
#include <string>

#include "HostTestSupport.h"
#include "host/Quandrel.h"
#include "OffscreenProgram.h"
#include "host/QuandrelTypedSettings.h"
#include "host/ScreenFreeArea.h"

namespace window_zoom_test {

using hosttest::WaitWithEvents;

int lightness(QRgb c) { return qGray(c); }

// The calculator pixels drawn dark (text, lines, frames) that the window
// no longer shows: for each, the block of window pixels the pixel's area
// falls on holds no pixel darker than the light around it. Nearest-pixel
// scaling to three quarters drops every fourth column and row outright.
std::string LostInk(const QImage& lcd, const QImage& grabbed, QPointF at, double scale) {
    int lost = 0;
    std::string first;
    for (int y = 0; y < lcd.height(); ++y)
        for (int x = 0; x < lcd.width(); ++x) {
            if (lightness(lcd.pixel(x, y)) >= 96) continue;
            const int left = static_cast<int>(std::floor(at.x() + x * scale));
            const int right = static_cast<int>(std::ceil(at.x() + (x + 1) * scale)) - 1;
            const int top = static_cast<int>(std::floor(at.y() + y * scale));
            const int bottom = static_cast<int>(std::ceil(at.y() + (y + 1) * scale)) - 1;
            int darkest = 255;
            for (int gy = top; gy <= bottom; ++gy)
                for (int gx = left; gx <= right; ++gx)
                    if (grabbed.rect().contains(gx, gy)) darkest = std::min(darkest, lightness(grabbed.pixel(gx, gy)));
            if (darkest < 232) continue;
            if (lost++ == 0) first = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    return lost ? std::to_string(lost) + " dark pixels gone, the first at " + first : "";
}

class WindowZoom : public host_test::OffscreenProgram {
protected:
    void start(int mode) { ASSERT_NO_FATAL_FAILURE(startProgramInMode(mode)); }
    // The context menu opened at the screen's top left corner (the whole
    // menu then lies in the smallest window), then its Zoom submenu's entry.
    void chooseZoom(const char* entry) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QObject* menu = nullptr;
        ASSERT_NO_FATAL_FAILURE(openContextMenu(screen->mapToScene(QPointF(4, 4)), &menu));
        auto* sub = menu->findChild<QObject*>("ctxZoom");
        ASSERT_NE(sub, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(submenuOpener(window->contentItem(), sub)));
        ASSERT_TRUE(WaitWithEvents([&] { return sub->property("opened").toBool(); })) << "no Zoom submenu";
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(qobject_cast<QQuickItem*>(menu->findChild<QObject*>(entry))));
        // A click on an entry not offered leaves the menus open.
        if (menu->property("visible").toBool()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &up);
        }
    }
};

// Fixed window, Zoom > Small on the launcher and on Main's screen: every
// dark pixel of the LCD still shows, if lighter, in the window.
TEST_F(WindowZoom, SmallKeepsEveryLineAndDigit) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu("ctxZoom", "ctxZoom0"));
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && std::abs(screen->width() - 240) < 0.5; }))
        << "the screen is " << screen->width() << " wide";
    for (const char* what : {"the launcher", "Main"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "Main") {
            tap(KitPoint(30, 80));
            ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1; }));
            for (const char* key : {"7", "-", "6", "*", "3", "\r"})
                ASSERT_NO_FATAL_FAILURE(type(key[0] == '\r' ? static_cast<int>(Qt::Key_Return) : key[0], key));
            ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        }
        QImage grabbed;
        ASSERT_TRUE(grabAfterNextFrame(&grabbed));
        const QImage shown = lcd();
        EXPECT_EQ(LostInk(shown, grabbed, screen->mapToScene(QPointF(0, 0)), screen->width() / shown.width()), "");
    }
}

// Each window mode's zoom entries above Normal: one is offered only when
// the window it makes fits the screen's free area, and then the window
// chosen fits; one not offered changes nothing when clicked. A zoom
// stored on a larger screen gives way, at the start, to the largest that
// fits. (Large made the fixed window 1536 pixels tall on a 1200-pixel
// screen: its lowest keys could not be reached.)
TEST_F(WindowZoom, NoZoomMakesTheWindowLargerThanTheScreen) {
    const struct {
        int mode;
        const char* name;
        double width, height;  // the picture at Normal, bars left out
        bool bars;
    } modes[] = {{0, "fixed", 452, 1024, false}, {1, "resizable", 320, 528, true}, {2, "landscape", 528, 320, true}};
    // The headless platform's screen, and one of 1920 x 1200 standing in
    // for the desktop of the report.
    const QSize screens[] = {QSize(), QSize(1920, 1200)};
    int offered = 0, refused = 0;
    for (const QSize& standIn : screens) {
        for (const auto& m : modes) {
            SCOPED_TRACE(m.name + std::string(standIn.isEmpty() ? " on the platform's screen" : " on a 1920 x 1200 screen"));
            SetScreenFreeAreaStandIn(standIn);
            // The last run's choice: X-Large, stored for this mode.
            {
                QuandrelSettingsInt zoom("WindowSettings2", "Zoom",
                                         m.mode == 0 ? "CalculatorZoom"
                                                     : m.mode == 1 ? "ResizableLCDZoom" : "Landscape.ResizableLCDZoom",
                                         100, false);
                zoom = 200;
            }
            ASSERT_NO_FATAL_FAILURE(start(m.mode));
            const QSize free = shell.Application()->screenFreeArea(window);
            ASSERT_GT(free.width(), 0);
            const double bars = m.bars ? window->property("barsHeight").toDouble() : 0;
            auto fits = [&](double factor) {
                return std::ceil(m.width * factor) <= free.width() && std::ceil(m.height * factor + bars) <= free.height();
            };
            auto windowFits = [&] { return window->width() <= free.width() && window->height() <= free.height(); };
            // The start takes the largest stored zoom that fits, down to Normal.
            const int started = fits(2.0) ? 3 : fits(1.5) ? 2 : 1;
            // The page takes its stored zoom once it is laid out, which a
            // slow (sanitizer) run may see after the start has returned.
            WaitWithEvents([&] { return window->property("zoomType").toInt() == started; });
            EXPECT_EQ(window->property("zoomType").toInt(), started);
            if (started > 1) {
                EXPECT_TRUE(windowFits());
            }

            const struct {
                const char* entry;
                int type;
                double factor;
            } zooms[] = {{"ctxZoom2", 2, 1.5}, {"ctxZoom3", 3, 2.0}};
            for (const auto& z : zooms) {
                SCOPED_TRACE(z.entry);
                ASSERT_NO_FATAL_FAILURE(chooseZoom("ctxZoom1"));
                ASSERT_TRUE(WaitWithEvents([&] { return settled() && window->property("zoomType").toInt() == 1; }));
                auto* entry = window->property("contextMenu").value<QObject*>()->findChild<QObject*>(z.entry);
                ASSERT_NE(entry, nullptr);
                ASSERT_NO_FATAL_FAILURE(chooseZoom(z.entry));
                const bool expected = fits(z.factor);
                EXPECT_EQ(entry->property("enabled").toBool(), expected) << "at " << free.width() << "x" << free.height();
                (expected ? offered : refused)++;
                if (expected) {
                    EXPECT_TRUE(WaitWithEvents([&] { return settled() && window->property("zoomType").toInt() == z.type; }));
                    EXPECT_TRUE(windowFits()) << window->width() << "x" << window->height();
                } else {
                    WaitWithEvents([] { return false; }, 200);
                    EXPECT_EQ(window->property("zoomType").toInt(), 1) << "a zoom not offered was taken";
                }
            }
            ASSERT_TRUE(shell.ShutDown());
            SetQuandrelRunning(1);
        }
    }
    // The screen offers some zooms and refuses others: both ways are seen.
    EXPECT_GT(offered, 0);
    EXPECT_GT(refused, 0);
}

// The floating menu's Window > Zoom in the resizable window on the
// platform's screen (800 x 600): neither Large nor X-Large fits, neither
// is offered, and a click on either changes nothing.
TEST_F(WindowZoom, TheFloatingMenuOffersOnlyTheZoomsThatFit) {
    ASSERT_NO_FATAL_FAILURE(start(1));
    const QVariant held = window->property("floating");
    auto* floating = qobject_cast<QQuickWindow*>(held.canConvert<QJSValue>() ? held.value<QJSValue>().toQObject()
                                                                           : held.value<QObject*>());
    ASSERT_NE(floating, nullptr);
    auto* bar = floating->findChild<QObject*>("floatingMenuBar");
    auto* windowMenu = floating->findChild<QObject*>("floatingWindow");
    auto* zoomMenu = floating->findChild<QObject*>("fmZoom");
    ASSERT_TRUE(bar && windowMenu && zoomMenu);
    for (const char* entry : {"fmZoom2", "fmZoom3"}) {
        SCOPED_TRACE(entry);
        floating->requestActivate();
        QQuickItem* title = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 3));
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
        ASSERT_TRUE(WaitWithEvents([&] { return windowMenu->property("opened").toBool(); }));
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(submenuOpener(floating->contentItem(), zoomMenu)));
        ASSERT_TRUE(WaitWithEvents([&] { return zoomMenu->property("opened").toBool(); }));
        QQuickItem* item = host_test::findItem(floating->contentItem(), entry);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->property("enabled").toBool()) << "offered, though the window would not fit";
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(item));
        WaitWithEvents([] { return false; }, 200);
        EXPECT_EQ(window->property("zoomType").toInt(), 1);
        for (QObject* m : {zoomMenu, windowMenu})
            if (m->property("visible").toBool()) QMetaObject::invokeMethod(m, "close");
        ASSERT_TRUE(WaitWithEvents([&] { return !windowMenu->property("visible").toBool(); }));
    }
}

// Guards against a window brought back where only eight of its pixels
// show: the fixed window left at (-444, 587) on a 1600 x 1200 screen came
// back there at the next start, and dragged there, after a change of mode.
// Wherever a start or a mode change shows a page, its title and the whole
// window lie on the screen.
TEST_F(WindowZoom, AWindowDraggedOffTheScreenComesBackOnIt) {
    const QSize screenSize(1600, 1200);
    SetScreenFreeAreaStandIn(screenSize);
    struct StandInGone {
        ~StandInGone() { SetScreenFreeAreaStandIn(QSize()); }
    } gone;
    const QRect onScreen(QPoint(0, 0), screenSize);
    auto shownWhole = [&](const char* when) {
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr) << when;
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && onScreen.contains(w->geometry()); }))
            << when << ": the window stands at " << w->x() << "," << w->y() << " (" << w->width() << "x"
            << w->height() << ")";
    };
    // Dragged there by its title: the window manager moves it.
    auto drag = [&] {
        QQuickWindow* w = page();
        w->setPosition(-444, 587);
        // (The page may round its place by a pixel or two.)
        ASSERT_TRUE(WaitWithEvents([&] {
            return std::abs(w->x() + 444) <= 4 && std::abs(w->y() - 587) <= 4 && settled();
        }))
            << "the window stands at " << w->x() << "," << w->y();
    };
    // Where the last run left it.
    {
        QuandrelSettingsXY stored("WindowSettings2", "Calculator", "Calculator", QPoint(), false);
        stored = QPoint(-444, 587);
    }
    ASSERT_NO_FATAL_FAILURE(start(0));
    shownWhole("at the next start");
    ASSERT_NO_FATAL_FAILURE(drag());
    for (const char* entry : {"ctxResizableMode", "ctxFixedMode"}) {
        SCOPED_TRACE(entry);
        QQuickWindow* before = page();
        ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu(nullptr, entry));
        ASSERT_TRUE(WaitWithEvents([&] { return page() && page() != before && settled(); })) << "no new page";
        window = page();
        screen = host_test::findItem(window->contentItem(), "coreImage");
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        shownWhole("after the change of mode");
        ASSERT_NO_FATAL_FAILURE(drag());
    }
}

// The fixed window, Zoom > Small and back to Normal from the context menu:
// when the page asks for the size of the new zoom, the size limits it gives
// the window manager already allow it. (The limits followed the window's
// own size, which changes only once the window manager has taken the new
// one, and a window manager refuses a size outside the limits: the window
// kept its old size, cut off the calculator's right and lower part at
// Normal, and showed an empty band beside it at Small.)
TEST_F(WindowZoom, TheFixedWindowsLimitsAllowTheSizeOfTheNewZoom) {
    ASSERT_NO_FATAL_FAILURE(start(0));
    QQuickItem* content = host_test::findItem(window->contentItem(), "fixedContent");
    ASSERT_NE(content, nullptr);
    const struct {
        const char* entry;
        QSize size;
    } zooms[] = {{"ctxZoom0", QSize(339, 768)}, {"ctxZoom1", QSize(452, 1024)}};
    for (const auto& z : zooms) {
        SCOPED_TRACE(z.entry);
        ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu("ctxZoom", z.entry));
        // Read at once: the page has asked for the size, the platform has
        // not yet reported it taken.
        const QSize asked(static_cast<int>(content->width()), static_cast<int>(content->height()));
        EXPECT_EQ(asked, z.size);
        EXPECT_EQ(window->minimumSize(), asked);
        EXPECT_EQ(window->maximumSize(), asked);
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && window->size() == asked; }))
            << window->width() << " x " << window->height();
    }
}

} // namespace window_zoom_test
