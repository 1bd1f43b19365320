/*
 * Checks how the calculator window picks its size, keypad, orientation and settings keys in mode 0
 * (fixed), 1 (resizable) and 2 (landscape). A test stores a mode, initializes the singleton
 * window, acts on it through its public methods, and reads the outcome from the window, the fake
 * port's records or the settings file. The singleton, the settings and the installed port are
 * shared by the whole process, so a start that must not inherit earlier state needs a reset first.
 * A resize takes two steps: OnSize notes a pending size, and UpdateResizeTimer applies it once the
 * port is idle.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include "FakeCalculatorPort.h"
#include "ShellTestSupport.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelTypedSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"

namespace window_modes_test {

using host_test::FakeCalculatorPort;
using host_test::settingsFile;

class WindowModes : public ::testing::Test {
protected:
    // Runs once per test, not once per table row, so tests that loop over cases or start afresh
    // halfway repeat the first two calls themselves.
    void SetUp() override {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        InstallCalculatorPort(&port);
    }
    // The port is a member and dies with the fixture, so it is uninstalled here before the process
    // can be left holding a dangling pointer.
    void TearDown() override { InstallCalculatorPort(nullptr); }

    // Writes the mode as if the last run had left it, then lets Initialize pick it up. The inner
    // braces end the setting object's life before the window starts. Nothing is reset here: a
    // second call in the same test goes on with the same process state.
    QuandrelWindow* startIn(int mode) {
        { QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", mode, false); m = mode; }
        QuandrelWindow* w = Singleton<QuandrelWindow>::Instance();
        w->Initialize();
        return w;
    }
    // Looks at the settings file itself rather than at the window's own state. A key that was
    // never written gives an invalid QVariant, whose toInt() is 0, so absence has to be tested
    // with isValid().
    QVariant windowValue(const QString& key) {
        return QSettings(settingsFile("WindowSettings2"), QSettings::IniFormat).value(key);
    }

    FakeCalculatorPort port;
};

TEST_F(WindowModes, StartSetsTheVirtualSizeAndKeypadOfTheStoredMode) {
    struct Case { int stored; int mode; int w; int h; const char* factory; };
    const Case cases[] = {
        {0, 0, 320, 528, "InstallStandardKeypadFactory"},
        {1, 1, 320, 528, "InstallResizableKeypadFactory"},
        {2, 2, 528, 320, "InstallResizableKeypadFactory"},
        {7, 0, 320, 528, "InstallStandardKeypadFactory"},  // unknown modes open the fixed page
    };
    for (const Case& c : cases) {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        // Rows 1 and 2 expect the same factory; without clearing, the call recorded for row 1
        // would satisfy the check for row 2.
        port.calls.clear();
        QuandrelWindow* w = startIn(c.stored);
        EXPECT_EQ(w->Mode(), c.mode) << c.stored;
        EXPECT_EQ(w->kit_virtual_xsize(), c.w) << c.stored;
        EXPECT_EQ(w->kit_virtual_ysize(), c.h) << c.stored;
        EXPECT_TRUE(port.calls.contains(c.factory)) << c.stored;
        EXPECT_EQ(IsSideway(), c.mode == 2 ? 1 : 0) << c.stored;
        EXPECT_EQ(w->KeyPrefix(), c.mode == 2 ? QString("Landscape.") : QString()) << c.stored;
    }
}

// What the calculator side asks about the display follows the mode and the
// virtual width as they change.
TEST_F(WindowModes, OrientationTestsFollowTheModeAndTheWidth) {
    struct Case { int mode; int w; int h; int sideway; int turned; bool resizable; };
    const Case cases[] = {
        {1, 600, 400, 0, 0, true},  // resizable: never sideways, whatever the size
        {1, 528, 320, 0, 0, true},
        {0, 528, 320, 1, 1, false}, // the turned fixed-size display
        {0, 320, 528, 0, 0, false},
        {2, 528, 320, 1, 0, true},
    };
    for (const Case& c : cases) {
        // Joins mode and width into one number for the failure message: mode 2 at width 528 shows
        // as 20528, mode 0 at the same width as 528.
        SCOPED_TRACE(c.mode * 10000 + c.w);
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        QuandrelWindow* w = startIn(c.mode);
        // Set after the start, because the start gives the window the size of its mode: mode 0
        // begins at 320 x 528 and becomes the turned display only through these two calls.
        w->set_kit_virtual_xsize(c.w);
        w->set_kit_virtual_ysize(c.h);
        EXPECT_EQ(IsSideway(), c.sideway);
        EXPECT_EQ(w->IsSideway(c.mode), c.sideway != 0);
        EXPECT_EQ(IsHorizontalDispRotation(), c.turned);
        EXPECT_EQ(IsResizeableMode(), c.resizable);
        EXPECT_EQ(QDIsResizeable(), c.resizable);
    }
}

TEST_F(WindowModes, ResizeRequestsAreClampedToTheScreenLimits) {
    QuandrelWindow* w = startIn(1);
    // The limits are 320 to 1920 across and 528 to 1920 down, applied to each side by itself: 2000
    // x 1000 becomes 1920 x 1000. The base matters too: 400 x 600 lies within the limits, yet with
    // a base of 300 x 600 it ends at the minimum, while 330 x 500 with a base of 400 x 600 only
    // has its height raised to 528.
    struct Case { QSize size; QSize base; QSize expected; };
    const Case cases[] = {
        {QSize(100, 100), QSize(-1, -1), QSize(320, 528)},
        {QSize(2000, 1000), QSize(-1, -1), QSize(1920, 1000)},
        {QSize(400, 600), QSize(300, 600), QSize(320, 528)},
        {QSize(330, 500), QSize(400, 600), QSize(330, 528)},
        {QSize(5000, 5000), QSize(-1, -1), QSize(1920, 1920)},
    };
    for (const Case& c : cases) {
        port.calls.clear();
        w->OnSize(c.size, c.base);
        EXPECT_EQ(w->PendingSize(), c.expected) << c.size.width() << "x" << c.size.height();
        EXPECT_TRUE(w->IsResizeTimerActive());
        // Compares the whole record, so a request may stop the calculator's timer but make no
        // other recorded call; the start's own calls were cleared above for this.
        EXPECT_EQ(port.calls.join(",").toStdString(), "StopTimer");
    }
}

TEST_F(WindowModes, ResizeWaitsForTheParkedCalculator) {
    QuandrelWindow* w = startIn(1);
    w->OnSize(QSize(640, 900));
    port.idle = false;
    // Called directly in place of waiting for the timer to fire. With the port busy the pending
    // size stays pending: the width is still the 320 of the start, and the timer stays active for
    // another try.
    w->UpdateResizeTimer();
    EXPECT_EQ(w->kit_virtual_xsize(), 320);
    EXPECT_TRUE(w->IsResizeTimerActive());
    port.idle = true;
    port.calls.clear();
    w->UpdateResizeTimer();
    EXPECT_EQ(w->kit_virtual_xsize(), 640);
    EXPECT_EQ(w->kit_virtual_ysize(), 900);
    EXPECT_FALSE(w->IsResizeTimerActive());
    // Pairs with the StopTimer that OnSize recorded: the calculator's timer runs again once the
    // new size is in place.
    EXPECT_TRUE(port.calls.contains("StartTimer"));
    EXPECT_TRUE(port.executed.empty()) << "a page resize does not restart the application";
}

// QRect built from two points includes both corners. The expected values fit a 320 x 528 screen, 0
// to 319 by 0 to 527, widened by 15 and 5 times the zoom with fractions cut off. At 0.75 that is
// 11 and 3, giving -11 to 330 and -3 to 530; at 2.0 it is 30 and 10, giving -30 to 349 and -10 to
// 537.
TEST_F(WindowModes, PointerRectangleFollowsZoom) {
    QuandrelWindow* w = startIn(0);
    w->SetZoom(0.75);
    EXPECT_EQ(w->PointerRect(), QRect(QPoint(-11, -3), QPoint(330, 530)));
    w->SetZoom(2.0);
    EXPECT_EQ(w->PointerRect(), QRect(QPoint(-30, -10), QPoint(349, 537)));
}

// The file holds whole percent, so 1.5 is stored as 150. Landscape puts its prefix before the page
// zoom's key and leaves the resizable page's key alone.
TEST_F(WindowModes, ZoomIsStoredUnderTheKeyOfTheMode) {
    startIn(0)->OnViewZoom(1.5);
    EXPECT_EQ(windowValue("Zoom/CalculatorZoom").toInt(), 150);
    host_test::resetShellState();
    QuandrelSettings::Initialize();
    startIn(2)->OnViewZoom(0.75);
    EXPECT_EQ(windowValue("Zoom/Landscape.ResizableLCDZoom").toInt(), 75);
    EXPECT_FALSE(windowValue("Zoom/ResizableLCDZoom").isValid());
    // The LCD zoom's key carries no prefix, even though the window is still in landscape here.
    Singleton<QuandrelWindow>::Instance()->OnLCDViewZoom(2.0);
    EXPECT_EQ(windowValue("Zoom/LCDZoom").toInt(), 200);
}

TEST_F(WindowModes, WindowStateKeysAreWrittenOnlyWhereTheModeHasThem) {
    QuandrelWindow* w = startIn(0);
    w->OnWindowView(true);
    w->OnFloatingWindowView(true);
    w->OnPaletteWindowView(2, true);
    EXPECT_FALSE(windowValue("Resizing/isMaximize").isValid());
    EXPECT_FALSE(windowValue("FloatingMenu/isMinimize").isValid());
    // Zero covers both a missing key and a stored 0; either way the report of an open palette was
    // not kept.
    EXPECT_EQ(windowValue("Palettes/TwoDAdvPaletteOpen").toInt(), 0);
    w->OnLCDWindowView(true);
    w->OnAlwaysOnTop(true);
    EXPECT_EQ(windowValue("Calculator/LCDOpen").toInt(), 1);
    EXPECT_EQ(windowValue("App/AlwaysOnTop").toInt(), 1);

    host_test::resetShellState();
    QuandrelSettings::Initialize();
    // The window is fetched again after the reset instead of using the earlier pointer.
    w = startIn(2);
    w->OnWindowView(true);
    w->OnFloatingWindowView(true);
    w->OnPaletteWindowView(6, true);
    EXPECT_EQ(windowValue("Resizing/Landscape.isMaximize").toInt(), 1);
    EXPECT_EQ(windowValue("FloatingMenu/Landscape.isMinimize").toInt(), 1);
    EXPECT_EQ(windowValue("Palettes/Landscape.LangPaletteOpen").toInt(), 1);
}

// Palette ids come from the user interface: ids outside 0-6 change nothing,
// also in a process that has only shown the fixed page.
// A damaged position of the fixed page used to overflow when the window
// rectangle was moved there; it reads as the default instead.
TEST_F(WindowModes, DamagedPositionsReadAsTheDefault) {
    {
        // The block matters: QSettings writes its pending changes when destroyed, so the damaged
        // values are in the file before the window starts.
        QSettings s(settingsFile("WindowSettings2"), QSettings::IniFormat);
        // The largest int: a rectangle moved there has its right edge at x + width - 1, past the
        // range of int for any width above 1.
        s.setValue("Calculator/CalculatorX", "2147483647");
        s.setValue("Calculator/CalculatorY", "-2147483648");
        s.setValue("Calculator/LCDTopLeft.x", "-2147483648");
    }
    QuandrelWindow* w = startIn(0);
    EXPECT_EQ(w->Mode(), 0);
    // Saving writes back what the window holds, so a 0 in the file shows that the damaged value
    // was replaced when read and not merely left unused.
    w->saveWindowSettings();
    EXPECT_EQ(windowValue("Calculator/CalculatorX").toInt(), 0);
    EXPECT_EQ(windowValue("Calculator/CalculatorY").toInt(), 0);
    EXPECT_EQ(windowValue("Calculator/LCDTopLeft.x").toInt(), 0);
}

// Guards against palette reports read out of range: an unknown id, or a
// report before any page with palettes has read their positions.
TEST_F(WindowModes, PaletteReportsAreRefusedOutsideTheRangeAndBeforeThePositionsAreRead) {
    QuandrelWindow* w = startIn(0);
    w->OnPaletteWindowRect(3, QRect(40, 50, 10, 10));
    EXPECT_TRUE(w->PalettePositions().isEmpty()) << "the fixed page reads no palette positions";

    // No reset in between: the same process goes from the fixed page to one with palettes, and
    // this start is what reads their positions.
    w = startIn(1);
    // -1 and 7 lie just outside the valid ids 0 to 6, and 1000 lies far outside.
    for (int id : {-1, 7, 1000}) {
        w->OnPaletteWindowRect(id, QRect(1, 2, 3, 4));
        w->OnPaletteWindowView(id, true);
    }
    w->OnPaletteWindowRect(3, QRect(40, 50, 10, 10));
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(w->PalettePositions().size(), 7);
    EXPECT_EQ(w->PalettePositions()[3], QPoint(40, 50));
    EXPECT_EQ(w->PalettePositions()[0], QPoint(30, 30));
}

TEST_F(WindowModes, SwitchingKeepsEachModesGeometryApart) {
    QuandrelWindow* w = startIn(1);
    // Reported but not yet looked for in the file; the change of mode below is what the test
    // relies on to store it. QRect's right edge is left + width - 1, so 10 and 400 give the 409
    // expected there.
    w->OnWindowRect(QRect(10, 20, 400, 600));
    w->OnPaletteWindowRect(0, QRect(111, 222, 5, 5));
    ASSERT_TRUE(w->OnLandscapeView());
    EXPECT_EQ(windowValue("Resizing/position.left").toInt(), 10);
    EXPECT_EQ(windowValue("Resizing/position.right").toInt(), 409);
    EXPECT_EQ(windowValue("Popup/TrigPaletteX").toInt(), 111);
    EXPECT_EQ(w->KeyPrefix(), "Landscape.");
    EXPECT_EQ(w->kit_virtual_xsize(), 528);
    EXPECT_EQ(port.executed, std::vector<int>{1}) << "landscape always restarts the application";
    // The fallback passed here is 1, so reading 2 proves that the new mode was really stored.
    EXPECT_EQ(QuandrelSettingsInt("Settings2", "App", "LastActiveWindow", 1, true), 2);

    w->OnWindowRect(QRect(5, 6, 528, 320));
    ASSERT_TRUE(w->OnResizableView());
    EXPECT_EQ(windowValue("Resizing/Landscape.position.left").toInt(), 5);
    EXPECT_EQ(windowValue("Resizing/Landscape.position.bottom").toInt(), 325);
    EXPECT_EQ(w->WindowRect(), QRect(10, 20, 400, 600)) << "the resizable page's rectangle is back";
    EXPECT_EQ(w->kit_virtual_xsize(), 400);
    EXPECT_EQ(w->kit_virtual_ysize(), 600);
    // The second entry comes from leaving landscape: going back to the resizable page restarts the
    // application as well.
    EXPECT_EQ(port.executed, (std::vector<int>{1, 1}));
}

TEST_F(WindowModes, FromTheTurnedFixedDisplayTheResizablePageTakesItsStoredSize) {
    QuandrelWindow* w = startIn(0);
    { QuandrelSettingsRect r("WindowSettings2", "Resizing", "position", QRect(), false);
      // Stored after the start, so the size can only come from a read made during the change of
      // mode.
      r = QRect(0, 0, 500, 700); }
    w->set_kit_virtual_xsize(528);
    w->set_kit_virtual_ysize(320);
    EXPECT_EQ(IsHorizontalDispRotation(), 1);
    ASSERT_TRUE(w->OnResizableView());
    EXPECT_EQ(w->kit_virtual_xsize(), 500);
    EXPECT_EQ(w->kit_virtual_ysize(), 700);
    EXPECT_EQ(port.executed, std::vector<int>{1});
    EXPECT_EQ(IsHorizontalDispRotation(), 0);
}

// The stored page rectangle is the user's file: a size the calculator
// screen cannot take is brought into the resizable page's limits.
TEST_F(WindowModes, AStoredPageSizeOutsideTheLimitsIsBroughtIntoThem) {
    // The third rectangle has its right edge left of its left edge: its width is -50 - 0 + 1 =
    // -49, raised to 320, while its height of 701 is within the limits and stays.
    struct Case { QRect stored; int w, h; };
    const Case cases[] = {{QRect(0, 0, 99999, 99999), 1920, 1920},
                          {QRect(10, 10, 5, 5), 320, 528},
                          {QRect(QPoint(0, 0), QPoint(-50, 700)), 320, 701}};
    for (const Case& c : cases) {
        host_test::resetShellState();
        QuandrelSettings::Initialize();
        QuandrelWindow* w = startIn(0);
        { QuandrelSettingsRect r("WindowSettings2", "Resizing", "position", QRect(), false);
          r = c.stored; }
        w->set_kit_virtual_xsize(528);
        w->set_kit_virtual_ysize(320);
        ASSERT_TRUE(w->OnResizableView());
        EXPECT_EQ(w->kit_virtual_xsize(), c.w);
        EXPECT_EQ(w->kit_virtual_ysize(), c.h);
    }
}

TEST_F(WindowModes, ModeChangesAreRefusedWhileTheCalculatorComputes) {
    QuandrelWindow* w = startIn(1);
    port.idle = false;
    // Cleared after the start, whose own calls are recorded too, so the empty record below shows
    // that a refused change never reached the port.
    port.calls.clear();
    EXPECT_FALSE(w->OnFixedSizeView());
    EXPECT_FALSE(w->OnLandscapeView());
    EXPECT_FALSE(w->OnResizableView()) << "already in the mode";
    EXPECT_EQ(w->Mode(), 1);
    EXPECT_TRUE(port.calls.isEmpty());
    EXPECT_FALSE(windowValue("Resizing/position.left").isValid()) << "no setting written";
}

TEST_F(WindowModes, LandscapeIsRefusedForAnApplicationThatCannotTurn) {
    QuandrelWindow* w = startIn(0);
    port.hasMainFrame = true;
    port.sidewayAllowed = false;
    QString shownText;
    QString shownTitle;
    // Queued before the call because OnLandscapeView does not return while its message box is
    // open. The timer fires inside the box's own event loop, copies the texts and closes it;
    // without this the test would hang. If no box appears, the strings stay empty and the checks
    // below fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownTitle = box->windowTitle();
            box->accept();
        }
    });
    EXPECT_FALSE(w->OnLandscapeView());
    EXPECT_EQ(shownText, "This function is not supported in the Landscape Mode.");
    EXPECT_EQ(shownTitle, "Spreadsheet");
    EXPECT_EQ(w->Mode(), 0);
}

TEST_F(WindowModes, KeypadOfTheFixedWindowMovesToTheResizableWindow) {
    QuandrelWindow* w = startIn(0);
    port.hasMainFrame = true;
    port.keypadOn = true;
    ASSERT_TRUE(w->OnResizableView());
    EXPECT_TRUE(port.calls.contains("MainFrameHideKeypad"));
    EXPECT_TRUE(QDResizeableKeyboardOwner::IsResizeableKeypadShowing());
    EXPECT_TRUE(port.calls.contains("ShowResizableKeypad"));
    // The frame's keypad is off now, so the keypad toggle (46) is posted.
    EXPECT_EQ(port.types(), std::vector<int>{46});
}

TEST_F(WindowModes, LcdPositionReachesTheFileOnlyFromTheFixedMode) {
    QuandrelWindow* w = startIn(1);
    w->OnLCDWindowRect(QRect(77, 88, 10, 10));
    w->saveWindowSettings();
    EXPECT_FALSE(windowValue("Calculator/LCDTopLeft.x").isValid());
    // Entering the fixed mode drops the position reported in the resizable mode and loads the
    // stored one, so the same report has to be made again before it can be saved.
    ASSERT_TRUE(w->OnFixedSizeView());
    EXPECT_EQ(w->LcdTopLeft(), QPoint(0, 0)) << "the fixed mode loads the stored position";
    w->OnLCDWindowRect(QRect(77, 88, 10, 10));
    w->saveWindowSettings();
    EXPECT_EQ(windowValue("Calculator/LCDTopLeft.x").toInt(), 77);
    EXPECT_EQ(windowValue("Calculator/LCDTopLeft.y").toInt(), 88);
}

// The size is changed in place, hence the named variables. For 800 x 600 the factor is 1920 / 800
// = 2.4, making the height 1440; for 300 x 1000 the height leads, and 1.92 makes the width 576.
TEST_F(WindowModes, AspectRatioScalesTheLongerSideTo1920) {
    QuandrelWindow* w = startIn(1);
    QSize wide(800, 600);
    w->SetAspectRatio(wide);
    EXPECT_EQ(wide, QSize(1920, 1440));
    QSize tall(300, 1000);
    w->SetAspectRatio(tall);
    EXPECT_EQ(tall, QSize(576, 1920));
}

}  // namespace window_modes_test
