// The Function tab as the application starts it: the boxes loaded from
// main memory, the check before the tab is left (no f, a list, a broken
// predicted function, each pointing at its box), D, E and the table kept
// for an unchanged f and dropped for a new one, the boxes stored when the
// page closes, the arrows between the boxes, and Clear All over empty
// boxes asking nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/diffcalc/IADiffCalc2DEditBox.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcEquationModule.h"
#include "apps/diffcalc/IADiffCalcEquationWindow.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/Messages.h"
#include "tests/apps/diffcalc/ShownErrors.h"
#include "tests/apps/graph/GraphTestSupport.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

using diffcalctest::RecordError;
using diffcalctest::Shown;

using diffcalctest::Exists;

// Reads main memory and not the box, so it also works after Close(). A missing variable gives an
// empty string.
std::string Stored(const char* key) {
    std::string s;
    IADiffCalcMcs::LoadString("system", key, s);
    return s;
}

class DiffCalcFunctionEntry : public castest::NumericTest {
protected:
    // Does not open the application: the boxes are loaded when it starts, so a test first stores
    // the variables it wants loaded and then calls Open() itself.
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        graphtest::ViewWindowMemory::Prepare(1);
        Shown().clear();
        previous = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
    }
    // Close() comes first because it still needs the kit's window list.
    void TearDown() override {
        Close();
        kit.reset();
        QDKeyboardInstance::Destroy();
        SetErrorWindowPresenter(previous);
        NumericTest::TearDown();
    }
    // As the application's start builds it.
    void Open() {
        frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
        document = new IADiffCalcDocument(frame);
        document->SetNoteBookTabMaxSize(4);
        module = new IADiffCalcEquationModule(QDMainFrame::FullAppRectangle(), nullptr, document, frame);
        frame->SetBaseWindow(module);
        frame->SetTopWindow(module, true);
        kit->pm->Add(frame, 0);
        kit->screen->EndDraw();
        kit->queue->Flush();
        page = module->EquationWindow();
        ASSERT_NE(page, nullptr);
    }
    // Does nothing when no frame is open, so a test may close the application itself and
    // TearDown() can call this again. Only frame is set to null: page, module and document must
    // not be used afterwards until Open() has run again.
    void Close() {
        if (!frame)
            return;
        kit->pm->Remove(frame, 0);
        delete frame;
        frame = nullptr;
    }
    // Sets the text directly, with no key or EXE signal. Box 0 belongs to "iadcfunc", box 1 to
    // "iadcdete" and box 2 to "iadcregr".
    void Type(int box, const char* text) { page->Box(box)->SetText(text); }
    std::string Text(int box) { return page->Box(box)->GetText().Text(); }
    void StoreDependents() {
        for (const char* key : {"iadccddx", "iadccdex", "iadctblx", "iadctbly", "iadctble"})
            ASSERT_EQ(IADiffCalcMcs::SaveString("system", key, "1"), 0);
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    IADiffCalcDocument* document = nullptr;
    IADiffCalcEquationModule* module = nullptr;
    IADiffCalcEquationWindow* page = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(DiffCalcFunctionEntry, OpensOnTheFunctionTabWithTheStoredBoxes) {
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", "x^2"), 0);
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcregr", "x+2"), 0);
    Open();
    EXPECT_EQ(module->ModuleType(), 199);
    EXPECT_EQ(module->notebook->GetSelectTabNum(), 0);
    EXPECT_EQ(module->notebook->GetTabWindow(), page);
    EXPECT_EQ(Text(0), "x^2");
    // Nothing was stored for box 1, so it stays empty between two filled ones; a text loaded into
    // the wrong box would show here.
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Text(2), "x+2");
}

