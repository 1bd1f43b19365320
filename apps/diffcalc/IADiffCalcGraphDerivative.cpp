// The derivative kind of the graph module: f traced with its slope shown;
// EXE (or the pad's Enter) plots the trace's x with f'(x) as a derivative
// point, kept in "iadctblx"/"iadctbly" and tabulated by the Deriv tab's
// table. With four points or more a regression can be fitted through them
// or a predicted function typed; both are drawn over f.
#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcDerivativeModule.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcGraphDialog.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "apps/diffcalc/IADiffCalcTableMenus.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/DrawStatGraph.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/ClibList.h"
#include "numbers/CalDigitRounding.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitDrawBracket.h"

using namespace graphbcd;

namespace graph_derivative {

using GdMenu = IADiffCalcDerivativeMenu;

constexpr unsigned short kGdKeyEnter = 13;
constexpr unsigned short kGdKeyEsc = 27;
constexpr unsigned short kGdKeyPlus = 43;
constexpr unsigned short kGdKeyMinus = 45;
constexpr unsigned short kGdNoButton = 602;
constexpr unsigned short kGdUp = 606;
constexpr unsigned short kGdDown = 607;
constexpr unsigned short kGdLeft = 608;
constexpr unsigned short kGdRight = 609;
constexpr unsigned short kGdButtonTimer = 2501;
constexpr int kGdMaxPoints = 30;
constexpr int kGdMinPoints = 4;
constexpr int kGdTooMany = 149;
constexpr int kGdTooFew = 159;
constexpr int kGdMemory = 4;
constexpr int kGdBreak = 1;
constexpr int kGdStat = 53;
constexpr int kGdPad = 66;
constexpr int kGdButton = 22;
constexpr unsigned short kGdPadFrame = 0x0000;
constexpr unsigned short kGdPadFace = 0xDEFB;
constexpr unsigned short kGdPadPushed = 0x7BEF;
constexpr unsigned short kOk = 1002;

// Recovers the command number from a signal's message type: 16632 gives (16632 - 128) >> 4 = 1031.
// Types below 128 give 0.
unsigned short GdCommand(unsigned short type) {
    return type >= 128 ? static_cast<unsigned short>((type - 128) >> 4) : 0;
}

using GdDrawing = KitDrawBracket;

// Keeps break checking disabled for the length of a scope. The destructor puts back the state
// found at the start rather than simply enabling it, so nested use and early returns work out.
class GdNoBreak {
public:
    GdNoBreak() : saved(BreakCheckDisableSetAndState(1)) {}
    ~GdNoBreak() { BreakCheckDisableSetAndState(saved); }
    // A copy would restore the saved state a second time, at the wrong moment.
    GdNoBreak(const GdNoBreak&) = delete;
    GdNoBreak& operator=(const GdNoBreak&) = delete;

private:
    unsigned char saved;
};

void GdDrawNow(KitThing* t) {
    if (KitScreen* screen = KitThing::Screen()) {
        screen->Invalidate(t->fullRect);
        t->Draw();
    }
}

// The plotted points: the length of "iadctblx" (0 without it).
int GdPoints() {
    uint32_t n = 0, size = 0;
    unsigned char* data = nullptr;
    return ClibGetListInfo("system", gStrTableXKey, &size, &data, nullptr, &n) == 0 ? static_cast<int>(n) : 0;
}

// Writes pixels straight into a 16-bit layer, low byte first, so 0xDEFB is stored as FB, DE. Pixel
// (3, 2) of a layer 100 wide starts at byte (2 * 100 + 3) * 2 = 406. Layers of another depth are
// left alone, and every pixel is checked against the layer's edges, so a box may hang over them.
void GdFillBox(KitBitmap* layer, int x0, int y0, int w, int h, unsigned short colour) {
    if (!layer || !layer->data || layer->bitsPerPixel != 16)
        return;
    auto* px = static_cast<unsigned char*>(layer->data);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (x >= 0 && y >= 0 && x < layer->width && y < layer->height) {
                unsigned char* p = px + (static_cast<long>(y) * layer->width + x) * 2;
                p[0] = static_cast<unsigned char>(colour & 0xFF);
                p[1] = static_cast<unsigned char>(colour >> 8);
            }
}

} // namespace graph_derivative
using namespace graph_derivative;

// Null without a frame or when the frame's other window is something else, so callers have to test
// it.
IADiffCalcDerivativeModule* IADiffCalcGraphModule::DerivativeTable() const {
    return frame ? dynamic_cast<IADiffCalcDerivativeModule*>(frame->OtherWindow(const_cast<IADiffCalcGraphModule*>(this)))
                 : nullptr;
}

