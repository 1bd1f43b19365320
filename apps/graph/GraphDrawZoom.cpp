// The Zoom menu's fixed changes of the view window (Auto, Original, Square,
// Round, Integer, Previous, Initialize and the Quick presets), the three
// presets programs use, and the hand shown while the graph is dragged.
#include <memory>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphPanCursor.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/graph/YViewWindowWiden.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitScreen.h"

using namespace graphbcd;

namespace {

bool IsIntegralCommand(int c) { return c == 3213 || c == 3216; }

// v rounded to the given significant digits; false when it cannot be.
bool RoundDigits(obcd& v, int digits) { return Cal_cintx_OBC(&v, digits + 1) == 0 && IsNumber(v); }

// The extent of one axis collected by the auto-range pass: the present
// width centred on a single value, or the collected range.
void FitAxis(obcd& min, obcd& max, const obcd& low, const obcd& high) {
    if (!IsNumber(low))
        return;
    if (Equal(low, high)) {
        const obcd d = Round(Div(Round(Sub(max, min)), Num(2)));
        max = Round(Add(low, d));
        min = Round(Sub(low, d));
    } else {
        min = low;
        max = high;
    }
}

} // namespace

int GraphDraw::AutoRangePass(_ViewWindow& w) {
    if (coordRecord) {
        integralCommand = IsIntegralCommand(coordRecord->command) ? coordRecord->command : 0;
        delete coordRecord;
    }
    coordRecord = new _COORD_{};
    CalcBusyDispON();
    KitScreen* screen = KitThing::Screen();
    if (screen && owner)
        screen->BeginDraw(owner);
    plotFlags = static_cast<uint16_t>(plotFlags | kPlotAutoRange);
    const int e = GraphDrawMain();
    plotFlags = static_cast<uint16_t>(plotFlags & ~kPlotAutoRange);
    if (screen && owner)
        screen->EndDraw();
    _COORD_ extent = *coordRecord;
    integralCommand = IsIntegralCommand(coordRecord->command) ? coordRecord->command : 0;
    delete coordRecord;
    coordRecord = nullptr;
    if (e != 0)
        return e;
    if (style & kStyleXLog) {
        extent.xmin = Log10(extent.xmin);
        extent.xmax = Log10(extent.xmax);
    }
    if (style & kStyleYLog) {
        extent.ymin = Log10(extent.ymin);
        extent.ymax = Log10(extent.ymax);
    }
    FitAxis(w.xmin, w.xmax, extent.xmin, extent.xmax);
    FitAxis(w.ymin, w.ymax, extent.ymin, extent.ymax);
    return 0;
}

