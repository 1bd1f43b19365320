// Going from tab to tab in any order: each tab shows its graph kind and
// module, the graph draws on its first focus, a key on the graph reaches
// the tab's handler, and leaving (by the notebook or by the frame's close
// request) leaves nothing of the old pair behind.
#include <gtest/gtest.h>

#include "apps/diffcalc/IADiffCalcDerivativeModule.h"
#include "apps/diffcalc/IADiffCalcDerivativeTraceModule.h"
#include "apps/graph/GraphDraw.h"
#include "tests/apps/diffcalc/TangentFixture.h"

namespace {

using diffcalctest::Shown;

class DiffCalcTabs : public diffcalctest::AppFixture {};

TEST_F(DiffCalcTabs, EveryTabOpensDrawsAndCloses) {
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", "x^3-2x"), 0);
    Open();
    const unsigned char types[] = {0, IADiffCalc::kTangentModule, IADiffCalc::kDerivativeModule,
                                   IADiffCalc::kDerivativeTraceModule};
    for (int tab : {1, 2, 3, 0, 3, 1, 2, 0, 2, 3}) {
        SelectTab(tab);
        if (tab == 0) {
            EXPECT_EQ(Graph(), nullptr);
            EXPECT_EQ(frame->ActiveWindow(), base);
            continue;
        }
        ASSERT_NE(Graph(), nullptr) << tab;
        EXPECT_EQ(Graph()->Kind(), tab);
        QDModuleWindow* module = frame->OtherWindow(Graph());
        ASSERT_NE(module, nullptr) << tab;
        EXPECT_EQ(module->ModuleType(), types[tab]);
        kit->pm->MoveDefaultFocusTree(Graph());
        Drain();
        EXPECT_NE(Graph()->drawEngine->coordRecord, nullptr) << "drawn and tracing on tab " << tab;
        EXPECT_GT(Graph()->drawEngine->count, 0);
        KitMessage right(31, Graph());
        right.data = 609;
        Graph()->Message(right);
        Drain();
    }
    EXPECT_TRUE(Shown().empty()) << Shown().front();
    // The frame's close request from the table module returns to Function.
    SelectTab(2);
    ASSERT_NE(Graph(), nullptr);
    QDModuleWindow* table = frame->OtherWindow(Graph());
    EXPECT_EQ(table->Message(KitMessage(IADiffCalc::kCloseRequest, table)), 0);
    Drain();
    EXPECT_EQ(document->GetNoteBookSelectTabNum(), 0);
    EXPECT_EQ(Graph(), nullptr);
}

} // namespace
