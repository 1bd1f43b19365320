#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/SCWindowWithMode.h"

namespace owned_modes_tests {

// A mode that logs its events and its end, and can hand over from inside
// its own pen-down handler.
class TraceMode : public SCMode {
public:
    TraceMode(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    TraceMode(const TraceMode& o) : SCMode(o), log(o.log), name(o.name + "'") {}
    ~TraceMode() override { log->push_back(name + ":gone"); }
    SCMode* Clone() override { return new TraceMode(*this); }
    void OnLButtonDownEvent(SCEvent&) override {
        log->push_back(name + ":down");
        auto* w = static_cast<SCWindowWithMode*>(screen);
        if (handOver)
            w->SetNextMode(handOver);
        if (replaceNow)
            w->SetMode(replaceNow);
        // Still running: the handler may go on using its own fields.
        log->push_back(name + ":end");
    }
    void OnLButtonUpEvent(SCEvent&) override { log->push_back(name + ":up"); }
    int OnKeyEvent(SCEvent& e) override { return e.code == 'y'; }

    std::vector<std::string>* log;
    std::string name;
    SCMode* handOver = nullptr;
    SCMode* replaceNow = nullptr;
};

struct OwnedModeWindow {
    explicit OwnedModeWindow(std::vector<std::string>* sink = nullptr) : out(sink ? sink : &log) {
        window = new SCWindowWithMode(KitRect(20, 30, 119, 99));
        kit.pm->Add(window, 0);
    }
    int event(int type, int code = 0) {
        SCEvent e;
        e.type = type;
        e.code = code;
        return window->ProcessEvent(e);
    }
    TraceMode* make(const char* name) {
        auto* m = new TraceMode(out, name);
        m->screen = window;
        return m;
    }
    std::vector<std::string> log;
    std::vector<std::string>* out;
    kittest::Toolkit kit;
    SCWindowWithMode* window;
};

// Guards the pending switch: GetMode keeps the old mode until an event or
// GetActiveMode applies it, a second pending mode deletes the first, a
// mode that hands over from its own handler finishes that handler, and
// SetMode discards a pending mode.
TEST(OwnedModes, PendingModeTakesOverBeforeTheNextEvent) {
    OwnedModeWindow w;
    TraceMode* a = w.make("a");
    w.window->SetMode(a);
    EXPECT_EQ(a->screen, w.window);

    w.window->SetNextMode(w.make("b"));
    TraceMode* c = w.make("c");
    w.window->SetNextMode(c);
    EXPECT_EQ(w.log, (std::vector<std::string>{"b:gone"}));
    EXPECT_EQ(w.window->GetMode(), a);
    EXPECT_EQ(w.window->GetActiveMode(), c);
    EXPECT_EQ(w.window->nextMode, nullptr);
    EXPECT_EQ(w.log, (std::vector<std::string>{"b:gone", "a:gone"}));

    w.log.clear();
    TraceMode* d = w.make("d");
    c->handOver = d;
    EXPECT_EQ(w.event(SCEvent::PenDown), 1);
    EXPECT_EQ(w.event(SCEvent::PenUp), 1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"c:down", "c:end", "c:gone", "d:up"}));

    w.log.clear();
    w.window->SetNextMode(w.make("e"));
    TraceMode* f = w.make("f");
    w.window->SetMode(f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"d:gone", "e:gone"}));
    EXPECT_EQ(w.window->GetActiveMode(), f);

    // Without a mode pen events do nothing and keys go unhandled, but the
    // window still answers 1 for them.
    w.log.clear();
    w.window->ClearMode();
    EXPECT_EQ(w.log, (std::vector<std::string>{"f:gone"}));
    EXPECT_EQ(w.event(SCEvent::PenDown), 1);
    SCEvent key;
    key.type = SCEvent::Key;
    key.code = 'y';
    EXPECT_EQ(w.window->OnKeyEvent(key), 0);
    EXPECT_EQ(w.event(SCEvent::PenEntered), 0);
}

// Guards the forwarding of the key answer and the safety of a handler that
// replaces its own mode outright: it runs to its end before it is deleted.
TEST(OwnedModes, ForwardsKeysAndOutlivesOwnReplacement) {
    OwnedModeWindow w;
    TraceMode* a = w.make("a");
    w.window->SetMode(a);
    SCEvent key;
    key.type = SCEvent::Key;
    key.code = 'y';
    EXPECT_EQ(w.window->OnKeyEvent(key), 1);
    key.code = 'n';
    EXPECT_EQ(w.window->OnKeyEvent(key), 0);

    TraceMode* b = w.make("b");
    a->replaceNow = b;
    w.event(SCEvent::PenDown);
    EXPECT_EQ(w.log, (std::vector<std::string>{"a:down", "a:end", "a:gone"}));
    EXPECT_EQ(w.window->GetMode(), b);
}

