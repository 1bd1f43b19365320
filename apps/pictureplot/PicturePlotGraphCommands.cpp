// What the picture-plot graph window draws over its points: the scatter
// graph, regression curves and graph-function curves, the points' colour
// and the axes style; the status field that names the selection or warns;
// and the view-window command.
#include <cstring>
#include <string>
#include <utility>

#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/pictureplot/PPRegressionStatistics.h"
#include "apps/pictureplot/PPViewWindowDialog.h"
#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModes.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotSetupBracket.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

// Runs commands on the graph that GetCalcGraph returns, then brings the document, undo, menu and
// screen into line with the result. MakeScatter swaps in a new graph and leaves the follow-up to
// AfterSetGraph; the two MakeRegression forms add a curve and then judge it by whether it exists
// and is visible. UpdateStatusFromSelection and ComputationWarning share warningShown: the first
// clears it, the second sets it. OnViewWindow fills its dialog from viewWindow and calls
// SetViewWindow only after an accepted zoom. GetVWin checks a window's values and answers 0 or an
// error number.
constexpr int kErrorTitle = 340, kNeedSeries = 1494, kInsufficientData = 1499, kValuesIgnored = 1500;
constexpr int kInvalidViewWindow = 359, kViewWindowHeading = 3174;
constexpr int kStatCalculation = 53;
constexpr unsigned short kRegressionColour = 0x633F;
constexpr unsigned char kStatResultModule = 246;
// The display bit of the styles with labelled axes.
constexpr uint16_t kLabelledAxes = 0x0004;

// The chart layer's reduced-series rule: two separate ranges picked by
// their kind and range flag.
bool SeriesReduced(PPCalcGraph* g) {
    // A null graph counts as not reduced. MakeRegression uses this as its third way in, for a
    // graph that has more than one series and none singled out.
    return g && g->Type() == CalcGraph::TypeScatter && g->SplitAcrossSeries();
}

} // namespace

// ---- status ------------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::UpdateStatusFromSelection(bool enable) {
    // True switches the status field on and it stays on; false only refreshes a field that is
    // already on.
    if (enable) statusOn = 1;
    warningShown = 0;
    PPCalcGraph* g = GetCalcGraph();
    // The picture plot's caption: a graph function's curve is named by its
    // text (the chart's caption of a curve is its fitted formula only).
    const QDString caption = g ? g->SelectionDescription(0, application ? application->mode : 0) : QDString();
    if (!statusBar || !statusOn) return;
    // An empty caption leaves no stale text behind.
    statusBar->SetTextField(1, caption.ByteLength() > 0 ? caption.Text() : "");
}

// Not a plain query: a non-empty answer also raises warningShown. UpdateStatusFromSelection clears
// that flag, so the order of the two calls decides what the flag says afterwards.
QDString PicturePlotGraphModuleWindow::ComputationWarning() {
    PPCalcGraph* g = GetCalcGraph();
    const int code = g ? g->ComputationWarning() : 0;
    QDString text;
    switch (code) {
    case 1:
    // A last curve that could not be made says so in the status too.
    case kInsufficientData: text = QDString(GetLangText(kInsufficientData)); break;
    case 2: {
        // "Values ≤ 0 ignored".
        std::string s = GetLangText(kValuesIgnored);
        // The space after \xB3 also ends the hex escape, which would otherwise swallow the digit
        // 0.
        s += "\xE5\xB3 0 ignored";
        text = QDString(s.c_str());
        break;
    }
    default: break;
    }
    if (text.ByteLength() > 0) warningShown = 1;
    return text;
}

// ---- replacing the graph -----------------------------------------------------------------

