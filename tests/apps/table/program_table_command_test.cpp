// The program commands that show the number table and plot its points or
// the sequences' terms on the graph, and the one that draws the stored
// conic, in a running Graph&Table frame.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "TableFixture.h"
#include "apps/conics3d/ConicsDraw.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/program/GraphComCallOnly.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/GraphComPointTests.h"
#include "apps/program/SentenceComTable.h"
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

TEST_F(ProgramTableCommand, DrawConicsDrawsTheConicsApplicationsEquation) {
    EXPECT_EQ(SentenceComFunction(0xE918), &Com_DrawConics);
    // The recursion table's matrix is no conic: without the conics
    // application's equation there is nothing to draw.
    const char matrix[16] = {};
    ASSERT_EQ(BMCSCreateVariable("system", "\xE4\x47", 5, sizeof matrix, matrix), 0);
    ConicsRecordStore(QDString(""));
    EXPECT_EQ(Run(Com_DrawConics), 49);

    ASSERT_EQ(ConicsRecordStore(QDString("x^2+y^2=1")), 0);
    EXPECT_EQ(Run(Com_DrawConics), 0);
    GraphWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowKind, 3001);
    ASSERT_EQ(g->drawEngine->count, 1);
    EXPECT_EQ(g->drawEngine->items[0]->kindFlags & 0xFFFF, 0x1409u);
    EXPECT_EQ(g->drawEngine->items[0]->colour, kConicColour);
    auto* conics = dynamic_cast<ConicsGraphWindow*>(g);
    ASSERT_NE(conics, nullptr);
    EXPECT_EQ(conics->SelectedConicType(), 7) << "the conic G-Solve knows the circle";
    EXPECT_EQ(g->lastCommand, 3098) << "redrawn as the conics editor's drawing";
    EXPECT_EQ(Run(Com_Cls), 0);
    EXPECT_EQ(g->drawEngine->count, 1) << "Cls draws the conic again";
    // A line pair replaces the circle by its two lines.
    ASSERT_EQ(ConicsRecordStore(QDString("x^2-y^2=0")), 0);
    EXPECT_EQ(Run(Com_DrawConics), 0);
    EXPECT_EQ(g->drawEngine->count, 2);
    EXPECT_TRUE(Shown().empty());

    // An equation that does not read back alone, and one that is no conic
    // (its error shown by the drawing): no item stays.
    ASSERT_EQ(ConicsRecordStore(QDString("x^2+y^2=1)")), 0);
    EXPECT_EQ(Run(Com_DrawConics), 2);
    ASSERT_EQ(ConicsRecordStore(QDString("x^3+y=1")), 0);
    EXPECT_EQ(Run(Com_DrawConics), 135);
    EXPECT_EQ(g->drawEngine->count, 0);
    EXPECT_EQ(g->lastCommand, 0);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ProgramTableCommand, TablesAreBuiltAfreshAndKeepTheConic) {
    ASSERT_EQ(ConicsRecordStore(QDString("x^2+y^2=1")), 0);
    StoreY(1, "x^2");
    SetRange("0", "1", "1");
    const char stale[16] = {};
    const struct {
        int (*command)(void*);
        const char* matrix;
    } tables[] = {{Com_DispFTable, "\xE4\x2F"}, {Com_DispSeqTbl, "\xE4\x47"}};
    for (auto [command, matrix] : tables) {
        ASSERT_EQ(BMCSCreateVariable("system", matrix, 5, sizeof stale, stale), 0);
        Run(command);
        unsigned char type = 0;
        BMCSSearchVariable("system", matrix, &type, nullptr, nullptr, nullptr);
        EXPECT_NE(type, 5) << "the stale table is gone";
        EXPECT_TRUE(ConicsRecordExists());
    }
}

// A program's circle with a colour word lands in that colour on its
// radius, read back by the point test.
TEST_F(ProgramTableCommand, CircleInTheColourOfItsWord) {
    ASSERT_EQ(Run(Com_Circle, "1,1,2,\xE9\x3D"), 0);
    const int red = ConvertColorDataToColorNumber(0xF986);
    ASSERT_GT(red, 1);
    const struct {
        const char *x, *y;
        int colour;
    } points[] = {{"3", "1", red}, {"-1", "1", red}, {"1", "3", red}, {"1", "-1", red}, {"1", "1", 0}, {"2", "2", 0}};
    for (const auto& p : points)
        EXPECT_EQ(PlotTest(graphbcd::Text(p.x), graphbcd::Text(p.y)), p.colour) << p.x << "," << p.y;
}

// The tests read the colour number of the graph window; the Is forms say
// only whether something is there.
TEST_F(ProgramTableCommand, PixelAndPointTestsReadTheGraphWindow) {
    const obcd three = graphbcd::Text("3"), two = graphbcd::Text("2"), minusTwo = graphbcd::Text("-2"),
               far = graphbcd::Text("1000");
    ASSERT_EQ(Run(Com_PxlOn, "10,20"), 0);
    ASSERT_EQ(Run(Com_PlotOn, "3,2"), 0);
    const struct {
        int test, is;
    } cases[] = {
        {PixelTest(10, 20), IsPixel(10, 20)},
        {PixelTest(11, 20), IsPixel(11, 20)},
        {PixelTest(-5, 20), IsPixel(-5, 20)},
        {PlotTest(three, two), IsPlot(three, two)},
        {PlotTest(three, minusTwo), IsPlot(three, minusTwo)},
        {PlotTest(far, two), IsPlot(far, two)},
    };
    // Set pixels have the sketch colour's number; -2 is outside the graph.
    const int sketch = cases[0].test;
    EXPECT_GT(sketch, 0);
    const int expected[][2] = {{sketch, 1}, {0, 0}, {-2, 0}, {sketch, 1}, {0, 0}, {-2, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].test, expected[i][0]) << i;
        EXPECT_EQ(cases[i].is, expected[i][1]) << i;
    }
    kit.reset();
    EXPECT_EQ(PixelTest(10, 20), -1) << "no graph window";
    EXPECT_EQ(PlotTest(three, two), -1);
    EXPECT_EQ(IsPixel(10, 20), 0);
    EXPECT_EQ(IsPlot(three, two), 0);
}

} // namespace
} // namespace tabletest