// ---- menus -------------------------------------------------------------------

KitMenuDescriptionML* IADiffCalcGraphModule::GetDerivativeMainMenu() { return IADiffCalcDerivativeMenu::GetMainMenu(); }

void IADiffCalcGraphModule::AddDerivativeToolMenu() {
    if (derivativeMenu)
        derivativeMenu->AddToolMenu(dynamic_cast<QDWindow*>(uiWindow));
}

void IADiffCalcGraphModule::UpdateDerivativeMenu() {
    if (derivativeMenu)
        derivativeMenu->LockGraphButton(true);
}

void IADiffCalcGraphModule::FreeDerivativeMenu() {
    delete derivativeMenu;
    derivativeMenu = nullptr;
}

void IADiffCalcGraphModule::SetDerivativeMainMenu() {}

// ---- drawing -------------------------------------------------------------------

int IADiffCalcGraphModule::SetTableFormula(bool needData) {
    IADiffCalcDerivativeModule* t = DerivativeTable();
    if (!t)
        return -1;
    int count = 0;
    const int e = t->CheckTableData(&count);
    // With needData a missing or empty table gives -1. This is no reason to close:
    // ExecuteDerivativeTab acts only on 4.
    if (needData && (e != 0 || count == 0))
        return -1;
    // The formula has to be there before SetTable runs, and it is added only once.
    if (t->FunctionCount() == 0)
        t->AddFormula();
    const int r = t->SetTable();
    // Without needData the table is built but not shown.
    if (r || !needData)
        return r;
    t->CreateTable();
    t->DispTable();
    return 0;
}

int IADiffCalcGraphModule::DispDerivativePlot() {
    IADiffCalcDerivativeModule* t = DerivativeTable();
    int answer = 0;
    for (int row = 1; t && row <= kGdMaxPoints; ++row) {
        obcd x{}, y{};
        if (TableWindow::GetTableData(reinterpret_cast<const unsigned char*>(gStrTableKey), row, 1, x) != 0 ||
            TableWindow::GetTableData(reinterpret_cast<const unsigned char*>(gStrTableKey), row, 2, y) != 0) {
            // The first row that cannot be read ends the walk. The points gathered so far are
            // still drawn, and ExecuteDerivativeDrawGraph does not look at this answer.
            answer = kGdMemory;
            break;
        }
        tool->AddPlot(0, &x, &y, nullptr, nullptr, false, false, false);
    }
    tool->DrawPlot();
    return answer;
}

// Rebuilds the whole picture in a fixed order: f, the predicted and the regression function, then
// the plotted points, then the tangent trace with its pad. The old graphs must go first, or each
// redraw would add them again. With checkPrompt set, a prompt at the top right stops it with -1
// before anything is touched.
int IADiffCalcGraphModule::ExecuteDerivativeDrawGraph(bool checkPrompt, bool drawPad) {
    if (checkPrompt && topRightPrompt)
        return -1;
    int e = 0;
    GdDrawing drawing(this);
    tool->DeleteAllGraph();
    tool->SetBitmapLayer(0);
    tool->EnableModifyBitmap(true);
    tool->ClearModifyBitmap();
    tool->AddGraphOrignal(0);
    tool->AddGraphDetermined();
    tool->AddGraphRegression();
    e = tool->DrawGraphs(1, 0, nullptr);
    if (!e) {
        DispDerivativePlot();
        // During a box drag penMode says nothing about cursor or pad, so the mode that was active
        // before the box counts.
        const int mode = penMode == BoxDrag ? savedMode : penMode;
        e = tool->AddGraphTangent(3231, 0, 4);
        // Code 5 from the tangent counts as success here: the pad and cursor are still drawn and
        // the caller sees 0.
        if (e == 0 || e == 5) {
            e = 0;
            if (drawPad)
                DrawGButton(0);
            // The tangent has just been set up with a cursor; panning takes it off again, tracing
            // shows it.
            if (mode == PanWait)
                drawEngine->GraphPopCursor(false);
            else if (mode == TraceMode)
                drawEngine->GraphDispCursor(0);
        }
    }
    GdDrawNow(this);
    return e;
}

