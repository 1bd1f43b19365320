// The chart window beside the running Spreadsheet: a chart of the marked
// cells chosen from the sheet's Graph menu, its bars read off the frame
// buffer, a bar dragged with the pen to a new value that lands in its cell,
// and the window's commands (zoom, axes, kinds, regressions, undo).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/charts/BinWidthDialog.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphBoxWhisker.h"
#include "apps/charts/CalcGraphColumn.h"
#include "apps/charts/CalcGraphHistogram.h"
#include "apps/charts/CalcGraphGeomWindow.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/CalcGraphPie.h"
#include "apps/geometry/GeometryViewWindowDialog.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "core/QDClipboard.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/statwizard/SWDispStatWindow.h"
#include "cas/support/StartedCasFixture.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "tests/apps/storage/ModalSteps.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDUndo.h"
#include "toolkit/kit/KitSignal.h"

namespace chart_window_test {

using namespace modalsteps;

SCReal Real(const char* text) { return SCReal(QDString(text)); }
std::string Text(const SCReal& v) { return RoundedString(v, 10).Text(); }

class ChartWindow : public StartedCasTest {
protected:
    void SetUp() override {
        StartedCasTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        Qd_SetLangNo(1);
        Reset();
        previous = SetErrorWindowPresenter(RecordError);
        KitAppInitialize_SHEET(kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<QDMainFrame*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        sheet = dynamic_cast<SpreadSheetModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(sheet, nullptr);
        SetKitIdleHandler(Idle);
    }
    void TearDown() override {
        SetKitIdleHandler(nullptr);
        kit.reset();
        SetErrorWindowPresenter(previous);
        Reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        StartedCasTest::TearDown();
    }
    static QDCellReference At(const char* name) {
        return QDCellReference(std::atoi(name + 1), name[0] - 'A' + 1);
    }
    void Put(const char* name, const char* typed) {
        QDSpreadSheetDocument* d = sheet->Document();
        SheetDataCell* c = d->CloneDefaultDataCell(At(name));
        ASSERT_EQ(c->SetFromEdit(typed, nullptr, false, false), 0);
        d->SetCell(At(name), c);
        d->Evaluate();
    }
    std::string Shown(const char* name) {
        QDSpreadSheetDocument* d = sheet->Document();
        d->Evaluate();
        SheetDataCell* c = d->GetDataCell(At(name).row, At(name).col);
        if (!c) return "";
        QDString s;
        c->GetStdCellString(s);
        return s.Text();
    }
    void Command(KitThing* target, unsigned short id, unsigned data = 0) {
        KitMessage m(SignalType(id), target, target);
        m.data = data;
        kit->queue->Push(&m);
        kit->queue->Flush();
    }
    // The column chart of the cells marked, from the sheet's Graph menu.
    CalcGraphModuleWindow* Chart(const QDCellRange& marked, unsigned short kind = 2260) {
        sheet->Grid()->DoSelect(marked);
        Command(sheet, kind);
        for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()})
            if (auto* chart = dynamic_cast<CalcGraphModuleWindow*>(w)) return chart;
        return nullptr;
    }
    KitPoint Screen(CalcGraphModuleWindow* w, const s_point& p) {
        const QDPoint s = w->geomWindow->worldWindow->WorldToScreen(p);
        return KitPoint(s.x, s.y);
    }
    void Drag(KitPoint from, KitPoint to) {
        KitMessage down = kittest::Pen(MsgPointerDown, from.x, from.y);
        KitMessage move = kittest::Pen(MsgPointerMove, to.x, to.y);
        KitMessage up = kittest::Pen(MsgPointerUp, to.x, to.y);
        for (KitMessage* m : {&down, &move, &up}) kit->queue->Push(m);
        kit->queue->Flush();
    }
    // The OK button's signal to a dialog.
    static void PressOk(KitThing* dialog) {
        KitMessage press(16168, dialog, nullptr, 1002);
        KitThing::MessageQueue()->Push(&press);
    }
    static std::string Errors() {
        std::string all;
        for (const std::string& e : gErrors) all += (all.empty() ? "" : "; ") + e.substr(e.find('|') + 1);
        gErrors.clear();
        return all;
    }