void PicturePlotGraphModuleWindow::MakeScatter() {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !g->data) return;
    // The state is saved before the data is touched, because the calls below change the underlying
    // data in place.
    SaveStateForUndo(1);
    PCalcGraphData u = g->data->UnderlyingData();
    u->SetIndependentRows(false);
    u->FirstColumnSeparate(true);
    // The column settings come before PrepareData, and NCols is read only after it, so the choice
    // of graph class rests on prepared data. One column gives the single-column graph, two or more
    // the ordinary scatter graph.
    u->PrepareData();
    // The cast gives both arms of the conditional a common pointer type.
    PPCalcGraph* scatter = u->NCols() < 2 ? static_cast<PPCalcGraph*>(new PPSingleColumnScatterCalcGraph(u, &objects))
                                          : new PPScatterCalcGraph(u, &objects);
    // The new graph has to be in place before AfterSetGraph, which fetches it again through
    // GetCalcGraph.
    SetGraph(scatter);
    scatter->SetLines(false);
    AfterSetGraph(true, 2);
}

void PicturePlotGraphModuleWindow::AfterSetGraph(bool removeRegressions, int style) {
    PPCalcGraph* g = GetCalcGraph();
    // Without a geometry window nothing below happens, undo and the document update included.
    if (!g || !geomWindow) return;
    geomWindow->graphStyle = style;
    geomWindow->UpdateStyle();
    // Only a graph with a cached colour series needs this: the unmatched data and the colours are
    // rebuilt for the graph's button type before the series is prepared again.
    if (CachedSpreadGraphData* cached = ColourSeriesOf(g)) {
        cached->CreatePrescaledUnMatchData(g->ButtonType());
        cached->InitPrescaledColorData(g->ButtonType());
        cached->PrepareData();
    }
    if (removeRegressions) g->RemoveRegressions();
    ClearSelection();
    ActivateUndo();
    SelectModeAfterCommand();
    UpdateMenu();
    UpdateDocumentFromWindow();
    FullRedraw();
}

// ---- regressions -------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::MakeRegression(int kind) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g) return;
    // Saved ahead of the series test and of OnDelete, so the state still holds a curve that is
    // about to be replaced. ActivateUndo follows below only when a visible curve has been added.
    SaveStateForUndo(2);
    // One selected series, a single series in all, or a reduced pair will do. Two unreduced series
    // with none selected only bring the status message.
    const bool allowed = g->SingleSeriesSelected() || g->NSeries() == 1 || SeriesReduced(g);
    if (!allowed) {
        SetStatusbar(GetLangText(kNeedSeries));
    } else {
        if (g->HasRegression(kind)) OnDelete();
        // Asked again after OnDelete: if a curve of this kind is still there, no second one is
        // added.
        if (!g->HasRegression(kind)) {
            ClearStatusBar(true);
            gobject* curve = nullptr;
            {
                // The inner block limits this object's life to the AddRegression call, so it is
                // gone before the status and the warnings are worked out.
                RegressionStatisticsShown shown(*g, 0);
                curve = g->AddRegression(kind, showStats != 0, kRegressionColour, 0);
            }
            UpdateStatusFromSelection(true);
            // Three outcomes are told apart: no usable curve reports insufficient data, a visible
            // curve is kept and drawn, and one that exists but is not visible reports a
            // calculation error.
            if (!curve || !curve->exists()) {
                ErrorWindow(GetLangText(kErrorTitle), GetLangText(kInsufficientData), true);
            } else if (curve->visible()) {
                UpdateDocumentFromWindow();
                ActivateUndo();
                FullRedraw();
                // A warning takes the status field in place of the selection's caption.
                const QDString warning = ComputationWarning();
                if (warning.ByteLength() > 0) SetStatusbar(warning.Text());
                else UpdateStatusFromSelection(false);
            } else {
                // The statistics results beside the graph no longer follow it.
                if (mainFrame)
                    if (QDModuleWindow* other = mainFrame->OtherWindow(this))
                        if (other->ModuleType() == kStatResultModule) SwitchStatResultLink(other, 0);
                ErrWin(kStatCalculation, 0);
            }
        }
    }
    SelectModeAfterCommand();
    UpdateMenu();
}