// Refreshes view window, table and graph in that order, since the graph plots its points from the
// table. The trace then returns to savedTraceX, or to the middle if that x is now out of view.
unsigned short IADiffCalcGraphModule::ExecuteDerivativeTab(const KitMessage& m) {
    AutoZoomViewWindow(m);
    int result = 0, table = 0;
    {
        // The inner block ends the drawing bracket before ErrorClose can close the window.
        GdDrawing drawing(this);
        table = SetTableFormula(true);
        result = ExecuteDerivativeDrawGraph(false, true);
        if (result == 0 && drawEngine->coordRecord) {
            drawEngine->coordRecord->x = savedTraceX;
            result = SetViewWindowDerivativeTangent();
        }
    }
    if (result == kGdBreak)
        ErrorClose(result);
    if (table == kGdMemory)
        ErrorClose(table);
    // The trace refresh may have gone through DrawGButton with 602, which starts the timer
    // although no button is pushed.
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, kGdButtonTimer);
    return 0;
}

// Paints the pad into its marker layer, in trace mode only. The button matching key is darker. A
// key of 0 shows all buttons released and starts no timer; 602 also matches no button but, being
// non-zero, does start it.
void IADiffCalcGraphModule::DrawGButton(unsigned short key) {
    const int mode = penMode == BoxDrag ? savedMode : penMode;
    if (mode != TraceMode || !bitmapWindow)
        return;
    KitBitmap* layer = bitmapWindow->layers[GraphLayerFirstMarker];
    int x0 = clientRect.right - kGdPad - 3;
    int y0 = clientRect.top / 2 - 36;
    if (!fullHeight && y0 < 0)
        y0 = (clientRect.bottom - clientRect.top + 1) / 2 + 3;
    x0 -= bitmapWindow->fullRect.left;
    GdFillBox(layer, x0, y0, kGdPad, kGdPad, kGdPadFrame);
    GdFillBox(layer, x0 + 1, y0 + 1, kGdPad - 2, kGdPad - 2, 0xFFFF);
    // The offsets form a grid of three by three cells, 3 * 22 = 66 pixels wide, with the buttons
    // as a cross and the corners left white. Each face is one pixel smaller on every side, which
    // leaves a gap between neighbours.
    const struct {
        unsigned short key;
        int dx, dy;
    } buttons[] = {{kGdUp, 22, 0}, {kGdLeft, 0, 22}, {kGdKeyEnter, 22, 22}, {kGdRight, 44, 22}, {kGdDown, 22, 44}};
    for (const auto& b : buttons)
        GdFillBox(layer, x0 + b.dx + 1, y0 + b.dy + 1, kGdButton - 2, kGdButton - 2,
                  b.key == key ? kGdPadPushed : kGdPadFace);
    bitmapWindow->LayerDrawn(GraphLayerFirstMarker);
    if (bitmapWindow->IsVisible()) {
        if (KitScreen* screen = Screen())
            screen->Invalidate(bitmapWindow->fullRect);
        bitmapWindow->Draw();
    }
    // The timer leads to ButtonTimer, which shows the pushed button released again.
    if (key != 0)
        if (KitMessageQueue* queue = MessageQueue())
            queue->SetTimer(this, kGdButtonTimer, 9, 0);
}

void IADiffCalcGraphModule::ButtonTimer() {
    KitScreen* screen = Screen();
    // Leaves without stopping the timer when the calculator is busy or the module is not on show.
    if (kind != KindDerivative || !Presentation() || !screen || screen->GetCalcBusy())
        return;
    screen->BeginDraw(this);
    if (bitmapWindow)
        bitmapWindow->ClearLayer(GraphLayerFirstMarker);
    DrawGButton(kGdNoButton);
    screen->Invalidate(fullRect);
    Draw();
    screen->EndDraw();
    // Must come after DrawGButton: the 602 passed there is non-zero and has just set the timer
    // again, so stopping it earlier would make the pad repaint over and over.
    if (KitMessageQueue* queue = MessageQueue())
        queue->KillTimer(this, kGdButtonTimer);
}

// ---- points ----------------------------------------------------------------------

