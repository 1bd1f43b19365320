// View changes: box zoom, zoom, scaling and pan store a checked new view
// window (keeping the one they replace as the previous window) and redraw
// through GraphCls, the one clear-and-redraw path of the engine.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphTableHooks.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/BcdReals.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDBitmap.h"

using namespace graphbcd;

namespace {

// Above the magnitude limit, or not a number at all.
bool outOfRange(const obcd& v) { return !IsNumber(v) || Exponent(v) > 997; }

// Does nothing without both a queue and a window, so a null owner is acceptable.
void purgeMessages(KitThing* window) {
    if (KitMessageQueue* q = KitThing::MessageQueue(); q && window)
        q->Purge(window);
}

} // namespace

// Expects the engine's form, with exponents on logarithmic axes, and reads the log flags from
// style, which must therefore be up to date.
int GraphDraw::RangeCheck(const _ViewWindow& w) {
    for (const obcd* v : {&w.tstep, &w.tmax, &w.tmin, &w.xdot, &w.xmax, &w.xmin, &w.ydot, &w.ymax, &w.ymin})
        if (outOfRange(*v))
            return kErrViewWindowRange;
    const bool xLog = style & kStyleXLog;
    const bool yLog = style & kStyleYLog;
    // The scale of a logarithmic axis is a tick code and may be an error value, so only linear
    // scales are checked.
    if ((!xLog && outOfRange(w.xscale)) || (!yLog && outOfRange(w.yscale)))
        return kErrViewWindowRange;
    if (!IsPositive(w.xdot) || !IsPositive(w.ydot) || IsZero(w.tstep))
        return kErrMaxBelowMin;
    // An exponent can be a small number and still be too large as a power: a bound of 998 passes
    // the first loop, but 10^998 is above the limit.
    if (xLog && (outOfRange(Exp10(w.xmin)) || outOfRange(Exp10(w.xmax))))
        return kErrViewWindowRange;
    if (yLog && (outOfRange(Exp10(w.ymin)) || outOfRange(Exp10(w.ymax))))
        return kErrViewWindowRange;
    return 0;
}

// Saves the engine's current window, so it has to run before GraphCls loads the new one over it.
void GraphDraw::KeepPrevious() { SetPreVWin(viewWindow); }

// Returns 0 when the graph was drawn and 1 otherwise. On an ordinary failure the whole draw list
// is deleted, and outError is written only when showErrors is 0.
int GraphDraw::GraphCls(int prepare, int showErrors, int* outError) {
    if (IsUndefined()) {
        const int fitted = GraphAutoZoom(owner, nullptr);
        if (owner)
            owner->UpdateMenu();
        // No window could be fitted: the graphs are dropped, the initial preset is stored with
        // linear axes, and the caller gets 1 with no error window and outError untouched.
        if (fitted != 0) {
            DeleteAllGraph();
            _ViewWindow w{};
            QuickZoom(w, kPresetInitial);
            InitRangeSub(w);
            StoreVWin(w);
            SetXLog(0);
            SetYLog(0);
            SetUndefined(0);
            return 1;
        }
    }
    // The angle unit and style are refreshed before loading and drawing, since the setup may have
    // changed since the last redraw.
    angleUnit = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_ANGLE));
    style = Set_wStyle();
    inequalityMode = 0;
    // Drawing uses the full-height geometry whatever the owner's size; the second GetVWin below
    // returns to the geometry of the visible area.
    int error = GetVWin(viewWindow, 1);
    if (!error && prepare)
        error = SetScreen();
    if (!error) {
        if (count > 0) {
            GraphBitmapWindow* bitmap = BitmapWindow();
            if (bitmap && !(plotFlags & kPlotOffscreenOnly))
                bitmap->DispBitmap();
            error = GraphDrawMain();
            if (error || removeCoordBox)
                DeleteCoordBox();
        }
    }
    if (!error) {
        if (owner) {
            owner->topText = QDString();
            if (!(plotFlags & kPlotOffscreenOnly)) {
                if (KitScreen* screen = KitThing::Screen()) {
                    screen->Invalidate(owner->fullRect);
                    screen->BeginDraw(owner);
                    owner->Draw();
                    screen->EndDraw();
                }
            }
        }
        GetVWin(viewWindow, 0);
        if (owner)
            owner->DrawIntersection();
        return 0;
    }
    // Messages waiting for the owner are dropped on both sides of the error report, so that none
    // queued before or during it is handled afterwards.
    purgeMessages(owner);
    if (showErrors)
        ErrWin(error, 0);
    else if (outError)
        *outError = error;
    purgeMessages(owner);
    GraphPopLeadingCursor();
    DeleteAllGraph();
    return 1;
}

