// The one entry of the drawing passes: the order of the items of the draw
// list, one after the other or all at once, each kind handed to its pass,
// and the auto-range pass that only collects the extent of the curves.
#include <cstdlib>
#include <cstring>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCurvePass.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphWindowState.h"
#include "cas/kernel/CasStrings.h"
#include "runtime/SystemState.h"
#include "system/SystemReals.h"

using namespace graphpass;

namespace {

// The view window's range of one axis, in linear values.
void widenByAxis(GraphDraw& g, bool xAxis) {
    using namespace graphbcd;
    obcd lo = xAxis ? g.viewWindow.xmin : g.viewWindow.ymin;
    obcd hi = xAxis ? g.viewWindow.xmax : g.viewWindow.ymax;
    // On a logarithmic axis the view window holds exponents, so both ends are raised to powers of
    // ten first: a range of -1 to 3 is handed on as 0.1 to 1000.
    if (g.style & (xAxis ? kStyleXLog : kStyleYLog)) {
        lo = Exp10(lo);
        hi = Exp10(hi);
    }
    // Each end goes in as a point with one coordinate undefined, so that it carries a value for
    // the chosen axis alone.
    if (xAxis) {
        AutoZoomCalc(g, lo, Undefined(), 4096);
        AutoZoomCalc(g, hi, Undefined(), 4096);
    } else {
        AutoZoomCalc(g, Undefined(), lo, 8192);
        AutoZoomCalc(g, Undefined(), hi, 8192);
    }
}

// A sequence item drawn as the curve y = f(x) of its recursion: the term
// of the sequence it stands for becomes x for the time of the drawing.
int drawSequenceItem(GraphDraw& g, int index) {
    GraphFunction& f = *g.items[index];
    // The lookup comes before the text is touched, so a failure here needs no restoring; it takes
    // the formula line away and returns error 52.
    const int which = Sequencefindselectnumber(index);
    if (which == -1) {
        g.DeleteShiki();
        return 52;
    }
    // The copy needs no spare room: both substitutions put one byte in place of a longer token
    // (three bytes to "x", two bytes to "*"), so the text can only shrink.
    const size_t n = std::strlen(f.text ? f.text : "") + 1;
    char* saved = f.text;
    char* work = static_cast<char*>(std::malloc(n));
    if (!work) return 4;
    std::memcpy(work, saved ? saved : "", n);
    char token[4] = {which == 1 ? 'b' : which == 2 ? 'c' : 'a', '\xEC', '\xFE', 0};
    str_subst(work, token, "x", static_cast<int>(n));
    str_subst(work, "\xEE\x92", "*", static_cast<int>(n));
    // The item borrows the work copy while it is drawn. Its own text must be back in place before
    // the copy is freed, or the item would keep a dangling pointer; there is no return between the
    // two steps for that reason.
    f.text = work;
    const int savedCount = f.listCount;
    f.listCount = 1;
    const int e = g.GraphDrawSingleY(index, 1, f.colour);
    f.listCount = savedCount;
    f.text = saved;
    std::free(work);
    return e;
}

bool derivativeWindow(const GraphDraw& g) {
    return g.owner && g.owner->windowTypeByte == 0xFF && g.owner->derivative == 1;
}

bool statisticsWindow(const GraphDraw& g) { return g.owner && g.owner->IsStatGraph(); }

// One curve item, element by element; a list element that has no x is
// tried as a parametric or polar curve and then as x=f(y).
int drawCurveItem(GraphDraw& g, int index, bool derivative) {
    // Element numbers start at 1, also for a single curve. A list without elements counts as drawn
    // and returns 0, and the first error ends the loop.
    GraphFunction& f = *g.items[index];
    const bool list = (f.kindFlags & GK_LIST) != 0;
    int n = 1;
    if (list) {
        n = f.listCount;
        if (n < 1) return 0;
    } else {
        f.listCount = 1;
    }
    enum Stage { None, OfX, OfT, OfY };
    for (int i = 1; i <= n; ++i) {
        uint16_t colour = f.colour;
        if (list) {
            g.SetListColor(index, i);
            colour = g.loopColour;
        }
        // If several kind bits are set, GK_X wins over GK_T, and GK_T over GK_Y. With none of them
        // the element is passed over without an error.
        Stage stage = (f.kindFlags & GK_X) ? OfX : (f.kindFlags & GK_T) ? OfT : (f.kindFlags & GK_Y) ? OfY : None;
        bool retried = false;
        int e = 0;
        if (stage == OfX) {
            if (derivative && !list) {
                // The derivative application draws its tangent (item 1) on
                // the tangent layer, the others only while asked to.
                if (index == 1) {
                    // Tangent mode and plot target are switched for this one call and put back
                    // before e is looked at, so a failed tangent does not leave the later items
                    // drawing to target 6.
                    const uint8_t savedTangent = g.tangentMode;
                    const int savedTarget = g.plotTarget;
                    g.tangentMode = 1;
                    g.plotTarget = 6;
                    e = g.GraphDrawSingleY(index, i, g.items[1]->colour);
                    g.tangentMode = savedTangent;
                    g.plotTarget = savedTarget;
                } else if (g.drawOtherItems) {
                    e = g.GraphDrawSingleY(index, i, colour);
                }
                stage = None;
            } else {
                e = g.GraphDrawSingleY(index, i, colour);
                // Error 65 says that the text does not use the variable asked for. For a list
                // element it is not final: the kind becomes 0x2408 and the T stage below runs, and
                // another 65 there changes it to 0x2208 for the x=f(y) stage, whose error is then
                // returned as it is. A single curve returns its 65 at once.
                if (e == 65 && list) {
                    f.kindFlags = 0x2408;
                    retried = true;
                    stage = OfT;
                } else {
                    stage = None;
                }
            }
        }
        if (stage == OfT) {
            e = g.GraphDrawSingleT0(index, i, colour);
            if (e == 65 && list) {
                f.kindFlags = 0x2208;
                retried = true;
                stage = OfY;
            } else {
                stage = None;
            }
        }
        if (stage == OfY) e = g.GraphDrawSingleX(index, i, colour);
        // The next element has to start again from y=f(x), so a retried item gets 0x2108 back.
        // This stands before the error return so that a failure does not leave the retry kind in
        // the item.
        if (retried) f.kindFlags = 0x2108;
        if (e) return e;
    }
    return 0;
}

} // namespace

