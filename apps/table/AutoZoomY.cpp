/*
 * Fits a y range to a function by evaluating it once per pixel column across the x range.
 * AutoZoomY compiles the text, takes each x from XAt, and lets AutoZoomCalc gather the lowest and
 * highest values before it sets ymin, ymax, ydot and yscale. XY, Xitoo and Yotoi convert between
 * graph values and screen positions.
 */
#include "apps/table/AutoZoomY.h"

#include <cmath>
#include <cstdlib>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/ViewWindow.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/GraphEval.h"
#include "toolkit/kit/KitGlobals.h"

using namespace graphbcd;

namespace {

// The left column of the graph area (2 on the upright screen).
int LeftColumn() {
    // For an even width of 320 this is 320 - 309 - 9 = 2; an odd width gives 1.
    const int w = KIT_VIRTUAL_XSIZE;
    return w - ((w - 11) | 1) - 9;
}

bool Fits(obcd v) { return Check1e98(v) == 0; }

// The x of the pixel offset k from the left column, small values near zero
// made exactly zero.
obcd XAt(int k, const _ViewWindow& w) {
    obcd x = Round(Add(Round(Mul(Num(k), w.xdot)), w.xmin));
    GraphDraw::Hosei0(x, w.xdot);
    return x;
}

} // namespace

int XY(obcd& y, const obcd& x, const unsigned char* flat) {
    // graph_calc reads the argument from y and writes the result over it.
    y = x;
    int e = graph_calc(flat, "x", &y, 0, 0);
    if (Graph_convert_error(e, y) != 0) {
        y = ErrorValue(static_cast<uint16_t>(e));
        return e;
    }
    Graph_convert_OBC(y);
    return 0;
}

void Xitoo(obcd& x, int column, const _ViewWindow& w) { x = XAt(column - LeftColumn(), w); }

unsigned Yotoi(int& row, const obcd& y, const _ViewWindow& w, int full) {
    obcd t = Round(Div(Sub(y, w.ymin), w.ydot));
    if (!IsNumber(t))
        return kYotoiNotANumber;
    // Huge values are sorted out by exponent before the conversion. Exponent 9 still allows 9e9,
    // beyond an int, hence the second check. These early returns leave row untouched.
    if (Exponent(t) > 9)
        return IsNegative(t) ? kYotoiBelow : kYotoiAbove;
    const double d = std::nearbyint(NormalOBCDToDouble_(&t));
    if (d < -2147483648.0 || d > 2147483647.0)
        return d < 0 ? kYotoiBelow : kYotoiAbove;
    const int bottom = full ? GraphFullBottomRow() : GraphHalfBottomRow();
    row = bottom - static_cast<int>(d);
    if (row > bottom)
        return kYotoiBelow;
    if (row < GraphClientTopRow())
        return kYotoiAbove;
    return 0;
}

void AutoZoomCalc(const obcd&, const obcd& y, unsigned flags, obcd& min, obcd& max) {
    if ((flags & kYotoiNotANumber) || !Fits(y))
        return;
    // An error value in max means no sample yet, so the first one sets both ends.
    if (IsError(max)) {
        min = max = y;
    } else if (Less(max, y)) {
        max = y;
    } else if (Less(y, min)) {
        min = y;
    }
}

int AutoZoomY(const char* function, _ViewWindow& w) {
    const int full = IsGraphFullScreen();
    obcd min = ErrorValue(3), max = ErrorValue(3);
    int code = 0;
    unsigned char* flat = extern_str_to_flat(function ? function : "", std::malloc, &code);
    if (!flat)
        return code ? code : 2;
    const int steps = GraphClientWidth();
    // The end is included, so the last sample falls on xmax when xdot is the x range divided by
    // the width.
    for (int k = 0; k <= steps; ++k) {
        const obcd x = XAt(k, w);
        obcd y = x;
        const int e = graph_calc(flat, "x", &y, 0, 0);
        if (Graph_convert_error(e, y) != 0) {
            std::free(flat);
            return e;
        }
        Graph_convert_OBC(y);
        if (!Fits(x) || !Fits(y))
            continue;
        int row = 0;
        AutoZoomCalc(x, y, Yotoi(row, y, w, full), min, max);
    }
    std::free(flat);
    if (!IsError(max)) {
        // A constant keeps the old height: y = 5 in a window from -3 to 3 gives 2 to 8. Otherwise
        // an eighth is added at both ends, so 0 to 8 becomes -1 to 9.
        if (Equal(min, max)) {
            const obcd h = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(2)));
            w.ymax = Round(Add(min, h));
            w.ymin = Round(Sub(min, h));
        } else {
            const obcd margin = Div(Sub(max, min), Num(8));
            w.ymin = Sub(min, margin);
            w.ymax = Add(max, margin);
        }
    }
    // w already holds the new ymin and ymax here, so a caller must not store it after an error.
    if (!Fits(w.ymin) || !Fits(w.ymax))
        return kErrViewWindowRange;
    w.ydot = Div(Sub(w.ymax, w.ymin), Num(full ? GraphFullClientHeight() : GraphHalfClientHeight()));
    const int e = Exponent(w.ydot);
    const bool small = Less(Div(w.ydot, Exp10(Num(e))), Num(3));
    w.yscale = Exp10(Num(small ? e + 1 : e + 2));
    return 0;
}
