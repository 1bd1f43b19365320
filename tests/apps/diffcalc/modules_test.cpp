// How the differential-calculus modules reach each other inside the frame:
// messages to the graph module delivered at once or posted, updates posted
// to the window beside it, refusals when the addressed window is missing,
// closing one side, closing on an error, and the view window fitted to f
// only while it is marked undefined.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/support/NumericFixture.h"
#include "support/BcdText.h"
#include "system/Messages.h"
#include "tests/apps/diffcalc/ShownErrors.h"
#include "tests/apps/graph/GraphTestSupport.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace {

using frametest::FrameKit;
using frametest::TestWindow;

using diffcalctest::RecordError;
using diffcalctest::Shown;

uint16_t FirstWord(const KitMessage& m) {
    uint16_t v = 0;
    std::memcpy(&v, &m.raw, sizeof v);
    return v;
}

const KitMessage* Last(const TestWindow* w, unsigned short type) {
    for (auto it = w->seen.rbegin(); it != w->seen.rend(); ++it)
        if (it->type == type)
            return &*it;
    return nullptr;
}

struct DiffCalcModules : ::testing::Test {
    void SetUp() override {
        Qd_SetLangNo(1);
        Shown().clear();
        previous = SetErrorWindowPresenter(RecordError);
    }
    void TearDown() override { SetErrorWindowPresenter(previous); }
    // The base window (the function entry's place) with the graph module
    // beside it, as the Tangent, Deriv and D Trace tabs show them.
    TestWindow* OpenGraph() {
        graph = kit.Accompany(IADiffCalc::kGraphModule);
        Run();
        return graph;
    }
    int Queued() { return kit.queue->QueuedCount(); }
    void Run() { kit.queue->Flush(); }
    void Activate(QDModuleWindow* w) {
        kit.pm->MoveDefaultFocusTree(w);
        Run();
    }

    FrameKit kit;
    TestWindow* graph = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(DiffCalcModules, GraphMessagesAreDeliveredOrPostedWithTheirValue) {
    OpenGraph();
    TestWindow* editor = kit.base;

    KitMessage now(7001);
    EXPECT_EQ(SendMessageToGraph(now, editor, 12, false), 0);
    const KitMessage* got = Last(graph, 7001);
    ASSERT_NE(got, nullptr) << "delivered before the queue runs";
    EXPECT_EQ(got->source, editor);
    EXPECT_EQ(FirstWord(*got), 12);

    KitMessage later(7002);
    EXPECT_EQ(SendPushMessageToGraph(later, editor, 3, false), 0);
    EXPECT_EQ(Last(graph, 7002), nullptr);
    Run();
    ASSERT_NE(Last(graph, 7002), nullptr);
    EXPECT_EQ(FirstWord(*Last(graph, 7002)), 3);

    EXPECT_EQ(SendDrawMessageToGraph(editor), 0);
    EXPECT_EQ(graph->Count(IADiffCalc::kDrawGraph), 1);
    EXPECT_EQ(SendDrawPushMessageToGraph(editor), 0);
    EXPECT_EQ(graph->Count(IADiffCalc::kDrawGraph), 1);
    Run();
    EXPECT_EQ(graph->Count(IADiffCalc::kDrawGraph), 2);

    // The graph's change reaches the window beside it, posted.
    const int queued = Queued();
    EXPECT_EQ(SendUpdateMessageToEditor(graph), 0);
    EXPECT_EQ(Queued(), queued + 1);
    KitMessage* posted = kit.queue->PeekLast();
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->type, IADiffCalc::kGraphChanged);
    EXPECT_EQ(posted->target, editor);
    EXPECT_EQ(posted->source, graph);
    Run();
    EXPECT_NE(Last(editor, IADiffCalc::kGraphChanged), nullptr);
}

TEST_F(DiffCalcModules, TheFocusFlagHandsTheInputToTheGraph) {
    OpenGraph();
    Activate(kit.base);
    ASSERT_FALSE(graph->flags & QDModuleWindow::FlagFocus);
    KitMessage m(7003);
    EXPECT_EQ(SendMessageToGraph(m, kit.base, 0, true), 0);
    Run();
    EXPECT_TRUE(graph->flags & QDModuleWindow::FlagFocus);
}

TEST_F(DiffCalcModules, MissingWindowsAnswerMinusOneAndPostNothing) {
    // The function entry alone: no graph module and nothing beside it.
    const int queued = Queued();
    KitMessage m(7004);
    EXPECT_EQ(SendMessageToEditor(m, kit.base, 1), -1);
    EXPECT_EQ(SendUpdateMessageToEditor(kit.base), -1);
    EXPECT_EQ(SendMessageToGraph(m, kit.base, 1, true), -1);
    EXPECT_EQ(SendPushMessageToGraph(m, kit.base, 1, false), -1);
    EXPECT_EQ(SendDrawPushMessageToGraph(kit.base), -1);
    EXPECT_EQ(SendDrawMessageToGraph(kit.base), -1);
    EXPECT_EQ(Queued(), queued);
    // Closing sides that are not there leaves the base window alone.
    CloseGraphModule();
    CloseOtherModule();
    EXPECT_EQ(kit.frame->ActiveWindow(), kit.base);
}

