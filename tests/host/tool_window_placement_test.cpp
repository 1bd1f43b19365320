// Where the floating menu and the soft keyboard window open on the resizable
// and landscape pages: beside the page at a first start, never over the
// page's top rows, where the application's menu row is; where they were left
// once a position is stored.
#include <gtest/gtest.h>

#include <QJSValue>
#include <QMargins>
#include <QPoint>
#include <QQuickWindow>
#include <QRect>
#include <QSize>
#include <QString>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "host/ScreenFreeArea.h"
#include "host/QuandrelTypedSettings.h"

namespace tool_window_placement_test {

QQuickWindow* asWindow(const QVariant& held) {
    return qobject_cast<QQuickWindow*>(held.canConvert<QJSValue>() ? held.value<QJSValue>().toQObject()
                                                                   : held.value<QObject*>());
}

QString describe(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class ToolWindowPlacement : public host_test::OffscreenProgram {
protected:
    void TearDown() override {
        OffscreenProgram::TearDown();
        SetScreenFreeAreaStandIn(QSize());
    }

    // Starts the program in a mode; floating and keyboard receive its tool
    // windows.
    void start(int mode, QSize screenSize, QQuickWindow*& floating, QQuickWindow*& keyboard) {
        SetScreenFreeAreaStandIn(screenSize);
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(mode));
        floating = asWindow(window->property("floating"));
        keyboard = asWindow(window->property("keyboard"));
        ASSERT_NE(floating, nullptr);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return floating->isVisible(); }));
    }

    // A fresh home and a program not yet started, for the next case.
    void restart() {
        TearDown();
        SetUp();
    }

    // The page's top rows: its title and the top of the calculator screen,
    // where the application's menu row (File / Edit / ...) is.
    QRect menuRow() const {
        return QRect(window->position(), QSize(window->width(), window->height() / 8));
    }
};

// Screen sizes: one with room beside the page, and one too small for it,
// where the windows still keep off the menu row.
TEST_F(ToolWindowPlacement, AtAFirstStartTheToolWindowsOpenBesideThePage) {
    struct Case {
        int mode;
        QSize screen;
        bool roomBeside;
    } cases[] = {{1, QSize(1920, 1080), true}, {2, QSize(1920, 1080), true},
                 {1, QSize(600, 560), false}, {2, QSize(700, 380), false}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " screen " << c.screen.width() << "x"
                                        << c.screen.height());
        if (!first) restart();
        first = false;
        QQuickWindow* floating = nullptr;
        QQuickWindow* keyboard = nullptr;
        ASSERT_NO_FATAL_FAILURE(start(c.mode, c.screen, floating, keyboard));
        const QRect page = window->geometry();
        const QRect menu = floating->geometry();
        const QRect keys = keyboard->geometry();
        const QRect screen(QPoint(0, 0), c.screen);
        EXPECT_FALSE(menu.intersects(menuRow())) << qPrintable(describe(menu) + " over " + describe(page));
        EXPECT_FALSE(keys.intersects(menuRow())) << qPrintable(describe(keys) + " over " + describe(page));
        EXPECT_TRUE(screen.contains(menu)) << qPrintable(describe(menu));
        EXPECT_TRUE(screen.contains(keys)) << qPrintable(describe(keys));
        if (c.roomBeside) {
            EXPECT_FALSE(menu.intersects(page)) << qPrintable(describe(menu) + " on " + describe(page));
            EXPECT_FALSE(keys.intersects(page)) << qPrintable(describe(keys) + " on " + describe(page));
            EXPECT_FALSE(keys.intersects(menu)) << qPrintable(describe(keys) + " on " + describe(menu));
        }
    }
}

// A stored position wins, (0, 0) included: the user put the window there.
TEST_F(ToolWindowPlacement, StoredPositionsComeBack) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        if (mode != 1) restart();
        const QString p = mode == 2 ? "Landscape." : "";
        {
            QuandrelSettingsPoint menu("WindowSettings2", "FloatingMenu", p + "position", QPoint(0, 0), false);
            menu = QPoint(0, 0);
            QuandrelSettingsXY keys("WindowSettings2", "Popup", p + "PopupKeyboard", QPoint(0, 0), false);
            keys = QPoint(700, 500);
        }
        QQuickWindow* floating = nullptr;
        QQuickWindow* keyboard = nullptr;
        ASSERT_NO_FATAL_FAILURE(start(mode, QSize(1920, 1080), floating, keyboard));
        // Its frame kept on the screen: the top-left corner of the frame.
        const QMargins frame = floating->frameMargins();
        EXPECT_EQ(floating->position(), QPoint(frame.left(), frame.top()));
        EXPECT_EQ(keyboard->position(), QPoint(700, 500));
    }
}

}  // namespace tool_window_placement_test
