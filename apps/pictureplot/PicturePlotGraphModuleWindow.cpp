/*
 * Keeps a scatter graph of the sheet's columns, drawn over a picture, in step with the application
 * window. LoadGraph turns a chart description into a series and a graph, and OnDataChanged
 * refreshes both when the sheet changes. The view bounds live in viewWindow: SetViewWindow reads
 * them back from the geometry window and hands them to the application in half-height form, so
 * fullHeight decides when they need converting. Trace mode replaces the shown graph; GetCalcGraph
 * ends it, CalcGraph does not.
 */
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"

#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph-app/ViewWindowZoom.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPGraphDialog.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotStatusBar.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned char kApplicationModule = 244;

obcd RoundedDot(obcd v) {
    Cal_round_OBC(&v);
    return v;
}

// round(round(hi - lo) / dots), in BCD.
obcd DotOf(const SCReal& lo, const SCReal& hi, int dots) {
    // The bounds are copied because the subtraction and division write into their first operand.
    // From -5 to 5 over 100 dots the span is 10 and the dot 0.1. A dot count of zero or less is
    // taken as 1, which avoids dividing by zero.
    obcd span = hi.Value();
    obcd low = lo.Value();
    Cal_sub_OBC(&span, &low);
    span = RoundedDot(span);
    obcd n;
    Cal_longto_OBC(dots > 0 ? dots : 1, &n);
    Cal_div_OBC(&span, &n);
    return RoundedDot(span);
}

s_region RegionOf(const _ViewWindow& v) {
    return s_region(SCReal(v.xmin), SCReal(v.ymin), SCReal(v.xmax), SCReal(v.ymax));
}

bool HoldsEntry(QDSpreadSheetDocument* d, int row, int col) {
    SheetDataCell* c = d ? d->GetDataCell(row, col) : nullptr;
    return c && c->Formula();
}

} // namespace

// ---- construction ------------------------------------------------------------------------

PicturePlotGraphModuleWindow::PicturePlotGraphModuleWindow(KitRect rect, QDMainFrame* frame, QDDocument* document,
                                                           QDModuleWindow* app, bool noAutoPlay)
    : PicturePlotGraphBase(rect, frame, document) {
    type = kModuleType;
    KitRect area = clientRect;
    area -= 1;
    geomWindow = new PicturePlotGeomWindow(area, 1, 0);
    Add(geomWindow, 0);
    geomWindow->SetMode(new PicturePlotGraphWaitForDropMode(this));
    SetDefaultFocus(geomWindow);
    // The module type is checked before the cast, since app may be another kind of module window;
    // in that case application is not set here and the preset view below is used.
    if (app && app->ModuleType() == kApplicationModule) {
        application = static_cast<PicturePlotModuleWindow*>(app);
        showStats = application->showStats;
        application->mode = 0;
        fileName = application->fileName;
        folderName = application->folderName;
    }
    if (application) {
        application->SetTColumnData();
        application->fadeLevel = GetSliderVariable();
        viewWindow = application->viewWindow;
    } else {
        QuickZoom(viewWindow, kPresetInitial);
        InitRangeSub(viewWindow);
        YViewWindowWiden_(viewWindow, 0, 1, 0);
    }
    fullHeight = IsFullHeight(fullRect) ? 1 : 0;
    InitClientSetting(fullHeight);
    pictureRect = KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    if (application) {
        shownFrame = application->shownFrame;
        // The picture comes back under a new graph with its first play
        // step (the caller that reads it itself says noAutoPlay).
        if (application->pictureOpened) {
            frameIndex = -1;
            if (!noAutoPlay) {
                // The step is queued, not run here, because the window is still under
                // construction; without a message queue no step is sent.
                KitMessage step(kPlayStep, this, this);
                if (KitMessageQueue* q = MessageQueue()) q->Push(&step);
            }
        }
    }
    // The kept view is the half-height form; a full-height window shows
    // the same centre and scale over its greater height.
    if (fullHeight) YViewWindowWiden_(viewWindow, 0, 0, 1);
}

