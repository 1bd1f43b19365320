// The "Files" dialog and the soft keypad: the dialogs that take a typed
// name put a fresh letters keyboard on the keypad's letters page and open
// it there, the save dialogs sit above the keypad, a missing keypad leaves
// such a dialog unbuilt, and after a run the letters page is renewed and a
// keypad the user had on comes back.
#include <gtest/gtest.h>

#include "DialogDrive.h"
#include "apps/storage/FlashFileDialog.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace storage_keypad_tests {

using namespace modalsteps;

// A keypad of nine plain pages, shown or not, on page 0.
struct Keypad : DialogDrive {
    void TearDown() override {
        QDKeyboardInstance::Destroy();
        QD_SetDisplayOrientation(0, 0);
        QD_SetResizeableMode(0);
        KitSetVirtualSize(320, 528);
        DialogDrive::TearDown();
    }
    // The turned display (rotated frame buffer) or the landscape window.
    void Sideways(bool turned = true) {
        QD_SetDisplayOrientation(1, turned ? 1 : 0);
        KitSetVirtualSize(528, 320);
    }
    QDKeyboardManager* Install(bool on) {
        keypad = new QDKeyboardManager(QDKeyboardInstance::KeyboardRectangle());
        for (unsigned char i = 0; i < 9; ++i) keypad->SetPageClient(i, new kittest::Recorder(KitRect(0, 0, 9, 9), 0));
        QDKeyboardInstance::SetKeypad(keypad);
        if (on) QDKeyboardInstance::ShowKeypad();
        kit->Drain();
        return keypad;
    }
    bool Letters(int page) const { return dynamic_cast<QDSoftKeyboad_window*>(keypad->GetPageClient(page)) != nullptr; }
    QDKeyboardManager* keypad = nullptr;
};

// The storage type each caller passes with the action.
int TypeFor(ActionStates action) {
    switch (action) {
    case 3: return 1;
    case 6: return 2;
    case 7: return 3;
    case 18: return 10;
    case 20: return 11;
    default: return 0;
    }
}

// Guards the keypad each action sets up: the typed-name dialogs get the
// letters keyboard on page 5 (7 sideways) and open there; the save
// dialogs that sit above the keypad show it on that page and give page
// and keypad back when they go; the others leave the keypad alone, and
// sideways the whole-state open and the picture dialogs let the user
// toggle it no more.
TEST_F(Keypad, SetUpByAction) {
    const struct {
        ActionStates action;
        bool sideways;
        int letterPage;  // -1: no fresh keyboard
        int page;        // current page while the dialog is up
        bool shown;      // keypad on while the dialog is up
        bool toggle;     // the dialog's keypad flag
    } cases[] = {
        {3, false, -1, 0, false, true},  {13, false, -1, 0, false, true}, {6, false, 5, 5, false, true},
        {7, false, 5, 5, false, true},   {10, false, 5, 5, false, true},  {12, false, 5, 5, false, true},
        {11, false, 5, 5, true, true},   {14, false, 5, 5, true, true},   {18, false, 5, 5, true, true},
        {20, false, 5, 5, true, true},   {10, true, 7, 7, false, true},   {7, true, -1, 0, false, false},
        {13, true, -1, 0, false, false}, {17, true, -1, 0, false, false},
    };
    for (const auto& c : cases) {
        if (c.sideways) Sideways();
        Install(false);
        {
            QDString name, folder;
            FlashFileDialog d(&name, &folder, c.action, 884, TypeFor(c.action), nullptr);
            ASSERT_NE(d.nameInput, nullptr) << c.action;
            for (int page : {5, 7})
                EXPECT_EQ(Letters(page), page == c.letterPage) << c.action << " page " << page;
            EXPECT_EQ(keypad->currentPage, c.page) << c.action;
            EXPECT_EQ(QDKeyboardInstance::IsKeypadOn(), c.shown) << c.action;
            EXPECT_EQ(d.keypadToggleAllowed, c.toggle) << c.action;
            if (c.shown) {
                EXPECT_EQ(d.keypadState, QDDialog::KeypadPage0 + 5) << c.action;
                EXPECT_LT(d.fullRect.bottom, keypad->fullRect.top) << c.action;
            }
        }
        EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn()) << c.action;
        EXPECT_EQ(keypad->currentPage, 0) << c.action;
        QDKeyboardInstance::Destroy();
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
    }
}

