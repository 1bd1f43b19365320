// The algebra tutor started as the launcher starts it, on a headless
// toolkit over a fresh main memory and a started CAS. Boxes are answered
// by a script instead of running nested loops.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/addins/vexo/Arrays.h"
#include "apps/addins/vexo/CUserInterface.h"
#include "apps/addins/vexo/VexoLineWindows.h"
#include "apps/addins/vexo/VexoModule.h"
#include "apps/launcher/AppStartFunctions.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/KitStatusBarFields.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace vexotest {

// Process-wide record of the boxes a test provoked, with the scripted reply. The state outlives a
// single test, so SetUp assigns a fresh Boxes to clear old texts, the answer and the hook.
struct Boxes {
    std::vector<std::string> shown;
    unsigned short answer = 1002;
    void (*during)() = nullptr;  // runs while a box is "open"
    static Boxes& get() {
        static Boxes b;
        return b;
    }
    // Matches the plain function pointer CUserInterface::boxAnswer, hence static and reaching its
    // state through get(). A null text is recorded as an empty string, so the size of shown still
    // counts each box.
    static unsigned short answerBox(const char*, const char* text, bool) {
        get().shown.push_back(text ? text : "");
        // The hook runs after the text is recorded and before the answer is read, so it can
        // inspect shown and still change the reply to this very box.
        if (get().during)
            get().during();
        return get().answer;
    }
};

class VexoTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        Boxes::get() = Boxes{};
        // Installed before Start(), so that a box raised during startup is already answered by the
        // script.
        CUserInterface::boxAnswer = &Boxes::answerBox;
        kit = std::make_unique<kittest::Toolkit>();
        Start();
    }
    void TearDown() override {
        // The toolkit goes first, while the sheet and the box hook are still in place;
        // Arrays::Destroy follows.
        kit.reset();
        Arrays::Destroy();
        CUserInterface::boxAnswer = nullptr;
        SetKitIdleHandler(nullptr);
        SetQuandrelRunning(wasRunning);
        SetQuitCode(0);
        NumericTest::TearDown();
    }

    // Starts the application and lets its start timer fire.
    void Start() {
        KitAppInitialize_VEXO2(kit->pm);
        Deliver();
        // The search loop runs only while module is null, so a pointer from an earlier start has
        // to be cleared here.
        module = nullptr;
        for (KitThing* t = kit->pm->first; t && !module; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t))
                module = dynamic_cast<VexoModule*>(f->TopWindow());
        // A fatal assertion leaves only Start(); a caller goes on with module null.
        ASSERT_NE(module, nullptr);
        Send(KitMessage(MsgTimer, module, nullptr, VexoModule::kStartTimer));
    }
    // Leaves the application as a switch to another one does.
    void Leave() {
        Send(KitMessage(MsgQuit, module, nullptr));
        // Reset first, because assigning the new toolkit directly would construct it while the old
        // one still exists. Afterwards module is null until Start() is called again.
        kit.reset();
        kit = std::make_unique<kittest::Toolkit>();
        module = nullptr;
    }

    void Deliver() { kit->queue->Flush(); }
    // Handles the message at once, bypassing the queue, then flushes whatever that handling
    // posted. The target must not be null.
    void Send(KitMessage m) {
        m.target->Message(m);
        Deliver();
    }
    void Command(unsigned short id) { Send(KitMessage(SignalType(id), module, nullptr, id)); }

    static Arrays& Sheet() { return *Arrays::pInstance; }
    static Row* R(int i) { return Sheet().rows.GetRowObject(i); }
    // A missing row reads "?", which keeps it apart from an empty line; MarkText gives "" for both
    // a missing row and a missing mark.
    static std::string Text(int i) { return R(i) ? R(i)->GetMathsString().Text() : "?"; }
    static std::string MarkText(int i) {
        KitPrompt* p = R(i) ? R(i)->GetMarkObject() : nullptr;
        return p && p->GetText() ? p->GetText() : "";
    }
    // Adds text through the row itself, whereas Type goes through its math window. Both need an
    // existing row.
    void Write(int row, const char* text) {
        R(row)->AddTextToLine(QDString(text));
        Deliver();
    }
    void Focus(int row) {
        Sheet().GiveFocusToRow(row);
        Deliver();
    }
    // What the user types goes through the line's math window as keys do.
    void Type(int row, const char* text) {
        MathWindowQD* w = R(row)->GetMathsObject()->GetMathWindow();
        w->AddText(QDString(text));
        Deliver();
    }
    static std::string StatusField(unsigned short id) {
        // An id other than the three mode fields falls back to this prompt.
        KitPrompt* p = CUserInterface::m_pVsTopOrVsPrevPrompt;
        if (id == CUserInterface::Mode1Field)
            p = CUserInterface::m_pStandardDecimalPrompt;
        else if (id == CUserInterface::Mode2Field)
            p = CUserInterface::m_pComplexFormatPrompt;
        else if (id == CUserInterface::Mode3Field)
            p = CUserInterface::m_pAnglePrompt;
        return p && p->GetText() ? p->GetText() : "";
    }

    std::unique_ptr<kittest::Toolkit> kit;
    VexoModule* module = nullptr;

private:
    int wasRunning = 0;
};

} // namespace vexotest
