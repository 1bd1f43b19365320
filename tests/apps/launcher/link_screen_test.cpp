#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/launcher/AppStartFunctions.h"
#include "apps/launcher/ExamPopup.h"
#include "apps/launcher/LinkMainModule.h"
#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDSetupDialogs.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitSignal.h"

namespace link_screen_tests {

// Answers the modal windows as they come up: each time the queue runs dry
// the topmost dialog or message window is noted and its next button in the
// script is tapped (OK for message windows).
struct ModalUser {
    struct Seen {
        unsigned char type;
        bool hasCancel;
        std::string firstLine;
    };
    static inline std::vector<unsigned short> script;
    static inline std::vector<Seen> seen;

    static void Answer() {
        KitThing* top = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
            if (c->type == KitThing::TypeDialog || c->type == KitThing::TypeMessageWindow) top = c;
        if (!top) kittest::failOnIdle();
        std::string text;
        if (auto* popup = dynamic_cast<ExamPopup*>(top))
            if (popup->textBox && popup->textBox->GetText()) text = popup->textBox->GetText();
        seen.push_back({top->type, top->Find(1003, 1) != nullptr, text.substr(0, text.find('\r'))});
        unsigned short id = 1002;
        if (top->type == KitThing::TypeDialog) {
            if (script.empty()) kittest::failOnIdle();
            id = script.front();
            script.erase(script.begin());
        }
        KitThing* b = top->Find(id, 1);
        if (!b) kittest::failOnIdle();
        const KitPoint c = b->fullRect.Center();
        for (unsigned short type : {(unsigned short)MsgPointerDown, (unsigned short)MsgPointerUp}) {
            KitMessage m(type);
            m.point = c;
            KitThing::MessageQueue()->Push(&m);
        }
    }
};

struct LinkScreen : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        for (int f = 46; f <= 49; ++f) saved[f - 46] = GetGSETUP_FLAG(f);
        ModalUser::script.clear();
        ModalUser::seen.clear();
    }
    void TearDown() override {
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        for (int f = 46; f <= 49; ++f) SetGSETUP_FLAG(f, saved[f - 46]);
        SetSetupDialogRunner(nullptr);
        BMCSFreeBlock();
    }
    static void Flags(int capture, int cable, int speed, int wakeup) {
        SetGSETUP_FLAG(46, capture);
        SetGSETUP_FLAG(47, cable);
        SetGSETUP_FLAG(48, speed);
        SetGSETUP_FLAG(49, wakeup);
    }
    static LinkMainModule* Start(kittest::Toolkit& kit) {
        KitAppInitialize_COMM(kit.pm);
        for (KitThing* c = kit.pm->first; c; c = c->next)
            if (auto* f = dynamic_cast<LinkAPPFrame*>(c)) return f->Module();
        return nullptr;
    }
    static std::string Text(const KitPrompt* p) { return p->GetText() ? p->GetText() : ""; }
    static std::vector<std::string> Lines(LinkMainModule* w) {
        return {Text(w->headingPrompt), Text(w->cablePrompt), Text(w->speedPrompt), Text(w->wakeupPrompt)};
    }
    static void Command(kittest::Toolkit& kit, LinkMainModule* w, unsigned short id) {
        SetKitIdleHandler(ModalUser::Answer);
        w->Message(KitMessage(SignalType(id, 8), w));
        SetKitIdleHandler(kittest::failOnIdle);
        kit.Drain();
    }
    int saved[4] = {};
};

