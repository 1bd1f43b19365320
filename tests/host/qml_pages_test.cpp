#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

#include "FakeCalculatorPort.h"
#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/ProgramEntry.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelData.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelView.h"
#include "host/ScreenFreeArea.h"
#include "runtime/Singleton.h"

namespace qml_pages_test {

using host_test::FakeCalculatorPort;

// The window pages loaded from the program's resources, against the real
// application object and a fake calculator.
class QmlPages : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        // A screen that holds every window at every zoom: the sizes the
        // zooms give are what is looked at here.
        SetScreenFreeAreaStandIn(QSize(3840, 2160));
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

// A refresh reloads the LCD image when it changed, and only then.
TEST_F(QmlPages, ScreenUpdatesRequestANewImageOfAChangedLcd) {
    store("Settings2", "App", "LastActiveWindow", 2);
    load();
    QQuickItem* screen = item("coreImage");
    ASSERT_NE(screen, nullptr);
    QmlInvoker* qml = Singleton<QmlInvoker>::Instance();
    qml->UpdateScreen();
    qml->SetLcdImage(qml->LcdImage());
    qml->UpdateScreen();
    EXPECT_EQ(screen->property("source").toUrl(), QUrl("image://qObjApp/2"));
    qml->SetKeypadImage(qml->KeypadImage());
    qml->UpdateScreen();
    EXPECT_EQ(screen->property("source").toUrl(), QUrl("image://qObjApp/2")) << "only the keypad changed";
}

// The colour of LCD pixel p as the window shows it now (grabbed from what
// it last painted), through the screen item that shows the LCD.
QRgb ShownLcdPixel(QQuickWindow* window, QQuickItem* screen, QPoint p) {
    const QSize source = screen->property("sourceSize").toSize();
    const qreal paintedWidth = screen->property("paintedWidth").toReal();
    const qreal paintedHeight = screen->property("paintedHeight").toReal();
    const qreal scale = paintedWidth / source.width();
    const QPointF at((screen->width() - paintedWidth) / 2 + (p.x() + 0.5) * scale,
                     (screen->height() - paintedHeight) / 2 + (p.y() + 0.5) * scale);
    const QPoint shown = screen->mapToScene(at).toPoint();
    const QImage grabbed = window->screen()->grabWindow(window->winId()).toImage();
    return grabbed.pixel(shown) | 0xFF000000u;
}

// A refresh repaints every window whose screen took the new frame before it
// returns: the changed pixels are in the window at once, not only once the
// platform's update delay has run out (a wake-up of its own at every blink of
// the caret). In every page, and in the LCD window beside the fixed page.
TEST_F(QmlPages, ARefreshShowsTheNewFrameInTheWindowsBeforeItReturns) {
    struct Case { int mode; bool lcdWindow; };
    const Case cases[] = {{0, false}, {0, true}, {1, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.lcdWindow ? " with the LCD window" : ""));
        TearDown();
        SetUp();
        store("Settings2", "App", "LastActiveWindow", c.mode);
        load();
        // (The shell's state, this one among it, is made anew for each case.)
        QmlInvoker* qml = Singleton<QmlInvoker>::Instance();
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        std::vector<QQuickWindow*> windows{w};
        if (c.lcdWindow) {
            QMetaObject::invokeMethod(w, "makeContextMenu");
            auto* menu = w->property("contextMenu").value<QObject*>();
            ASSERT_NE(menu, nullptr);
            QMetaObject::invokeMethod(menu, "showLcdWidnow");
            auto* lcd = qobject_cast<QQuickWindow*>(w->property("lcdWindow").value<QObject*>());
            ASSERT_NE(lcd, nullptr);
            windows.push_back(lcd);
        }
        // A first frame, shown by whatever time it takes.
        qml->SetLcdImage(qml->LcdImage());
        qml->UpdateScreen();
        for (QQuickWindow* window : windows) {
            bool swapped = false;
            const auto watch = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
            window->update();
            ASSERT_TRUE(hosttest::WaitWithEvents([&] { return window->isExposed() && swapped; }));
            QObject::disconnect(watch);
        }

        // The next frame: a few pixels of a colour the LCD does not show there.
        const QRect changed(100, 100, 3, 3);
        const QPoint probe(101, 101);
        QImage next = qml->LcdImage().copy();
        ASSERT_FALSE(next.isNull());
        QPainter(&next).fillRect(changed, QColor(0x12, 0x80, 0x34));
        // (As the image's format keeps it.)
        const QRgb mark = next.pixel(probe) | 0xFF000000u;
        std::vector<QQuickItem*> screens;
        for (QQuickWindow* window : windows) {
            screens.push_back(host_test::findItem(window->contentItem(), "coreImage"));
            ASSERT_NE(screens.back(), nullptr);
            ASSERT_NE(ShownLcdPixel(window, screens.back(), probe), mark);
        }
        qml->SetLcdImage(next, changed);
        qml->UpdateScreen();
        for (size_t i = 0; i < windows.size(); ++i)
            EXPECT_EQ(ShownLcdPixel(windows[i], screens[i], probe), mark) << windows[i]->objectName().toStdString();
    }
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

// The page's toolbar and status bar are plain Qt Quick items, so that the
// first frame needs no controls library. Guards against bars that look or
// lie other than those the controls' default style drew: the reference is
// that style's own application window, toolbar and tool buttons, made with
// the bars' measures and texts, and the two frames must match pixel for
// pixel outside the calculator's screen, as the button is held down and
// checked too.
constexpr char kControlsBars[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "data/toolbardata.js" as Data
import "StatusBar"
ApplicationWindow {
    visible: true
    property alias status: statusField
    property alias zoom: zoomField
    property alias size: sizeField
    property alias room: room
    header: ToolBar {
        height: Data.Height
        leftPadding: Data.PaddingLeft
        rightPadding: Data.PaddingRight
        topPadding: Data.PaddingTop
        bottomPadding: Data.PaddingBottom
        background: Rectangle {
            implicitHeight: 40
            border.color: Data.BorderColor
            gradient: Gradient {
                GradientStop { position: 0; color: Data.GradientTop }
                GradientStop { position: 1; color: Data.GradientBottom }
            }
        }
        Row {
            anchors.fill: parent
            Repeater {
                model: 4
                ToolButton {
                    objectName: "button" + index
                    focusPolicy: Qt.NoFocus
                    text: qObjData.getMessage(Data.Buttons[index].message)
                    leftPadding: Data.ButtonExtraWidth / 2
                    rightPadding: Data.ButtonExtraWidth / 2
                    width: implicitWidth
                    height: parent.height
                }
            }
        }
    }
    footer: ToolBar {
        height: qObjApp.getDefaultFontHeight() + 6
        leftPadding: 8
        rightPadding: 8
        topPadding: 3
        bottomPadding: 3
        position: ToolBar.Footer
        background: Rectangle {
            gradient: Gradient {
                GradientStop { position: 0; color: "#eee" }
                GradientStop { position: 1; color: "#ccc" }
            }
            Rectangle { width: parent.width; height: 1; color: "#999" }
        }
        Row {
            anchors.fill: parent
            StatusBarItemText { id: statusField; width: parent.width - zoomField.width - sizeField.width - 2 }
            Rectangle { width: 1; height: parent.height; color: "#bbb" }
            StatusBarItemText { id: zoomField; width: implicitWidth }
            Rectangle { width: 1; height: parent.height; color: "#bbb" }
            StatusBarItemText { id: sizeField; width: implicitWidth }
        }
    }
    Item { id: room; anchors.fill: parent }
}
)";

TEST_F(QmlPages, BarsLookAsTheControlsStyleDrewThem) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        store("Settings2", "App", "LastActiveWindow", mode);
        load();
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        QQuickItem* view = item("coreView");
        ASSERT_NE(view, nullptr);

