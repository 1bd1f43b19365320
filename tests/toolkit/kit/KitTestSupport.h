// A headless toolkit for the tests: a 16-bit screen over a small frame
// buffer, the queue and the presentation manager, registered as the
// process-wide pointers. The idle function fails the test: a test that
// blocks on an empty queue is wrong.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/L16Screen.h"

namespace kittest {

inline void failOnIdle() {
    ADD_FAILURE() << "the queue ran empty and would block";
    throw std::runtime_error("idle");
}

// Counts the hand-overs of finished frames.
class CountingScreen : public L16Screen {
public:
    explicit CountingScreen(KitRect& r) : L16Screen(r) {}
    void MemoryToScreen() override { ++frames; }
    int frames = 0;
};

struct Toolkit {
    explicit Toolkit(short w = 320, short h = 528) {
        SetKitIdleHandler(failOnIdle);
        QD_SetDisplayOrientation(0, 0);
        QD_SetMainMenuRunning(0);
        KitSetVirtualSize(320, 528);
        KitRect r(0, 0, (short)(w - 1), (short)(h - 1));
        screen = std::make_unique<CountingScreen>(r);
        std::fill(screen->Pixels(), screen->Pixels() + (size_t)w * h, (uint16_t)0xFFFF);
        KitThing::SetScreenPtr(screen.get());
        queue = std::make_unique<KitMessageQueue>();
        KitThing::SetMessageQueuePtr(queue.get());
        KitRect pr(0, 0, (short)(w - 1), (short)(h - 1));
        pm = new KitPresentationManager(pr);
        KitThing::SetPresentationManagerPtr(pm);
        screen->GenerateViewportList(pm);
        screen->frames = 0;
    }
    ~Toolkit() {
        delete pm;
        KitThing::SetPresentationManagerPtr(nullptr);
        KitThing::SetMessageQueuePtr(nullptr);
        queue.reset();
        KitThing::SetScreenPtr(nullptr);
        screen.reset();
        SetKitIdleHandler(nullptr);
    }

    uint16_t At(int x, int y) { return screen->GetPixelView((short)x, (short)y); }

    // Opens a draw pass over the whole screen.
    void Begin() {
        screen->Invalidate(screen->screenRect);
        screen->BeginDraw(pm);
    }
    void End() { screen->EndDraw(); }

    std::vector<KitMessage> Drain() {
        std::vector<KitMessage> out;
        KitMessage m;
        while (queue->PopNoIdle(&m)) out.push_back(m);
        return out;
    }

    std::unique_ptr<CountingScreen> screen;
    std::unique_ptr<KitMessageQueue> queue;
    KitPresentationManager* pm = nullptr;
};

// A widget that records the messages it receives.
class Recorder : public KitThing {
public:
    Recorder(const KitRect& r, unsigned short id = 0, unsigned short status = 0)
        : KitThing(r, id, KitThing::BorderNone) {
        this->status = (unsigned short)(this->status | status);
    }
    unsigned short Message(const KitMessage& m) override {
        types.push_back(m.type);
        if (m.type == MsgPointerDown || m.type == MsgPointerUp || m.type == MsgPointerMove) points.push_back(m.point);
        if (m.type == MsgKeyDown) keys.push_back(m.data);
        return KitThing::Message(m);
    }
    int Count(unsigned short type) const {
        int n = 0;
        for (auto t : types) n += t == type;
        return n;
    }
    std::vector<unsigned short> types;
    std::vector<KitPoint> points;
    std::vector<unsigned short> keys;
};

// A window that records and counts; a close message destroys it.
class RecorderWindow : public KitWindow {
public:
    explicit RecorderWindow(const KitRect& r) : KitWindow(r, KitThing::BorderNone) { status |= StatusSelectable; }
    unsigned short Message(const KitMessage& m) override {
        types.push_back(m.type);
        if (m.type == MsgClose) {
            Destroy(this);
            return 0;
        }
        return KitWindow::Message(m);
    }
    int Count(unsigned short type) const {
        int n = 0;
        for (auto t : types) n += t == type;
        return n;
    }
    std::vector<unsigned short> types;
};

inline KitMessage Pen(unsigned short type, short x, short y) {
    KitMessage m(type);
    m.point = KitPoint(x, y);
    return m;
}

// A pen tap queued as the host queues it: a press and a release at p, for
// the presentation manager to route (also from inside a modal loop).
inline void QueueTap(KitPoint p) {
    KitMessage down = Pen(MsgPointerDown, p.x, p.y), up = Pen(MsgPointerUp, p.x, p.y);
    KitThing::MessageQueue()->Push(&down);
    KitThing::MessageQueue()->Push(&up);
}

// A tap at the centre of a widget; a missing widget fails the test.
inline void QueueTap(const KitThing* t) {
    if (!t) failOnIdle();
    QueueTap(KitPoint(static_cast<short>((t->fullRect.left + t->fullRect.right) / 2),
                      static_cast<short>((t->fullRect.top + t->fullRect.bottom) / 2)));
}

}  // namespace kittest
