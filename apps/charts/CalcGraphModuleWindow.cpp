/*
 * Runs the window that shows one chart of a sheet: it builds the chart from a stored description,
 * turns menu, toolbar and pointer input into changes, and writes the result back into that
 * description. Message() receives the commands; most changes save an undo state, alter or replace
 * the chart, announce the undo step and redraw. CreateCalcGraph() and the Make methods wrap the
 * same underlying series in different views, so settings left on the series by one chart affect
 * the next. The curve list belongs to the window and is shared by the successive charts.
 */
#include "apps/charts/CalcGraphModuleWindow.h"

#include <string>
#include <vector>

#include "apps/charts/BinWidthDialog.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphBoxWhisker.h"
#include "apps/charts/CalcGraphColumn.h"
#include "apps/charts/ChartAngleUnit.h"
#include "apps/charts/CalcGraphHistogram.h"
#include "apps/charts/CalcGraphGeomWindow.h"
#include "apps/charts/CalcGraphLine.h"
#include "apps/charts/CalcGraphPie.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/charts/StackedCalcGraphData.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "core/QDClipboard.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetToolbarArt.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDRolloverButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The module type by which a sheet window is recognised, in SheetInFrame() and when
// AfterSetGraph() picks the neighbour to notify.
constexpr unsigned char kWindowSheetModule = 228;
constexpr unsigned short kMsgFocusGained = 16, kMsgFocusLost = 17, kMsgPointerEnter = 18, kMsgPointerExit = 19;
constexpr unsigned short kMsgKey = 31, kMsgSetting = 3841, kMsgViewChanged = 3849, kMsgActivateUndo = 3885;
constexpr unsigned short kZoomFitSetting = 1907, kMsgDragObject = 3854;
constexpr unsigned short kErrorTitle = 340;


// Command ids.
enum : unsigned short {
    // Menus, toolbar tables and Message() are tied together by nothing but these numbers, so a
    // changed id has to be changed in each of them.
    CmdUndo = 3846,
    CmdStyle = 2653,
    CmdCut = 1026,
    CmdCopy = 1027,
    CmdPaste = 1028,
    CmdDelete = 1029,
    CmdClearAll = 1914,
    CmdSelect = 2114,
    CmdViewWindow = 1905,
    CmdZoomBox = 902,
    CmdPan = 914,
    CmdZoomIn = 900,
    CmdZoomOut = 901,
    CmdZoomFit = 2134,
    CmdAxes = 2016,
    CmdMarkers = 2279,
    CmdLines = 2280,
    CmdRowSeries = 2291,
    CmdColumnSeries = 2292,
    CmdDispStat = 2302,
    CmdSeriesLine = 2289,
    CmdSeriesColumn = 2290,
    CmdBinWidth = 2293,
    CmdOutliers = 2294,
    CmdClusteredVariant = 2276,
    CmdStackedVariant = 2277,
    CmdStacked100Variant = 2278,
};

constexpr unsigned short kItem = 0x8000, kSeparator = 0x0100;
constexpr uint32_t kTextOnly = 0xFFFFFFFF;

constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem), nullptr};
}
// UpdateMenu() sets the dots of these items with DotMenu(), and Message() accepts their signals
// both plain and with code 11.
constexpr KitMenuDescriptionML DotItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem | 0x0800), nullptr};
}
// The marks are set with CheckMenu(). Message() gets code 9 when such an item is switched on and
// code 10 when it is switched off.
constexpr KitMenuDescriptionML CheckItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kItem | 0x0200), nullptr};
}
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kItem), sub};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, kTextOnly, KitMenuIdStyle(0, kSeparator), nullptr}; }
// Ends a table; the tables carry no length, so each one needs this entry last.
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// Each table lists its items bottom first, the bar its menus right first.
KitMenuDescriptionML gEdit[] = {
    Item(48, CmdClearAll), Separator(), Item(123, CmdDelete), Item(46, CmdPaste), Item(45, CmdCopy),
    Item(44, CmdCut), Separator(), Item(2645, CmdStyle), Separator(), Item(52, CmdUndo), End(),
};
KitMenuDescriptionML gView[] = {
    CheckItem(1466, CmdLines), CheckItem(1467, CmdMarkers), Item(1379, CmdAxes), Separator(),
    Item(1206, CmdZoomFit), Item(684, CmdZoomOut), Item(683, CmdZoomIn), Separator(), Item(1180, CmdPan),
    Item(1204, CmdZoomBox), Item(1493, CmdSelect), End(),
};
KitMenuDescriptionML gLine[] = {Item(1468, 2259), Item(1469, 2258), Item(1470, 2257), End()};
KitMenuDescriptionML gColumn[] = {Item(1468, 2262), Item(1469, 2261), Item(1470, 2260), End()};
KitMenuDescriptionML gBar[] = {Item(1468, 2265), Item(1469, 2264), Item(1470, 2263), End()};
KitMenuDescriptionML gType[] = {
    DotItem(1492, CmdColumnSeries), DotItem(1491, CmdRowSeries), Separator(), Item(1632, 2266), Item(1633, 2267),
    Item(1471, 2255), Item(1474, 2256), Sub(1473, gBar), Sub(1475, gColumn), Sub(1472, gLine), End(),
};
KitMenuDescriptionML gRegression[] = {
    Item(555, 2306), Item(554, 2305), Item(553, 2287), Item(552, 2304), Item(551, 2286), Item(550, 2288),
    Item(1479, 2285), Item(549, 2284), Item(548, 2283), Item(547, 2282), Item(546, 2303), Item(545, 2281), End(),
};
KitMenuDescriptionML gCalc[] = {
    CheckItem(1634, CmdOutliers), Item(1635, CmdBinWidth), Item(1475, CmdSeriesColumn), Item(1472, CmdSeriesLine),
    Separator(), CheckItem(569, CmdDispStat), Separator(), Sub(2240, gRegression), End(),
};
// Stands after the other tables because Sub() takes their addresses.
KitMenuDescriptionML gMenus[] = {Sub(116, gCalc), Sub(1485, gType), Sub(1022, gView), Sub(41, gEdit), End()};

