// Curves of a drawing that points can lie on and that have tangents:
// conics and graphs.
#pragma once

#include "apps/geometry-engine/GObject.h"

class gcurve : public vertex {
public:
    using gobject::project_point_on_curve;
    // The point of the curve nearest p.
    virtual s_point project_point_on_curve(s_point p) {
        SCReal t;
        return project_point_on_curve(p, t);
    }
    // The tangent at a point of the curve with its curve parameter; here
    // the line x = 0.
    virtual s_line tangent(s_point, SCReal);
    // p is the tangent point of a curve tangent of this curve.
    bool is_tangent_point(gpoint* p);
};
