// Small pieces the drawing passes share: which points are recorded, the
// exponent limit of auto-range collection, side-code tests, the leading
// cursor that runs ahead of the pen, and the number of parameter steps.
#pragma once

#include <cstdint>

#include "apps/graph/GraphCurveTrees.h"
#include "numbers/obcd.h"

class GraphDraw;
struct GraphSampleSlot;

namespace graphpass {

// Points are recorded unless a trace or solve command that keeps its own
// points is running (modify, sketches) or a tangent is drawn.
bool PointsRecorded(const GraphDraw& g);
// The command code of the engine's point record, 0 without one.
int CoordCommand(const GraphDraw& g);
// A number whose decimal exponent is at most 997.
bool WithinExponentLimit(const obcd& v);
// One of the six single side codes (two samples on the same side of the
// area share one of these).
bool IsSingleSide(uint16_t side);
// Widens the extents collected in the point record by one point.
void AutoZoomCalc(GraphDraw& g, const obcd& x, const obcd& y, uint16_t side);
// Moves the leading cursor to an inside sample, removes it at an outside
// one; only while the setting is on and no tangent is drawn.
void MoveLeadingCursor(GraphDraw& g, int x, int y, int side, uint16_t colour);
void RemoveLeadingCursor(GraphDraw& g);
// Integer part of (max - min) / step into steps when it lies in (low, high)
// (28 otherwise, or when the quotient is no number).
int ParameterSteps(const obcd& min, const obcd& max, const obcd& step, int low, int high, int& steps);

// What a column (row) walk carries from one sample of a curve to the next.
struct CurveStep {
    GraphCurveTrees trees;
    obcd previousValue{}; // world x (rows: y) of the previous sample
    int previousPixel = 0;
    int stepBefore = 0; // row (column) step of the previous join
    bool firstStep = true;
};
// Whether a break must be drawn between the previous sample and one at
// value: a discontinuity lies between them, tested for a periodic family
// only where the curve turns.
bool BreakBetween(const CurveStep& c, int step, const obcd& value);
// Whether a coarse step of n pixels from prev to sample (at value) must be
// redone pixel by pixel: it changed side, or it stayed inside and may
// cross a break or a jump.
bool CoarseStepNeedsRefine(const CurveStep& c, const GraphSampleSlot& prev, const GraphSampleSlot& sample, int n,
                           bool rows, const obcd& value);

} // namespace graphpass