    std::unique_ptr<kittest::Toolkit> kit;
    QDMainFrame* frame = nullptr;
    SpreadSheetModuleWindow* sheet = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(ChartWindow, ColumnChartShowsTheBarsAndADraggedBarWritesItsCell) {
    for (const char* c : {"A1=1", "A2=2", "A3=3", "A4=4"}) Put(std::string(c, 2).c_str(), c + 3);
    Put("B1", "=sum(A1:A4)");
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 4, 1));
    ASSERT_NE(w, nullptr) << "the chart window beside the sheet";
    EXPECT_EQ(w->ModuleType(), 227);
    auto* chart = dynamic_cast<ColumnCalcGraph*>(w->Chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->ButtonType(), CalcGraph::TypeColumn);
    kit->queue->Flush();

    // Four bars in the series colour, their heights 1 : 2 : 3 : 4.
    const unsigned short colour = chart->GetCachedColor(0, 0);
    ASSERT_NE(colour, 0xFFFF);
    ASSERT_NE(colour, 0);
    int heights[4] = {};
    for (int p = 0; p < 4; ++p) {
        const QDRect r = w->geomWindow->worldWindow->WorldToScreen(chart->GetBox(p, 0));
        const int x = (r.left + r.right) / 2;
        for (int y = w->geomWindow->clientRect.top; y <= w->geomWindow->clientRect.bottom; ++y)
            heights[p] += kit->At(x, y) == colour;
    }
    ASSERT_GT(heights[0], 4);
    for (int p = 1; p < 4; ++p) EXPECT_NEAR(heights[p], heights[0] * (p + 1), p + 2) << "bar " << p + 1;

    // Zoomed out, so that 6 is in view, the pen takes the fourth bar's top
    // to 6: A4 holds 6 and the sheet recalculated.
    Command(w, 901);
    const s_point top = chart->GetPoint(3, 0);
    Drag(Screen(w, top), Screen(w, s_point(top.x, Real("6"))));
    EXPECT_EQ(Shown("A4"), "6");
    EXPECT_EQ(Shown("B1"), "12");
    EXPECT_EQ(Text(chart->data->Element(3, 0)), "6") << "the chart refreshed";
    // The sheet's undo step takes the cell back.
    ASSERT_NE(frame->UndoThing(), nullptr);
    frame->UndoThing()->Undo();
    EXPECT_EQ(Shown("A4"), "4");

    // A formula cell cannot be dragged.
    Put("A3", "=1+2");
    sheet->OnDataChanged();
    w->OnDataChanged();
    kit->queue->Flush();
    const s_point third = chart->GetPoint(2, 0);
    Drag(Screen(w, third), Screen(w, s_point(third.x, Real("5"))));
    EXPECT_EQ(Shown("A3"), "3");
}

TEST_F(ChartWindow, ZoomLimitsAndTheAxesCycle) {
    for (const char* c : {"A1=1", "A2=2"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 2, 1));
    ASSERT_NE(w, nullptr);
    CalcGraphGeomWindow* area = w->geomWindow;
    const auto Zero = [] { return SCReal(obcd{}); };
    ASSERT_TRUE(area->ZoomAndTest(s_region(Zero(), Zero(), ChartReal(10), ChartReal(10))));
    Command(w, 901);
    EXPECT_EQ(Text(area->graph->domain.lo) + ".." + Text(area->graph->domain.hi), "-5..15");
    ASSERT_TRUE(area->ZoomAndTest(s_region(Zero(), Zero(), ChartReal(10), ChartReal(10))));
    Command(w, 900);
    EXPECT_EQ(Text(area->graph->domain.lo) + ".." + Text(area->graph->domain.hi), "2.5..7.5");
    // Too narrow to zoom in, too wide to zoom out: the view stays.
    const SCReal tiny = Real("0.000002");
    ASSERT_TRUE(area->ZoomAndTest(s_region(Zero(), Zero(), tiny, tiny)));
    Command(w, 900);
    EXPECT_TRUE(area->graph->domain.hi == tiny);
    ASSERT_TRUE(area->ZoomAndTest(s_region(Zero(), Zero(), ChartReal(600000), ChartReal(600000))));
    Command(w, 901);
    EXPECT_TRUE(area->graph->domain.hi == ChartReal(600000));

    // The view tool that runs stands locked in its button, the other
    // buttons not: a regression or a chart kind is done at once and shows
    // its item without keeping its button pressed.
    auto locked = [&] {
        std::string which;
        for (QDDropDownButton* b : {w->viewButton, w->chartKindButton, w->regressionButton})
            which += b->iconButton->IsRolloverLocked() ? std::to_string(b->ButtonId()) + " " : "- ";
        return which;
    };
    Command(w, 900);
    EXPECT_EQ(locked(), "2114 - - ") << "zoom in ends in the select mode";
    Command(w, 2281);
    EXPECT_EQ(locked(), "2114 - - ");
    EXPECT_EQ(w->regressionButton->ButtonId(), 2281);
    Command(w, 2263);
    EXPECT_EQ(locked(), "2114 - - ");
    EXPECT_EQ(w->chartKindButton->ButtonId(), 2263);
    Command(w, 914);
    EXPECT_EQ(locked(), "914 - - ") << "Pan runs on";
    Command(w, 2263);
    EXPECT_EQ(locked(), "914 - - ") << "the kind the chart has: nothing done, Pan still runs";

    // Toggle Axes runs 2, 0, 1, 2.
    EXPECT_EQ(area->graphStyle, 2);
    for (int expected : {0, 1, 2}) {
        Command(w, 2016);
        EXPECT_EQ(area->graphStyle, expected);
    }
}

TEST_F(ChartWindow, CommandsThatNeedASeriesOrAnotherKindSaySo) {
    for (const char* c : {"A1=1", "A2=2", "A3=4", "B1=3", "B2=1", "B3=2"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 3, 2));
    ASSERT_NE(w, nullptr);
    Command(w, 2281);
    EXPECT_EQ(std::string(w->StatusText().Text()), GetLangText(1494)) << "two series, none selected";
    Command(w, 2289);
    EXPECT_EQ(std::string(w->StatusText().Text()), GetLangText(1494));
    Command(w, 2263);  // bar
    ASSERT_NE(w->Chart(), nullptr);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeBar);
    // The chart's kind is undone and redone.
    Command(w, 3846);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeLineAndColumn);
    Command(w, 3846);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeBar);
    // Choosing the kind the chart has saves no undo state.
    Command(w, 2263);
    Command(w, 3846);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeLineAndColumn);
    Command(w, 2263);
    Command(w, 2281);
    EXPECT_EQ(std::string(w->StatusText().Text()), "No regression available");
    // The stacked and 100 % variants of the chart for the moment: no undo
    // step, nothing written back.
    Command(w, 2277);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeStackedBar);
    Command(w, 2278);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeStacked100Bar);
    EXPECT_EQ(w->description->graphType, CalcGraph::TypeBar);
    Command(w, 2276);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypeBar);
    Command(w, 2290);
    EXPECT_EQ(std::string(w->StatusText().Text()), GetLangText(1497));
    // Lines cannot go off while markers are off.
    Command(w, 2257);
    KitMessage off(SignalType(2279, 10), w, w);
    kit->queue->Push(&off);
    kit->queue->Flush();
    EXPECT_FALSE(w->Chart()->Markers());
    KitMessage linesOff(SignalType(2280, 10), w, w);
    kit->queue->Push(&linesOff);
    kit->queue->Flush();
    EXPECT_TRUE(w->Chart()->Lines());
}

