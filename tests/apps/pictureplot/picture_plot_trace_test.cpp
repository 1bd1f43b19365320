// Trace mode of the picture plot's graphs: the trace button puts a
// cross-hair on the view that the pen and the arrow keys move while the
// view holds still, the status bar reads the cursor's place ("x,y:", "t,x:"
// beside t), and any other tool takes trace mode away and gives the view
// back exactly as it was. Without the trace machinery the button says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PicturePlotFixture.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/pictureplot/PicturePlotTrace.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace pptest;

constexpr unsigned short kCrossHair = 0xF99B;
constexpr int kLeft = 608, kRight = 609, kUp = 606, kDown = 607;

class PicturePlotTrace : public PicturePlotWindow {
protected:
    PicturePlotGraphModuleWindow* Graph() { return window->graphWindow; }
    // Started with points, the graph in front as when its toolbar is used.
    void StartWithPoints() {
        Start();
        ASSERT_NE(Graph(), nullptr);
        if (frame->ActiveWindow() != Graph()) frame->SwapActiveWindows();
        kit->queue->Flush();
        ASSERT_EQ(frame->ActiveWindow(), Graph());
        const char* rows[][2] = {{"1", "1"}, {"2", "3"}, {"3", "2"}};
        for (int r = 0; r < 3; ++r) {
            Put(r + 1, 1, rows[r][0]);
            Put(r + 1, 2, rows[r][1]);
        }
        window->Grid()->EvaluateSheet();
        window->Document()->OnChangedData(window);
        kit->queue->Flush();
    }
    void Send(KitThing* to, unsigned short type, unsigned short data = 0) {
        KitMessage m(type, to, to, data);
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    static KitPoint At(PicturePlotGeomWindow* view, double x, double y) {
        const QDPoint s = view->worldWindow->WorldToScreen(s_point(Real(x), Real(y)));
        return KitPoint(s.x, s.y);
    }
    static SCReal Real(double v) { return SCReal(QDString(std::to_string(v).c_str())); }
    static double Number(const SCReal& v) { return std::atof(v.AsString().Text()); }
    static std::string Region(PicturePlotGeomWindow* view) {
        const s_region& r = view->worldWindow->world;
        return std::string(r.xmin.AsString().Text()) + " " + r.xmax.AsString().Text() + " " + r.ymin.AsString().Text() +
               " " + r.ymax.AsString().Text();
    }
    // Field 1 of the status bar under the frame.
    std::string Status() {
        auto* bar = dynamic_cast<KitStatusBar*>(frame->FindThingOfType(KitStatusBar::TypeStatusBar));
        KitPrompt* p = bar ? bar->GetPrompt(1) : nullptr;
        return p && p->GetText() ? p->GetText() : "";
    }
    // The two numbers of a status "<axes>:(a,b)".
    static bool Coordinates(const std::string& status, const char* axes, double& a, double& b) {
        const std::string head = std::string(axes) + ":(";
        if (status.compare(0, head.size(), head) != 0) return false;
        const char* s = status.c_str() + head.size();
        char* end = nullptr;
        a = std::strtod(s, &end);
        if (!end || *end != ',') return false;
        b = std::strtod(end + 1, &end);
        return end && *end == ')';
    }
    // The view's pixels, to tell whether it shows the same picture again.
    std::vector<uint16_t> Pixels(KitThing* view) {
        std::vector<uint16_t> out;
        const KitRect& c = view->clientRect;
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x) out.push_back(kit->At(x, y));
        return out;
    }
    static int Cursors(KitThing* view) {
        int n = 0;
        for (KitThing* t = view->first; t; t = t->next) n += t->type == 12;
        return n;
    }
};