int GraphDraw::GraphDrawMain() {
    CalcBusyDispON();
    // Empties the point pool and the headers of the items together; points left from an earlier
    // pass would otherwise share pool space with the new ones.
    InitGraphAlloc();
    int total = 0;
    // Leaving here is possible without cleanup because style and the break check have not been
    // changed yet.
    if (int e = ListGraph(total)) return e;

    const bool autoRange = (plotFlags & kPlotAutoRange) != 0;
    const uint16_t savedStyle = style;
    // The extent starts as an error value, not as zero, so that the origin is not taken for a
    // point of a curve. Clearing the simultaneous bit sends this pass through the item loop below,
    // where the window's range is added too; the caller's style comes back at the end.
    if (autoRange) {
        if (coordRecord) {
            const obcd none = graphbcd::ErrorValue(3);
            coordRecord->xmin = coordRecord->xmax = coordRecord->ymin = coordRecord->ymax = none;
        }
        style = static_cast<uint16_t>(style & ~(kStyleGraphFunction | kStyleSimultaneous));
    }
    const bool statistics = statisticsWindow(*this);
    unsigned char breakState = 0;
    // The earlier break state is kept and handed back after drawing. Errors below travel in e
    // instead of returning, so that this and the style are restored on failure as well.
    if (statistics) breakState = BreakCheckDisableSetAndState(1);
    const bool derivative = derivativeWindow(*this);
    inequalityMode = 0;

    int e = 0;
    if (style & kStyleSimultaneous) {
        e = GraphDrawSimulY(0, GK_DATA);
        if (e == 0) e = GraphDrawSimulPlot();
        if (e == 0) e = GraphDrawSimulT0(GK_DATA);
        if (e == 0) e = GraphDrawSimulX(GK_DATA);
        if (e == 0) e = GraphDrawSimulShade();
    } else {
        for (int i = 0; i < count && e == 0; ++i) {
            GraphFunction* f = items[i];
            if (!f || f->hidden) continue;
            stripEndReached = 0;
            if ((style & kStyleGraphFunction) && !(plotFlags & kPlotOffscreenOnly) && !statistics && !silentPass) {
                DeleteShiki();
                ShikiDisp(i);
            }
            // The order of the tests matters for an item with several kind bits: data comes before
            // web, web before shade, and what remains is drawn as a curve.
            if (f->kindFlags & GK_DATA) {
                e = GraphDrawSinglePlot(i, f->colour);
            } else if (f->kindFlags & GK_WEB) {
                e = drawSequenceItem(*this, i);
            } else if (f->kindFlags & GK_SHADE) {
                e = GraphDrawShade(i, f->colour, true, f->altShadeStyle ? 6 : 19);
            } else {
                e = drawCurveItem(*this, i, derivative);
                // A curve spans its whole independent axis, so that axis contributes the window's
                // range: x for y=f(x), y for x=f(y). Other curves add nothing here.
                if (e == 0 && autoRange) {
                    if (f->kindFlags & GK_X) widenByAxis(*this, true);
                    else if (f->kindFlags & GK_Y) widenByAxis(*this, false);
                }
            }
        }
    }

    if (statistics) BreakCheckDisableSet(breakState);
    if (!keepFormula) DeleteShiki();
    if (autoRange) style = savedStyle;
    return e;
}