TEST_F(ChartWindow, ARegressionIsAddedAndClearAllCannotBeUndone) {
    for (const char* c : {"A1=1", "A2=3", "A3=5", "A4=8"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 4, 1));
    ASSERT_NE(w, nullptr);
    // DispStat is the sheet's: off at first, and a chart opened after it
    // was turned on starts with it on.
    EXPECT_EQ(w->showStatistics, 0);
    KitMessage dispStat(SignalType(2302, 9), w, w);
    kit->queue->Push(&dispStat);
    kit->queue->Flush();
    EXPECT_EQ(sheet->chartDispStat, 1);
    w = Chart(QDCellRange(1, 1, 4, 1), 2257);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->showStatistics, 1);
    KitMessage noDispStat(SignalType(2302, 10), w, w);
    kit->queue->Push(&noDispStat);
    kit->queue->Flush();
    EXPECT_EQ(sheet->chartDispStat, 0);
    w = Chart(QDCellRange(1, 1, 4, 1));
    ASSERT_NE(w, nullptr);
    Command(w, 2281);
    EXPECT_EQ(Errors(), "");
    ASSERT_EQ(w->curveList.count_live(), 1);
    EXPECT_EQ(w->description->nRegressions, 1) << "written back into the sheet's chart";
    // A quartic fit needs five points.
    Command(w, 2284);
    EXPECT_EQ(Errors(), "Insufficient Data");
    EXPECT_EQ(w->curveList.count_live(), 1);

    // "Are you sure?" answered with OK.
    gSteps = {[] {
        KitThing* ok = nullptr;
        for (KitThing* t = KitThing::Presentation()->first; t && !ok; t = t->next)
            if (dynamic_cast<KitMessageWindow*>(t)) ok = t->Find(1002, 1);
        TapThing(ok);
    }};
    Command(w, 1914);
    EXPECT_EQ(w->curveList.count_live(), 0);
    Command(w, 3846);
    EXPECT_EQ(w->curveList.count_live(), 0) << "Undo/Redo after Clear All brings nothing back";
}

// A line chart draws each series' points with the marker of its index: the
// sixth series a triangle pointing right, the eighth the first's diamond
// again; a row without a value breaks the line.
TEST_F(ChartWindow, MarkersFollowTheSeriesAndAnEmptyRowBreaksTheLine) {
    // One row of eight series, far enough apart to tell their markers.
    for (int c = 0; c < 8; ++c) {
        const std::string cell = std::string(1, static_cast<char>('A' + c)) + "1";
        Put(cell.c_str(), std::to_string(10 * (c + 1)).c_str());
    }
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 1, 8), 2257);
    ASSERT_NE(w, nullptr);
    CalcGraph* chart = w->Chart();
    ASSERT_NE(chart, nullptr);
    kit->queue->Flush();
    struct Marker {
        int series;
        // Pixels (dx, dy) from the point that are drawn, and one that is not.
        std::vector<std::pair<int, int>> drawn;
        std::pair<int, int> blank;
    };
    const Marker markers[] = {
        {0, {{0, 0}, {-4, 0}, {4, 0}, {0, -4}, {0, 4}, {-2, 1}}, {-4, -4}},  // diamond
        {1, {{-4, 0}, {4, 0}, {0, -4}, {0, 4}}, {-2, -2}},                      // plus
        {5, {{3, 0}, {-2, -5}, {-2, 5}, {-2, 0}}, {-4, 0}},                     // right
        {6, {{-3, 0}, {2, -5}, {2, 5}, {2, 0}}, {4, 0}},                        // left
        {7, {{0, 0}, {-4, 0}, {4, 0}, {0, -4}, {0, 4}, {-2, 1}}, {-4, -4}},  // diamond again
    };
    for (const Marker& m : markers) {
        SCOPED_TRACE(m.series);
        const QDPoint p = w->geomWindow->worldWindow->WorldToScreen(chart->GetPoint(0, m.series));
        const unsigned short colour = chart->GetCachedColor(0, m.series);
        for (auto [dx, dy] : m.drawn) EXPECT_EQ(kit->At(p.x + dx, p.y + dy), colour) << dx << "," << dy;
        EXPECT_NE(kit->At(p.x + m.blank.first, p.y + m.blank.second), colour);
    }

    // 1, 2, 3 down a column are joined through (2, 2); without A2 the line
    // from 1 to 3 is not drawn.
    for (bool gap : {false, true}) {
        SCOPED_TRACE(gap);
        Put("J1", "1");
        Put("J2", gap ? "\"x\"" : "2");
        Put("J3", "3");
        w = Chart(QDCellRange(1, 10, 3, 10), 2257);
        ASSERT_NE(w, nullptr);
        chart = w->Chart();
        kit->queue->Flush();
        const unsigned short colour = chart->GetCachedColor(0, 0);
        const s_point a = chart->GetPoint(0, 0), b = chart->GetPoint(2, 0);
        // A quarter of the way from row 1 to row 3, away from the markers.
        const QDPoint q =
            w->geomWindow->worldWindow->WorldToScreen(s_point(a.x + (b.x - a.x) * Real("0.25"), a.y + (b.y - a.y) * Real("0.25")));
        bool line = false;
        for (int dy = -1; dy <= 1; ++dy) line = line || kit->At(q.x, q.y + dy) == colour;
        EXPECT_EQ(line, !gap);
    }
}

