#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "KitTestSupport.h"
#include "toolkit/kit/KitTypeAndSourceVisitor.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace kitmessagequeue_tests {

using kittest::Recorder;
using kittest::Toolkit;

KitMessage Msg(unsigned short type, KitThing* target = nullptr, unsigned short data = 0) {
    return KitMessage(type, target, nullptr, data);
}

TEST(KitMessage, KeysAndSignals) {
    KitMessage m;
    m.SetKeyMessage(3, 0x41);
    EXPECT_EQ(m.data, 0x41);
    EXPECT_EQ((uint32_t)m.number, 0x00410003u);
    m.SetKeyMessage(0x30);
    EXPECT_EQ((uint32_t)m.number, 0x00300000u);

    unsigned short id = 0, n = 0;
    EXPECT_EQ(SeparateSignal(127, id, n), 0);
    EXPECT_EQ(SeparateSignal(16552, id, n), 1);
    EXPECT_EQ(id, 1026);
    EXPECT_EQ(n, 8);
    EXPECT_TRUE(IsExtendedKey(600));
    EXPECT_TRUE(IsExtendedKey(661));
    EXPECT_FALSE(IsExtendedKey(662));
    EXPECT_FALSE(IsExtendedKey(599));
}

TEST(KitMessageQueue, PoolGrowsByBlocksAndShrinksWhenEmpty) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    EXPECT_EQ(q.BlockCount(), 1);
    EXPECT_EQ(q.FreeCount(), 40);
    for (int i = 0; i < 41; ++i) {
        KitMessage m = Msg(100, nullptr, (unsigned short)i);
        q.Push(&m);
    }
    EXPECT_EQ(q.BlockCount(), 2);
    EXPECT_EQ(q.QueuedCount(), 41);
    KitMessage out;
    for (int i = 0; i < 41; ++i) {
        q.Pop(&out);
        EXPECT_EQ(out.data, i);
        EXPECT_EQ(out.next, nullptr);
    }
    q.SetStopped(1);  // an empty stopped queue answers at once
    q.Pop(&out);
    EXPECT_EQ(out.type, MsgQueueStopped);
    EXPECT_EQ(q.BlockCount(), 1);
    EXPECT_EQ(q.FreeCount(), 40);
}

TEST(KitMessageQueue, StoppedQueueYieldsQueueStoppedWithoutIdling) {
    Toolkit kit;  // idling would fail the test
    kit.queue->SetStopped(1);
    KitMessage out;
    out.target = kit.pm;
    out.data = 7;
    out.rect = KitRect(1, 2, 3, 4);
    kit.queue->Pop(&out);
    EXPECT_EQ(out.type, MsgQueueStopped);
    EXPECT_EQ(out.data, 0);
    EXPECT_EQ(out.target, nullptr);
    EXPECT_EQ(out.source, nullptr);
    EXPECT_EQ(out.rect, KitRect(1, 2, 3, 4));  // the union is left as it was
}

TEST(KitMessageQueue, FoldingKeepsOneRequest) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    Recorder a(KitRect(0, 0, 9, 9)), b(KitRect(0, 0, 9, 9));
    KitMessage r1 = Msg(MsgRedraw, &a), other = Msg(MsgRedraw, &b), mid = Msg(99), r2 = Msg(MsgRedraw, &a, 5);
    q.FoldEnd(&r1);
    q.Push(&other);
    q.Push(&mid);
    q.FoldEnd(&r2);  // data is not compared: the first request goes
    auto all = kit.Drain();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].target, &b);
    EXPECT_EQ(all[1].type, 99);
    EXPECT_EQ(all[2].target, &a);
    EXPECT_EQ(all[2].data, 5);

    KitMessage f1 = Msg(77, &a, 1), f2 = Msg(78), f3 = Msg(77, &a, 1), f4 = Msg(77, &a, 2);
    f1.source = &b;
    f1.number = 10;
    f3.number = 20;
    q.Fold(&f1);
    q.Push(&f2);
    q.Fold(&f3);  // same type, target and data: only the union changes
    q.Fold(&f4);  // other data: appended
    all = kit.Drain();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].type, 77);
    EXPECT_EQ(all[0].number, 20);
    EXPECT_EQ(all[0].source, &b);
    EXPECT_EQ(all[1].type, 78);
    EXPECT_EQ(all[2].data, 2);
}