// The trace button: a cross-hair at the pen and the status bar's "x,y:"
// there; the arrows step it two pixels across or one up or down; the view
// holds still, also when it is drawn again; Select ends trace and the view
// shows its points as before.
TEST_F(PicturePlotTrace, PenAndArrowsMoveTheCursorAndSelectEndsIt) {
    StartWithPoints();
    PicturePlotGeomWindow* view = Graph()->geomWindow;
    PPCalcGraph* calculated = Graph()->CalcGraph();
    ASSERT_NE(calculated, nullptr);
    const std::string region = Region(view);
    const std::vector<uint16_t> before = Pixels(view);

    Send(Graph(), SignalType(3019));
    ASSERT_EQ(Graph()->traceOn, 1);
    EXPECT_EQ(view->traceLock, 1);
    EXPECT_EQ(Graph()->lockedTool, 2);
    ASSERT_NE(Graph()->traceButton, nullptr);
    EXPECT_TRUE(Graph()->traceButton->IsLocked());
    EXPECT_NE(view->graph, calculated) << "the trace graph shows in place of the points";
    EXPECT_EQ(Graph()->CalcGraph(), calculated) << "and the calculated graph is kept";
    EXPECT_EQ(Region(view), region);

    Tap(At(view, 1.5, 2.5));
    double x = 0, y = 0;
    ASSERT_TRUE(Coordinates(Status(), "x,y", x, y)) << Status();
    const double dx = 1 / Number(view->worldWindow->xPixelsPerUnit), dy = 1 / Number(view->worldWindow->yPixelsPerUnit);
    EXPECT_NEAR(x, 1.5, dx);
    EXPECT_NEAR(y, 2.5, dy);
    const KitPoint tapped = At(view, 1.5, 2.5);
    EXPECT_EQ(kit->At(tapped.x, tapped.y), kCrossHair) << "the cross-hair sits on the pen";

    struct Step {
        int key;
        double dx, dy;  // in pixels
    } steps[] = {{kRight, 2, 0}, {kRight, 2, 0}, {kUp, 0, 1}, {kLeft, -2, 0}, {kDown, 0, -1}, {kDown, 0, -1}};
    for (const Step& s : steps) {
        double nx = 0, ny = 0;
        Send(view, MsgKeyDown, static_cast<unsigned short>(s.key));
        ASSERT_TRUE(Coordinates(Status(), "x,y", nx, ny)) << s.key << ": " << Status();
        EXPECT_NEAR(nx - x, s.dx * dx, dx / 4) << s.key;
        EXPECT_NEAR(ny - y, s.dy * dy, dy / 4) << s.key;
        x = nx;
        y = ny;
    }
    const KitPoint moved = At(view, x, y);
    EXPECT_EQ(kit->At(moved.x, moved.y), kCrossHair) << "the cross-hair followed the keys";
    EXPECT_EQ(Region(view), region) << "the arrows never move the view in trace mode";
    Graph()->FullRedraw();
    EXPECT_EQ(Region(view), region) << "drawn again, the trace graph keeps the view";

    Send(Graph(), SignalType(3009));
    EXPECT_EQ(Graph()->traceOn, 0);
    EXPECT_EQ(view->traceLock, 0);
    EXPECT_EQ(view->graph, calculated);
    EXPECT_EQ(Graph()->traceWindow, nullptr);
    EXPECT_EQ(Cursors(view), 0) << "the cross-hair went with trace mode";
    EXPECT_FALSE(Graph()->traceButton->IsLocked());
    EXPECT_NE(dynamic_cast<PicturePlotGraphSelectMode*>(view->mode.Get()), nullptr);
    EXPECT_EQ(Region(view), region);
    EXPECT_TRUE(Pixels(view) == before) << "the points are drawn again as they were";
}

// Every other tool or command ends trace mode before it runs, so that it
// works on the calculated graph and the view may move again; the trace
// button pressed again keeps the trace cursor it has.
TEST_F(PicturePlotTrace, OtherCommandsEndTraceFirst) {
    StartWithPoints();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    PicturePlotGeomWindow* view = Graph()->geomWindow;
    PPCalcGraph* calculated = Graph()->CalcGraph();
    Send(Graph(), SignalType(3019));
    GeomWindow* traceWindow = Graph()->traceWindow;
    ASSERT_NE(traceWindow, nullptr);
    Send(Graph(), SignalType(3019));
    EXPECT_EQ(Graph()->traceWindow, traceWindow);
    EXPECT_EQ(Cursors(view), 1);

    struct Case {
        unsigned short id;
        const char* what;
    } cases[] = {{3012, "Zoom In"}, {3010, "Zoom Box"}, {3014, "Toggle Axes"}, {2281, "Linear Reg"}};
    for (const Case& c : cases) {
        Send(Graph(), SignalType(3019));
        ASSERT_EQ(Graph()->traceOn, 1) << c.what;
        const std::string region = Region(view);
        Send(Graph(), SignalType(c.id));
        EXPECT_EQ(Graph()->traceOn, 0) << c.what;
        EXPECT_EQ(view->traceLock, 0) << c.what;
        EXPECT_EQ(view->graph, calculated) << c.what;
        EXPECT_EQ(Cursors(view), 0) << c.what;
        if (c.id == 3012) { EXPECT_NE(Region(view), region) << "Zoom In zoomed"; }
    }
    int curves = 0;
    for (gobject* o : Graph()->objects.live()) curves += dynamic_cast<CGRegressionFunction*>(o) != nullptr;
    EXPECT_EQ(curves, 1) << "Linear Reg fitted the points";
}

