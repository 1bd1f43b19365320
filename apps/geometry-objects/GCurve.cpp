/*
 * Gives curves a fallback tangent and searches a curve's edges for a tangent tie through a given
 * point.
 */
#include "apps/geometry-objects/GCurve.h"

#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GTie.h"
#include "numbers/format/RealConstants.h"

s_line gcurve::tangent(s_point, SCReal) { return s_line(SCReal(real_one), SCReal(), SCReal()); }

bool gcurve::is_tangent_point(gpoint* p) {
    if (!p) return false;
    for (edge* e : adjacent_edges_now()) {
        // The unchecked cast to gtie below relies on this type test.
        if (e->type() != gtype::kDependency || !e->second || e->second->type() != gtype::kCurveTangent) continue;
        if (static_cast<gtie*>(e->second)->object2() == p) return true;
    }
    return false;
}