// Order matters: trace mode ends first so that the calculated graph is back in place, then the
// view is read from the geometry window and handed to the application, and only later are the
// bitmap, cursor and graph released.
PicturePlotGraphModuleWindow::~PicturePlotGraphModuleWindow() {
    LeaveTrace(false);
    if (application) {
        SetViewWindow();
        // A graph closed while its own message ran goes after the one that
        // replaced it.
        if (application->graphWindow == this) application->graphWindow = nullptr;
    }
    if (PPCalcGraph* g = GetCalcGraph()) {
        PCalcGraphData basic = g->data ? g->data->BasicData() : PCalcGraphData();
        if (auto* cached = dynamic_cast<CachedSpreadGraphData*>(basic.Get()))
            cached->CreatePrescaledUnMatchData(g->ButtonType());
    }
    // LoadGraph pointed liveData at this graph's series; the description is shared and can outlive
    // the window, so the pointer is cleared before the graph goes.
    if (description) description->location.liveData = nullptr;
    DestroyPicture();
    FreeSolveFunctions();
    StopSliderModifyAnimation();
    delete modifySlider;
    modifySlider = nullptr;
    delete graphObjects;
    graphObjects = nullptr;
    delete solvePoint;
    solvePoint = nullptr;
    if (cursor) {
        if (cursor->parent) cursor->parent->Remove(cursor, 0);
        delete cursor;
        cursor = nullptr;
    }
    selection = PGeometrySelection();
    delete undoGraph;
    undoGraph = nullptr;
    // The graph goes before the objects it draws.
    if (geomWindow) geomWindow->SetGraph(nullptr);
}

void PicturePlotGraphModuleWindow::DestroyPicture() {
    if (!pictureBitmap) return;
    if (KitScreen* s = Screen()) s->DestroyBitmap(pictureBitmap);
    pictureBitmap = nullptr;
}

KitStatusBar* PicturePlotGraphModuleWindow::CreateStatusBar() { return new PicturePlotStatusBar(); }

// The edges are inclusive, hence the + 1. With KIT_VIRTUAL_YSIZE at 528 the limit is 210 + 69 =
// 279, so a rectangle from 0 to 278 counts as full height and one from 0 to 277 does not.
bool PicturePlotGraphModuleWindow::IsFullHeight(const KitRect& r) {
    const int H = KIT_VIRTUAL_YSIZE;
    return r.bottom - r.top + 1 >= (H - 107) / 2 + 69;
}

// The | 1 makes the pixel count odd, so xDots, one less, is even. A width of 320 gives left 2,
// right 310 and 308 dots; a height of 528 gives top 0 and bottom 424 at full height, or 208 at
// half height, where 209 is rounded down to even.
void PicturePlotGraphModuleWindow::InitClientSetting(int full) {
    const int W = KIT_VIRTUAL_XSIZE, H = KIT_VIRTUAL_YSIZE;
    graphRight = static_cast<unsigned short>(W - 10);
    graphLeft = static_cast<short>(W - ((W - 11) | 1) - 9);
    xDots = static_cast<short>(((W - 11) | 1) - 1);
    graphTop = static_cast<short>(H - ((H - 104) | 1) - 103);
    graphBottom = static_cast<unsigned short>(full ? H - 104 : ((H - 107) / 2 - 1) & ~1);
    yDots = static_cast<short>(graphBottom - graphTop);
}

// ---- the calculated graph ----------------------------------------------------------------

PPCalcGraph* PicturePlotGraphModuleWindow::CalcGraph() const {
    // While tracing, the view holds the trace's own graph and the calculated one waits in
    // traceSavedGraph. A graph of another class, or none, gives null, so callers test the result.
    if (traceOn) return dynamic_cast<PPCalcGraph*>(traceSavedGraph);
    return geomWindow ? dynamic_cast<PPCalcGraph*>(geomWindow->graph) : nullptr;
}

// Has a side effect on the pointer mode, so drawing code calls CalcGraph instead: a redraw must
// not end the trace.
PPCalcGraph* PicturePlotGraphModuleWindow::GetCalcGraph() {
    if (traceOn) {
        LeaveTrace(true);
        SetSelectMode(false);
    }
    return CalcGraph();
}

PPCalcGraph* PicturePlotGraphModuleWindow::CreateCalcGraph(const PCalcGraphData& series) {
    if (!series) return nullptr;
    // A single column has no x values to pair with, so it gets its own graph class. With two or
    // more, the first column is set apart before PrepareData runs.
    if (series->NCols() < 2) {
        series->PrepareData();
        return new PPSingleColumnScatterCalcGraph(series, &objects);
    }
    series->FirstColumnSeparate(true);
    series->PrepareData();
    return new PPScatterCalcGraph(series, &objects);
}

void PicturePlotGraphModuleWindow::CreateRegressions(SpreadsheetGraphDescription& d) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    for (int i = 0; i < d.nRegressions; ++i) {
        RegressionDescription r;
        d.GetRegression(i, r);
        g->SelectSeries(r.series);
        g->AddRegression(r.type, false, r.color);
    }
    g->ClearCurrentSelection();
}

