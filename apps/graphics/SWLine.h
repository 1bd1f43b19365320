// A world segment with the outcode clipping applied before every line the
// world window and the curve walker draw. A plain value.
#pragma once

#include "apps/graphics/SRegion.h"
#include "apps/graphics/SVector.h"

class SWLine {
public:
    SWLine() = default;
    SWLine(const SCReal& x1, const SCReal& y1, const SCReal& x2, const SCReal& y2) : start(x1, y1), end(x2, y2) {}
    SWLine(const s_point& p, const s_point& q) : start(p), end(q) {}

    // 8 left, 4 right, 2 below, 1 above the region, each beyond 1e-10.
    int setoutcode(const SCReal& x, const SCReal& y, const s_region& r) const;
    // The part inside r, visible 1; visible 0 when nothing shows (the
    // returned segment is then whatever the moves left).
    SWLine Clip(const s_region& r, int& visible) const;

    s_point start;
    s_point end;
};
