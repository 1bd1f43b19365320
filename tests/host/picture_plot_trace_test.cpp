// Picture Plot's trace end to end: the whole program offscreen, Picture
// Plot opened from the launcher with three points in its sheet, Graph >
// Trace picked with the pen: the cross-hair blinks on the LCD, the
// desktop's arrow keys move it, and the status bar on the LCD reads its
// coordinates; the view drop-down's Select ends trace and the points are
// drawn again. Then the toolbar's trace button, and Graph > Trace in the
// t-x graph ("t,x:").
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/diffeq/VGraphCursor.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"

namespace picture_plot_trace_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

constexpr unsigned short kCrossHair = 0xF99B;

// The graph in front: the x-y graph, or the t-x / t-y graph.
struct Front {
    PicturePlotGeomWindow* view = nullptr;
    int traceOn = -1;
    KitBitmapButton* traceButton = nullptr;
    QDDropDownButton* viewButton = nullptr;
};

Front FrontGraph() {
    Front f;
    if (auto* tx = FindThing<PicturePlotTXTYWindow>(); tx && tx->IsVisible()) {
        f = {tx->geomWindow, tx->traceOn, tx->traceButton, tx->viewButton};
    } else if (auto* xy = FindThing<PicturePlotGraphModuleWindow>(); xy && xy->IsVisible()) {
        f = {xy->geomWindow, xy->traceOn, xy->traceButton, xy->viewButton};
    }
    return f;
}

// What the test reads of the calculator while it is parked.
struct View {
    bool shown = false;
    int traceOn = -1;
    std::string status;
    KitRect statusRect{0, 0, 0, 0};
    KitFont* statusFont = nullptr;
    bool cursor = false;
    KitPoint cursorAt;
    KitPoint traceButton, selectButton;
    double xPixel = 0, yPixel = 0;
};

View Read() {
    View v;
    WaitWithEvents([&] {
        return Parked([&] {
            v = View();
            const Front f = FrontGraph();
            if (!f.view || !f.view->worldWindow) return;
            v.shown = true;
            v.traceOn = f.traceOn;
            if (f.traceButton) v.traceButton = Centre(f.traceButton);
            if (f.viewButton && f.viewButton->iconButton) v.selectButton = Centre(f.viewButton->iconButton);
            v.xPixel = 1 / ToDouble(f.view->worldWindow->xPixelsPerUnit.Value());
            v.yPixel = 1 / ToDouble(f.view->worldWindow->yPixelsPerUnit.Value());
            for (KitThing* t = f.view->first; t; t = t->next)
                if (auto* c = dynamic_cast<VGraphCursor*>(t)) {
                    v.cursor = true;
                    v.cursorAt = c->Centre();
                }
            auto* frame = FindThing<QDMainFrame>();
            auto* bar = frame ? dynamic_cast<KitStatusBar*>(frame->FindThingOfType(KitStatusBar::TypeStatusBar)) : nullptr;
            if (KitPrompt* p = bar ? bar->GetPrompt(1) : nullptr) {
                if (p->GetText()) v.status = p->GetText();
                v.statusRect = p->fullRect;
                v.statusFont = p->font;
            }
        });
    });
    return v;
}

// The two numbers of a status "<axes>:(a,b)".
bool Coordinates(const std::string& status, const char* axes, double& a, double& b) {
    const std::string head = std::string(axes) + ":(";
    if (status.compare(0, head.size(), head) != 0) return false;
    char* end = nullptr;
    a = std::strtod(status.c_str() + head.size(), &end);
    if (!end || *end != ',') return false;
    b = std::strtod(end + 1, &end);
    return end && *end == ')';
}

