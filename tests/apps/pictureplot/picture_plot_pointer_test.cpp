// The pen on the picture plot's graph: taps in plot mode become rows of the
// sheet (x and y together, never one alone), a full sheet refuses more,
// a dragged point takes a clean value within a pixel, the view keeps to
// its zoom limits, and the graph's curves are pasted, deleted and undone.
#include <gtest/gtest.h>

#include <string>

#include "PicturePlotFixture.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/system/HeapErrorPopup.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/QDClipboard.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

SCReal PenNum(const char* text) { return SCReal(QDString(text)); }

class PicturePlotPointer : public PicturePlotWindow {
protected:
    PicturePlotGraphModuleWindow* Graph() { return window->graphWindow; }
    // Started, with the graph in front (the sheet has the keys at start),
    // as when its toolbar is used.
    void StartOnGraph() {
        Start();
        ASSERT_NE(Graph(), nullptr);
        if (frame->ActiveWindow() != Graph()) frame->SwapActiveWindows();
        kit->queue->Flush();
        ASSERT_EQ(frame->ActiveWindow(), Graph());
    }
    PicturePlotGeomWindow* View() { return Graph()->geomWindow; }
    void Points(const std::vector<std::pair<const char*, const char*>>& rows) {
        int r = 1;
        for (const auto& [x, y] : rows) {
            if (*x) Put(r, 1, x);
            if (*y) Put(r, 2, y);
            ++r;
        }
        window->Grid()->EvaluateSheet();
        window->Document()->OnChangedData(window);
        kit->queue->Flush();
    }
    // The view shows x in [x0, x1] and y in [y0, y1].
    void Show(const char* x0, const char* x1, const char* y0, const char* y1) {
        ASSERT_TRUE(View()->ZoomAndTest(s_region(PenNum(x0), PenNum(y0), PenNum(x1), PenNum(y1))));
    }
    KitPoint At(const char* x, const char* y) {
        const QDPoint s = View()->worldWindow->WorldToScreen(s_point(PenNum(x), PenNum(y)));
        return KitPoint(s.x, s.y);
    }
    void PlotButton() {
        KitMessage m(SignalType(2655), Graph(), Graph());
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    std::string Status() {
        KitPrompt* field = Graph()->statusBar ? Graph()->statusBar->GetPrompt(1) : nullptr;
        return field ? field->GetText() : "";
    }
    std::string Row(int r) { return Shown(r, 1) + "|" + Shown(r, 2); }
    template <class Mode>
    bool ModeIs() {
        return dynamic_cast<Mode*>(View()->mode.Get()) != nullptr;
    }
};

// Plot mode fills the next row after the last one holding x or y, writing
// x and y rounded to 4 significant digits.
TEST_F(PicturePlotPointer, TapsInPlotModeFillTheNextRows) {
    StartOnGraph();
    ASSERT_NE(Graph(), nullptr);
    EXPECT_TRUE(ModeIs<PicturePlotGraphSelectMode>()) << "the graph in front selects";
    KitMessage lost(17, Graph(), Graph());
    Graph()->Message(lost);
    EXPECT_TRUE(ModeIs<PicturePlotGraphWaitForDropMode>()) << "without the focus it waits for drops";
    Show("3", "3.3", "0", "10");
    PlotButton();
    ASSERT_TRUE(ModeIs<PicturePlotGraphPlotMode>());
    Tap(At("3.14159", "5"));
    const double x = std::stod(Shown(1, 1));
    EXPECT_NEAR(x, 3.14159, 0.0025) << "within a pixel or two of the pen";
    EXPECT_LE(Shown(1, 1).size(), 5u) << "4 significant digits: " << Shown(1, 1);
    EXPECT_FALSE(Shown(1, 2).empty());
    EXPECT_EQ(Row(2), "|");

    // Rows 2 to 4 in use, row 3 only by x and row 4 only by y: row 5 next.
    Points({{"3.1", "1"}, {"3.2", "2"}, {"3.25", ""}, {"", "4"}});
    Tap(At("3.2", "6"));
    EXPECT_FALSE(Shown(5, 1).empty());
    EXPECT_FALSE(Shown(5, 2).empty());
    EXPECT_EQ(Row(3), "3.25|");
    EXPECT_EQ(Row(4), "|4");
    EXPECT_TRUE(ModeIs<PicturePlotGraphPlotMode>()) << "plot mode stays";
    EXPECT_TRUE(Errors().empty());
}

// The tap that fills the last row ends plotting with "Plotting is
// finished"; the plot button on a full sheet refuses with the maximum.
TEST_F(PicturePlotPointer, FullSheetEndsAndRefusesPlotting) {
    StartOnGraph();
    window->rowLimit = 3;
    Points({{"1", "1"}, {"2", "2"}});
    Show("0", "10", "0", "10");
    PlotButton();
    Tap(At("5", "5"));
    EXPECT_FALSE(Shown(3, 1).empty());
    EXPECT_FALSE(Shown(3, 2).empty());
    ASSERT_EQ(Errors().size(), 1u) << Errors().front() << " / " << Errors().back();
    EXPECT_EQ(Errors()[0], "Status/Plotting is finished");
    EXPECT_TRUE(ModeIs<PicturePlotGraphSelectMode>()) << "select mode after the last row";
    EXPECT_EQ(window->mode, 0);

    Errors().clear();
    PlotButton();
    ASSERT_EQ(Errors().size(), 1u) << Errors()[0] << " | " << Errors()[1];
    EXPECT_EQ(Errors()[0], "ERROR!/No more plots are possible because the maximum number of plots has been reached.");
    EXPECT_FALSE(ModeIs<PicturePlotGraphPlotMode>());
    Tap(At("6", "6"));
    EXPECT_EQ(Row(4), "|") << "nothing past the rows in use";
}

// Without room for the sheet's step back nothing is written (x and y
// stay together) and the memory message shows.
TEST_F(PicturePlotPointer, NoUndoRoomWritesNeitherCoordinate) {
    StartOnGraph();
    Show("0", "10", "0", "10");
    PlotButton();
    static int popups = 0;
    popups = 0;
    const HeapErrorPopupRun oldRun = SetHeapErrorPopupRun([](HeapErrorPopup*) {
        ++popups;
        return 1002;
    });
    // The sheet's own low-memory path: the memory message, then no record.
    const auto saved = QDSpreadSheetUndoThing::Room();
    QDSpreadSheetUndoThing::Room() = [] { return QDWindow::MemoryCheck(0x7FFFFFFFu + 1u, true, false); };
    Tap(At("2", "3"));
    QDSpreadSheetUndoThing::Room() = saved;
    SetHeapErrorPopupRun(oldRun);
    EXPECT_EQ(Row(1), "|");
    EXPECT_EQ(popups, 1) << "the memory message";
    Tap(At("2", "3"));
    EXPECT_FALSE(Shown(1, 1).empty()) << "with room, the tap writes both";
    EXPECT_FALSE(Shown(1, 2).empty());
}

// A dragged point takes the cleanest value within a pixel of the pen (at
// 20 pixels per unit, 1.2372 gives 1.25); a tap without movement selects
// only; the sheet's undo takes the drag back.
TEST_F(PicturePlotPointer, DragWritesACleanValueAndUndoes) {
    StartOnGraph();
    Points({{"1", "3"}, {"4", "6"}});
    const KitRect& c = View()->clientRect;
    const int width = c.right - c.left, height = c.bottom - c.top;
    // 20 pixels per unit both ways.
    const std::string x1 = std::to_string(width / 20.0), y1 = std::to_string(height / 20.0);
    Show("0", x1.c_str(), "0", y1.c_str());
    Graph()->SetSelectMode(true);
    ASSERT_TRUE(ModeIs<PicturePlotGraphSelectMode>());

    Tap(At("1", "3"));
    ASSERT_NE(Graph()->selection.Get(), nullptr) << "the point picked";
    EXPECT_EQ(Row(1), "1|3") << "a tap changes nothing";

    Drag(At("1", "3"), At("1.2372", "3"));
    EXPECT_EQ(Row(1), "1.25|3");
    EXPECT_EQ(Row(2), "4|6");
    EXPECT_TRUE(ModeIs<PicturePlotGraphSelectMode>()) << "select mode after the drag";
    ASSERT_NE(frame->UndoThing(), nullptr);
    frame->UndoThing()->Undo();
    EXPECT_EQ(Row(1), "1|3");
}

// Moves of one pixel do not pick again; two pixels do (the status then
// names the pen's new place).
TEST_F(PicturePlotPointer, OnePixelTremorDoesNotRepick) {
    StartOnGraph();
    Points({{"1", "3"}});
    Show("0", "10", "0", "10");
    Graph()->SetSelectMode(true);
    const KitPoint p = At("6", "6");
    Pen(MsgPointerDown, p);
    const std::string first = Status();
    ASSERT_NE(first.find("x,y:("), std::string::npos) << first;
    Pen(MsgPointerMove, KitPoint(static_cast<short>(p.x + 1), static_cast<short>(p.y + 1)));
    EXPECT_EQ(Status(), first);
    Pen(MsgPointerMove, KitPoint(static_cast<short>(p.x + 2), p.y));
    EXPECT_NE(Status(), first);
    Pen(MsgPointerUp, KitPoint(static_cast<short>(p.x + 2), p.y));
}

// Zooming refuses views of a millionth or less, of a million or more, and
// in a half-height window y spans of 490566 or more.
TEST_F(PicturePlotPointer, ZoomKeepsToItsLimits) {
    StartOnGraph();
    PicturePlotGeomWindow* v = View();
    struct Case {
        const char *x0, *x1, *y0, *y1;
        bool taken;
    };
    const Case full[] = {
        {"0", "1", "0", "1", true},
        {"0", "0.000001", "0", "1", false},
        {"0", "1", "0", "0.000001", false},
        {"5", "4", "0", "1", false},
        {"0", "999999", "0", "1", true},
        {"0", "1000000", "0", "1", false},
    };
    for (const Case& c : full) {
        SCOPED_TRACE(std::string(c.x0) + ".." + c.x1 + " x " + c.y0 + ".." + c.y1);
        EXPECT_EQ(v->ZoomAndTest(s_region(PenNum(c.x0), PenNum(c.y0), PenNum(c.x1), PenNum(c.y1))), c.taken);
    }
    // Zoom out from 600000 wide would be 1200000: refused, the view stays.
    ASSERT_TRUE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("600000"), PenNum("10"))));
    v->OnZoomOut();
    EXPECT_TRUE(v->worldWindow->world.xmax - v->worldWindow->world.xmin == PenNum("600000"));
    ASSERT_TRUE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("0.0000011"), PenNum("10"))));
    v->OnZoomIn();
    EXPECT_TRUE(v->worldWindow->world.xmax - v->worldWindow->world.xmin == PenNum("0.0000011"));

    // The + key zooms in about the centre and the sheet keeps the new view.
    ASSERT_TRUE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("8"), PenNum("8"))));
    KitMessage plus(MsgKeyDown, v, v, 43);
    v->Message(plus);
    EXPECT_TRUE(v->worldWindow->world.xmin == PenNum("2"));
    EXPECT_TRUE(v->worldWindow->world.xmax == PenNum("6"));
    EXPECT_TRUE(SCReal(window->viewWindow.xmin) == PenNum("2"));
    EXPECT_TRUE(SCReal(window->viewWindow.xmax) == PenNum("6"));

    // A y span up to a million in a full-height window; in a half-height
    // one below 490566.
    const KitRect r = Graph()->fullRect;
    Graph()->Resize(KitRect(r.left, r.top, r.right, static_cast<short>(r.top + 420)));
    EXPECT_TRUE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("1"), PenNum("999999"))));
    EXPECT_FALSE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("1"), PenNum("1000000"))));
    Graph()->Resize(KitRect(r.left, r.top, r.right, static_cast<short>(r.top + 200)));
    EXPECT_FALSE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("1"), PenNum("490566"))));
    EXPECT_TRUE(v->ZoomAndTest(s_region(PenNum("0"), PenNum("0"), PenNum("1"), PenNum("490565"))));
}

