/*
 * Each public function reads its unit setting anew at every call, one pair the measurement format
 * and the other the graph format, so a graph can run in degrees while measurements are in radians.
 */
#include "apps/graphics/GraphAngles.h"

#include "system/GeometrySetupFlags.h"

namespace {

enum { Degrees = 0, Radians = 1, Grads = 2 };

SCReal ToDisplay(int unit, const SCReal& radians) {
    switch (unit) {
    case Degrees: return radians_to_degrees(radians);
    case Grads: return radians_to_grad(radians);
    default: return radians;
    }
}

// With Degrees, 180 becomes pi; a unit that is neither Degrees nor Grads passes through unchanged,
// as in ToDisplay.
SCReal ToRadians(int unit, const SCReal& angle) {
    switch (unit) {
    case Degrees: return degrees_to_radians(angle);
    case Grads: return grad_to_radians(angle);
    default: return angle;
    }
}

} // namespace

SCReal RadiansToDisplay(const SCReal& radians) { return ToDisplay(GetGeometryAngleFormat(), radians); }

SCReal DisplayToRadians(const SCReal& angle) { return ToRadians(GetGeometryAngleFormat(), angle); }

SCReal GraphRadiansToDisplay(const SCReal& radians) { return ToDisplay(GetGeometryGraphFormat(), radians); }

SCReal GraphDisplayToRadians(const SCReal& angle) { return ToRadians(GetGeometryGraphFormat(), angle); }
