#include <gtest/gtest.h>

#include <vector>

#include "mathedit/MathTestSupport.h"
#include "mathedit/windows/SCWRubberBandMode.h"
#include "mathedit/windows/SCWindowWithPMode.h"

namespace modes_tests {

// A mode that logs the events it gets and can install a replacement.
class LogMode : public SCWMode {
public:
    LogMode(std::vector<std::string>* log, const char* name) : log(log), name(name) { ++alive; }
    LogMode(const LogMode& o) : SCWMode(o), log(o.log), name(o.name) { ++alive; }
    ~LogMode() override { --alive; }
    SCWMode* Clone() override { return new LogMode(*this); }
    void OnLButtonDownEvent(SCEvent&) override {
        log->push_back(name + ":down");
        if (replaceWith) {
            auto* w = static_cast<SCWindowWithPMode*>(GetScreen());
            if (direct)
                w->SetMode(replaceWith);
            else
                w->nextMode = replaceWith;
            // Still running, still alive.
            log->push_back(name + ":after");
        }
    }
    void OnLButtonUpEvent(SCEvent&) override { log->push_back(name + ":up"); }
    int OnKeyEvent(SCEvent& e) override {
        log->push_back(name + ":key");
        return e.code == 'y';
    }
    std::vector<std::string>* log;
    std::string name;
    SCWMode* replaceWith = nullptr;
    bool direct = false;
    static int alive;
};
int LogMode::alive = 0;

struct ModeWindow {
    ModeWindow() {
        window = new SCWindowWithPMode(KitRect(20, 30, 119, 99), 0, 0, KitThing::BorderNone);
        kit.pm->Add(window, 0);
    }
    void pen(int type) {
        SCEvent e;
        e.type = type;
        window->ProcessEvent(e);
    }
    kittest::Toolkit kit;
    SCWindowWithPMode* window;
    std::vector<std::string> log;
};

// Guards the switch between events: a mode that installs a pending
// replacement finishes its handler and gets nothing more; the next event
// goes to the replacement; the old mode is released once.
TEST(InteractionModes, PendingModeTakesOverAtTheNextEvent) {
    {
        ModeWindow w;
        auto* first = new LogMode(&w.log, "a");
        auto* second = new LogMode(&w.log, "b");
        second->SetScreen(w.window);
        first->replaceWith = second;
        w.window->SetMode(first);
        w.pen(SCEvent::PenDown);
        w.pen(SCEvent::PenUp);
        EXPECT_EQ(w.log, (std::vector<std::string>{"a:down", "a:after", "b:up"}));
        EXPECT_EQ(w.window->mode.Get(), second);
        EXPECT_EQ(LogMode::alive, 1);

        // Replaced directly, the running handler still ends safely.
        w.log.clear();
        auto* third = new LogMode(&w.log, "c");
        second->replaceWith = third;
        second->direct = true;
        w.pen(SCEvent::PenDown);
        EXPECT_EQ(w.log, (std::vector<std::string>{"b:down", "b:after"}));
        EXPECT_EQ(w.window->mode.Get(), third);
        EXPECT_EQ(third->window, w.window);

        SCEvent key;
        key.type = SCEvent::Key;
        key.code = 'y';
        EXPECT_EQ(w.window->OnKeyEvent(key), 1);
        key.code = 'n';
        EXPECT_EQ(w.window->OnKeyEvent(key), 0);
        w.window->mode.DestroyObject();
        EXPECT_EQ(w.window->OnKeyEvent(key), 0);
        EXPECT_EQ(LogMode::alive, 0);
    }
    EXPECT_EQ(LogMode::alive, 0);
}

// Guards the counting: copy on write leaves the other holder its mode, a
// mode held once stays, Copy clones a held mode, the last release deletes.
TEST(InteractionModes, CountedSharing) {
    std::vector<std::string> log;
    {
        PSCMode a(new LogMode(&log, "m"));
        SCWMode* original = a.Get();
        a.OwnContents();
        EXPECT_EQ(a.Get(), original);
        PSCMode b = a;
        EXPECT_EQ(original->refCount, 2);
        b.OwnContents();
        EXPECT_NE(b.Get(), original);
        EXPECT_EQ(a.Get(), original);
        EXPECT_EQ(original->refCount, 1);
        EXPECT_EQ(b->refCount, 1);
        EXPECT_EQ(LogMode::alive, 2);
        PSCMode c = a.Copy();
        EXPECT_NE(c.Get(), original);
        EXPECT_EQ(LogMode::alive, 3);
        EXPECT_FALSE(PSCMode().Copy());
        a = a.Get(); // holding it again changes nothing
        EXPECT_EQ(original->refCount, 1);
        a = nullptr;
        EXPECT_EQ(LogMode::alive, 2);
    }
    EXPECT_EQ(LogMode::alive, 0);
}

// Guards the rubber band: shown by XOR while dragged and removed on pen
// up, kept inside the window with both ends clipped, and a pen-up without
// a press does nothing.
TEST(InteractionModes, RubberRectangleStaysInTheWindow) {
    mathtest::MathScreen s;
    auto* w = new SCWindowWithPMode(KitRect(20, 30, 119, 99), 0, 0, KitThing::BorderNone);
    s.kit.pm->Add(w, 0);
    auto* band = new SCWRubberRectangleMode(w);
    w->SetMode(band);
    auto at = [&](int x, int y) { return s.kit.At(w->clientRect.left + x, w->clientRect.top + y); };
    auto ink = [&] {
        int n = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 100; ++x)
                n += at(x, y) != 0xFFFF;
        return n;
    };
    SCEvent e;
    e.type = SCEvent::PenUp;
    w->ProcessEvent(e);
    EXPECT_EQ(ink(), 0);
    EXPECT_EQ(band->dragging, 0);

    e.type = SCEvent::PenDown;
    e.point = QDPoint(10, 10);
    w->ProcessEvent(e);
    e.type = SCEvent::PenMoved;
    e.point = QDPoint(20, 15);
    w->ProcessEvent(e);
    // An 11 x 6 outline; corners drawn twice stay white.
    EXPECT_EQ(ink(), 2 * 11 + 2 * 6 - 4 - 4);
    EXPECT_EQ(at(15, 10), 0x0000);
    EXPECT_EQ(at(15, 15), 0x0000);

    e.point = QDPoint(500, 10);
    w->ProcessEvent(e);
    EXPECT_EQ(band->end, QDPoint(99, 10));
    EXPECT_EQ(band->start, QDPoint(10, 10));
    e.point = QDPoint(-40, -20);
    w->ProcessEvent(e);
    EXPECT_GE(band->end.x, 0);
    EXPECT_GE(band->end.y, 0);
    EXPECT_EQ(band->start, QDPoint(10, 10));

    e.type = SCEvent::PenUp;
    e.point = QDPoint(30, 30);
    w->ProcessEvent(e);
    EXPECT_EQ(band->dragging, 0);
    EXPECT_EQ(band->end, QDPoint(30, 30));
    EXPECT_EQ(ink(), 0);

    SCWMode* copy = band->Clone();
    EXPECT_EQ(static_cast<SCWRubberRectangleMode*>(copy)->end, QDPoint(30, 30));
    EXPECT_EQ(copy->refCount, 0);
    delete copy;
}

} // namespace modes_tests
