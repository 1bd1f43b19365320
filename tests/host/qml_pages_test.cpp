#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#include "FakeCalculatorPort.h"
#include "ShellTestSupport.h"
#include "host/ProgramEntry.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/Singleton.h"

namespace qml_pages_test {

using host_test::FakeCalculatorPort;

// The window pages loaded from the program's resources, against the real
// application object and a fake calculator.
class QmlPages : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        InstallCalculatorPort(&port);
    }
    void TearDown() override {
        Singleton<QmlInvoker>::Instance()->SetRoot(nullptr);
        delete root;
        engine.reset();  // deletes the application object, its image provider
        InstallCalculatorPort(nullptr);
    }

    void store(const char* file, const char* group, const char* key, int value) {
        QuandrelSettings::Initialize();
        QuandrelSettingsInt s(file, group, key, value, false);
        s = value;
    }

    void load() {
        host_test::useHomeFolder();
        engine = std::make_unique<QQmlEngine>();
        app = new Quandrel;
        app->Initialize();
        engine->addImageProvider("qObjApp", app);
        QdSetShellContext(engine->rootContext(), app, &data);
        QQmlComponent component(engine.get(), QUrl("qrc:/main.qml"));
        root = component.create();
        ASSERT_NE(root, nullptr) << qPrintable(component.errorString());
        Singleton<QmlInvoker>::Instance()->SetRoot(root);
    }

    QQuickWindow* page() {
        QObject* loader = root->findChild<QObject*>("pageLoader");
        return loader ? qobject_cast<QQuickWindow*>(loader->property("item").value<QObject*>()) : nullptr;
    }

    QQuickItem* item(const char* name) {
        QQuickWindow* w = page();
        return w ? host_test::findItem(w->contentItem(), name) : nullptr;
    }

    void click(QQuickWindow* w, QPointF p) {
        QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }

    QPointF centreOf(QQuickItem* i) { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); }

    // The fixed page with its up key pressed: where the key was pressed and
    // the key's repeat timer.
    struct HeldKey {
        QQuickItem* key = nullptr;
        QPointF at;
        QObject* timer = nullptr;
    };
    HeldKey pressUpKey() {
        store("Settings2", "App", "LastActiveWindow", 0);
        load();
        HeldKey held;
        held.key = item("key_up");
        if (!held.key) return held;
        held.timer = held.key->findChild<QObject*>("repeatTimer");
        held.at = centreOf(held.key);
        QMouseEvent press(QEvent::MouseButtonPress, held.at, held.at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(page(), &press);
        return held;
    }

    FakeCalculatorPort port;
    QuandrelData data;
    std::unique_ptr<QQmlEngine> engine;
    Quandrel* app = nullptr;
    QObject* root = nullptr;
};

TEST_F(QmlPages, StoredModeChoosesThePage) {
    struct Case { int stored; const char* mode; };
    const Case cases[] = {{0, "Fixed"}, {1, "Resizable"}, {2, "Landscape"}, {7, "Fixed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        store("Settings2", "App", "LastActiveWindow", c.stored);
        load();
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), "mainwindow");
        EXPECT_EQ(w->property("currentMode").toString(), c.mode);
        EXPECT_TRUE(w->isVisible()) << "every page shows at once, without waiting for a timer";
    }
}

TEST_F(QmlPages, FixedPageIsTheSkinAtItsZoom) {
    store("Settings2", "App", "LastActiveWindow", 0);
    store("WindowSettings2", "Zoom", "CalculatorZoom", 200);
    load();
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(904, 2048));
    QQuickItem* exe = item("key_exe");
    ASSERT_NE(exe, nullptr);
    const QRectF r = exe->mapRectToScene(QRectF(0, 0, exe->width(), exe->height()));
    EXPECT_EQ(r, QRectF(712, 1912, 108, 80));
}

TEST_F(QmlPages, HardKeysAndTabKeysSendTheirActions) {
    store("Settings2", "App", "LastActiveWindow", 0);
    load();
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    click(w, centreOf(item("key_exe")));
    click(w, centreOf(item("key_num7")));
    click(w, centreOf(item("key_x")));
    EXPECT_EQ(port.keys(), (std::vector<int>{13, '7', 0xEDB8}));
    port.sent.clear();
    click(w, centreOf(item("key_clear")));
    click(w, centreOf(item("key_keyboard")));
    EXPECT_EQ(port.types(), (std::vector<int>{47, 46}));
    click(w, centreOf(item("key_main")));
    EXPECT_EQ(port.executed, std::vector<int>{1});

    // The settings and rotate tabs wait for an idle calculator; the others act.
    port.sent.clear();
    port.busy = true;
    click(w, centreOf(item("key_settings")));
    click(w, centreOf(item("key_rotate")));
    EXPECT_TRUE(port.sent.empty());
    port.busy = false;
    click(w, centreOf(item("key_settings")));
    click(w, centreOf(item("key_rotate")));
    EXPECT_EQ(port.types(), (std::vector<int>{41, 66}));
}