// Guards a mode installed by NonOwnerSetMode: whatever takes it out of
// the window (a new mode, clearing, a pending switch, the window's end),
// the window never deletes it; the owned mode it displaced is not lost.
TEST(OwnedModes, BorrowedModeStaysItsOwners) {
    enum Way { Replace, Clear, Pending, Destroy };
    for (Way way : {Replace, Clear, Pending, Destroy}) {
        std::vector<std::string> log;
        TraceMode borrowed(&log, "x");
        {
            OwnedModeWindow w(&log);
            w.window->SetMode(w.make("own"));
            w.window->NonOwnerSetMode(&borrowed);
            EXPECT_EQ(w.window->GetMode(), &borrowed);
            EXPECT_EQ(borrowed.screen, nullptr) << "the window does not bind it";
            switch (way) {
            case Replace: w.window->SetMode(w.make("n")); break;
            case Clear: w.window->ClearMode(); break;
            case Pending:
                w.window->SetNextMode(w.make("n"));
                w.event(SCEvent::PenUp);
                break;
            case Destroy:
                w.kit.pm->Remove(w.window, 0);
                delete w.window;
                break;
            }
        }
        for (const std::string& line : log)
            EXPECT_NE(line, "x:gone") << way;
        // The window's own displaced mode went with the window.
        EXPECT_NE(std::find(log.begin(), log.end(), "own:gone"), log.end()) << way;
    }

    // Given back, the displaced mode is the window's again.
    OwnedModeWindow w;
    TraceMode* own = w.make("own");
    w.window->SetMode(own);
    TraceMode borrowed(&w.log, "x");
    w.window->NonOwnerSetMode(&borrowed);
    w.window->NonOwnerSetMode(own);
    EXPECT_EQ(w.window->GetMode(), own);
    w.window->ClearMode();
    EXPECT_EQ(w.log, (std::vector<std::string>{"own:gone"}));
}

// Guards the rubber bands: drawn twice in XOR (the screen comes back), the
// ends clipped to the client area, a pen-up without a press ignored, and
// a clone carrying the band.
TEST(OwnedModes, RubberRectangleIsClippedAndErasedByXor) {
    mathtest::MathScreen s;
    auto* w = new SCWindowWithMode(KitRect(20, 30, 119, 99));
    w->style = KitThing::BorderNone;
    s.kit.pm->Add(w, 0);
    auto* band = new SCRubberRectangleMode(w);
    w->SetMode(band);
    auto at = [&](int x, int y) { return s.kit.At(w->clientRect.left + x, w->clientRect.top + y); };
    const int width = w->clientRect.right - w->clientRect.left + 1;
    const int height = w->clientRect.bottom - w->clientRect.top + 1;
    auto ink = [&] {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += at(x, y) != 0xFFFF;
        return n;
    };
    const int before = ink();
    SCEvent e;
    e.type = SCEvent::PenUp;
    w->ProcessEvent(e);
    EXPECT_EQ(ink(), before);
    EXPECT_EQ(band->dragging, 0);

    e.type = SCEvent::PenDown;
    e.point = QDPoint(10, 10);
    w->ProcessEvent(e);
    e.type = SCEvent::PenMoved;
    e.point = QDPoint(20, 15);
    w->ProcessEvent(e);
    EXPECT_EQ(ink() - before, 2 * 11 + 2 * 6 - 4 - 4);
    EXPECT_EQ(at(15, 10), 0x0000);

    std::unique_ptr<SCMode> copy(band->Clone());
    auto* same = dynamic_cast<SCRubberRectangleMode*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->start, band->start);
    EXPECT_EQ(same->end, band->end);
    EXPECT_EQ(same->dragging, 1);

    // Dragged out of the window: the end stops at the client edge.
    e.point = QDPoint(500, 10);
    w->ProcessEvent(e);
    EXPECT_EQ(band->end.x, width - 1);
    EXPECT_EQ(band->end.y, 10);
    EXPECT_LE(band->start.x, width - 1);

    e.type = SCEvent::PenUp;
    w->ProcessEvent(e);
    EXPECT_EQ(ink(), before);
    EXPECT_EQ(band->dragging, 0);
}

} // namespace owned_modes_tests