TEST(KitMessageQueue, PurgeByTypeAndByWidgetSubtree) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    auto* parent = new Recorder(KitRect(0, 0, 50, 50));
    auto* child = new Recorder(KitRect(0, 0, 10, 10));
    parent->Add(child, 0);
    Recorder other(KitRect(0, 0, 5, 5));
    KitMessage m1 = Msg(5, child), m2 = Msg(6, &other), m3 = Msg(7), m4 = Msg(6);
    m3.source = child;
    for (KitMessage* m : {&m1, &m2, &m3, &m4}) q.Push(m);
    EXPECT_TRUE(q.Purge((KitThing*)parent));
    auto left = kit.Drain();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].target, &other);
    for (KitMessage* m : {&m1, &m2, &m3, &m4}) q.Push(m);
    EXPECT_TRUE(q.Purge((unsigned short)6));
    EXPECT_FALSE(q.Purge((unsigned short)6));
    EXPECT_EQ(q.QueuedCount(), 2);
    delete parent;
}

// Guards purging by type and source: a message of the same type from
// another source, or of another type from the same source, stays queued.
TEST(KitMessageQueue, PurgeByTypeAndSource) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    Recorder a(KitRect(0, 0, 5, 5)), b(KitRect(0, 0, 5, 5));
    KitMessage same(3848, nullptr, &a), otherSource(3848, nullptr, &b), otherType(3849, nullptr, &a);
    for (KitMessage* m : {&same, &otherSource, &otherType, &same}) q.Push(m);
    KitTypeAndSourceVisitor v(3848, &a);
    EXPECT_TRUE(q.Purge(v));
    EXPECT_FALSE(q.Purge(v));
    auto left = kit.Drain();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].source, &b);
    EXPECT_EQ(left[1].type, 3849);
}

TEST(KitMessageQueue, TimersFireByTicks) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    Recorder w(KitRect(0, 0, 5, 5)), v(KitRect(0, 0, 5, 5));
    q.SetTimer(&w, 1, 3, 2);
    q.SetTimer(&v, 2, 1, 0);
    q.SetTimer(&v, 3, 0, 5);  // never fires
    std::vector<int> firedW, firedV;
    for (int tick = 1; tick <= 9; ++tick) {
        q.TimerTick();
        for (const KitMessage& m : kit.Drain()) {
            EXPECT_EQ(m.type, MsgTimer);
            EXPECT_EQ(m.source, nullptr);
            if (m.target == &w) {
                EXPECT_EQ(m.data, 1);
                firedW.push_back(tick);
            } else {
                EXPECT_EQ(m.data, 2);
                firedV.push_back(tick);
            }
        }
    }
    EXPECT_EQ(firedW, (std::vector<int>{3, 5, 7, 9}));
    EXPECT_EQ(firedV, (std::vector<int>{1}));
    EXPECT_EQ(q.TimerCount(), 2);  // the one-shot timer is gone

    // A queued timer message is not duplicated.
    q.SetTimer(&w, 1, 1, 1);
    q.TimerTick();
    q.TimerTick();
    EXPECT_EQ(q.QueuedCount(), 1);
    kit.Drain();

    // Restarting keeps one record; KillTimer(w, 0) removes all of w's.
    q.SetTimer(&w, 1, 10, 0);
    q.SetTimer(&w, 4, 10, 0);
    q.SetTimer(&v, 4, 10, 0);
    EXPECT_EQ(q.TimerCount(), 4);
    q.KillTimer(&w, 0);
    EXPECT_EQ(q.TimerCount(), 2);
    q.KillTimer(&v, 4);
    EXPECT_EQ(q.TimerCount(), 1);
}

