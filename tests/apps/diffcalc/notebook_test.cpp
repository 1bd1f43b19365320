// The four-tab notebook of the differential-calculus modules: a tap on
// another tab asks the page it leaves, then stores the tab and rebuilds
// the modules (Function closes the graph and the module beside it); a page
// that is not complete keeps its tab; the backward arrow asks nothing. The
// status bar's angle and mode fields switch with each tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcStatusBar.h"
#include "cas/kernel/Modes.h"
#include "cas/support/NumericFixture.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using frametest::FrameKit;
using frametest::TestWindow;

// A page whose answer the test sets, recording what the notebook asks.
class Page : public IADiffCalcBaseWindow {
public:
    Page() : IADiffCalcBaseWindow(KitRect(0, 0, 10, 10), 0) {}
    bool IsComplete(short* error) override {
        ++asked;
        if (!complete)
            *error = 5;
        return complete;
    }
    void ErrFunction(short error) override { marked = error; }
    int ShowNoCompleteMessage() override { return ++messages; }
    void SetComplete(bool on) { complete = on; }

    int asked = 0;
    int messages = 0;
    short marked = 0;
};

struct DiffCalcNoteBook : ::testing::Test {
    void SetUp() override {
        document = new IADiffCalcDocument();
        document->SetNoteBookTabMaxSize(4);
        kit.base->SetDocument(document);
    }
    // The notebook of the module on `tab`, its page on that tab, as a
    // module builds it.
    void Build(unsigned char tab, unsigned char firstTab = 0) {
        document->SetNoteBookSelectTabNum(tab);
        document->SetNoteBookFirstTabNum(firstTab);
        const KitRect r = kit.base->clientRect;
        notebook = new IADiffCalcNoteBook(r, kit.base, document, kit.frame, IADiffCalcNoteBook::kId);
        for (unsigned char i = 0; i < 4; ++i)
            notebook->SetTabName(i, ("Tab" + std::to_string(i)).c_str());
        page = new Page();
        notebook->SetTabWindow(tab, page);
        kit.base->Add(notebook, 0);
        Send(KitMessage(8, notebook));
        ASSERT_EQ(notebook->GetSelectTabNum(), tab);
        ASSERT_EQ(notebook->GetTabWindow(), page);
    }
    void Send(KitMessage m) {
        m.target = notebook;
        notebook->Message(m);
        kit.queue->Flush();
    }
    KitPoint TabPoint(int tab) const {
        return KitPoint(static_cast<short>(notebook->fullRect.left + (tab - notebook->firstVisibleTab) * notebook->tabWidth +
                                           notebook->tabWidth / 2),
                        static_cast<short>(notebook->fullRect.top + 4));
    }
    void Tap(int tab) {
        KitMessage m(10);
        m.point = TabPoint(tab);
        Send(m);
    }

    FrameKit kit;
    IADiffCalcDocument* document = nullptr;
    IADiffCalcNoteBook* notebook = nullptr;
    Page* page = nullptr;
};

TEST_F(DiffCalcNoteBook, LeavingForFunctionClosesTheGraphAndTheModuleBesideIt) {
    // The Deriv tab as shown: the graph beside the function entry, the
    // table beside the graph.
    TestWindow* graph = kit.Accompany(IADiffCalc::kGraphModule);
    auto* table = new TestWindow(kit.frame, IADiffCalc::kDerivativeModule);
    kit.frame->AccompanyWindow(graph, table, 0);
    kit.queue->Flush();
    Build(2);
    EXPECT_TRUE(notebook->CheckClickTabChange(TabPoint(0)));
    EXPECT_FALSE(notebook->CheckClickTabChange(TabPoint(2)));
    // Below the strip is the page, not a tab.
    EXPECT_FALSE(notebook->CheckClickTabChange(KitPoint(TabPoint(0).x, notebook->pageRect.top + 2)));

    Tap(0);
    EXPECT_EQ(page->asked, 1);
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 0);
    EXPECT_EQ(notebook->GetSelectTabNum(), 0);
    EXPECT_EQ(kit.frame->GetModuleOfType(IADiffCalc::kGraphModule), nullptr);
    EXPECT_EQ(kit.frame->GetModuleOfType(IADiffCalc::kDerivativeModule), nullptr);
    EXPECT_EQ(kit.frame->BaseWindow(), kit.base);
    EXPECT_EQ(kit.frame->OtherWindow(kit.base), nullptr);
}