// Guards the dialogs that need the letters: without a keypad they are not
// built and their run shows nothing; the others are built all the same.
TEST_F(Keypad, MissingKeypad) {
    QDKeyboardInstance::SetKeypad(nullptr);
    ASSERT_EQ(QDKeyboardInstance::Keypad(), nullptr);
    for (ActionStates action : {6, 7, 10, 12, 3, 11, 13}) {
        QDString name, folder;
        FlashFileDialog d(&name, &folder, action, 884, TypeFor(action), nullptr);
        const bool unbuilt = action == 6 || action == 7 || action == 10 || action == 12;
        EXPECT_EQ(d.nameInput == nullptr, unbuilt) << action;
        if (unbuilt) { EXPECT_EQ(static_cast<short>(d.Execute()), -1) << action; }
    }
}

// Guards the end of a run: the letters page gets a fresh full keyboard;
// the whole-state dialogs put the keypad away; the others show it again
// when it was on as they opened and the user put it away meanwhile, but
// not in the resizable window.
TEST_F(Keypad, AfterTheRun) {
    const struct {
        ActionStates action;
        bool resizable;
        bool onAfter;
    } cases[] = {{6, false, false}, {7, false, false}, {13, false, true}, {12, false, true}, {13, true, false}};
    for (const auto& c : cases) {
        QD_SetResizeableMode(c.resizable ? 1 : 0);
        Install(true);
        auto* d = new FlashFileDialog(new QDString, new QDString, c.action, 884, TypeFor(c.action), nullptr);
        kit->pm->Add(d, 1);
        const KitThing* before = keypad->GetPageClient(5);
        Reset();
        gSteps = {[] { QDKeyboardInstance::HideKeypad(); }, [] { Tap(1003); }};
        if (c.action == 6 || c.action == 7) gSteps.erase(gSteps.begin());
        EXPECT_EQ(d->Execute(), 1003) << c.action;
        EXPECT_TRUE(Letters(5)) << c.action;
        EXPECT_NE(keypad->GetPageClient(5), before) << c.action;
        EXPECT_EQ(QDKeyboardInstance::IsKeypadOn(), c.onAfter) << c.action;
        kit->pm->Remove(d, 0);
        delete d->fileName;
        delete d->pathName;
        delete d;
        QDKeyboardInstance::Destroy();
    }
}

// Guards the name row of the dialogs that take a typed name: the
// whole-state save hands its proposed name over selected, so the first key
// replaces it; a document name stops at its 20 bytes however much is typed.
TEST_F(Keypad, TypedNames) {
    const auto key = [](unsigned short code) {
        return [code] {
            KitMessage m(MsgKeyDown);
            m.data = code;
            Post(m);
        };
    };
    const struct {
        ActionStates action;
        int typed;
        const char* shown;
    } cases[] = {{6, 2, "xx"}, {11, 23, "xxxxxxxxxxxxxxxxxxxx"}};
    for (const auto& c : cases) {
        Install(false);
        auto* d = new FlashFileDialog(new QDString, new QDString, c.action, 884, TypeFor(c.action), nullptr);
        kit->pm->Add(d, 1);
        Reset();
        std::string shown;
        gSteps.assign((size_t)c.typed, key('x'));
        gSteps.push_back([&shown, d] {
            shown = d->GetArrowWinString().Text();
            Tap(1003);
        });
        EXPECT_EQ(d->Execute(), 1003) << c.action;
        EXPECT_EQ(shown, c.shown) << c.action;
        kit->pm->Remove(d, 0);
        delete d->fileName;
        delete d->pathName;
        delete d;
        QDKeyboardInstance::Destroy();
    }
}