// The view button also displays the running tool. ShowRunningTool() looks runningTool up here, so
// a tool missing from this table would leave the toolbar as it was. The entry of null pointers
// ends the list.
const QDMultiButtonDescription kViewItems[] = {
    {&gbGraphWindowTrace, CmdSelect, "ChartSelect"},   {&gbGraphViewWindow, CmdViewWindow, "VWindow"},
    {&gbGraphWindowZoomBox, CmdZoomBox, "ZoomBox"},    {&gbGraphWindowEditor, CmdPan, "Pan"},
    {&gbGraphWindowZoomIn, CmdZoomIn, "ZoomIn"},       {&gbGraphWindowZoomOut, CmdZoomOut, "ZoomOut"},
    {&gbGraphWindowZoomFit, CmdZoomFit, "ZoomFit"},    {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kKindItems[] = {
    {&gbSheetCharts[0], 2257, "ChartLine"},          {&gbSheetCharts[1], 2258, "ChartStackedLine"},
    {&gbSheetCharts[2], 2259, "ChartFullLine"},      {&gbSheetCharts[3], 2260, "ChartColumn"},
    {&gbSheetCharts[4], 2261, "ChartStackedColumn"}, {&gbSheetCharts[5], 2262, "ChartFullColumn"},
    {&gbSheetCharts[6], 2263, "ChartBar"},           {&gbSheetCharts[7], 2264, "ChartStackedBar"},
    {&gbSheetCharts[8], 2265, "ChartFullBar"},       {&gbSheetCharts[9], 2256, "ChartPie"},
    {&gbSheetCharts[10], 2255, "ChartScatter"},      {&gbSheetCharts[11], 2267, "ChartHistogram"},
    {&gbSheetCharts[12], 2266, "ChartBoxWhisker"},   {nullptr, 0, nullptr},
};
// The last two commands change how a series is drawn and are no regressions; RegressionOfCommand()
// answers 0 for them and Message() handles them before it looks for a regression.
const QDMultiButtonDescription kRegressionItems[] = {
    {&gbGraphWindowTrace, 2281, "LinearReg"},      {&gbGraphWindowTrace, 2303, "MedMed"},
    {&gbGraphWindowTrace, 2282, "QuadraticReg"},   {&gbGraphWindowTrace, 2283, "CubicReg"},
    {&gbGraphWindowTrace, 2284, "QuarticReg"},     {&gbGraphWindowTrace, 2285, "QuinticReg"},
    {&gbGraphWindowTrace, 2286, "ExponentialReg"}, {&gbGraphWindowTrace, 2288, "LogarithmicReg"},
    {&gbGraphWindowTrace, 2304, "AbExponentialReg"}, {&gbGraphWindowTrace, 2287, "PowerReg"},
    {&gbGraphWindowTrace, 2305, "SinusoidalReg"},  {&gbGraphWindowTrace, 2306, "LogisticReg"},
    {&gbSheetCharts[3], CmdSeriesColumn, "SeriesColumn"}, {&gbSheetCharts[0], CmdSeriesLine, "SeriesLine"},
    {nullptr, 0, nullptr},
};

// The commands of the chart kinds (menu items and kind button; the alias is
// the same command sent from elsewhere) and the kind each makes.
struct KindCommandRow {
    // An alias of 0 means there is none, and Message() tests for that before it compares;
    // otherwise the signal of id 0 would count as a chart kind.
    unsigned short id, alias;
    int kind;
};
// The third number is compared with chart->Type() and passed to MakeKind(), so it has to equal the
// CalcGraph type constant. Command 2260, for instance, asks for kind 5, and so does its alias
// 2253.
constexpr KindCommandRow kKindCommands[] = {
    {2257, 2252, 1}, {2258, 0, 2}, {2259, 0, 3},  {2260, 2253, 5}, {2261, 0, 7},  {2262, 0, 8},  {2263, 2254, 6},
    {2264, 0, 9},    {2265, 0, 10}, {2255, 0, 4}, {2256, 0, 11},   {2266, 0, 13}, {2267, 0, 14},
};

// The kind button's command of each chart kind (kind 12 has none).
unsigned short KindCommand(int kind) {
    for (const KindCommandRow& row : kKindCommands)
        if (row.kind == kind) return row.id;
    // No command for this kind: DisplayGraphTypeButton() then leaves the button on its present
    // item.
    return 0;
}

// Translates a command into the type number that AddRegression() and HasRegression() take. The ids
// do not run in step with the types (2288 is 7, 2287 is 8, 2303 is 9), so no arithmetic on the id
// can replace the table. 0 means the command is not a regression.
int RegressionOfCommand(unsigned short id) {
    switch (id) {
    case 2281: return 1;
    case 2282: return 2;
    case 2283: return 3;
    case 2284: return 4;
    case 2285: return 5;
    case 2286: return 6;
    case 2288: return 7;
    case 2287: return 8;
    case 2303: return 9;
    case 2304: return 10;
    case 2305: return 11;
    case 2306: return 12;
    default: return 0;
    }
}

// The sheet series the chart finally reads.
CachedSpreadGraphData* CachedOf(CalcGraph* chart) {
    if (!chart || !chart->data) return nullptr;
    // A stacked, pie, box or histogram chart holds a derived series; BasicData() is asked for the
    // one beneath. The cast yields null for a series that is not read from a sheet, so callers
    // test the result.
    PCalcGraphData basic = chart->data->BasicData();
    return dynamic_cast<CachedSpreadGraphData*>(basic.Get());
}

} // namespace

// ---- construction ------------------------------------------------------------------------

CalcGraphModuleWindow::CalcGraphModuleWindow(const KitRect& rect, QDMainFrame* frame, QDDocument* doc)
    : QDModuleWindow(rect, nullptr, doc, frame) {
    type = kModuleType;
    KitRect area = clientRect;
    geomWindow = new CalcGraphGeomWindow(area);
    Add(geomWindow, 0);
    SetDefaultFocus(geomWindow);
    // Until the window gets the focus it merely waits for a drop; Message() switches to the select
    // mode when the focus arrives.
    geomWindow->SetMode(new CalcGraphWaitForDropMode(this));
    // Beside the sheet the switch is the sheet's (off until asked for).
    auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(frame ? frame->TopWindow() : nullptr);
    showStatistics = sheet ? sheet->chartDispStat : 1;
}

// Saves the colours into the cached series and clears the live pointer before the chart is let go,
// because the description is counted and can outlive this window and its series.
CalcGraphModuleWindow::~CalcGraphModuleWindow() {
    delete savedGraph;
    savedGraph = nullptr;
    CalcGraph* chart = Chart();
    if (description) {
        const bool link = Sheet() && Sheet()->GetColorLink();
        // With the colour link on, the cells supply the colours and there is nothing to keep,
        // except for a box chart, which keeps its own in either case.
        if (CachedSpreadGraphData* cached = CachedOf(chart))
            if (!link || description->graphType == CalcGraph::TypeBoxWhisker)
                cached->CreatePrescaledUnMatchData(chart->ButtonType());
        // The pointer refers to a series held by this window's chart; left in place it would
        // dangle in the sheet's description.
        description->location.liveData = nullptr;
    }
    // Off the toolbar, the kind button is the window's own.
    if (kindButtonHidden) {
        // UpdateKindButton() has taken the button out of the toolbar, so no parent is left to
        // delete it.
        delete chartKindButton;
        chartKindButton = nullptr;
    }
    selection = PGeometrySelection();
    // The chart goes before the curves it draws.
    if (geomWindow) geomWindow->SetGraph(nullptr);
}

// Opens a window on the sheet's active chart, or returns null when there is no sheet or no active
// chart. The window works on the very description the sheet holds, so what it writes back reaches
// the sheet without a further copy.
QDModuleWindow* NewChartWindow(const KitRect& rect, QDMainFrame* frame, QDSpreadSheetDocument* sheet, bool newChart,
                               bool restoreColors) {
    if (!sheet || !sheet->HasActiveGraph()) return nullptr;
    // The sheet's description becomes its own (an undo record may share
    // it) before the window writes into it.
    SpreadsheetGraphDescription* shared = sheet->GetActiveGraph();
    if (shared->refCount > 1) {
        auto* own = new SpreadsheetGraphDescription(*shared);
        // The extra reference keeps the new copy alive while the sheet takes it over; Release()
        // gives it back afterwards, which leaves the sheet as the holder.
        PSpreadsheetGraphDescription::Hold(own);
        sheet->SetActiveGraph(own);
        PSpreadsheetGraphDescription::Release(own);
    }
    auto* w = new CalcGraphModuleWindow(rect, frame, sheet);
    w->LoadGraph(*sheet->GetActiveGraph(), newChart, false, restoreColors);
    return w;
}

KitStatusBar* CalcGraphModuleWindow::CreateStatusBar() { return new EllipsisKitStatusBar(); }

KitMenuDescriptionML* CalcGraphModuleWindow::GetMenuDescriptionML() { return gMenus; }

// Adds the three drop-downs and the axes button in the order in which they appear.
// UpdateKindButton() repeats that order when it lays them out again, so the two have to agree.
void CalcGraphModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    auto dropDown = [&](const QDMultiButtonDescription* items) {
        KitRect r = GetToolbarButtonRect();
        auto* b = new QDDropDownButton(r, items, 2, 1, 1, 0x8000);
        toolbar->AddToolbarButton(b, 0);
        return b;
    };
    viewButton = dropDown(kViewItems);
    chartKindButton = dropDown(kKindItems);
    regressionButton = dropDown(kRegressionItems);
    styleButton = ::AddToolbarButton(toolbar, {CmdAxes, &gbGraphWindowZoomFit, "Axes"}, 0);
    // The chart may already be loaded when the toolbar is made, so the kind button is brought into
    // line here.
    DisplayGraphTypeButton();
}

QDSpreadSheetDocument* CalcGraphModuleWindow::Sheet() const {
    return dynamic_cast<QDSpreadSheetDocument*>(GetDocument());
}

// Tells whether the chart stands beside its sheet. The kind button, the return of a stored
// histogram and the handling of data changes depend on it.
bool CalcGraphModuleWindow::SheetInFrame() const { return mainFrame && mainFrame->CheckForModuleType(kWindowSheetModule); }

CalcGraph* CalcGraphModuleWindow::Chart() const {
    return geomWindow ? dynamic_cast<CalcGraph*>(geomWindow->graph) : nullptr;
}

// Returns the series beneath a derived view, for example the values rather than the bin counts of
// a histogram; an empty pointer without a chart.
PCalcGraphData CalcGraphModuleWindow::GetGraphData() {
    CalcGraph* chart = Chart();
    return chart && chart->data ? chart->data->UnderlyingData() : PCalcGraphData();
}

// Puts a chart into the window, or empties it when g is null. The old selection belongs to the
// chart being replaced and is dropped first. Pointers to the former chart must not be used after
// this call; callers fetch Chart() again.
void CalcGraphModuleWindow::SetGraph(Graph* g) {
    selection = PGeometrySelection();
    if (geomWindow) {
        geomWindow->SetGraph(g);
        geomWindow->UpdateStyle();
    }
    if (auto* chart = dynamic_cast<CalcGraph*>(g)) chart->showStatistics = showStatistics != 0;
}

// ---- building ----------------------------------------------------------------------------

CalcGraph* CalcGraphModuleWindow::CreateCalcGraph(const PCalcGraphData& series, int kind) {
    return CreateCalcGraph(series, kind, &curveList);
}

// Builds a chart of the given kind over a series. Settings that influence the preparation of the
// values are made in the first switch, then the series is prepared, and the second switch wraps it
// as the kind requires. Returns null only for a missing series; the caller owns the new chart
// until SetGraph() takes it.
CalcGraph* CalcGraphModuleWindow::CreateCalcGraph(const PCalcGraphData& series, int kind, gob_list* curves) {
    if (!series) return nullptr;
    switch (kind) {
    case CalcGraph::TypeStacked100Line:
    case CalcGraph::TypeStacked100Column:
    case CalcGraph::TypeStacked100Bar: series->SetIndependentRows(true); break;
    case CalcGraph::TypeScatter:
        // A separate first column serves as the x values and needs at least one more column to
        // plot. With three columns, columns 1 and 2 are drawn against column 0; with one, the rows
        // are numbered instead.
        if (series->NCols() >= 2) series->FirstColumnSeparate(true);
        break;
    case CalcGraph::TypePie: series->FirstColumnSeparate(true); break;
    default: break;
    }
    // Has to follow the settings above, which decide how columns and rows are scaled, and precede
    // the views below, which read the prepared values.
    series->PrepareData();
    switch (kind) {
    case CalcGraph::TypeStackedLine:
        return new LineCalcGraph(PCalcGraphData(new StackedCalcGraphData(series)), curves);
    case CalcGraph::TypeStacked100Line:
        return new LineCalcGraph(PCalcGraphData(new Stacked100CalcGraphData(series)), curves);
    case CalcGraph::TypeScatter:
        if (series->NCols() < 2) return new SingleColumnScatterCalcGraph(series, curves);
        return new ScatterCalcGraph(series, curves);
    case CalcGraph::TypeColumn: return new LineAndColumnCalcGraph(series, curves, CalcGraph::TypeColumn);
    case CalcGraph::TypeBar: return new BarCalcGraph(series, curves);
    case CalcGraph::TypeStackedColumn:
        return new StackedColumnCalcGraph(PCalcGraphData(new StackedColumnCalcGraphData(series)), curves);
    case CalcGraph::TypeStacked100Column:
        return new StackedColumnCalcGraph(PCalcGraphData(new Stacked100ColumnCalcGraphData(series)), curves);
    case CalcGraph::TypeStackedBar:
        return new StackedBarCalcGraph(PCalcGraphData(new StackedColumnCalcGraphData(series)), curves);
    case CalcGraph::TypeStacked100Bar:
        return new StackedBarCalcGraph(PCalcGraphData(new Stacked100ColumnCalcGraphData(series)), curves);
    case CalcGraph::TypePie: return new PieCalcGraph(PCalcGraphData(new PieCalcGraphData(series)), curves);
    case CalcGraph::TypeBoxWhisker:
        return new BoxWhiskerCalcGraph(PCalcGraphData(new BoxWhiskerCalcGraphData(series)), curves);
    case CalcGraph::TypeHistogram:
        return new HistogramCalcGraph(PCalcGraphData(new HistogramCalcGraphData(series)), curves);
    // Also reached by a mixed chart and by an unknown kind. Both start as lines; CreateSubgraph()
    // then turns the recorded series of a mixed chart into columns.
    default: return new LineAndColumnCalcGraph(series, curves, CalcGraph::TypeLine);
    }
}

