// The numeric solver in its application frame over a started CAS and a
// fresh main memory with the default bounds; errors and the solver's modal
// windows are answered by script and recorded.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/addins/numsolve/NumSolveBounds.h"
#include "apps/addins/numsolve/NumSolveDialogs.h"
#include "apps/addins/numsolve/NumSolveString.h"
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/addins/numsolve/NumericSolverStatusBar.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/DialogRunSupport.h"
#include "apps/launcher/AppStartFunctions.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace numsolvetest {

// What the solver asked: "result" (the OK box), "question" (did not
// converge), "convergence" or "confirm" (Clear a-z, Clear All).
struct Asked {
    // Runner fills this with "convergence", "question" or "box"; a window of another type adds no
    // entry.
    std::string kind;
    // For "convergence", line1 is the text the entry held when the window came up; Runner leaves
    // both lines empty for the other kinds.
    std::string line1, line2;
};

// The log is a function static, so it outlives each test and SetUp has to clear it.
inline std::vector<Asked>& AskedLog() {
    static std::vector<Asked> log;
    return log;
}
// Answers in turn; a convergence answer first types its text.
struct Answer {
    // Handed back to the solver as the result of the modal window.
    unsigned short button;
    // Null leaves the entry as the solver filled it. Only the pointer is kept, so the text must
    // live until the window is answered.
    const char* entry = nullptr;
};
inline std::deque<Answer>& Answers() {
    static std::deque<Answer> answers;
    return answers;
}

// Stands in for the modal loop: takes the front answer, logs the window and returns the button at
// once. With no answers left it returns 1002, so a single queued 1003 answers the first window and
// the second gets 1002. A window that isn't logged still uses up an answer.
inline unsigned short Runner(KitWindow* w) {
    Answer a{1002};
    if (!Answers().empty()) {
        a = Answers().front();
        Answers().pop_front();
    }
    if (auto* p = dynamic_cast<NumsolvePopup*>(w)) {
        // Logged before the answer's text goes in, so a test sees what the solver offered and not
        // its own entry.
        AskedLog().push_back({"convergence", p->entry->GetText() ? p->entry->GetText() : "", ""});
        if (a.entry)
            p->entry->DataSet(a.entry);
    } else if (dynamic_cast<NumSolvePopup1*>(w)) {
        AskedLog().push_back({"question", "", ""});
    } else if (dynamic_cast<KitMessageWindow*>(w)) {
        AskedLog().push_back({"box", "", ""});
    }
    return a.button;
}

class NumSolveTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        AskedLog().clear();
        Answers().clear();
        // Saved ahead of the assertions below: TearDown runs even when one of them fails, and it
        // puts this runner back.
        previousRunner = SetNumSolveModalRunner(Runner);
        ASSERT_EQ(InitNumSolve(), 0);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    void TearDown() override {
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        SetNumSolveModalRunner(previousRunner);
        NumericTest::TearDown();
    }
    // Starts the application as the launcher does.
    void Open() {
        KitAppInitialize_NUMSOLVE(kit->pm);
        // Handles what the start has queued before the frame is looked up.
        kit->queue->Flush();
        frame = nullptr;
        // The loop doesn't stop at a match, so the last main frame in the list is taken.
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<NumSolveWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
    }
    // The message goes straight to the window; the flush then handles what it queued, so a test
    // can check the outcome as soon as this returns.
    void Send(unsigned short id, unsigned short n, KitThing* source = nullptr) {
        window->Message(KitMessage(SignalType(id, n), window, source, id));
        kit->queue->Flush();
    }
    // Types the equation and presses EXE in the line.
    void Enter(const char* equation) {
        window->SetEquation(equation);
        Send(NumSolveWindow::IdEquation, 8);
    }
    void Solve() { Send(NumSolveWindow::IdExecute, 8); }
    // Types text into a field and presses EXE there.
    void FieldExe(unsigned short row, const char* text) {
        // A row without a value field gives null. The assertion leaves only this helper, and the
        // test itself runs on.
        NumSolveString* f = window->Field(row);
        ASSERT_NE(f, nullptr) << row;
        f->DataSet(text);
        // The id is the same for every row, so the field goes along as the source.
        Send(NumSolveWindow::IdValue, 13, f);
    }
    std::string FieldText(unsigned short row) {
        NumSolveString* f = window->Field(row);
        return f ? (f->GetText() ? f->GetText() : "") : "<none>";
    }
    static obcd Num(const char* text) {
        obcd v{};
        // EXPECT and not ASSERT, as a fatal assertion can't be used in a function that returns a
        // value.
        EXPECT_EQ(ExecuteToOBCD(text, v, 0), 0) << text;
        return v;
    }
    static std::string Text15(const obcd& v) {
        char text[64] = {};
        // The conversion takes a non-const pointer, hence the copy.
        obcd x = v;
        QD_15digit_OBC(&x, text, sizeof text);
        return text;
    }
    // A variable of the current folder as 15 digits; "" when missing.
    static std::string Value(const char* name) {
        char folder[9] = {}, n[9] = {};
        BMCSGetCurrentFolder(folder, nullptr, nullptr);
        // At most 8 characters are copied and the ninth byte stays zero from the initialiser, so
        // "abcdefghij" would be looked up as "abcdefgh".
        std::strncpy(n, name, 8);
        obcd v{};
        if (ClibReadValOBCD(folder, n, &v) != 0)
            return "";
        return Text15(v);
    }
    static void Store(const char* name, const char* value) {
        char folder[9] = {}, n[9] = {};
        BMCSGetCurrentFolder(folder, nullptr, nullptr);
        std::strncpy(n, name, 8);
        const obcd v = Num(value);
        // Writes to the folder that is current now; Value finds it only while that folder stays
        // current.
        ASSERT_EQ(ClibWriteValOBCD(folder, n, &v), 0);
    }
    static void Lock(const char* name) {
        char folder[9] = {};
        BMCSGetCurrentFolder(folder, nullptr, nullptr);
        ASSERT_EQ(BMCSVariableLockOn(folder, name), 0);
    }
    static std::string System(const char* name) {
        obcd v{};
        // Any failed read gives "", which no test can mistake for a stored zero.
        if (ReadSystemRealData(name, &v) != 0)
            return "";
        return Text15(v);
    }
    // The labels of the radio buttons, top to bottom.
    std::vector<std::string> Labels(NumSolveWindow* w = nullptr) {
        // Rows that aren't radio buttons are skipped; a button without text still adds "", so
        // positions match the buttons.
        std::vector<std::string> out;
        for (KitThing* t : (w ? w : window)->Rows())
            if (auto* r = dynamic_cast<KitRadioButton*>(t))
                out.push_back(r->GetText() ? r->GetText() : "");
        return out;
    }
    std::string Selected() {
        KitRadioButton* r = window->SelectedRadio();
        // "" stands both for no selection and for a selected button without text.
        return r && r->GetText() ? r->GetText() : "";
    }
    KitThing* Focus() { return kit->pm->inputThing; }

    std::unique_ptr<kittest::Toolkit> kit;
    // Found by Open and not owned here.
    QDMainFrame* frame = nullptr;
    NumSolveWindow* window = nullptr;
    // Built with the fixture object, so it is already in place when SetUp starts the solver.
    dialogrun::ErrorRecorder errors;
    NumSolveModalRunner previousRunner = nullptr;
};

} // namespace numsolvetest
