// Runs a graph dialog modally as the user would: each scripted step runs
// when the queue runs empty (typing into a field and pressing EXE, or a
// button), and the errors the dialog shows are recorded as error numbers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/RegistryGroupHandlers.h"
#include "apps/shared/dialogs/InputDialogFields.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace dialogrun {

using Step = std::function<void()>;

inline std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}
inline size_t& StepIndex() {
    static size_t i = 0;
    return i;
}
inline std::vector<std::string>& ShownTexts() {
    static std::vector<std::string> shown;
    return shown;
}

inline int Record(const char*, const char* text, bool) {
    ShownTexts().push_back(text ? text : "");
    return 1002;
}

// The error numbers shown so far, from their texts.
inline std::vector<int> ShownErrors() {
    std::vector<int> out;
    for (const std::string& t : ShownTexts()) {
        int found = -1;
        for (int code = 1; code < 300 && found < 0; ++code)
            if (GetLanNoFromErrorNo(code) != 415 && t == GetLangText(GetLanNoFromErrorNo(code)))
                found = code;
        out.push_back(found);
    }
    return out;
}

inline obcd Num(const char* text) { return graphbcd::Text(text); }
// A value as the number fields show it.
inline std::string Str(const obcd& v) {
    char text[64];
    InputDialogValueText(v, text, sizeof text);
    return text;
}

inline void Idle() {
    if (StepIndex() >= Steps().size())
        kittest::failOnIdle();
    Steps()[StepIndex()++]();
}

inline void Push(const KitMessage& m) {
    KitMessage copy = m;
    KitThing::MessageQueue()->Push(&copy);
}

// A signal of a control as the control sends it.
inline void Signal(KitThing* control, unsigned short n) {
    Push(KitMessage(SignalType(control->id, n), control->parent, control, control->id));
}

// Types text into the field (replacing what it holds) and presses EXE.
inline Step Enter(LineEdit* field, const char* text) {
    return [field, text] {
        field->DataSet(text);
        Signal(field, 13);
    };
}
inline Step Button(KitThing* dialog, unsigned short id) {
    return [dialog, id] { Push(KitMessage(SignalType(id), dialog, nullptr, id)); };
}
inline Step Ok(KitThing* dialog) { return Button(dialog, 1002); }
inline Step Cancel(KitThing* dialog) { return Button(dialog, 1003); }

// Runs dialog modally through the steps; the button id that ended it.
// Every step must have run.
inline unsigned short RunModal(KitWindow* dialog, std::vector<Step> steps) {
    Steps() = std::move(steps);
    StepIndex() = 0;
    SetKitIdleHandler(Idle);
    unsigned short answer = 0;
    try {
        answer = dialog->ExecuteFlush(true, false);
    } catch (...) {
    }
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(StepIndex(), Steps().size()) << "steps left over";
    Steps().clear();
    return answer;
}

// The graph system reals as a reset of the graph data leaves them: the
// view window (initial preset, flags clear), its angle unit, the zoom
// factors and the table range.
inline void ResetGraphSystemReals() {
    for (unsigned short code = 0xE41A; code <= 0xE42E; ++code) {
        const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
        Regist_GraphInitCode(code, name);
    }
    for (unsigned short code : {0xE4D0, 0xE4DB}) {
        const unsigned char name[3] = {static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code), 0};
        Regist_GraphInitCode(code, name);
    }
    SetXLog(0);
    SetYLog(0);
    SetUndefined(0);
    InitialViewWin();
}

// Records shown errors for its lifetime.
struct ErrorRecorder {
    ErrorRecorder() {
        ShownTexts().clear();
        previous = SetErrorWindowPresenter(Record);
    }
    ~ErrorRecorder() { SetErrorWindowPresenter(previous); }
    ErrorWindowPresenter previous = nullptr;
};

} // namespace dialogrun
