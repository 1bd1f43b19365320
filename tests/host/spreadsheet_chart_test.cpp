// A chart of the running Spreadsheet end to end: the whole program
// offscreen, four numbers typed into A1:A4, the block marked with the pen,
// the column chart chosen from the Graph menu; the bars are read off the LCD,
// then the fourth is dragged with the pen to 6, which lands in A4 and
// recalculates the sheet.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <string>

#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphColumn.h"
#include "apps/charts/CalcGraphGeomWindow.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace spreadsheet_chart_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the chart window shows, read while the calculator is parked.
struct ChartView {
    bool open = false;
    // Compared with the 16-bit value of LCD pixels in ColouredHeight, so it has to be the colour
    // the bars are really drawn in.
    unsigned short colour = 0;
    KitRect bars[4];
    // Screen points where the drag of the fourth bar starts and ends: the bar's top as it stands,
    // and the value 6 straight above it.
    KitPoint fourthTop, sixAbove;
    KitRect area;
};

// The result is that of Parked and does not tell whether a chart was found: without a usable chart
// the early return leaves v.open false. Callers have to check both. Resetting v first keeps values
// of an earlier try from passing as new ones.
bool ReadChartOnce(ChartView& v) {
    v = ChartView();
    return Parked([&] {
        auto* w = FindThing<CalcGraphModuleWindow>();
        auto* chart = w ? dynamic_cast<ColumnCalcGraph*>(w->Chart()) : nullptr;
        // Four rows are required because bars has four elements and the code below reads row 3. A
        // chart with any other number of rows counts as not open.
        if (!w || !w->IsVisible() || !chart || !chart->data || chart->data->NRows() != 4) return;
        SCWorldWindow* world = w->geomWindow->worldWindow;
        v.open = true;
        v.colour = chart->GetCachedColor(0, 0);
        v.area = w->geomWindow->clientRect;
        // Row p of series 0 comes from cell A(p+1), so bars[3] belongs to A4.
        for (int p = 0; p < 4; ++p) v.bars[p] = KitRect(world->WorldToScreen(chart->GetBox(p, 0)));
        const s_point top = chart->GetPoint(3, 0);
        const QDPoint a = world->WorldToScreen(top);
        // Taking x from the bar's own top point makes the drag purely vertical; only the value
        // changes.
        const QDPoint b = world->WorldToScreen(s_point(top.x, SCReal(QDString("6"))));
        v.fourthTop = KitPoint(a.x, a.y);
        v.sixAbove = KitPoint(b.x, b.y);
    });
}

// Also returns when the wait runs out, with whatever the last try read, so the caller must check
// open before using the rest.
ChartView ReadChart() {
    ChartView v;
    WaitWithEvents([&] { return ReadChartOnce(v) && host_test::OffscreenProgram::settled() && v.open; });
    return v;
}

class SpreadsheetChart : public host_test::OffscreenProgram {
protected:
    void Open() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Cursor().row == 1; }));
    }
    // Makes a single try and gives a default-made reference when the calculator is not parked or
    // has no grid. That is why callers that need a certain cell poll it inside a wait.
    static QDCellReference Cursor() {
        QDCellReference c;
        Parked([&] {
            if (auto* w = FindThing<SpreadSheetModuleWindow>(); w && w->Grid()) c = w->Grid()->GetCursor();
        });
        return c;
    }
    static KitRect CellRect(QDCellReference cell) {
        KitRect r;
        Parked([&] {
            if (auto* w = FindThing<SpreadSheetModuleWindow>(); w && w->Grid()) r = w->Grid()->OnScreenRectFromCell(cell);
        });
        return r;
    }
    // Typed on the grid and entered with EXE, which moves the cursor down.
    void Enter(const std::string& text) {
        // Read before the first key, since the wait at the end compares with the cell one row
        // below this one: "1" typed in A1 is done once the cursor is at row 2, column 1.
        const QDCellReference at = Cursor();
        for (char ch : text) {
            // Any character other than a to z, 0 to 9 and = is sent as the plus key, so text may
            // hold no further signs.
            const int key = ch >= 'a' && ch <= 'z' ? Qt::Key_A + (ch - 'a')
                            : ch >= '0' && ch <= '9' ? Qt::Key_0 + (ch - '0')
                            : ch == '=' ? Qt::Key_Equal
                                        : Qt::Key_Plus;
            ASSERT_NO_FATAL_FAILURE(type(key, std::string(1, ch).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Cursor() == QDCellReference(at.row + 1, at.col);
        })) << text;
    }
    // The pen pressed at a, moved and lifted at b.
    void Stroke(KitPoint a, KitPoint b) {
        ASSERT_NO_FATAL_FAILURE(waitForShownScreen());
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent press(QEvent::MouseButtonPress, scenePoint(a), scenePoint(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        // The program settles after each event, so that the press has been dealt with before the
        // move arrives, and the move before the release.
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        // In Qt a move names no button as its cause but lists the left one as held; the release
        // below names the left one and lists none as held.
        QMouseEvent move(QEvent::MouseMove, scenePoint(b), scenePoint(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent release(QEvent::MouseButtonRelease, scenePoint(b), scenePoint(b), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && VisibleCentre(
                                                     [&](KitThing* t) {
                                                         auto* item = dynamic_cast<KitMenuButton*>(t);
                                                         return item && item->GetText() &&
                                                                std::string(item->GetText()) == text;
                                                     },
                                                     &p);
        })) << text;
        // Counted before the tap, so that a frame the tap brings about is not missed. The result
        // of the wait below is ignored: a tap that brings no new frame costs time but does not
        // fail here.
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
    bool CellShows(const QDCellReference& cell, const char* text) {
        // The cell's rectangle and the LCD are read again on each try, so a sheet that moves or is
        // resized meanwhile is still looked at in the right place.
        return WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() &&
                   LcdShowsText(lcd(), CellRect(cell), text, KitTextThing::GetDefaultFont(27));
        });
    }
    // Pixels of the colour in the middle column of r.
    int ColouredHeight(const KitRect& r, unsigned short colour) {
        // Only the x comes from r, as the middle of its left and right; the count runs over the
        // full height of the screen. The bar is thus measured as drawn, not by the box the chart
        // reports, but anything else of that colour in the column would count too.
        const QImage shown = lcd();
        const int x = (r.left + r.right) / 2;
        int n = 0;
        for (int y = 0; y < shown.height(); ++y) n += Rgb16(shown, x, y) == colour;
        return n;
    }
};