// With keepStyle the application's graph style and this window's bounds stay in use; without it
// the regressions, style and bounds come from the description. forceMarkers takes the
// description's markers and lines even when the style is kept.
void PicturePlotGraphModuleWindow::LoadGraph(SpreadsheetGraphDescription& d, bool keepStyle, bool forceMarkers,
                                             bool restoreColours, bool keepObjects) {
    if (!application) return;
    // The view's graph is replaced: trace mode must not keep the old one.
    if (traceOn) GetCalcGraph();
    if (application->mode == 1 || application->mode == 3 || !keepObjects) ClearSelection();
    else objects.clear();
    // The window holds d itself, not a copy, so UpdateDocumentFromWindow later writes into the
    // caller's object; d must be a heap object that can be shared.
    description = PSpreadsheetGraphDescription(&d);
    // The series reads the sheet through a copy of the location that holds
    // it; the description itself never does.
    SpreadsheetGraphLocation location(d.location);
    location.selection.SetDocument(application->Document());
    auto* sheetSeries = new PrescaledSpreadGraphData(location);
    PCalcGraphData series(sheetSeries);
    PPCalcGraph* g = CreateCalcGraph(series);
    if (!g) return;
    if (!keepStyle || forceMarkers) {
        g->SetMarkers((d.flags & SpreadsheetGraphDescription::FlagMarkers) != 0);
        g->SetLines((d.flags & SpreadsheetGraphDescription::FlagLines) != 0);
    } else {
        g->SetLines(false);
    }
    // Only a scatter description is linked to the live series. When its colours are not restored,
    // an undo record belonging to this window is dropped, as the graph is being replaced.
    d.location.liveData = d.graphType == CalcGraph::TypeScatter ? sheetSeries : nullptr;
    if (d.location.liveData && restoreColours) sheetSeries->RestoreCachedUnMatchData(false);
    else if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    SetGraph(g);
    g->SetShowOutliers((d.flags & SpreadsheetGraphDescription::FlagOutliers) != 0);
    if (keepStyle) {
        geomWindow->graphStyle = application->graphStyle;
        geomWindow->UpdateStyle();
        geomWindow->Zoom(RegionOf(viewWindow));
    } else {
        if (!(d.flags & SpreadsheetGraphDescription::FlagAutoBins)) {
            g->data->OnChangedElement();
            g->OnDataChanged(true);
        }
        CreateRegressions(d);
        // A style outside 0 to kStyles - 1 falls back to 2; a stored -1, for instance, gives 2.
        geomWindow->graphStyle = d.graphStyle >= 0 && d.graphStyle < GeomWindow::kStyles ? d.graphStyle : 2;
        geomWindow->UpdateStyle();
        geomWindow->Zoom(s_region(d.xMin, d.yMin, d.xMax, d.yMax));
    }
}

void PicturePlotGraphModuleWindow::GetDescription(SpreadsheetGraphDescription& d) {
    DescribeChartAndView(CalcGraph(), geomWindow, d);
}

void PicturePlotGraphModuleWindow::UpdateDocumentFromWindow() {
    if (description) GetDescription(*description.Get());
}

void PicturePlotGraphModuleWindow::SaveDescription() {
    if (!description) return;
    savedDescription = PSpreadsheetGraphDescription(new SpreadsheetGraphDescription(*description.Get()));
}

void PicturePlotGraphModuleWindow::RestoreDescription() {
    if (!description || !savedDescription) return;
    // Restoring swaps the current and saved contents, so a second call reverses the first. old
    // keeps the saved copy alive while savedDescription is replaced, and CopyContents fills the
    // existing object, which other holders share.
    PSpreadsheetGraphDescription old = savedDescription;
    savedDescription = PSpreadsheetGraphDescription(new SpreadsheetGraphDescription(*description.Get()));
    description->CopyContents(*old.Get());
}

// ---- the view window ---------------------------------------------------------------------

void PicturePlotGraphModuleWindow::SetViewWindow() {
    if (geomWindow && geomWindow->worldWindow) {
        const s_region& v = geomWindow->worldWindow->world;
        viewWindow.xmin = v.xmin.Value();
        viewWindow.xmax = v.xmax.Value();
        viewWindow.ymin = v.ymin.Value();
        viewWindow.ymax = v.ymax.Value();
        viewWindow.xdot = DotOf(v.xmin, v.xmax, xDots);
        viewWindow.ydot = DotOf(v.ymin, v.ymax, yDots);
    }
    if (!application) return;
    if (fullHeight) {
        // The application keeps the half-height form.
        YViewWindowWiden_(viewWindow, 0, 1, 1);
        application->viewWindow = viewWindow;
        YViewWindowWiden_(viewWindow, 0, 0, 1);
    } else {
        application->viewWindow = viewWindow;
    }
}

