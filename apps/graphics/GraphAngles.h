// Angles of the geometry application between radians and the angle units of
// its set-up (degrees, radians or grads): measurements and graphs.
#pragma once

#include "core/SCReal.h"

// An angle in radians in the measurement angle unit, and back.
SCReal RadiansToDisplay(const SCReal& radians);
SCReal DisplayToRadians(const SCReal& angle);
// An angle in radians in the graph angle unit.
SCReal GraphRadiansToDisplay(const SCReal& radians);
// An angle in the graph angle unit in radians.
SCReal GraphDisplayToRadians(const SCReal& angle);
