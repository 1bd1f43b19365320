// The single curve passes: one y=f(x) curve column by column, one x=f(y)
// curve row by row, one parametric or polar curve by parameter steps. Each
// joins its samples, breaks at discontinuities and jumps, and records what
// it draws in the point pool.
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCurvePass.h"
#include "apps/graph/GraphCurveTrees.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/graph/GraphPoints.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"

using namespace graphpass;

namespace {

// The state one single column or row pass carries from sample to sample.
struct SinglePass : CurveStep {
    GraphFunction* item = nullptr;
    int index = 0;
    uint16_t colour = 0;
    // Set from PointsRecorded by singleWalk; when false, joinSingle draws without adding to the
    // point pool.
    bool record = true;
};

} // namespace

// Joins slot 0, the sample at value, to the previous sample of a y=f(x)
// pass (columns) or an x=f(y) pass (rows); count is the number of columns
// (rows) the step covers.
static int joinSingle(GraphDraw& g, SinglePass& p, bool rows, const obcd& value, int count) {
    // The caller fills slot 0 first, and slot 1 must still hold the previous sample. A return
    // other than 0 is the error of AddGraphPoint and ends the walk.
    GraphSampleSlot& cur = g.sampleSlots[0];
    GraphFunction& f = *p.item;
    // Previous pixel minus current one: a column pass going from row 120 to row 115 gives 5. The
    // value is kept in stepBefore for the test at the next sample.
    int thisStep = rows ? p.previousPixel - cur.x : p.previousPixel - cur.y;
    // The cast keeps a negative side from spreading its sign into the upper bits before the broken
    // flag is added.
    unsigned recordedSide = static_cast<uint16_t>(cur.side);
    // A silent column pass skips the drawing but still records the point and moves the state on; a
    // row pass draws regardless of silentPass.
    if (rows || !g.silentPass) {
        bool connected = false;
        if ((g.style & kStyleConnect) || (f.kindFlags & GK_AUXILIARY)) {
            if (BreakBetween(p, thisStep, value)) {
                if (cur.side == 0) g.LineTypeDraw(cur.x, cur.y, f.lineStyle, p.colour);
                // After a break the step no longer describes the curve's slope, so the next sample
                // must not be compared with it. Only a column pass also marks the recorded point
                // as broken.
                thisStep = 0;
                if (!rows) recordedSide |= GRAPH_POINT_BROKEN;
            } else if (p.trees.JumpBetween(p.previousValue, value)) {
                // A jump leaves the sample unjoined too, but the step is kept and the record gets
                // no mark.
                if (cur.side == 0) g.LineTypeDraw(cur.x, cur.y, f.lineStyle, p.colour);
            } else {
                // The joining primitive draws the inequality and shading
                // parts itself.
                if (rows) g.XConnect(p.index, 1, f.lineStyle, p.colour, count);
                else g.YConnect(p.index, 1, f.lineStyle, p.colour, false, count);
                connected = true;
            }
        } else if (cur.side == 0) {
            const bool styled = (f.kindFlags & (GK_BOUNDED | GK_INEQUALITY)) != 0;
            g.LineTypeDraw(cur.x, cur.y, styled ? f.lineStyle : 0, p.colour);
        }
        if (!connected) {
            if (f.kindFlags & GK_INEQUALITY) {
                if (rows) g.PlotInequaX(cur.x, cur.y, cur.side, p.index, p.colour);
                else g.PlotInequaY(cur.x, cur.y, cur.side, p.index, p.colour);
            }
            if (!rows && (f.kindFlags & GK_BOUNDED)) g.GraphPlotNuri(cur.x, cur.y, cur.side, p.index, p.colour);
        }
        MoveLeadingCursor(g, cur.x, cur.y, cur.side, p.colour);
    }
    // Samples that are not visible are recorded as well, with their side, unlike the first sample
    // of the walk, which is recorded only when its side is 0.
    if (p.record) {
        if (int e = g.AddGraphPoint(f.points, cur.x, cur.y, static_cast<int>(recordedSide), f.lineStyle)) return e;
    }
    // From here the sample is the previous one. In a row pass the pixel that varies is x, in a
    // column pass y.
    g.sampleSlots[1] = cur;
    p.previousValue = value;
    p.stepBefore = thisStep;
    p.previousPixel = rows ? cur.x : cur.y;
    p.firstStep = false;
    return 0;
}

