// The whole program as main runs it, offscreen: the real application object,
// the real calculator thread and the pages from the resources, on the fixed
// page (it shows the screen at once, at its own size).
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>

#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "apps/launcher/LauncherState.h"
#include "apps/storage/StorageManager.h"
#include "host/CalculatorPort.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRect.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "system/Messages.h"

namespace host_test {

class OffscreenProgram : public ::testing::Test {
public:
    // The calculator has taken every press, release and key sent so far and
    // waits for input: what they did can be read. Helpers outside the
    // fixtures wait for it too.
    static bool settled() {
        if (Singleton<QuandrelView>::Instance()->HasWaitingInput() ||
            Singleton<QuandrelWindow>::Instance()->IsResizePending())
            return false;
        // Input handed over wakes the calculator, which still reads as idle
        // until it leaves its wait: settled only while parked, unwoken and
        // with nothing queued.
        ShellParkScope park;
        return park.Parked() && !handOver().wakePending && TheCalculatorPort().IsQueueEmpty();
    }

protected:
    void SetUp() override {
        resetShellState();
        // An item left to open by an earlier test would become the next
        // application's start path (Main takes its history name from it).
        KitAppSetInitPath(nullptr, nullptr);
        // The storage dialogs remember the last folder and name for the
        // life of the process; a fresh start proposes none.
        InitialLastData();
        QuandrelSettings::Initialize();
        useHomeFolder();
        QuandrelSettingsInt mode("Settings2", "App", "LastActiveWindow", 0, false);
        mode = 0;
        ChooseApplication(0);
    }
    void TearDown() override {
        shell.ShutDown();
        InstallCalculatorPort(nullptr);
        SetQuandrelRunning(1);
        // The launcher's page outlives the program in this process: the
        // next test's launcher opens on the first page, as a fresh start's
        // does, or its icons lie beside the screen.
        InitIconPage();
        launcherState().stripOffset = 0;
        // So does the calculator's language: the next test starts in
        // English, as a fresh start does.
        Qd_SetLangNo(1);
    }

    static QmlInvoker* invoker() { return Singleton<QmlInvoker>::Instance(); }
    static int frames() { return invoker()->FrameCounter(); }
    static QImage lcd() { return invoker()->LcdImage(); }

    QQuickWindow* page() {
        QObject* loader = shell.Root()->findChild<QObject*>("pageLoader");
        return loader ? qobject_cast<QQuickWindow*>(loader->property("item").value<QObject*>()) : nullptr;
    }

