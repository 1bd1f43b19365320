// The passes of items that are not curves of one variable: data plots
// (statistics, table and sequence points) drawn point by point, shade items
// filled column by column between a lower and an upper function, and the
// set-up of the shading that hangs off a curve between two bounds.
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCurvePass.h"
#include "apps/graph/GraphCurveTrees.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "runtime/HandOver.h"

using namespace graphpass;

// Draws one data item point by point. sampleSlots[1] holds the last point handled, and
// previousInMargin tells whether that point was inside, which decides if a connecting line may
// start there. Returns 0 when done or when there is no such item, 1 on a break, or the error of a
// called step.
int GraphDraw::GraphDrawSinglePlot(int index, uint16_t colour) {
    if (index < 0 || index >= count || !items[index]) return 0;
    GraphFunction& f = *items[index];
    const bool autoRange = (plotFlags & kPlotAutoRange) != 0;
    if (f.dataKind == 20 && !autoRange) {
        int e = 0;
        if (f.kindFlags & GK_X) {
            e = GraphDrawSingleY(index, 0, colour);
        } else if (f.kindFlags & GK_T) {
            WidenToTableRange(viewWindow);
            e = GraphDrawSingleT0(index, 0, colour);
            // The window was widened for this curve only. It is loaded again before e is tested,
            // so a failed curve does not leave the wide range behind.
            GetVWin(viewWindow, 1);
        } else if (f.kindFlags & GK_Y) {
            e = GraphDrawSingleX(index, 0, colour);
        }
        if (e) return e;
    }
    if (f.dataKind == 5 || f.dataKind == 6) return DrawMedBox(index);

    const bool record = PointsRecorded(*this);
    obcd x{}, y{};
    bool previousInMargin = false;
    for (int k = 1; k <= f.listCount; ++k) {
        if (k > 1 && BreakCheck()) return 1;
        // The table and recursion matrices hold the columns of the items
        // in list order.
        f.PlotData(k, x, y, index);
        if (autoRange) {
            int c = 0, r = 0;
            // Only the side codes matter here; the pixel positions are thrown away and nothing is
            // drawn.
            AutoZoomCalc(*this, x, y, static_cast<uint16_t>(Xotoi(c, x) | Yotoi(r, y)));
            continue;
        }
        if (f.dataKind == 8) x = graphbcd::Add(x, StatHalfClassWidth(f));
        if (f.dataKind == 4) {
            // The bar reaches two half widths to the right of x: with a half width of 5, a bar at
            // 20 ends at 30.
            const obcd right = graphbcd::Add(x, graphbcd::Add(StatHalfClassWidth(f), StatHalfClassWidth(f)));
            int c1 = 0, c2 = 0, row = 0;
            const unsigned s1 = Xotoi(c1, x) | Yotoi(row, y);
            const unsigned s2 = Xotoi(c2, right);
            Histgram(c1, row, static_cast<int>(s1), c2, static_cast<int>(s2), colour);
            sampleSlots[1] = GraphSampleSlot{static_cast<int16_t>(c1), static_cast<int16_t>(row),
                                             static_cast<int16_t>(s1), 0};
            continue;
        }
        int column = 0, row = 0;
        const unsigned side = Xotoi2(column, x) | Yotoi2(row, y);
        if (side != 0) {
            sampleSlots[1] = GraphSampleSlot{static_cast<int16_t>(column), static_cast<int16_t>(row),
                                             static_cast<int16_t>(side), 0};
            // A point outside breaks the line, so the next inside point starts a new one instead
            // of being joined across the gap.
            previousInMargin = false;
            continue;
        }
        if (!silentPass) {
            PlotPlot(column, row, f.markKind, colour);
            if (f.styleWord & GT_CONNECT) {
                // The first point after a gap is set alone. A later one is joined to slot 1, which
                // therefore must not be overwritten until the line is drawn.
                if (!previousInMargin) LineTypeDraw(column, row, f.kindFlags, colour);
                else LineN(sampleSlots[1].x, sampleSlots[1].y, column, row, colour, 0);
            }
        }
        // Recording does not depend on silentPass, so a silent pass still fills the point list.
        if (record) {
            if (int e = AddGraphPoint(f.points, column, row, 0, f.lineStyle)) return e;
        }
        sampleSlots[1] = GraphSampleSlot{static_cast<int16_t>(column), static_cast<int16_t>(row), 0, 0};
        previousInMargin = true;
    }
    return 0;
}