TEST_F(DiffCalcModules, ClosingOneSide) {
    OpenGraph();
    CloseGraphModule();
    Run();
    EXPECT_EQ(kit.frame->GetModuleOfType(IADiffCalc::kGraphModule), nullptr);
    EXPECT_EQ(kit.frame->BaseWindow(), kit.base);

    // A table module beside the graph: the other side of the graph closes.
    OpenGraph();
    auto* table = new TestWindow(kit.frame, IADiffCalc::kDerivativeModule);
    kit.frame->AccompanyWindow(graph, table, 0);
    Run();
    ASSERT_EQ(kit.frame->OtherWindow(graph), table);
    CloseOtherModule();
    Run();
    EXPECT_EQ(kit.frame->GetModuleOfType(IADiffCalc::kDerivativeModule), nullptr);
    EXPECT_EQ(kit.frame->GetModuleOfType(IADiffCalc::kGraphModule), graph);
}

TEST_F(DiffCalcModules, ErrorCloseShowsTheErrorThenClosesTheActiveModule) {
    const struct {
        int error;
        bool shown;
    } cases[] = {{4, true}, {-1, false}, {0, false}};
    for (const auto& c : cases) {
        Shown().clear();
        OpenGraph();
        Activate(graph);
        ASSERT_EQ(kit.frame->ActiveWindow(), graph);
        ErrorClose(c.error);
        if (c.shown) {
            ASSERT_EQ(Shown().size(), 1u) << c.error;
            EXPECT_EQ(Shown()[0], "Insufficient Memory");
        } else {
            EXPECT_TRUE(Shown().empty()) << c.error;
        }
        // Closed by the frame only once the queue runs.
        EXPECT_NE(kit.frame->GetModuleOfType(IADiffCalc::kGraphModule), nullptr);
        Run();
        EXPECT_EQ(kit.frame->GetModuleOfType(IADiffCalc::kGraphModule), nullptr) << c.error;
        EXPECT_EQ(kit.frame->BaseWindow(), kit.base);
    }
}

TEST(DiffCalcDocument, StartsOnTheFunctionTabAndStoresNothingOfItsOwn) {
    IADiffCalcDocument document;
    EXPECT_EQ(document.DocType(), 0);
    EXPECT_EQ(document.Version(), 1);
    EXPECT_EQ(document.GetNoteBookTabMaxSize(), 0);
    EXPECT_EQ(document.GetNoteBookSelectTabNum(), 0);
    EXPECT_EQ(document.GetNoteBookFirstTabNum(), 0);
    EXPECT_EQ(document.GetIsLoadMcs(), 0);
}

class DiffCalcAutoZoom : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        Qd_SetLangNo(1);
        Shown().clear();
        previous = SetErrorWindowPresenter(RecordError);
        graphtest::ViewWindowMemory::Prepare(1);
        graph.type = IADiffCalc::kGraphModule;
    }
    void TearDown() override {
        SetErrorWindowPresenter(previous);
        SetUndefined(0);
        NumericTest::TearDown();
    }
    static std::string Text(const obcd& v) { return bcdtest::T(v); }

    QDModuleWindow graph{KitRect(0, 0, 10, 10), nullptr, nullptr, nullptr};
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(DiffCalcAutoZoom, FitsOnlyAnUndefinedViewWindow) {
    using M = graphtest::ViewWindowMemory;
    M::store(0, "-3");
    M::store(1, "5");
    SetUndefined(0);
    EXPECT_EQ(SetAutoZoomViewWindow(&graph, "x^3-3x"), 2);
    EXPECT_EQ(Text(M::stored(0)), "-3");
    EXPECT_EQ(Text(M::stored(1)), "5");

    SetUndefined(1);
    EXPECT_EQ(SetAutoZoomViewWindow(&graph, "x^3-3x"), 0);
    // Fitted about the turning points of x^3-3x, evenly either side of 0.
    EXPECT_NE(Text(M::stored(0)), "-3");
    EXPECT_EQ("-" + Text(M::stored(1)), Text(M::stored(0)));
    EXPECT_EQ(IsUndefined(), 0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DiffCalcAutoZoom, AFailedFitFallsBackToTheInitialWindow) {
    using M = graphtest::ViewWindowMemory;
    InitialViewWin();
    const std::string xmin = Text(M::stored(0)), xmax = Text(M::stored(1));
    M::store(0, "-3");
    M::store(1, "5");
    SetUndefined(1);
    // f = x has no point to fit a range around: its error is shown.
    EXPECT_EQ(SetAutoZoomViewWindow(&graph, "x"), -1);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(IsUndefined(), 0);
    EXPECT_EQ(Text(M::stored(0)), xmin);
    EXPECT_EQ(Text(M::stored(1)), xmax);
}

TEST_F(DiffCalcAutoZoom, APointIsInTheViewWindowWithItsEnds) {
    using M = graphtest::ViewWindowMemory;
    // 308 columns of 0.05 about 0: the loaded window is the stored one.
    M::store(0, "-7.7");
    M::store(1, "7.7");
    M::store(3, "0.05");
    const struct {
        const char* x;
        int in;
    } cases[] = {{"-7.7", 1}, {"7.7", 1}, {"0.5", 1}, {"-7.700001", 0}, {"7.8", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(IADiffCalcBaseWindow::IsViewWinRange(bcdtest::X(c.x)), c.in) << c.x;
}

} // namespace