    // Presses and releases at a scene point of the page, once the
    // calculator waits for input; should its clock wake it meanwhile, the
    // press and release wait their turn.
    void click(QQuickWindow* w, QPointF p) {
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    // Starts the program and waits for the launcher's first idle frame;
    // window and screen then hold the page and its calculator screen.
    void startProgram() {
        ASSERT_TRUE(shell.Start());
        window = page();
        ASSERT_NE(window, nullptr);
        screen = findItem(window->contentItem(), "coreImage");
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return frames() > 0 && IsInKitIdleFunction() == 1; }));
    }

    // Starts the program in a window mode (0 fixed, 1 resizable, 2
    // landscape, as the last run left it), its late parts (the tool windows,
    // the context menu's component) made and the calculator settled.
    void startProgramInMode(int mode) {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled(); }));
    }

    // The resizable page hides its screen from a size report until a new
    // frame arrives, and gives the size to the calculator a moment later; a
    // press meanwhile reaches no item, or a layout about to change, as a
    // user's would. A frame from before the display turned still shows the
    // upright layout: a press on it means a point of that frame. So taps
    // wait until no size is pending and the frame has the calculator's
    // present width.
    void waitForShownScreen() {
        ASSERT_TRUE(hosttest::WaitWithEvents([&] {
            return screen->isVisible() && !Singleton<QuandrelWindow>::Instance()->IsResizePending() &&
                   screen->property("sourceSize").toSize().width() == KIT_VIRTUAL_XSIZE;
        })) << "the screen stays hidden, or its frame keeps " << screen->property("sourceSize").toSize().width()
            << " pixels for a calculator of " << KIT_VIRTUAL_XSIZE;
    }

    // A tap at the centre of calculator pixel p (the screen item shows the
    // calculator screen scaled, 320 pixels wide upright, 528 sideways).
    void tap(KitPoint p) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        click(window, scenePoint(p));
    }

    // The page's point over the centre of calculator pixel p, on the frame
    // shown (see waitForShownScreen).
    QPointF scenePoint(KitPoint p) const {
        const double scale = screen->width() / static_cast<double>(KIT_VIRTUAL_XSIZE);
        return screen->mapToScene(QPointF((p.x + 0.5) * scale, (p.y + 0.5) * scale));
    }

    // A press, and the release once the calculator has handled it (a slow
    // tap: what the widget shows while pressed can be looked at).
    void slowTap(KitPoint p, const std::function<bool()>& pressed) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        const QPointF at = scenePoint(p);
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && pressed(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }

    // A quick tap: the press and the release reach the calculator
    // together, as a fast click does when the calculator takes the press
    // only after the release has come (here it is held meanwhile).
    void quickTap(KitPoint p) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        const QPointF at = scenePoint(p);
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }

    // The pen down at from, moved there in steps and up at to, each step
    // once the calculator has taken the one before; a tap when they are the
    // same point.
    void drag(KitPoint from, KitPoint to, int steps = 4) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        auto send = [&](QEvent::Type type, KitPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
            ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled(); }));
            const QPointF at = scenePoint(p);
            QMouseEvent e(type, at, at, button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        if (from != to)
            for (int i = 1; i <= steps; ++i)
                send(QEvent::MouseMove,
                     KitPoint(static_cast<short>(from.x + (to.x - from.x) * i / steps),
                              static_cast<short>(from.y + (to.y - from.y) * i / steps)),
                     Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // One desktop key, once the calculator is parked; waits for its frame.
    void type(int key, const char* text) {
        const int before = frames();
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        shell.Application()->onKeyDown(key, 0, text);
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return frames() > before && IsInKitIdleFunction() == 1; }));
    }

    // The page's context menu by a right click, then its entry (by object
    // name) clicked where the open menu shows it; waits for the new page
    // of the mode, which window and screen then hold.
    void switchModeByContextMenu(const char* entryName, const char* mode) {
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        const QPointF at(window->width() / 2, window->height() / 2);
        QObject* menu = nullptr;
        ASSERT_NO_FATAL_FAILURE(openContextMenu(at, &menu));
        auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>(entryName));
        ASSERT_NE(entry, nullptr) << entryName;
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
        const QPointF on = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
        QMouseEvent down(QEvent::MouseButtonPress, on, on, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, on, on, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(entry->window(), &down);
        QCoreApplication::sendEvent(entry->window(), &up);
        ASSERT_TRUE(hosttest::WaitWithEvents(
            [&] { return page() && page()->property("currentMode") == mode && page()->isVisible(); }))
            << "no " << mode << " page";
        window = page();
        screen = findItem(window->contentItem(), "coreImage");
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled(); }));
    }

    // The page as it stands once it has drawn what is pending; false when
    // no frame comes.
    bool grabAfterNextFrame(QImage* grabbed) {
        bool drawn = false;
        const auto watch = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
        window->update();
        const bool swapped = hosttest::WaitWithEvents([&] { return drawn; }, 5000);
        QObject::disconnect(watch);
        if (!swapped) return false;
        *grabbed = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return true;
    }

    // A right click at the page's point at; the context menu it opens.
    void openContextMenu(QPointF at, QObject** menu) {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(hosttest::WaitWithEvents([&] {
            *menu = window->property("contextMenu").value<QObject*>();
            return *menu && (*menu)->property("opened").toBool();
        })) << "the context menu does not open";
    }
    // A left click at the centre of an item of a menu, once it is shown.
    static void clickMenuItem(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return item->isVisible() && item->height() > 0 && item->window(); }));
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(item->window(), &down);
        QCoreApplication::sendEvent(item->window(), &up);
    }
    // The entry that opens submenu, searched through the visual tree from
    // item (the open menus lie on the window's overlay).
    static QQuickItem* submenuOpener(QQuickItem* item, QObject* submenu) {
        if (!item) return nullptr;
        if (item->isVisible() && item->property("subMenu").value<QObject*>() == submenu) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = submenuOpener(child, submenu)) return found;
        return nullptr;
    }
    // A right click on the page's screen opens its context menu; then the
    // entry of the submenu (by object name) when one is named, else of the
    // menu itself, is clicked where the open menu shows it.
    void chooseFromContextMenu(const char* submenu, const char* entry) {
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled(); }));
        const QPointF at = screen->mapToScene(QPointF(screen->width() / 2, screen->height() / 2));
        QObject* menu = nullptr;
        ASSERT_NO_FATAL_FAILURE(openContextMenu(at, &menu));
        if (submenu) {
            auto* sub = menu->findChild<QObject*>(submenu);
            ASSERT_NE(sub, nullptr) << submenu;
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(submenuOpener(window->contentItem(), sub)));
            ASSERT_TRUE(hosttest::WaitWithEvents([&] { return sub->property("opened").toBool(); })) << submenu;
        }
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(qobject_cast<QQuickItem*>(menu->findChild<QObject*>(entry))));
    }

    // A drag from another program carrying data, entering window at from,
    // moved to to and dropped there; whether the window took the drag in
    // (*entered) and the drop (*dropped).
    static void dragAndDrop(QQuickWindow* w, const QMimeData& data, QPointF from, QPointF to, bool* entered,
                            bool* dropped) {
        QDragEnterEvent enter(from.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        *entered = enter.isAccepted();
        QDragMoveEvent move(to.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        QDropEvent drop(to, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        *dropped = drop.isAccepted();
    }
    // Files dragged from the desktop and dropped on the middle of the page's
    // screen, once the calculator waits (the page takes them in; the drop
    // itself reports no action back).
    void dropFiles(const QList<QUrl>& urls) {
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled(); }));
        // The page's drop targets come with its first frame's late parts.
        ASSERT_TRUE(hosttest::WaitForLateParts(window));
        QMimeData data;
        data.setUrls(urls);
        const QPointF at = screen->mapToScene(QPointF(screen->width() / 2, screen->height() / 2));
        bool entered = false, dropped = false;
        dragAndDrop(window, data, at - QPointF(20, 20), at, &entered, &dropped);
        ASSERT_TRUE(entered) << "the page refuses the files";
    }

    QuandrelShell shell;
    QQuickWindow* window = nullptr;
    QQuickItem* screen = nullptr;
};

} // namespace host_test