// Walks the columns from start to end, evaluates both functions in each and joins every curve to
// its previous column before filling between them. sampleSlots[1] and sampleSlots[2] keep the
// previous lower and upper sample, and slot 0 takes the new one.
int GraphDraw::GraphDrawShade(int index, uint16_t colour, bool outlines, int boundaryStyle) {
    if (index < 0 || index >= count || !items[index]) return 0;
    GraphFunction& f = *items[index];
    int end = 0;
    const unsigned endSide = Xotoi(end, f.bound2);
    // An upper bound left of the area leaves nothing to shade. One to the right, or one that gives
    // no usable column, ends the walk at the right edge; the lower bound is treated as the mirror
    // image below.
    if (endSide & 2048) return 0;
    if (endSide & (1024 | 8192)) end = clientRight;
    int start = 0;
    const bool strip = (plotFlags & kPlotStripRedraw) != 0;
    if (strip && (plotFlags & kPlotRightStrip)) {
        start = clientRight - 24;
    } else if (strip) {
        // Only the exposed strip is shaded again, within the item's bounds.
        start = clientLeft;
        int last = clientLeft + 24;
        if (last < end) end = last;
    } else {
        const unsigned startSide = Xotoi(start, f.bound1);
        if (startSide & 1024) return 0;
        if (startSide & (2048 | 8192)) start = clientLeft;
    }

    GraphCurveTrees trees;
    if (int e = trees.Open(f.text, 0, 0, false, "x", false)) return e;
    obcd x{}, lower{}, upper{};
    GraphSampleSlot lo{}, hi{};
    auto evaluate = [&](int column) -> int {
        Xitoo(x, column);
        if (int e = f.XY(x, lower, upper, trees.flat)) return e;
        int r = 0;
        unsigned s = Yotoi(r, lower);
        lo = GraphSampleSlot{static_cast<int16_t>(column), static_cast<int16_t>(r), static_cast<int16_t>(s), 0};
        // A lower value below the area is moved to the bottom edge, and an upper value above it to
        // the top edge, so the fill has a real end point. The side code stays set, so the sample
        // still counts as outside.
        if (s & 512) lo.y = clientBottom;
        r = 0;
        s = Yotoi(r, upper);
        hi = GraphSampleSlot{static_cast<int16_t>(column), static_cast<int16_t>(r), static_cast<int16_t>(s), 0};
        if (s & 256) hi.y = clientTop;
        return 0;
    };
    const bool autoRange = (plotFlags & kPlotAutoRange) != 0;
    if (int e = evaluate(start)) return e;
    if (autoRange) {
        AutoZoomCalc(*this, x, lower, static_cast<uint16_t>(lo.side));
        AutoZoomCalc(*this, x, upper, static_cast<uint16_t>(hi.side));
        return 0;
    }
    const int curveStyle =
        ((style & kStyleConnect) || (f.kindFlags & GK_AUXILIARY)) ? f.lineStyle : 0;
    auto boundary = [&](bool bothBeyond) {
        if (!outlines) return;
        // Rows grow downwards, so hi.y < lo.y means that the upper function really is above the
        // lower one; a column where they have crossed stays empty. A column running from edge to
        // edge is drawn only when bothBeyond is set.
        const bool draw = (lo.side == 0 && hi.side == 0 && hi.y < lo.y) || (lo.side == 0 && (hi.side & 256)) ||
                          ((lo.side & 512) && hi.side == 0) || (bothBeyond && (lo.side & 512) && (hi.side & 256));
        if (!draw) return;
        // The fill goes to plot target 7, and the former target returns at once because the curves
        // themselves are drawn to it.
        const int saved = plotTarget;
        plotTarget = 7;
        LineTypeDraw(lo.x, lo.y, boundaryStyle, colour);
        LineN(lo.x, lo.y, hi.x, hi.y, colour, boundaryStyle);
        plotTarget = saved;
    };
    sampleSlots[1] = lo;
    sampleSlots[2] = hi;
    patternCounter = 0;
    if (lo.side == 0) {
        if (outlines) LineTypeDraw(lo.x, lo.y, curveStyle, colour);
        if (int e = AddGraphPoint(f.points, lo.x, lo.y, 0, f.lineStyle)) return e;
    }
    // The line pattern has one running counter but two curves use it. Each slot therefore stores
    // its own count, which is loaded before its curve is continued and saved after, or the dashes
    // of one curve would shift the other's.
    sampleSlots[1].counter = static_cast<int16_t>(patternCounter);
    if (hi.side == 0) {
        if (outlines) LineTypeDraw(hi.x, hi.y, curveStyle, colour);
        if (int e = AddGraphPoint(f.points, hi.x, hi.y, 0, f.lineStyle)) return e;
    }
    sampleSlots[2].counter = static_cast<int16_t>(patternCounter);
    boundary(false);

    for (int column = start + 1; column <= end; ++column) {
        if (int e = evaluate(column)) return e;
        sampleSlots[0] = lo;
        patternCounter = sampleSlots[1].counter;
        if (outlines) YConnect(index, 1, curveStyle, colour, false, 1);
        sampleSlots[1] = lo;
        // The counter is stored after the slot is replaced, since the copy from lo would reset it
        // to 0.
        sampleSlots[1].counter = static_cast<int16_t>(patternCounter);
        sampleSlots[0] = hi;
        patternCounter = sampleSlots[2].counter;
        if (outlines) YConnect(index, 2, curveStyle, colour, false, 1);
        sampleSlots[2] = hi;
        sampleSlots[2].counter = static_cast<int16_t>(patternCounter);
        // Within the walk, outside samples are recorded too, with their side code. At the first
        // column only inside ones are.
        if (int e = AddGraphPoint(f.points, lo.x, lo.y, static_cast<uint16_t>(lo.side), f.lineStyle)) return e;
        if (int e = AddGraphPoint(f.points, hi.x, hi.y, static_cast<uint16_t>(hi.side), f.lineStyle)) return e;
        boundary(true);
    }
    if (end > start) {
        if (GraphBitmapWindow* w = BitmapWindow()) w->shadeShown = 1;
    }
    return 0;
}

