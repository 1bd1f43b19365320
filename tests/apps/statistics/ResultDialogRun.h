// Runs the statistics dialogs modally on a headless toolkit as a user
// would: each scripted step runs when the queue runs empty (the dialog is
// drawn and waits), and reads the screen or taps a control; the last step
// ends the dialog.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"

namespace resultrun {

using Step = std::function<void()>;

inline std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}
inline size_t& StepIndex() {
    static size_t i = 0;
    return i;
}

inline void Idle() {
    if (StepIndex() >= Steps().size())
        kittest::failOnIdle();
    Steps()[StepIndex()++]();
}

// Runs run() (which opens and runs a dialog) through the steps; every
// step must have run.
inline void Script(const std::function<void()>& run, std::vector<Step> steps) {
    Steps() = std::move(steps);
    StepIndex() = 0;
    SetKitIdleHandler(Idle);
    try {
        run();
    } catch (...) {
    }
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(StepIndex(), Steps().size()) << "steps left over";
    Steps().clear();
}

inline Step Tap(const KitThing* t) {
    return [t] { kittest::QueueTap(t); };
}

// The entry of a drop-down list at an index, null when there is none.
inline KitThing* Entry(KitComboBox* box, int index) {
    int i = 0;
    for (KitThing* t = box ? box->first : nullptr; t; t = t->next)
        if (box->IsEntry(t) && dynamic_cast<KitComboBoxItemPrompt*>(t) && i++ == index)
            return t;
    return nullptr;
}

// Opens the list and taps the entry. The press and the release of the
// entry go in separate steps, as a hand makes them: the open list hands
// the press on to the entry through the queue. The box is looked up when
// the steps run (it may belong to a dialog not open yet).
inline std::vector<Step> Choose(std::function<KitComboBox*()> box, int index) {
    auto pen = [box, index](unsigned short type) {
        const KitThing* e = Entry(box(), index);
        // A hand reaches only an entry the open list shows.
        if (!e || !box()->clientRect.Contains(e->fullRect))
            kittest::failOnIdle();
        KitMessage m = kittest::Pen(type, static_cast<short>((e->fullRect.left + e->fullRect.right) / 2),
                                    static_cast<short>((e->fullRect.top + e->fullRect.bottom) / 2));
        KitThing::MessageQueue()->Push(&m);
    };
    return {[box] { kittest::QueueTap(box()->openButton); }, [pen] { pen(MsgPointerDown); },
            [pen] { pen(MsgPointerUp); }};
}
inline std::vector<Step> Choose(KitComboBox* box, int index) {
    return Choose([box] { return box; }, index);
}

// Runs body on each screen the desktop shows the calculator on (fixed,
// resizable and landscape), each with a fresh toolkit of its size; body
// gets the screen's rectangle. The fixed screen is set back after.
inline void OnEachScreen(std::unique_ptr<kittest::Toolkit>& kit, const std::function<void(const KitRect&)>& body) {
    struct Screen {
        const char* what;
        short width, height;
        int sideways, resizable;
    };
    const Screen screens[] = {{"fixed", 320, 528, 0, 0}, {"resizable", 400, 600, 0, 1}, {"landscape", 528, 320, 1, 0}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.what);
        kit.reset();
        kit = std::make_unique<kittest::Toolkit>(s.width, s.height);
        KitSetVirtualSize(s.width, s.height);
        QD_SetDisplayOrientation(s.sideways, 0);
        QD_SetResizeableMode(s.resizable);
        body(KitRect(0, 0, static_cast<short>(s.width - 1), static_cast<short>(s.height - 1)));
        QD_SetResizeableMode(0);
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
    }
}

inline std::vector<std::string> Lines(const KitTextBox* box) {
    std::vector<std::string> out;
    const std::string text = box && box->GetText() ? box->GetText() : "";
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return out;
        start = end + 1;
    }
}

} // namespace resultrun
