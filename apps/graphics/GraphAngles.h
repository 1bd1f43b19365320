// Angles of the geometry application's graphs between radians and the graph
// angle unit of its set-up (degrees, radians or grads).
#pragma once

#include "core/SCReal.h"

// An angle in radians in the graph angle unit.
SCReal GraphRadiansToDisplay(const SCReal& radians);
// An angle in the graph angle unit in radians.
SCReal GraphDisplayToRadians(const SCReal& angle);