// A regression that leaves values out says so in the status: an
// exponential fit cannot take a value of 0 or less.
TEST_F(ChartWindow, ARegressionSaysWhenItLeavesValuesOut) {
    for (const char* c : {"A1=-1", "A2=2", "A3=4", "A4=8"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 4, 1), 2257);
    ASSERT_NE(w, nullptr);
    Command(w, 2286);
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(w->curveList.count_live(), 1);
    EXPECT_EQ(std::string(w->StatusText().Text()), GetLangText(1500));
    EXPECT_TRUE(w->warningShown);
}

// A fit that cannot be worked out (a quintic through points that all have
// the same x) reports the failed calculation and unlinks the results beside
// the chart.
TEST_F(ChartWindow, AFitThatFailsUnlinksTheResultsBeside) {
    for (int r = 1; r <= 6; ++r) {
        Put(("A" + std::to_string(r)).c_str(), "2");
        Put(("B" + std::to_string(r)).c_str(), std::to_string(r).c_str());
    }
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 6, 2), 2255);
    ASSERT_NE(w, nullptr);
    if (frame->ActiveWindow() != w) frame->SwapActiveWindows();
    ASSERT_EQ(frame->ActiveWindow(), w);
    ReplaceModuleWindow(3208, nullptr, 0, false);
    kit->queue->Flush();
    auto* results = dynamic_cast<SWDispStatWindow*>(frame->OtherWindow(w));
    ASSERT_NE(results, nullptr);
    results->ActivateLinking(1);
    Command(w, 2285);
    EXPECT_NE(Errors(), "");
    EXPECT_EQ(results->Linked(), 0);
}

// A pie of 1, 2, 3, 4 from the sheet's Graph menu: each slice in its row's
// colour where its share lies clockwise from 12 o'clock; a single row is a
// whole disc; zoomed in past 10000 pixels a unit nothing is drawn.
TEST_F(ChartWindow, PieSlicesLieWhereTheirSharesAre) {
    for (const char* c : {"A1=1", "A2=2", "A3=3", "A4=4"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 4, 1), 2256);
    ASSERT_NE(w, nullptr);
    auto* pie = dynamic_cast<PieCalcGraph*>(w->Chart());
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(w->geomWindow->graphStyle, 0) << "no axes on a new pie";
    kit->queue->Flush();
    auto pixelAt = [&](double fraction, double radius) {
        const double a = 2 * M_PI * fraction;
        const std::string x = std::to_string(radius * std::sin(a)), y = std::to_string(radius * std::cos(a));
        const QDPoint p = w->geomWindow->worldWindow->WorldToScreen(s_point(Real(x.c_str()), Real(y.c_str())));
        // Slices are filled with the half-tone pattern: of two neighbouring
        // pixels one shows the colour.
        const unsigned short here = kit->At(p.x, p.y);
        return here != 0xFFFF ? here : kit->At(p.x + 1, p.y);
    };
    const double middles[] = {0.05, 0.2, 0.45, 0.8};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(pixelAt(middles[r], 0.6), pie->GetCachedColor(r, 0)) << "slice " << r;
    EXPECT_EQ(pixelAt(0.2, 1.2), 0xFFFF) << "outside the disc";
    // Zoomed in below a width of 0.01 the pie stays; the limit keeps it.
    EXPECT_FALSE(w->geomWindow->ZoomAndTest(s_region(SCReal(), SCReal(), Real("0.005"), Real("0.005"))));
    EXPECT_FALSE(w->geomWindow->ZoomAndTest(s_region(SCReal(), SCReal(), ChartReal(200), ChartReal(200))));

    // One row: a whole disc in its colour.
    CalcGraphModuleWindow* one = Chart(QDCellRange(2, 1, 2, 1), 2256);
    ASSERT_NE(one, nullptr);
    w = one;
    pie = dynamic_cast<PieCalcGraph*>(w->Chart());
    ASSERT_NE(pie, nullptr);
    kit->queue->Flush();
    for (double f : {0.1, 0.4, 0.6, 0.9}) EXPECT_EQ(pixelAt(f, 0.5), pie->GetCachedColor(0, 0)) << f;
}

