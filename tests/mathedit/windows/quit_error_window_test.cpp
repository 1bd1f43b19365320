#include <gtest/gtest.h>

#include <string>

#include "mathedit/windows/QDDialog.h"
#include "mathedit/windows/QuitErrorWindow.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace quiterrorwindow_tests {

// What the user does once the warning is up: a key, or the pen on a button.
struct Action {
    bool pen = false;
    unsigned short value = 0;  // the key, or the button id
};

Action gAction;
std::string gShown;
std::string gMemLabel;
int gIdleCalls = 0;

KitDialog* OpenDialog() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeDialog) return static_cast<KitDialog*>(c);
    return nullptr;
}

// The idle handler of the modal run: the warning is up once the queue is
// empty; record what it shows and post the user's answer once.
void User() {
    if (++gIdleCalls > 1) kittest::failOnIdle();
    KitDialog* d = OpenDialog();
    if (!d) kittest::failOnIdle();
    for (KitThing* c = d->first; c; c = c->next)
        if (c->type == KitTextBox::TypeTextBox) gShown = static_cast<KitTextBox*>(c)->GetText();
    if (auto* mem = dynamic_cast<KitTextButton*>(d->Find(1008, 0))) gMemLabel = mem->GetText();
    KitMessageQueue* q = KitThing::MessageQueue();
    if (!gAction.pen) {
        KitMessage k = widgettest::KeyMessage(gAction.value);
        q->Push(&k);
        return;
    }
    KitThing* button = d->Find(gAction.value, 0);
    if (!button) kittest::failOnIdle();
    const KitPoint c = button->fullRect.Center();
    for (unsigned short type : {(unsigned short)MsgPointerDown, (unsigned short)MsgPointerUp}) {
        KitMessage m = kittest::Pen(type, c.x, c.y);
        q->Push(&m);
    }
}

struct QuitKit : widgettest::WidgetKit {
    QuitKit() : language(Qd_GetLangNo()) {
        Qd_SetLangNo(1);
        SetKitIdleHandler(User);
    }
    ~QuitKit() { Qd_SetLangNo(language); }
    int language;
};

// Guards the warning on leaving: its text names the error (an unknown one as
// insufficient memory) with the advice appended, MEM is labelled, and OK,
// MEM and Cancel each end the run with their own id and leave nothing up.
TEST(QuitErrorWindow, ShowsTheErrorAndAnswersTheButton) {
    QuitKit kit;
    const std::string advice = GetLangText(2207);
    int known = FileErrorToLangNo(4);
    if (known == 415) known = 353;
    const struct {
        int code;
        Action action;
        int answer;
        std::string shown;
    } cases[] = {
        {0, {false, 13}, 1002, std::string("Insufficient Memory") + advice},
        {-1, {false, 27}, 1003, std::string("Insufficient Memory") + advice},
        {9999, {true, 1008}, 1008, std::string("Insufficient Memory") + advice},
        {4, {true, 1002}, 1002, std::string(GetLangText(known)) + advice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        gAction = c.action;
        gShown.clear();
        gMemLabel.clear();
        gIdleCalls = 0;
        EXPECT_EQ(QuitErrorWindow(c.code), c.answer);
        EXPECT_EQ(gIdleCalls, 1);
        EXPECT_EQ(gShown, c.shown);
        EXPECT_EQ(gMemLabel, "MEM");
        EXPECT_EQ(OpenDialog(), nullptr);
        for (const KitMessage& m : kit.Drain()) EXPECT_LT(m.type, 128) << "a signal is left";
    }
    EXPECT_NE(advice.find("Cannot save changes."), std::string::npos);
}

}  // namespace quiterrorwindow_tests
