// Loading and storing of the engine's view window and the graph-area
// geometry.
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/graph/YViewWindowWiden.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"

using namespace graphbcd;

namespace {

// The range is too small for the precision: min plus one scale step is max.
bool rangeBelowPrecision(const obcd& min, const obcd& max, const obcd& scale, const obcd& range) {
    // Exponents are compared rather than values: with a range of exponent 0, the test goes further
    // only when both ends have exponent 13 or more. An end nearer zero leaves enough digits for
    // the range, so the answer is false at once.
    const int e = Exponent(range);
    if (Exponent(max) < e + 13 || Exponent(min) < e + 13)
        return false;
    return Equal(Round(Add(min, scale)), max);
}

// The tick-mode code of a logarithmic axis of d decades over half pixels.
obcd logTickCode(const obcd& d, int half) {
    // With half at 150, 19 decades give 1, 20 to 149 decades give -1, and 150 or more give the
    // error value, which is stored as the scale rather than returned as an error.
    if (Less(d, Num(20)))
        return Num(1);
    if (Less(d, Num(half)))
        return Num(-1);
    return ErrorValue(3);
}

// Called once a dot has turned out not to be positive. If min is still below max, the range itself
// is at fault; equal ends count as max below min.
int dotError(const obcd& min, const obcd& max) {
    return Less(min, max) ? kErrViewWindowRange : kErrMaxBelowMin;
}

} // namespace

// Or-ing with 1 and then taking 1 away makes the width even, so half of it is a whole number of
// pixels. With X = 320 the width is 308, left is 2 and right is 310, so right minus left equals
// the width.
void GraphDraw::InitClient(int fullScreen) {
    const int X = KIT_VIRTUAL_XSIZE;
    const int Y = KIT_VIRTUAL_YSIZE;
    clientRight = static_cast<int16_t>(X - 10);
    clientLeft = static_cast<int16_t>(X - ((X - 11) | 1) - 9);
    clientWidth = static_cast<int16_t>(((X - 11) | 1) - 1);
    clientTop = static_cast<int16_t>(Y - ((Y - 128) | 1) - 127);
    if (fullScreen || OwnerFullScreen())
        clientBottom = static_cast<int16_t>(Y - 128);
    else
        clientBottom = static_cast<int16_t>(GraphHalfBottomRow());
    clientHeight = static_cast<int16_t>(clientBottom - clientTop);
}

// Works on a copy, so the caller's window stays as it was when loading or fitting fails.
int GraphDraw::GetVWin(_ViewWindow& out, int fullScreen) {
    _ViewWindow r = out;
    if (int rc = LoadVWin(r))
        return rc;
    return FitVWin(r, out, fullScreen);
}

int GraphDraw::FitVWin(_ViewWindow r, _ViewWindow& out, int fullScreen) {
    const bool xLog = IsXLog() != 0;
    const bool yLog = IsYLog() != 0;
    // Checked before Log10 is taken below, which needs positive bounds.
    if (xLog && (!IsPositive(r.xmin) || !IsPositive(r.xmax)))
        return kErrLogNotPositive;
    if (yLog && (!IsPositive(r.ymin) || !IsPositive(r.ymax)))
        return kErrLogNotPositive;
    if (!xLog && IsNegative(r.xscale))
        return kErrNegativeScale;
    if (!yLog && IsNegative(r.yscale))
        return kErrNegativeScale;
    if (IsZero(r.tstep))
        return kErrInvalidViewWindow;

    // Must run before the dots are computed, as they divide by the client size set here. The
    // client fields stay changed even if a later check fails.
    InitClient(fullScreen);

    // From here a logarithmic axis holds exponents: bounds 1 and 1000 become 0 and 3, and the dot
    // is in decades per pixel.
    if (xLog) {
        r.xmin = Log10(r.xmin);
        r.xmax = Log10(r.xmax);
    }
    obcd range = Round(Sub(r.xmax, r.xmin));
    r.xdot = Round(Div(range, Num(clientWidth)));
    if (!IsPositive(r.xdot))
        return dotError(r.xmin, r.xmax);
    if (rangeBelowPrecision(r.xmin, r.xmax, r.xscale, range))
        return kErrInvalidRange;

    if (yLog) {
        r.ymin = Log10(r.ymin);
        r.ymax = Log10(r.ymax);
    }
    range = Round(Sub(r.ymax, r.ymin));
    // The y step is that of the half-height graph even in full screen; the widening below then
    // adjusts the y range for the taller area.
    r.ydot = Round(Div(range, Num(GraphHalfClientHeight())));
    if (!IsPositive(r.ydot))
        return dotError(r.ymin, r.ymax);
    if (rangeBelowPrecision(r.ymin, r.ymax, r.yscale, range))
        return kErrInvalidRange;

    if (fullScreen || OwnerFullScreen())
        YViewWindowWiden(r, 0, 0, 1);

    if (xLog)
        r.xscale = logTickCode(Round(Sub(r.xmax, r.xmin)), clientWidth / 2);
    if (yLog) {
        // Taken after the widening, so the code reflects the decades really shown.
        r.yscale = logTickCode(Round(Sub(r.ymax, r.ymin)), clientHeight / 2);
        // Widened exponents can lie beyond what a power of ten can represent, so both ends are
        // converted back as a test.
        if (!IsPositive(Exp10(r.ymin)) || !IsPositive(Exp10(r.ymax)))
            return kErrInvalidViewWindow;
    }
    if (!IsPositive(r.xdot))
        return Less(r.xmin, r.xmax) ? kErrInvalidViewWindow : kErrMaxBelowMin;
    if (!IsPositive(r.ydot))
        return Less(r.ymin, r.ymax) ? kErrInvalidViewWindow : kErrMaxBelowMin;

    // The step must run from tmin towards tmax: with tmin 0, tmax 6 and tstep -0.1, the step
    // becomes 0.1.
    if ((Less(r.tmax, r.tmin) && IsPositive(r.tstep)) || (Less(r.tmin, r.tmax) && IsNegative(r.tstep)))
        r.tstep = Sub(Num(0), r.tstep);
    out = r;
    return 0;
}

// Takes a window in the engine's form, with exponents on logarithmic axes, and turns the caller's
// copy into the stored form in place.
int GraphDraw::SetVWin(_ViewWindow& w) {
    if (OwnerFullScreen())
        YViewWindowWiden(w, 0, 1, 1);
    if (IsXLog()) {
        w.xmin = Exp10(w.xmin);
        w.xmax = Exp10(w.xmax);
        // On a logarithmic axis the engine's scale is a tick code and its dot counts decades, so
        // the stored values are read back and written again unchanged.
        ReadSystemRealData(ViewWindowRealName(2), &w.xscale);
        ReadSystemRealData(ViewWindowRealName(3), &w.xdot);
    }
    if (IsYLog()) {
        w.ymin = Exp10(w.ymin);
        w.ymax = Exp10(w.ymax);
        ReadSystemRealData(ViewWindowRealName(6), &w.yscale);
        ReadSystemRealData(ViewWindowRealName(7), &w.ydot);
    }
    StoreVWin(w);
    return 0;
}