TEST_F(SpreadsheetChart, ColumnChartOfTheMarkedCellsAndADraggedBar) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* v : {"1", "2", "3", "4"}) ASSERT_NO_FATAL_FAILURE(Enter(v));
    // Four entries from A1 have left the cursor on A5, where the sum goes: 1+2+3+4 = 10. The
    // stroke below ends on A4 and keeps it out of the chart.
    ASSERT_NO_FATAL_FAILURE(Enter("=a1+a2+a3+a4"));
    ASSERT_NO_FATAL_FAILURE(
        Stroke(Centre(CellRect(QDCellReference(1, 1))), Centre(CellRect(QDCellReference(4, 1)))));
    // The marked cells keep showing their values inside the box.
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(CellShows(QDCellReference(r, 1), std::to_string(r).c_str())) << "A" << r << " marked";
    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("Column"));
    ASSERT_NO_FATAL_FAILURE(Pick("Clustered"));

    // Four bars in the series colour, as high as 1 : 2 : 3 : 4.
    ChartView v = ReadChart();
    ASSERT_TRUE(v.open) << "the chart window beside the sheet";
    int heights[4] = {};
    // The chart can be open before its bars are on the LCD, so the heights are measured again
    // until the first bar is more than 4 pixels high.
    ASSERT_TRUE(WaitWithEvents([&] {
        for (int p = 0; p < 4; ++p) heights[p] = ColouredHeight(v.bars[p], v.colour);
        return heights[0] > 4;
    })) << "no bar of colour " << v.colour;
    // A first bar one pixel off shifts the expected height by p + 1 pixels, and one more is
    // allowed for the bar itself, hence p + 2. With a first bar of 20 pixels the fourth may be 75
    // to 85 high.
    for (int p = 1; p < 4; ++p) EXPECT_NEAR(heights[p], heights[0] * (p + 1), p + 2) << "bar " << p + 1;

    // Zoomed out so that 6 is in view, the fourth bar is dragged to 6.
    ASSERT_NO_FATAL_FAILURE(Pick("View"));
    ASSERT_NO_FATAL_FAILURE(Pick("Zoom Out"));
    // Zooming moves the bars on the screen, so v is read anew and the drag uses its fresh points.
    // Screen y grows downwards: 6 is in view once its y is greater than the top of the chart's
    // area.
    ASSERT_TRUE(WaitWithEvents([&] {
        return ReadChartOnce(v) && host_test::OffscreenProgram::settled() && v.open && v.sixAbove.y > v.area.top;
    })) << "6 not in view after Zoom Out";
    ASSERT_NO_FATAL_FAILURE(Stroke(v.fourthTop, v.sixAbove));
    EXPECT_TRUE(CellShows(QDCellReference(4, 1), "6"));
    // 1+2+3+6 = 12, where the sum was 10 before the drag.
    EXPECT_TRUE(CellShows(QDCellReference(5, 1), "12")) << "the sheet recalculated";
}

} // namespace spreadsheet_chart_test