// Rebuilds the window's contents from d. A new chart gets default axes and a fit to its data; a
// stored one gets its bins, regressions, columns and view back, in that order. The description is
// held by reference count from here on, so d has to be a counted object on the heap, not a local
// variable.
void CalcGraphModuleWindow::LoadGraph(SpreadsheetGraphDescription& d, bool newChart, bool applyDisplayFlags,
                                      bool restoreColors) {
    // The curves of the former chart go first, so that the regressions created below do not join
    // them in the list.
    curveList.clear();
    selection = PGeometrySelection();
    description = PSpreadsheetGraphDescription(&d);
    // The series reads the sheet through a copy of the location that holds
    // it; the description itself never does.
    SpreadsheetGraphLocation location(d.location);
    // Set on the local copy alone; a description that held its sheet would form a circle, as the
    // sheet holds the description.
    location.selection.SetDocument(Sheet());
    auto* sheetSeries = new PrescaledSpreadGraphData(location);
    PCalcGraphData series(sheetSeries);
    const int kind = d.graphType;
    CalcGraph* chart = CreateCalcGraph(series, kind);
    if (!chart) {
        // Without a chart no series stays alive to be pointed at.
        d.location.liveData = nullptr;
        SetGraph(nullptr);
        UpdateMenu();
        return;
    }
    // A stored chart takes its marker and line switches from the description. So does a new one
    // when applyDisplayFlags is set, which SetSeriesInRows() uses to keep the user's choice while
    // the rest starts afresh.
    if (!newChart || applyDisplayFlags) {
        chart->SetMarkers((d.flags & SpreadsheetGraphDescription::FlagMarkers) != 0);
        chart->SetLines((d.flags & SpreadsheetGraphDescription::FlagLines) != 0);
    } else if (kind == CalcGraph::TypeScatter) {
        chart->SetLines(false);
    }
    // A stored histogram comes back only beside its sheet.
    if (kind == CalcGraph::TypeHistogram && restoreColors && !SheetInFrame()) {
        // No window has taken the chart yet, so it is deleted here.
        delete chart;
        return;
    }
    // The description points at the living series for the kinds 1 to 14 without the mixed chart;
    // anything else gets null.
    d.location.liveData = kind == CalcGraph::TypeLineAndColumn || kind < 1 || kind > 14 ? nullptr : sheetSeries;
    const bool link = Sheet() && Sheet()->GetColorLink();
    // Colours kept by CreatePrescaledUnMatchData() come back only when asked for and while the
    // colour link is off; with the link on the cells decide.
    if (d.location.liveData && restoreColors && kind != CalcGraph::TypeLineAndColumn && !link)
        sheetSeries->RestoreCachedUnMatchData(false);
    // From here on the window owns the chart, and Chart(), which the two Create methods below rely
    // on, returns it.
    SetGraph(chart);
    chart->SetShowOutliers((d.flags & SpreadsheetGraphDescription::FlagOutliers) != 0);
    if (newChart) {
        geomWindow->graphStyle = kind == CalcGraph::TypePie ? 0 : 2;
        geomWindow->UpdateStyle();
        // The fit waits for the next Draw().
        zoomToFitPending = true;
    } else {
        // Bins entered by hand replace the automatic ones. The series then recounts its values
        // before the chart refreshes itself, because the chart's heights come from the counts.
        if (!(d.flags & SpreadsheetGraphDescription::FlagAutoBins)) {
            chart->SetBinParameters(d.binStart, d.binWidth);
            chart->data->OnChangedElement();
            chart->OnDataChanged(true);
        }
        CreateRegressions(d);
        CreateSubgraph(d);
        // A stored style outside 0 to kStyles - 1 falls back to 2, the style of a new chart.
        geomWindow->graphStyle = d.graphStyle >= 0 && d.graphStyle < GeomWindow::kStyles ? d.graphStyle : 2;
        geomWindow->UpdateStyle();
        chart->AutoScale();
        // The stored view is tried last, over the automatic scale. If the window refuses it, the
        // chart is fitted to its data at the next Draw().
        if (!geomWindow->ZoomAndTest(s_region(d.xMin, d.yMin, d.xMax, d.yMax))) zoomToFitPending = true;
    }
    UpdateMenu();
}

// Recreates the stored curves one after another. AddRegression() works on the selected series,
// hence the SelectSeries() before each; statistics are not shown again, and the helper selection
// is cleared at the end so the user does not find a series selected.
void CalcGraphModuleWindow::CreateRegressions(SpreadsheetGraphDescription& d) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    for (int i = 0; i < d.nRegressions; ++i) {
        RegressionDescription r;
        d.GetRegression(i, r);
        chart->SelectSeries(r.series);
        chart->AddRegression(r.type, false, r.color);
    }
    chart->ClearCurrentSelection();
}

// Restores which series of a line and column chart are drawn as columns. The marks are all reset
// first, so a series not listed becomes a line. A stored column number beyond the present series
// is passed over, as the sheet range may have shrunk.
void CalcGraphModuleWindow::CreateSubgraph(SpreadsheetGraphDescription& d) {
    auto* chart = dynamic_cast<LineAndColumnCalcGraph*>(Chart());
    const int kind = d.graphType;
    if (!chart || (kind != CalcGraph::TypeLine && kind != CalcGraph::TypeColumn && kind != CalcGraph::TypeLineAndColumn))
        return;
    for (int& c : chart->isColumn) c = 0;
    const int n = static_cast<int>(chart->isColumn.size());
    for (int i = 0; i < d.nSubgraphCols; ++i) {
        const int col = d.GetSubgraphCol(i);
        if (col >= 0 && col < n) chart->isColumn[static_cast<size_t>(col)] = 1;
    }
    // The marks were written directly, so the chart has to work out its columns anew.
    chart->RecomputeColumns();
}

// Fills d from the chart and, when there is a view with a world window, from its limits and axis
// style. Without such a view those fields keep their former values.
void DescribeChartAndView(CalcGraph* chart, GeomWindow* view, SpreadsheetGraphDescription& d) {
    if (!chart) return;
    chart->GetDescription(d);
    // The stored description never holds its sheet.
    d.location.selection.SetDocument(nullptr);
    if (view && view->worldWindow) {
        const s_region& v = view->worldWindow->world;
        d.xMin = v.xmin;
        d.xMax = v.xmax;
        d.yMin = v.ymin;
        d.yMax = v.ymax;
        d.graphStyle = view->graphStyle;
    }
}

// Notes the visible limits in the chart itself. Undo needs them there, because the description is
// overwritten with each change of the view.
void RecordChartView(CalcGraph* chart, GeomWindow* view) {
    if (!chart || !view || !view->worldWindow) return;
    const s_region& v = view->worldWindow->world;
    chart->view.xMin = v.xmin;
    chart->view.xMax = v.xmax;
    chart->view.yMin = v.ymin;
    chart->view.yMax = v.ymax;
    chart->view.graphStyle = view->graphStyle;
}

void CalcGraphModuleWindow::GetDescription(SpreadsheetGraphDescription& d) {
    DescribeChartAndView(Chart(), geomWindow, d);
}

// Called after nearly any change and before the window loses its place, since the description is
// what the sheet keeps of the chart.
void CalcGraphModuleWindow::UpdateDocumentFromWindow() {
    if (description) GetDescription(*description.Get());
}

void CalcGraphModuleWindow::SetGraphViewDescription(CalcGraph* chart) { RecordChartView(chart, geomWindow); }

// ---- drawing -----------------------------------------------------------------------------

void CalcGraphModuleWindow::Draw() {
    const ChartAngleUnit angles;
    if (zoomToFitPending) {
        // Reset before the fit, so a fit requested during it is not lost.
        zoomToFitPending = false;
        OnZoomToFit();
    }
    QDModuleWindow::Draw();
    // Overwrites the status line with the selection on each draw; a message that should stay has
    // to be set after drawing.
    UpdateStatusFromSelection();
}

void CalcGraphModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    if (geomWindow) geomWindow->SetDirtyFlag();
    // A hidden window only marks its plot as dirty and is drawn when it is shown.
    if (!IsVisible()) return;
    // The frame gives the keypad's space back while the keypad still lies
    // there: drawn now, the chart would keep the keypad in the picture it
    // restores later. It is drawn with the screen once that is clear.
    if (IsOverlaped()) {
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
        return;
    }
    Redraw();
}

void CalcGraphModuleWindow::Redraw() {
    if (geomWindow) geomWindow->FullRedraw();
}

void CalcGraphModuleWindow::FullRedraw() { Redraw(); }

// Fits the view and records the new limits. Without a chart there is nothing to fit and the stored
// limits stay.
void CalcGraphModuleWindow::OnZoomToFit() {
    if (!geomWindow || !Chart()) return;
    geomWindow->OnZoomRestore();
    UpdateDocumentFromWindow();
}

// Goes round the styles 0, 1 and 2, so 2 is followed by 0. A stored style of 3 would continue with
// (3 + 1) % 3 = 1.
void CalcGraphModuleWindow::ToggleAxes() {
    if (!geomWindow) return;
    // Only no axes, axes and axes with labels take part.
    geomWindow->graphStyle = (geomWindow->graphStyle + 1) % 3;
    geomWindow->UpdateStyle();
    UpdateDocumentFromWindow();
    Redraw();
}

// ---- status ------------------------------------------------------------------------------

void CalcGraphModuleWindow::SetStatus(const QDString& text) {
    // Kept even when there is no status bar, because bTupCheck() reads the text later.
    statusText = text;
    if (statusBar) statusBar->SetTextField(1, statusText.Text());
}