// What the desktop's clock is told: a timer started (only one that will
// fire), how many ticks it may sleep until the first is due, and whether
// a tick let one run out.
TEST(KitMessageQueue, TheClockLearnsWhenTheNextTimerIsDue) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    static int started = 0;
    started = 0;
    const auto saved = toolkitHostHooks().timerStarted;
    toolkitHostHooks().timerStarted = [] { ++started; };
    Recorder w(KitRect(0, 0, 5, 5));
    EXPECT_EQ(q.TicksToNextTimer(), 0);
    q.SetTimer(&w, 3, 0, 5);  // never fires
    EXPECT_EQ(started, 0);
    EXPECT_EQ(q.TicksToNextTimer(), 0);
    q.SetTimer(&w, 1, 9, 9);
    q.SetTimer(&w, 2, 4, 0);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(q.TicksToNextTimer(), 4);
    for (int tick = 1; tick <= 3; ++tick) EXPECT_FALSE(q.TimerTick()) << tick;
    EXPECT_EQ(q.TicksToNextTimer(), 1);
    EXPECT_TRUE(q.TimerTick());
    EXPECT_EQ(q.TicksToNextTimer(), 5) << "the one-shot timer is gone; the other has 5 ticks left";
    kit.Drain();
    q.KillTimer(&w, 1);
    EXPECT_EQ(q.TicksToNextTimer(), 0);
    toolkitHostHooks().timerStarted = saved;
}

// Ticks counted together after the clock slept run the timers as far as
// the same ticks one by one; a timer started during the sleep counts only
// the tick after its start.
TEST(KitMessageQueue, TicksCountedTogetherRunTimersAsFarAsSingleTicks) {
    Toolkit kit;
    Recorder w(KitRect(0, 0, 5, 5));
    struct Case {
        int count, reload, ticks;
    };
    for (const Case c : {Case{5, 0, 4}, Case{5, 0, 5}, Case{5, 0, 9}, Case{3, 2, 3}, Case{3, 2, 4}, Case{3, 2, 8},
                         Case{2, 3, 9}, Case{4, 1, 7}, Case{0, 4, 9}}) {
        KitMessageQueue single, together;
        single.SetTimer(&w, 1, c.count, c.reload);
        together.SetTimer(&w, 1, c.count, c.reload);
        bool fired = false, firedTogether = together.TimerTick();  // the tick after the start
        for (int i = 0; i < c.ticks; ++i) fired = single.TimerTick() || fired;
        firedTogether = together.TimerTicks(c.ticks - 1) || firedTogether;
        const std::string which = std::to_string(c.count) + "/" + std::to_string(c.reload) + " after " +
                                  std::to_string(c.ticks);
        EXPECT_EQ(firedTogether, fired) << which;
        EXPECT_EQ(together.QueuedCount(), single.QueuedCount()) << which;
        EXPECT_EQ(together.TimerCount(), single.TimerCount()) << which;
        EXPECT_EQ(together.TicksToNextTimer(), single.TicksToNextTimer()) << which;
    }

    KitMessageQueue q;
    Recorder before(KitRect(0, 0, 5, 5)), during(KitRect(0, 0, 5, 5));
    q.SetTimer(&before, 1, 6, 0);
    q.TimerTick();
    q.SetTimer(&during, 2, 2, 0);
    EXPECT_FALSE(q.TimerTicks(4)) << "the later timer has one tick of the four";
    EXPECT_EQ(q.TicksToNextTimer(), 1);
    EXPECT_TRUE(q.TimerTick());
    EXPECT_EQ(q.QueuedCount(), 2);
}

