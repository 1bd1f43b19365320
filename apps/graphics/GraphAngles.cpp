#include "apps/graphics/GraphAngles.h"

#include "system/GeometrySetupFlags.h"

namespace {

enum { Degrees = 0, Radians = 1, Grads = 2 };

} // namespace

SCReal GraphRadiansToDisplay(const SCReal& radians) {
    switch (GetGeometryGraphFormat()) {
    case Degrees: return radians_to_degrees(radians);
    case Grads: return radians_to_grad(radians);
    default: return radians;
    }
}

SCReal GraphDisplayToRadians(const SCReal& angle) {
    switch (GetGeometryGraphFormat()) {
    case Degrees: return degrees_to_radians(angle);
    case Grads: return grad_to_radians(angle);
    default: return angle;
    }
}