class PicturePlotTrace : public host_test::OffscreenProgram {
protected:
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
    // The front graph's marker of the point (x, y) on the LCD: the pixels
    // of its mask drawn in the plot colour.
    static bool MarkerShown(double x, double y) {
        QDPoint at;
        bool found = false;
        Parked([&] {
            const Front f = FrontGraph();
            if (!f.view || !f.view->worldWindow) return;
            at = f.view->worldWindow->WorldToScreen(s_point(SCReal(QDString(std::to_string(x).c_str())),
                                                            SCReal(QDString(std::to_string(y).c_str()))));
            found = true;
        });
        if (!found) return false;
        const QImage image = lcd();
        int set = 0;
        for (int i = 0; i < PPCalcGraph::kMarkerSize; ++i)
            for (int j = 0; j < PPCalcGraph::kMarkerSize; ++j) {
                const bool on = (PPCalcGraph::MarkerRow(i) >> (PPCalcGraph::kMarkerSize - 1 - j)) & 1;
                const int px = at.x + j - 9, py = at.y + i - 9;
                if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return false;
                set += on && Rgb16(image, px, py) == 0xF99B;
            }
        return set == 165;
    }
    // The cross-hair blinks: wait for it to be shown at its place.
    static bool CrossHairShown(const KitPoint& at) {
        return WaitWithEvents([&] { return Rgb16(lcd(), at.x, at.y) == kCrossHair; }, 5000);
    }
    // Trace on, then the arrow keys: right twice (two pixels each), up
    // once (one pixel); the status bar, also as drawn on the LCD, follows.
    void ArrowsMoveTheCursor(const char* axes) {
        View v;
        double x = 0, y = 0;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.traceOn == 1 && v.cursor && Coordinates(v.status, axes, x, y);
        })) << "trace " << v.traceOn << " status \"" << v.status << "\"";
        EXPECT_TRUE(CrossHairShown(v.cursorAt)) << "no cross-hair on the LCD";
        const KitPoint start = v.cursorAt;
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up}) ASSERT_NO_FATAL_FAILURE(type(key, ""));
        double nx = 0, ny = 0;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.cursorAt.x == start.x + 4 && v.cursorAt.y == start.y - 1 &&
                   Coordinates(v.status, axes, nx, ny) && ny > y;
        })) << "cursor " << v.cursorAt.x << "," << v.cursorAt.y << " from " << start.x << "," << start.y << " status \""
            << v.status << "\"";
        EXPECT_NEAR(nx - x, 4 * v.xPixel, v.xPixel / 2) << v.status;
        EXPECT_NEAR(ny - y, v.yPixel, v.yPixel / 2) << v.status;
        EXPECT_TRUE(CrossHairShown(v.cursorAt)) << "the cross-hair did not follow the keys";
        const std::string status = v.status;
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.statusRect, status.c_str(), v.statusFont); }))
            << "the status bar does not show \"" << status << "\"";
    }
    // Picture Plot from the launcher, three points in its sheet, and the
    // x-y graph in front with its menus and the points drawn.
    void OpenWithThreePoints() {
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = 0;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().shown; }));
        // Three points in the sheet (typing them is the application test's),
        // and the graph in front with its menus.
        ASSERT_TRUE(WaitWithEvents([] {
            bool active = false;
            return Parked([&] {
                       auto* graph = FindThing<PicturePlotGraphModuleWindow>();
                       QDMainFrame* frame = graph ? graph->mainFrame : nullptr;
                       auto* sheet = frame ? dynamic_cast<PicturePlotModuleWindow*>(frame->GetModuleOfType(244)) : nullptr;
                       if (!sheet) return;
                       if (!sheet->Document()->GetDataCell(1, 1)) {
                           const char* rows[][2] = {{"1", "1"}, {"2", "3"}, {"3", "2"}};
                           for (int r = 0; r < 3; ++r)
                               for (int c = 0; c < 2; ++c) {
                                   SheetDataCell* cell = sheet->Document()->CloneDefaultDataCell(QDCellReference(r + 1, c + 1));
                                   cell->SetFromEdit(rows[r][c], nullptr, false, false);
                                   sheet->Document()->SetCell(QDCellReference(r + 1, c + 1), cell);
                               }
                           sheet->Grid()->EvaluateSheet();
                           sheet->Document()->OnChangedData(sheet);
                       }
                       if (frame->ActiveWindow() != graph) frame->SwapActiveWindows();
                       active = frame->ActiveWindow() == graph;
                   }) &&
                   active;
        }));
        for (const auto& p : {std::pair{1.0, 1.0}, {2.0, 3.0}, {3.0, 2.0}})
            ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MarkerShown(p.first, p.second); }))
                << p.first << "," << p.second;

    }
    // A pointer tool (the view drop-down's Select) ends trace; the points
    // are drawn again.
    void SelectEndsTrace(const std::vector<std::pair<double, double>>& points) {
        const View v = Read();
        ASSERT_NO_FATAL_FAILURE(tap(v.selectButton));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().traceOn == 0; }))
            << "Select left trace mode on";
        EXPECT_FALSE(Read().cursor);
        for (const auto& p : points)
            EXPECT_TRUE(WaitWithEvents([&] { return MarkerShown(p.first, p.second); }))
                << p.first << "," << p.second << " not drawn again";
    }
};