// A widget that answers a chosen type with 20.
class Ender : public Recorder {
public:
    using Recorder::Recorder;
    unsigned short Message(const KitMessage& m) override {
        Recorder::Message(m);
        return m.type == 90 ? (unsigned short)MsgExit : 0;
    }
};

TEST(KitMessageQueue, FlushDispatchesAndKeepsDeferredMessages) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    Ender w(KitRect(0, 0, 5, 5));
    KitMessage a = Msg(81, &w), d1 = Msg(MsgDeferred, &w, 1), b = Msg(82, &w), d2 = Msg(MsgDeferred, &w, 2);
    for (KitMessage* m : {&a, &d1, &b, &d2}) q.Push(m);
    EXPECT_EQ(q.Flush(), 0);
    EXPECT_EQ(w.types, (std::vector<unsigned short>{81, 82}));
    auto left = kit.Drain();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].data, 1);
    EXPECT_EQ(left[1].data, 2);

    KitMessage e = Msg(90, &w), after = Msg(83, &w);
    for (KitMessage* m : {&d1, &e, &after}) q.Push(m);
    EXPECT_EQ(q.Flush(), MsgExit);  // ends at once; set-aside messages are dropped
    left = kit.Drain();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].type, 83);
}

// A flush with nothing queued takes no lock: whatever fills or empties the
// queue (push, fold, purge, pop, another thread's post) must leave the next
// flush seeing exactly what is queued.
TEST(KitMessageQueue, FlushSeesWhatEveryChangeLeaves) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    Ender w(KitRect(0, 0, 5, 5));
    KitMessage a = Msg(81, &w), b = Msg(82, &w), c = Msg(83, &w), d = Msg(84, &w);
    EXPECT_EQ(q.Flush(), 0);
    q.Push(&a);
    EXPECT_EQ(q.Flush(), 0);
    EXPECT_EQ(w.types, (std::vector<unsigned short>{81}));
    EXPECT_EQ(q.Flush(), 0); // nothing twice
    q.Push(&b);
    EXPECT_TRUE(q.Purge((unsigned short)82));
    EXPECT_EQ(q.Flush(), 0);
    q.FoldEnd(&c);
    q.Fold(&c);
    EXPECT_EQ(q.Flush(), 0);
    q.Push(&a);
    KitMessage popped;
    q.Pop(&popped); // emptied by the loop's own pop
    EXPECT_EQ(q.Flush(), 0);
    std::thread([&] { q.Push(&d); }).join();
    EXPECT_EQ(q.Flush(), 0);
    EXPECT_EQ(w.types, (std::vector<unsigned short>{81, 83, 84}));
    EXPECT_EQ(q.QueuedCount(), 0);
}

TEST(KitMessageQueue, PostsFromAnotherThreadKeepTheirOrder) {
    Toolkit kit;
    KitMessageQueue& q = *kit.queue;
    constexpr int perThread = 3000;
    std::thread desktop([&] {
        for (int i = 0; i < perThread; ++i) {
            KitMessage m = Msg(200, nullptr, (unsigned short)i);
            q.Push(&m);
            if (i % 64 == 0) q.TimerTick();
        }
    });
    Recorder w(KitRect(0, 0, 5, 5));
    q.SetTimer(&w, 9, 1, 1);
    int expected = 0, others = 0;
    KitMessage m;
    while (expected < perThread) {
        // The calculator side folds, purges and pops at the same time.
        KitMessage redraw = Msg(MsgRedraw, &w);
        q.FoldEnd(&redraw);
        q.Purge((unsigned short)MsgRedraw);
        if (!q.PopNoIdle(&m)) continue;
        if (m.type == 200) {
            ASSERT_EQ(m.data, expected);
            ++expected;
        } else {
            ++others;
        }
    }
    desktop.join();
    EXPECT_EQ(expected, perThread);
    EXPECT_GE(others, 0);
}

}  // namespace kitmessagequeue_tests
