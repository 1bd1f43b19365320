#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace keyboard_after_menus_test {

using hosttest::WaitWithEvents;
using host_test::findItem;

// The text of Main's last entry line.
std::string EntryLine() { return widgetprobe::MainEntryLine(); }

QQuickWindow* asWindow(const QVariant& held) {
    return qobject_cast<QQuickWindow*>(held.canConvert<QJSValue>() ? held.value<QJSValue>().toQObject()
                                                                   : held.value<QObject*>());
}

// Main in the whole program offscreen, typed at with desktop keys that go,
// as the window system sends them, to the window that has the keyboard;
// between the keys the user opens the window's menus and closes them.
class KeyboardAfterMenus : public host_test::OffscreenProgram {
protected:
    void startMain(int windowMode) {
        {
            QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
            mode = windowMode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        tap(KitPoint(30, 80));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 1 && EntryLine() == ""; }))
            << EntryLine();
        // The user brings the page to the front, as a click on it does.
        window->requestActivate();
        ASSERT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == window; }));
    }

    // Each character pressed and released in the window with the keyboard;
    // then what the entry line holds once the calculator has taken them.
    std::string typed(const std::string& text) {
        for (char c : text) {
            QWindow* target = QGuiApplication::focusWindow();
            if (!target)
                return "<no window has the keyboard>";
            const int key = c == '+' ? Qt::Key_Plus : Qt::Key_0 + (c - '0');
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(c)));
            QCoreApplication::sendEvent(target, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(c)));
            QCoreApplication::sendEvent(target, &up);
        }
        if (!WaitWithEvents([] { return settled(); }))
            return "<busy>";
        return EntryLine();
    }

    // The page's context menu, opened by a right click on the screen.
    QObject* openContextMenu() {
        EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
        const QPointF at = scenePoint(KitPoint(160, 300));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        QObject* menu = nullptr;
        const bool opened = WaitWithEvents([&] {
            menu = window->property("contextMenu").value<QObject*>();
            return menu && menu->property("opened").toBool();
        });
        EXPECT_TRUE(opened) << "the context menu does not open";
        return opened ? menu : nullptr;
    }

    // The entry that opens submenu, searched through the visual tree from
    // item (the open menus lie on the window's overlay).
    static QQuickItem* opener(QQuickItem* item, QObject* submenu) {
        if (!item)
            return nullptr;
        if (item->isVisible() && item->property("subMenu").value<QObject*>() == submenu)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = opener(child, submenu))
                return found;
        return nullptr;
    }

    // A left click on a menu entry where the open menu shows it.
    static void clickEntry(QQuickItem* entry) {
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
        const QPointF on = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
        QMouseEvent down(QEvent::MouseButtonPress, on, on, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, on, on, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry->window(), &down);
        QCoreApplication::sendEvent(entry->window(), &up);
    }

    // Closes the open context menu the user's way: Escape, or a click on
    // one of its entries (in a submenu when one is named).
    void closeContextMenu(QObject* menu, const char* how, const char* submenu) {
        ASSERT_NE(menu, nullptr);
        if (std::string(how) == "Escape") {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &up);
        } else {
            if (submenu) {
                auto* sub = menu->findChild<QObject*>(submenu);
                ASSERT_NE(sub, nullptr) << submenu;
                // The submenu's entry in its parent menu opens it.
                clickEntry(opener(window->contentItem(), sub));
                ASSERT_TRUE(WaitWithEvents([&] { return sub->property("opened").toBool(); })) << submenu;
            }
            clickEntry(qobject_cast<QQuickItem*>(menu->findChild<QObject*>(how)));
        }
        ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); }))
            << "the menu stays open after " << how;
    }
};

// The fixed (0) and the resizable (1) window.
class KeyboardAfterContextMenu : public KeyboardAfterMenus, public ::testing::WithParamInterface<int> {};