void CalcGraphModuleWindow::SetStatus(int message) { SetStatus(QDString(GetLangText(message))); }

// Translates the chart's warning code after a calculation: 1 and 2 have a text, any other value
// gives an empty string, which MakeRegression() takes as no warning.
QDString CalcGraphModuleWindow::ComputationWarning() {
    CalcGraph* chart = Chart();
    const int w = chart ? chart->ComputationWarning() : 0;
    if (w == 1) return QDString(GetLangText(MsgInsufficientData));
    if (w == 2) return QDString(GetLangText(MsgValuesIgnored));
    return QDString();
}

// Shows what is selected, or clears the line without a chart. A calculation warning is replaced as
// well, which is why its mark is reset.
void CalcGraphModuleWindow::UpdateStatusFromSelection(bool) {
    warningShown = false;
    CalcGraph* chart = Chart();
    SetStatus(chart ? chart->SelectionDescription() : QDString());
}

// ---- menus -------------------------------------------------------------------------------

void CalcGraphModuleWindow::DisplayGraphTypeButton() {
    CalcGraph* chart = Chart();
    if (!chart || !chartKindButton) return;
    // A mixed chart is shown by its button type. Both lookups can fail, for a kind without a
    // command and for a command that is not on the button; the button then keeps its item.
    if (const unsigned short id = KindCommand(chart->ButtonType()))
        if (chartKindButton->GetIndex(static_cast<short>(id)) >= 0) chartKindButton->ButtonId(id, false);
}

// Finds the drop-down that holds the command and locks it. The ids of the three buttons do not
// overlap, so the first hit is the right one; an id on none of them changes nothing.
void CalcGraphModuleWindow::LockButton(unsigned short id) {
    for (QDDropDownButton* b : {viewButton, chartKindButton, regressionButton})
        if (LookupButtonIndex(b, id)) return;
}

bool CalcGraphModuleWindow::LookupButtonIndex(QDDropDownButton* button, unsigned short id) {
    const int index = button ? button->GetIndex(static_cast<short>(id)) : -1;
    if (index < 0) return false;
    LockButton(button, static_cast<unsigned short>(index));
    return true;
}

// Presses one button and releases the other two, so at most one of the three looks active.
// SetIndex() then brings the chosen item to its face.
void CalcGraphModuleWindow::LockButton(QDDropDownButton* button, unsigned short index) {
    for (QDDropDownButton* b : {viewButton, chartKindButton, regressionButton})
        if (b && b->iconButton) b->iconButton->SetLocked(b == button ? 1 : 0);
    if (button) button->SetIndex(index);
}

void CalcGraphModuleWindow::ShowRunningTool() { LookupButtonIndex(viewButton, runningTool); }

// Brings marks and enabled states into line with the chart. It is also called when a command had
// no effect, because the menu may have flipped its own mark already.
void CalcGraphModuleWindow::UpdateMenu() {
    CalcGraph* chart = Chart();
    if (!mainFrame || !menuBar) return;
    const bool markersAndLines = chart && chart->UsesMarkersAndLines();
    CheckMenu(static_cast<short>(CmdMarkers), chart && chart->Markers());
    CheckMenu(static_cast<short>(CmdLines), chart && chart->Lines());
    EnableMenu(static_cast<short>(CmdMarkers), markersAndLines);
    EnableMenu(static_cast<short>(CmdLines), markersAndLines);
    const bool box = chart && chart->Type() == CalcGraph::TypeBoxWhisker;
    EnableMenu(static_cast<short>(CmdOutliers), box);
    if (box) CheckMenu(static_cast<short>(CmdOutliers), chart->ShowOutliers());
    // Column series is the default when there is no description.
    const bool rows = description && description->location.seriesInRows;
    DotMenu(static_cast<short>(CmdColumnSeries), !rows);
    DotMenu(static_cast<short>(CmdRowSeries), rows);
    EnableMenu(static_cast<short>(CmdBinWidth), chart && chart->Type() == CalcGraph::TypeHistogram);
    CheckMenu(static_cast<short>(CmdDispStat), showStatistics != 0);
    UpdateKindButton();
}

// Shows the chart kind button only while the sheet stands beside the chart. The toolbar places
// buttons in the order they are added, so the later ones are removed too and added again after it.
void CalcGraphModuleWindow::UpdateKindButton() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar || !chartKindButton || !regressionButton || !styleButton) return;
    const bool sheet = SheetInFrame();
    // Nothing to do when the toolbar already matches: sheet present and button not hidden, or
    // sheet absent and button hidden.
    if (sheet == !kindButtonHidden) return;
    // The buttons are laid out left to right as they are added (in the
    // toolbar's panes).
    for (KitThing* b : {static_cast<KitThing*>(chartKindButton), static_cast<KitThing*>(regressionButton),
                        static_cast<KitThing*>(styleButton)})
        if (auto* holder = dynamic_cast<KitWindow*>(b->parent)) holder->Remove(b, 0);
    if (sheet) toolbar->AddToolbarButton(chartKindButton, 0);
    toolbar->AddToolbarButton(regressionButton, 0);
    toolbar->AddToolbarButton(styleButton, 0);
    // While this is 1 the button has no parent, and the destructor has to delete it.
    kindButtonHidden = sheet ? 0 : 1;
    if (KitMenuButton* type = menuBar ? menuBar->FindButton(GetLangText(1485)) : nullptr) {
        type->SetEnabled(sheet ? 1 : 0);
        if (type->IsVisible()) type->Draw();
    }
    if (toolbar->IsVisible()) {
        if (KitScreen* s = Screen()) s->Invalidate(toolbar->fullRect);
        toolbar->Draw();
    }
}

// ---- undo --------------------------------------------------------------------------------

void CalcGraphModuleWindow::SaveStateForUndo(int kind) {
    CalcBusyDispON();
    undoKind = kind;
    // Has to come before the new state is saved, otherwise one Undo could bring back curves
    // deleted in an earlier step.
    curveList.make_tentative_deletions_permanent();
    // What was deleted before this step stays deleted: only the new step
    // can be undone.
    CalcGraph* chart = Chart();
    // The chart's selected curve may be among those just deleted, so the pointer is cleared.
    if (curveList.do_permanent_deletions(nullptr) && chart) chart->selectedCurve = nullptr;
    curveList.save_state_for_undo();
    if (chart) {
        chart->SaveStateForUndo();
        // Recorded before the chart is copied below, so the copy is made from a chart that already
        // carries the present view.
        SetGraphViewDescription(chart);
    }
    // A chart saved for an earlier step is dropped for any kind of new step; Undo() would
    // otherwise restore it together with a mere curve change.
    delete savedGraph;
    savedGraph = nullptr;
    // A change of kind replaces the whole chart object, so a full copy is needed. The other kinds
    // of step get by with the curve list, the description or a switch.
    if (kind == UndoChart && chart) savedGraph = chart->clone();
    if ((kind == UndoSeries || kind == UndoBins) && description) {
        // The description is brought up to date first and then copied in full; keeping a second
        // reference would not do, as the original goes on being written.
        UpdateDocumentFromWindow();
        undoDescription = PSpreadsheetGraphDescription(new SpreadsheetGraphDescription(*description.Get()));
    }
}

// Announces this window's step as the one that Undo will take back. When another window is active
// the focus is first moved to the plot.
void CalcGraphModuleWindow::ActivateUndo() {
    if (mainFrame && mainFrame->ActiveWindow() != this) {
        if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(geomWindow);
    }
    QDUndoThing::ActivateUndo();
}

// Takes back the last step according to undoKind and registers itself again. Each branch exchanges
// the present state with the saved one or flips a switch, so a second Undo works as a redo.
void CalcGraphModuleWindow::Undo() {
    CalcGraph* chart = Chart();
    switch (undoKind) {
    case UndoChart:
    case UndoCurves: {
        // The visible limits go into the chart before it undoes, since the view is read back from
        // chart->view further down.
        if (chart) SetGraphViewDescription(chart);
        curveList.undo();
        if (chart) chart->Undo();
        // Empty after a curve step, which leaves the chart object in place.
        if (savedGraph && chart) {
            // The present chart is copied for the way back, because SetGraph() below gives up the
            // original.
            Graph* current = chart->clone();
            Graph* restored = savedGraph;
            savedGraph = nullptr;
            SetGraph(restored);
            chart = Chart();
            if (chart) {
                // The series is shared with the chart just replaced, which may have left other
                // scaling on it. A scatter chart, for instance, makes the first column separate
                // again here.
                chart->ResetDataShiftSettings();
                if (CachedSpreadGraphData* cached = CachedOf(chart)) {
                    const bool link = Sheet() && Sheet()->GetColorLink();
                    // The kept colours apply when the link is off or the sheet is not beside the
                    // chart. Otherwise they are worked out again for the restored kind and the
                    // values are prepared anew.
                    if (!link || !SheetInFrame()) {
                        cached->RestorePrescaledUnMatchData(true);
                    } else {
                        cached->InitPrescaledColorData(chart->ButtonType());
                        cached->PrepareData();
                    }
                }
            }
            savedGraph = current;
        }
        if (chart && geomWindow) {
            // Both the restored chart and the one that only undid its curves carry their limits in
            // view. If those limits are refused, the next Draw() fits the chart.
            geomWindow->graphStyle = chart->view.graphStyle;
            geomWindow->UpdateStyle();
            if (!geomWindow->ZoomAndTest(
                    s_region(chart->view.xMin, chart->view.yMin, chart->view.xMax, chart->view.yMax)))
                zoomToFitPending = true;
        }
        DisplayGraphTypeButton();
        // The selection refers to points or curves that may no longer exist.
        ClearSelection();
        UpdateMenu();
        SetStatus(QDString());
        if (QDDocument* d = GetDocument()) d->OnChangedData();
        UpdateDocumentFromWindow();
        break;
    }
    case UndoSeries:
    case UndoBins:
        if (description && undoDescription) {
            // The contents are exchanged and the objects stay, because the sheet holds the same
            // description object and has to see the earlier values.
            SpreadsheetGraphDescription previous(*description.Get());
            description->CopyContents(*undoDescription.Get());
            undoDescription->CopyContents(previous);
            ClearSelection();
            SetStatus(QDString());
            // Loaded as a stored chart, so bins, regressions, columns, view and kept colours come
            // back from the description.
            LoadGraph(*description.Get(), false, false, true);
        }
        break;
    case UndoOutliers:
        // Flipping the switch is its own reverse, so this step needs no saved state.
        if (chart) chart->ToggleShowOutliers();
        UpdateMenu();
        ClearSelection();
        SetStatus(QDString());
        break;
    default: break;
    }
    Redraw();
    // Registered again after the exchange; this is what makes the redo available.
    ActivateUndo();
}