int IADiffCalcGraphModule::AddDerivativePoint(bool drawPad) {
    const int points = GdPoints();
    // With 29 points one more still fits (30 is not above 30); with 30 the error is shown and
    // nothing changes.
    if (points + 1 > kGdMaxPoints) {
        ErrWin(kGdTooMany, 0);
        return kGdTooMany;
    }
    _COORD_* c = drawEngine->coordRecord;
    if (!c)
        return 0;
    // A copy, so that later drawing, which may change the trace record, cannot alter the point
    // being added.
    const obcd x = c->x;
    char folder[9] = "system";
    char xName[9] = {}, yName[9] = {};
    // At most 8 characters go into 9 zeroed bytes, so the names always end in a zero.
    std::memcpy(xName, gStrTableXKey, strnlen(gStrTableXKey, 8));
    std::memcpy(yName, gStrTableYKey, strnlen(gStrTableYKey, 8));
    uint32_t n = 0, size = 0;
    unsigned char* data = nullptr;
    if (ClibGetListInfo("system", gStrTableXKey, &size, &data, nullptr, &n) != 0) {
        if (ClibCreateList(folder, xName, sizeof(obcd), 0, 1) != 0)
            return kGdMemory;
        // Both lists are started together. A y list left without its x list is dropped first, and
        // if the new y list cannot be made the x list goes too, so one never exists without the
        // other.
        IADiffCalcMcs::RemoveKey(gStrTableYKey);
        if (ClibCreateList(folder, yName, sizeof(obcd), 0, 1) != 0) {
            IADiffCalcMcs::RemoveKey(gStrTableXKey);
            return kGdMemory;
        }
    } else {
        // An x that is already plotted is not added twice; this counts as success and shows no
        // error.
        for (uint32_t i = 0; i < n; ++i) {
            obcd v{};
            int t = 0;
            if (ClibGetListData("system", gStrTableXKey, sizeof v, i, &t, &v) == 0 && Equal(v, x))
                return 0;
        }
    }
    const uint32_t index = static_cast<uint32_t>(points);
    // x and f'(x) go in together: an x whose value cannot be had is taken
    // out again, so the two lists never get out of step.
    auto undo = [&] { ClibDelListData("system", gStrTableXKey, index); };
    if (ClibInsListData("system", gStrTableXKey, sizeof(obcd), index, 1) != 0 ||
        ClibSetListData("system", gStrTableXKey, sizeof(obcd), index, 1, &x) != 0) {
        undo();
        return kGdMemory;
    }
    // Remains undefined if there is no table module; it is stored all the same, so that both lists
    // keep the same length.
    obcd derivative = Undefined();
    GdDrawing drawing(this);
    if (IADiffCalcDerivativeModule* t = DerivativeTable()) {
        int count = 0;
        t->CheckTableData(&count);
        if (t->FunctionCount() == 0)
            t->AddFormula();
        // The table is built with the new x already in its list. If that fails, x is taken out and
        // the second SetTable builds the table again without it; the first error is the one
        // returned.
        if (const int e = t->SetTable()) {
            undo();
            t->SetTable();
            return e;
        }
        if (t->ScrollArea())
            t->ScrollArea()->CheckAutoScroll(t);
        // Table rows count from 1 and list indexes from 0: the third point has index 2 and stands
        // in row 3. Column 2 holds f'(x).
        TableWindow::GetTableData(reinterpret_cast<const unsigned char*>(gStrTableKey), points + 1, 2, derivative);
        tool->AddPlot(0, const_cast<obcd*>(&x), &derivative, nullptr, nullptr, false, false, false);
        tool->DrawPlot();
        t->MoveTableScroll();
        if (t->ScrollArea())
            t->ScrollArea()->CheckAutoScroll(t);
        t->CreateTable();
        t->DispTable();
    }
    // f'(x) is stored last, because it is known only after the table has worked it out. If this
    // write fails, both entries at this index are removed.
    if (ClibInsListData("system", gStrTableYKey, sizeof(obcd), index, 1) != 0 ||
        ClibSetListData("system", gStrTableYKey, sizeof(obcd), index, 1, &derivative) != 0) {
        ClibDelListData("system", gStrTableYKey, index);
        undo();
        return kGdMemory;
    }
    if (drawPad)
        DrawGButton(kGdKeyEnter);
    GdDrawNow(this);
    return 0;
}

// The common way in for pad taps, keys and plain refreshes. Enter adds a point; everything else
// goes to the trace as a key press. A key of 0 becomes 602, which is none of the pad's keys and
// serves to bring the trace up to date after its x was set from outside.
int IADiffCalcGraphModule::ExecuteDerivativeGButton(unsigned short key, bool drawPad) {
    if (key == 0)
        key = kGdNoButton;
    if (key == kGdKeyEnter)
        return AddDerivativePoint(drawPad);
    if (!drawEngine->coordRecord)
        return 0;
    KitMessage m(MsgKeyDown, this, this, key);
    const uint16_t style = drawEngine->style;
    // The extra style bit applies to this one trace call and is put back right after it.
    drawEngine->style = static_cast<uint16_t>(style | 4);
    const int answer = drawEngine->Trace(m, false);
    drawEngine->style = style;
    // Remembered after each step, so that a later redraw or a return to the tab can pick up the
    // trace at the same x.
    if (drawEngine->coordRecord)
        savedTraceX = drawEngine->coordRecord->x;
    GdDrawing drawing(this);
    if (drawPad)
        DrawGButton(key);
    GdDrawNow(this);
    return answer;
}

