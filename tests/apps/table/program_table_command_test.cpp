// The program commands that show the number table and plot its points or
// the sequences' terms on the graph, in a running Graph&Table frame.
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/program/GraphComCallOnly.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/SetupCommands.h"
#include "core/storage/MCSVariables.h"

namespace tabletest {
namespace {

class ProgramTableCommand : public TableTest {
protected:
    int Run(int (*command)(void*), std::string arguments = "") {
        arguments.push_back(0);
        const char* cursor = arguments.data();
        const int status = command(&cursor);
        Deliver();
        return status;
    }
    GraphWindow* Graph() {
        for (QDModuleWindow* w : {frame->ActiveWindow(), frame->BaseWindow(), frame->TopWindow(), frame->BottomWindow()})
            if (auto* g = dynamic_cast<GraphWindow*>(w))
                return g;
        return nullptr;
    }
};

TEST_F(ProgramTableCommand, DispFTableShowsTheBuiltTable) {
    StoreY(1, "x^2");
    SetRange("0", "1", "0.5");
    EXPECT_EQ(Run(Com_DispFTable), 0);
    TableWindow* t = Find();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Rows(t), 3);
    EXPECT_EQ(ToDouble([&] { obcd v{}; t->GetMatBCD(3, 2, v); return v; }()), 1);
    // Text after the command is passed over.
    EXPECT_EQ(Run(Com_DispFTable, "1,2"), 0);
}

TEST_F(ProgramTableCommand, TablePlotsDrawTheTablesPoints) {
    StoreY(1, "x^2");
    SetRange("0", "2", "1");
    EXPECT_EQ(Run(Com_DrawFTGCon), 0);
    GraphWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->drawEngine->count, 0);
    EXPECT_EQ(g->lastCommand, 3109) << "the window knows it shows a table plot";
    EXPECT_EQ(Run(Com_DrawFTGPlot), 0);
    ASSERT_EQ(g, Graph());
    EXPECT_EQ(g->lastCommand, 3110);
    // Deleting the table plot clears the window showing it; ClrGraph
    // leaves no table plot behind either.
    Com_DeleteTablePlot();
    Deliver();
    EXPECT_EQ(g->drawEngine->count, 0);
    EXPECT_EQ(g->lastCommand, 0);
    EXPECT_EQ(Run(Com_DrawFTGCon), 0);
    EXPECT_EQ(Run(Com_ClrGraph), 0);
    EXPECT_EQ(g->lastCommand, 0);
    // Without a function the table fails: nothing is drawn.
    ASSERT_EQ(BMCSDeleteVariable("system", "y1"), 0);
    EXPECT_EQ(Run(Com_DrawFTGCon), 135);
    EXPECT_EQ(g->lastCommand, 0);
}

TEST_F(ProgramTableCommand, SequencePlotsKeepTheSumSetting) {
    for (int sigma : {0, 1}) {
        SetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY, sigma);
        // No sequence is selected: the plot fails, the setting stays.
        EXPECT_EQ(Run(Com_DrawSeqEtrCon), 135);
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY), sigma);
        EXPECT_EQ(Run(Com_DrawSeqEtrPlt), 135);
        EXPECT_EQ(GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY), sigma);
    }
}

} // namespace
} // namespace tabletest
