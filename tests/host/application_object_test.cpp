/*
 * Runs the application object against a fake calculator port and settings files, then checks the
 * functions that place windows and dialogs. A test resets the shell state, writes its settings,
 * and only then makes the object, so that the object finds them. The object shares its window,
 * file and image classes with the tests as singletons, and the fake port records what reaches the
 * calculator. The placement tests need none of this: they pass in rectangles and compare the
 * result.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include "FakeCalculatorPort.h"
#include "ShellTestSupport.h"
#include "host/QmlInvoker.h"
#include "host/Quandrel.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/Singleton.h"

namespace application_object_test {

using host_test::FakeCalculatorPort;
using host_test::settingsFile;

// The text is appended, so whatever Initialize put in the file stays. The file closes when the
// function returns, which puts the text on disk before the object is made. A failed ASSERT leaves
// only this helper, not the calling test.
void writeWindowFile(const QByteArray& text) {
    QuandrelSettings::Initialize();
    QFile f(settingsFile("WindowSettings2"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
    f.write(text);
}

// The tests use 0 for the fixed view, 1 for the resizable view, which is also the default, and 2
// for landscape. Call it before make().
void setMode(int mode) {
    QuandrelSettings::Initialize();
    QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false);
    m = mode;
}

class ApplicationObject : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::resetShellState();
        // The port has to be in place before an object is made, since loading the settings already
        // sends it a capture scale: a stored zoom of 150 arrives as 1.5.
        InstallCalculatorPort(&port);
    }
    void TearDown() override {
        // The object goes first, so its destructor still finds the port installed.
        app.reset();
        InstallCalculatorPort(nullptr);
    }
    Quandrel* make() {
        app = std::make_unique<Quandrel>();
        return app.get();
    }

    FakeCalculatorPort port;
    std::unique_ptr<Quandrel> app;
};

TEST_F(ApplicationObject, FirstMapHoldsEveryDefault) {
    const QVariantMap map = make()->settingsMap();
    const QVariantMap expected = {
        {"homefolder", ""}, {"lastdocpath", ""}, {"mode", 1}, {"updateCheck", true}, {"language", 1},
        {"isAlwaysOnTop", 0}, {"googleAnalytics", 1}, {"x", 0}, {"y", 0}, {"width", 320}, {"height", 528},
        {"isMaximized", false}, {"zoom", 100}, {"menu_x", 0}, {"menu_y", 0}, {"menu_isMinimized", false},
        {"keyboard_x", 0}, {"keyboard_y", 0},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(map.value(it.key()), it.value()) << qPrintable(it.key());
    // Each palette fills two keys: its name holds the position, and the name followed by "Open"
    // holds the open flag.
    for (const char* name : QuandrelWindow::kPaletteNames) {
        EXPECT_EQ(map.value(name).toPoint(), QPoint(30, 30)) << name;
        EXPECT_EQ(map.value(QString(name) + "Open"), QVariant(0)) << name;
    }
    // The fixed mode puts this key in the map, as MapIsCumulativeAcrossModes shows; the default
    // mode 1 does not.
    EXPECT_FALSE(map.contains("lcdopen"));
    EXPECT_TRUE(app->autoNotificationUpdateFlag());
    EXPECT_DOUBLE_EQ(port.captureScale, 1.0);
}

TEST_F(ApplicationObject, LandscapeMapReadsThePrefixedKeys) {
    setMode(2);
    // The edges are inclusive, so the width is 537 - 10 + 1 = 528 and the height 339 - 20 + 1 =
    // 320. The keys without a prefix are there to catch a wrong lookup: position.right=99 would
    // give a width of 90, and the plain zoom would give 200.
    writeWindowFile("[Resizing]\nposition.right=99\nLandscape.position.left=10\nLandscape.position.top=20\n"
                    "Landscape.position.right=537\nLandscape.position.bottom=339\nLandscape.isMaximize=1\n"
                    "[FloatingMenu]\nLandscape.isMinimize=1\n[Zoom]\nLandscape.ResizableLCDZoom=150\n"
                    "ResizableLCDZoom=200\n");
    const QVariantMap map = make()->settingsMap();
    EXPECT_EQ(map.value("x"), 10);
    EXPECT_EQ(map.value("y"), 20);
    EXPECT_EQ(map.value("width"), 528);
    EXPECT_EQ(map.value("height"), 320);
    EXPECT_EQ(map.value("isMaximized"), true);
    EXPECT_EQ(map.value("menu_isMinimized"), true);
    EXPECT_EQ(map.value("zoom"), 150);
    EXPECT_DOUBLE_EQ(port.captureScale, 1.5);
}

// Extreme numbers in a damaged window file used to overflow the width
// computed for the pages; every such key now reads as its default.
TEST_F(ApplicationObject, DamagedWindowFileGivesTheDefaults) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        host_test::resetShellState();
        setMode(mode);
        // Taken as they stand, these edges give a width of 2147483647 + 2147483648 + 1 = 2^32,
        // which a 32-bit int cannot hold. Landscape falls back to the same 320 by 528 as the
        // upright mode, not to a turned size.
        writeWindowFile("[Resizing]\nposition.left=-2147483648\nposition.right=2147483647\n"
                        "Landscape.position.left=-2147483648\nLandscape.position.right=2147483647\n"
                        "Landscape.position.top=2147483647\n[Zoom]\nResizableLCDZoom=-5\n"
                        "Landscape.ResizableLCDZoom=2147483647\n");
        const QVariantMap map = make()->settingsMap();
        EXPECT_EQ(map.value("x"), 0);
        EXPECT_EQ(map.value("y"), 0);
        EXPECT_EQ(map.value("width"), 320);
        EXPECT_EQ(map.value("height"), 528);
        EXPECT_EQ(map.value("zoom"), 100);
        // Destroyed before the next round resets the state. Left to make(), the new object would
        // be built while the old one still existed, because the unique_ptr releases its old value
        // only on assignment.
        app.reset();
    }
}

TEST_F(ApplicationObject, MapIsCumulativeAcrossModes) {
    setMode(0);
    writeWindowFile("[Calculator]\nLCDOpen=1\n");
    Quandrel* q = make();
    EXPECT_EQ(q->settingsMap().value("lcdopen"), 1);
    QuandrelWindow* w = Singleton<QuandrelWindow>::Instance();
    w->Initialize();
    int changes = 0;
    QObject::connect(q, &Quandrel::settingsChanged, [&] { ++changes; });
    // The rebuild writes the keys of mode 1 into the existing map and leaves lcdopen from mode 0
    // in place. Code that reads the map must therefore go by "mode", not by whether a key is
    // present.
    ASSERT_TRUE(q->onResizableView());
    EXPECT_EQ(changes, 1) << "the mode change rebuilds the map";
    EXPECT_EQ(q->settingsMap().value("mode"), 1);
    EXPECT_EQ(q->settingsMap().value("width"), 320);
    EXPECT_EQ(q->settingsMap().value("lcdopen"), 1) << "kept from the fixed pass";
}

TEST_F(ApplicationObject, UpdateCheckOtherThanOneIsOff) {
    QuandrelSettings::Initialize();
    { QuandrelSettingsInt u("Settings2", "App", "UpdateCheck", 2, false); u = 2; }
    // The stored value is 2. Only 1 counts as on, so both the map and the flag read false.
    Quandrel* q = make();
    EXPECT_EQ(q->settingsMap().value("updateCheck"), false);
    EXPECT_FALSE(q->autoNotificationUpdateFlag());
    int emitted = 0;
    QObject::connect(q, &Quandrel::autoNotificationUpdateChanged, [&] { ++emitted; });
    // The flag is already false, so no signal is sent; only the real change below emits, and it
    // also stores the setting.
    q->setAutoNotificationUpdateChanged(false);
    EXPECT_EQ(emitted, 0);
    q->setAutoNotificationUpdateChanged(true);
    EXPECT_EQ(emitted, 1);
    // 0 is passed in here, so a result of 1 has to come from the stored setting.
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "UpdateCheck", 0, true), 1);
}

TEST_F(ApplicationObject, OptOutOfUsageStatisticsIsKept) {
    Quandrel* q = make();
    EXPECT_TRUE(q->onInfoUsageStatistics());
    q->onInfoUsageStatistics(false);
    EXPECT_FALSE(q->onInfoUsageStatistics());
    // The map is rebuilt explicitly before it is read. The entry is the number 0, although the
    // setter takes a bool.
    q->onUpdateSettingsMap();
    EXPECT_EQ(q->settingsMap().value("googleAnalytics"), 0);
}

TEST_F(ApplicationObject, CommandsAreRefusedWhileBusyButInputPasses) {
    Quandrel* q = make();
    Singleton<QuandrelWindow>::Instance()->Initialize();
    // While the port is busy, starting an application, resizing and changing the view must leave
    // no trace in it. A typed character and the always-on-top setting still go through.
    port.busy = true;
    q->onApplication(3);
    q->onResize();
    EXPECT_FALSE(q->onFixedSizeView());
    EXPECT_TRUE(port.executed.empty());
    EXPECT_TRUE(port.sent.empty());
    q->onChar('1', "1");
    q->onAlwaysOnTop(true);
    EXPECT_EQ(port.keys(), std::vector<int>{'1'});
    EXPECT_EQ(QuandrelSettingsInt("WindowSettings2", "App", "AlwaysOnTop", 0, true), 1);
    port.busy = false;
    // The same request now succeeds, so it was the busy state that stopped it. The list holds a
    // single 3, which shows that the refused request was dropped and not queued.
    q->onApplication(3);
    EXPECT_EQ(port.executed, std::vector<int>{3});
}

// Application numbers come from the user interface; only 0-19 start one.
TEST_F(ApplicationObject, ApplicationNumbersAreChecked) {
    Quandrel* q = make();
    for (int id : {-1, 20, 255, 100000}) q->onApplication(id);
    EXPECT_TRUE(port.executed.empty());
    q->onApplication(0);
    q->onApplication(19);
    EXPECT_EQ(port.executed, (std::vector<int>{0, 19}));
    // 5 is a valid number, so the count can stay at 2 only because the calculator is not idle.
    port.idle = false;
    q->onApplication(5);
    EXPECT_EQ(port.executed.size(), 2u) << "only while the calculator is parked";
}

TEST_F(ApplicationObject, ZoomReachesWindowAndCapture) {
    Quandrel* q = make();
    Singleton<QuandrelWindow>::Instance()->Initialize();
    // Zoom is a factor here, while the settings file and the map hold percent: 1.25 corresponds to
    // 125 there.
    q->onViewZoom(1.25);
    EXPECT_DOUBLE_EQ(Singleton<QuandrelWindow>::Instance()->Zoom(), 1.25);
    EXPECT_DOUBLE_EQ(port.captureScale, 1.25);
}

TEST_F(ApplicationObject, ImagesByIdentifier) {
    host_test::useHomeFolder();
    Quandrel* q = make();
    q->Initialize();
    QmlInvoker* invoker = Singleton<QmlInvoker>::Instance();
    // The match ignores case and accepts the word anywhere in the identifier, as "xKeyPaDy" shows.
    for (const char* id : {"Keypad", "keypad12", "KEYPAD", "xKeyPaDy"})
        EXPECT_EQ(q->requestImage(id, nullptr, QSize()).size(), QSize(316, 211)) << id;
    // Any identifier without that word, even an empty one, gets the calculator screen instead.
    for (const char* id : {"coreImage", "17", ""})
        EXPECT_EQ(q->requestImage(id, nullptr, QSize()).size(), QSize(320, 528)) << id;
    EXPECT_EQ(invoker->LcdImage().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(port.calls.contains("StartController"));
}

// Anything can write into the segment a second start uses: only existing
// documents named by absolute paths are opened.
TEST_F(ApplicationObject, SecondInstanceFilesAreDroppedOnTheWindow) {
    host_test::useHomeFolder();
    Quandrel* q = make();
    q->Initialize();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Creates an empty file and returns its full path. The check is EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    auto touch = [&](const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    };
    const QString doc = touch("doc.vqd");
    const QString other = touch("other.vqd");
    const QString notes = touch("notes.txt");
    // A folder with a document's ending shows that the name alone is not enough.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.vqd"));
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    const QString before = file->ActiveDocumentPath();
    const struct {
        QString path;
        const char* why;
    } refused[] = {
        {"", "empty"},
        {"relative/doc.vqd", "relative"},
        {dir.filePath("missing.vqd"), "missing"},
        {dir.filePath("folder.vqd"), "a folder"},
        {notes, "not a document"},
    };
    for (const auto& r : refused) {
        q->onOtherInstance({r.path});
        EXPECT_EQ(file->ActiveDocumentPath(), before) << r.why;
    }
    // Both paths are acceptable, and the first in the list becomes the active document.
    q->onOtherInstance({doc, other});
    EXPECT_EQ(file->ActiveDocumentPath(), doc);
}

// Guards against a window left almost wholly off its screen (eight pixels of
// it seen) because one top corner lay in a free area: a window stays where
// the user put it while its title and most of it are inside; otherwise it
// moves the least that brings it in.
TEST(WindowPlacement, AdjustWindowPosition) {
    const QList<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600)};
    // The areas match the screens by index: the first screen loses 30 pixels at the top, the
    // second 40 at the bottom.
    const QList<QRect> areas = {QRect(0, 30, 1000, 770), QRect(1000, 0, 800, 560)};
    const struct {
        const char* why;
        QRect placed;
        // The placed and shown rectangles leave out the frame. With a top margin of 24, a window
        // at y 35 has its title at 11, above the area's top of 30, so it moves to 30 + 24 = 54; a
        // window already at 54 stays.
        QMargins frame;
        QRect shown;
    } cases[] = {
        {"inside", QRect(100, 100, 50, 50), QMargins(), QRect(100, 100, 50, 50)},
        {"most of it inside, its title too", QRect(-20, 100, 50, 50), QMargins(), QRect(-20, 100, 50, 50)},
        {"across two screens, most on the second", QRect(980, 100, 50, 50), QMargins(), QRect(980, 100, 50, 50)},
        {"only a corner inside", QRect(-40, 100, 50, 50), QMargins(), QRect(0, 100, 50, 50)},
        {"eight pixels seen at the bottom left", QRect(-444, 587, 452, 1024), QMargins(), QRect(0, 30, 452, 1024)},
        {"on no screen: into the nearest", QRect(1900, 700, 50, 50), QMargins(), QRect(1750, 510, 50, 50)},
        {"the title above the free area", QRect(200, 35, 50, 50), QMargins(4, 24, 4, 4), QRect(200, 54, 50, 50)},
        {"the frame's title inside", QRect(200, 54, 50, 50), QMargins(4, 24, 4, 4), QRect(200, 54, 50, 50)},
        {"larger than the area: its top-left corner in", QRect(300, 300, 1200, 900), QMargins(), QRect(0, 30, 1200, 900)},
    };
    // At x -20, 30 of 50 columns are inside and the window stays; at -40 only 10 are, so it moves
    // to 0. The window on no screen ends flush with the second area's far corner: 1800 - 50 = 1750
    // and 560 - 50 = 510. One larger than the area cannot fit, so its top-left corner takes
    // priority.
    for (const auto& c : cases)
        EXPECT_EQ(QdAdjustWindowPosition(c.placed, screens, areas, c.frame), c.shown) << c.why;
}

TEST(WindowPlacement, DialogPosition) {
    // In the last case below nothing overlaps this area, and the far edge of the empty bounds
    // decides: -1 - 10 + 1 = -10 on both axes. Callers have to expect negative coordinates there.
    const QList<QRect> areas = {QRect(0, 0, 1000, 800)};
    // Centred: window 200..599 x 100..499, dialog 100 x 80 with a 2-pixel side
    // border and a 20-pixel title bar.
    EXPECT_EQ(QdDialogPosition(QRect(200, 100, 400, 400), QRect(0, 0, 100, 80), QSize(96, 58), areas),
              QPoint(349 + 2, 259 + 22 - 2));
    // Would start left of the area: taken to the left edge plus the border.
    EXPECT_EQ(QdDialogPosition(QRect(-100, 100, 120, 400), QRect(0, 0, 300, 80), QSize(296, 58), areas),
              QPoint(0 + 2, 259 + 20));
    // No overlap with any area: the empty bounds (0, 0)-(-1, -1).
    EXPECT_EQ(QdDialogPosition(QRect(5000, 5000, 100, 100), QRect(0, 0, 10, 10), QSize(10, 10), areas),
              QPoint(-10, -10));
}

}  // namespace application_object_test