// Guards the status lines: by cable type the speed or the wake-up line is
// left out, and out-of-range flags are put right in the flags themselves.
TEST_F(LinkScreen, LinesFollowTheCommunicationFlags) {
    struct Case {
        int cable, speed, wakeup;
        std::vector<std::string> lines;
        int cableAfter, wakeupAfter;
    };
    const std::vector<Case> cases = {
        {2, 1, 0, {"Current Setting:", "USB cable", "", "Wakeup Disabled"}, 2, 0},
        {1, 1, 1, {"Current Setting:", "Serial cable", "38400 bps", ""}, 1, 1},
        {0, 0, 1, {"Current Setting:", "3pin cable", "9600 bps", "Wakeup Enabled"}, 0, 1},
        {7, 0, 5, {"Current Setting:", "USB cable", "", "Wakeup Enabled"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cable);
        kittest::Toolkit kit;
        Flags(3, c.cable, c.speed, c.wakeup);
        LinkMainModule* w = Start(kit);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Lines(w), c.lines);
        EXPECT_EQ(GetGSETUP_FLAG(46), 0);
        EXPECT_EQ(GetGSETUP_FLAG(47), c.cableAfter);
        EXPECT_EQ(GetGSETUP_FLAG(49), c.wakeupAfter);
        EXPECT_FALSE(w->firstShow);
        EXPECT_EQ(w->headingPrompt->fullRect, KitRect(4, 74, 310, 92));
        EXPECT_EQ(w->wakeupPrompt->fullRect, KitRect(20, 134, 310, 152));
        kit.Drain();
    }
}

// Guards the start: the frame over the whole screen holds the status
// window over the full application area with the link menus, the toolbar
// buttons and the "Data Communication" status field.
TEST_F(LinkScreen, StartsTheStatusScreen) {
    kittest::Toolkit kit;
    Flags(0, 0, 2, 1);
    LinkMainModule* w = Start(kit);
    ASSERT_NE(w, nullptr);
    auto* frame = dynamic_cast<LinkAPPFrame*>(w->mainFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->fullRect, KitRect(0, 0, 319, 527));
    EXPECT_EQ(frame->BaseWindow(), w);
    EXPECT_EQ(w->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(Lines(w)[2], "115200 bps");
    const KitMenuDescriptionML* bar = w->GetMenuDescriptionML();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar[0].textNumber, 939u);
    EXPECT_EQ(bar[2].textNumber, 3195u);
    std::vector<unsigned> linkIds;
    for (const KitMenuDescriptionML* r = bar[0].subMenu; r->idStyle; ++r) linkIds.push_back(KitMenuRecordId(r->idStyle));
    EXPECT_EQ(linkIds, (std::vector<unsigned>{4007, 0, 3400, 3300}));
    EXPECT_EQ(w->transmitButton->id, 3300);
    EXPECT_EQ(w->receiveButton->id, 3400);
    EXPECT_EQ(w->variableButton->id, 1904);
    LinkAplStatusBar bar2;
    ASSERT_NE(bar2.GetPrompt(1), nullptr);
    EXPECT_STREQ(bar2.GetPrompt(1)->GetText(), "Data Communication");
    kit.Drain();
}

// Guards against blank toolbar buttons: each of the three draws a picture
// of its own over the toolbar face, unlike a button without one.
TEST_F(LinkScreen, ToolbarButtonsShowTheirPictures) {
    kittest::Toolkit kit;
    Flags(0, 2, 1, 0);
    LinkMainModule* w = Start(kit);
    ASSERT_NE(w, nullptr);
    // The buttons go into a strip of the test's own, beside a button
    // without a picture, and back to the window afterwards.
    KitBitmapButton* buttons[] = {w->transmitButton, w->receiveButton, w->variableButton};
    for (KitBitmapButton* b : buttons)
        if (b->parent) b->parent->Remove(b, 0);
    KitThing* ownStrip = w->uiWindow;
    auto* strip = new QDResizableTabbedWindow(KitRect(0, 0, 319, 35));
    w->uiWindow = strip;
    w->AddUI();
    KitRect r = GetToolbarButtonRect();
    auto* blank = new KitBitmapButton(r, nullptr, 9, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    strip->AddToolbarButton(blank, 0);
    kit.pm->Add(strip, 0);
    kit.screen->GenerateViewportList(kit.pm);
    kit.Begin();
    strip->Draw();
    kit.End();

    auto pixels = [&](const KitThing* b) {
        std::vector<uint16_t> out;
        for (int y = b->fullRect.top; y <= b->fullRect.bottom; ++y)
            for (int x = b->fullRect.left; x <= b->fullRect.right; ++x) out.push_back(kit.At(x, y));
        return out;
    };
    const std::vector<uint16_t> face = pixels(blank);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(buttons[i]->parent, nullptr) << i;
        EXPECT_NE(pixels(buttons[i]), face) << "button " << i << " is blank";
        for (size_t j = i + 1; j < 3; ++j) EXPECT_NE(pixels(buttons[i]), pixels(buttons[j])) << i << " and " << j;
    }
    kit.pm->Remove(strip, 0);
    for (KitBitmapButton* b : buttons) b->parent->Remove(b, 0);
    w->uiWindow = ownStrip;
    delete strip;
    kit.Drain();
}

