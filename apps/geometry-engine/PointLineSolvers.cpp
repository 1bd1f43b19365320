/*
 * Computes lines and points directly from coordinates and line coefficients. A line is built by
 * choosing its normal and then the constant term that gives a known point the required signed
 * distance. Points come from a projection or a step along a direction, and the variants for
 * parallels shift the line with line_offset and reuse the plain solver. Comparisons allow
 * plane::kTiny, so figures that just touch count as meeting.
 */
#include "apps/geometry-engine/PointLineSolvers.h"

#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/Transform.h"

namespace {

SCReal Dot(const s_vector& n, const s_point& p) { return n.x * p.x + n.y * p.y; }
bool Tiny(const SCReal& x) { return fabs(x) < plane::kTiny; }

} // namespace

SCReal signed_distance(const s_point& p, const s_line& l) { return l.a * p.x + l.b * p.y + l.c; }

s_line line_tp_tp(s_point p1, s_point p2, int orientation, s_line fallback) {
    const s_vector v = orientation > 0 ? p2 - p1 : p1 - p2;
    s_vector n(fallback.a, fallback.b);
    // Coincident points give no direction, so the fallback lends its normal and the line still
    // passes through p1.
    if (!(s_vector(v).infinitynorm() < plane::kTiny)) n = v.perpendicular();
    return s_line(n.x, n.y, -Dot(n, p1));
}

s_line line_al_tp(s_line l, SCReal theta, s_point p) {
    const s_vector n = rotate(theta) * s_vector(l.a, l.b);
    return s_line(n.x, n.y, -Dot(n, p));
}

s_line line_al_dp(s_line l, SCReal theta, s_point p, SCReal d) {
    const s_vector n = rotate(theta) * s_vector(l.a, l.b);
    return s_line(n.x, n.y, d - Dot(n, p));
}

// A point of the new line has a·x + b·y + c = d on the old one: y = 0 with normal (0, 1) and d = 2
// becomes y - 2 = 0.
s_line line_offset(s_line l, SCReal d) { return s_line(l.a, l.b, l.c - d); }

s_line line_direction_dp(s_vector v, s_point p, SCReal d) {
    const s_vector n = v.perpendicular();
    return s_line(n.x, n.y, d - Dot(n, p));
}

s_point point_dp(s_point p, SCReal d, s_point toward) {
    s_vector u = toward - p;
    u.normalise();
    return p + d * u;
}

s_point point_dl(s_line l, SCReal d, s_point near) { return projectpointonline(near, line_offset(l, d)); }

s_line line_dp(s_point p, SCReal d, s_line l) { return s_line(l.a, l.b, d - Dot(s_vector(l.a, l.b), p)); }

s_point point_dp_dp(s_point p1, SCReal r1, s_point p2, SCReal r2, int side, int& status, s_point hint) {
    status = 0;
    s_vector u = p2 - p1;
    const SCReal dist = u.length();
    if (Tiny(dist)) {
        // Equal radii make the circles coincide; the hint then picks the point and the status
        // stays 0.
        if (fabs(r1 - r2) > plane::kTiny) status = -1;
        s_vector toward = hint - p1;
        toward.normalise();
        return p1 + r1 * toward;
    }
    u.normalise();
    // Touching circles are settled before h2 is tested, as their h2 is near zero and would be
    // reported as no meeting.
    if (Tiny(dist - r1 - r2)) return p1 + r1 * u;
    // One circle touches the other from inside: radii 5 and 2 with centres 3 apart meet 5 along u,
    // radii 2 and 5 meet 2 the opposite way.
    if (Tiny(dist - fabs(r1 - r2))) return r1 > r2 ? p1 + r1 * u : p1 - r1 * u;
    // m is the distance from p1 along u to the common chord: radii 3 and 4 with dist 5 give m =
    // 1.8 and h2 = 9 - 3.24 = 5.76, so the two points lie 2.4 to either side.
    const SCReal m = plane::Real(plane::kHalf) * (dist + (r1 * r1 - r2 * r2) / dist);
    const SCReal h2 = r1 * r1 - m * m;
    if (h2 < plane::kTiny) {
        status = -1;
        return s_point();
    }
    const s_line l = line_tp_tp(p1, p2, s_line(SCReal(real_one), SCReal(), SCReal()));
    const s_vector n(l.a, l.b);
    const s_point mid = p1 - m * n.perpendicular();
    return mid + (plane::Int(side) * sqrt(h2)) * n;
}

s_point point_dp_tl(s_point p, SCReal r, s_line l, int side, int& status) {
    status = 0;
    const s_point foot = projectpointonline(p, l);
    const SCReal d = fabs(signed_distance(p, l));
    if (!(fabs(d - r) > plane::kTiny)) return foot;
    if (d > fabs(r)) {
        status = -1;
        return foot;
    }
    const SCReal h = sqrt(r * r - d * d);
    return foot + (plane::Int(side) * h) * s_vector(l.a, l.b).perpendicular();
}

s_point point_dl_dl(s_line l1, SCReal d1, s_line l2, SCReal d2, int& status, s_point hint) {
    return point_tl_tl(line_offset(l1, d1), line_offset(l2, d2), status, hint);
}

s_point point_dp_dl(s_point p, SCReal r, s_line l, SCReal d, int side, int& status) {
    return point_dp_tl(p, r, line_offset(l, d), side, status);
}

s_line line_dp_dp(s_point p1, SCReal r1, s_point p2, SCReal r2, int branch, int& status, s_line fallback) {
    status = 0;
    if (Tiny(r1) && Tiny(r2)) return line_tp_tp(p1, p2, branch, fallback);
    const s_vector v = branch == 1 ? p2 - p1 : p1 - p2;
    const SCReal delta = branch == 1 ? r1 - r2 : r2 - r1;
    const SCReal w = v * v;
    if (Tiny(w)) {
        if (!Tiny(delta)) {
            status = 1;
            return fallback;
        }
        // Equal distances from coincident points leave the direction open, so the fallback's is
        // kept.
        return s_line(fallback.a, fallback.b, r1 - (fallback.a * p1.x + fallback.b * p1.y));
    }
    const SCReal k = delta / w;
    const SCReal q = w - delta * delta;
    if (q / w < -plane::Real(plane::kTiny)) {
        status = 1;
        return fallback;
    }
    // A q just below zero got past the test above as rounding; it counts as zero so that no root
    // of a negative number is taken.
    const SCReal s = q < plane::kTiny ? SCReal() : sqrt(q) / w;
    // k is the normal's part along v and s its part across, scaled so that a² + b² = 1. For p1 =
    // (0, 0), p2 = (5, 0), r1 = 3, r2 = 0 and branch 1, k = 3/25 and s = 4/25 give -0.6x + 0.8y +
    // 3 = 0, at 3 from p1 and through p2.
    const SCReal a = -v.y * s - v.x * k;
    const SCReal b = v.x * s - v.y * k;
    const SCReal c = Tiny(r2) ? -(a * p2.x + b * p2.y) : r1 - (a * p1.x + b * p1.y);
    return s_line(a, b, c);
}