// The layer a tangent is drawn on, emptied first: the tangent layer while
// a derivative command runs, the sketch layer otherwise.
static int tangentTarget(GraphDraw& g) {
    // Without a coordinate record the command counts as 0, which selects the sketch layer.
    const int c = g.coordRecord ? g.coordRecord->command : 0;
    const int target = (c == 3230 || c == 3231) ? 6 : 3;
    if (GraphBitmapWindow* bitmap = g.BitmapWindow()) {
        KitBitmap* layer = bitmap->TargetLayer(target);
        // Two bytes per pixel: a layer of 100 by 50 is whitened over 10000 bytes. Emptying the
        // whole layer means an earlier tangent does not stay beside the new one.
        if (layer && layer->data)
            GraphLayerPixelsWhiten(static_cast<unsigned char*>(layer->data), 2u * layer->width * layer->height);
    }
    return target;
}

// Draws the segment between two pixels with a 3 by 3 pen on the tangent's
// layer, then lets the graph window show it.
static void drawTangentSegment(GraphDraw& g, int x1, int y1, int x2, int y2, uint16_t colour) {
    // The target is changed only for these lines and put back afterwards, so that later plotting
    // goes where the caller had set it.
    const int savedTarget = g.plotTarget;
    g.plotTarget = tangentTarget(g);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) g.Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, colour, 6);
    g.plotTarget = savedTarget;
    if (GraphBitmapWindow* bitmap = g.BitmapWindow()) bitmap->Redraw();
}