        QQmlComponent component(engine.get());
        component.setData(kControlsBars, QUrl("qrc:/ControlsBars.qml"));
        std::unique_ptr<QObject> made(component.create());
        auto* reference = qobject_cast<QQuickWindow*>(made.get());
        ASSERT_NE(reference, nullptr) << qPrintable(component.errorString());
        reference->resize(w->size());
        const std::pair<const char*, const char*> fields[] = {
            {"status", "statusText"}, {"zoom", "zoomText"}, {"size", "sizeText"}};
        for (const auto& [theirs, ours] : fields) {
            QQuickItem* field = item(ours);
            ASSERT_NE(field, nullptr) << ours;
            reference->property(theirs).value<QObject*>()->setProperty("text", field->property("text"));
        }
        QCoreApplication::processEvents();

        auto* room = reference->property("room").value<QQuickItem*>();
        const QRectF screen(view->mapToScene(QPointF(0, 0)), view->size());
        EXPECT_EQ(screen, QRectF(room->mapToScene(QPointF(0, 0)), room->size()));
        // The calculator's screen is not what is compared.
        // The next frame each window draws, as the screen shows it.
        auto frame = [&](QQuickWindow* window) {
            bool drawn = false;
            const auto watch = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
            window->update();
            EXPECT_TRUE(hosttest::WaitWithEvents([&] { return drawn; }, 5000));
            QObject::disconnect(watch);
            QImage image = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            QPainter(&image).fillRect(screen, Qt::black);
            return image;
        };
        auto expectSame = [&](const char* state) {
            const QImage a = frame(w), b = frame(reference);
            ASSERT_EQ(a.size(), w->size()) << state;
            ASSERT_EQ(b.size(), a.size()) << state;
            int differing = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
            EXPECT_EQ(differing, 0) << state << ": first at " << first.x() << "," << first.y();
        };
        expectSame("as shown");