// Call after the trace's x has been set: it brings x into view, makes the column agree and
// refreshes tangent and pad.
int IADiffCalcGraphModule::SetViewWindowDerivativeTangent() {
    _COORD_* c = drawEngine->coordRecord;
    if (!c)
        return 0;
    _ViewWindow w{};
    LoadVWin(w);
    // An x out of view restarts the trace at the middle column. With x = 10, a window from -5 to 5
    // and client columns 0 to 382, the column becomes 191 and x the rounded value belonging to it.
    if (Less(c->x, w.xmin) || Less(w.xmax, c->x)) {
        c->column = drawEngine->clientLeft + (drawEngine->clientRight - drawEngine->clientLeft) / 2;
        drawEngine->Xitoo(c->x, c->column);
        Cal_round_OBC(&c->x);
        savedTraceX = c->x;
    }
    // Done in both cases: rounding may have shifted x a little, so the column is worked out again
    // from the final value.
    drawEngine->Xotoi(c->column, c->x);
    return ExecuteDerivativeGButton(0, true);
}

int IADiffCalcGraphModule::ExecuteDerivativeZoom(const KitMessage& m, bool box) {
    // Taken before the zoom, because the redraw builds the trace anew and would lose the position.
    const obcd kept = drawEngine->coordRecord ? drawEngine->coordRecord->x : savedTraceX;
    GdDrawing drawing(this);
    if (box)
        closeAfterPanZoom = 0;
    // The three close flags are off only while the base class zooms and this method redraws. They
    // are set to 1 again at the end on every path, so no early return may be put in between.
    closeBeforeZoomIn = 0;
    closeBeforeZoomOut = 0;
    {
        GdNoBreak noBreak;
        GraphWindow::Message(m);
    }
    // The step between columns depends on the view window, so it is renewed before the graphs are
    // drawn.
    tool->SetGraphPitch();
    int e = ExecuteDerivativeDrawGraph(true, true);
    if (e == 0 && drawEngine->coordRecord) {
        _COORD_* c = drawEngine->coordRecord;
        c->x = kept;
        _ViewWindow w{};
        LoadVWin(w);
        if (Less(c->x, w.xmin) || Less(w.xmax, c->x)) {
            c->column = drawEngine->clientLeft + (drawEngine->clientRight - drawEngine->clientLeft) / 2;
            drawEngine->Xitoo(c->x, c->column);
            Cal_round_OBC(&c->x);
            savedTraceX = c->x;
        }
        drawEngine->Xotoi(c->column, c->x);
        e = ExecuteDerivativeGButton(0, true);
        // The refresh just above ran the trace again, so panning has to take the cursor off once
        // more.
        if (!box && penMode == PanWait)
            drawEngine->GraphPopCursor(false);
    }
    closeBeforeZoomIn = 1;
    closeBeforeZoomOut = 1;
    closeAfterPanZoom = 1;
    return e;
}

int IADiffCalcGraphModule::ExecuteDerivativeRedrawGraph() {
    const obcd kept = drawEngine->coordRecord ? drawEngine->coordRecord->x : savedTraceX;
    int e = 0, r = 0;
    {
        GdDrawing drawing(this);
        // The pad is left out here, because the refresh below draws it.
        e = ExecuteDerivativeDrawGraph(false, false);
        if (!e && drawEngine->coordRecord) {
            drawEngine->coordRecord->x = kept;
            drawEngine->Xotoi(drawEngine->coordRecord->column, kept);
            r = ExecuteDerivativeGButton(0, true);
        }
    }
    // Any drawing error closes the window, but from the trace refresh only a full memory does. The
    // refresh's error is not passed on: the caller gets the drawing's result alone.
    if (e)
        ErrorClose(e);
    else if (r == kGdMemory)
        ErrorClose(r);
    return e;
}

void IADiffCalcGraphModule::RedrawAfterMenu() {
    const obcd kept = drawEngine->coordRecord ? drawEngine->coordRecord->x : savedTraceX;
    const int e = ExecuteDerivativeDrawGraph(false, true);
    if (e) {
        ErrorClose(e);
        return;
    }
    if (drawEngine->coordRecord) {
        // Puts the old x into the rebuilt trace record; the call after it moves the trace to the
        // middle if that x is out of view.
        drawEngine->coordRecord->x = kept;
        SetViewWindowDerivativeTangent();
    }
}

// ---- regression and clearing ------------------------------------------------------

