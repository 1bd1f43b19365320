// The point and slopes of a function's graph at a value of its variable,
// worked out by the CAS or taken from a trace, and the tangent or normal
// through it as calculator text: what the Sketch commands and the program's
// TangentLine and NormalLine draw.
#pragma once

#include <string>

#include "numbers/obcd.h"

struct _COORD_;

// The point is not finite.
constexpr int kTangentNotFinite = 18;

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
// The point and slopes a trace left in its record: false when x, y or
// both slopes are not finite numbers.
bool TangentPointOfRecord(const _COORD_& record, TangentPoint& point);
