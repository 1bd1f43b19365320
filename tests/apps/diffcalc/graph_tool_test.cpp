// The graph tool of the graph module: the layers it builds from main
// memory (an empty f draws y = x, an undefined secant none, a restriction
// kept outside the derivatives), calls that come before an engine, a trace
// point or both points exist (nothing read, nothing changed), a cursor
// step refused at the window's edge, D and E brought back into view, and
// the overlay fill kept within the layer's own size.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/diffcalc/IADiffCalcGraphTool.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/McsFolderNames.h"
#include "tests/apps/diffcalc/TangentFixture.h"
#include "tests/support/BcdText.h"

using namespace graphbcd;

namespace {

class DiffCalcGraphTool : public diffcalctest::AppFixture {
protected:
    // The tangent tab's graph, not drawn yet.
    void OpenGraph(const char* f) {
        ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", f), 0);
        Open();
        SelectTab(1);
        ASSERT_NE(Graph(), nullptr);
        tool = Graph()->Tool();
        engine = Graph()->drawEngine;
        tool->DeleteAllGraph();
    }
    std::string Name(int i) const {
        return i < engine->count && engine->items[i]->nameText ? engine->items[i]->nameText : "<none>";
    }
    IADiffCalcGraphTool* tool = nullptr;
    GraphDraw* engine = nullptr;
};

TEST_F(DiffCalcGraphTool, LayersFollowTheirVariables) {
    OpenGraph("");
    EXPECT_EQ(tool->AddGraphOrignal(0), 0);
    EXPECT_EQ(Name(0), "y=x") << "an empty f draws the line y = x";
    EXPECT_EQ(engine->items[0]->colour, IADiffCalcGraphTool::kFunctionColour);
    ASSERT_EQ(IADiffCalcMcs::SaveString(CONST_MCS_APLWORK_FOLDER_NAME, gStrEqSecantKey, "Undefined"), 0);
    EXPECT_EQ(tool->AddGraphSecant(1), 0);
    EXPECT_EQ(engine->count, 1) << "no secant for an undefined one";
    EXPECT_EQ(tool->AddGraphDetermined(), -1);
    EXPECT_EQ(tool->AddGraphRegression(), -1);

    // Only the first top-level "|" splits: the restriction stays outside.
    ASSERT_EQ(IADiffCalcMcs::SaveString("system", "iadcfunc", "x^3|x>0"), 0);
    tool->DeleteAllGraph();
    EXPECT_EQ(tool->AddGraphDifferential1(), 0);
    EXPECT_EQ(tool->AddGraphDifferential2(), 0);
    EXPECT_EQ(Name(0), "y=diff(x^3)|x>0");
    EXPECT_EQ(Name(1), "y=diff(diff(x^3))|x>0");
    EXPECT_EQ(engine->items[1]->itemNumber, 2);
}

TEST_F(DiffCalcGraphTool, EarlyCallsChangeNothing) {
    // No engine at all.
    IADiffCalcGraphTool bare;
    TS_IADC_TANGENT_PLOT_INFO p;
    p.x = bcdtest::X("3");
    EXPECT_EQ(bare.GetPlot(0, 0, &p), -1);
    EXPECT_EQ(bare.GetCursorPlot(0, 0, &p), -1);
    EXPECT_EQ(bare.SetCursorPlot(0, 0, &p, &p), -1);
    EXPECT_EQ(bare.MoveCursor(&p), -1);
    EXPECT_EQ(bare.OffScreenForTangent(1), 0);
    EXPECT_EQ(bare.AddGraphOrignal(0), 0);
    bare.ClearModifyBitmap();

    // An engine with one entry and no trace point yet.
    OpenGraph("x^2");
    tool->AddGraphOrignal(0);
    obcd x = bcdtest::X("1"), y = bcdtest::X("1");
    int px = 0, py = 0;
    ASSERT_EQ(tool->AddPlot(0, &x, &y, &px, &py, false, true, false), 0);
    ASSERT_EQ(tool->PlotCount(), 1);
    delete engine->coordRecord;
    engine->coordRecord = nullptr;
    EXPECT_EQ(tool->GetCursorPlot(0, 0, &p), -1);
    EXPECT_EQ(tool->SetCursorPlot(0, 0, &p, &p), -1);
    EXPECT_EQ(tool->MoveCursor(bcdtest::X("2"), bcdtest::X("4")), -1);
    EXPECT_EQ(tool->GetMoveCursorPosition(609, &x, &y, &px, &py), -1);
    EXPECT_EQ(tool->GetPlot(0, 1, &p), -1) << "a second entry that is not there";
    EXPECT_EQ(tool->OffScreenForTangent(1), 0);
    EXPECT_EQ(bcdtest::T(p.x), "3");
    EXPECT_EQ(bcdtest::T(engine->intersectionData[0].x), "1");
}

TEST_F(DiffCalcGraphTool, CursorStepsStayInsideTheViewWindow) {
    OpenGraph("x^2");
    tool->AddGraphOrignal(0);
    ASSERT_EQ(tool->DrawGraphs(1, 0, nullptr), 0);
    _ViewWindow w{};
    LoadVWin(w);
    ASSERT_EQ(tool->AddCursor(0, w.xmax, Mul(w.xmax, w.xmax), false, true, true), 0);
    tool->SetGraphPitch();
    obcd x{}, y{};
    int px = 0, py = 0;
    EXPECT_EQ(tool->GetMoveCursorPosition(609, &x, &y, &px, &py), -1);
    EXPECT_EQ(bcdtest::T(x), bcdtest::T(w.xmax)) << "a refused step keeps the point";
    EXPECT_EQ(tool->GetMoveCursorPosition(608, &x, &y, &px, &py), 0);
    EXPECT_TRUE(Less(x, w.xmax));
    EXPECT_EQ(bcdtest::T(y), bcdtest::T(Round(Mul(x, x))));
}

TEST_F(DiffCalcGraphTool, PointsOutsideComeBackRightOfTheCentre) {
    OpenGraph("x^2");
    tool->AddGraphOrignal(0);
    ASSERT_EQ(tool->DrawGraphs(1, 0, nullptr), 0);
    obcd x = bcdtest::X("1"), y = bcdtest::X("1");
    int px = 0, py = 0;
    tool->AddPlot(0, &x, &y, &px, &py, false, true, false);
    tool->AddPlot(0, &x, &y, &px, &py, false, true, false);
    ASSERT_EQ(tool->AddCursor(0, x, y, false, true, true), 0);
    engine->intersectionData[0].x = bcdtest::X("100");
    engine->intersectionData[1].x = bcdtest::X("-100");
    EXPECT_EQ(tool->OffScreenForTangent(1), 3);
    _ViewWindow w{};
    LoadVWin(w);
    int centre = 0;
    engine->Xotoi(centre, Div(Round(Add(w.xmin, w.xmax)), Num(2)));
    TS_IADC_TANGENT_PLOT_INFO d, e;
    tool->GetPlot(0, 0, &d);
    tool->GetPlot(0, 1, &e);
    EXPECT_EQ(d.px, centre + 20);
    EXPECT_EQ(e.px, centre + 40);
    EXPECT_EQ(bcdtest::T(e.y), bcdtest::T(Round(Mul(e.x, e.x)))) << "on the curve";
    EXPECT_EQ(bcdtest::T(engine->coordRecord->x), bcdtest::T(e.x)) << "the cursor on the active point E";
    // Inside again: nothing moves.
    EXPECT_EQ(tool->OffScreenForTangent(1), 0);
}

TEST_F(DiffCalcGraphTool, OverlayFillStaysInsideTheLayer) {
    OpenGraph("x^2");
    GraphBitmapWindow* bitmap = Graph()->bitmapWindow;
    // A layer made at a smaller screen size than the one now in force.
    std::vector<unsigned short> small(4 * 3, 0x1234);
    KitBitmap layer;
    layer.bitsPerPixel = 16;
    layer.width = 4;
    layer.height = 3;
    layer.flags = KitBitmap::NotOwned;
    layer.data = small.data();
    KitBitmap* saved = bitmap->layers[GraphLayerSecondMarker];
    bitmap->layers[GraphLayerSecondMarker] = &layer;
    tool->SetBitmapLayer(0);
    tool->ClearModifyBitmap();
    bitmap->layers[GraphLayerSecondMarker] = saved;
    tool->SetBitmapLayer(1);
    for (unsigned short v : small)
        EXPECT_EQ(v, 0xFFFF);
}

} // namespace
