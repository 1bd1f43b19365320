#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/ProcessDestroyMessages.h"

namespace kitmodalrun_tests {

using kittest::Toolkit;

// A window that tells when it is deleted.
class Watched : public KitWindow {
public:
    Watched(const KitRect& r, bool* gone) : KitWindow(r, KitThing::BorderThin), deleted(gone) {}
    ~Watched() override { *deleted = true; }
    bool* deleted;
};

// An application frame: a close destroys it, as the quit closes the
// running application's frame.
class Frame : public Watched {
public:
    using Watched::Watched;
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgClose) {
            Destroy(this);
            return 0;
        }
        return KitWindow::Message(m);
    }
};

// A window closed without answering the run, whose deletion closes another
// (the running box): a run that held the deletion back would wait for ever.
class Closer : public Frame {
public:
    using Frame::Frame;
    ~Closer() override {
        if (!closes || !MessageQueue()) return;
        KitMessage close(MsgClose, closes, closes);
        MessageQueue()->Push(&close);
    }
    KitThing* closes = nullptr;
};

enum class Trigger { QueuedBefore, DuringRun, InsideADialog, None };

// A drawing window inside the frame: its key opens an error box and then
// goes on with its own fields, as a drawing that meets an error does.
class Caller : public Watched {
public:
    Caller(const KitRect& r, bool* gone, bool* boxGone) : Watched(r, gone), boxDeleted(boxGone) {
        status |= StatusAcceptsFocus;
    }
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgModalStart && trigger == Trigger::DuringRun) {
            KitMessage quit(MsgQuit);
            MessageQueue()->Push(&quit);
        }
        // Inside the dialog's run, a key on this window opens the box.
        if (m.type == MsgModalStart && trigger == Trigger::InsideADialog && !dialogOpen) {
            dialogOpen = true;
            KitMessage key(MsgKeyDown, this);
            key.data = 'b';
            MessageQueue()->Push(&key);
        }
        if (m.type == MsgModalStart && closeDuringRun) {
            closeDuringRun->closes = m.source;
            KitMessage close(MsgClose, closeDuringRun, closeDuringRun);
            MessageQueue()->Push(&close);
        }
        if (m.type != MsgKeyDown) return Watched::Message(m);
        if (trigger == Trigger::InsideADialog && m.data != 'b') {
            auto* dialog = new Watched(KitRect(20, 100, 299, 400), dialogDeleted);
            dialog->Execute();
            ranOn = ranOn && !*deleted;
            if (ranOn && parent) afterwards = parent->clientRect.Overlap(fullRect);
            return 0;
        }
        if (trigger == Trigger::QueuedBefore || trigger == Trigger::InsideADialog) {
            KitMessage quit(MsgQuit);
            MessageQueue()->Push(&quit);
        }
        auto* box = new Watched(KitRect(40, 150, 279, 300), boxDeleted);
        answer = box->Execute();
        ranOn = !*deleted;
        // What a drawing reads next: its own place and its frame's.
        if (ranOn && parent) afterwards = parent->clientRect.Overlap(fullRect);
        return 0;
    }
    Trigger trigger = Trigger::None;
    Closer* closeDuringRun = nullptr;
    unsigned short answer = 0;
    bool ranOn = false;
    bool afterwards = false;
    bool dialogOpen = false;
    bool* boxDeleted;
    bool* dialogDeleted = nullptr;
};

// The rest of the program's end, as its main loop goes on once the box's
// caller has returned: the stopped queue closes what is left, and the
// destructions still queued are delivered last.
void endProgram(Toolkit& kit) {
    for (int i = 0; i < 20; ++i) {
        KitMessage m;
        kit.queue->Pop(&m);
        if (kit.pm->DispatchMessage(kit.pm, &m) == MsgExit) break;
    }
    ProcessDestroyMessages();
}

// Guards the end of the program (or an application switch) while an error
// box runs over a window that opened it: the quit closes the application
// frame, yet the frame and the window stay alive until the box has
// returned to its caller; then the queue still holds their destruction, so
// the program's end deletes frame, window and box. Whether the box flushed
// the quit on opening or met it in its loop makes no difference, nor does
// a dialog's run around the box (the box hands the held deletion to it).
TEST(KitModalRun, QuitWhileABoxRunsKeepsTheCallersWindowUntilTheBoxReturns) {
    const struct {
        Trigger trigger;
        const char* name;
    } cases[] = {{Trigger::QueuedBefore, "quit queued before the box"},
                 {Trigger::DuringRun, "quit during the box's run"},
                 {Trigger::InsideADialog, "box opened inside a dialog's run"}};
    for (const auto& c : cases) {
        const Trigger trigger = c.trigger;
        SCOPED_TRACE(c.name);
        bool frameGone = false, callerGone = false, boxGone = false, dialogGone = false;
        Toolkit kit;
        auto* frame = new Frame(KitRect(0, 0, 319, 527), &frameGone);
        auto* caller = new Caller(KitRect(0, 20, 319, 527), &callerGone, &boxGone);
        frame->Add(caller, 0);
        kit.pm->Add(frame, 0);
        kit.queue->Flush();
        ASSERT_EQ(kit.pm->inputThing, caller);
        caller->trigger = trigger;
        caller->dialogDeleted = &dialogGone;

        KitMessage key(MsgKeyDown, caller);
        key.data = 0x0D;
        kit.pm->DispatchMessage(kit.pm, &key);

        EXPECT_TRUE(caller->ranOn);
        EXPECT_TRUE(caller->afterwards);
        EXPECT_FALSE(frameGone);
        EXPECT_FALSE(callerGone);
        EXPECT_TRUE(kit.queue->IsStopped());

        endProgram(kit);
        EXPECT_TRUE(frameGone);
        EXPECT_TRUE(callerGone);
        EXPECT_TRUE(boxGone);
        EXPECT_EQ(dialogGone, trigger == Trigger::InsideADialog);
        EXPECT_EQ(kit.pm->first, nullptr);
    }
}

// Guards the ordinary run: while the program goes on, a window closed
// during a box's run is deleted in the run, not held back until it returns.
TEST(KitModalRun, AWindowClosedDuringAnOrdinaryRunGoesAtOnce) {
    bool frameGone = false, callerGone = false, boxGone = false, otherGone = false;
    Toolkit kit;
    auto* frame = new Frame(KitRect(0, 0, 319, 527), &frameGone);
    auto* caller = new Caller(KitRect(0, 20, 319, 300), &callerGone, &boxGone);
    auto* other = new Closer(KitRect(0, 301, 319, 527), &otherGone);
    frame->Add(other, 0);
    frame->Add(caller, 0);
    kit.pm->Add(frame, 0);
    kit.queue->Flush();
    ASSERT_EQ(kit.pm->inputThing, caller);
    caller->closeDuringRun = other;

    KitMessage key(MsgKeyDown, caller);
    key.data = 0x0D;
    kit.pm->DispatchMessage(kit.pm, &key);
    EXPECT_EQ(caller->answer, 1000);
    EXPECT_TRUE(otherGone);
    EXPECT_FALSE(callerGone);
    EXPECT_FALSE(frameGone);
    ProcessDestroyMessages();
    EXPECT_TRUE(boxGone);
}

}  // namespace kitmodalrun_tests
