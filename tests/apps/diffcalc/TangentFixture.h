// The application as its start builds it (frame, document, function entry
// as the base window), with f stored beforehand, and the tab switch that
// builds the graph module and the tab's module beside it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/diffcalc/IADiffCalcApp.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/diffcalc/IADiffCalcTangentWindow.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "system/Messages.h"
#include "tests/apps/diffcalc/ShownErrors.h"
#include "tests/apps/graph/GraphTestSupport.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace diffcalctest {

// Gives each test a running application inside a test toolkit, with error windows recorded instead
// of shown. A test stores its function, calls Open, and then SelectTab to bring up the modules it
// needs. Actions post messages, so the helpers drain the queue before a test looks at the result.
// A non-null frame marks the application as open, and teardown closes it while the toolkit still
// exists.
class AppFixture : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        graphtest::ViewWindowMemory::Prepare(1);
        // The list is static and outlives a test, so entries from an earlier one must go before
        // anything is recorded.
        Shown().clear();
        previous = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
    }
    void TearDown() override {
        // Close takes the frame out through kit->pm, so it has to run before the kit is reset. It
        // returns at once if Open was never called.
        Close();
        kit.reset();
        QDKeyboardInstance::Destroy();
        SetErrorWindowPresenter(previous);
        NumericTest::TearDown();
    }
    void Open() {
        frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
        base = CreateDiffCalcEquationModule(QDMainFrame::FullAppRectangle(), frame);
        // The document comes from the base window, so it can be fetched only after the module is
        // created.
        document = static_cast<IADiffCalcDocument*>(base->GetDocument());
        frame->SetBaseWindow(base);
        frame->SetTopWindow(base, true);
        kit->pm->Add(frame, 0);
        kit->screen->EndDraw();
        Drain();
    }
    void Close() {
        if (!frame)
            return;
        kit->pm->Remove(frame, 0);
        delete frame;
        frame = nullptr;
    }
    void Drain() {
        // Handling a message may queue more, hence the loop. The limit of 50 rounds keeps messages
        // that go on posting others from hanging the test.
        for (int i = 0; i < 50 && kit->queue->QueuedCount() > 0; ++i)
            kit->queue->Flush();
    }
    // The tab selected as the notebook selects it.
    void SelectTab(int tab) {
        // ChangeModule takes no argument, so the tab number must be in the document before the
        // call.
        document->SetNoteBookSelectTabNum(static_cast<uint8_t>(tab));
        ChangeModule();
        Drain();
    }
    IADiffCalcGraphModule* Graph() const {
        // Null when the frame has no such module, so tests can use it to check whether the graph
        // is present.
        return dynamic_cast<IADiffCalcGraphModule*>(frame->GetModuleOfType(IADiffCalc::kGraphModule));
    }
    IADiffCalcTangentModule* Tangent() const {
        return dynamic_cast<IADiffCalcTangentModule*>(frame->GetModuleOfType(IADiffCalc::kTangentModule));
    }
    IADiffCalcTangentWindow* Page() const { return Tangent() ? Tangent()->Page() : nullptr; }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    QDModuleWindow* base = nullptr;
    IADiffCalcDocument* document = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

inline std::string StoredText(const char* folder, const char* key) {
    std::string s;
    IADiffCalcMcs::LoadString(folder, key, s);
    return s;
}

} // namespace diffcalctest
