// The line of TangentLine and NormalLine: the point and the slopes of a
// function's graph at a value of its variable, worked out by the CAS, and
// the line through the point drawn as a graph item over the function.
#pragma once

#include <string>

#include "numbers/obcd.h"

class GraphWindow;
struct _COORD_;

// Point and slopes of a graph: x0, y0, dy/dx (m) and dx/dy (m'); a zero
// slope is flagged, an infinite one counts as the other's zero.
struct TangentPoint {
    obcd x0{}, y0{};
    obcd m{};
    bool mZero = false;
    bool reciprocalZero = false;
};

// The point of a function of kind (y=f(x) 0x100, x=f(y) 0x200, parametric
// in t) at value from its texts (calculator text). 0; 18 when the point is
// not finite; 32 for a kind this cannot handle.
int TangentPointOf(unsigned kind, const std::string& first, const std::string& second, const obcd& value,
                   TangentPoint& point);
// The tangent (or normal) of the point as calculator text with the item
// kind it is drawn as (0x108 y=..., 0x208 x=...). Empty on failure.
std::string TangentLineText(const TangentPoint& point, bool tangent, unsigned short* kind);
// Draws the line of function item n's point over the window by set-up flag
// 26 (its equation shows at once with 1, not at all otherwise). 0, 18 or
// the drawing's error.
int DrawTangentLine(GraphWindow* window, unsigned kind, const std::string& first, const std::string& second,
                    const obcd& value, unsigned short colour, bool tangent);

// The point and slopes a trace left in its record: false when x, y or
// both slopes are not finite numbers.
bool TangentPointOfRecord(const _COORD_& record, TangentPoint& point);
// TangentLine and NormalLine by the trace: a Tangent (or Normal) trace is
// started on item itemIndex (function n) at value, its exact slopes give
// the line, drawn by set-up flag 26; with 2 the trace waits on the point
// for the EXE that shows the equation. 0, 18 (point not finite) or the
// drawing's error.
int TraceTangentLine(GraphWindow* window, int n, int itemIndex, obcd& value, unsigned short colour, int tangent);
