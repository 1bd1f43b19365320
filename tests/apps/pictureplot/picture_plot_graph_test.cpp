// The picture plot's x-y graph beside the sheet: opened by the start's
// graph command over rows 1..rowLimit, its graph area, the calculated
// graph's automatic domain and range, its markers in the frame buffer and
// their clipping, and the ranges turned into lists and matrix text.
#include <gtest/gtest.h>

#include <string>

#include "PicturePlotFixture.h"
#include "apps/charts/CalcGraphData.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/storage/ClibList.h"
#include "core/KitBitmap.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace {

using namespace pptest;

class PicturePlotGraph : public PicturePlotWindow {
protected:
    PicturePlotGraphModuleWindow* Graph() { return window->graphWindow; }
    // Rows 1..n of x and y, then the sheet tells its windows.
    void Points(const std::vector<std::pair<const char*, const char*>>& rows) {
        int r = 1;
        for (const auto& [x, y] : rows) {
            Put(r, 1, x);
            Put(r, 2, y);
            ++r;
        }
        // As an entry does: the sheet evaluated, then its windows told.
        window->Grid()->EvaluateSheet();
        window->Document()->OnChangedData(window);
        kit->queue->Flush();
    }
    uint16_t Pixel(int x, int y) { return kit->screen->Pixels()[static_cast<size_t>(y) * 320 + x]; }
    static std::string Text(const SCReal& v) { return v.AsString().Text(); }
};

SCReal Num(const char* text) { return SCReal(QDString(text)); }

TEST_F(PicturePlotGraph, StartOpensTheGraphOverTheRowsInUse) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ModuleType(), 243);
    EXPECT_EQ(g->application, window);
    // The sheet takes the keys, the graph shows above it.
    EXPECT_EQ(frame->ActiveWindow(), window);
    EXPECT_EQ(frame->LayoutState(), 3);
    EXPECT_EQ(frame->TopWindow(), g);
    EXPECT_TRUE(g->IsVisible() && window->IsVisible());
    EXPECT_FALSE(g->fullHeight);
    EXPECT_EQ(TColumn(1, 3), "0,1,2");
    ASSERT_NE(window->Document()->GetActiveGraph(), nullptr);
    EXPECT_EQ(window->Document()->GetActiveGraph()->graphType, 4);
    // The graph area of a half-height window on the 320 x 528 screen.
    EXPECT_EQ(g->graphLeft, 2);
    EXPECT_EQ(g->graphRight, 310);
    EXPECT_EQ(g->graphTop, 0);
    EXPECT_EQ(g->graphBottom, 208);
    EXPECT_EQ(g->xDots, 308);
    ASSERT_NE(g->GetCalcGraph(), nullptr);
    EXPECT_NE(dynamic_cast<PPScatterCalcGraph*>(g->GetCalcGraph()), nullptr);
}

TEST_F(PicturePlotGraph, GraphAreaFollowsTheScreenAndHeight) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    struct Case {
        int w, h, full;
        int left, right, top, bottom;
    };
    const Case cases[] = {
        {320, 528, 1, 2, 310, 0, 424},
        {320, 528, 0, 2, 310, 0, 208},
        {321, 529, 1, 1, 311, 1, 425},
        {321, 529, 0, 1, 311, 1, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " full " + std::to_string(c.full));
        KitSetVirtualSize(c.w, c.h);
        g->InitClientSetting(c.full);
        EXPECT_EQ(g->graphLeft, c.left);
        EXPECT_EQ(g->graphRight, c.right);
        EXPECT_EQ(g->graphTop, c.top);
        EXPECT_EQ(g->graphBottom, c.bottom);
        EXPECT_EQ(g->yDots, c.bottom - c.top);
    }
    KitSetVirtualSize(320, 528);
    // Full height from (528 - 107) / 2 + 69 = 279 pixels on.
    EXPECT_TRUE(PicturePlotGraphModuleWindow::IsFullHeight(KitRect(0, 100, 319, 378)));
    EXPECT_FALSE(PicturePlotGraphModuleWindow::IsFullHeight(KitRect(0, 100, 319, 377)));
}

TEST_F(PicturePlotGraph, AutomaticDomainAndRange) {
    gob_list objects;
    // A single column of 7 rows: [0, 7.5]; values all tiny: [-1, 1].
    auto* column = new SimpleCalcGraphData(7, 1);
    PPSingleColumnScatterCalcGraph single{PCalcGraphData(column), &objects};
    SWInterval d, r;
    single.AutoDomainRange(d, r);
    EXPECT_EQ(Text(d.lo), "0");
    EXPECT_EQ(Text(d.hi), "7.5");
    EXPECT_EQ(Text(r.lo), "-1");
    EXPECT_EQ(Text(r.hi), "1");

    auto* pairs = new SimpleCalcGraphData(3, 2);
    for (int row = 0; row < 3; ++row) {
        pairs->SetElement(row, 0, Num(std::to_string(2 + 4 * row).c_str()));
        pairs->SetElement(row, 1, Num(std::to_string(5 - row).c_str()));
    }
    PPScatterCalcGraph scatter{PCalcGraphData(pairs), &objects};
    scatter.AutoDomainRange(d, r);
    EXPECT_EQ(Text(d.hi), "10");
    EXPECT_EQ(Text(r.hi), "5");

    // Room left of the first point when it lies low enough.
    struct Case {
        const char *lo, *hi, *adjusted;
    };
    for (const Case& c : {Case{"2", "10", "-1.6"}, Case{"6", "10", "6"}, Case{"-3", "10", "-3"}}) {
        SWInterval i(Num(c.lo), Num(c.hi));
        scatter.AdjustAutoDomain(i);
        EXPECT_EQ(Text(i.lo), c.adjusted) << c.lo;
        EXPECT_EQ(Text(i.hi), c.hi);
    }
}