// "=x^2" pasted adds the same curve as "x^2"; a point's text adds none;
// undo takes a paste back and redoes it; deleting a curve undoes too.
TEST_F(PicturePlotPointer, PastedFunctionsAndTheirUndo) {
    StartOnGraph();
    PicturePlotGraphModuleWindow* g = Graph();
    auto curves = [&] {
        std::string all;
        for (gobject* o : g->objects.live())
            if (auto* f = dynamic_cast<gfunction*>(o)) all += (all.empty() ? "" : ";") + std::string(f->AsString().Text());
        return all;
    };
    QDTextClipboard withEquals("=x^2"), plain("x^2"), point("(1,2)");
    g->PasteClipboard(&withEquals);
    const std::string one = curves();
    ASSERT_FALSE(one.empty());
    g->PasteClipboard(&plain);
    EXPECT_EQ(curves(), one + ";" + one);
    g->PasteClipboard(&point);
    EXPECT_EQ(curves(), one + ";" + one) << "a point is no curve";
    EXPECT_EQ(frame->UndoThing(), static_cast<QDUndoThing*>(g));
    g->Undo();
    EXPECT_EQ(curves(), one);
    g->Undo();
    EXPECT_EQ(curves(), one + ";" + one) << "undo again redoes";

    // Clearing the curves cannot be undone.
    g->OnClear();
    EXPECT_EQ(curves(), "");
    g->Undo();
    EXPECT_EQ(curves(), "");
}

} // namespace