// Guards the sideways save dialogs: no menu or tool bar, the path line at
// the top with the browse button to its right, the name input above the
// buttons proposing the whole-state name, the letters on page 7, and a run
// that Cancel ends (in the landscape window, whose keypad keeps the letters
// on page 5).
TEST_F(Keypad, SidewaysSaveLayout) {
    for (ActionStates action : {6, 14}) {
        Sideways(false);
        Install(false);
        auto* d = new FlashFileDialog(new QDString, new QDString, action, 884, TypeFor(action), nullptr);
        const KitRect& c = d->clientRect;
        EXPECT_EQ(d->fullRect.top, 31) << action;
        EXPECT_EQ(d->menuBar, nullptr) << action;
        EXPECT_EQ(d->toolBar, nullptr) << action;
        ASSERT_NE(d->nameLine, nullptr);
        EXPECT_EQ(d->nameLine->fullRect.top, c.top + 6) << action;
        ASSERT_NE(d->browseButton, nullptr);
        EXPECT_EQ(d->browseButton->id, 3005);
        EXPECT_EQ(d->browseButton->fullRect.right, c.right - 10) << action;
        EXPECT_LT(d->nameLine->fullRect.right, d->browseButton->fullRect.left) << action;
        ASSERT_NE(d->nameInput, nullptr);
        EXPECT_STREQ(d->GetArrowWinString().Text(), action == 6 ? "Default.vqd" : "") << action;
        ASSERT_NE(d->saveButton, nullptr);
        EXPECT_LT(d->nameRow->fullRect.bottom, d->saveButton->fullRect.top) << action;
        EXPECT_TRUE(Letters(5)) << action;
        EXPECT_EQ(keypad->currentPage, 5) << action;
        EXPECT_EQ(QDKeyboardInstance::IsKeypadOn(), action == 14) << action;
        kit->pm->Add(d, 1);
        Reset();
        // The headless screen stays upright, so the button is clicked as
        // the pen's click would (a tap at its place would miss the screen).
        gSteps = {[] { TopDialog()->Find(1003, 1)->SendSignal(8); }};
        EXPECT_EQ(d->Execute(), 1003) << action;
        kit->pm->Remove(d, 0);
        delete d->fileName;
        delete d->pathName;
        delete d;
        QDKeyboardInstance::Destroy();
    }
}

// Guards the form built with an owner alone: no "View" button and no
// sideways layout, the whole-state open gets the letters sideways too, and
// the CSV save keeps the full area.
TEST_F(Keypad, OwnerForm) {
    const struct {
        ActionStates action;
        bool sideways;
        int letterPage;
        bool aboveKeypad;
    } cases[] = {{13, false, -1, false}, {20, false, -1, false}, {14, false, 5, true},
                 {7, true, 7, false},    {6, true, 7, false}};
    for (const auto& c : cases) {
        if (c.sideways) Sideways();
        Install(false);
        {
            QDString name, folder;
            StorageManager d(&name, &folder, c.action, 9, kit->frame);
            ASSERT_NE(d.nameInput, nullptr) << c.action;
            EXPECT_EQ(d.viewButton, nullptr) << c.action;
            EXPECT_EQ(d.browseButton, nullptr) << c.action;
            EXPECT_NE(d.toolBar, nullptr) << c.action;
            EXPECT_TRUE(d.keypadToggleAllowed) << c.action;
            for (int page : {5, 7})
                EXPECT_EQ(Letters(page), page == c.letterPage) << c.action << " page " << page;
            EXPECT_EQ(d.fullRect.bottom < QDKeyboardInstance::KeyboardRectangle().top, c.aboveKeypad) << c.action;
        }
        QDKeyboardInstance::Destroy();
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
    }
}

} // namespace storage_keypad_tests