// The column pass and the row pass share one walk: rows walks from the
// bottom row up, evaluating x at each row.
static int singleWalk(GraphDraw& g, int index, int element, uint16_t colour, bool rows) {
    SinglePass p;
    p.item = g.items[index];
    p.index = index;
    p.colour = colour;
    GraphFunction& f = *p.item;
    g.InequaFlagSet(index);

    int start = rows ? g.clientBottom : g.clientLeft;
    int end = rows ? g.clientTop : g.clientRight;
    // An element below 2 starts the pool afresh. Later elements of a list add a terminator and
    // append, so the curves of one list share the pool without being joined.
    if (element < 2) {
        graphpool::Clear(f.points);
    } else if (int e = g.AddGraphPointTerminate(f.points)) {
        return e;
    }
    const bool strip = !rows && (g.plotFlags & kPlotStripRedraw);
    const bool rightStrip = strip && (g.plotFlags & kPlotRightStrip);
    if (strip) {
        // Each strip is 25 columns wide, both ends counted: the right one runs from clientRight -
        // 24 to clientRight. A row pass has no strips.
        if (rightStrip) start = g.clientRight - 24;
        else end = g.clientLeft + 24;
    }
    const int dir = rows ? -1 : 1;

    const bool list = (f.kindFlags & GK_LIST) != 0;
    if (int e = p.trees.Open(f.text, list ? f.listCount : 0, element, f.listCount >= 6, rows ? "y" : "x", true))
        return e;

    // value: the world value of the pixel; result: the function there.
    obcd value{};
    obcd result{};
    // Leaves its answer in the shared value and result. sampleAt, inRange and collect read those,
    // so they must be called after evaluate for the same pixel and before the next one.
    auto evaluate = [&](int pixel) -> int {
        if (rows) g.Yitoo(value, pixel);
        else g.Xitoo(value, pixel);
        return f.XY(result, value, p.trees.listIndex, p.trees.flat);
    };
    auto sampleAt = [&](int pixel) -> GraphSampleSlot {
        int other = 0;
        const unsigned side = rows ? g.Xotoi(other, result) : g.Yotoi(other, result);
        GraphSampleSlot s{};
        s.x = static_cast<int16_t>(rows ? other : pixel);
        s.y = static_cast<int16_t>(rows ? pixel : other);
        s.side = static_cast<int16_t>(side);
        return s;
    };
    auto inRange = [&]() {
        return WithinExponentLimit(value) && WithinExponentLimit(result);
    };
    // AutoZoomCalc takes x before y, and in a row pass the function's result is the x.
    auto collect = [&](const GraphSampleSlot& s) {
        if (rows) AutoZoomCalc(g, result, value, static_cast<uint16_t>(s.side));
        else AutoZoomCalc(g, value, result, static_cast<uint16_t>(s.side));
    };

    if (int e = evaluate(start)) return e;
    // On a logarithmic axis a straight line generally shows as a curve, so such a tangent takes
    // the ordinary pass.
    if (g.tangentMode && !(g.style & (kStyleXLog | kStyleYLog))) {
        // A tangent is a straight line: it is drawn between its visible
        // ends rather than pixel by pixel, and nothing is recorded.
        if (rows) {
            // One sample is enough here: the segment is drawn vertically, with the x of the bottom
            // row at both ends.
            const GraphSampleSlot bottom = sampleAt(start);
            if (bottom.side == 0) drawTangentSegment(g, bottom.x, g.clientBottom, bottom.x, g.clientTop, colour);
            return 0;
        }
        GraphSampleSlot left = sampleAt(start);
        // If the edge column is not visible, up to four columns further in are tried. Each try
        // overwrites value and result, which is why the start is evaluated again before the
        // ordinary pass.
        for (int k = 1; k <= 4 && left.side != 0; ++k) {
            if (int e = evaluate(start + k)) return e;
            left = sampleAt(start + k);
        }
        GraphSampleSlot right{};
        // Marks the right end as not found yet, so the loop below runs at least once when there is
        // a left end. Without a left end it does not run, and the ordinary pass follows.
        right.side = 1;
        for (int k = 0; k <= 4 && left.side == 0 && right.side != 0; ++k) {
            if (int e = evaluate(end - k)) return e;
            right = sampleAt(end - k);
        }
        if (left.side == 0 && right.side == 0 && std::abs(right.y - left.y) <= 32767) {
            drawTangentSegment(g, left.x, left.y, right.x, right.y, colour);
            return 0;
        }
        // No visible ends: the ordinary pass from the first column.
        if (int e = evaluate(start)) return e;
    }
    const GraphSampleSlot first = sampleAt(start);
    p.record = PointsRecorded(g);
    const bool autoRange = (g.plotFlags & kPlotAutoRange) != 0;
    const bool collectOnly = autoRange && inRange();
    if (autoRange) {
        // An auto-range pass draws nothing; it only widens the extents.
        if (collectOnly) collect(first);
    } else {
        g.sampleSlots[1] = first;
        // The line pattern starts anew with each drawn curve instead of carrying on from the last
        // one.
        g.patternCounter = 0;
        if (rows || !g.silentPass) {
            if (first.side == 0 && !(f.kindFlags & GK_NO_CONNECT)) {
                const bool styled =
                    (f.kindFlags & (GK_BOUNDED | GK_AUXILIARY | GK_INEQUALITY)) || (g.style & kStyleConnect);
                g.LineTypeDraw(first.x, first.y, styled ? f.lineStyle : 0, colour);
            }
            // In a right-hand strip the first column is only the starting point for the join, so
            // its inequality and shading parts are left out.
            if (!rightStrip) {
                if (f.kindFlags & GK_INEQUALITY) {
                    if (rows) g.PlotInequaX(first.x, first.y, first.side, index, colour);
                    else g.PlotInequaY(first.x, first.y, first.side, index, colour);
                }
                if (!rows && (f.kindFlags & GK_BOUNDED)) {
                    g.GraphNuriPre(index);
                    g.GraphPlotNuri(first.x, first.y, first.side, index, colour);
                }
            }
            MoveLeadingCursor(g, first.x, first.y, first.side, colour);
        }
        if (first.side == 0 && p.record) {
            if (int e = g.AddGraphPoint(f.points, first.x, first.y, 0, f.lineStyle)) {
                // The cursor may already be on the screen here, so it has to go before this early
                // return.
                RemoveLeadingCursor(g);
                return e;
            }
        }
    }
    // Seeds the first joinSingle: without these two the second sample would be compared with an
    // empty value and pixel 0.
    p.previousValue = value;
    p.previousPixel = rows ? first.x : first.y;

    // A connected curve can be sampled every third pixel because the join fills the gap.
    // Unconnected points need every pixel, as nothing would bridge the ones left out.
    const int n = collectOnly || !(g.style & kStyleConnect) ? 1 : 3;
    int code = 0;
    // Outside a strip the last coarse step may pass the edge: from 0 to 383 by 3 the samples are
    // 3, 6, up to 381 and then 384, where the walk stops.
    for (int s = start + dir * n; code == 0; s += dir * n) {
        // A left-hand strip ends exactly on its last column.
        if (strip && !rightStrip && s > end) s = end;
        if ((code = evaluate(s)) != 0) break;
        const GraphSampleSlot sample = sampleAt(s);
        if (autoRange) {
            if (inRange()) collect(sample);
        } else {
            const GraphSampleSlot prev = g.sampleSlots[1];
            const bool refine = CoarseStepNeedsRefine(p, prev, sample, n, rows, value);
            if (refine) {
                // The coarse step changed side or crossed a break: redo it
                // pixel by pixel.
                for (int c = s - dir * (n - 1); code == 0; c += dir) {
                    if ((code = evaluate(c)) != 0) break;
                    g.sampleSlots[0] = sampleAt(c);
                    code = joinSingle(g, p, rows, value, 1);
                    if (c == s) break;
                }
            } else {
                g.sampleSlots[0] = sample;
                code = joinSingle(g, p, rows, value, n);
            }
        }
        if (code) break;
        if (strip && s >= end - 1) g.stripEndReached = 1;
        if (rows ? s <= end : s >= end) break;
    }
    // Reached after success and after an error in the loop alike, so the cursor does not stay
    // behind.
    RemoveLeadingCursor(g);
    return code;
}