int IADiffCalcGraphModule::SaveMCSRegression(const KitMessage& m) {
    // The starting values are those of the linear fit, which the switch reaches through its
    // default case.
    short type = StatCalculation::kLinear;
    short graphType = 9;
    switch (GdCommand(m.type)) {
    case GdMenu::RegQuad: type = StatCalculation::kQuadratic, graphType = 11; break;
    case GdMenu::RegCubic: type = StatCalculation::kCubic, graphType = 12; break;
    case GdMenu::RegSinusoidal: type = StatCalculation::kSinusoidal, graphType = 18; break;
    default: break;
    }
    StatCalculation calculation;
    calculation.SetFileNameX("system", gStrTableXKey, true);
    calculation.SetFileNameY("system", gStrTableYKey, false);
    calculation.SetFileNameF(nullptr, nullptr, true, false);
    calculation.SetCalcType(type, true);
    // The second step runs only if the fit itself worked, and e keeps whichever error came first.
    int e = calculation.Calculation(true);
    if (e == 0)
        e = calculation.SetSystemMeomory();
    if (e != 0) {
        // The calculation's files have to be deleted on every way out, here and after the answer
        // has been read.
        calculation.DelAllOBCDfile();
        // The user sees either a full memory or the general statistics error 53, while the caller
        // gets the real code.
        ErrWin(e == kGdMemory ? kGdMemory : kGdStat, 0);
        return e;
    }
    CalcResression regression{};
    calculation.GetAnswer(&regression);
    calculation.DelAllOBCDfile();
    // The form a + b·x only changes the text; the fit is the same.
    if (type == StatCalculation::kLinear && GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1)
        graphType = 23;
    StatGraphData item;
    std::string text;
    if (DrawStatGraph::MakeFunction(graphType, &regression, &item)) {
        std::string code;
        IADiffCalcMisc::DispCodeToInCode(code, item.formula);
        text = ConvertToAscii(reinterpret_cast<const unsigned char*>(code.c_str())).Text();
    }
    // The old function goes only once the new one is stored.
    const int stored = IADiffCalcMcs::SaveString("system", gStrRegressionKey, text);
    if (stored) {
        ErrWin(IADiffCalcMisc::CheckMemoryError(stored), 0);
        return stored;
    }
    return 0;
}

void IADiffCalcGraphModule::ClearAllDerivative() {
    // An open table module clears its own lists, so that it does not go on showing deleted points;
    // without one the three variables are removed directly.
    if (IADiffCalcDerivativeModule* t = DerivativeTable())
        t->DelAllTable();
    else
        for (const char* key : {gStrTableXKey, gStrTableYKey, gStrTableKey})
            IADiffCalcMcs::RemoveKey(key);
    IADiffCalcMcs::RemoveKey(gStrDeterminedKey);
    IADiffCalcMcs::RemoveKey(gStrRegressionKey);
    CloseEvent(0, true, false, false);
    // Set before drawing, since the drawing decides by this mode whether pad and cursor appear.
    penMode = TraceMode;
    if (const int e = ExecuteDerivativeDrawGraph(false, true))
        ErrorClose(e);
    if (derivativeMenu) {
        KitMessage trace(SignalType(GdMenu::Trace));
        derivativeMenu->UpdateGraphMenu(trace, this);
        trace.source = this;
        derivativeMenu->UpdateGraphMenu(trace, this);
    }
}

// ---- handlers --------------------------------------------------------------------

