// The headless toolkit of the control tests, with a full-screen frame
// window that records the signals its controls post to it, and helpers to
// drive pen and key input through the queue.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitWindow.h"

namespace widgettest {

struct Seen {
    unsigned short type;
    unsigned short data;
    KitThing* source;
};

// Records the messages of type 37 and the signals (128 and up) it gets and
// never ends a run or closes for them.
class SignalFrame : public KitWindow {
public:
    explicit SignalFrame(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type >= 128 || m.type == 37) {
            seen.push_back({m.type, m.data, m.source});
            return 0;
        }
        return KitWindow::Message(m);
    }
    std::vector<unsigned short> Types() const {
        std::vector<unsigned short> t;
        for (const Seen& s : seen) t.push_back(s.type);
        return t;
    }
    std::vector<Seen> seen;
};

struct WidgetKit : kittest::Toolkit {
    WidgetKit() {
        frame = new SignalFrame(KitRect(0, 0, 319, 527));
        pm->Add(frame, 0);
        Drain();
    }

    void Run(std::initializer_list<KitMessage> messages) {
        for (KitMessage m : messages) queue->Push(&m);
        queue->Flush();
    }
    void Press(int x, int y) { Run({kittest::Pen(MsgPointerDown, (short)x, (short)y)}); }
    void Move(int x, int y) { Run({kittest::Pen(MsgPointerMove, (short)x, (short)y)}); }
    void Release(int x, int y) { Run({kittest::Pen(MsgPointerUp, (short)x, (short)y)}); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    void ClickAt(const KitThing* t) {
        const KitPoint c = t->fullRect.Center();
        Click(c.x, c.y);
    }
    // A key through the presentation manager, to the current input thing.
    void Key(unsigned short key) {
        KitMessage m(MsgKeyDown);
        m.data = key;
        Run({m});
    }
    void Paint(KitThing* t) {
        Begin();
        t->Draw();
        End();
    }
    // Every pixel of the rectangle has the colour.
    bool Filled(const KitRect& r, uint16_t colour) {
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
                if (At(x, y) != colour) return false;
        return true;
    }
    int Count(const KitRect& r, uint16_t colour) {
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) n += At(x, y) == colour;
        return n;
    }

    SignalFrame* frame = nullptr;
};

inline KitMessage KeyMessage(unsigned short key) {
    KitMessage m(MsgKeyDown);
    m.data = key;
    return m;
}

}  // namespace widgettest