// ---- commands ----------------------------------------------------------------------------

void CalcGraphModuleWindow::ReplaceChart(CalcGraph* chart) {
    // The Create methods may return null for a variant a chart does not offer; the present chart
    // then stays.
    if (!chart) return;
    SetGraph(chart);
}

// Turns the plain chart just installed into its stacked or 100 % form. Clustered needs no further
// step beyond resetting the row scaling.
void CalcGraphModuleWindow::SetStyle(int style) {
    CalcGraph* chart = Chart();
    if (!chart || !chart->data) return;
    // A 100 % chart may have set rows to be scaled on their own in the shared series, so this is
    // reset before the new variant is made.
    chart->data->SetIndependentRows(false);
    if (style == StyleStacked) ReplaceChart(chart->CreateStackedGraph());
    else if (style == Style100) ReplaceChart(chart->CreateStacked100Graph());
}

// The common end of the commands that replace the chart: style, colours, undo, menus, description,
// neighbour and screen. The caller has saved the undo state and installed the chart already.
void CalcGraphModuleWindow::AfterSetGraph(bool removeRegressions, int graphStyle) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    geomWindow->graphStyle = graphStyle;
    geomWindow->UpdateStyle();
    if (CachedSpreadGraphData* cached = CachedOf(chart)) {
        const bool link = Sheet() && Sheet()->GetColorLink();
        // The description still names the former kind at this point, as it is rewritten further
        // down; the test therefore asks whether a box chart is being left.
        if (!link || (description && description->graphType == CalcGraph::TypeBoxWhisker))
            cached->CreatePrescaledUnMatchData(chart->ButtonType());
        cached->InitPrescaledColorData(chart->ButtonType());
        // Follows the colour setup, so that the values are prepared for the new kind.
        cached->PrepareData();
        if (description) description->location.liveData = cached;
    }
    // The curves were calculated for the former chart. They come back through the saved curve list
    // when the step is undone.
    if (removeRegressions) chart->RemoveRegressions();
    // Carried out by the Draw() at the end of this method, which also records the fitted limits.
    zoomToFitPending = true;
    ClearSelection();
    ActivateUndo();
    SetSelectMode();
    UpdateMenu();
    // Writes the new kind into the description before the neighbouring sheet is told.
    UpdateDocumentFromWindow();
    if (QDMainFrame* frame = mainFrame) {
        QDModuleWindow* other = frame->OtherWindow(this);
        if (other && other->ModuleType() == kWindowSheetModule) {
            // This class answers the same message by refreshing its menu, its kind button and its
            // mode.
            KitMessage m(50, other, this, 0);
            other->Message(m);
        }
    }
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    Draw();
}

void CalcGraphModuleWindow::MakeLine(int style) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    if (style == StyleClustered && chart->Type() == CalcGraph::TypeLineAndColumn) {
        auto* lc = static_cast<LineAndColumnCalcGraph*>(chart);
        // The chart already consists of lines alone. Leaving before the undo state is saved keeps
        // the previous step available.
        if (lc->NDisplayedColumns() == 0) return;
    }
    SaveStateForUndo(UndoChart);
    // Built over the underlying series, not over chart->data, which may be stacked values or bin
    // counts of the former chart.
    ReplaceChart(new LineAndColumnCalcGraph(chart->data->UnderlyingData(), &curveList, CalcGraph::TypeLine));
    SetStyle(style);
    AfterSetGraph(true, 2);
}

void CalcGraphModuleWindow::MakeColumn(int style) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    if (style == StyleClustered && chart->Type() == CalcGraph::TypeLineAndColumn) {
        auto* lc = static_cast<LineAndColumnCalcGraph*>(chart);
        // As in MakeLine(), a request that would change nothing ends before the previous undo step
        // is given up.
        if (!lc->IsLine()) return;
    }
    SaveStateForUndo(UndoChart);
    ReplaceChart(new LineAndColumnCalcGraph(chart->data->UnderlyingData(), &curveList, CalcGraph::TypeColumn));
    SetStyle(style);
    AfterSetGraph(true, 2);
}

void CalcGraphModuleWindow::MakeBar(int style) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoChart);
    ReplaceChart(new BarCalcGraph(chart->data->UnderlyingData(), &curveList));
    SetStyle(style);
    AfterSetGraph(true, 2);
}

void CalcGraphModuleWindow::MakeScatter() {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoChart);
    PCalcGraphData u = chart->data->UnderlyingData();
    // Clears what a 100 % chart may have left on the series and sets the first column apart, then
    // prepares the values with both settings in force. CreateCalcGraph() follows the same order.
    u->SetIndependentRows(false);
    u->FirstColumnSeparate(true);
    u->PrepareData();
    CalcGraph* scatter = u->NCols() < 2 ? static_cast<CalcGraph*>(new SingleColumnScatterCalcGraph(u, &curveList))
                                        : new ScatterCalcGraph(u, &curveList);
    // A new scatter chart shows its points unjoined, as in LoadGraph().
    scatter->SetLines(false);
    ReplaceChart(scatter);
    AfterSetGraph(true, 2);
}

void CalcGraphModuleWindow::MakePie() {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoChart);
    PCalcGraphData u = chart->data->UnderlyingData();
    u->SetIndependentRows(false);
    u->FirstColumnSeparate(true);
    u->PrepareData();
    ReplaceChart(new PieCalcGraph(PCalcGraphData(new PieCalcGraphData(u)), &curveList));
    // Style 0 leaves out the axes, which have no meaning for a pie; the other kinds start with
    // style 2.
    AfterSetGraph(true, 0);
}

void CalcGraphModuleWindow::MakeBoxWhisker() {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoChart);
    PCalcGraphData u = chart->data->UnderlyingData();
    ReplaceChart(new BoxWhiskerCalcGraph(PCalcGraphData(new BoxWhiskerCalcGraphData(u)), &curveList));
    AfterSetGraph(true, 2);
}

void CalcGraphModuleWindow::MakeHistogram() {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoChart);
    PCalcGraphData u = chart->data->UnderlyingData();
    ReplaceChart(new HistogramCalcGraph(PCalcGraphData(new HistogramCalcGraphData(u)), &curveList));
    AfterSetGraph(true, 2);
}

// Leads from a kind number to the method that makes it. The three styles of a line, column or bar
// share one method; a number without a case is ignored.
void CalcGraphModuleWindow::MakeKind(int kind) {
    switch (kind) {
    case CalcGraph::TypeLine: MakeLine(StyleClustered); break;
    case CalcGraph::TypeStackedLine: MakeLine(StyleStacked); break;
    case CalcGraph::TypeStacked100Line: MakeLine(Style100); break;
    case CalcGraph::TypeColumn: MakeColumn(StyleClustered); break;
    case CalcGraph::TypeStackedColumn: MakeColumn(StyleStacked); break;
    case CalcGraph::TypeStacked100Column: MakeColumn(Style100); break;
    case CalcGraph::TypeBar: MakeBar(StyleClustered); break;
    case CalcGraph::TypeStackedBar: MakeBar(StyleStacked); break;
    case CalcGraph::TypeStacked100Bar: MakeBar(Style100); break;
    case CalcGraph::TypeScatter: MakeScatter(); break;
    case CalcGraph::TypePie: MakePie(); break;
    case CalcGraph::TypeBoxWhisker:
    case CalcGraph::TypeHistogram:
        SetStatus(QDString());
        if (kind == CalcGraph::TypeBoxWhisker) MakeBoxWhisker();
        else MakeHistogram();
        // The cells' colours do not reach these charts.
        if (description && description->location.colorLink) PushWarningMessage(2719);
        break;
    default: break;
    }
}

// Lets the user edit the bins of a histogram and applies them. The caller saves the undo state
// before and announces it after.
void CalcGraphModuleWindow::SetBinWidth() {
    auto* chart = dynamic_cast<HistogramCalcGraph*>(Chart());
    if (!chart || !chart->data) return;
    SCReal min, max, start, width;
    chart->ComputeMinMax(min, max);
    chart->GetBinParameters(start, width);
    // The series holds shifted values, while the user expects those of the sheet. The four numbers
    // are converted for the dialog and back again afterwards, so the bins match the stored data.
    for (SCReal* v : {&min, &max, &start, &width}) chart->data->UnshiftData(*v);
    DisplayBinWidthDialog(start, width, min, max);
    for (SCReal* v : {&min, &max, &start, &width}) chart->data->ShiftData(*v);
    chart->SetBinParameters(start, width);
    // The bins are counted anew before the chart looks at them; the fit follows because both the
    // number and the height of the bars may have changed.
    chart->data->OnChangedElement();
    chart->OnDataChanged(true);
    OnZoomToFit();
}

// Changes the switch only when it differs from the present one, so choosing the same state twice
// does not use up the undo step. Undo() relies on that, as it simply flips the switch.
void CalcGraphModuleWindow::SetShowOutliers(bool on) {
    CalcGraph* chart = Chart();
    if (chart && on != chart->ShowOutliers()) {
        SaveStateForUndo(UndoOutliers);
        // An outlier may be selected that is about to disappear.
        ClearSelection();
        if (chart->Type() == CalcGraph::TypeBoxWhisker) chart->SetShowOutliers(on);
        ActivateUndo();
        UpdateDocumentFromWindow();
        Redraw();
    }
    UpdateMenu();
}

void CalcGraphModuleWindow::MakeSeriesLine() { MakeSeriesAs(false); }

void CalcGraphModuleWindow::MakeSeriesColumn() { MakeSeriesAs(true); }

