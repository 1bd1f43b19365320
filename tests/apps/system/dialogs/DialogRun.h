// Runs a settings dialog modally as a user would: each scripted step runs
// when the queue runs empty (a click, typed text), and the error boxes the
// dialog shows are recorded by their texts instead of waiting for a user.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace dialogtest {

using Step = std::function<void()>;

struct Script {
    std::vector<Step> steps;
    size_t next = 0;
};

inline Script& Current() {
    static Script s;
    return s;
}

inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

inline void Push(const KitMessage& m) {
    KitMessage copy = m;
    KitThing::MessageQueue()->Push(&copy);
}


// A click of the button id as the button sends it to its window.
inline Step Click(KitThing* to, unsigned short id) {
    return [to, id] { Push(KitMessage(SignalType(id), to, nullptr, id)); };
}

// Runs the dialog through the steps; the id that ended it. Every step must
// have run.
inline unsigned short RunModal(KitWindow* dialog, std::vector<Step> steps) {
    Current() = Script{std::move(steps), 0};
    SetKitIdleHandler([] {
        Script& s = Current();
        if (s.next >= s.steps.size())
            kittest::failOnIdle();
        s.steps[s.next++]();
    });
    unsigned short answer = 0;
    try {
        answer = dialog->ExecuteFlush(true, false);
    } catch (...) {
    }
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(Current().next, Current().steps.size()) << "steps left over";
    Current() = Script{};
    return answer;
}

// Records the error boxes shown during its life.
struct ErrorRecorder {
    ErrorRecorder() {
        Shown().clear();
        previous = SetErrorWindowPresenter([](const char*, const char* text, bool) {
            Shown().push_back(text ? text : "");
            return 1002;
        });
    }
    ~ErrorRecorder() { SetErrorWindowPresenter(previous); }
    ErrorWindowPresenter previous = nullptr;
};

} // namespace dialogtest