int GraphDraw::GraphDrawSingleY(int index, int element, uint16_t colour) {
    // A missing curve is not an error: there is nothing to draw, and 0 is returned.
    if (index < 0 || index >= count || !items[index]) return 0;
    return singleWalk(*this, index, element, colour, false);
}

int GraphDraw::GraphDrawSingleX(int index, int element, uint16_t colour) {
    if (index < 0 || index >= count || !items[index]) return 0;
    return singleWalk(*this, index, element, colour, true);
}

int GraphDraw::GraphDrawSingleT0(int index, int element, uint16_t colour) {
    if (index < 0 || index >= count || !items[index]) return 0;
    GraphFunction& f = *items[index];
    using namespace graphbcd;
    const obcd tmin = viewWindow.tmin;
    const obcd tmax = viewWindow.tmax;
    const obcd tstep = viewWindow.tstep;
    int steps = 0;
    if (int e = ParameterSteps(tmin, tmax, tstep, -32767, 32766, steps)) return e;

    const bool parametric = (f.kindFlags & GK_PARAMETRIC) != 0;
    // Checked before the pool is cleared, so a curve without its expressions returns 2 and keeps
    // the points recorded earlier.
    if (!f.text || !*f.text || (parametric && (!f.text2 || !*f.text2))) return 2;
    InequaFlagSet(index);
    if (element < 2) {
        graphpool::Clear(f.points);
    } else if (int e = AddGraphPointTerminate(f.points)) {
        return e;
    }
    const bool list = (f.kindFlags & GK_LIST) != 0;
    const bool split = f.listCount >= 6;
    const char* var = parametric ? "t" : "\xED\x6E";
    // A curve that is not parametric has a single expression; yTrees then stays unopened.
    GraphCurveTrees xTrees, yTrees;
    if (int e = xTrees.Open(f.text, list ? f.listCount : 0, element, split, var, false)) return e;
    if (parametric) {
        if (int e = yTrees.Open(f.text2, list ? f.listCount : 0, element, split, var, false)) return e;
    }

    const bool autoRange = (plotFlags & kPlotAutoRange) != 0;
    const bool joined = (style & kStyleConnect) || (f.kindFlags & GK_AUXILIARY);
    const bool record = PointsRecorded(*this);
    obcd x{}, y{}, r{};
    auto sample = [&](obcd t, GraphSampleSlot& s) -> int {
        if (int e = f.XtYtr(x, y, r, t, xTrees.listIndex, xTrees.flat, yTrees.flat)) return e;
        int column = 0, row = 0;
        // The two sides are combined, so s.side is 0 only when both the column and the row are
        // visible.
        const unsigned side = Xotoi(column, x) | Yotoi(row, y);
        s.x = static_cast<int16_t>(column);
        s.y = static_cast<int16_t>(row);
        s.side = static_cast<int16_t>(side);
        return 0;
    };

    GraphSampleSlot s{};
    if (int e = sample(tmin, s)) return e;
    if (autoRange) {
        AutoZoomCalc(*this, x, y, static_cast<uint16_t>(s.side));
    } else {
        sampleSlots[1] = s;
        patternCounter = 0;
        if (s.side == 0) {
            LineTypeDraw(s.x, s.y, joined ? f.lineStyle : 0, colour);
            if (record) {
                if (int e = AddGraphPoint(f.points, s.x, s.y, 0, f.lineStyle)) return e;
            }
        }
        if ((style & kStyleLeadingCursor) && !tangentMode) GraphDispLeadingCursor(s.x, s.y, colour);
    }

    int code = 0;
    // The range may run downwards; the test for the end of the range below depends on the
    // direction.
    const bool ascending = !Less(tmax, tmin);
    obcd t = tmin;
    // The extra turn after the counted steps is for the end of the range. From 0 to 1 by 0.3 with
    // 3 steps, t is 0.3, 0.6 and 0.9, and the fourth turn takes 1. If the last step already
    // reached tmax, the loop ends without sampling it twice.
    for (int h = 1; h <= steps + 1 && code == 0; ++h) {
        if (h <= steps) {
            // Computed from tmin each time rather than by adding tstep to the last t, so rounding
            // errors do not build up over many steps.
            t = Round(Add(Round(Mul(Num(h), tstep)), tmin));
            Hosei0(t, tstep);
        } else {
            // The last sample lies exactly on the end of the range.
            if (ascending ? !Less(t, tmax) : !Less(tmax, t)) break;
            t = tmax;
        }
        if ((code = sample(t, s)) != 0) break;
        if (autoRange) {
            AutoZoomCalc(*this, x, y, static_cast<uint16_t>(s.side));
            continue;
        }
        const GraphSampleSlot prev = sampleSlots[1];
        if (s.side == 0) {
            if (joined) {
                if (prev.side == 0) {
                    // Two samples on the same pixel draw nothing new. After a sample that was not
                    // visible only the point itself is drawn, so no line comes in from outside the
                    // graph.
                    if (prev.x != s.x || prev.y != s.y) LineN(prev.x, prev.y, s.x, s.y, colour, f.lineStyle);
                } else {
                    LineTypeDraw(s.x, s.y, f.lineStyle, colour);
                }
                // A failure here ends the loop at its next test instead of returning at once, so
                // the cursor is still removed below.
                if (record) code = AddGraphPoint(f.points, s.x, s.y, 0, f.lineStyle);
            } else {
                LineTypeDraw(s.x, s.y, 0, colour);
            }
        }
        MoveLeadingCursor(*this, s.x, s.y, s.side, colour);
        // Samples that are not visible are kept too; otherwise the next visible one would be
        // joined across the gap.
        sampleSlots[1] = s;
    }
    RemoveLeadingCursor(*this);
    return code;
}