// Changes one series of a line and column chart into columns or a line. It needs a selected series
// unless the chart has just one; in the other cases the status line gives the reason and nothing
// is changed.
void CalcGraphModuleWindow::MakeSeriesAs(bool column) {
    CalcGraph* chart = Chart();
    if (!chart || chart->Type() != CalcGraph::TypeLineAndColumn) {
        SetStatus(column ? MsgCantMakeColumn : MsgCantMakeLine);
        return;
    }
    if (!chart->SingleSeriesSelected() && chart->NSeries() != 1) {
        SetStatus(MsgNeedSeries);
        return;
    }
    SaveStateForUndo(UndoChart);
    if (column) chart->MakeSelectionColumn();
    else chart->MakeSelectionLine();
    ActivateUndo();
    UpdateDocumentFromWindow();
    UpdateMenu();
    DisplayGraphTypeButton();
    Redraw();
}

// Fits a curve to the selected series, or to the only one. A scatter chart split across its series
// needs no selection, since its GetRegressionData() then takes the last column. Refusals put the
// running tool back on the toolbar, because Message() has already locked the regression item.
void CalcGraphModuleWindow::MakeRegression(int type) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoCurves);
    const int kind = chart->Type();
    if (kind == CalcGraph::TypeBar || kind == CalcGraph::TypeStackedBar || kind == CalcGraph::TypeStacked100Bar ||
        kind == CalcGraph::TypePie || kind == CalcGraph::TypeBoxWhisker) {
        SetStatus(MsgNoRegression);
        ShowRunningTool();
        return;
    }
    const bool scatterAcross = kind == CalcGraph::TypeScatter && chart->SplitAcrossSeries();
    if (!chart->SingleSeriesSelected() && chart->NSeries() != 1 && !scatterAcross) {
        SetStatus(MsgNeedSeries);
        ShowRunningTool();
        return;
    }
    // A curve of this type is deleted and calculated afresh. The second test lets the new one be
    // added only if the old one is really gone.
    if (chart->HasRegression(type)) OnDelete();
    if (!chart->HasRegression(type)) {
        CGRegressionFunction* curve = chart->AddRegression(type, showStatistics != 0, CalcGraph::kRegressionColour);
        // No curve came out, which is reported as too little data.
        if (!curve || !curve->exists()) {
            ErrorWindow(GetLangText(kErrorTitle), GetLangText(MsgInsufficientData), true);
        } else if (curve->visible()) {
            UpdateDocumentFromWindow();
            ActivateUndo();
            Redraw();
            // Placed after Redraw(), so the warning remains in the status line; without one the
            // new selection is described.
            const QDString warning = ComputationWarning();
            if (warning.ByteLength() > 0) {
                SetStatus(warning);
                warningShown = true;
            } else {
                SetStatus(chart->SelectionDescription());
            }
        } else {
            // The statistics calculation failed: results shown beside the
            // chart no longer follow it.
            if (mainFrame) SwitchStatResultLink(mainFrame->OtherWindow(this), 0);
            ErrWin(53, 0);
        }
    }
    // Ends the command on the toolbar as well: the select tool replaces the regression item locked
    // for the tap.
    SetSelectMode();
    UpdateMenu();
}

// Switches markers or lines. With markers on and lines off, switching the markers off has now
// true, on false and other false, so nothing changes; UpdateMenu() at the end then restores the
// mark in the menu.
void CalcGraphModuleWindow::SetMarkersOrLines(bool markers, bool on) {
    CalcGraph* chart = Chart();
    if (chart) {
        const bool now = markers ? chart->Markers() : chart->Lines();
        const bool other = markers ? chart->Lines() : chart->Markers();
        // Markers and lines are never both off.
        if (now != on && (on || other)) {
            SaveStateForUndo(UndoChart);
            if (markers) chart->SetMarkers(on);
            else chart->SetLines(on);
            ActivateUndo();
            UpdateDocumentFromWindow();
            Redraw();
        }
    }
    UpdateMenu();
}

// Reads the cells the other way round, rows as series or columns as series. Choosing the present
// direction returns at once, so two signals for the same choice do no harm.
void CalcGraphModuleWindow::SetSeriesInRows(bool rows) {
    if (!description || (description->location.seriesInRows != 0) == rows) return;
    SaveStateForUndo(UndoSeries);
    description->location.seriesInRows = static_cast<short>(rows ? 1 : 0);
    // Regressions and column marks are stored by series number, and those numbers mean other cells
    // once the direction changes.
    description->SetNRegressions(0);
    description->SetNSubgraphCols(0);
    if (CalcGraph* chart = Chart()) {
        chart->RemoveRegressions();
        const bool link = Sheet() && Sheet()->GetColorLink();
        // The colours are kept before LoadGraph() replaces the series that holds them.
        if (CachedSpreadGraphData* cached = CachedOf(chart))
            if (!link || chart->Type() == CalcGraph::TypeBoxWhisker) cached->CreatePrescaledUnMatchData(chart->ButtonType());
    }
    ClearSelection();
    // Loaded as a new chart with a fresh fit, but with the marker and line switches of the old
    // one; the kept colours are not applied to the new series.
    LoadGraph(*description.Get(), true, true, false);
    ActivateUndo();
    Redraw();
}

// Deletes the selected curve or whatever else the chart lets go. The curve list is saved first, so
// the deletion can be undone.
void CalcGraphModuleWindow::OnDelete() {
    CalcGraph* chart = Chart();
    if (!chart) return;
    SaveStateForUndo(UndoCurves);
    chart->DeleteSelection();
    ClearSelection();
    UpdateDocumentFromWindow();
    ActivateUndo();
    Redraw();
}

// Removes the curves after a question and fits the view. Without curves there is nothing to ask
// and the command is just a fit.
void CalcGraphModuleWindow::OnClear() {
    CalcGraph* chart = Chart();
    if (chart && curveList.count_live() > 0) {
        if (ClearAll() != 1002) {
            // Cancelled: the chart and its view stay as the user had them.
            Redraw();
            return;
        }
        chart->RemoveRegressions();
        ClearSelection();
        // The cleared state becomes the saved one: Clear All cannot be
        // undone.
        SaveStateForUndo(UndoCurves);
        UpdateDocumentFromWindow();
        Redraw();
    }
    OnZoomToFit();
}

// Uses the status line as the sign that something is selected. An empty line is answered with the
// request for a series; that text itself counts as no selection too, so a second tap fails as
// well. Any other text passes.
bool CalcGraphModuleWindow::bTupCheck() {
    const std::string need = GetLangText(MsgNeedSeries);
    if (statusText.ByteLength() == 0) {
        SetStatus(MsgNeedSeries);
        return false;
    }
    return std::string(statusText.Text()) != need;
}

// Changes the colour of the selected curve or of the selected data. The present colour is looked
// up first, both to start the dialog and to give the sheet something to return to.
void CalcGraphModuleWindow::TapGraphColorSetting() {
    CalcGraph* chart = Chart();
    QDSpreadSheetDocument* sheet = Sheet();
    if (!chart || !sheet || !bTupCheck()) return;
    PCalcGraphData u = chart->data->UnderlyingData();
    PCalcGraphData basic = u ? u->BasicData() : PCalcGraphData();
    auto* cached = dynamic_cast<CachedSpreadGraphData*>(basic.Get());
    auto* bins = dynamic_cast<HistogramCalcGraphData*>(chart->data.Get());
    const int kind = chart->Type();
    ColorType colour;
    const bool curve = chart->CheckSelection();
    int point = 0, series = 0;
    unsigned short old = 0;
    if (curve) {
        old = chart->selectedCurveColour;
        colour.Set(0, old);
    } else {
        if (!chart->GetSelectionIndexes(point, series)) return;
        // In these two kinds points can differ in colour; elsewhere the colour belongs to the
        // whole series, so its first point stands for it.
        if (kind != CalcGraph::TypeScatter && kind != CalcGraph::TypePie) point = 0;
        if (kind == CalcGraph::TypeHistogram) {
            // A histogram takes its present colour from its first bin; without a bin there is
            // nothing to colour.
            HistogramBin* first = bins && bins->bins ? bins->bins->GetDataTable(0) : nullptr;
            if (!first) return;
            old = first->color;
            colour.Set(0, old);
        } else if (cached) {
            cached->SetPreColorSetting(point, series, colour);
            old = colour.value;
        }
    }
    if (!ColorSettingDialog(colour)) {
        if (IsVisible())
            if (KitMessageQueue* q = MessageQueue()) {
                // The redraw after a cancelled dialog is queued and not done on the spot, so it
                // runs after this command has finished.
                KitMessage redraw(14, this, this, 0);
                q->Push(&redraw);
            }
        return;
    }
    // The sheet keeps the step back; without it nothing changes.
    if (!sheet->SetUndoColor(old, curve, point, series, chart, cached)) return;
    // A curve keeps its colour itself; data colours go into the cached series, which also gets the
    // bins of a histogram.
    if (curve) chart->ChengeSelection(colour.value);
    else if (cached) cached->SetGraphColor(point, series, colour, bins ? bins->bins.get() : nullptr);
    if (geomWindow) geomWindow->SetDirtyFlag();
    Redraw();
    if (sheet->GetColorLink() && kind != CalcGraph::TypeBoxWhisker && kind != CalcGraph::TypeHistogram) {
        // With the link on, the new colours belong to the cells too, so the sheet is told. Box
        // charts and histograms do not take part.
        SheetDrawingPair pair(this);
        sheet->SendChangedData();
    }
}

// Adds the function in the clipboard as a curve. It is given the underlying series, not the
// derived values drawn from it.
void CalcGraphModuleWindow::PasteClipboard(QDClipboard* item) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    const QDString function = PastedFunctionText(item);
    if (function.ByteLength() == 0) return;
    // Saved only once there is a text to add; an unusable clipboard leaves the previous undo step
    // alone.
    SaveStateForUndo(UndoCurves);
    chart->AddFunction(new CGScaledFunction(function, GetGraphData()));
    Redraw();
    ActivateUndo();
}

void CalcGraphModuleWindow::OnPaste() {
    CalcGraph* chart = Chart();
    if (chart && chart->AcceptsPaste() && mainFrame) PasteClipboard(mainFrame->GetClipboard());
}

