// The storage dialog of each application's File > Save, ended with Cancel:
// the dialog shows its letters in place of the keypad, and once it is gone
// the application's keypad is on the LCD again as it was before, with no
// key pressed.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/storage/StorageManager.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "runtime/HandOver.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace save_dialog_keypad_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// Compares the keypad's pixels on the LCD before the storage dialog opens with those after Cancel.
// KeypadRect finds where the keypad lies, Area cuts that part out of the screen, and DialogOpen
// tells when the dialog has come and gone. Widgets are looked up inside Parked, and each tap waits
// until the program has settled. The rectangle found before the dialog serves for both pictures,
// so a keypad that came back elsewhere would fail too.
bool KeypadRect(KitRect* r) {
    bool found = false;
    Parked([&] {
        QDKeyboardManager* keypad = QDKeyboardInstance::Keypad();
        if (!keypad || !keypad->IsVisible() || !QDKeyboardInstance::IsKeypadOn()) return;
        *r = keypad->fullRect;
        found = true;
    });
    return found;
}

bool DialogOpen() {
    bool open = false;
    Parked([&] { open = FindThing<StorageManager>() != nullptr; });
    return open;
}

// A copy of the pixels, so the picture taken first stays as it was while the LCD changes.
QImage Area(const QImage& lcd, const KitRect& r) { return lcd.copy(r.left, r.top, r.Width(), r.Height()); }

struct App {
    const char* icon;
    int number;
};

class SaveDialogKeypad : public host_test::OffscreenProgram, public ::testing::WithParamInterface<App> {
protected:
    // Waits until a menu button with that text can be found, then taps its centre. A failed
    // assertion here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void pickMenu(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        tap(p);
    }
};

TEST_P(SaveDialogKeypad, CancelGivesTheApplicationItsKeypadBack) {
    const App a = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgram());
    {
        ASSERT_TRUE(OpenFromLauncher(a.icon, a.number, [&](KitPoint p) { tap(p); }));
        KitRect keypad;
        // The keypad comes up with the desktop's Ctrl+K where the
        // application starts without it.
        if (!KeypadRect(&keypad)) {
            ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
            // Handed straight to the application object instead of being sent to a window as a Qt
            // event.
            shell.Application()->onKeyDown(Qt::Key_K, Qt::ControlModifier, "");
        }
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && KeypadRect(&keypad); }))
            << "no keypad";
        // The widget can be visible before its pixels reach the LCD, and a picture taken too early
        // could never be matched later.
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        const QImage keysBefore = Area(lcd(), keypad);
        // Without this, a blank area before and a blank area after would count as equal and the
        // test would pass with no keypad at all.
        ASSERT_GT(DarkPixels(lcd(), keypad), 1000) << "no keypad on the LCD to begin with";
        ASSERT_NO_FATAL_FAILURE(pickMenu("File"));
        ASSERT_NO_FATAL_FAILURE(pickMenu("Save"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && DialogOpen(); }));
        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents(
            [&] { return host_test::OffscreenProgram::settled() && CentreOf(StorageManager::IdCancel, &cancel); }));
        tap(cancel);
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && !DialogOpen(); }));
        // Polled, since the redraw may come after the dialog has gone. Nothing is tapped or typed
        // after Cancel, so the keypad has to return by itself, pixel for pixel.
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && Area(lcd(), keypad) == keysBefore; }))
            << "the keypad is not drawn again: " << DarkPixels(lcd(), keypad) << " dark pixels";
    }
}

// The icon text also becomes the test's name suffix, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Applications, SaveDialogKeypad,
                         ::testing::Values(App{"EZET", 2}, App{"GEOMETRY", 7}, App{"SHEET", 4}),
                         [](const ::testing::TestParamInfo<App>& info) { return std::string(info.param.icon); });

} // namespace save_dialog_keypad_test
