#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SysAppTestSupport.h"
#include "apps/storage/ViewBitmapPOPUP.h"
#include "apps/system/OSVersionDetailPopup.h"
#include "apps/system/sysapp/EndingScreenPopup.h"
#include "apps/system/sysapp/MemoryPages.h"
#include "apps/system/sysapp/QuandrelNameDialog.h"
#include "apps/system/sysapp/ResetPopups.h"
#include "core/storage/MCSData.h"
#include "runtime/EndingScreen.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace sysapp_popups_tests {

using sysapptest::Click;
using sysapptest::Fixture;
using sysapptest::Step;
using sysapptest::TopModal;

// Guards the version text: two decimal digits each for the version
// numbers, four lower-case hexadecimal digits each for the two words.
TEST(Version, Text) {
    const struct {
        uint16_t major, minor, flags, reserved;
        const char* text;
    } cases[] = {{2, 1, 0x6000, 0, "Version 02.01.6000.0000"},
                 {2, 1, 0x6300, 0, "Version 02.01.6300.0000"},
                 {12, 34, 0xABCD, 0x00f1, "Version 12.34.abcd.00f1"}};
    for (const auto& c : cases) EXPECT_EQ(OSVersionText(c.major, c.minor, c.flags, c.reserved), c.text);
    kittest::Toolkit kit;
    OSVersionDetailPopup popup;
    EXPECT_EQ(popup.modelText, "Quandrel II");
    EXPECT_EQ(popup.versionText, "Version 02.01.6000.0000");
}

// Selects radio button id of the topmost popup.
Step Choose(unsigned short id) {
    return [id] {
        auto* radio = dynamic_cast<KitRadioButton*>(TopModal()->Find(id, 1));
        if (!radio) kittest::failOnIdle();
        radio->SetSelected(1);
        Click(1002)();
    };
}

// Guards Reset with "eZettel Data": after the warning every document and
// folder is gone and "Complete!" shows under "Reset"; main memory stays.
TEST_F(Fixture, ResetEZettelData) {
    PutFile("main.ZET\\abc.EZE", 700);
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    PutFile("work.ZET\\plan.EZE", 10);
    const unsigned char value[12] = {1};
    ASSERT_EQ(BMCSCreateVariable("main", "A", MCS_TYPE_REAL, 12, value), 0);
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    std::string finished;
    Command(kit, w, 1019,
            {Choose(ResetPopup::EZettelId), Click(1002),
             [&finished] {
                 auto* end = dynamic_cast<FinishResetPopup*>(TopModal());
                 if (!end) kittest::failOnIdle();
                 for (KitThing* c = end->first; c; c = c->next)
                     if (auto* p = dynamic_cast<KitPrompt*>(c); p && p->GetText()) finished = p->GetText();
                 Click(1002)();
             }});
    EXPECT_EQ(finished, "Complete!");
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\abc.EZE"), 0);
    EXPECT_EQ(cFile_isExistEntry("work.ZET"), 0);
    EXPECT_EQ(cFile_isExistEntry("main.ZET"), 0);
    EXPECT_FALSE(Variable("main", "A").empty());
}

// Guards Reset with "Variable/Program": main memory is cleared (the
// soft-keyboard layout kept) and every box's system data made anew, from
// whichever page the reset starts, while the storage drive keeps its
// documents.
TEST_F(Fixture, ResetVariables) {
    for (const bool fromMainMemory : {true, false}) {
        SCOPED_TRACE(fromMainMemory ? "from the Main Memory page" : "from the Storage page");
        if (!fromMainMemory) {
            // A fresh memory and drive again.
            TearDown();
            SetUp();
        }
        PutFile("main.ZET\\abc.EZE", 700);
        const unsigned char value[12] = {1};
        ASSERT_EQ(BMCSCreateVariable("main", "A", MCS_TYPE_REAL, 12, value), 0);
        const unsigned char layout[4] = {0, 0, 0, 3};
        ASSERT_EQ(BMCSCreateVariable("@REV3", "softkey", MCS_TYPE_MEM, 4, layout), 0);
        kittest::Toolkit kit;
        SystemAppFrame* w = Start(kit);
        ASSERT_NE(w, nullptr);
        if (fromMainMemory) {
            Key(kit, w, 609);
            ASSERT_NE(w->mainPage, nullptr);
        }
        Command(kit, w, 1102, {Choose(ResetPopup::VariablesId), Click(1002)});
        EXPECT_TRUE(Variable("main", "A").empty());
        EXPECT_EQ(Variable("@REV3", "softkey"), std::vector<unsigned char>(layout, layout + 4));
        EXPECT_EQ(cFile_isExistEntry("main.ZET\\abc.EZE"), 1);
        if (fromMainMemory) {
            EXPECT_EQ(w->mainPage->list->FreeBytes() > 0, true);
        }
        // The registry, the sheet names and the view window's xmin.
        EXPECT_FALSE(Variable("@REV3", "Setup").empty());
        EXPECT_FALSE(Variable("system", "Sheet").empty());
        EXPECT_EQ(Variable("system", "\xE4\x1A").size(), 12u);
    }
}

// Guards the choices that need the calculator: the message shows and the
// Reset popup stays open (Cancel then ends it); nothing is deleted.
TEST_F(Fixture, ResetStorageNeedsTheCalculator) {
    PutFile("main.ZET\\abc.EZE", 700);
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    bool stillOpen = false;
    Command(kit, w, 1019,
            {Choose(ResetPopup::StorageId), Click(1002),
             [&stillOpen] {
                 stillOpen = dynamic_cast<ResetPopup*>(TopModal()) != nullptr;
                 Click(1003)();
             }});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(cFile_isExistEntry("main.ZET\\abc.EZE"), 1);
}