TEST_F(DiffCalcNoteBook, TappingTheCurrentTabAsksNothing) {
    Build(1);
    Tap(1);
    EXPECT_EQ(page->asked, 0);
    EXPECT_EQ(page->messages, 0);
    EXPECT_FALSE(notebook->tabChange);
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 1);
}

TEST_F(DiffCalcNoteBook, AnIncompletePageKeepsItsTab) {
    Build(1);
    page->SetComplete(false);
    Tap(3);
    EXPECT_EQ(page->asked, 1);
    EXPECT_EQ(page->messages, 1);
    EXPECT_EQ(page->marked, 5);
    EXPECT_EQ(notebook->GetSelectTabNum(), 1);
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 1);
    // The forward arrow asks the same page and is refused the same way.
    Send(KitMessage(IADiffCalcNoteBook::MsgScrollForward));
    EXPECT_EQ(page->messages, 2);
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 1);
}

TEST_F(DiffCalcNoteBook, TheBackwardArrowMovesWithoutAsking) {
    Build(2, 1);
    // A strip scrolled by one tab, as on a narrow screen.
    notebook->firstVisibleTab = 1;
    page->SetComplete(false);
    Send(KitMessage(IADiffCalcNoteBook::MsgScrollBack));
    EXPECT_EQ(page->asked, 0);
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 0);
    EXPECT_EQ(document->GetNoteBookFirstTabNum(), 0);
}

TEST(DiffCalcBaseWindow, ThePlainPageMayAlwaysBeLeftAndShowsNothing) {
    IADiffCalcBaseWindow page(KitRect(0, 0, 10, 10), 0);
    short error = -1;
    EXPECT_TRUE(page.IsComplete(&error));
    EXPECT_EQ(error, -1);
    EXPECT_FALSE(page.GetShowMessageStatus());
    EXPECT_EQ(page.ShowNoCompleteMessage(), 0);
}

class DiffCalcStatusBar : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        kit = std::make_unique<kittest::Toolkit>();
    }
    void TearDown() override {
        kit.reset();
        NumericTest::TearDown();
    }
    std::string Field(IADiffCalcStatusBar& bar, unsigned short id) {
        KitPrompt* p = bar.GetPrompt(id);
        return p && p->GetText() ? p->GetText() : "";
    }
    std::unique_ptr<kittest::Toolkit> kit;
};

TEST_F(DiffCalcStatusBar, TapsCycleTheAngleUnitAndToggleTheMode) {
    alg_set_angle_mode(0);
    alg_set_result_mode(1);
    IADiffCalcStatusBar bar;
    bar.UpdateStatus();
    EXPECT_EQ(Field(bar, IADiffCalcStatusBar::FieldAngle), "Deg");
    EXPECT_EQ(Field(bar, IADiffCalcStatusBar::FieldResult), "Real");
    for (const char* unit : {"Gra", "Rad", "Deg"}) {
        kit->Drain();
        bar.Message(KitMessage(SignalType(IADiffCalcStatusBar::FieldAngle), &bar));
        EXPECT_EQ(Field(bar, IADiffCalcStatusBar::FieldAngle), unit);
        const auto queued = kit->Drain();
        ASSERT_EQ(queued.size(), 1u) << unit;
        EXPECT_EQ(queued[0].data, 1911);
    }
    bar.Message(KitMessage(SignalType(IADiffCalcStatusBar::FieldResult), &bar));
    EXPECT_EQ(Field(bar, IADiffCalcStatusBar::FieldResult), "Cplx");
    bar.Message(KitMessage(SignalType(IADiffCalcStatusBar::FieldResult), &bar));
    EXPECT_EQ(Field(bar, IADiffCalcStatusBar::FieldResult), "Real");
}

} // namespace