// In the table, index is the box the check points at, and a result of -2 is this test's own mark
// for "any error code". In the first row box 1 is filled, but the missing f is what counts, so the
// index is 0.
TEST_F(DiffCalcFunctionEntry, TheTabIsLeftOnlyWithAUsableFunction) {
    Open();
    const struct {
        const char* f;
        const char* predicted;
        short result;
        short index;
    } cases[] = {
        {"", "x+2", IADiffCalcEquationWindow::kNoFunction, 0},  // only the prediction: no function
        {"{1,2}", "", 32, 0},                                   // "Invalid Data Type"
        {"x^2", "x+*)", -2, 1},                                 // the predicted box's syntax
    };
    for (const auto& c : cases) {
        Type(0, c.f);
        Type(1, c.predicted);
        // Starts at a value that is no box number, so a 0 afterwards must have been written by
        // IsComplete().
        short index = -5;
        EXPECT_FALSE(page->IsComplete(&index)) << c.f << " " << c.predicted;
        EXPECT_EQ(index, c.index) << c.f;
        if (c.result != -2)
            EXPECT_EQ(page->checkResult, c.result) << c.f;
        else
            EXPECT_NE(page->checkResult, 0);
    }
    // Both boxes are replaced, since the last round left a broken text in box 1. The check that
    // passes also stores the boxes, as the two reads from memory below show.
    Type(0, "x^2");
    Type(1, "x+2");
    short index = -5;
    EXPECT_TRUE(page->IsComplete(&index));
    EXPECT_EQ(page->checkResult, 0);
    EXPECT_EQ(Stored("iadcfunc"), "x^2");
    EXPECT_EQ(Stored("iadcdete"), "x+2");
}

// IsComplete() runs twice on the same page. The first time box 0 still holds the loaded "x^2",
// equal to the stored f, so the values stay; the second time "x^3" differs and they go. One table
// column and one derivative value are checked for the five.
TEST_F(DiffCalcFunctionEntry, OnlyANewFunctionDropsDAndETheTable) {
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", "x^2"), 0);
    Open();
    StoreDependents();
    short index = 0;
    ASSERT_TRUE(page->IsComplete(&index));
    EXPECT_TRUE(Exists("iadctblx"));
    EXPECT_TRUE(Exists("iadccddx"));
    Type(0, "x^3");
    ASSERT_TRUE(page->IsComplete(&index));
    EXPECT_FALSE(Exists("iadctblx"));
    EXPECT_FALSE(Exists("iadccddx"));
    EXPECT_EQ(Stored("iadcfunc"), "x^3");
}

// IsComplete() is not called and no EXE is sent, so closing is the only step left that can store
// the texts.
TEST_F(DiffCalcFunctionEntry, ClosingTheApplicationStoresTheBoxes) {
    Open();
    Type(0, "x^2+1");
    Type(2, "x-3");
    Close();
    EXPECT_EQ(Stored("iadcfunc"), "x^2+1");
    EXPECT_EQ(Stored("iadcregr"), "x-3");
    EXPECT_FALSE(Exists("iadctipt")) << "the trace step goes with the application";
}

TEST_F(DiffCalcFunctionEntry, ArrowsMoveBetweenTheBoxesButNotPastTheLast) {
    Open();
    // Looks up the current box on every call, because the key before may have moved the focus. The
    // message goes to the page, which does the moving.
    auto key = [&](unsigned short k) {
        KitMessage m(MsgKeyDown, page->Box(page->CurrentBox())->GetTabArrowWindow(), nullptr, k);
        page->Message(m);
    };
    EXPECT_EQ(page->CurrentBox(), 0);
    key(607);
    EXPECT_EQ(page->CurrentBox(), 1);
    key(607);
    EXPECT_EQ(page->CurrentBox(), 2);
    key(607);
    // No wrap back to box 0: the four keys lead from 0 to 1, 2, 2 and then 1.
    EXPECT_EQ(page->CurrentBox(), 2);
    key(606);
    EXPECT_EQ(page->CurrentBox(), 1);
}

// Nothing is stored before Open(), so all three boxes are empty. The computed values are then put
// straight into memory, where they must survive the command even though no box shows any content.
TEST_F(DiffCalcFunctionEntry, ClearAllOverEmptyBoxesAsksNothing) {
    Open();
    StoreDependents();
    // A question would need the idle loop, which fails the test here.
    module->Message(KitMessage(SignalType(1031), module));
    EXPECT_TRUE(Exists("iadctblx"));
    EXPECT_TRUE(Shown().empty());
}

} // namespace