// A histogram of 1, 2, 2, 9 and a box-whisker chart of the same cells from
// the Graph menu: the bars and the box in their colours; Show Outliers is
// undone.
TEST_F(ChartWindow, HistogramBarsAndTheBoxOfAColumn) {
    for (const char* c : {"A1=1", "A2=2", "A3=2", "A4=9"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 4, 1), 2267);
    ASSERT_NE(w, nullptr);
    auto* histogram = dynamic_cast<HistogramCalcGraph*>(w->Chart());
    ASSERT_NE(histogram, nullptr);
    kit->queue->Flush();
    int heights[3] = {};
    for (int r = 0; r < 3; ++r) {
        const QDRect box = w->geomWindow->worldWindow->WorldToScreen(histogram->GetBox(r, 0));
        for (int y = w->geomWindow->clientRect.top; y <= w->geomWindow->clientRect.bottom; ++y)
            heights[r] += kit->At((box.left + box.right) / 2, y) == histogram->GetCachedColor(r, 0);
    }
    ASSERT_GT(heights[0], 4);
    EXPECT_NEAR(heights[1], 2 * heights[0], 3) << "the bin of both 2s";
    EXPECT_NEAR(heights[2], heights[0], 2);

    w = Chart(QDCellRange(1, 1, 4, 1), 2266);
    ASSERT_NE(w, nullptr);
    auto* boxes = dynamic_cast<BoxWhiskerCalcGraph*>(w->Chart());
    ASSERT_NE(boxes, nullptr);
    kit->queue->Flush();
    // Inside the box, between Q1 and Q3, in band 0.
    const s_point q1 = boxes->GetPoint(1, 0), q3 = boxes->GetPoint(3, 0);
    const QDPoint inside = w->geomWindow->worldWindow->WorldToScreen(
        s_point((q1.x + q3.x) * Real("0.5"), q1.y + Real("0.2")));
    EXPECT_EQ(kit->At(inside.x, inside.y), boxes->GetCachedColor(0, 0));
    KitMessage off(SignalType(2294, 10), w, w);
    kit->queue->Push(&off);
    kit->queue->Flush();
    EXPECT_FALSE(boxes->ShowOutliers());
    Command(w, 3846);
    EXPECT_TRUE(dynamic_cast<CalcGraph*>(w->Chart())->ShowOutliers()) << "undone";
}

// Bin Width of a histogram: the start proposed a whole number of widths
// lower, so that the first bin holds the smallest value; a width of 0 is
// refused; OK applies what was entered.
TEST_F(ChartWindow, TheBinWidthDialogProposesAStartAndRefusesNoWidth) {
    for (const char* c : {"A1=2", "A2=20"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 2, 1), 2267);
    ASSERT_NE(w, nullptr);
    auto* histogram = dynamic_cast<HistogramCalcGraph*>(w->Chart());
    ASSERT_NE(histogram, nullptr);
    histogram->SetBinParameters(ChartReal(10), ChartReal(3));
    histogram->data->OnChangedElement();
    gSteps = {[] {
                  auto* d = dynamic_cast<BinWidthDialog*>(TopDialog());
                  if (!d) kittest::failOnIdle();
                  EXPECT_EQ(std::string(d->startField->GetText()), "1") << "10 - ceil(8 / 3) * 3";
                  // On the screen, wide enough for its fields.
                  EXPECT_GT(d->fullRect.Width(), 150);
                  EXPECT_TRUE(KitThing::Presentation()->fullRect.Contains(KitPoint(d->fullRect.right, d->fullRect.bottom)));
                  d->widthField->DataSet("0");
                  PressOk(d);
              },
              [] {
                  auto* d = dynamic_cast<BinWidthDialog*>(TopDialog());
                  if (!d) kittest::failOnIdle();
                  d->widthField->DataSet("4");
                  PressOk(d);
              }};
    Command(w, 2293);
    EXPECT_EQ(Errors(), "Domain");
    auto* bins = dynamic_cast<HistogramCalcGraphData*>(histogram->data.Get());
    ASSERT_NE(bins, nullptr);
    EXPECT_EQ(Text(bins->start) + " " + Text(bins->width), "1 4");
    EXPECT_EQ(bins->NRows(), 2);
}

// View Window shows and takes the view in the sheet's units, whatever the
// chart's own scaling; bounds past the zoom limits are refused and the
// dialog comes again with what was typed.
TEST_F(ChartWindow, TheViewWindowDialogSetsTheViewInTheSheetsUnits) {
    for (const char* c : {"A1=20000", "A2=40000"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 2, 1), 2257);
    ASSERT_NE(w, nullptr);
    kit->queue->Flush();
    static std::string shownYMax;
    static KitRect shownRect;
    gSteps = {[] {
        auto* d = dynamic_cast<GeometryViewWindowDialog*>(TopDialog());
        if (!d) kittest::failOnIdle();
        shownYMax = d->fields[3]->GetText();
        // On the screen, with room for its rows.
        shownRect = d->fullRect;
        const char* typed[] = {"0", "4", "0", "100000"};
        for (int i = 0; i < 4; ++i) d->fields[i]->DataSet(typed[i]);
        PressOk(d);
    }};
    Command(w, 1905);
    EXPECT_GT(std::atof(shownYMax.c_str()), 40000) << "the top of the view in the sheet's units: " << shownYMax;
    EXPECT_TRUE(kit->pm->fullRect.Contains(KitPoint(shownRect.left, shownRect.top)) &&
                kit->pm->fullRect.Contains(KitPoint(shownRect.right, shownRect.bottom)));
    EXPECT_GT(shownRect.Height(), 150);
    auto view = [&] {
        const s_region& v = w->geomWindow->worldWindow->world;
        SCReal x0 = v.xmin, x1 = v.xmax, y0 = v.ymin, y1 = v.ymax;
        w->Chart()->UnshiftDomainRange(x0, x1, y0, y1);
        return Text(x0) + ".." + Text(x1) + " " + Text(y0) + ".." + Text(y1);
    };
    EXPECT_EQ(view(), "0..4 0..100000");
    EXPECT_TRUE(w->description->xMax == w->geomWindow->worldWindow->world.xmax) << "written back";

    // A pie keeps within 0.01..100: 200 wide is refused, the dialog comes
    // again with it, and Cancel leaves the view.
    w = Chart(QDCellRange(1, 1, 2, 1), 2256);
    ASSERT_NE(w, nullptr);
    kit->queue->Flush();
    const std::string before = view();
    static std::string again;
    gSteps = {[] {
                  auto* d = dynamic_cast<GeometryViewWindowDialog*>(TopDialog());
                  if (!d) kittest::failOnIdle();
                  const char* typed[] = {"-100", "100", "-1", "1"};
                  for (int i = 0; i < 4; ++i) d->fields[i]->DataSet(typed[i]);
                  PressOk(d);
              },
              [] {
                  auto* d = dynamic_cast<GeometryViewWindowDialog*>(TopDialog());
                  if (!d) kittest::failOnIdle();
                  again = std::string(d->fields[0]->GetText()) + ".." + d->fields[1]->GetText();
                  KitMessage cancel(16184, d, nullptr, 1003);
                  KitThing::MessageQueue()->Push(&cancel);
              }};
    again.clear();
    gNext = 0;
    Command(w, 1905);
    EXPECT_EQ(Errors(), "Invalid View Window Value");
    EXPECT_EQ(again, "-100..100");
    EXPECT_EQ(view(), before);
}