TEST_F(PicturePlotTrace, MenuAndButtonTraceInTheXYAndTxGraphs) {
    ASSERT_NO_FATAL_FAILURE(OpenWithThreePoints());

    // Graph > Trace.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Trace"));
    ASSERT_NO_FATAL_FAILURE(ArrowsMoveTheCursor("x,y"));
    ASSERT_NO_FATAL_FAILURE(SelectEndsTrace({{1, 1}, {2, 3}, {3, 2}}));

    // The toolbar's trace button.
    ASSERT_NO_FATAL_FAILURE(tap(Read().traceButton));
    ASSERT_NO_FATAL_FAILURE(ArrowsMoveTheCursor("x,y"));

    // Graph > Transform Axes > t-x ends it; the t-x graph traces in t and x.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Transform Axes"));
    ASSERT_NO_FATAL_FAILURE(Pick("t-x"));
    ASSERT_TRUE(WaitWithEvents([] {
        bool front = false;
        return Parked([&] {
                   auto* tx = FindThing<PicturePlotTXTYWindow>();
                   QDMainFrame* frame = tx ? tx->mainFrame : nullptr;
                   if (!frame) return;
                   if (frame->ActiveWindow() != tx) frame->SwapActiveWindows();
                   front = frame->ActiveWindow() == tx && tx->IsVisible();
               }) &&
               front;
    }));
    // Row 2 at t = 1 (rows 1 and 3 sit on the view's edges).
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MarkerShown(1, 2); }));
    // Its trace button sits on the toolbar's second pane: Graph > Trace.
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Trace"));
    ASSERT_NO_FATAL_FAILURE(ArrowsMoveTheCursor("t,x"));
    ASSERT_NO_FATAL_FAILURE(SelectEndsTrace({{1, 2}}));
}

// The menu bar opens while trace is on (after a tap on the graph and Graph >
// Trace, the way a user gets there); its command ends trace and then works.
TEST_F(PicturePlotTrace, MenusOpenDuringTrace) {
    ASSERT_NO_FATAL_FAILURE(OpenWithThreePoints());
    KitPoint graph;
    ASSERT_TRUE(Parked([&] { graph = Centre(FrontGraph().view); }));
    ASSERT_NO_FATAL_FAILURE(tap(graph));
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Trace"));
    ASSERT_NO_FATAL_FAILURE(ArrowsMoveTheCursor("x,y"));

    // The menu stays open across the cross-hair's blinks (each blink once
    // took the focus back from the open menu, closing it).
    ASSERT_NO_FATAL_FAILURE(Pick("View"));
    WaitWithEvents([] { return false; }, 1500);
    // Read once the calculator has taken the blink in hand (a menu that
    // closed does not open again by itself, so waiting hides nothing).
    KitPoint item;
    EXPECT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("Zoom In", &item); }))
        << "the View menu closed while tracing";
    ASSERT_NO_FATAL_FAILURE(Pick("Zoom In"));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().traceOn == 0; }))
        << "Zoom In left trace mode on";
    EXPECT_FALSE(Read().cursor);
}

} // namespace picture_plot_trace_test