// Guards the exam walk-through: OK twice ends with the hardware-only
// message; Cancel at either dialog ends without it; Help has OK only;
// transfers answer with the message at once.
TEST_F(LinkScreen, ExamMenuWalksThroughItsDialogs) {
    struct Case {
        unsigned short command;
        std::vector<unsigned short> answers;
        std::vector<unsigned char> shown;
    };
    const unsigned char D = KitThing::TypeDialog, M = KitThing::TypeMessageWindow;
    const std::vector<Case> cases = {
        {LinkCmdEnterExam, {1002, 1002}, {D, D, M}},
        {LinkCmdEnterExam, {1003}, {D}},
        {LinkCmdEnterExam, {1002, 1003}, {D, D}},
        {LinkCmdUnlockExam, {1002}, {D, M}},
        {LinkCmdUnlockExam, {1003}, {D}},
        {LinkCmdExamHelp, {1002}, {D}},
        {LinkCmdTransmit, {}, {M}},
        {LinkCmdReceive, {}, {M}},
        {LinkCmdOSUpdate, {}, {M}},
        {LinkCmdNothing, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " answered " << c.answers.size());
        kittest::Toolkit kit;
        LinkMainModule* w = Start(kit);
        kit.Drain();
        ModalUser::seen.clear();
        ModalUser::script = c.answers;
        Command(kit, w, c.command);
        std::vector<unsigned char> types;
        for (const auto& s : ModalUser::seen) types.push_back(s.type);
        EXPECT_EQ(types, c.shown);
        EXPECT_TRUE(ModalUser::script.empty());
        if (c.command == LinkCmdExamHelp) { EXPECT_FALSE(ModalUser::seen[0].hasCancel); }
        if (c.command == LinkCmdEnterExam) {
            EXPECT_TRUE(ModalUser::seen[0].hasCancel);
            EXPECT_EQ(ModalUser::seen[0].firstLine, "Enter Exam Mode?");
        }
    }
}

// Guards the set-up command: the dialog runs, and the redraw after it
// shows what it changed (USB: no speed line).
TEST_F(LinkScreen, SetupChangesShowAtTheRedraw) {
    kittest::Toolkit kit;
    Flags(0, 0, 1, 1);
    LinkMainModule* w = Start(kit);
    EXPECT_EQ(Lines(w)[2], "38400 bps");
    SetSetupDialogRunner([](unsigned short command) {
        EXPECT_EQ(command, 1912);
        SetGSETUP_FLAG(47, 2);
        return 1002;
    });
    Command(kit, w, LinkCmdSetup);
    EXPECT_EQ(Lines(w)[1], "USB cable");
    EXPECT_EQ(Lines(w)[2], "");
    EXPECT_EQ(Lines(w)[3], "Wakeup Enabled");
}

// Guards the exam dialog layout: a text longer than its window grows the
// text box to all its lines; the warning form starts the text lower.
TEST_F(LinkScreen, ExamDialogTextGrowsToItsLines) {
    kittest::Toolkit kit;
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "line\r\n";
    ExamPopup popup(2, 0, "T", longText.c_str(), 1);
    ASSERT_NE(popup.textBox, nullptr);
    EXPECT_EQ(popup.textBox->fullRect.Height(),
              popup.textBox->lineCount * popup.textBox->lineHeight + 5 + 1);
    EXPECT_EQ(popup.textWindow->fullRect.top, popup.clientRect.top + 10);
    EXPECT_EQ(popup.Find(1003, 1), nullptr);
    ExamPopupWarning warning(3, 0, "T", "short", 0);
    EXPECT_EQ(warning.textWindow->fullRect.top, warning.clientRect.top + 90);
    EXPECT_NE(warning.Find(1003, 1), nullptr);
}

} // namespace link_screen_tests