// A menu that lay over part of the chart leaves it as it was: the Q menu
// opened and closed again unused, and Q > View Window, Cancel (with the
// keypad hidden, and already shown). Axes and numbers stay where they were.
TEST_F(ChartWindow, MenusAndACancelledViewWindowLeaveTheChartAsItWas) {
    for (const char* c : {"A1=3", "A2=5", "A3=2", "A4=4", "B1=1", "B2=4", "B3=6", "B4=2"})
        Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 4, 2));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Chart()->ButtonType(), CalcGraph::TypeColumn);
    kit->queue->Flush();

    // The Q menu opened by the pen; it lies over the chart's top.
    const auto openMenu = [&]() -> KitMenuButton* {
        KitMenuButton* menu = KitMenuEntryOf(frame->Find(1900, 1));
        if (!menu) return nullptr;
        kittest::QueueTap(menu);
        kit->queue->Flush();
        KitThing* open = menu->subMenu;
        if (!open || !open->IsVisible()) return nullptr;
        EXPECT_TRUE(open->fullRect.Overlap(w->geomWindow->clientRect)) << "the menu lies over the chart";
        return menu;
    };
    // One of its items by the pen; steps answer what it opens.
    const auto choose = [&](unsigned short id, std::vector<std::function<void()>> steps) {
        KitMenuButton* menu = openMenu();
        ASSERT_NE(menu, nullptr) << "the Q menu";
        KitMenuButton* item = nullptr;
        for (KitThing* c = static_cast<KitThing*>(menu->subMenu)->first; c; c = c->next)
            if (KitMenuButton* b = KitMenuEntryOf(c); b && b->id == id) item = b;
        ASSERT_NE(item, nullptr) << id << " in the open menu";
        gSteps = std::move(steps);
        gNext = 0;
        kittest::QueueTap(item);
        kit->queue->Flush();
        EXPECT_EQ(gNext, gSteps.size()) << "steps taken";
    };
    const auto closedUnused = [&] {
        KitMenuButton* menu = openMenu();
        ASSERT_NE(menu, nullptr) << "the Q menu";
        // A tap on the bar where it shows no title closes the menu.
        KitThing* bar = menu->parent;
        ASSERT_NE(bar, nullptr);
        const short y = static_cast<short>((bar->fullRect.top + bar->fullRect.bottom) / 2);
        short x = bar->fullRect.right;
        while (x > bar->fullRect.left && kit->pm->FindLowestThingContaining(bar, KitPoint(x, y)) != bar) --x;
        while (x > bar->fullRect.left && kit->pm->FindLowestThingContaining(bar, KitPoint(x, y)) == bar) --x;
        ASSERT_GT(x, menu->fullRect.right) << "room on the bar";
        kittest::QueueTap(KitPoint(static_cast<short>(x + 3), y));
        kit->queue->Flush();
        ASSERT_FALSE(menu->subMenu && static_cast<KitThing*>(menu->subMenu)->IsVisible()) << "the menu closed";
    };
    const auto cancelledViewWindow = [&] {
        choose(1905, {[] {
                   if (!dynamic_cast<GeometryViewWindowDialog*>(TopDialog())) kittest::failOnIdle();
                   Tap(1003);
               }});
    };
    struct Case {
        const char* what;
        bool keypad;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"Q menu closed unused", false, closedUnused},
        {"View Window cancelled", false, cancelledViewWindow},
        {"View Window cancelled, keypad shown", true, cancelledViewWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.keypad && !QDKeyboardInstance::IsKeypadOn()) choose(46, {});
        ASSERT_EQ(QDKeyboardInstance::IsKeypadOn(), c.keypad);
        const KitRect area = w->geomWindow->clientRect;
        const auto picture = [&] {
            std::vector<uint16_t> p;
            for (int y = area.top; y <= area.bottom; ++y)
                for (int x = area.left; x <= area.right; ++x) p.push_back(kit->At(x, y));
            return p;
        };
        // The y axis: black from top to bottom; the numbers: black left of it.
        const int axisX = Screen(w, s_point(SCReal(obcd{}), SCReal(obcd{}))).x;
        const auto axisPixels = [&] {
            int n = 0;
            for (int y = area.top; y <= area.bottom; ++y) n += kit->At(axisX, y) == 0;
            return n;
        };
        const auto numberPixels = [&] {
            int n = 0;
            for (int y = area.top; y <= area.bottom; ++y)
                for (int x = area.left; x < axisX - 1; ++x) n += kit->At(x, y) == 0;
            return n;
        };
        ASSERT_GT(axisPixels(), area.Height() * 3 / 4);
        ASSERT_GT(numberPixels(), 10);
        const std::vector<uint16_t> before = picture();
        for (const char* round : {"first", "again"}) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(c.step());
            ASSERT_TRUE(w->geomWindow->clientRect == area);
            EXPECT_GT(axisPixels(), area.Height() * 3 / 4);
            EXPECT_GT(numberPixels(), 10);
            const std::vector<uint16_t> after = picture();
            int changed = 0;
            for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
            EXPECT_EQ(changed, 0) << "pixels of the chart that differ from before";
        }
    }
}

