#include <gtest/gtest.h>

#include <vector>

#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/NotebookTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace dialog_tests {

using notebooktest::Page;

// The headless toolkit with a stand-in keypad: a keyboard notebook of nine
// pages over the keypad rectangle, installed as the application's keypad.
struct DialogKit : widgettest::WidgetKit {
    explicit DialogKit(bool rotated = false) {
        QD_SetDisplayOrientation(rotated, rotated);
        if (rotated) KitSetVirtualSize(528, 320);
    }
    ~DialogKit() {
        QDKeyboardInstance::Destroy();
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
    }
    QDKeyboardManager* Keypad(bool on, int page) {
        keypad = new QDKeyboardManager(QDKeyboardInstance::KeyboardRectangle());
        static const char* const names[9] = {"Math1", "Math2", "Math3", "Trig", "Var",
                                             "abc",   "Cat",   "Adv",   "Num"};
        for (unsigned char i = 0; i < 9; ++i) {
            keypad->SetTabString(i, names[i]);
            keypad->SetPageClient(i, new Page);
        }
        QDKeyboardInstance::SetKeypad(keypad);
        if (on) QDKeyboardInstance::ShowKeypad();
        keypad->AppSelectTab((unsigned char)page);
        Drain();
        return keypad;
    }
    bool InFront() const { return (keypad->status & KitThing::StatusInFront) != 0; }

    QDKeyboardManager* keypad = nullptr;
};

// Guards the standard rectangles: every set-up dialog opens at these, on
// any virtual screen, upright and sideways (cut to a short screen).
TEST(QDDialog, StandardSizesAndPositions) {
    struct Case {
        bool sideways;
        int width, height, size, position;
        KitRect rect;
    };
    const Case cases[] = {
        {false, 320, 528, 0, 1, KitRect(3, 153, 316, 284)}, {false, 320, 528, 3, 0, KitRect(3, 0, 316, 499)},
        {false, 320, 528, 3, 2, KitRect(3, 0, 316, 499)},   {false, 320, 528, 1, 2, KitRect(3, 216, 316, 499)},
        {false, 320, 528, 2, 1, KitRect(3, 50, 316, 433)},  {false, 320, 528, 4, 1, KitRect(3, 30, 316, 205)},
        {false, 320, 528, 5, 9, KitRect(3, 0, 316, 313)},   {false, 320, 528, 9, 1, KitRect(3, 0, 316, 0)},
        {false, 400, 600, 0, 1, KitRect(43, 189, 356, 320)}, {true, 528, 320, 0, 1, KitRect(107, 92, 420, 223)},
        {true, 528, 320, 3, 0, KitRect(107, 0, 420, 320)},  {true, 528, 320, 2, 2, KitRect(107, 0, 420, 320)},
        {true, 528, 320, 4, 2, KitRect(107, 70, 420, 245)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sideways << " " << c.width << "x" << c.height << " size " << c.size
                                        << " at " << c.position);
        DialogKit kit;
        QD_SetDisplayOrientation(c.sideways, 0);
        KitSetVirtualSize(c.width, c.height);
        EXPECT_EQ(QDDialog::StandardRect(c.size, c.position), c.rect);
        // A dialog that shows the keypad moves above it; this one leaves it.
        QDDialog dialog(c.size, c.position, "Format", nullptr, 0, QDDialog::KeypadLeave);
        EXPECT_EQ(dialog.fullRect, c.rect);
    }
}

