// The one-line input popup of Main's interactive commands: its layout on the
// 320 x 528 screen and in the middle of larger ones, and the keys that end
// it as OK or Cancel would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MainTestSupport.h"
#include "apps/main/VerifyInputPopup.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace verify_input_popup_test {

using maintest::MainTest;

bool Same(const KitRect& a, const KitRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

KitThing* ChildOfType(KitThing* parent, unsigned char type) {
    for (KitThing* c = parent->first; c; c = c->next)
        if (c->type == type) return c;
    return nullptr;
}

class VerifyInputPopupTest : public MainTest {
protected:
    void TearDown() override {
        KitSetVirtualSize(320, 528);
        SetKitIdleHandler(nullptr);
        MainTest::TearDown();
    }
};

// Without a prompt the field sits higher; with one the prompt's text is
// the message asked for. A larger upright screen moves all of it by half
// the difference, a smaller one never moves it off the top or left.
TEST_F(VerifyInputPopupTest, TheLayoutFollowsThePromptAndTheScreenSize) {
    struct Case {
        int width, height;
        int prompt;
        short dx, dy;
    };
    const Case cases[] = {
        {320, 528, -1, 0, 0}, {320, 528, 1410, 0, 0}, {420, 628, -1, 50, 50},
        {321, 529, 1410, 0, 0}, {640, 400, -1, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.prompt));
        KitSetVirtualSize(c.width, c.height);
        ASSERT_FALSE(IsSideway());
        VerifyInputPopup popup("Title", c.prompt);
        EXPECT_TRUE(Same(popup.fullRect, KitRect(3 + c.dx, c.dy, 316 + c.dx, 132 + c.dy)));
        const short fieldTop = static_cast<short>((c.prompt >= 0 ? 60 : 52) + c.dy);
        ASSERT_NE(popup.field, nullptr);
        EXPECT_TRUE(Same(popup.field->fullRect, KitRect(16 + c.dx, fieldTop, 298 + c.dx, fieldTop + 25)));
        EXPECT_EQ(popup.field->id, 800);
        EXPECT_EQ(popup.field->maxLength, 1365);
        auto* prompt = static_cast<KitPrompt*>(ChildOfType(&popup, KitPrompt::TypePrompt));
        if (c.prompt < 0) {
            EXPECT_EQ(prompt, nullptr);
        } else {
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(std::string(prompt->GetText()), "Math Expression");
            EXPECT_EQ(prompt->fullRect.left, 24 + c.dx);
            EXPECT_EQ(prompt->fullRect.top, 38 + c.dy);
        }
        KitThing* ok = popup.Find(1002, 1);
        KitThing* cancel = popup.Find(1003, 1);
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->fullRect.left, popup.clientRect.left + 5);
        EXPECT_EQ(cancel->fullRect.left, popup.clientRect.right - 100);
        EXPECT_EQ(ok->fullRect.top, popup.clientRect.bottom - 40);
        EXPECT_EQ(ok->status & 64, 0);
        EXPECT_EQ(cancel->status & 64, 0);
    }
}

// EXE in the field ends the run as OK does, with the text typed; the
// keypad's cancel ends it as Cancel does.
TEST_F(VerifyInputPopupTest, ExeInTheFieldIsOkAndTheKeypadCancelIsCancel) {
    struct Case {
        unsigned short message, data;
        const char* typed;
        int result;
    };
    const Case cases[] = {{SignalType(800, 13), 800, "x^2+1", 1002},
                          {SignalType(800, 13), 800, "", 1002},
                          {SignalType(1021), 1021, "y", 1003},
                          {SignalType(1003), 1003, "y", 1003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        static const Case* now;
        static VerifyInputPopup* open;
        now = &c;
        auto popup = std::make_unique<VerifyInputPopup>("Title", -1);
        open = popup.get();
        SetKitIdleHandler([] {
            open->field->DataSet(now->typed);
            KitMessage m(now->message, open, open->field, now->data);
            KitThing::MessageQueue()->Push(&m);
            SetKitIdleHandler(kittest::failOnIdle);
        });
        EXPECT_EQ(popup->ExecuteFlush(true, false), c.result);
        EXPECT_EQ(std::string(popup->GetString().Text()), c.typed);
        SetKitIdleHandler(nullptr);
    }
}

} // namespace verify_input_popup_test