// Style colours the tapped series; without a selection it asks for one.
TEST_F(ChartWindow, StyleColoursTheSelectedSeries) {
    for (const char* c : {"A1=1", "A2=2"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 2, 1));
    ASSERT_NE(w, nullptr);
    auto* chart = dynamic_cast<ColumnCalcGraph*>(w->Chart());
    ASSERT_NE(chart, nullptr);
    Command(w, 2653);
    EXPECT_EQ(std::string(w->StatusText().Text()), GetLangText(1494));
    Command(w, 2653);  // no dialog: the idle handler would fail
    // A tap inside the second bar selects the series.
    const QDRect bar = w->geomWindow->worldWindow->WorldToScreen(chart->GetBox(1, 0));
    kittest::QueueTap(KitPoint(static_cast<short>((bar.left + bar.right) / 2),
                               static_cast<short>((bar.top + bar.bottom) / 2)));
    kit->queue->Flush();
    ASSERT_TRUE(chart->SingleSeriesSelected());
    EXPECT_EQ(Shown("A2"), "2") << "a tap selects and changes nothing";
    EXPECT_NE(w->StatusText().ByteLength(), 0);
    // Copy puts the point's rows on the clipboard as math input.
    Command(w, 1027);
    QDClipboard* copied = frame->GetClipboard();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->FormatIsAvailable(QDClipboard::FormatMathInput));
    QDString copiedText;
    copied->AsString(copiedText);
    EXPECT_NE(std::string(copiedText.Text()).find('2'), std::string::npos) << copiedText.Text();
    gSteps = {[] {
        auto* c = dynamic_cast<QDColorSetting*>(TopDialog());
        if (!c) kittest::failOnIdle();
        c->Entry(4)->SetSelected(1);  // Green
        PressOk(c);
    }};
    Command(w, 2653);
    EXPECT_EQ(chart->GetCachedColor(0, 0), 0x0660);
    EXPECT_EQ(chart->GetCachedColor(1, 0), 0x0660);
    kit->queue->Flush();
    const QDRect first = w->geomWindow->worldWindow->WorldToScreen(chart->GetBox(0, 0));
    EXPECT_EQ(kit->At((first.left + first.right) / 2, first.bottom - 2), 0x0660);
}

// A function's text pasted onto a line chart becomes a curve over it; Undo
// takes it away again.
TEST_F(ChartWindow, APastedFunctionIsDrawnOverTheChart) {
    for (const char* c : {"A1=1", "A2=2", "A3=3"}) Put(std::string(c, 2).c_str(), c + 3);
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 3, 1), 2257);
    ASSERT_NE(w, nullptr);
    frame->SetClipboard(new QDTextClipboard("=x^2"));
    Command(w, 1028);
    EXPECT_EQ(w->curveList.count_live(), 1);
    Command(w, 3846);
    EXPECT_EQ(w->curveList.count_live(), 0) << "undone";
    // Text that is no function adds nothing.
    frame->SetClipboard(new QDTextClipboard("hello"));
    Command(w, 1028);
    EXPECT_EQ(w->curveList.count_live(), 0);

    // A function dragged from another window is dropped the same way.
    struct Source : KitThing {
        Source() : KitThing(KitRect(0, 0, 1, 1), 0, KitThing::BorderNone) {}
        unsigned short Message(const KitMessage& m) override {
            if (m.type == 3854 && m.pointer)
                static_cast<QDDragAndDropObject*>(m.pointer)->Replace(new QDTextClipboard("2*x"));
            return 0;
        }
    } source;
    kit->pm->SetDragObject(&source);
    EXPECT_TRUE(w->HaveDrop());
    w->DoDrop(QDPoint(10, 10));
    kit->pm->SetDragObject(nullptr);
    EXPECT_EQ(w->curveList.count_live(), 1);
    EXPECT_FALSE(w->HaveDrop()) << "nothing dragged";
}