TEST_F(QmlPages, ScreenPressesArriveInScreenPixels) {
    store("Settings2", "App", "LastActiveWindow", 0);
    store("WindowSettings2", "Zoom", "CalculatorZoom", 150);
    load();
    QQuickWindow* w = page();
    QQuickItem* screen = item("coreImage");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 480);
    // The last pixel column of the screen shown at 1.5 is column 319.
    click(w, screen->mapToScene(QPointF(479.6, 10)));
    ASSERT_FALSE(port.sent.empty());
    EXPECT_EQ(port.sent.front().type, 10);
    EXPECT_EQ(port.sent.front().point.x, 319);
    EXPECT_EQ(port.sent.front().point.y, 7);
}

TEST_F(QmlPages, ADragOffTheScreenMovesUnclampedButReleasesOnTheEdge) {
    store("Settings2", "App", "LastActiveWindow", 0);
    load();
    QQuickWindow* w = page();
    QQuickItem* screen = item("coreImage");
    ASSERT_NE(screen, nullptr);
    const QPointF inside = screen->mapToScene(QPointF(10, 20));
    const QPointF outside = screen->mapToScene(QPointF(-5, 20));
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent move(QEvent::MouseMove, outside, outside, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    ASSERT_EQ(port.types(), (std::vector<int>{10, 9, 11}));
    EXPECT_EQ(port.sent[1].point, KitPoint(-5, 20));
    EXPECT_EQ(port.sent[2].point, KitPoint(0, 20));
}

TEST_F(QmlPages, ScreenUpdatesRequestANewImage) {
    store("Settings2", "App", "LastActiveWindow", 2);
    load();
    QQuickItem* screen = item("coreImage");
    ASSERT_NE(screen, nullptr);
    Singleton<QmlInvoker>::Instance()->UpdateScreen();
    Singleton<QmlInvoker>::Instance()->UpdateScreen();
    EXPECT_EQ(screen->property("source").toUrl(), QUrl("image://qObjApp/2"));
}

TEST_F(QmlPages, RefusedModeChangeKeepsThePage) {
    store("Settings2", "App", "LastActiveWindow", 0);
    load();
    QQuickWindow* fixed = page();
    port.idle = false;
    QMetaObject::invokeMethod(fixed, "changeMode", Q_ARG(QString, "Fixed"), Q_ARG(QString, "Landscape"));
    EXPECT_EQ(page(), fixed);
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 0);

    port.idle = true;
    QMetaObject::invokeMethod(fixed, "changeMode", Q_ARG(QString, "Fixed"), Q_ARG(QString, "Landscape"));
    QQuickWindow* landscape = page();
    ASSERT_NE(landscape, nullptr);
    EXPECT_EQ(landscape->property("currentMode").toString(), "Landscape");
    EXPECT_TRUE(landscape->isVisible());
    // The page takes the size of the first sideways frame.
    QImage sideways(528, 320, QImage::Format_ARGB32_Premultiplied);
    Singleton<QmlInvoker>::Instance()->SetLcdImage(sideways);
    Singleton<QmlInvoker>::Instance()->UpdateScreen();
    EXPECT_EQ(landscape->size(), QSize(528, 320 + landscape->property("barsHeight").toInt()));
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 2);
}

