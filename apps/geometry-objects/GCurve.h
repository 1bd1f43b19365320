// Curves of a drawing that points can lie on and that have tangents:
// conics and graphs.
#pragma once

#include "apps/geometry-engine/GObject.h"

class gcurve : public vertex {
public:
    // The tangent at a point of the curve with its curve parameter; here
    // the line x = 0.
    virtual s_line tangent(s_point, SCReal) { return s_line(); }
};