int GraphDraw::GraphDrawSimulPlot() {
    GraphFunction* first = count > 0 ? items[0] : nullptr;
    // With a first item of data kind 20 the curves are drawn here with a parameter range widened
    // to the table's. GetVWin is called before e is tested, so a failed pass does not keep the
    // widened window either.
    if (first && first->dataKind == 20 && !(plotFlags & kPlotAutoRange)) {
        WidenToTableRange(viewWindow);
        int e = GraphDrawSimulY(0, 0);
        if (e == 0) e = GraphDrawSimulT0(0);
        if (e == 0) e = GraphDrawSimulX(0);
        if (e == 0) e = GraphDrawSimulShade();
        GetVWin(viewWindow, 1);
        if (e) return e;
    }
    for (int i = 0; i < count; ++i) {
        GraphFunction* f = items[i];
        if (!f || f->hidden || !(f->kindFlags & GK_DATA)) continue;
        if (int e = GraphDrawSinglePlot(i, f->colour)) return e;
    }
    return 0;
}

// Shades are drawn one after the other even in simultaneous mode, and with style 6 whatever the
// item's altShadeStyle says.
int GraphDraw::GraphDrawSimulShade() {
    for (int i = 0; i < count; ++i) {
        GraphFunction* f = items[i];
        if (!f || f->hidden || !(f->kindFlags & GK_SHADE)) continue;
        if ((style & kStyleGraphFunction) && !(plotFlags & kPlotOffscreenOnly)) {
            DeleteShiki();
            ShikiDisp(i);
        }
        if (int e = GraphDrawShade(i, f->colour, true, 6)) return e;
    }
    return 0;
}

// The range can grow but not shrink: with tmin 0 and tmax 6, a stored start of -2 and end of 4
// give -2 to 6. A value that cannot be read leaves its end as it was.
void GraphDraw::WidenToTableRange(_ViewWindow& w) {
    obcd start{}, end{};
    if (ReadSystemRealData("\xE4\x2C", &start) == 0 && graphbcd::Less(start, w.tmin)) w.tmin = start;
    if (ReadSystemRealData("\xE4\x2D", &end) == 0 && graphbcd::Less(w.tmax, end)) w.tmax = end;
}
