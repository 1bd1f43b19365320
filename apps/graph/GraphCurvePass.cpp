/*
 * Holds the decisions that the drawing passes share, so that they agree on what is recorded,
 * measured and refined. The extents gathered for auto-range live in the engine's point record and
 * grow point by point. For curve walks, CurveStep carries the previous sample, and the break tests
 * compare it with the new one before a coarse step is accepted.
 */
#include "apps/graph/GraphCurvePass.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"

namespace graphpass {

int CoordCommand(const GraphDraw& g) { return g.coordRecord ? g.coordRecord->command : 0; }

bool PointsRecorded(const GraphDraw& g) {
    if (!g.coordRecord || g.keepFormula) return true;
    const int c = CoordCommand(g);
    if (c == 3007 || (c >= 3069 && c <= 3071) || (c >= 3213 && c <= 3218)) return false;
    return !g.tangentMode;
}

bool WithinExponentLimit(const obcd& v) { return graphbcd::IsNumber(v) && graphbcd::Exponent(v) <= 997; }

bool IsSingleSide(uint16_t side) {
    switch (side) {
    case 256:
    case 512:
    case 1024:
    case 2048:
    case 4096:
    case 8192: return true;
    default: return false;
    }
}

namespace {

// min and max widened to v (both set when nothing was collected yet).
void widen(obcd& min, obcd& max, const obcd& v) {
    // A max that is not a number marks empty extents, so the first value sets both ends. After
    // that min never exceeds max, and one value can move only one end.
    if (!graphbcd::IsNumber(max)) {
        min = v;
        max = v;
    } else if (graphbcd::Less(max, v)) {
        max = v;
    } else if (graphbcd::Less(v, min)) {
        min = v;
    }
}

} // namespace

void AutoZoomCalc(GraphDraw& g, const obcd& x, const obcd& y, uint16_t side) {
    _COORD_* c = g.coordRecord;
    if (!c) return;
    // Each axis is judged alone: a point with bit 4096 set still widens the x extents.
    if (!(side & 8192) && WithinExponentLimit(x)) widen(c->xmin, c->xmax, x);
    if (!(side & 4096) && WithinExponentLimit(y)) widen(c->ymin, c->ymax, y);
}

void MoveLeadingCursor(GraphDraw& g, int x, int y, int side, uint16_t colour) {
    if (!(g.style & kStyleLeadingCursor) || g.tangentMode) return;
    if (side != 0) g.GraphPopLeadingCursor();
    else g.GraphDispLeadingCursor(x, y, colour);
}

void RemoveLeadingCursor(GraphDraw& g) {
    if (g.style & kStyleLeadingCursor) g.GraphPopLeadingCursor();
}

int ParameterSteps(const obcd& min, const obcd& max, const obcd& step, int low, int high, int& steps) {
    using namespace graphbcd;
    const obcd q = Div(Sub(max, min), step);
    // Both limits are exclusive, and steps stays untouched on failure. A range of 0 to 6.28 with
    // step 0.1 gives 62.8, hence 62 steps.
    if (!IsNumber(q) || !Less(Num(low), q) || !Less(q, Num(high))) return 28;
    obcd whole = q;
    Cal_int_OBC(&whole);
    int32_t n = 0;
    if (Cal_tolong_OBC(&whole, &n) != 0) return 28;
    steps = n;
    return 0;
}

bool BreakBetween(const CurveStep& c, int step, const obcd& value) {
    if (!c.trees.discontinuities) return false;
    // A turn is a change of sign between joins, such as 2 then -3. A step of 0 counts as no turn.
    const bool turned = (step > 0 && c.stepBefore < 0) || (step < 0 && c.stepBefore > 0);
    if (c.trees.periodic && !turned && !c.firstStep) return false;
    return c.trees.DiscontinuityBetween(c.previousValue, value);
}

bool CoarseStepNeedsRefine(const CurveStep& c, const GraphSampleSlot& prev, const GraphSampleSlot& sample, int n,
                           bool rows, const obcd& value) {
    if (n <= 1) return false;
    const bool bothInside = prev.side == 0 && sample.side == 0;
    const bool sameSide = prev.side == sample.side && IsSingleSide(static_cast<uint16_t>(sample.side));
    // Two samples that are both at 256 are skipped together, but a combined code such as 1280 on
    // both is refined, since it is not a single side.
    if (!bothInside && !sameSide) return true;
    if (sample.side != 0) return false;
    const int step = rows ? c.previousPixel - sample.x : c.previousPixel - sample.y;
    return BreakBetween(c, step, value) || c.trees.JumpBetween(c.previousValue, value);
}

} // namespace graphpass