// Edit > Undo on the sheet takes a chart step back and shows the chart as
// it was beside the sheet; Undo again redoes the step. Undoing the first
// chart of the sheet closes the chart window.
TEST_F(ChartWindow, SheetUndoShowsTheChartBeforeTheStep) {
    for (const char* c : {"A1=1", "A2=2", "A3=4", "B1=3", "B2=1", "B3=2"}) Put(std::string(c, 2).c_str(), c + 3);
    QDSpreadSheetDocument* d = sheet->Document();
    auto shown = [&]() -> CalcGraphModuleWindow* {
        for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()})
            if (auto* chart = dynamic_cast<CalcGraphModuleWindow*>(w)) return chart;
        return nullptr;
    };
    // The user taps the sheet, then chooses Edit > Undo.
    auto undo = [&] {
        frame->ShowWindow(sheet, true);
        kit->queue->Flush();
        Command(sheet, 3846);
        return shown();
    };
    const QDCellRange marked(1, 1, 3, 2);

    CalcGraphModuleWindow* w = Chart(marked);
    ASSERT_NE(w, nullptr);
    w = undo();
    EXPECT_EQ(w, nullptr) << "no chart before the first one";
    EXPECT_FALSE(d->HasActiveGraph());
    EXPECT_EQ(frame->BaseWindow(), sheet);
    w = undo();
    ASSERT_NE(w, nullptr) << "redone";
    EXPECT_EQ(w->description->graphType, CalcGraph::TypeColumn);

    // Another kind of chart, from the sheet's menu, then back and forth.
    frame->ShowWindow(sheet, true);
    w = Chart(marked, 2256);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Chart()->Type(), CalcGraph::TypePie);
    w = undo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->description->graphType, CalcGraph::TypeColumn);
    ASSERT_NE(w->Chart(), nullptr);
    EXPECT_NE(w->Chart()->Type(), CalcGraph::TypePie);
    EXPECT_EQ(frame->ActiveWindow(), w) << "the chart shown again has the keys";
    EXPECT_EQ(d->GraphType(), CalcGraph::TypeColumn);
    w = undo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypePie);
    // The undo key typed while the chart has the keys undoes the sheet's
    // step too: the chart it was typed into is replaced.
    ASSERT_EQ(frame->ActiveWindow(), w);
    KitMessage key(3846, kit->pm->inputThing, nullptr);
    kit->queue->Push(&key);
    kit->queue->Flush();
    w = shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->description->graphType, CalcGraph::TypeColumn);
    w = undo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypePie);

    // The colour link of the Format menu, checked: Undo turns it off again
    // with the chart still shown.
    KitMessage link(SignalType(2654, 9), sheet, sheet);
    frame->ShowWindow(sheet, true);
    kit->queue->Push(&link);
    kit->queue->Flush();
    ASSERT_TRUE(d->GetColorLink());
    w = undo();
    EXPECT_FALSE(d->GetColorLink());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Chart()->Type(), CalcGraph::TypePie);
    undo();
    EXPECT_TRUE(d->GetColorLink());
    EXPECT_EQ(Errors(), "");
}

// Row Series chosen on the sheet turns the chart, which then has the keys;
// Edit > Undo from the chart's own menu takes the sheet's step back (series
// in columns again) and Undo again redoes it. A step made in the chart
// window afterwards is still undone by the same item.
TEST_F(ChartWindow, ChartMenuUndoTakesBackTheSheetsRowSeries) {
    for (const char* c : {"A1=1", "A2=2", "A3=4", "B1=3", "B2=1", "B3=2"}) Put(std::string(c, 2).c_str(), c + 3);
    QDSpreadSheetDocument* d = sheet->Document();
    auto shown = [&]() -> CalcGraphModuleWindow* {
        for (QDModuleWindow* w : {frame->TopWindow(), frame->BottomWindow()})
            if (auto* chart = dynamic_cast<CalcGraphModuleWindow*>(w)) return chart;
        return nullptr;
    };
    auto undoFromChart = [&] {
        CalcGraphModuleWindow* w = shown();
        EXPECT_EQ(frame->ActiveWindow(), w) << "the chart has the keys";
        Command(w, 3846);
        return shown();
    };
    CalcGraphModuleWindow* w = Chart(QDCellRange(1, 1, 3, 2));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->description->location.seriesInRows, 0);

    frame->ShowWindow(sheet, true);
    kit->queue->Flush();
    KitMessage rows(SignalType(2291, 11), sheet, sheet);  // Graph > Row Series
    kit->queue->Push(&rows);
    kit->queue->Flush();
    w = shown();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->description->location.seriesInRows, 1);
    ASSERT_TRUE(d->GraphAsRows());

    w = undoFromChart();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->description->location.seriesInRows, 0) << "columns again";
    EXPECT_FALSE(d->GraphAsRows());
    w = undoFromChart();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->description->location.seriesInRows, 1) << "redone";
    EXPECT_TRUE(d->GraphAsRows());

    // The chart window's own step: a bar chart from its Type menu.
    Command(w, 2263);
    ASSERT_EQ(w->Chart()->Type(), CalcGraph::TypeBar);
    EXPECT_EQ(undoFromChart(), w) << "the chart's own undo keeps the window";
    EXPECT_NE(w->Chart()->Type(), CalcGraph::TypeBar);
    EXPECT_TRUE(d->GraphAsRows()) << "the sheet's step stays";
    EXPECT_EQ(Errors(), "");
}

// The chart draws and answers messages in the calculator's angle unit, and
// the geometry's own unit is as it was afterwards.
TEST_F(ChartWindow, DrawingAndMessagesLeaveTheGeometrysAngleUnit) {
    for (const char* cell : {"A1", "A2", "A3"}) Put(cell, "2");
    CalcGraphModuleWindow* chart = Chart(QDCellRange(1, 1, 3, 1));
    ASSERT_NE(chart, nullptr);
    const int system = GetGSETUP_FLAG(2), geometry = GetGeometrySETUP_FLAG(3);
    SetGSETUP_FLAG(2, 1);
    SetGeometrySETUP_FLAG(3, 2);
    kit->Begin();
    chart->Draw();
    kit->End();
    chart->Message(KitMessage(MsgRedraw, chart));
    chart->geomWindow->Message(KitMessage(MsgRedraw, chart->geomWindow));
    EXPECT_EQ(GetGeometrySETUP_FLAG(3), 2);
    SetGSETUP_FLAG(2, system);
    SetGeometrySETUP_FLAG(3, geometry);
}

} // namespace chart_window_test