// Fits a curve for a graph function and takes over that function's line colour. Unlike the other
// form it saves no undo state and does not first delete a curve of the same kind.
void PicturePlotGraphModuleWindow::MakeRegression(int kind, gobject* function, int number) {
    PPCalcGraph* g = GetCalcGraph();
    if (!g || !function) return;
    if (g->SingleSeriesSelected() || g->NSeries() == 1 || SeriesReduced(g)) {
        gobject* curve = nullptr;
        {
            RegressionStatisticsShown shown(*g, 3);
            curve = g->AddRegression(kind, showStats != 0, function->line_color, 3, function, number);
        }
        if (!curve || !curve->exists()) {
            ErrorWindow(GetLangText(kErrorTitle), GetLangText(kInsufficientData), true);
        } else if (curve->visible()) {
            UpdateDocumentFromWindow();
            ActivateUndo();
            FullRedraw();
            if (ComputationWarning().ByteLength() == 0) UpdateStatusFromSelection(false);
        } else {
            ErrWin(kStatCalculation, 0);
        }
    }
    SelectModeAfterCommand();
    UpdateMenu();
}

// ---- colours -----------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::TapGraphColorSetting() {
    if (!GetCalcGraph()) return;
    // A pressed plot button means the user was plotting, and then bTupCheck is not consulted.
    const bool plotting = plotButton && plotButton->IsLocked();
    // Set before the colour is chosen, because the focus notice in Message reads it and then
    // leaves the tool mode alone.
    if (plotting) plotAfterColour = 1;
    else if (!bTupCheck()) {
        // In mode 3 the frame index is kept on this early way out too, as at the end.
        if (application && application->mode == 3) savedFrame = frameIndex;
        return;
    }
    ChooseGraphColour(plotting);
    if (plotAfterColour) {
        // Plotting goes on once the colour is chosen.
        if (geomWindow) geomWindow->SetMode(new PicturePlotGraphPlotMode(this));
        SetLockedButton(1);
        ClearStatusBar(false);
        plotAfterColour = 0;
    }
    if (application && application->mode == 3) savedFrame = frameIndex;
}

// ---- axes and zoom -----------------------------------------------------------------------

void PicturePlotGraphModuleWindow::OnAxes() {
    if (!geomWindow) return;
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    {
        // The bracket covers the style choice and the redraw and ends before the drawing does.
        const PicturePlotSetupBracket bracket(geomWindow->graphStyle);
        geomWindow->OnGraphStyle();
        PPCalcGraph* g = GetCalcGraph();
        // Read after OnGraphStyle, which may have changed it.
        const int style = geomWindow->graphStyle;
        if (g && (style == 0 || style == 3 || style == 4)) {
            // Style 0 clears the label bit and sets setup flag 5 to 2; style 3 sets the bit and
            // the flag to 1; style 4 sets the bit and the flag to 3. Other styles leave both as
            // they were.
            g->SetFlag(kLabelledAxes, style != 0);
            SetGeometrySETUP_FLAG(5, style == 0 ? 2 : style == 3 ? 1 : 3);
            UpdateMenu();
        }
        FullRedraw();
    }
    if (application) application->graphStyle = geomWindow->graphStyle;
    if (s) s->EndDraw();
}

void PicturePlotGraphModuleWindow::OnZoomToFit() {
    if (!geomWindow || !GetCalcGraph()) return;
    geomWindow->OnZoomRestore();
    UpdateDocumentFromWindow();
}

// ---- view window -------------------------------------------------------------------------

void PicturePlotGraphModuleWindow::OnViewWindow() {
    CalcBusyDispON();
    // The dialog works on copies, so leaving it with an answer other than 1002 keeps viewWindow
    // unchanged.
    SCReal xmin(viewWindow.xmin), xmax(viewWindow.xmax), ymin(viewWindow.ymin), ymax(viewWindow.ymax);
    const SCReal before[4] = {xmin, xmax, ymin, ymax};
    if (OnPPViewWindowDialog(0, kViewWindowHeading, &xmin, &xmax, &ymin, &ymax, fullHeight) != 1002) return;
    // Reversed bounds are put in order: 5 and -5 become -5 to 5. This happens before the
    // comparison, so typing the present bounds the wrong way round counts as no change.
    if (xmin > xmax) std::swap(xmin, xmax);
    if (ymin > ymax) std::swap(ymin, ymax);
    if (xmin == before[0] && xmax == before[1] && ymin == before[2] && ymax == before[3]) return;
    if (!geomWindow) return;
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    CalcBusyDispON();
    const bool zoomed = ZoomViewTo(s_region(xmin, ymin, xmax, ymax));
    // Drawing ends before the result is reported, so the error window opens outside the drawing
    // bracket.
    if (s) s->EndDraw();
    if (zoomed) SetViewWindow();
    else ErrorWindow(GetLangText(kErrorTitle), GetLangText(kInvalidViewWindow), true);
}