unsigned short IADiffCalcGraphModule::OnMenuDerivative(const KitMessage& m) {
    const unsigned short id = GdCommand(m.type);
    // Only a full memory (4) and a break (1) close the window. Other codes, such as the -1 for a
    // prompt still showing, leave the graph as it is.
    auto report = [](int e) {
        if (e == kGdMemory || e == kGdBreak)
            ErrorClose(e);
    };
    switch (id) {
    case GdMenu::RegLinear:
    case GdMenu::RegQuad:
    case GdMenu::RegCubic:
    case GdMenu::RegSinusoidal:
        // Tested before the menu is updated, so a refused choice does not show as selected. Three
        // points are refused, four are enough.
        if (GdPoints() < kGdMinPoints) {
            ErrWin(kGdTooFew, 0);
            return 0;
        }
        if (derivativeMenu)
            derivativeMenu->UpdateRegressionMenu(m, this);
        // Redraws only after the new function is stored; on an error the picture stays as it was.
        if (SaveMCSRegression(m) == 0)
            RedrawAfterMenu();
        return 0;
    case GdMenu::Determ: {
        if (GdPoints() < kGdMinPoints) {
            ErrWin(kGdTooFew, 0);
            return 0;
        }
        unsigned short answer = 0;
        {
            // The block destroys the dialog before the graph is redrawn.
            IADiffCalcGraphDialog dialog(0);
            answer = dialog.Execute();
        }
        if (answer == kOk)
            RedrawAfterMenu();
        return 0;
    }
    case GdMenu::ClearRegression:
        IADiffCalcMcs::RemoveKey(gStrRegressionKey);
        RedrawAfterMenu();
        return 0;
    case GdMenu::ClearDetermined:
        IADiffCalcMcs::RemoveKey(gStrDeterminedKey);
        RedrawAfterMenu();
        return 0;
    case GdMenu::ClearAll:
        if (ClearAll() == kOk) {
            // The view window is reset first, then the pitch that depends on it, and only then
            // does ClearAllDerivative redraw with both.
            InitialViewWin();
            tool->SetGraphPitch();
            IADiffCalcMcs::RemoveKey(gStrCoordDxKey);
            IADiffCalcMcs::RemoveKey(gStrCoordExKey);
            ClearAllDerivative();
        }
        return 0;
    case GdMenu::Trace:
    case GdMenu::Pinch:
        if (derivativeMenu)
            derivativeMenu->UpdateGraphMenu(m, this);
        // Set ahead of the zoom call, whose redraw shows or hides pad and cursor by it.
        penMode = id == GdMenu::Trace ? TraceMode : PanWait;
        report(ExecuteDerivativeZoom(m, false));
        return 0;
    case GdMenu::ZoomBox: {
        if (derivativeMenu)
            derivativeMenu->UpdateGraphMenu(m, this);
        // Choosing the box zoom twice must not save BoxWait itself, or there would be no mode to
        // go back to after the zoom.
        if (penMode != BoxWait)
            savedMode = penMode;
        GdDrawing drawing(this);
        drawEngine->GraphPopCursor(false);
        closeAfterPanZoom = 0;
        GraphWindow::Message(m);
        closeAfterPanZoom = 1;
        return 0;
    }
    case GdMenu::ZoomIn:
    case GdMenu::ZoomOut: {
        if (derivativeMenu)
            derivativeMenu->UpdateGraphMenu(m, this);
        if (penMode != BoxWait)
            savedMode = penMode;
        const int e = ExecuteDerivativeZoom(m, false);
        if (e == kGdMemory || e == kGdBreak)
            ErrorClose(e);
        else if (savedMode == TraceMode || savedMode == PanWait)
            penMode = savedMode;
        return 0;
    }
    case GdMenu::ViewWindow: {
        const unsigned short answer = GraphWindow::Message(m);
        // A changed view window changes the column step, so the pitch is renewed after the base
        // class has answered.
        tool->SetGraphPitch();
        return answer;
    }
    default: return GraphWindow::Message(m);
    }
}