// After the context menu closes, by Escape or by one of its commands, the
// next keys reach Main's entry line at once, and again after each further
// round.
TEST_P(KeyboardAfterContextMenu, KeysTypeOnAfterTheMenuCloses) {
    const struct {
        const char* how;
        const char* submenu;
    } closings[] = {{"Escape", nullptr},
                    {"ctxCaptureScreen", nullptr},
                    {"ctxPaste", nullptr},
                    {"ctxUnicode", "ctxCopySpecial"},
                    {"Escape", nullptr}};
    ASSERT_NO_FATAL_FAILURE(startMain(GetParam()));
    QGuiApplication::clipboard()->setText("");
    std::string line = "1+1";
    ASSERT_EQ(typed("1+1"), line);
    for (const auto& c : closings) {
        SCOPED_TRACE(c.how);
        QObject* menu = openContextMenu();
        ASSERT_NO_FATAL_FAILURE(closeContextMenu(menu, c.how, c.submenu));
        line += "+2";
        EXPECT_EQ(typed("+2"), line) << "the keys after the menu are lost";
        line = EntryLine();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowModes, KeyboardAfterContextMenu, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : info.param == 1 ? "Resizable" : "Landscape");
                         });

// A window-mode switch from the context menu, there and back in each
// mode: the new page holds the keyboard at once (with no window manager
// nothing else gives it the keys), so the next keys reach Main.
TEST_F(KeyboardAfterMenus, KeysTypeOnAfterAWindowModeSwitch) {
    ASSERT_NO_FATAL_FAILURE(startMain(0));
    const struct {
        const char* entry;
        const char* mode;
    } switches[] = {{"ctxResizableMode", "Resizable"},
                    {"ctxFixedMode", "Fixed"},
                    {"ctxLandscapeMode", "Landscape"},
                    {"ctxResizableMode", "Resizable"},
                    {"ctxLandscapeMode", "Landscape"},
                    {"ctxFixedMode", "Fixed"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.mode);
        // A finished line: the next line starts empty in the new page.
        ASSERT_EQ(typed("1+1"), "1+1");
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && EntryLine() == ""; })) << EntryLine();
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(s.entry, s.mode));
        EXPECT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == window; }, 5000))
            << "the keyboard is not with the new page";
        EXPECT_EQ(typed("2+3"), "2+3") << "the keys after the switch are lost";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    }
}

class KeyboardAfterAboutBox : public KeyboardAfterMenus, public ::testing::WithParamInterface<int> {};

// The about box, opened from the context menu, has only OK: Escape, Return
// and Enter each close it as a click on OK does (none of them reaches
// Main meanwhile), and the next keys reach Main's entry line again.
TEST_P(KeyboardAfterAboutBox, EscapeAndReturnCloseItAndKeysTypeOn) {
    ASSERT_NO_FATAL_FAILURE(startMain(GetParam()));
    std::string line = "1";
    ASSERT_EQ(typed("1"), line);
    const struct {
        int key;
        const char* name;
    } keys[] = {{Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        QObject* menu = openContextMenu();
        ASSERT_NO_FATAL_FAILURE(closeContextMenu(menu, "ctxAbout", nullptr));
        QQuickWindow* about = asWindow(window->property("aboutDialog"));
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(WaitWithEvents([&] { return about->isVisible() && QGuiApplication::focusWindow() == about; }))
            << "the about box does not come up with the keyboard";
        QKeyEvent down(QEvent::KeyPress, k.key, Qt::NoModifier, k.key == Qt::Key_Escape ? QString("\x1b") : QString("\r"));
        QCoreApplication::sendEvent(about, &down);
        QKeyEvent up(QEvent::KeyRelease, k.key, Qt::NoModifier, down.text());
        QCoreApplication::sendEvent(about, &up);
        ASSERT_TRUE(WaitWithEvents([&] { return !about->isVisible(); }, 5000)) << "the key leaves the box open";
        EXPECT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == window; }, 5000))
            << "the keyboard does not come back to the page";
        line += "+2";
        EXPECT_EQ(typed("+2"), line) << "the keys after the box are lost";
        line = EntryLine();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowModes, KeyboardAfterAboutBox, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : info.param == 1 ? "Resizable" : "Landscape");
                         });

// Main's last line and the room below it (the module window's bottom), in
// calculator pixels, read while the calculator is parked.
struct EntryPlace {
    KitRect line;
    short bottom = 0;
};
EntryPlace EntryLinePlace() {
    EntryPlace place;
    widgetprobe::Parked([&] {
        RUNCASModuleWindow* main = widgetprobe::FindMainWindow();
        if (main && !main->Lines().empty()) {
            place.line = main->Lines().back()->fullRect;
            place.bottom = main->clientRect.bottom;
        }
    });
    return place;
}