// Guards the keypad around a dialog: shown and switched as the dialog asks
// while it is open, and given back (shown state, page, front bit) after.
TEST(QDDialog, KeypadIsGivenBackAsItWas) {
    struct Case {
        const char* what;
        bool rotated;
        int state;
        bool on;
        int page;
        bool duringOn;
        int duringPage;
        bool duringFront;
        int shownByDialog;
    };
    const Case cases[] = {
        {"show a hidden keypad", false, 1, false, 2, true, 2, true, 2},
        {"keypad already shown", false, 1, true, 2, true, 2, true, 0},
        {"page 0", false, 3, true, 4, true, 0, true, 0},
        {"page 2, hidden keypad", false, 5, false, 0, true, 2, true, 2},
        {"left alone", false, 0, false, 3, false, 3, true, 0},
        {"let it go behind", false, 2, true, 1, true, 1, false, 0},
        {"rotated page 1", true, 4, true, 0, true, 2, true, 0},
        {"rotated page 5", true, 8, true, 0, true, 7, true, 0},
        {"rotated page 8", true, 11, true, 3, true, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogKit kit(c.rotated);
        kit.Keypad(c.on, c.page);
        auto* dialog = new QDDialog(0, 0, "Format", nullptr, 0, c.state);
        EXPECT_EQ(QDKeyboardInstance::IsKeypadOn(), c.duringOn);
        EXPECT_EQ(kit.keypad->currentPage, c.duringPage);
        EXPECT_EQ(kit.InFront(), c.duringFront);
        EXPECT_EQ(dialog->NeedToToggleKeypad(), c.shownByDialog);
        EXPECT_EQ(dialog->keypadShownByDialog, c.shownByDialog != 0);
        EXPECT_EQ(dialog->savedKeypadPage, c.page);
        delete dialog;
        kit.Drain();
        EXPECT_EQ(QDKeyboardInstance::IsKeypadOn(), c.on);
        EXPECT_EQ(kit.keypad->currentPage, c.page);
        EXPECT_TRUE(kit.InFront());
        EXPECT_EQ(gKit.dialogLevel, 0);
    }
}

// Guards the dialog's place above a shown keypad: moved up by the overlap,
// but never off the top of the screen.
TEST(QDDialog, MovesAboveTheKeypad) {
    struct Case {
        int size, position, state;
        short top;
    };
    const Case cases[] = {{1, 2, 1, 1}, {3, 0, 1, 0}, {1, 2, 0, 216}, {0, 1, 1, 153}, {5, 1, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.position << " state " << c.state);
        DialogKit kit;
        kit.Keypad(true, 0);
        QDDialog dialog(c.size, c.position, "Format", nullptr, 0, c.state);
        EXPECT_EQ(dialog.fullRect.top, c.top);
        EXPECT_EQ(dialog.fullRect.Height(), QDDialog::StandardHeight(c.size) + 1);
    }
}

// The modal run's user: one scripted step a time the queue runs empty.
std::vector<std::vector<KitMessage>> gScript;
size_t gStep = 0;

void User() {
    if (gStep >= gScript.size()) kittest::failOnIdle();
    for (KitMessage m : gScript[gStep++]) KitThing::MessageQueue()->Push(&m);
}

std::vector<KitMessage> Tap(int x, int y) {
    return {kittest::Pen(MsgPointerDown, (short)x, (short)y), kittest::Pen(MsgPointerUp, (short)x, (short)y)};
}

// Guards the pen during the modal run: taps reach the dialog and the shown
// keypad but nothing behind them, and the run's end gives the keypad back.
TEST(QDDialog, ModalRunRoutesThePen) {
    DialogKit kit;
    auto* behind = new kittest::RecorderWindow(KitRect(0, 0, 319, 527));
    kit.pm->Add(behind, 0);
    kit.Keypad(true, 1);
    auto* dialog = new QDDialog(0, 0, "Format", nullptr, 0, QDDialog::KeypadShow);
    auto* inside = new kittest::Recorder(KitRect(100, 60, 200, 100));
    dialog->Add(inside, 0);
    const int tabY = 285 + 3 * 30 + 10;
    gScript = {Tap(150, 200),  // between the dialog and the keypad
               Tap(20, tabY),  // the keypad's fourth tab
               Tap(150, 80),   // inside the dialog
               {KitMessage(SignalType(1002), dialog, nullptr, 1002)}};
    gStep = 0;
    SetKitIdleHandler(User);
    const unsigned short answer = dialog->Execute();
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(answer, 1002);
    EXPECT_EQ(gStep, gScript.size());
    EXPECT_EQ(behind->Count(MsgPointerDown), 0);
    EXPECT_EQ(inside->Count(MsgPointerDown), 1);
    // The page the user chose in the dialog gives way to the former one.
    EXPECT_EQ(kit.keypad->currentPage, 1);
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    kit.queue->Flush();  // the dialog's destroy request
    EXPECT_EQ(gKit.dialogLevel, 0);
}

// Guards the keypad during the run: a tap on its tab switches its page
// (the run's end then puts the former page back).
TEST(QDDialog, KeypadTapsReachTheKeypad) {
    DialogKit kit;
    kit.Keypad(true, 1);
    QDDialog dialog(0, 0, "Format", nullptr, 0, QDDialog::KeypadShow);
    for (KitMessage m : Tap(20, 285 + 3 * 30 + 10)) EXPECT_EQ(dialog.ExecuteDispatch(m), 0);
    EXPECT_EQ(kit.keypad->currentPage, 3);
}

// Guards nesting: each level keeps its own record, and levels past the
// recorded ones neither show, switch nor disturb the keypad.
TEST(QDDialog, NestingDeeperThanTheRecordsDoesNoHarm) {
    DialogKit kit;
    kit.Keypad(false, 2);
    std::vector<QDDialog*> open;
    for (int i = 0; i < 6; ++i) open.push_back(new QDDialog(0, 0, "Format", nullptr, 0, QDDialog::KeypadPage0 + i));
    EXPECT_EQ(gKit.dialogLevel, 6);
    EXPECT_EQ(open[0]->NeedToToggleKeypad(), 0);  // read at level 6: no record
    EXPECT_TRUE(QDKeyboardInstance::IsKeypadOn());
    // Levels 1-4 switched to pages 0-3; levels 5 and 6 left page 3.
    EXPECT_EQ(kit.keypad->currentPage, 3);
    EXPECT_EQ(open[4]->savedKeypadPage, 3);
    for (int i = 5; i >= 0; --i) {
        delete open[i];
        if (i == 4) {
            EXPECT_EQ(kit.keypad->currentPage, 3);
        }
    }
    EXPECT_EQ(gKit.dialogLevel, 0);
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_EQ(kit.keypad->currentPage, 2);
    EXPECT_TRUE(kit.InFront());
}

// Guards the order at the end: a dialog that showed the keypad goes after
// the keypad's redraw, behind what was queued meanwhile.
TEST(QDDialog, QueuedDestroyMovesBehindTheKeypadRedraw) {
    DialogKit kit;
    kit.Keypad(false, 0);
    auto* dialog = new QDDialog(0, 0, "Format", nullptr, 0, QDDialog::KeypadShow);
    KitMessage destroy(MsgDestroy, kit.pm, dialog);
    kit.queue->Push(&destroy);
    KitMessage other(7001, kit.pm, nullptr);
    kit.queue->Push(&other);
    dialog->PerhapsHideKeypad();
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_EQ(dialog->NeedToToggleKeypad(), 0);
    std::vector<unsigned short> order;
    for (const KitMessage& m : kit.Drain())
        if (m.type == 7001 || (m.type == MsgDestroy && m.source == dialog)) order.push_back(m.type);
    EXPECT_EQ(order, (std::vector<unsigned short>{7001, MsgDestroy}));
    delete dialog;
}

// Guards the keypad key while a dialog is open: it hides the keypad the
// dialog showed, and is ignored when toggling is not allowed.
TEST(QDDialog, KeypadCommand) {
    DialogKit kit;
    kit.Keypad(false, 0);
    QDDialog dialog(0, 0, "Format", nullptr, 0, QDDialog::KeypadShow);
    ASSERT_TRUE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_EQ(dialog.Message(KitMessage(46, &dialog, nullptr)), 0);
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
    EXPECT_EQ(dialog.NeedToToggleKeypad(), 0);
    dialog.keypadToggleAllowed = false;
    KitMessage key(46, &dialog, nullptr);
    EXPECT_EQ(dialog.ExecuteDispatch(key), 0);
    EXPECT_FALSE(QDKeyboardInstance::IsKeypadOn());
}

}  // namespace dialog_tests
