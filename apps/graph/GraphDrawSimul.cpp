// The simultaneous passes: every y=f(x) curve (x=f(y) curve, parametric or
// polar curve) of the draw list advances one column (row, parameter step)
// at a time, so that the curves grow together. Each curve records into a
// block of the point pool reserved before drawing, which keeps an item's
// records contiguous.
#include <memory>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCurvePass.h"
#include "apps/graph/GraphCurveTrees.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphPoints.h"

using namespace graphpass;

namespace {

// One curve: an item, or one element of a list item.
struct SimulCurve : CurveStep {
    // Position in the engine's item array. The curve refers to its item by this index and looks
    // the item up again wherever it needs it.
    int index = 0;
    int element = 0; // 1-based for list items, 0 otherwise
    uint16_t colour = 0;
    GraphCurveTrees trees2; // y part of a parametric curve
    // The curve's own run of pool records. It stays empty with a null pointer until reserveBlocks
    // fills it, which an auto-range pass never asks for.
    GRAPHPOINT_INFO block{};
    // Records written so far. SetPoint receives its address along with the block, and closeBlock
    // starts filling from here.
    unsigned used = 0;
};

using Curves = std::vector<std::unique_ptr<SimulCurve>>;

// The curves of the items of a kind, in list order, with their element
// colours; 2 when they would need a sample slot beyond the 255 curves the
// slots hold.
int collectCurves(GraphDraw& g, uint32_t kind, unsigned mask, Curves& curves) {
    for (int i = 0; i < g.count; ++i) {
        GraphFunction* f = g.items[i];
        // Null and hidden entries are passed over, and so is an item with even one flag in mask,
        // which lets the caller leave out whole kinds.
        if (!f || f->hidden || !(f->kindFlags & kind) || (f->kindFlags & mask)) continue;
        // Data plots, sequences and shade items have passes of their own.
        if (f->kindFlags & (GK_DATA | GK_WEB | GK_SHADE)) continue;
        // An item may carry GK_X next to GK_Y or GK_T; such an item is not treated as a y=f(x)
        // curve here.
        if (kind == GK_X && (f->kindFlags & (GK_Y | GK_T))) continue;
        const bool list = (f->kindFlags & GK_LIST) != 0;
        // A list item with a count of 0 adds no curve, while a plain item adds exactly one with
        // element 0.
        const int n = list ? f->listCount : 1;
        for (int k = 1; k <= n; ++k) {
            // Slot 0 holds the sample being drawn, so curve k uses slot k + 1 and one slot fewer
            // than the total is available. The test comes before the push, so the vector never
            // exceeds that number.
            if (static_cast<int>(curves.size()) >= kGraphSampleSlots - 1) return 2;
            auto c = std::make_unique<SimulCurve>();
            c->index = i;
            c->element = list ? k : 0;
            if (list) {
                // The element's colour comes back through g.loopColour, which the next element
                // overwrites, so it is copied into the curve at once.
                g.SetListColor(i, k);
                c->colour = g.loopColour;
            } else {
                c->colour = f->colour;
            }
            curves.push_back(std::move(c));
        }
    }
    return 0;
}

// Marks the records a curve did not use as breaks.
void closeBlock(SimulCurve& c) {
    // The test on the pointer makes this harmless for a curve that never received a block.
    for (unsigned k = c.used; k < c.block.count && c.block.first; ++k) c.block.first[k] = _GRAPHPOINT{0, 0, 1, 0};
    c.used = c.block.count;
}

// Reserves each curve's block; the item's header spans the blocks of its
// curves.
int reserveBlocks(GraphDraw& g, Curves& curves, int perCurve) {
    for (auto& c : curves) {
        GraphFunction& f = *g.items[c->index];
        _GRAPHPOINT* start = g.GraphAlloc(perCurve);
        if (!start) return 4;
        c->block = GRAPHPOINT_INFO{static_cast<uint32_t>(perCurve), static_cast<uint32_t>(f.lineStyle), start};
        // Element 0 or 1 starts the item's header and later elements only lengthen it. Three
        // elements with 100 records each give a header of 300 starting at the first block. This
        // relies on collectCurves listing the elements in order and on successive allocations
        // being adjacent.
        if (c->element <= 1) f.points = c->block;
        else f.points.count += static_cast<uint32_t>(perCurve);
    }
    return 0;
}

// The column (row) walk of SimulY and SimulX.
int simulWalk(GraphDraw& g, unsigned mask, bool rows) {
    Curves curves;
    if (int e = collectCurves(g, rows ? GK_Y : GK_X, mask, curves)) return e;
    if (curves.empty()) return 0;
    const char* var = rows ? "y" : "x";
    const bool autoRange = (g.plotFlags & kPlotAutoRange) != 0;
    const bool strip = !rows && (g.plotFlags & kPlotStripRedraw);
    const bool rightStrip = strip && (g.plotFlags & kPlotRightStrip);
    int start = rows ? g.clientBottom : g.clientLeft;
    int end = rows ? g.clientTop : g.clientRight;
    // A strip redraw walks 25 columns: the last ones from clientRight - 24, or the first ones up
    // to clientLeft + 24.
    if (strip) {
        if (rightStrip) start = g.clientRight - 24;
        else end = g.clientLeft + 24;
    }
    // Rows are walked from the bottom up, so pixel numbers fall; multiplying by dir turns a
    // distance along the walk positive in both cases.
    const int dir = rows ? -1 : 1;

    obcd value{};
    obcd result{};
    // Writes the shared value and result, which sampleAt, collect and join then read. Each of them
    // must therefore run after the evaluation of its own curve and pixel, before another one
    // replaces the pair.
    auto evaluate = [&](SimulCurve& c, int pixel) -> int {
        if (rows) g.Yitoo(value, pixel);
        else g.Xitoo(value, pixel);
        return g.items[c.index]->XY(result, value, c.trees.listIndex, c.trees.flat);
    };
    auto sampleAt = [&](int pixel) {
        int other = 0;
        // The walked coordinate is already a pixel, so only the computed one is converted, and
        // side describes that one alone. For rows the function's result is x.
        const unsigned side = rows ? g.Xotoi(other, result) : g.Yotoi(other, result);
        GraphSampleSlot s{};
        s.x = static_cast<int16_t>(rows ? other : pixel);
        s.y = static_cast<int16_t>(rows ? pixel : other);
        s.side = static_cast<int16_t>(side);
        return s;
    };
    auto collect = [&](const GraphSampleSlot& s) {
        if (!WithinExponentLimit(value) || !WithinExponentLimit(result)) return;
        // AutoZoomCalc takes x before y, so the pair is swapped when the result is the x value.
        if (rows) AutoZoomCalc(g, result, value, static_cast<uint16_t>(s.side));
        else AutoZoomCalc(g, value, result, static_cast<uint16_t>(s.side));
    };

    // Every curve is converted and evaluated once before anything is drawn.
    for (auto& c : curves) {
        GraphFunction& f = *g.items[c->index];
        if (int e = c->trees.Open(f.text, c->element ? f.listCount : 0, c->element, false, var, true)) return e;
        // The result is discarded. An expression that fails here returns before reserveBlocks has
        // replaced any item's point header.
        if (int e = evaluate(*c, start)) return e;
    }
    const int columns = (end - start) * dir + 1;
    if (!autoRange) {
        // A strip of 25 columns reserves 52 records per curve. Refined steps add one record per
        // column, so the walk stays within this size.
        if (int e = reserveBlocks(g, curves, 2 * columns + 2)) return e;
    }
    const bool record = PointsRecorded(g);
    const int inequalityStart = g.inequalityMode;

    // Carries one curve from its last sample in its slot to the new sample in slot 0, then makes
    // the new sample the last one. The caller must fill slot 0 and leave value at the same pixel;
    // count is the number of columns or rows covered.
    auto join = [&](SimulCurve& c, int slot, int count) -> int {
        GraphFunction& f = *g.items[c.index];
        GraphSampleSlot& cur = g.sampleSlots[0];
        int thisStep = rows ? c.previousPixel - cur.x : c.previousPixel - cur.y;
        // A silent pass suppresses the drawing of a column walk only; the point is still recorded
        // and the curve's state still advances.
        if (rows || !g.silentPass) {
            // patternCounter is shared by all curves, so each one loads its own count before
            // drawing and stores it afterwards. Without this the curves, drawn in turn, would
            // disturb each other's line pattern.
            g.patternCounter = g.sampleSlots[slot].counter;
            if (f.kindFlags & (GK_INEQUALITY | GK_BOUNDED)) {
                if (rows) g.XConnect(c.index, slot, f.lineStyle, c.colour, count);
                else g.YConnect(c.index, slot, f.lineStyle, c.colour, false, count);
            } else if ((g.style & kStyleConnect) || (f.kindFlags & GK_AUXILIARY)) {
                // At a break or a jump the new point is drawn alone, if it is in view, and not
                // joined to the previous one. A break also clears the step, so the next comparison
                // does not see the distance across the gap.
                if (BreakBetween(c, thisStep, value)) {
                    if (cur.side == 0) g.LineTypeDraw(cur.x, cur.y, f.lineStyle, c.colour);
                    thisStep = 0;
                } else if (c.trees.JumpBetween(c.previousValue, value)) {
                    if (cur.side == 0) g.LineTypeDraw(cur.x, cur.y, f.lineStyle, c.colour);
                } else if (rows) {
                    g.XConnect(c.index, slot, f.lineStyle, c.colour, count);
                } else {
                    g.YConnect(c.index, slot, f.lineStyle, c.colour, false, count);
                }
            } else if (cur.side == 0 && (rows || f.lineStyle != 21)) {
                g.LineTypeDraw(cur.x, cur.y, f.lineStyle, c.colour);
            }
        }
        if (record) {
            if (int e = graphpool::SetPoint(c.block, cur.x, cur.y, static_cast<uint16_t>(cur.side), &c.used)) return e;
        }
        const int16_t counter = static_cast<int16_t>(g.patternCounter);
        // The sample in slot 0 is built with a counter of 0, so the curve's count has to be
        // written after this copy.
        g.sampleSlots[slot] = cur;
        g.sampleSlots[slot].counter = counter;
        c.previousValue = value;
        c.stepBefore = thisStep;
        c.previousPixel = rows ? cur.x : cur.y;
        c.firstStep = false;
        return 0;
    };

    // First column.
    for (size_t k = 0; k < curves.size(); ++k) {
        SimulCurve& c = *curves[k];
        GraphFunction& f = *g.items[c.index];
        const int slot = static_cast<int>(k) + 1;
        // Evaluated again because the opening check left value and result holding the last curve's
        // numbers.
        if (int e = evaluate(c, start)) return e;
        const GraphSampleSlot s = sampleAt(start);
        c.previousValue = value;
        c.previousPixel = rows ? s.x : s.y;
        if (autoRange) {
            collect(s);
            continue;
        }
        g.InequaFlagSet(c.index);
        g.patternCounter = 0;
        if (rows || !g.silentPass) {
            if (s.side == 0 && !(f.kindFlags & GK_NO_CONNECT)) {
                const bool styled =
                    (f.kindFlags & (GK_BOUNDED | GK_AUXILIARY | GK_INEQUALITY)) || (g.style & kStyleConnect);
                g.LineTypeDraw(s.x, s.y, styled ? f.lineStyle : 0, c.colour);
            }
            if (!rightStrip) {
                if (f.kindFlags & GK_INEQUALITY) {
                    if (rows) g.PlotInequaX(s.x, s.y, s.side, c.index, c.colour);
                    else g.PlotInequaY(s.x, s.y, s.side, c.index, c.colour);
                }
                if (!rows && (f.kindFlags & GK_BOUNDED)) {
                    g.GraphNuriPre(c.index);
                    g.GraphPlotNuri(s.x, s.y, s.side, c.index, c.colour);
                }
            }
        }
        if (s.side == 0 && record) {
            if (int e = graphpool::SetPoint(c.block, s.x, s.y, 0, &c.used)) return e;
        }
        g.sampleSlots[slot] = s;
        g.sampleSlots[slot].counter = static_cast<int16_t>(g.patternCounter);
    }

    // Joined curves advance three pixels at a time and fill in the pixels between only where
    // needed; auto-range and unjoined curves visit every pixel.
    const int n = autoRange || !(g.style & kStyleConnect) ? 1 : 3;
    for (int s = start + dir * n;; s += dir * n) {
        if (strip && !rightStrip && s > end) s = end;
        // Each step begins with the mode found before the walk, so whatever the curves of one step
        // leave there does not carry into the next.
        g.inequalityMode = inequalityStart;
        for (size_t k = 0; k < curves.size(); ++k) {
            SimulCurve& c = *curves[k];
            GraphFunction& f = *g.items[c.index];
            const int slot = static_cast<int>(k) + 1;
            if (int e = evaluate(c, s)) return e;
            const GraphSampleSlot sample = sampleAt(s);
            if (autoRange) {
                collect(sample);
                continue;
            }
            if (f.kindFlags & GK_INEQUALITY) g.InequaFlagSet(c.index);
            const GraphSampleSlot prev = g.sampleSlots[slot];
            const bool refine = CoarseStepNeedsRefine(c, prev, sample, n, rows, value);
            if (refine) {
                // Walks the skipped pixels one by one: a step from 3 to 6 visits 4, 5 and 6. It
                // ends on s, so value and the slot finish at the same pixel as after an unrefined
                // step.
                for (int p = s - dir * (n - 1);; p += dir) {
                    if (int e = evaluate(c, p)) return e;
                    g.sampleSlots[0] = sampleAt(p);
                    if (int e = join(c, slot, 1)) return e;
                    if (p == s) break;
                }
            } else {
                g.sampleSlots[0] = sample;
                if (int e = join(c, slot, n)) return e;
            }
        }
        if (strip && s >= end - 1) g.stripEndReached = 1;
        // The end is tested after the step is drawn, so at least one step runs and a step of three
        // can finish up to two pixels past the end.
        if (rows ? s <= end : s >= end) break;
    }
    for (auto& c : curves) closeBlock(*c);
    return 0;
}

} // namespace