int GraphDraw::Zoom(int code) {
    _ViewWindow w = viewWindow;
    GetVWin(w, 0);
    // What a successful zoom keeps as the previous window, taken before a
    // saved window brings its own log flags.
    const _ViewWindow leaving = viewWindow;
    const int leavingXLog = IsXLog(), leavingYLog = IsYLog();
    const uint16_t leavingStyle = style;
    const int width = clientWidth, height = clientHeight;

    auto takeSavedFlags = [&]() {
        uint16_t s = static_cast<uint16_t>(style & ~(kStyleXLog | kStyleYLog));
        if (IsXLog())
            s |= kStyleXLog;
        if (IsYLog())
            s |= kStyleYLog;
        style = s;
    };
    auto refuse = [&]() {
        SetXLog(leavingXLog);
        SetYLog(leavingYLog);
        style = leavingStyle;
        ErrWin(kErrInvalidRange, 0);
        return 1;
    };

    switch (code) {
    case 3039:
        if (int e = AutoRangePass(w)) {
            ErrWin(e, 0);
            return 0;
        }
        break;
    case 3040:
        if (GetOrigVWin(w) != 0)
            return 0;
        takeSavedFlags();
        break;
    case 3041: {
        obcd d = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(height)));
        d = Round(Mul(d, Num(width / 2)));
        const obcd c = Round(Div(Round(Add(w.xmax, w.xmin)), Num(2)));
        w.xmax = Round(Add(c, d));
        w.xmin = Round(Sub(c, d));
        break;
    }
    case 3042: {
        obcd cx = Div(Add(w.xmin, w.xmax), Num(2));
        obcd dx = w.xdot;
        obcd cy = Div(Add(w.ymin, w.ymax), Num(2));
        obcd dy = w.ydot;
        if (!RoundDigits(cx, 5) || !RoundDigits(dx, 2) || !RoundDigits(cy, 5) || !RoundDigits(dy, 2) ||
            IsZero(dx) || IsZero(dy))
            return refuse();
        dx = Mul(dx, Num(width / 2));
        dy = Mul(dy, Num(height / 2));
        w.xmin = Sub(cx, dx);
        w.xmax = Add(cx, dx);
        w.ymin = Sub(cy, dy);
        w.ymax = Add(cy, dy);
        break;
    }
    case 3043: {
        obcd cx = Add(Div(Add(w.xmax, w.xmin), Num(2)), Text("0.5"));
        obcd cy = Add(Div(Add(w.ymax, w.ymin), Num(2)), Text("0.5"));
        Cal_intg_OBC(&cx);
        Cal_intg_OBC(&cy);
        w.xmin = Sub(cx, Num(width / 2));
        w.xmax = Add(cx, Num(width / 2));
        w.ymin = Sub(cy, Num(height / 2));
        w.ymax = Add(cy, Num(height / 2));
        w.xscale = Num(10);
        w.yscale = Num(10);
        break;
    }
    case 3044:
        if (GetPreVWin(w) != 0)
            return 0;
        takeSavedFlags();
        break;
    default:
        // Initialize is sized for the half-height graph: the full-height
        // graph shows more rows at the same y step about the same centre.
        // The Quick presets keep their y range whatever the height.
        if ((code >= 3045 && code <= 3051) || code == kPresetDistribution) {
            QuickZoom(w, code);
            if (OwnerFullScreen() && (code == 3045 || code == kPresetDistribution))
                YViewWindowWiden(w, 0, 0, 1);
        }
        break;
    }

    // The dots follow the new ranges; a window the engine cannot draw is
    // refused whole.
    w.xdot = Round(Div(Round(Sub(w.xmax, w.xmin)), Num(width)));
    const obcd t = Div(Sub(w.ymax, w.ymin), Num(height));
    w.ydot = Round(t);
    if (IsZero(t) || !IsNumber(t) || RangeCheck(w) != 0)
        return refuse();
    gbPreVWindow = leaving;
    gbPreXLog = leavingXLog;
    gbPreYLog = leavingYLog;
    gbbPre = 1;
    SetVWin(w);
    return GraphCls(1, 1, nullptr);
}

namespace {

void PresetRange(GraphDraw& g, int code) {
    _ViewWindow w = g.viewWindow;
    QuickZoom(w, code);
    InitRangeSub(w);
    StoreVWin(w);
}

} // namespace

void GraphDraw::InitRange() { PresetRange(*this, kPresetInitial); }
void GraphDraw::TrigRange() { PresetRange(*this, kPresetTrig); }
void GraphDraw::StdRange() { PresetRange(*this, kPresetStandard); }

void GraphDraw::GraphDispPanCursor(KitPoint p) {
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (!panCursor) {
        panCursor = new GraphPanCursor(0, 0);
        if (bitmap)
            bitmap->Add(panCursor, 0);
    }
    const int w = panCursor->width, h = panCursor->height;
    panCursor->Resize(KitRect(static_cast<short>(p.x - w / 2), static_cast<short>(p.y - h / 2),
                              static_cast<short>(p.x + w / 2), static_cast<short>(p.y + h / 2)));
}

void GraphDraw::GraphPopPanCursor() {
    if (!panCursor)
        return;
    if (panCursor->parent)
        panCursor->parent->Destroy(panCursor);
    else
        delete panCursor;
    panCursor = nullptr;
}