// Takes two opposite corners in pixels, in either order, and sorts them in the caller's rectangle.
// A box without width or height changes nothing and returns 0.
int GraphDraw::BoxZoom(KitRect& r) {
    _ViewWindow w = viewWindow;
    // Besides loading the window, this sets the client size for the visible area, which the dots
    // below divide by.
    GetVWin(w, 0);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top == r.bottom || r.left == r.right)
        return 0;
    const _ViewWindow saved = viewWindow;
    // The pixel conversions run with the fitted window in place. They write to w, a separate copy,
    // so the first new bound does not disturb the conversion of the next.
    viewWindow = w;
    Xitoo(w.xmin, r.left);
    Xitoo(w.xmax, r.right);
    // Pixel rows grow downwards, so the bottom edge gives ymin.
    Yitoo(w.ymin, r.bottom);
    Yitoo(w.ymax, r.top);
    viewWindow = saved;
    // The converted values are real coordinates, while the range check and SetVWin expect
    // exponents on a logarithmic axis.
    if (style & kStyleXLog) {
        w.xmin = Log10(w.xmin);
        w.xmax = Log10(w.xmax);
    }
    if (style & kStyleYLog) {
        w.ymin = Log10(w.ymin);
        w.ymax = Log10(w.ymax);
    }
    w.xdot = Round(Div(Round(Sub(w.xmax, w.xmin)), Num(clientWidth)));
    w.ydot = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(clientHeight)));
    if (int rc = RangeCheck(w)) {
        ErrWin(rc, 0);
        return 1;
    }
    // Reached only after the check, so a refused box leaves both the stored and the previous
    // window alone.
    KeepPrevious();
    SetVWin(w);
    return GraphCls(1, 1, nullptr);
}

int GraphDraw::Zoom(const obcd& kx, const obcd& ky) {
    _ViewWindow w = viewWindow;
    GetVWin(w, 0);
    // Scales about the centre: -4 to 4 with k = 0.5 has centre 0 and half width 4, giving -2 to 2.
    // Factors below 1 zoom in.
    auto scale = [](obcd& min, obcd& max, const obcd& k) {
        const obcd c = Round(Div(Round(Add(max, min)), Num(2)));
        const obcd h = Round(Mul(Round(Div(Round(Sub(max, min)), Num(2))), k));
        min = Round(Sub(c, h));
        max = Round(Add(c, h));
    };
    scale(w.xmin, w.xmax, kx);
    scale(w.ymin, w.ymax, ky);
    w.xdot = Round(Div(Round(Sub(w.xmax, w.xmin)), Num(clientWidth)));
    w.ydot = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(clientHeight)));
    if (int rc = RangeCheck(w)) {
        ErrWin(rc, 0);
        return 1;
    }
    KeepPrevious();
    SetVWin(w);
    return GraphCls(1, 1, nullptr);
}

// Magnifies by kx and ky about a pixel that keeps its place on the screen; here factors above 1
// zoom in, so the ranges are multiplied by their inverses.
int GraphDraw::Scaling(obcd kx, obcd ky, KitPoint point, int keepPrevious) {
    const _ViewWindow saved = viewWindow;
    _ViewWindow stored = viewWindow;
    GetVWin(stored, 0);
    _ViewWindow w = stored;
    viewWindow = w;
    const obcd gx = Div(Num(1), kx);
    const obcd gy = Div(Num(1), ky);
    obcd cx, cy;
    Xitoo(cx, point.x);
    Yitoo(cy, point.y);
    if (style & kStyleXLog)
        cx = Log10(cx);
    if (style & kStyleYLog)
        cy = Log10(cy);
    auto scale = [](obcd& min, obcd& max, obcd& dot, const obcd& c, const obcd& g) {
        // The width is taken before min is overwritten. From 0 to 10 with c = 2 and g = 0.5, the
        // width is 5, min is 1 and max is 6, so c stays one fifth of the way along.
        const obcd width = Round(Mul(Sub(max, min), g));
        min = Add(c, Round(Mul(Sub(min, c), g)));
        max = Add(min, width);
        dot = Round(Mul(dot, g));
    };
    scale(w.xmin, w.xmax, w.xdot, cx, gx);
    scale(w.ymin, w.ymax, w.ydot, cy, gy);
    // A window out of range is replaced by the present one without an error, and the redraw still
    // takes place.
    if (RangeCheck(w) != 0)
        w = stored;
    // Restored before KeepPrevious, which saves this member.
    viewWindow = saved;
    if (!keepPrevious)
        KeepPrevious();
    SetVWin(w);
    return GraphCls(1, 1, nullptr);
}