// The texts of Main's lines, joined with "|".
std::string AllLines() {
    std::string out = "<busy>";
    widgetprobe::Parked([&] {
        out.clear();
        if (RUNCASModuleWindow* main = widgetprobe::FindMainWindow())
            for (EZettelMathWindowQD* line : main->Lines())
                out += (out.empty() ? "" : "|") + std::string(line->GetMathWindow()->GetRawText(false).Text());
    });
    return out;
}

class KeyboardAfterTapBelowLines : public KeyboardAfterMenus, public ::testing::WithParamInterface<int> {};

// A click in the empty room below Main's lines, as the window system sends
// it (the pointer moves there, then the press and the release), leaves the
// keys with the entry line: the next keys reach it, in every window mode,
// whether the click lands just below the line or further down. (The click's
// point was taken inside the window's client area, about 70 pixels higher:
// just below the line it chose the result, which takes no keys, or the
// line typed before, which then took them.)
TEST_P(KeyboardAfterTapBelowLines, KeysTypeOnIntoTheEntryLine) {
    ASSERT_NO_FATAL_FAILURE(startMain(GetParam()));
    ASSERT_EQ(typed("1+2"), "1+2");
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && AllLines() == "1+2|3|"; })) << AllLines();
    const EntryPlace place = EntryLinePlace();
    ASSERT_GT(place.bottom, place.line.bottom + 40) << "no room below the lines";
    const short x = static_cast<short>((place.line.left + place.line.right) / 2);
    const short below[] = {static_cast<short>(place.line.bottom + 6), static_cast<short>(place.line.bottom + 30),
                           static_cast<short>((place.line.bottom + place.bottom) / 2),
                           static_cast<short>(place.bottom - 4)};
    std::string line;
    for (short y : below) {
        SCOPED_TRACE("a click at y " + std::to_string(y));
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        const QPointF at = scenePoint(KitPoint(x, y));
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        line += "4";
        EXPECT_EQ(typed("4"), line) << "the keys after the click are lost";
        EXPECT_EQ(AllLines(), "1+2|3|" + line);
        line = EntryLine();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowModes, KeyboardAfterTapBelowLines, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "Fixed" : info.param == 1 ? "Resizable" : "Landscape");
                         });

// The floating menu of the resizable window is a window of its own: after
// one of its commands the keyboard is back with the page, and the next
// keys all reach the calculator.
TEST_F(KeyboardAfterMenus, KeysTypeOnAfterACommandOfTheFloatingMenu) {
    ASSERT_NO_FATAL_FAILURE(startMain(1));
    QQuickWindow* floating = asWindow(window->property("floating"));
    ASSERT_NE(floating, nullptr);
    auto* bar = floating->findChild<QObject*>("floatingMenuBar");
    auto* edit = floating->findChild<QObject*>("floatingEdit");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(typed("1+1"), "1+1");
    std::string line = "1+1";
    for (const char* entry : {"fmCaptureScreen", "fmCapturePanel"}) {
        SCOPED_TRACE(entry);
        // The user clicks the menu window's Edit, which brings it to the front.
        floating->requestActivate();
        ASSERT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == floating; }));
        QQuickItem* title = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 1));
        ASSERT_NE(title, nullptr);
        const QPointF at = title->mapToScene(QPointF(title->width() / 2, title->height() / 2));
        QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(floating, &down);
        QCoreApplication::sendEvent(floating, &up);
        ASSERT_TRUE(WaitWithEvents([&] { return edit->property("opened").toBool(); }));
        ASSERT_NO_FATAL_FAILURE(clickEntry(findItem(floating->contentItem(), entry)));
        ASSERT_TRUE(WaitWithEvents([&] { return !edit->property("visible").toBool(); }));
        EXPECT_TRUE(WaitWithEvents([&] { return QGuiApplication::focusWindow() == window; }, 5000))
            << "the keyboard stays with the menu window";
        line += "+2";
        EXPECT_EQ(typed("+2"), line) << "keys after the floating menu's command are lost";
        line = EntryLine();
    }
}

} // namespace keyboard_after_menus_test
