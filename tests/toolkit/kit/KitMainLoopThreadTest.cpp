#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "KitTestSupport.h"

namespace kitmainloop_tests {

using kittest::RecorderWindow;
using kittest::Toolkit;

// The desktop side of the test: every post wakes the parked calculator
// thread; the wait has a predicate, so no wake is lost.
struct Wake {
    std::mutex m;
    std::condition_variable cv;
    long posted = 0;
    long seen = 0;
};
Wake* gWake = nullptr;

void waitForPost() {
    std::unique_lock<std::mutex> lock(gWake->m);
    gWake->cv.wait(lock, [] { return gWake->posted != gWake->seen; });
    gWake->seen = gWake->posted;
}

void wakeCalculator() {
    std::lock_guard<std::mutex> lock(gWake->m);
    ++gWake->posted;
    gWake->cv.notify_all();
}

struct Seen {
    std::vector<unsigned short> keys;
    int ticks = 0;
};

// Records keys and timer expiries outside itself (the close deletes it);
// key 0 quits the application.
class Frame : public RecorderWindow {
public:
    Frame(const KitRect& r, Seen* s) : RecorderWindow(r), seen(s) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgKeyDown) {
            seen->keys.push_back(m.data);
            if (m.data == 0) KitAppQuit();
        }
        if (m.type == MsgTimer) ++seen->ticks;
        return RecorderWindow::Message(m);
    }
    Seen* seen;
};

TEST(KitMainLoop, DesktopPostsAndTicksWhileTheLoopRuns) {
    Toolkit kit;
    Wake wake;
    gWake = &wake;
    SetKitIdleHandler(waitForPost);
    Seen seen;
    auto* frame = new Frame(KitRect(0, 0, 100, 100), &seen);
    frame->status |= KitThing::StatusAcceptsFocus;
    kit.pm->Add(frame, 0);
    kit.queue->SetTimer(frame, 1, 1, 1);
    constexpr int keys = 3000;
    std::thread desktop([&] {
        for (int i = 1; i <= keys; ++i) {
            KitMessage k(MsgKeyDown);
            k.data = (unsigned short)i;
            kit.queue->Push(&k);
            if (i % 100 == 0) kit.queue->TimerTick();
            wakeCalculator();
        }
        KitMessage last(MsgKeyDown);
        kit.queue->Push(&last);
        wakeCalculator();
    });
    EXPECT_EQ(kit.pm->Execute(), MsgExit);
    desktop.join();
    SetKitIdleHandler(kittest::failOnIdle);
    gWake = nullptr;

    ASSERT_EQ(seen.keys.size(), (size_t)keys + 1);
    for (int i = 0; i < keys; ++i) ASSERT_EQ(seen.keys[i], i + 1);
    EXPECT_EQ(seen.keys.back(), 0);
    // A tick whose message is still queued is not doubled: at most one a tick.
    EXPECT_GE(seen.ticks, 1);
    EXPECT_LE(seen.ticks, keys / 100);
    EXPECT_EQ(kit.pm->first, nullptr);
    EXPECT_EQ(kit.queue->TimerCount(), 0);  // the frame's timer went with it
}

}  // namespace kitmainloop_tests