// Each point is the 19 x 19 marker in the plot colour at its pixel; what
// lies between the marker's strokes stays as the graph drew it.
TEST_F(PicturePlotGraph, MarkersAreDrawnAtTheirPoints) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    // Clear of the axes and their labels in the half-height graph.
    Points({{"1", "1"}, {"-2", "1.5"}});
    EXPECT_EQ(window->shownFrame, 2);
    frame->Draw();
    SCWorldWindow* world = g->geomWindow->worldWindow;
    ASSERT_NE(world, nullptr);
    for (const auto& [x, y] : {std::pair{"1", "1"}, std::pair{"-2", "1.5"}}) {
        SCOPED_TRACE(std::string(x) + "," + y);
        const QDPoint at = world->WorldToScreen(s_point(Num(x), Num(y)));
        int set = 0, clear = 0;
        for (int i = 0; i < PPCalcGraph::kMarkerSize; ++i) {
            const uint32_t row = PPCalcGraph::MarkerRow(i);
            for (int j = 0; j < PPCalcGraph::kMarkerSize; ++j) {
                const bool on = (row >> (PPCalcGraph::kMarkerSize - 1 - j)) & 1;
                const uint16_t p = Pixel(at.x + j - 9, at.y + i - 9);
                if (on) set += p == 0xF99B;
                else clear += p != 0xF99B;
            }
        }
        EXPECT_EQ(set, 165) << "every stroke pixel";
        EXPECT_EQ(clear, 19 * 19 - 165) << "no pixel between the strokes";
    }
}

// A point far outside the view is held one view width or height beyond
// it, never drawn at its own place.
TEST_F(PicturePlotGraph, FarPointsAreClippedOneViewOutside) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    PPCalcGraph* graph = g->GetCalcGraph();
    SCWorldWindow* world = g->geomWindow->worldWindow;
    ASSERT_TRUE(graph && world);
    graph->SetScreenClipParameters(*world);
    const s_region& v = world->world;
    s_point far(Num("10^50"), Num("-10^50"));
    graph->Clip(far);
    EXPECT_EQ(Text(far.x), Text(v.xmax + (v.xmax - v.xmin)));
    EXPECT_EQ(Text(far.y), Text(v.ymin - (v.ymax - v.ymin)));
    s_point inside(Num("1"), Num("1"));
    graph->Clip(inside);
    EXPECT_EQ(Text(inside.x), "1");
    // Drawing such a point leaves the visible area alone.
    Points({{"10^50", "1"}});
    frame->Draw();
    int marked = 0;
    for (int y = g->clientRect.top; y <= g->clientRect.bottom; ++y)
        for (int x = g->clientRect.left; x <= g->clientRect.right; ++x) marked += Pixel(x, y) == 0xF99B;
    EXPECT_EQ(marked, 0);
}

// In the resizable mode a resize reads the picture again; a picture that
// can no longer be read leaves this window and the sheet's path, while the
// graph application's background stays registered.
TEST_F(PicturePlotGraph, UnreadablePictureOnResizeKeepsTheBackground) {
    Start();
    PicturePlotGraphModuleWindow* g = Graph();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(window->SetPicturePath(QDString(""), QDString("gone.q2d")));
    ASSERT_EQ(window->SavePictureFilePathForGraphApp(QDString("pics"), QDString("gone.q2d")), 0);
    auto* bitmap = new KitBitmap;
    bitmap->bitsPerPixel = 16;
    bitmap->width = bitmap->height = 1;
    bitmap->data = new unsigned char[2];
    g->pictureBitmap = bitmap;
    QD_SetResizeableMode(1);
    g->Resize(g->fullRect);
    QD_SetResizeableMode(0);
    EXPECT_EQ(g->pictureBitmap, nullptr);
    EXPECT_EQ(window->picturePath, nullptr);
    EXPECT_TRUE(Exists("system", "PICT_FLD"));
    EXPECT_TRUE(Exists("system", "PICT_FIL"));
}

TEST_F(PicturePlotGraph, RangesAsListsAndMatrixText) {
    Start();
    Put(1, 1, "1");
    Put(1, 2, "2");
    Put(2, 1, "3");
    Put(2, 2, "4");
    EXPECT_EQ(std::string(window->RangeToMatrix(QDString("x1:y2")).Text()), "[[1,2],[3,4]]");
    EXPECT_EQ(std::string(window->RangeToMatrix(QDString("nonsense")).Text()), "");

    struct Case {
        std::vector<int> rows;
        int answer;
    };
    for (const Case& c : {Case{{2, 3, 5}, -1}, Case{{3, 4, 5}, 3}}) {
        for (int r = 1; r <= 5; ++r) window->Document()->SetCell(QDCellReference(r, 3), nullptr);
        for (int r : c.rows) Put(r, 3, std::to_string(r * 10).c_str());
        EXPECT_EQ(window->RangeToCellList(QDString("t1:t5"), 7, "main"), c.answer);
    }
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo("main", "cells07", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(window->RangeToCellList(QDString("x1:y2"), 1, "main"), 0) << "two columns";
}

} // namespace