// With nothing to lend the trace cursor, the button leaves the graph as it
// is and the status bar says "Unavailable"; a window closed in trace mode
// frees its trace cursor and graph.
TEST_F(PicturePlotTrace, WithoutTheTraceMachineryTheButtonSaysUnavailable) {
    StartWithPoints();
    PicturePlotGeomWindow* view = Graph()->geomWindow;
    PPCalcGraph* calculated = Graph()->CalcGraph();
    const PicturePlotTraceHooks installed = picturePlotTraceHooks();
    picturePlotTraceHooks() = PicturePlotTraceHooks();
    Send(Graph(), SignalType(3019));
    picturePlotTraceHooks() = installed;
    EXPECT_EQ(Graph()->traceOn, 0);
    EXPECT_EQ(view->traceLock, 0);
    EXPECT_EQ(view->graph, calculated);
    EXPECT_FALSE(Graph()->traceButton->IsLocked());
    EXPECT_EQ(Status(), "Unavailable");

    Send(Graph(), SignalType(3019));
    EXPECT_EQ(Graph()->traceOn, 1);
    // The application ends with trace mode on (the fixture closes it).
}

// The t-x graph traces the same way: its toolbar has the trace button
// before Toggle Axes, the status reads "t,x:" (t across), the arrows step
// the cursor, a regression ends trace and fits x against t, and the
// window closed in trace mode frees its trace cursor.
TEST_F(PicturePlotTrace, TheTxGraphTracesInTAndX) {
    StartWithPoints();
    ASSERT_NO_FATAL_FAILURE(UntickDispStat());
    Send(window, SignalType(3017));
    PicturePlotTXTYWindow* tx = window->txtyWindow;
    ASSERT_NE(tx, nullptr);
    if (frame->ActiveWindow() != tx) frame->SwapActiveWindows();
    kit->queue->Flush();
    ASSERT_EQ(frame->ActiveWindow(), tx);
    ASSERT_NE(tx->traceButton, nullptr);
    ASSERT_NE(tx->axesButton, nullptr);
    EXPECT_EQ(tx->traceButton->parent, tx->axesButton->parent);
    EXPECT_LT(tx->traceButton->fullRect.left, tx->axesButton->fullRect.left);

    PicturePlotGeomWindow* view = tx->geomWindow;
    PPCalcGraph* calculated = tx->CalcGraph();
    const std::string region = Region(view);
    Send(tx, SignalType(3019));
    ASSERT_EQ(tx->traceOn, 1);
    EXPECT_EQ(view->traceLock, 1);
    EXPECT_TRUE(tx->traceButton->IsLocked());
    EXPECT_EQ(tx->lockedTool, 2);

    // Row 2 sits at t = 1, x = 2.
    Tap(At(view, 1, 2));
    double t = 0, x = 0;
    ASSERT_TRUE(Coordinates(Status(), "t,x", t, x)) << Status();
    const double dt = 1 / Number(view->worldWindow->xPixelsPerUnit);
    EXPECT_NEAR(t, 1, dt);
    EXPECT_NEAR(x, 2, 1 / Number(view->worldWindow->yPixelsPerUnit));
    Send(view, MsgKeyDown, kRight);
    double t2 = 0, x2 = 0;
    ASSERT_TRUE(Coordinates(Status(), "t,x", t2, x2)) << Status();
    EXPECT_NEAR(t2 - t, 2 * dt, dt / 4);
    const KitPoint cursor = At(view, t2, x2);
    EXPECT_EQ(kit->At(cursor.x, cursor.y), kCrossHair);
    EXPECT_EQ(Region(view), region);

    Send(tx, SignalType(2281));
    EXPECT_EQ(tx->traceOn, 0);
    EXPECT_EQ(view->traceLock, 0);
    EXPECT_EQ(view->graph, calculated);
    EXPECT_EQ(Cursors(view), 0);
    EXPECT_FALSE(tx->traceButton->IsLocked());
    int curves = 0;
    for (gobject* o : tx->objects.live()) curves += dynamic_cast<CGRegressionFunction*>(o) != nullptr;
    EXPECT_EQ(curves, 1);

    // Closed in trace mode: the sheet's window switches to t-y.
    Send(tx, SignalType(3019));
    ASSERT_EQ(tx->traceOn, 1);
    Send(window, SignalType(3016));
    ASSERT_NE(window->txtyWindow, nullptr);
    EXPECT_EQ(window->txtyWindow->viewKind, 2);
    EXPECT_EQ(window->txtyWindow->traceOn, 0);
}

} // namespace
