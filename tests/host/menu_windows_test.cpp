// A window that a menu command opens (a file dialog, a question, a
// warning) shows once the menu has closed: while it waits for its answer no
// menu stays open, and the page behind it shows the calculator's screen
// where the menu lay. The context menu in the fixed and the resizable
// window, and the floating menu of the resizable window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QJSValue>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStringList>
#include <QWheelEvent>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "LogCapture.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "host/ScreenFreeArea.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"

namespace menu_windows_test {

using hosttest::WaitWithEvents;
using host_test::findItem;

// What the page showed when the window opened.
struct Seen {
    std::string window;
    std::vector<std::string> openMenus;
    bool screenShown = false;
};

class MenuWindows : public host_test::OffscreenProgram {
protected:
    void start(int mode) {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        // Its timer needs the application the start makes.
        if (!driver) driver = std::make_unique<host_test::DialogDriver>();
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    }

    // The menus of the page's context menu and of the floating menu that
    // are open, by object name.
    std::vector<std::string> openMenus() {
        std::vector<std::string> open;
        std::vector<QObject*> menus;
        if (auto* ctx = window->property("contextMenu").value<QObject*>()) {
            menus.push_back(ctx);
            for (QObject* sub : ctx->findChildren<QObject*>())
                if (sub->inherits("QQuickMenu")) menus.push_back(sub);
        }
        if (QObject* floating = floatingMenu())
            for (QObject* m : floating->findChildren<QObject*>())
                if (m->inherits("QQuickMenu")) menus.push_back(m);
        for (QObject* m : menus)
            if (m->property("visible").toBool()) open.push_back(m->objectName().toStdString());
        return open;
    }
    QObject* floatingMenu() {
        const QVariant held = window->property("floating");
        return held.canConvert<QJSValue>() ? held.value<QJSValue>().toQObject() : held.value<QObject*>();
    }

    // Whether the page, once it has drawn what is pending, shows the LCD
    // image at its screen item to the pixel (a caret's blink between the
    // drawing and the reading is looked at again).
    bool screenShownWhole() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            bool drawn = false;
            const auto watch = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
            window->update();
            const bool swapped = WaitWithEvents([&] { return drawn; }, 5000);
            QObject::disconnect(watch);
            if (!swapped) continue;
            const QImage grabbed =
                window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage shown = lcd();
            const QPoint at = screen->mapToScene(QPointF(0, 0)).toPoint();
            if (qRound(screen->width()) != shown.width() || !grabbed.rect().contains(QRect(at, shown.size())))
                continue;
            bool same = true;
            for (int y = 0; same && y < shown.height(); ++y)
                for (int x = 0; same && x < shown.width(); ++x)
                    same = grabbed.pixel(at.x() + x, at.y() + y) == shown.pixel(x, y);
            if (same) return true;
        }
        return false;
    }

    // Each window that opens is looked at, then cancelled.
    void watchWindows() {
        driver->Then([this](QWidget* w) { look(w); });
    }
    void look(QWidget* w) {
        Seen s;
        s.window = w->metaObject()->className();
        s.openMenus = openMenus();
        s.screenShown = screenShownWhole();
        seen.push_back(s);
        static_cast<QDialog*>(w)->reject();
    }

    // The floating menu's title number title, then its entry.
    void chooseFromFloatingMenu(int title, const char* menuName, const char* entry) {
        QObject* floatingObject = floatingMenu();
        auto* floating = qobject_cast<QQuickWindow*>(floatingObject);
        ASSERT_NE(floating, nullptr);
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        auto* menu = floating->findChild<QObject*>(menuName);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(menu, nullptr);
        floating->requestActivate();
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, title));
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(item));
        ASSERT_TRUE(WaitWithEvents([&] { return menu->property("opened").toBool(); }));
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(findItem(floating->contentItem(), entry)));
    }

    // Waits for the window looked at, and for every menu to be closed
    // once it is answered.
    void expectClosedMenusBehind(const char* what) {
        ASSERT_TRUE(WaitWithEvents([&] { return !seen.empty(); }, 10000)) << what << " opens no window";
        EXPECT_TRUE(seen[0].openMenus.empty())
            << what << ": open behind the " << seen[0].window << ": " << seen[0].openMenus.front();
        EXPECT_TRUE(seen[0].screenShown) << what << ": the page does not show the calculator's screen whole";
        EXPECT_TRUE(WaitWithEvents([&] { return openMenus().empty(); }));
        EXPECT_EQ(driver->unexpected, 0);
    }

    std::unique_ptr<host_test::DialogDriver> driver;
    std::vector<Seen> seen;
};

