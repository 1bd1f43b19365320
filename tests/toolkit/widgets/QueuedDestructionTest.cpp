#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/widgets/KitInputStateContainer.h"
#include "toolkit/widgets/ProcessDestroyMessages.h"

namespace queued_destruction_tests {

// A widget that counts its deletions and ends the main loop on type 200.
class Mortal : public KitThing {
public:
    Mortal(int* deaths) : KitThing(KitRect(0, 0, 9, 9), 0, KitThing::BorderNone), deaths(deaths) {}
    ~Mortal() override { ++*deaths; }
    unsigned short Message(const KitMessage& m) override {
        if (m.type == 200) return MsgExit;
        return KitThing::Message(m);
    }
    int* deaths;
};

std::vector<unsigned short> QueuedTypes(kittest::Toolkit& kit) {
    std::vector<unsigned short> types;
    for (const KitMessage& m : kit.Drain()) types.push_back(m.type);
    return types;
}

// Guards widgets that asked to be destroyed outliving the main loop: both
// are deleted when it ends, one per pass, and other messages stay queued.
TEST(QueuedDestruction, DestroyRequestsAreCarriedOutWhenTheLoopEnds) {
    // Declared before the toolkit: widgets it still holds count their deaths
    // here when it goes.
    int deaths = 0;
    kittest::Toolkit kit;
    auto* first = new Mortal(&deaths);
    auto* second = new Mortal(&deaths);
    auto* stopper = new Mortal(&deaths);
    kit.pm->Add(first, 0);
    kit.pm->Add(second, 0);
    kit.pm->Add(stopper, 0);
    kit.Drain();
    KitMessage stop(200, stopper);
    kit.queue->Push(&stop);
    first->Destroy(first);
    second->Destroy(second);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(kit.pm->Execute(), MsgExit);
    EXPECT_EQ(deaths, 2);
    // The start message that Execute queued is still there; no destroy is.
    EXPECT_EQ(QueuedTypes(kit), std::vector<unsigned short>{MsgStart});
    EXPECT_EQ(ProcessDestroyMessages(), 0);
}

// Guards a destroy request without a widget being delivered (it names
// nothing to delete) or lost: it stays queued, in its place.
TEST(QueuedDestruction, RequestWithoutWidgetStaysQueued) {
    // Declared before the toolkit: widgets it still holds count their deaths
    // here when it goes.
    int deaths = 0;
    kittest::Toolkit kit;
    auto* doomed = new Mortal(&deaths);
    kit.pm->Add(doomed, 0);
    kit.Drain();
    KitMessage empty(MsgDestroy, kit.pm, nullptr);
    KitMessage redraw(MsgRedraw, kit.pm);
    kit.queue->Push(&empty);
    doomed->Destroy(doomed);
    kit.queue->Push(&redraw);
    EXPECT_EQ(ProcessDestroyMessages(), 0);
    EXPECT_EQ(deaths, 1);
    int destroys = 0, redraws = 0;
    for (const KitMessage& m : kit.Drain()) {
        destroys += m.type == MsgDestroy;
        redraws += m.type == MsgRedraw;
        if (m.type == MsgDestroy) { EXPECT_EQ(m.source, nullptr); }
    }
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(redraws, 1);
}

// A saved state whose restoring posts messages, after optionally
// dispatching everything queued first.
class NoisyState : public KitInputState {
public:
    NoisyState(int posts, bool flushFirst) : posts(posts), flushFirst(flushFirst) {}
    void Restore() override {
        KitMessageQueue* q = KitThing::MessageQueue();
        if (flushFirst) {
            KitMessage m;
            while (q->PopNoIdle(&m)) {
            }
        }
        for (int i = 0; i < posts; ++i) {
            KitMessage m(static_cast<unsigned short>(300 + i), KitThing::Presentation());
            q->Push(&m);
        }
    }
    int posts;
    bool flushFirst;
};

// Guards the quiet restore dropping the wrong messages: exactly those the
// restoring added go, whether the queue was empty, held messages, or was
// emptied by the restoring (so that freed records come back for the new
// messages, the one that was last among them included).
TEST(QuietRestore, DropsExactlyWhatTheRestoreQueued) {
    struct Case {
        int before;
        int posts;
        bool flush;
        std::vector<unsigned short> left;
    };
    const std::vector<Case> cases = {
        {0, 2, false, {}},
        {2, 1, false, {MsgRedraw, MsgRedraw}},
        {2, 0, false, {MsgRedraw, MsgRedraw}},
        // 60 posts run through every record of the pool at least once.
        {2, 60, true, {}},
        {0, 60, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " queued, " << c.posts << " posted");
        kittest::Toolkit kit;
        for (int i = 0; i < c.before; ++i) {
            KitMessage m(MsgRedraw, kit.pm);
            kit.queue->Push(&m);
        }
        KitInputStateContainer holder;
        holder.state = new NoisyState(c.posts, c.flush);
        holder.RestoreStateNoMessages();
        EXPECT_EQ(QueuedTypes(kit), c.left);
    }
}

// Guards restoring without a saved state touching the queue.
TEST(QuietRestore, NothingSavedLeavesTheQueue) {
    kittest::Toolkit kit;
    KitMessage m(MsgRedraw, kit.pm);
    kit.queue->Push(&m);
    KitInputStateContainer holder;
    holder.RestoreStateNoMessages();
    EXPECT_EQ(QueuedTypes(kit), std::vector<unsigned short>{MsgRedraw});
}

} // namespace queued_destruction_tests