        // Held down: the press on the Menu button, in both windows; the
        // mouse leaves before the release, so no launcher opens.
        QQuickItem* held = host_test::findItem(reference->contentItem(), "button0");
        QQuickItem* menu = item("toolMenu");
        ASSERT_NE(held, nullptr);
        ASSERT_NE(menu, nullptr);
        auto press = [](QQuickWindow* window, QPointF at) {
            QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &e);
        };
        auto leaveAndRelease = [](QQuickWindow* window) {
            const QPointF away(window->width() / 2.0, window->height() / 2.0);
            QMouseEvent move(QEvent::MouseMove, away, away, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &release);
        };
        press(w, centreOf(menu));
        press(reference, centreOf(held));
        expectSame("held");
        leaveAndRelease(w);
        leaveAndRelease(reference);
        EXPECT_TRUE(port.sent.empty()) << "a release off the button is no click";
        expectSame("released");

        QMetaObject::invokeMethod(w->property("toolBar").value<QObject*>(), "changeButtonChecked",
                                  Q_ARG(QVariant, true));
        host_test::findItem(reference->contentItem(), "button3")->setProperty("checked", true);
        expectSame("checked");
    }
}

// A double click on a toolbar button is one click, as it was with the
// controls' buttons: the keyboard button shows the soft keyboard and
// leaves it shown.
TEST_F(QmlPages, ADoubleClickOnAToolbarButtonIsOneClick) {
    store("Settings2", "App", "LastActiveWindow", 1);
    load();
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    QQuickItem* button = item("toolKeyboard");
    ASSERT_NE(button, nullptr);
    const bool shown = app->isKeypadShowing();
    const QPointF at = centreOf(button);
    click(w, at);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    EXPECT_NE(app->isKeypadShowing(), shown);
}

// Drops from other programs once the page's first frame with the screen is
// shown (the drop targets are made after it), in every page: a document
// dragged onto the window is taken and a text file refused; a text dragged
// onto the screen image is handed to the calculator.
TEST_F(QmlPages, DropsReachThePageAndTheScreenAfterTheFirstFrame) {
    const QDir home(host_test::useHomeFolder());
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        TearDown();
        SetUp();
        store("Settings2", "App", "LastActiveWindow", mode);
        load();
        QQuickWindow* w = page();
        ASSERT_NE(w, nullptr);
        Singleton<QmlInvoker>::Instance()->UpdateScreen();
        ASSERT_TRUE(hosttest::WaitForLateParts(w));
        // (The resizable page hides its screen once it reports its size,
        // until the calculator's picture at that size comes.)
        Singleton<QmlInvoker>::Instance()->UpdateScreen();
        QQuickItem* screen = item("coreImage");
        ASSERT_NE(screen, nullptr);
        const QPoint onScreen = centreOf(screen).toPoint();

        struct Case { QString file; bool taken; };
        for (const Case& c : {Case{home.filePath("drop.vqd"), true}, Case{home.filePath("notes.txt"), false}}) {
            QMimeData files;
            files.setUrls({QUrl::fromLocalFile(c.file)});
            QDragEnterEvent enter(onScreen, Qt::CopyAction, &files, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &enter);
            EXPECT_EQ(enter.isAccepted(), c.taken) << qPrintable(c.file);
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(w, &leave);
        }

        QMimeData text;
        text.setText("5");
        QDragEnterEvent enter(onScreen, Qt::CopyAction, &text, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_TRUE(Singleton<QuandrelView>::Instance()->IsDropTargetActive());
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(w, &leave);
    }
}

}  // namespace qml_pages_test