void CalcGraphModuleWindow::OnCopy() {
    CalcGraph* chart = Chart();
    if (!chart || !mainFrame) return;
    // The window's selection is the one the user sees, so the chart is given it before it copies.
    // With nothing to copy the clipboard keeps its contents.
    chart->SetCurrentSelection(selection.Get());
    if (QDClipboard* item = chart->CopySelection()) mainFrame->SetClipboard(item);
}

// ---- selection and pointer services ------------------------------------------------------

void CalcGraphModuleWindow::SetSelectMode(bool) {
    // Select is the running tool now: its button alone shows pressed, also
    // after a chart kind or a regression whose item was locked for the tap.
    runningTool = CmdSelect;
    ShowRunningTool();
    if (geomWindow) geomWindow->SetMode(new CalcGraphSelectMode(this));
}

// Takes back the highlight and drops the selection in the window and in the chart. The highlight
// has to go first, as drawing it needs the selection. On a hidden window nothing is drawn.
void CalcGraphModuleWindow::ClearSelection() {
    CalcGraph* chart = Chart();
    if (chart && selection && geomWindow && geomWindow->worldWindow && geomWindow->IsVisible())
        chart->HighlightSelection(geomWindow->worldWindow, false, selection.Get());
    selection = PGeometrySelection();
    if (chart) chart->ClearCurrentSelection();
}

// Needs a world window; HighlightSelectEntity() tests for it before calling.
s_region CalcGraphModuleWindow::GetPickBox(const s_point& p) { return GraphPickBox(geomWindow->worldWindow, p, pickSize); }

QDRect CalcGraphModuleWindow::ScreenPickBox(QDPoint& p) { return GraphScreenPickBox(p, pickSize); }

// Selects what lies under a point given relative to the plot, and returns whether anything was
// hit. With commit false only the window's selection and highlight change, and the chart keeps its
// current one.
bool CalcGraphModuleWindow::HighlightSelectEntity(QDPoint point, bool commit) {
    CalcGraph* chart = Chart();
    if (!chart || !geomWindow || !geomWindow->worldWindow) return false;
    // The offset makes a screen point: with the plot's left edge at 10, x 25 becomes 35.
    QDPoint screen(static_cast<short>(point.x + geomWindow->clientRect.left),
                   static_cast<short>(point.y + geomWindow->clientRect.top));
    const s_point world = geomWindow->worldWindow->ScreenToWorld(KitPoint(screen.x, screen.y));
    bool reselected = false, second = false;
    GeometrySelection* found = chart->Select(GetPickBox(world), ScreenPickBox(screen), reselected, second);
    const bool hit = found != nullptr;
    // Only a changed selection is redrawn, the old highlight removed before the new one appears,
    // since the two may overlap.
    if (found != selection.Get()) {
        if (selection) chart->HighlightSelection(geomWindow->worldWindow, false, selection.Get());
        selection = PGeometrySelection(found);
        if (commit) chart->SetCurrentSelection(found);
        if (found) chart->HighlightSelection(geomWindow->worldWindow, true, found);
    } else if (commit) {
        chart->SetCurrentSelection(found);
    }
    return hit;
}

// Returns the outline used for dragging, relative to this window. Without a box for the selection
// it is a rectangle the size of the plot, starting at 0, 0.
QDRect CalcGraphModuleWindow::GetSelectionRect() {
    CalcGraph* chart = Chart();
    s_region box;
    if (chart && geomWindow && geomWindow->worldWindow) {
        // The picked selection may not be the chart's current one yet.
        PGeometrySelection held = PGeometrySelection(chart->CurrentSelection());
        // Lent to the chart for the one question and taken back below; held keeps the former
        // selection alive in between.
        chart->SetCurrentSelection(selection.Get());
        const bool found = chart->SelectedEntitiesBoundingBox(box);
        chart->SetCurrentSelection(held.Get());
        if (found) {
            QDRect r = geomWindow->worldWindow->WorldToScreen(box);
            r.left = static_cast<short>(r.left - fullRect.left);
            r.right = static_cast<short>(r.right - fullRect.left);
            r.top = static_cast<short>(r.top - fullRect.top);
            r.bottom = static_cast<short>(r.bottom - fullRect.top);
            // A point or a straight line gives a box without extent. It is widened by 3 on either
            // side: 40 to 40 becomes 37 to 43.
            if (r.right - r.left <= 1) {
                r.left = static_cast<short>(r.left - 3);
                r.right = static_cast<short>(r.right + 3);
            }
            if (r.bottom - r.top <= 1) {
                r.top = static_cast<short>(r.top - 3);
                r.bottom = static_cast<short>(r.bottom + 3);
            }
            return r;
        }
    }
    if (!geomWindow) return QDRect(0, 0, 0, 0);
    return QDRect(0, 0, static_cast<short>(geomWindow->fullRect.right - geomWindow->fullRect.left),
                  static_cast<short>(geomWindow->fullRect.bottom - geomWindow->fullRect.top));
}

// Takes a box relative to the window, the form GetSelectionRect() returns, and moves it to the
// screen. It is drawn by inversion, so the same call a second time removes it.
void CalcGraphModuleWindow::DrawDragBox(const QDRect& box) {
    KitScreen* screen = Screen();
    if (!screen) return;
    KitRect r(box);
    r.left = static_cast<short>(r.left + fullRect.left);
    r.right = static_cast<short>(r.right + fullRect.left);
    r.top = static_cast<short>(r.top + fullRect.top);
    r.bottom = static_cast<short>(r.bottom + fullRect.top);
    screen->RectangleXOR(this, r);
}

// The directions are bits: 1 for x, 2 for y, 3 for both and 0 for a selection that cannot be
// dragged.
unsigned short CalcGraphModuleWindow::GetDragDirections() {
    CalcGraph* chart = Chart();
    if (!chart) return 0;
    chart->SetCurrentSelection(selection.Get());
    return static_cast<unsigned short>(chart->DragDirections());
}

// Returns the y value a drag by dy pixels leads to, with the change in delta; both are zero
// without a selected point. The value is worked out to the step of one pixel.
SCReal CalcGraphModuleWindow::GetMovedY(int dy, SCReal& delta) {
    CalcGraph* chart = Chart();
    s_point p;
    if (!chart || !chart->GetSelectionPoint(p) || !geomWindow->worldWindow) {
        delta = SCReal(obcd{});
        return SCReal(obcd{});
    }
    // World units per pixel. At 20 pixels per unit a pixel is 0.05, so dy 10 gives -0.5: screen
    // rows grow downwards, values upwards.
    const SCReal pixel = plane::Int(1) / geomWindow->worldWindow->yPixelsPerUnit;
    return CleanMovedValue(p.y, -(plane::Int(dy) * pixel), pixel, delta);
}

// The counterpart for x; no sign change, since both run to the right.
SCReal CalcGraphModuleWindow::GetMovedX(int dx, SCReal& delta) {
    CalcGraph* chart = Chart();
    s_point p;
    if (!chart || !chart->GetSelectionPoint(p) || !geomWindow->worldWindow) {
        delta = SCReal(obcd{});
        return SCReal(obcd{});
    }
    const SCReal pixel = plane::Int(1) / geomWindow->worldWindow->xPixelsPerUnit;
    return CleanMovedValue(p.x, plane::Int(dx) * pixel, pixel, delta);
}

// Carries a drag through to the data. The sheet saves the undo state before the chart writes any
// value; if the sheet declines or the selection has no free direction, the chart is just redrawn
// as it was.
void CalcGraphModuleWindow::MoveSelectedEntities(int dx, int dy) {
    CalcGraph* chart = Chart();
    if (!chart || !geomWindow || !geomWindow->worldWindow) return;
    chart->SetCurrentSelection(selection.Get());
    const int directions = chart->DragDirections();
    SCReal changeX, changeY;
    // A change is worked out only for a direction the selection allows.
    if (directions & 2) GetMovedY(dy, changeY);
    if (directions & 1) GetMovedX(dx, changeX);
    QDSpreadSheetDocument* sheet = Sheet();
    if (!directions || !sheet || !sheet->SetUndo()) {
        Redraw();
        return;
    }
    const SCReal pixel = plane::Int(1) / geomWindow->worldWindow->xPixelsPerUnit;
    chart->MoveSelection(changeX, changeY, pixel);
    Redraw();
    // Every window of the frame hears of the change: the sheet
    // recalculates, and this chart refreshes its cached values.
    if (!mainFrame) return;
    // Held by reference during the notifications, as a window could be closed while the others
    // react.
    PQDModuleWindow active = mainFrame->ActiveWindow();
    PQDModuleWindow other = active ? mainFrame->OtherWindow(active.Get()) : nullptr;
    PQDModuleWindow first = mainFrame->TopWindow();
    if (active) active->OnDataChanged();
    if (other) other->OnDataChanged();
    const int typeA = active ? active->ModuleType() : 0, typeO = other ? other->ModuleType() : 0;
    // The top window is told only if its module type differs from the other two, so a window
    // already notified does not recalculate twice.
    if (first && first->ModuleType() != typeA && first->ModuleType() != typeO) first->OnDataChanged();
}

// Shows the values a drag would give, without changing data. An empty text from the chart means
// this selection cannot be modified, and the status line says so.
void CalcGraphModuleWindow::UpdateStatusOnMove(int dx, int dy) {
    CalcGraph* chart = Chart();
    if (!chart) return;
    chart->SetCurrentSelection(selection.Get());
    SCReal d;
    const SCReal x = GetMovedX(dx, d), y = GetMovedY(dy, d);
    const SCReal pixel = geomWindow && geomWindow->worldWindow ? plane::Int(1) / geomWindow->worldWindow->xPixelsPerUnit
                                                               : SCReal(obcd{});
    const QDString text = chart->DragStatusString(x, y, pixel);
    SetStatus(text.ByteLength() > 0 ? text : QDString(GetLangText(MsgCannotModify)));
}