// The kind flag names the variable, not the result: this walks columns over GK_X items, and
// GraphDrawSimulX walks rows over GK_Y items.
int GraphDraw::GraphDrawSimulY(int, unsigned mask) { return simulWalk(*this, mask, false); }

int GraphDraw::GraphDrawSimulX(unsigned mask) { return simulWalk(*this, mask, true); }

int GraphDraw::GraphDrawSimulT0(unsigned mask) {
    using namespace graphbcd;
    Curves curves;
    if (int e = collectCurves(*this, GK_T, mask, curves)) return e;
    if (curves.empty()) return 0;
    const obcd tmin = viewWindow.tmin;
    const obcd tmax = viewWindow.tmax;
    const obcd tstep = viewWindow.tstep;
    int steps = 0;
    if (int e = ParameterSteps(tmin, tmax, tstep, -1, 32766, steps)) return e;
    const bool autoRange = (plotFlags & kPlotAutoRange) != 0;

    for (auto& c : curves) {
        GraphFunction& f = *items[c->index];
        const bool parametric = (f.kindFlags & GK_PARAMETRIC) != 0;
        const char* var = parametric ? "t" : "\xED\x6E";
        const int count = c->element ? f.listCount : 0;
        if (int e = c->trees.Open(f.text, count, c->element, false, var, false)) return e;
        // Only a parametric item has a second expression; for the others trees2 stays as
        // constructed.
        if (parametric) {
            if (int e = c->trees2.Open(f.text2, count, c->element, false, var, false)) return e;
        }
    }
    if (!autoRange) {
        // Each curve gets steps + 3 records, or an equal share of what is
        // left when the pool is short.
        long perCurve = steps + 3;
        const long free = GetGraphFreeSize();
        const long n = static_cast<long>(curves.size());
        // With 1000 records free and three curves wanting 400 each, every curve gets 333.
        if (free < n * perCurve) perCurve = free > 0 ? free / n : 0;
        if (int e = reserveBlocks(*this, curves, static_cast<int>(perCurve))) return e;
    }
    const bool record = PointsRecorded(*this);
    const bool joinedStyle = (style & kStyleConnect) != 0;

    obcd x{}, y{}, r{};
    auto sample = [&](SimulCurve& c, obcd t, GraphSampleSlot& s) -> int {
        if (int e = items[c.index]->XtYtr(x, y, r, t, c.trees.listIndex, c.trees.flat, c.trees2.flat)) return e;
        int column = 0, row = 0;
        // The two sides are combined, so 0 means that both the column and the row are in view.
        const unsigned side = Xotoi(column, x) | Yotoi(row, y);
        s = GraphSampleSlot{static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(side), 0};
        return 0;
    };
    auto draw = [&](SimulCurve& c, const GraphSampleSlot& s, int slot, bool first) -> int {
        GraphFunction& f = *items[c.index];
        const bool joined = joinedStyle || (f.kindFlags & GK_AUXILIARY);
        const GraphSampleSlot prev = sampleSlots[slot];
        // On the first point the slot still holds whatever an earlier drawing left, so neither its
        // counter nor its position is used.
        patternCounter = first ? 0 : prev.counter;
        if (s.side == 0) {
            // A line needs both ends in view; a curve coming back into view starts again with a
            // single dot.
            if (joined && !first && prev.side == 0) {
                if (prev.x != s.x || prev.y != s.y) LineN(prev.x, prev.y, s.x, s.y, c.colour, f.lineStyle);
            } else {
                LineTypeDraw(s.x, s.y, joined ? f.lineStyle : 0, c.colour);
            }
            if ((joined || first) && record) {
                if (int e = graphpool::SetPoint(c.block, s.x, s.y, 0, &c.used)) return e;
            }
        }
        sampleSlots[slot] = s;
        sampleSlots[slot].counter = static_cast<int16_t>(patternCounter);
        return 0;
    };

    GraphSampleSlot s{};
    for (size_t k = 0; k < curves.size(); ++k) {
        if (int e = sample(*curves[k], tmin, s)) return e;
        if (autoRange) AutoZoomCalc(*this, x, y, static_cast<uint16_t>(s.side));
        else if (int e = draw(*curves[k], s, static_cast<int>(k) + 1, true)) return e;
    }
    const bool ascending = !Less(tmax, tmin);
    obcd t = tmin;
    for (int h = 1; h <= steps + 1; ++h) {
        if (h <= steps) {
            // Computed from h each time instead of adding tstep to the last t, so rounding errors
            // do not build up over many steps.
            t = Round(Add(Round(Mul(Num(h), tstep)), tmin));
            Hosei0(t, tstep);
        } else {
            // The extra round adds tmax when the steps stop short of it. From 0 to 1 by 0.3 with
            // three steps, t ends at 0.9 and a last point at 1 follows; if t has already reached
            // tmax, nothing is added. The comparison turns round for a descending range.
            if (ascending ? !Less(t, tmax) : !Less(tmax, t)) break;
            t = tmax;
        }
        for (size_t k = 0; k < curves.size(); ++k) {
            if (int e = sample(*curves[k], t, s)) return e;
            if (autoRange) AutoZoomCalc(*this, x, y, static_cast<uint16_t>(s.side));
            else if (int e = draw(*curves[k], s, static_cast<int>(k) + 1, false)) return e;
        }
    }
    for (auto& c : curves) closeBlock(*c);
    return 0;
}