// Guards the user name: the characters a file name cannot hold are
// dropped, the two-byte x, y, z type plain letters, pasting does nothing,
// the field takes 79 characters; Set leaves the busy indicator off whether
// or not the drive takes the name.
TEST_F(Fixture, UserName) {
    kittest::Toolkit kit;
    auto* dialog = new QuandrelNameDialog();
    kit.pm->Add(dialog, 0);
    EXPECT_EQ(dialog->edit->maxLength, QuandrelNameDialog::kMaxName);
    kit.pm->MoveFocusTree(dialog->edit);
    for (unsigned short key : {(unsigned short)'a', (unsigned short)':', (unsigned short)'b', (unsigned short)0xEDB8,
                               (unsigned short)'?', (unsigned short)'|', (unsigned short)0xEDBA}) {
        KitMessage m(MsgKeyDown, dialog->edit);
        m.SetKeyMessage(key);
        dialog->edit->Message(m);
    }
    dialog->edit->Message(KitMessage(MsgPaste, dialog->edit));
    EXPECT_STREQ(dialog->edit->GetText(), "abxz");
    // Set closes the dialog, which then goes with the queue.
    dialog->Message(KitMessage(SignalType(QuandrelNameDialog::SetId), dialog));
    EXPECT_EQ(QD_GetCalcBusy(), 0);
    kit.queue->Flush();
}

// Guards the ending-screen popup: it opens on "Default" with
// "(Undefined)" as the second item; Set shows the calculator-only message
// and keeps it open; choosing a file and cancelling goes back to Default.
TEST_F(Fixture, EndingScreen) {
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    std::vector<std::string> items;
    short selected = -1;
    bool stillOpen = false;
    Command(kit, w, 1012,
            {[&] {
                 auto* popup = dynamic_cast<EndingScreenPopup*>(TopModal());
                 if (!popup) kittest::failOnIdle();
                 selected = popup->combo->GetSelectedIndex();
                 for (KitThing* c = popup->combo->first; c; c = c->next)
                     if (auto* p = dynamic_cast<KitComboBoxItemPrompt*>(c); p && p->GetText()) items.push_back(p->GetText());
                 Click(1002)();
             },
             Click(1002),  // the calculator-only message
             [&] {
                 auto* popup = dynamic_cast<EndingScreenPopup*>(TopModal());
                 stillOpen = popup != nullptr;
                 if (!popup) kittest::failOnIdle();
                 popup->combo->SetSelected(static_cast<short>(2));
                 sysapptest::Push(KitMessage(SignalType(EndingScreenPopup::ComboId, 13),
                                             popup, popup->combo, 4));
             },
             Click(1003),  // the file dialog
             [&] {
                 auto* popup = dynamic_cast<EndingScreenPopup*>(TopModal());
                 if (!popup) kittest::failOnIdle();
                 selected = popup->combo->GetSelectedIndex();
                 Click(1003)();
             }});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(selected, 0);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], "(Undefined)");
}

// A pen tap at the centre of button id of the topmost modal window.
Step Tap(unsigned short id) {
    return [id] { kittest::QueueTap(TopModal() ? TopModal()->Find(id, 1) : nullptr); };
}

// Whether every pixel of the picture but its clear colour stands on the
// screen, somewhere inside area.
bool ScreenShowsPicture(kittest::Toolkit& kit, const KitRect& area, const std::vector<unsigned short>& picture,
                        int width, int height, unsigned short clear) {
    for (int oy = area.top; oy + height - 1 <= area.bottom; ++oy)
        for (int ox = area.left; ox + width - 1 <= area.right; ++ox) {
            bool match = true;
            for (int y = 0; y < height && match; ++y)
                for (int x = 0; x < width && match; ++x) {
                    const unsigned short want = picture[static_cast<size_t>(y * width + x)];
                    match = want == clear || kit.At(ox + x, oy + y) == want;
                }
            if (match) return true;
        }
    return false;
}

// Guards View on "Default": the preview shows the built-in ending picture
// inside its dialog (it was drawn after the dialog's drawing had ended and
// never reached the screen), and OK goes back to the popup.
TEST_F(Fixture, EndingScreenViewShowsTheDefaultPicture) {
    kittest::Toolkit kit;
    SystemAppFrame* w = Start(kit);
    ASSERT_NE(w, nullptr);
    std::vector<unsigned short> picture(kEndingPictureBytes / 2);
    SetEndingScreenFile(picture.data(), 0, 0);
    const unsigned short clear = 1040;
    ASSERT_GT(std::count_if(picture.begin(), picture.end(), [](unsigned short p) { return p != clear && p != 0xFFFF; }),
              0);
    bool previewed = false, shown = false, backToPopup = false;
    Command(kit, w, 1012,
            {Tap(EndingScreenPopup::ViewId),
             [&] {
                 auto* view = dynamic_cast<ViewBitmapPOPUP*>(TopModal());
                 previewed = view != nullptr;
                 if (!view) kittest::failOnIdle();
                 shown = ScreenShowsPicture(kit, view->clientRect, picture, kEndingPictureWidth, kEndingPictureHeight,
                                            clear);
                 Tap(1002)();
             },
             [&] {
                 backToPopup = dynamic_cast<EndingScreenPopup*>(TopModal()) != nullptr;
                 Click(1003)();
             }});
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(shown) << "the default picture is not on the screen";
    EXPECT_TRUE(backToPopup);
}

} // namespace sysapp_popups_tests