// File ▸ New, Open, Save As and Reset of the context menu, in the fixed and
// the resizable window.
TEST_F(MenuWindows, TheContextMenusFileCommandsOpenTheirWindowsWithTheMenuClosed) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "fixed" : "resizable");
        ASSERT_NO_FATAL_FAILURE(start(mode));
        for (const char* entry : {"ctxNew", "ctxOpen", "ctxSaveAs", "ctxReset"}) {
            SCOPED_TRACE(entry);
            seen.clear();
            watchWindows();
            ASSERT_NO_FATAL_FAILURE(chooseFromContextMenu("ctxFile", entry));
            ASSERT_NO_FATAL_FAILURE(expectClosedMenusBehind(entry));
        }
        ASSERT_TRUE(shell.ShutDown());
        SetQuandrelRunning(1);
    }
}

// The landscape page, which Geometry refuses, is offered grey by the
// resizable page's context menu and by its floating menu's Window menu
// while Geometry is shown: a press on it opens no window and leaves the
// page as it was.
TEST_F(MenuWindows, TheLandscapePageIsGreyWhereItWouldBeRefused) {
    ASSERT_NO_FATAL_FAILURE(start(1));
    ASSERT_TRUE(widgetprobe::OpenFromLauncher("GEOMETRY", 7, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    watchWindows();
    // Escape to the window that holds the open menu, until none is open.
    auto closeMenus = [&](QQuickWindow* holder) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(holder, &key);
        }
        EXPECT_TRUE(WaitWithEvents([&] { return openMenus().empty(); })) << "a menu stays open";
    };
    QObject* menu = nullptr;
    ASSERT_NO_FATAL_FAILURE(openContextMenu(screen->mapToScene(QPointF(screen->width() / 2, screen->height() / 2)), &menu));
    auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>("ctxLandscapeMode"));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isEnabled()) << "the context menu offers Landscape Mode";
    closeMenus(window);
    QObject* floatingObject = floatingMenu();
    auto* floating = qobject_cast<QQuickWindow*>(floatingObject);
    ASSERT_NE(floating, nullptr);
    auto* bar = floating->findChild<QObject*>("floatingMenuBar");
    auto* windowMenu = floating->findChild<QObject*>("floatingWindow");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(windowMenu, nullptr);
    floating->requestActivate();
    QQuickItem* title = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 3));
    ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
    ASSERT_TRUE(WaitWithEvents([&] { return windowMenu->property("opened").toBool(); }));
    QQuickItem* landscape = findItem(floating->contentItem(), "fmLandscapeMode");
    ASSERT_NE(landscape, nullptr);
    EXPECT_FALSE(landscape->isEnabled()) << "the floating menu offers Landscape Mode";
    QQuickItem* fixed = findItem(floating->contentItem(), "fmFixedMode");
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isEnabled());
    QMouseEvent down(QEvent::MouseButtonPress, landscape->mapToScene(QPointF(landscape->width() / 2, landscape->height() / 2)),
                     landscape->mapToScene(QPointF(landscape->width() / 2, landscape->height() / 2)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(landscape->window(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, down.localPos(), down.windowPos(), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(landscape->window(), &up);
    WaitWithEvents([] { return false; }, 300);
    EXPECT_TRUE(seen.empty()) << "a " << seen.front().window << " opened";
    closeMenus(floating);
    EXPECT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), 1);
}

// File ▸ New, Save As and Reset of the floating menu.
TEST_F(MenuWindows, TheFloatingMenusFileCommandsOpenTheirWindowsWithTheMenuClosed) {
    ASSERT_NO_FATAL_FAILURE(start(1));
    for (const char* entry : {"fmNew", "fmSaveAs", "fmReset"}) {
        SCOPED_TRACE(entry);
        seen.clear();
        watchWindows();
        ASSERT_NO_FATAL_FAILURE(chooseFromFloatingMenu(0, "floatingFile", entry));
        ASSERT_NO_FATAL_FAILURE(expectClosedMenusBehind(entry));
    }
}

// The program quits, by the page's close button, while a menu of the
// floating menu is open: nothing of the menu
// window runs once it is gone, so the output at quit holds no QML error.
TEST_F(MenuWindows, QuittingWithAFloatingMenuOpenWritesNoQmlError) {
    const struct {
        int title;
        const char* menu;
    } cases[] = {{0, "floatingFile"}, {2, "floatingApplications"}, {3, "floatingWindow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        ASSERT_NO_FATAL_FAILURE(start(1));
        auto* floating = qobject_cast<QQuickWindow*>(floatingMenu());
        ASSERT_NE(floating, nullptr);
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        auto* menu = floating->findChild<QObject*>(c.menu);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(menu, nullptr) << c.menu;
        floating->requestActivate();
        QQuickItem* title = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, c.title));
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
        ASSERT_TRUE(WaitWithEvents([&] { return menu->property("opened").toBool(); }));

        QStringList output;
        bool ended = false;
        {
            host_test::LogCapture log({QtWarningMsg, QtCriticalMsg});
            // The window's close button, then the program's end as main runs it.
            window->close();
            WaitWithEvents([] { return false; }, 300);
            ended = shell.ShutDown();
            WaitWithEvents([] { return false; }, 300);
            output = log.Lines();
        }
        SetQuandrelRunning(1);
        EXPECT_TRUE(ended);
        QStringList qml;
        for (const QString& line : output)
            if (line.contains(".qml") || line.contains("TypeError") || line.contains("ReferenceError")) qml << line;
        EXPECT_TRUE(qml.isEmpty()) << qPrintable(qml.join("\n"));
    }
}