// Sets the shading state of a curve from where its bounds lie in the window. The two bits 0x30 of
// kindFlags choose the rule: 0x00 and 0x10 look at bound1 alone, 0x20 and 0x30 at both bounds.
// Within each pair the states are exchanged, 2 with 64 and 1 with 32.
void GraphDraw::GraphNuriPre(int index) {
    if (index < 0 || index >= count || !items[index]) return;
    GraphFunction& f = *items[index];
    using namespace graphbcd;
    const obcd& b1 = f.bound1;
    const obcd& b2 = f.bound2;
    const obcd& xmin = viewWindow.xmin;
    const obcd& xmax = viewWindow.xmax;
    uint16_t st = 0;
    switch (f.kindFlags & 0x30) {
    case 0x00: st = Less(b1, xmin) ? 2 : Less(xmax, b1) ? 64 : 32; break;
    case 0x10: st = Less(b1, xmin) ? 64 : Less(xmax, b1) ? 2 : 1; break;
    // In a window from -5 to 5, bounds 1 and 3 give 1, bounds -8 and 2 give 32, bounds -8 and 8
    // give 64, and bounds 6 and 8 give 2.
    case 0x20:
        if (Less(b2, xmin) || Less(xmax, b1)) st = 2;
        else if (!Less(b1, xmin)) st = 1;
        else if (Less(xmax, b2)) st = 64;
        else st = 32;
        break;
    default: {
        st = 0;
        if (Equal(b1, b2)) {
            st = 64;
        } else {
            const obcd width = Sub(b2, b1);
            if (IsNumber(width)) {
                obcd a = width;
                if (IsNegative(a)) a = Sub(Num(0), a);
                const obcd& dot = viewWindow.xdot;
                // A range narrower than one pixel gets 64, the same state as a range that misses
                // the window.
                if (Less(a, dot)) {
                    st = 64;
                } else if (Less(a, Add(dot, dot))) {
                    // The pixel centres walked up to bound1; the walk stops
                    // at xmax and on a break, so a far bound answers at once.
                    obcd p = Add(xmin, Div(dot, Num(2)));
                    while (Less(p, b1) && !Less(xmax, p)) {
                        if (BreakCheck()) break;
                        p = Add(p, dot);
                    }
                    // A range of one to two pixels must reach a second pixel centre. With xmin 0
                    // and a pixel of 1, bounds 1.6 and 2.9 stop the walk at 2.5; the next centre
                    // is 3.5, beyond 2.9, so the state is 64. Bounds 1.4 and 2.9 reach both 1.5
                    // and 2.5 and go on to the window tests.
                    p = Add(p, dot);
                    if (Less(b2, p)) st = 64;
                }
            }
        }
        // Still 0 means that the narrow-range tests settled nothing, so the position in the window
        // decides.
        if (st == 0) {
            if (Less(b2, xmin)) st = 64;
            else if (Less(xmax, b1)) st = 64;
            else if (!Less(b1, xmin)) st = 32;
            else if (Less(xmax, b2)) st = 2;
            else st = 1;
        }
        break;
    }
    }
    f.shadeState = st;
}
