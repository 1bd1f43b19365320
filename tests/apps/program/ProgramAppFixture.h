// The program application on a test toolkit: a fresh main memory and CAS
// (ProgramFixture.h), the program frame started as the launcher starts it,
// error windows recorded instead of shown, and the program dialogs answered
// by a script.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgEditor.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLists.h"
#include "apps/program/ProgLoader.h"
#include "apps/program/ProgTextOut.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitString.h"
#include "apps/program/ProgTxtWindow.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace progtest {

// Starts the program application on a test toolkit and lets a test play its user without any
// dialog on screen. SetUp installs hooks that send dialogs, file dialogs and error windows to the
// static scripts and lists here, then starts the application and takes its main frame. A test
// queues its answers first and then sends a command; the hooks use up the answers in order and
// record what was asked. These lists are function-local statics that outlive a test, so SetUp
// empties them.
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
        // Recorded before the script is consulted, so a dialog that nobody scripted still shows up
        // in seen().
        seen().push_back({kind, title, text});
        if (answers().empty()) return 1;
        // Copied, because pop_front destroys the element that front() refers to.
        const Answer a = answers().front();
        answers().pop_front();
        *entry = a.entry;
        return a.button;
    }
};

// The user's answers to the file dialog: OK with a folder, name and kind,
// or Cancel (an empty script cancels).
struct FileScript {
    struct Answer {
        bool ok;
        std::string folder, name;
        unsigned char kind;
    };
    static std::deque<Answer>& answers() {
        static std::deque<Answer> a;
        return a;
    }
    static std::vector<int>& modes() {
        static std::vector<int> m;
        return m;
    }
    // Returns the Cancel id with folder, name and kind untouched, for an empty script as for a
    // scripted Cancel. On OK the caller's folder and name buffers must hold 9 bytes each.
    static int run(int mode, char* folder, char* name, unsigned char* kind) {
        modes().push_back(mode);
        if (answers().empty()) return PROG_DIALOG_CANCEL_ID;
        const Answer a = answers().front();
        answers().pop_front();
        if (!a.ok) return PROG_DIALOG_CANCEL_ID;
        std::memset(folder, 0, 9);
        std::memset(name, 0, 9);
        // At most 8 characters go over the zeroed 9 bytes, so the text stays terminated:
        // "abcdefghij" arrives as "abcdefgh".
        std::strncpy(folder, a.folder.c_str(), 8);
        std::strncpy(name, a.name.c_str(), 8);
        *kind = a.kind;
        return PROG_DIALOG_OK_ID;
    }
};

inline std::vector<std::string>& ShownErrors() {
    static std::vector<std::string> shown;
    return shown;
}

// Keeps the text alone and drops the other two arguments; a null text is recorded as an empty
// string.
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
        // The hooks go in before the application starts, so that errors and dialogs raised during
        // start-up are recorded too.
        previousPresenter = SetErrorWindowPresenter(RecordError);
        progDialogHooks().answer = &DialogScript::answer;
        progFileDialogHooks().run = &FileScript::run;
        FileScript::answers().clear();
        FileScript::modes().clear();
        CommandPauseSymbolSet(0);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_PROGRAM(kit->pm);
        // Messages queued by the start are handled before the frame is looked up.
        Deliver();
        frame = QDWindow::GetMainFrame();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        // The toolkit goes first, while the hooks are still installed, so whatever closing raises
        // still reaches the recorders.
        kit.reset();
        SetKitIdleHandler(nullptr);
        progDialogHooks().answer = nullptr;
        progFileDialogHooks().run = nullptr;
        CommandPauseSymbolSet(0);
        ProgTempFileDelete();
        SetErrorWindowPresenter(previousPresenter);
        ProgramTest::TearDown();
    }

    void Deliver() { kit->queue->Flush(); }

    static void Answer(int button, const std::string& entry = "") {
        DialogScript::answers().push_back({button, entry});
    }

    template <class W> W* FindWindow() {
        // The active window is tried first and wins if two windows have type W. An empty place
        // gives a null pointer, which dynamic_cast passes on as null, so it is skipped.
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
            if (auto* found = dynamic_cast<W*>(w)) return found;
        return nullptr;
    }
    ProgTxtWindow* Output() { return FindWindow<ProgTxtWindow>(); }
    ProgLoader* Loader() { return FindWindow<ProgLoader>(); }
    ProgEditor* Editor() { return FindWindow<ProgEditor>(); }
    ProgTextOut* TextWindow() { return FindWindow<ProgTextOut>(); }

    // A command of a window's menu or toolbar, delivered as the frame does.
    void Command(QDModuleWindow* w, unsigned short id) {
        ASSERT_NE(w, nullptr);
        // Handed straight to the window rather than queued; Deliver then runs whatever the command
        // itself queued.
        w->Message(KitMessage(SignalType(id), w, nullptr, id));
        Deliver();
    }
    // Chooses a program in the loader's list and runs it with parameters.
    void RunFromLoader(const char* name, const char* parameters = "") {
        ProgLoader* l = Loader();
        ASSERT_NE(l, nullptr);
        // Refreshed first, so that a program saved after the loader opened is in the list searched
        // below.
        l->Message(KitMessage(SignalType(ProgLoader::kRefresh), l));
        const std::vector<std::string>& names = l->FileCombo()->Names();
        const auto it = std::find(names.begin(), names.end(), name);
        // A name not in the list leaves the selection as it was, and Run is sent all the same.
        if (it != names.end()) l->FileCombo()->SetSelected(static_cast<short>(it - names.begin()));
        l->ParameterField()->DataSet(parameters);
        Command(l, ProgLoader::kRun);
    }
    static void AnswerFile(const std::string& name, unsigned char kind = PROG_KIND_NORMAL, const char* folder = "main") {
        FileScript::answers().push_back({true, folder, name, kind});
    }
    static std::vector<std::string> Messages(int kind) {
        std::vector<std::string> out;
        // Keeps the order shown; title "A" with text "B" gives "A/B".
        for (const Seen& s : DialogScript::seen())
            if (s.kind == kind) out.push_back(s.title + "/" + s.text);
        return out;
    }

    // Saves and runs a program of main.
    RunOutcome RunText(const std::string& body, const char* name = "p") {
        // A failed save is reported but does not stop the run that follows.
        EXPECT_EQ(Save(name, body), 0) << body;
        return Run(name);
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;

private:
    // What SetErrorWindowPresenter returned in SetUp, put back by TearDown.
    ErrorWindowPresenter previousPresenter = nullptr;
};

} // namespace progtest
