/*
 * Decides whether and how two segments meet. Nearly parallel ones are settled by the distances of
 * their ends, the others by solving for the crossing's position along each segment.
 */
#include "apps/graphics/SegmentCrossing.h"

#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"

int line_intersects_line(const s_point& p1, const s_point& p2, const s_point& p3, const s_point& p4) {
    const s_vector d1 = p2 - p1;
    const s_vector d2 = p4 - p3;
    const s_vector w = p3 - p1;
    const SCReal den = d2.x * d1.y - d2.y * d1.x;
    // den shrinks with the lengths as well, so very short segments also take this route. p3 and p4
    // are tried first, so a shared end gives 2.
    if (fabs(den) < plane::kTiny) {
        if (distance(p3, p1, p2) < plane::kTiny) return 2;
        if (distance(p4, p1, p2) < plane::kTiny) return 2;
        if (distance(p1, p3, p4) < plane::kTiny) return 1;
        if (distance(p2, p3, p4) < plane::kTiny) return 1;
        return 0;
    }
    const SCReal f = den.inverse();
    // s runs along p1-p2 and t along p3-p4, each from 0 to 1. For (0,0)-(4,0) and (1,-1)-(1,1),
    // den is -8, s 0.25 and t 0.5.
    const SCReal s = (d2.x * w.y - d2.y * w.x) * f;
    const SCReal t = (d1.x * w.y - d1.y * w.x) * f;
    // Written so that positions that are not numbers (from undefined or
    // infinite ends) count as no crossing.
    if (!(s >= real_zero && s <= real_one && t >= real_zero && t <= real_one)) return 0;
    const s_point crossing(p1.x + d1.x * s, p1.y + d1.y * s);
    if ((p3 - crossing).length() < plane::kTiny) return 2;
    if ((p4 - crossing).length() < plane::kTiny) return 2;
    return 1;
}