unsigned short IADiffCalcGraphModule::OnMouseDerivative(const KitMessage& m) {
    const int mode = penMode;
    switch (m.type) {
    case MsgPointerMove:
        if (mode == TraceMode)
            penCurrent = m.point;
        if (mode == Pinch) {
            GdDrawing drawing(this);
            return GraphWindow::Message(m);
        }
        return GraphWindow::Message(m);
    case MsgPointerDown: {
        GdDrawing drawing(this);
        if (mode == PanWait && drawEngine->coordRecord) {
            // The trace's x is noted before the drag can shift the window, and its column is
            // matched to it.
            savedTraceX = drawEngine->coordRecord->x;
            drawEngine->Xotoi(drawEngine->coordRecord->column, savedTraceX);
            return GraphWindow::Message(m);
        }
        if (mode == TraceMode) {
            penCurrent = m.point;
            const int c = clientRect.right - kGdPad + 1;
            const int t = clientRect.top;
            const int px = m.point.x, py = m.point.y;
            int e = 0;
            bool pad = false;
            // The edges are inclusive, and left and right are tested before the middle, so shared
            // columns go to the outer buttons. With the client's right edge at 319, c is 254: left
            // takes 254 to 276, Enter 277 to 297 and right 298 to 320.
            if (py >= t + 22 && py <= t + 22 + kGdButton) {
                if (px >= c && px <= c + kGdButton)
                    e = ExecuteDerivativeGButton(kGdLeft, true), pad = true;
                else if (px >= c + 44 && px <= c + 44 + kGdButton)
                    e = ExecuteDerivativeGButton(kGdRight, true), pad = true;
                else if (px >= c + 22 && px <= c + 22 + kGdButton)
                    e = ExecuteDerivativeGButton(kGdKeyEnter, true), pad = true;
            }
            // A tap on the pad ends here, so it cannot also start a drag or reach the base class.
            if (pad) {
                if (e == kGdMemory || e == kGdBreak)
                    ErrorClose(e);
                return 0;
            }
            if (drawEngine->coordRecord && bitmapWindow) {
                const int column = drawEngine->coordRecord->column + bitmapWindow->fullRect.left;
                // The grip reaches 6 pixels to the left of the trace and 12 to the right: at
                // column 100 a pen down from 94 to 112 starts the drag. The trace itself moves
                // only when the pen is lifted or leaves.
                if (px >= column - 6 && px <= column + 12) {
                    traceDragging = true;
                    return 0;
                }
            }
        }
        return GraphWindow::Message(m);
    }
    case MsgPointerUp:
    case MsgPointerExit: {
        GdDrawing drawing(this);
        if (mode == BoxDrag) {
            if (derivativeMenu) {
                KitMessage done(SignalType(GdMenu::ZoomBox), this, this);
                const unsigned short five = 5;
                std::memcpy(&done.raw, &five, sizeof five);
                derivativeMenu->UpdateGraphMenu(done, this);
            }
            const int e = ExecuteDerivativeZoom(m, true);
            if (e == kGdMemory || e == kGdBreak)
                ErrorClose(e);
            // Put back only after the zoom: while penMode is still BoxDrag, the redraw looks to
            // savedMode for pad and cursor.
            penMode = savedMode;
            return 0;
        }
        if (mode == TraceMode && traceDragging) {
            // When the pen leaves the window, the last position seen by a pointer move counts
            // instead.
            if (m.type == MsgPointerUp)
                penCurrent = m.point;
            if (drawEngine->coordRecord && bitmapWindow) {
                _COORD_* c = drawEngine->coordRecord;
                // The pen's column becomes an x, which is rounded; the column is then taken back
                // from the rounded x, so that the marker and the value shown agree.
                drawEngine->Xitoo(c->x, penCurrent.x - bitmapWindow->fullRect.left - 2);
                Cal_round_OBC(&c->x);
                drawEngine->Xotoi(c->column, c->x);
                const int e = ExecuteDerivativeGButton(0, true);
                if (e == kGdMemory || e == kGdBreak)
                    ErrorClose(e);
            }
            traceDragging = false;
            return 0;
        }
        // Break checking is off while the base class handles the release, and returns to its
        // former state when this scope ends.
        GdNoBreak noBreak;
        return GraphWindow::Message(m);
    }
    case MsgAltPointerUp: {
        GdDrawing drawing(this);
        return GraphWindow::Message(m);
    }
    default: return GraphWindow::Message(m);
    }
}

unsigned short IADiffCalcGraphModule::OnKeyDerivative(const KitMessage& m) {
    const unsigned short key = m.data;
    const int mode = penMode;
    switch (key) {
    // Swallowed here, so the base class never sees them in this kind of graph.
    case kGdUp:
    case kGdDown:
    case kGdKeyEsc: return 0;
    case kGdLeft:
    case kGdRight:
    case kGdKeyEnter:
        // While tracing, these keys do the same as the pad's buttons, Enter adding a point. In
        // other modes the base class gets them, except that an idle graph ignores them.
        if (mode == TraceMode) {
            const int e = ExecuteDerivativeGButton(key, true);
            if (e == kGdMemory || e == kGdBreak)
                ErrorClose(e);
            return 0;
        }
        return mode == Idle ? 0 : GraphWindow::Message(m);
    case kGdKeyPlus:
    case kGdKeyMinus: {
        if (mode == TraceMode)
            return GraphWindow::Message(m);
        if (mode != PanWait)
            return 0;
        // The zoom may change penMode, so the mode to return to is saved here and put back unless
        // an error closes the window.
        savedMode = PanWait;
        const bool in = key == kGdKeyPlus;
        // Built like the menu's own zoom signal, so that key and menu go the same way through
        // ExecuteDerivativeZoom.
        KitMessage zoom(SignalType(in ? GdMenu::ZoomIn : GdMenu::ZoomOut), this, nullptr,
                        in ? GdMenu::ZoomIn : GdMenu::ZoomOut);
        const int e = ExecuteDerivativeZoom(zoom, false);
        if (e == kGdMemory || e == kGdBreak)
            ErrorClose(e);
        else
            penMode = savedMode;
        return 0;
    }
    default: break;
    }
    const unsigned short answer = GraphWindow::Message(m);
    // Goes by the mode from before the key. The base class may have moved the trace, so its x is
    // saved again, and the pad is repainted with key 0, which starts no timer.
    if (mode == TraceMode && IsDrawableKey(static_cast<short>(key))) {
        if (drawEngine->coordRecord)
            savedTraceX = drawEngine->coordRecord->x;
        DrawGButton(0);
    }
    return answer;
}
