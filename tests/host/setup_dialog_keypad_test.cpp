// The set-up dialogs opened from an application's set-up menu with the
// keypad shown, in the fixed and resizable windows: every label, button and
// field of the dialog lies where a user sees and taps it (nothing drawn in
// front of it, inside the dialog and the screen, ink on the LCD), and once
// Cancel closes the dialog the keypad is on the LCD again as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include <string>
#include <typeinfo>
#include <vector>

#include "DialogProbe.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace setup_dialog_keypad_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

struct Entry {
    const char* app;  // the launcher's icon
    int number;
    const char* name;
    unsigned short command;  // the set-up menu's entry
};

struct Param {
    int mode;  // 0 fixed, 1 resizable
    Entry entry;
};

bool KeypadOn() {
    if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return true;
    bool on = false;
    Parked([&] { on = QDKeyboardInstance::IsKeypadOn(); });
    return on;
}

// The dialog in front of the application (call while parked).
KitWindow* Dialog() {
    KitPresentationManager* pm = KitThing::Presentation();
    for (KitThing* t = pm ? pm->first : nullptr; t; t = t->next)
        if (t->IsVisible() && t->type == KitThing::TypeDialog) return static_cast<KitWindow*>(t);
    return nullptr;
}

// What is drawn in front of the dialog over r: a window before it in the
// presentation's order (the first lies in front).
std::string InFront(KitThing* dialog, const KitRect& r) {
    for (KitThing* s = dialog->parent ? dialog->parent->first : nullptr; s && s != dialog; s = s->next)
        if (s->IsVisible() && s->fullRect.Overlap(r)) return typeid(*s).name();
    return "";
}

class SetupDialogKeypad : public host_test::OffscreenProgram, public ::testing::WithParamInterface<Param> {
protected:
    void setKeypadOn() {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        if (KeypadOn()) return;
        QQuickItem* key =
            host_test::findItem(window->contentItem(), GetParam().mode == 0 ? "key_keyboard" : "toolKeyboard");
        ASSERT_NE(key, nullptr) << "no Keyboard key";
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && KeypadOn(); })) << "the Keyboard key brings no keypad";
    }

    // The set-up menu (the frame's first bar entry), then its entry.
    void pickSetupEntry(unsigned short command) {
        KitRect bar;
        ASSERT_TRUE(WaitWithEvents([&] {
            Parked([&] {
                auto* frame = FindThing<QDMainFrame>();
                auto* menuBar = frame ? dynamic_cast<KitMenuBar*>(frame->menuBar) : nullptr;
                if (menuBar && menuBar->first) bar = menuBar->first->fullRect;
            });
            return settled() && bar.right > bar.left;
        })) << "no menu bar";
        tap(Centre(bar));
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        auto* b = dynamic_cast<KitMenuButton*>(t);
                                        return b && b->InMenu() && b->id == command;
                                    },
                                    &at);
        })) << "no menu entry " << command;
        tap(at);
    }
};

TEST_P(SetupDialogKeypad, EveryControlLiesWhereTheUserSeesIt) {
    const Param p = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(p.mode));
    if (p.mode == 1) {
        // Larger than the calculator: the virtual screen grows with it.
        window->resize(window->width() + 120, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([] { return KIT_VIRTUAL_XSIZE > 320 && settled(); }));
    }
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    ASSERT_TRUE(OpenFromLauncher(p.entry.app, p.entry.number, [&](KitPoint at) { tap(at); }));
    ASSERT_NO_FATAL_FAILURE(setKeypadOn());
    ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
    KitRect keypad;
    Parked([&] {
        QDKeyboardManager* k = QDKeyboardInstance::Keypad();
        if (k && k->IsVisible() && QDKeyboardInstance::IsKeypadOn()) keypad = k->fullRect;
    });
    const QImage keysBefore = lcd();
    ASSERT_NO_FATAL_FAILURE(pickSetupEntry(p.entry.command));
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = false;
        Parked([&] { open = Dialog() != nullptr; });
        return settled() && open;
    })) << "the dialog does not open";
    std::vector<std::string> faults;
    // Read once drawn; a dialog that stays faulty is read until the time is up.
    WaitWithEvents([&] {
        if (!settled()) return false;
        std::vector<dialogprobe::Part> parts;
        KitRect rect, whole;
        std::vector<std::string> covered;
        Parked([&] {
            KitWindow* w = Dialog();
            if (!w) return;
            parts = dialogprobe::Parts(w);
            rect = w->fullRect;
            whole = KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
            for (const dialogprobe::Part& part : parts) {
                const std::string over = InFront(w, part.rect);
                if (!over.empty())
                    covered.push_back(std::string(dialogprobe::KindName(part.kind)) + " " + part.name + " at y " +
                                      std::to_string(part.rect.top) + "-" + std::to_string(part.rect.bottom) +
                                      " lies under " + over);
            }
        });
        faults = dialogprobe::Faults(parts, rect, whole, lcd());
        faults.insert(faults.end(), covered.begin(), covered.end());
        return faults.empty();
    }, 3000);
    for (const std::string& f : faults) ADD_FAILURE() << p.entry.name << ": " << f;
    EXPECT_TRUE(KeypadOn()) << "the keypad went away with the dialog open";
    KitPoint cancel;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre("Cancel", &cancel); }));
    tap(cancel);
    ASSERT_TRUE(WaitWithEvents([] {
        bool open = true;
        Parked([&] { open = Dialog() != nullptr; });
        return settled() && !open;
    })) << "Cancel does not close the dialog";
    EXPECT_TRUE(KeypadOn()) << "the keypad is gone once the dialog closed";
    if (!keypad.IsEmpty()) {
        auto keys = [&](const QImage& shot) { return shot.copy(keypad.left, keypad.top, keypad.Width(), keypad.Height()); };
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && keys(lcd()) == keys(keysBefore); }))
            << "the keypad is not drawn again as it was";
    }
}

const Entry kEntries[] = {
    {"GEOMETRY", 7, "GeometryFormat", 1953}, {"GEOMETRY", 7, "AdvancedFormat", 1952},
    {"GEOMETRY", 7, "BasicFormat", 1911},    {"GEOMETRY", 7, "GraphFormat", 1910},
    {"GEOMETRY", 7, "FinancialFormat", 1950}, {"GEOMETRY", 7, "ViewWindow", 1905},
    {"RUNCAS", 1, "AdvancedFormat", 1952},
};

std::vector<Param> Params() {
    std::vector<Param> all;
    for (int mode : {0, 1})
        for (const Entry& e : kEntries) all.push_back({mode, e});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Applications, SetupDialogKeypad, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(info.param.mode == 0 ? "Fixed" : "Resizable") + "_" +
                                    info.param.entry.app + "_" + info.param.entry.name;
                         });

} // namespace setup_dialog_keypad_test
