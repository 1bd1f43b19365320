// The program application on a test toolkit: a fresh main memory and CAS
// (ProgramFixture.h), the program frame started as the launcher starts it,
// error windows recorded instead of shown, and the program dialogs answered
// by a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgTxtWindow.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace progtest {

struct Seen {
    int kind;
    std::string title, text;
};

// The user's answers to the program dialogs, in order; an empty script
// cancels.
struct DialogScript {
    struct Answer {
        int button; // 0 OK, 1 Cancel, 2 closed
        std::string entry;
    };
    static std::deque<Answer>& answers() {
        static std::deque<Answer> a;
        return a;
    }
    static std::vector<Seen>& seen() {
        static std::vector<Seen> s;
        return s;
    }
    static int answer(int kind, const std::string& title, const std::string& text, std::string* entry) {
        seen().push_back({kind, title, text});
        if (answers().empty()) return 1;
        const Answer a = answers().front();
        answers().pop_front();
        *entry = a.entry;
        return a.button;
    }
};

inline std::vector<std::string>& ShownErrors() {
    static std::vector<std::string> shown;
    return shown;
}

inline int RecordError(const char*, const char* text, bool) {
    ShownErrors().push_back(text ? text : "");
    return 1002;
}

inline std::string ErrorText(int code) { return GetLangText(GetLanNoFromErrorNo(code)); }

class ProgramAppTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Qd_SetLangNo(1);
        ShownErrors().clear();
        DialogScript::answers().clear();
        DialogScript::seen().clear();
        previousPresenter = SetErrorWindowPresenter(RecordError);
        progDialogHooks().answer = &DialogScript::answer;
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_PROGRAM(kit->pm);
        Deliver();
        frame = QDWindow::GetMainFrame();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        kit.reset();
        SetKitIdleHandler(nullptr);
        progDialogHooks().answer = nullptr;
        SetErrorWindowPresenter(previousPresenter);
        ProgramTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }

    static void Answer(int button, const std::string& entry = "") {
        DialogScript::answers().push_back({button, entry});
    }

    template <class W> W* FindWindow() {
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
            if (auto* found = dynamic_cast<W*>(w)) return found;
        return nullptr;
    }
    ProgTxtWindow* Output() { return FindWindow<ProgTxtWindow>(); }

    // Saves and runs a program of main.
    RunOutcome RunText(const std::string& body, const char* name = "p") {
        EXPECT_EQ(Save(name, body), 0) << body;
        return Run(name);
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;

private:
    ErrorWindowPresenter previousPresenter = nullptr;
};

} // namespace progtest
