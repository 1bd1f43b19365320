#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace errorwindowqueue_tests {

// How the user closes the open box, always by posting into the queue the
// modal run reads: a key, a pen press and release on a button, the signal
// that button would post, or a pen on the title's close button.
enum class Close { Key, Pen, Signal, Title };

struct Action {
    Close how = Close::Key;
    unsigned short value = 0;  // the key, or the button id
};

Action gAction;
std::string gShown;
int gIdleCalls = 0;

KitMessageWindow* OpenBox() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeMessageWindow) return static_cast<KitMessageWindow*>(c);
    return nullptr;
}

// The idle handler of the modal run: once the queue is empty the box is up;
// record its text and post the closing input once.
void User() {
    if (++gIdleCalls > 1) kittest::failOnIdle();
    KitMessageWindow* box = OpenBox();
    if (!box) kittest::failOnIdle();
    const char* text = box->text2Box ? box->text2Box->GetText() : box->GetText();
    gShown = text ? text : "";
    KitMessageQueue* q = KitThing::MessageQueue();
    if (gAction.how == Close::Key) {
        KitMessage k = widgettest::KeyMessage(gAction.value);
        q->Push(&k);
        return;
    }
    KitThing* button = gAction.how == Close::Title ? (box->title ? (KitThing*)box->title->closeButton : nullptr)
                                                   : box->Find(gAction.value, 1);
    if (!button) kittest::failOnIdle();
    if (gAction.how == Close::Signal) {
        // Exactly what the button posts: its signal 8 with its id as data.
        KitMessage s(SignalType(gAction.value, 8), box, button, gAction.value);
        q->Push(&s);
        return;
    }
    const KitPoint c = button->fullRect.Center();
    for (unsigned short type : {(unsigned short)MsgPointerDown, (unsigned short)MsgPointerUp}) {
        KitMessage m = kittest::Pen(type, c.x, c.y);
        q->Push(&m);
    }
}

struct QueueKit : widgettest::WidgetKit {
    QueueKit() : language(Qd_GetLangNo()) {
        Qd_SetLangNo(1);
        SetKitIdleHandler(User);
    }
    ~QueueKit() { Qd_SetLangNo(language); }
    int language;
};

// Guards the error windows of a running calculator against input that never
// reaches them or ends the wrong way: Enter, Esc, a pen on a button and a
// button's posted signal all travel through the real queue, end the modal
// run with that button's id, and leave no box on the screen, no signal in
// the queue and no reentry guard set (the next error shows again).
TEST(ErrorWindowQueue, PostedInputClosesTheBoxWithItsAnswer) {
    QueueKit kit;
    struct Case {
        const char* name;
        int (*run)();
        Action action;
        int answer;
        const char* shown;
    };
    const Case cases[] = {
        {"ErrWin Enter", [] { return ErrWin(44, 0); }, {Close::Key, 13}, 1002, "Division by 0"},
        {"ErrWin pen on OK", [] { return ErrWin(16, 0); }, {Close::Pen, 1002}, 1002, "Domain"},
        {"ErrWin OK signal", [] { return ErrWin(3, 0); }, {Close::Signal, 1002}, 1002, "Exception Error Occurred."},
        {"ErrWin pen on Goto", [] { return ErrWin(44, 1); }, {Close::Pen, 1024}, 1024, "Division by 0"},
        {"ErrWin Goto, Enter", [] { return ErrWin(44, 1); }, {Close::Key, 13}, 1002, "Division by 0"},
        {"sideways Enter", [] { return SidewayErrWin(1); }, {Close::Key, 13}, 1002, "Can't Rotate"},
        {"no text, signal", [] { return ErrorWindow("ERROR!", nullptr, true); }, {Close::Signal, 1002}, 1002,
         "Exception Error Occurred."},
        {"sized box Enter", [] { return ErrorWindow("ERROR!", "Not Found", false); }, {Close::Key, 13}, 1002,
         "Not Found"},
        {"confirm Esc", [] { return ConfirmationWindow("Delete", "Sure?"); }, {Close::Key, 27}, 1003, "Sure?"},
        {"confirm Cancel signal", [] { return ConfirmationWindow("Delete", "Sure?"); }, {Close::Signal, 1003},
         1003, "Sure?"},
        // The title's close button answers 1000 and the run ends; it used to
        // delete the box under its own run, which then never ended.
        {"sized box title close", [] { return ErrorWindow("ERROR!", "Not Found", false); }, {Close::Title, 0},
         1000, "Not Found"},
        {"confirm title close", [] { return ConfirmationWindow("Delete", "Sure?"); }, {Close::Title, 0}, 1000,
         "Sure?"},
    };
    for (const Case& c : cases) {
        gAction = c.action;
        gShown.clear();
        gIdleCalls = 0;
        EXPECT_EQ(c.run(), c.answer) << c.name;
        EXPECT_EQ(gIdleCalls, 1) << c.name;
        EXPECT_EQ(gShown, c.shown) << c.name;
        EXPECT_EQ(OpenBox(), nullptr) << c.name;
        for (const KitMessage& m : kit.Drain()) EXPECT_LT(m.type, 128) << c.name << ": a signal is left";
    }
}

}  // namespace errorwindowqueue_tests