// The third argument of the conversion picks the form: 0 for full height, 1 for half height. With
// apply at 0 the view is left alone; the result is 0 either way.
int PicturePlotGraphModuleWindow::SetVWin(_ViewWindow& view, int apply) {
    if (apply) YViewWindowWiden_(view, 0, fullHeight ? 0 : 1, 1);
    return 0;
}

// ---- following the sheet -----------------------------------------------------------------

void PicturePlotGraphModuleWindow::OnDataChanged() {
    if (!application) return;
    PPCalcGraph* g = GetCalcGraph();
    if (g && g->data) {
        // The underlying data is refreshed before the graph's own OnDataChanged below, so the
        // graph recomputes from the new cell values.
        PCalcGraphData underlying = g->data->UnderlyingData();
        if (underlying) {
            underlying->PrepareData();
            underlying->OnChangedElement();
        }
    }
    QDSpreadSheetDocument* sheet = application->Document();
    if (mainFrame && mainFrame->ActiveWindow() == application && application->Grid()) {
        const QDCellReference at = application->Grid()->GetCursor();
        // An edit in column 1 or 2 moves the frame only once the row has both entries. Rows run
        // one ahead of frames: completing row 5 gives frame 4, and a later edit in row 3 leaves
        // furthestFrame at 4.
        const int partner = at.col == 1 ? 2 : 1;
        if (HoldsEntry(sheet, at.row, at.col) && HoldsEntry(sheet, at.row, partner)) {
            if (at.row - 1 > furthestFrame) furthestFrame = at.row - 1;
            shownFrame = application->shownFrame = frameIndex = furthestFrame;
        }
    }
    if (application->mode == 0) {
        const int last = application->GetMaxCellRowAnd();
        if (last != application->shownFrame) application->shownFrame = last;
    }
    if (g) {
        application->plotColour = g->GetCachedColor(0, 0);
        g->OnDataChanged(true);
    }
    if (parent) {
        if (statusBar) statusBar->SetTextField(1, "");
        FullRedraw();
    } else if (geomWindow) {
        geomWindow->SetDirtyFlag();
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    }
}

// ---- drawing -----------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::FullRedraw() {
    // The trace cursor comes off before the redraw, and the bitmap is handed over each time
    // because pictureBitmap may have been replaced or destroyed since.
    PicturePlotTraceCursorOff(TraceFields());
    if (PPCalcGraph* g = CalcGraph()) g->background = pictureBitmap;
    if (!geomWindow) return;
    geomWindow->SetDirtyFlag();
    KitScreen* s = Screen();
    if (s) s->Invalidate(fullRect);
    if (parent) Draw();
}

void PicturePlotGraphModuleWindow::Draw() {
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    PicturePlotTraceCursorOff(TraceFields());
    if (PPCalcGraph* g = CalcGraph()) g->background = pictureBitmap;
    QDModuleWindow::Draw();
    if (s) s->EndDraw();
}

void PicturePlotGraphModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    pictureRect = KitRect(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    const unsigned char full = IsFullHeight(fullRect) ? 1 : 0;
    InitClientSetting(full);
    // The view is converted only when the window crosses the full-height limit; converting on
    // every resize would rescale it each time.
    if (full != fullHeight) {
        fullHeight = full;
        YViewWindowWiden_(viewWindow, 0, fullHeight ? 0 : 1, 1);
    }
    if (geomWindow) {
        KitRect area = clientRect;
        area -= 1;
        geomWindow->Resize(area);
    }
    if (!IsVisible()) return;
    if (pictureBitmap && application && application->picturePath && IsResizeableMode()) {
        // The picture is read again in the new size; one that can no longer
        // be read is dropped from this window only: the graph
        // application's background stays registered.
        DestroyPicture();
        auto* bitmap = new KitBitmap;
        // The view-window block read with the picture is thrown away, since a resize keeps the
        // present view.
        viewwindowdata ignored;
        Q2dFileIO io;
        const KitRect window(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 10),
                             static_cast<short>(KIT_VIRTUAL_YSIZE - 128));
        // Any result but 0 is a failed read: pictureBitmap is already null by then, the path is
        // forgotten and the zoom below is skipped.
        if (io.RecallPictureFile(application->picturePath, 1, window, application->fadeLevel, bitmap, &ignored,
                                 FrameOnScreen()) != 0) {
            delete bitmap;
            application->ForgetPicturePath();
            return;
        }
        StretchPictureToGraphArea(bitmap);
        pictureBitmap = bitmap;
    }
    if (geomWindow && geomWindow->graph) geomWindow->Zoom(RegionOf(viewWindow));
}
