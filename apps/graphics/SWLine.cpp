/*
 * Clips a segment to a rectangle by outcodes. Each end gets a bit code for the edges it lies
 * beyond, and Clip goes through the edges left, right, below, above, moving an outlying end onto
 * the edge and coding it again. The codes then decide whether anything is visible.
 */
#include "apps/graphics/SWLine.h"

#include "apps/graphics/PlaneReals.h"

namespace {

// Separate bits let a corner position carry two codes at once and let a bitwise and find a side
// that both ends share.
enum : int { Above = 1, Below = 2, RightOf = 4, LeftOf = 8 };

// Moves (x1, y1) along the segment onto the vertical line x = edge; a
// segment too steep to measure keeps its y.
void moveOntoVertical(SCReal& x1, SCReal& y1, const SCReal& x2, const SCReal& y2, const SCReal& edge) {
    const SCReal d = fabs(x2 - x1);
    // The other coordinate is interpolated before x1 is overwritten, since the slope needs the old
    // x1. The guard keeps the division away from a near-zero run.
    if (d.IsFinite() && d > plane::kTiny) y1 = y1 + (y2 - y1) * (edge - x1) / (x2 - x1);
    x1 = edge;
}

void moveOntoHorizontal(SCReal& x1, SCReal& y1, const SCReal& x2, const SCReal& y2, const SCReal& edge) {
    const SCReal d = fabs(y2 - y1);
    if (d.IsFinite() && d > plane::kTiny) x1 = x1 + (x2 - x1) * (edge - y1) / (y2 - y1);
    y1 = edge;
}

} // namespace

int SWLine::setoutcode(const SCReal& x, const SCReal& y, const s_region& r) const {
    const SCReal tiny(plane::kTiny);
    int code = 0;
    if (x < r.xmin - tiny) code += LeftOf;
    if (x > r.xmax + tiny) code += RightOf;
    if (y < r.ymin - tiny) code += Below;
    if (y > r.ymax + tiny) code += Above;
    return code;
}

SWLine SWLine::Clip(const s_region& r, int& visible) const {
    SCReal x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
    visible = 0;
    if (!x1.IsFinite() || !y1.IsFinite() || !x2.IsFinite() || !y2.IsFinite()) return *this;
    int c1 = setoutcode(x1, y1, r);
    int c2 = setoutcode(x2, y2, r);
    static const int edgeBits[4] = {LeftOf, RightOf, Below, Above};
    // Four passes handle one edge each; the fifth only judges the final codes. In the region 0 to
    // 10 both ways, (-5, 0)-(15, 20) becomes (0, 5)-(15, 20), then (0, 5)-(10, 15), then (0,
    // 5)-(5, 10).
    for (int pass = 0; pass <= 4; ++pass) {
        // Both ends lie beyond the same edge, so the whole segment does too. This also means that
        // at most one end needs moving in a pass.
        if (c1 & c2) {
            visible = 0;
            break;
        }
        if (c1 == 0 && c2 == 0) {
            visible = 1;
            break;
        }
        if (pass == 4) break;
        const int bit = edgeBits[pass];
        const bool vertical = pass < 2;
        const SCReal& edge = pass == 0 ? r.xmin : pass == 1 ? r.xmax : pass == 2 ? r.ymin : r.ymax;
        if (c1 & bit) {
            if (vertical) moveOntoVertical(x1, y1, x2, y2, edge);
            else moveOntoHorizontal(x1, y1, x2, y2, edge);
            c1 = setoutcode(x1, y1, r);
        } else if (c2 & bit) {
            if (vertical) moveOntoVertical(x2, y2, x1, y1, edge);
            else moveOntoHorizontal(x2, y2, x1, y1, edge);
            c2 = setoutcode(x2, y2, r);
        }
    }
    return SWLine(x1, y1, x2, y2);
}