// The floating bar left near the bottom of a 1280x1024 screen: a menu
// longer than the room below the bar grows the window only down to the
// screen's bottom and scrolls there. Its last entry is brought into sight as
// a user would, by the wheel (resizable) or by the arrow keys (landscape),
// and a click on it opens the application it names. Submenus too: Window ▸
// Palettes, whose last palette shows. The bar keeps its place throughout.
TEST_F(MenuWindows, AMenuBelowTheBarNearTheScreensBottomScrollsToItsLastEntry) {
    const QSize screenSize(1280, 1024);
    struct Restore {
        ~Restore() { SetScreenFreeAreaStandIn(QSize()); }
    } restore;
    SetScreenFreeAreaStandIn(screenSize);
    const struct {
        int mode;
        int barY;
        bool byWheel;
    } cases[] = {{1, 700, true}, {2, 900, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode == 1 ? "resizable" : "landscape");
        {
            QuandrelSettingsPoint stored("WindowSettings2", "FloatingMenu",
                                         QString(c.mode == 2 ? "Landscape." : "") + "position", QPoint(0, 0), false);
            stored = QPoint(40, c.barY);
        }
        ASSERT_NO_FATAL_FAILURE(start(c.mode));
        auto* floating = qobject_cast<QQuickWindow*>(floatingMenu());
        ASSERT_NE(floating, nullptr);
        ASSERT_TRUE(WaitWithEvents([&] { return floating->isVisible(); }));
        const QPoint barAt = floating->position();
        ASSERT_EQ(barAt.y(), c.barY);
        const int barHeight = floating->height();
        auto* bar = floating->findChild<QObject*>("floatingMenuBar");
        ASSERT_NE(bar, nullptr);
        const QRect screenRect(QPoint(0, 0), screenSize);
        const QMargins frame = floating->frameMargins();

        // The list of an open menu, the last entry it shows, and that entry
        // whole in the list's sight and in the window.
        auto listOf = [](QObject* menu) { return menu->property("contentItem").value<QQuickItem*>(); };
        auto lastEntry = [](QObject* menu) {
            QQuickItem* last = nullptr;
            const int count = menu->property("count").toInt();
            for (int k = 0; k < count; ++k) {
                QQuickItem* item = nullptr;
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, k));
                if (item && item->isVisible() && item->height() > 0 && item->property("text").isValid()) last = item;
            }
            return last;
        };
        auto inSight = [&](QObject* menu, QQuickItem* entry) {
            QQuickItem* list = listOf(menu);
            const QRectF at = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            const QRectF seen = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            return seen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at) &&
                   QRectF(0, 0, floating->width(), floating->height()).contains(at);
        };
        // Notches of the wheel over the list's middle, or Down keys, until
        // the entry is in sight (a bounded number: a list that does not
        // move stops the search).
        ulong wheelTime = 1000;
        auto bringIntoSight = [&](QObject* menu, QQuickItem* entry, bool byWheel) {
            for (int step = 0; step < 40 && !inSight(menu, entry); ++step) {
                if (byWheel) {
                    QQuickItem* list = listOf(menu);
                    const QPointF mid = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
                    // A turn of the wheel by four notches, some time apart as
                    // a hand turns it.
                    for (int notch = 0; notch < 4; ++notch) {
                        QWheelEvent wheel(mid, floating->mapToGlobal(mid.toPoint()), QPoint(), QPoint(0, -120),
                                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                        wheelTime += 40;
                        wheel.setTimestamp(wheelTime);
                        QCoreApplication::sendEvent(floating, &wheel);
                    }
                    WaitWithEvents([&] { return !list->property("moving").toBool(); }, 1000);
                } else {
                    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                        QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
                        QCoreApplication::sendEvent(floating, &key);
                    }
                    QCoreApplication::processEvents();
                    // Each key reaches an entry the menu shows.
                    QQuickItem* current = nullptr;
                    QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, current),
                                              Q_ARG(int, menu->property("currentIndex").toInt()));
                    EXPECT_TRUE(current && current->isVisible())
                        << "Down reaches a hidden entry: "
                        << (current ? qPrintable(current->objectName()) : "none");
                }
            }
            return inSight(menu, entry);
        };
        auto withinScreen = [&] {
            const QRect outer = floating->geometry().marginsAdded(frame);
            EXPECT_TRUE(screenRect.contains(outer))
                << "the window reaches " << outer.bottom() << " on a screen of " << screenSize.height();
        };

        // Applications: its last entry opens its application on the LCD.
        auto* applications = floating->findChild<QObject*>("floatingApplications");
        ASSERT_NE(applications, nullptr);
        floating->requestActivate();
        QQuickItem* title = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 2));
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
        ASSERT_TRUE(WaitWithEvents([&] { return applications->property("opened").toBool(); }));
        WaitWithEvents([] { return false; }, 50);
        withinScreen();
        QQuickItem* last = lastEntry(applications);
        ASSERT_NE(last, nullptr);
        const int app = last->objectName().mid(5).toInt();
        ASSERT_GT(app, 0) << qPrintable(last->objectName());
        ASSERT_TRUE(bringIntoSight(applications, last, c.byWheel))
            << qPrintable(last->property("text").toString()) << " stays out of sight";
        const QImage before = lcd();
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(last));
        EXPECT_TRUE(WaitWithEvents([&] { return appTableState().OpenedApp == app && settled() && lcd() != before; }, 10000))
            << "application " << app << " does not open";
        EXPECT_TRUE(WaitWithEvents([&] { return openMenus().empty() && floating->height() == barHeight; }));
        EXPECT_EQ(floating->position(), barAt);
        // Opened again, it shows its first entry, not where it was left.
        floating->requestActivate();
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
        ASSERT_TRUE(WaitWithEvents([&] { return applications->property("opened").toBool(); }));
        QQuickItem* first = findItem(floating->contentItem(), "fmApp0");
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(WaitWithEvents([&] { return inSight(applications, first); }, 500)) << "it opens scrolled";
        // Its title again closes it.
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
        EXPECT_TRUE(WaitWithEvents([&] { return openMenus().empty() && floating->height() == barHeight; }, 2000));

        if (c.mode == 1) {
            // Window ▸ Palettes ▸ its last palette.
            auto* windowMenu = floating->findChild<QObject*>("floatingWindow");
            auto* palettes = floating->findChild<QObject*>("fmPalettes");
            ASSERT_NE(windowMenu, nullptr);
            ASSERT_NE(palettes, nullptr);
            floating->requestActivate();
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 3));
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(title));
            ASSERT_TRUE(WaitWithEvents([&] { return windowMenu->property("opened").toBool(); }));
            QQuickItem* opener = submenuOpener(floating->contentItem(), palettes);
            ASSERT_NE(opener, nullptr);
            ASSERT_TRUE(bringIntoSight(windowMenu, opener, true)) << "Palettes stays out of sight";
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(opener));
            ASSERT_TRUE(WaitWithEvents([&] { return palettes->property("opened").toBool(); }));
            WaitWithEvents([] { return false; }, 50);
            withinScreen();
            QQuickItem* lastPalette = lastEntry(palettes);
            ASSERT_NE(lastPalette, nullptr);
            EXPECT_EQ(lastPalette->objectName(), "fmPalette6");
            ASSERT_TRUE(bringIntoSight(palettes, lastPalette, true)) << "the last palette stays out of sight";
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(lastPalette));
            QQuickWindow* shown = nullptr;
            EXPECT_TRUE(WaitWithEvents([&] {
                for (QWindow* w : QGuiApplication::topLevelWindows())
                    if (w->isVisible() && w->objectName() == "palette6")
                        shown = qobject_cast<QQuickWindow*>(w);
                return shown != nullptr;
            })) << "the palette does not show";
            EXPECT_TRUE(WaitWithEvents([&] { return openMenus().empty() && floating->height() == barHeight; }));
            EXPECT_EQ(floating->position(), barAt);
        }
        ASSERT_TRUE(shell.ShutDown());
        SetQuandrelRunning(1);
    }
}

} // namespace menu_windows_test