TEST_F(QmlPages, ClosingIsRefusedWhileAProgramRunsOrPauses) {
    store("Settings2", "App", "LastActiveWindow", 0);
    load();
    QQuickWindow* w = page();
    port.busy2 = true;
    w->close();
    EXPECT_TRUE(w->isVisible());
    port.busy2 = false;
    w->close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(QmlPages, KeysOfThePageReachTheCalculator) {
    store("Settings2", "App", "LastActiveWindow", 0);
    load();
    QQuickWindow* w = page();
    w->requestActivate();
    QQuickItem* keys = item("keyHandler");
    ASSERT_NE(keys, nullptr);
    keys->forceActiveFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    QCoreApplication::sendEvent(w, &typed);
    EXPECT_EQ(port.keys(), (std::vector<int>{606, '5'}));
}

// The toolbar is clicked on the way to every application (its Menu button
// opens the launcher): a click must leave the keys with the calculator.
TEST_F(QmlPages, KeysStillReachTheCalculatorAfterAToolbarClick) {
    store("Settings2", "App", "LastActiveWindow", 1);
    load();
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    w->requestActivate();
    QQuickItem* keys = item("keyHandler");
    ASSERT_NE(keys, nullptr);
    keys->forceActiveFocus();
    for (const char* name : {"toolMenu", "toolResize", "toolSwap", "toolKeyboard"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = item(name);
        ASSERT_NE(button, nullptr);
        click(w, centreOf(button));
        port.sent.clear();
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        QCoreApplication::sendEvent(w, &typed);
        EXPECT_EQ(port.keys(), (std::vector<int>{'5'}));
    }
}

// A mode change takes the page down and shows the next one: the program
// must not take the moment without a window for its end.
struct QuitWatch : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Quit) quitAsked = true;
        return false;
    }
    bool quitAsked = false;
};

TEST_F(QmlPages, AModeChangeKeepsTheProgramRunning) {
    store("Settings2", "App", "LastActiveWindow", 0);
    load();
    ASSERT_TRUE(page()->isVisible());
    QuitWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    // Inside the event loop, where the last window's close would end it.
    QTimer::singleShot(0, [this] {
        QQuickWindow* old = page();
        old->close();
        QMetaObject::invokeMethod(page(), "changeMode", Q_ARG(QString, "Fixed"), Q_ARG(QString, "Landscape"));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(42); },
                                  Qt::QueuedConnection);
    });
    QCoreApplication::exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
    EXPECT_FALSE(watch.quitAsked) << "the program would have ended with the old page";
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->property("currentMode").toString(), "Landscape");
    EXPECT_TRUE(page()->isVisible());
}

TEST_F(QmlPages, HeldHardKeysRepeatAfterASecondThenEveryQuarterSecond) {
    const HeldKey held = pressUpKey();
    ASSERT_NE(held.timer, nullptr);
    QObject* timer = held.timer;
    QQuickWindow* w = page();
    const QPointF p = held.at;
    EXPECT_EQ(port.keys(), std::vector<int>{0x25E});
    EXPECT_TRUE(timer->property("running").toBool());
    EXPECT_EQ(timer->property("interval").toInt(), 1000);

    // The timer's expiries, without waiting for them.
    QMetaObject::invokeMethod(timer, "triggered");
    EXPECT_EQ(timer->property("interval").toInt(), 250);
    EXPECT_TRUE(timer->property("running").toBool());
    QMetaObject::invokeMethod(timer, "triggered");
    EXPECT_EQ(port.keys(), (std::vector<int>{0x25E, 0x25E, 0x25E}));

    QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    EXPECT_FALSE(timer->property("running").toBool());
    EXPECT_EQ(timer->property("interval").toInt(), 1000) << "the next hold waits a second again";
    EXPECT_EQ(port.keys().size(), 3u);
}

TEST_F(QmlPages, AHeldHardKeyStopsRepeatingWhenTheMouseLeavesIt) {
    const HeldKey held = pressUpKey();
    ASSERT_NE(held.timer, nullptr);
    QObject* timer = held.timer;
    QQuickWindow* w = page();
    QQuickItem* up = held.key;
    const QPointF p = held.at;
    QMetaObject::invokeMethod(timer, "triggered");
    EXPECT_EQ(timer->property("interval").toInt(), 250);
    const QPointF away = p + QPointF(0, 3 * up->height());
    QMouseEvent leave(QEvent::MouseMove, away, away, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &leave);
    EXPECT_FALSE(timer->property("running").toBool());
    EXPECT_EQ(timer->property("interval").toInt(), 1000);
    QMouseEvent release(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    EXPECT_EQ(port.keys(), (std::vector<int>{0x25E, 0x25E}));
}

TEST_F(QmlPages, TheResizablePageStopsAtTheLargestScreenTimesTheZoom) {
    store("Settings2", "App", "LastActiveWindow", 1);
    store("WindowSettings2", "Zoom", "ResizableLCDZoom", 200);
    load();
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    // The page shows at once: its size changes arrive as window events.
    w->setWidth(4000);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), 3840);
    w->setHeight(4000);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->height(), 3840 + w->property("barsHeight").toInt());
}

}  // namespace qml_pages_test