// Moves both ends of an axis by the same pixel count times its dot, so the width stays: dy = 10
// with a y dot of 0.1 adds 1 to ymin and ymax. A refused pan returns its code without an error
// window.
int GraphDraw::Pan(int16_t dx, int16_t dy, int redraw) {
    _ViewWindow w = viewWindow;
    GetVWin(w, 0);
    obcd d = Round(Mul(Num(dy), w.ydot));
    w.ymin = Round(Add(w.ymin, d));
    w.ymax = Round(Add(w.ymax, d));
    d = Round(Mul(Num(dx), w.xdot));
    w.xmin = Round(Add(w.xmin, d));
    w.xmax = Round(Add(w.xmax, d));
    if (int rc = RangeCheck(w))
        return rc;
    KeepPrevious();
    SetVWin(w);
    if (redraw) {
        int error = 0;
        GraphCls(1, 0, &error);
        return error;
    }
    // Without a redraw the member holds the stored form, with real bounds on logarithmic axes,
    // until the next GetVWin fits it.
    LoadVWin(viewWindow);
    return 0;
}

int GraphDraw::ClearScreen() {
    style = Set_wStyle();
    GraphBitmapWindow* bitmap = BitmapWindow();
    // If the window cannot be used, the bitmap is only cleared; otherwise the axes are set up at
    // full height before the visible geometry returns.
    if (GetVWin(viewWindow, 1) != 0) {
        if (bitmap)
            bitmap->ClearBitmap();
    } else {
        if (axesDrawn)
            SetScreen();
        GetVWin(viewWindow, 0);
    }
    DeleteShiki();
    if (owner) {
        owner->topText = QDString();
        if (KitScreen* screen = KitThing::Screen()) {
            screen->Invalidate(owner->fullRect);
            screen->BeginDraw(owner);
            owner->Draw();
            screen->EndDraw();
        }
    }
    return 0;
}

void GraphDraw::DeleteCoordBox() {
    if (!owner)
        return;
    KitScreen* screen = KitThing::Screen();
    if (screen)
        screen->BeginDraw(owner);
    // The loop takes each field by reference, so the owner's pointer is nulled after deletion and
    // a second call finds nothing to free. A field with a parent is destroyed through it.
    for (KitThing*& field : owner->coordFields) {
        if (field && field->parent)
            field->parent->Destroy(field);
        else
            delete field;
        field = nullptr;
    }
    owner->promptShown = 0;
    owner->secondPromptShown = 0;
    if (screen)
        screen->EndDraw();
}

int GraphDraw::FloatToObcd(obcd& out, float v) {
    char text[64];
    // Six decimals are kept, so 0.1234567 becomes 0.123457 and magnitudes under 0.0000005 become
    // zero. The largest float needs fewer than 64 characters.
    std::snprintf(text, sizeof text, "%f", static_cast<double>(v));
    out = real_from_string(text);
    return 0;
}

int GraphDraw::RatioConvert(obcd& outX, obcd& outY, float x, float y) {
    FloatToObcd(outX, x);
    FloatToObcd(outY, y);
    return 0;
}

bool ReadIntoBitmap(KitThing* window, KitBitmap* target, const char* name, const char* folder, unsigned char mode) {
    KitScreen* screen = KitThing::Screen();
    if (!screen || !target)
        return false;
    QDBitmap picture;
    // The picture is read before drawing begins, so a failed read leaves no BeginDraw without its
    // EndDraw.
    if (!picture.MCSRead(name, folder) || !picture.bitmap)
        return false;
    screen->BeginDraw(window, target);
    screen->Bitmap(window, KitPoint(0, 0), picture.bitmap, 0, mode);
    screen->EndDraw(target);
    return true;
}