// Hands the selection to a drag; if the chart has nothing to copy, the object keeps its contents.
void CalcGraphModuleWindow::GetSelection(QDDragAndDropObject* drop) {
    CalcGraph* chart = Chart();
    if (!chart || !drop) return;
    chart->SetCurrentSelection(selection.Get());
    if (QDClipboard* item = chart->CopySelection()) drop->Replace(item);
}

// Asks the source of the drag for its contents just to see whether there are any; the probe is
// discarded, and DoDrop() asks again.
bool CalcGraphModuleWindow::HaveDrop() {
    CalcGraph* chart = Chart();
    if (!chart || !chart->AcceptsPaste()) return false;
    QDDragAndDropObject probe;
    return AskDragSource(this, probe) && probe.clipboard != nullptr;
}

void CalcGraphModuleWindow::DoDrop(QDPoint) {
    CalcGraph* chart = Chart();
    if (!chart || !chart->AcceptsPaste()) return;
    QDDragAndDropObject slot;
    if (AskDragSource(this, slot) && slot.clipboard) PasteClipboard(slot.clipboard);
}

// Inverts the plot area; a second call restores it.
void CalcGraphModuleWindow::InvertScreen() {
    KitScreen* screen = Screen();
    if (screen && geomWindow) screen->RectangleXOR(this, geomWindow->fullRect);
}

// ---- data changes ------------------------------------------------------------------------

void CalcGraphModuleWindow::OnDataChanged() {
    CalcGraph* chart = Chart();
    // Away from its sheet the chart keeps showing its cached values.
    if (!chart || !SheetInFrame()) return;
    PCalcGraphData u = chart->data->UnderlyingData();
    PCalcGraphData basic = chart->data->BasicData();
    // The refresh runs from the bottom up: sheet values, underlying series, derived view, chart. A
    // histogram shows why: its OnChangedElement() counts the bins again and needs the new values
    // for that.
    if (basic->PrepareData()) zoomToFitPending = true;
    if (u.Get() != basic.Get()) u->OnChangedElement();
    chart->data->OnChangedElement();
    chart->OnDataChanged(true);
    if (IsVisible()) SetStatus(QDString());
    // A hidden window is merely marked and catches up when it is shown.
    if (geomWindow) geomWindow->SetDirtyFlag();
    if (IsVisible()) {
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
        Draw();
    }
}

// ---- messages ----------------------------------------------------------------------------

unsigned short CalcGraphModuleWindow::Message(const KitMessage& m) {
    const ChartAngleUnit angles;
    // Keeps the window alive until the message is done, as handling it may close the window.
    PQDModuleWindow self(this);
    // Signals lie 16 apart from 136 on: 36248 gives (36248 - 136) / 16 = 2257 with remainder 0,
    // the plain signal of that item. Other remainders do not lock a button here.
    const unsigned short t = m.type;
    // A toolbar item's signal shows and locks that item.
    if ((status & StatusVisible) && t >= 136 && (t - 136) % 16 == 0) LockButton(static_cast<unsigned short>((t - 136) / 16));
    switch (t) {
    case 6:
    case 44:
    case 45: UpdateDocumentFromWindow(); return QDModuleWindow::Message(m);
    case 7:
        UpdateDocumentFromWindow();
        ClearSelection();
        return QDModuleWindow::Message(m);
    case kMsgFocusGained:
    case 50:
        // The window takes over: menus and kind button are refreshed for the present neighbours,
        // and the pointer selects again.
        UpdateMenu();
        DisplayGraphTypeButton();
        SetSelectMode();
        return QDModuleWindow::Message(m);
    case kMsgFocusLost:
        // The view is written back before the selection goes, and the plot returns to waiting for
        // a drop.
        UpdateDocumentFromWindow();
        ClearSelection();
        if (geomWindow) {
            geomWindow->SetDirtyFlag();
            geomWindow->SetMode(new CalcGraphWaitForDropMode(this));
        }
        return QDModuleWindow::Message(m);
    case kMsgPointerEnter:
    case kMsgPointerExit:
        if (geomWindow) geomWindow->Message(m);
        return 0;
    case kMsgKey:
        if (m.data == 8) {
            OnDelete();
            return 0;
        }
        return QDModuleWindow::Message(m);
    case 47: OnDelete(); return 0;
    case 35:
        if (RouteEditMessage(m)) return 0;
        OnPaste();
        return 0;
    case 33:
    case 34:
        // A text field in use gets the edit command first; only if nobody takes it does it apply
        // to the chart.
        if (RouteEditMessage(m)) return 0;
        OnCopy();
        // Message 33 also deletes. The copy has to come first, as OnDelete() clears the selection.
        if (t == 33) OnDelete();
        return 0;
    case kMsgSetting:
        if (m.data == kZoomFitSetting) OnZoomToFit();
        return 0;
    case kMsgViewChanged: return 0;
    case kMsgDragObject:
        // Another window asks for what is dragged out of the chart.
        if (geomWindow) geomWindow->Message(m);
        return 0;
    case kMsgActivateUndo: ActivateUndo(); return 0;
    default: break;
    }
    CalcGraph* chart = Chart();
    const int kind = chart ? chart->Type() : 0;
    // Kind commands: nothing when the chart already is of that kind.
    for (const KindCommandRow& row : kKindCommands)
        if (t == SignalType(row.id) || (row.alias && t == SignalType(row.alias))) {
            // Choosing the present kind again only puts the running tool back, since the tap has
            // locked the kind item.
            if (kind != row.kind) MakeKind(row.kind);
            else ShowRunningTool();
            return 0;
        }
    switch (t) {
    case SignalType(CmdClusteredVariant):
    case SignalType(CmdStackedVariant):
    case SignalType(CmdStacked100Variant):
        // The chart's own variant, for the moment: no undo, nothing written
        // back.
        if (chart) {
            // Each of the three calls may return null for a chart without that variant, and the
            // chart then stays.
            CalcGraph* variant = t == SignalType(CmdClusteredVariant) ? chart->CreateClusteredGraph()
                                 : t == SignalType(CmdStackedVariant) ? chart->CreateStackedGraph()
                                                                   : chart->CreateStacked100Graph();
            if (variant) {
                ReplaceChart(variant);
                variant->AutoScale();
            }
            SetSelectMode();
            UpdateMenu();
            Redraw();
        }
        return 0;
    case SignalType(CmdStyle): TapGraphColorSetting(); return 0;
    case SignalType(CmdBinWidth):
        if (kind == CalcGraph::TypeHistogram) {
            // Saved before the dialog opens, because SetBinWidth() writes its result straight into
            // the chart.
            SaveStateForUndo(UndoBins);
            SetBinWidth();
            ActivateUndo();
        }
        return 0;
    case SignalType(CmdOutliers, 9): SetShowOutliers(true); return 0;
    case SignalType(CmdOutliers, 10): SetShowOutliers(false); return 0;
    case SignalType(CmdZoomIn):
        // Zooming by a step is finished at once, so the tool goes back to selecting, whereas the
        // zoom box and panning stay the running tool.
        if (geomWindow) geomWindow->OnZoomIn();
        UpdateDocumentFromWindow();
        SetSelectMode();
        return 0;
    case SignalType(CmdZoomOut):
        if (geomWindow) geomWindow->OnZoomOut();
        UpdateDocumentFromWindow();
        SetSelectMode();
        return 0;
    case SignalType(CmdZoomBox):
        runningTool = CmdZoomBox;
        if (geomWindow) geomWindow->OnZoomBox();
        return 0;
    case SignalType(CmdPan):
        runningTool = CmdPan;
        if (geomWindow) geomWindow->OnPan();
        return 0;
    case SignalType(CmdViewWindow):
        SetStatus(QDString());
        OnViewWindow();
        ShowRunningTool();
        return 0;
    case SignalType(CmdZoomFit):
        OnZoomToFit();
        SetSelectMode();
        return 0;
    case SignalType(CmdAxes): ToggleAxes(); return 0;
    case SignalType(CmdSelect):
        runningTool = CmdSelect;
        if (geomWindow) geomWindow->SetMode(new CalcGraphSelectMode(this));
        UpdateStatusFromSelection();
        return 0;
    case SignalType(CmdClearAll): OnClear(); return 0;
    case SignalType(CmdDelete): OnDelete(); return 0;
    case SignalType(CmdCopy): OnCopy(); return 0;
    case SignalType(CmdPaste): OnPaste(); return 0;
    case SignalType(CmdCut):
        OnCopy();
        OnDelete();
        return 0;
    // Edit > Undo goes on to the frame, which undoes its undo object: this
    // window's own step, or the sheet's chart step that opened it.
    case SignalType(CmdSeriesLine): MakeSeriesLine(); return 0;
    case SignalType(CmdSeriesColumn): MakeSeriesColumn(); return 0;
    case SignalType(CmdMarkers, 9): SetMarkersOrLines(true, true); return 0;
    case SignalType(CmdMarkers, 10): SetMarkersOrLines(true, false); return 0;
    case SignalType(CmdLines, 9): SetMarkersOrLines(false, true); return 0;
    case SignalType(CmdLines, 10): SetMarkersOrLines(false, false); return 0;
    case SignalType(CmdDispStat, 9):
    case SignalType(CmdDispStat, 10):
        // Also stored in the sheet window, from which the next chart window takes its starting
        // value.
        showStatistics = t == SignalType(CmdDispStat, 9) ? 1 : 0;
        if (chart) chart->showStatistics = showStatistics != 0;
        if (auto* sheet = dynamic_cast<SpreadSheetModuleWindow*>(mainFrame ? mainFrame->TopWindow() : nullptr))
            sheet->chartDispStat = showStatistics;
        return 0;
    case SignalType(CmdRowSeries, 11):
    case SignalType(CmdRowSeries): SetSeriesInRows(true); return 0;
    case SignalType(CmdColumnSeries, 11):
    case SignalType(CmdColumnSeries): SetSeriesInRows(false); return 0;
    default: break;
    }
    // The range also covers ids that are no regressions. For those RegressionOfCommand() returns 0
    // and the message goes on to the base class.
    for (unsigned short id = 2281; id <= 2306; ++id)
        if (t == SignalType(id))
            if (const int regression = RegressionOfCommand(id)) {
                MakeRegression(regression);
                return 0;
            }
    return QDModuleWindow::Message(m);
}