bool PicturePlotGraphModuleWindow::ZoomViewTo(const s_region& region) {
    // A missing geometry window gives false, which OnViewWindow reports as an invalid window.
    return geomWindow && geomWindow->ZoomAndTest(region);
}

namespace {

// round(round(hi - lo) / n).
obcd VWinDot(const obcd& lo, const obcd& hi, int n) {
    // The Cal_ routines leave their result in the first operand, hence the copies. For bounds -6.3
    // and 6.3 and n = 126 the span is 12.6 and the result 0.1. Equal bounds give 0 and reversed
    // ones a negative value, which GetVWin catches.
    obcd span = hi, low = lo, count{};
    Cal_sub_OBC(&span, &low);
    Cal_round_OBC(&span);
    Cal_longto_OBC(n, &count);
    Cal_div_OBC(&span, &count);
    Cal_round_OBC(&span);
    return span;
}

// Both bounds lie more than 12 decades above their difference, and one
// scale step from the minimum lands on the maximum: no step to draw.
bool NoStep(const obcd& lo, const obcd& hi, const obcd& scale) {
    // With lo = 1E13 and hi = 1E13 + 1 the difference has exponent 0, and 13 - 0 exceeds 12 for
    // both bounds. A scale of 1 then lands on hi and gives true, while a scale of 2 overshoots and
    // gives false.
    obcd d = hi, low = lo;
    Cal_sub_OBC(&d, &low);
    obcd a = lo, b = hi;
    const int dd = Cal_sexpnt_OBC(&d);
    if (!(Cal_sexpnt_OBC(&a) - dd > 12 && Cal_sexpnt_OBC(&b) - dd > 12)) return false;
    obcd next = lo, step = scale;
    Cal_add_OBC(&next, &step);
    Cal_round_OBC(&next);
    return SCReal(next) == SCReal(hi);
}

} // namespace

int PicturePlotGraphModuleWindow::GetVWin(_ViewWindow& view, int full) {
    const SCReal zero;
    // A scale of zero passes; only negative ones are refused.
    if (SCReal(view.xscale) < zero || SCReal(view.yscale) < zero) return 83;
    if (SCReal(view.tstep) == zero) return 48;
    InitClientSetting(full);
    const int W = KIT_VIRTUAL_XSIZE;
    // The dot count is made even: a width of 320 gives 309, then 308.
    view.xdot = VWinDot(view.xmin, view.xmax, (W - 11) & ~1);
    // A width that is not positive is only noted here and reported further down, so ydot and the
    // widening are still worked out and view is changed even when an error is returned.
    const bool xPositive = SCReal(view.xdot) > zero;
    if (xPositive && NoStep(view.xmin, view.xmax, view.xscale)) return 28;
    view.ydot = VWinDot(view.ymin, view.ymax, PPHalfHeightRows());
    const bool yPositive = SCReal(view.ydot) > zero;
    if (yPositive && NoStep(view.ymin, view.ymax, view.yscale)) return 28;
    if (full) YViewWindowWiden2(view, 0, 0, 1);
    // Bounds in the right order whose dot size is still not positive get 84; equal or reversed
    // bounds get 81.
    if (!xPositive) return SCReal(view.xmin) < SCReal(view.xmax) ? 84 : 81;
    if (!yPositive) return SCReal(view.ymin) < SCReal(view.ymax) ? 48 : 81;
    const SCReal tmin(view.tmin), tmax(view.tmax), step(view.tstep);
    // The step is turned to point from tmin to tmax: 0 to 6 with step -0.1 becomes 0.1. Equal
    // limits leave the sign alone.
    if ((tmin > tmax && step > zero) || (tmin < tmax && step < zero)) Cal_minus_OBC(&view.tstep);
    return 0;
}
