/*
 * Measures distances and angles in the plane with decimal reals. The circle, segment and
 * betweenness measures build on point distances, while the line pair relies on the crossing and
 * foot constructions. Angles pass through a full-turn form or an arc cosine.
 */
#include "apps/graphics/PlaneDistances.h"

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneReals.h"

namespace {

// atan2 turned into [0, 2π) by one addition of the stored 2π.
SCReal fullTurnAngle(const SCReal& y, const SCReal& x) {
    SCReal t = atan2(y, x);
    if (t < real_zero) t = t + SCReal(real_2pi);
    return t;
}

} // namespace

SCReal distance(const s_point& p, const s_point& q) {
    const SCReal dx = q.x - p.x;
    const SCReal dy = q.y - p.y;
    return sqrt(dx * dx + dy * dy);
}

SCReal distance(const s_point& p, const s_line& l) { return p.x * l.a + p.y * l.b + l.c; }

SCReal distance(const s_point& p, const s_circle& c) {
    return fabs(distance(p, s_point(c.cx, c.cy)) - c.r);
}

SCReal distance(const s_point& p, const s_point& a, const s_point& b) {
    const s_vector u = a - p;
    const s_vector d = b - a;
    const SCReal len = d.x * d.x + d.y * d.y;
    // len is the squared length, hence 1e-20 for a length of 1e-10.
    if (len < plane::kTiny20) return u.length();
    SCReal t = -(u.x * d.x + u.y * d.y) / len;
    // Clamping t to 0 ... 1 keeps the nearest point on the segment. For p = (6, 0), a = (0, 0), b
    // = (4, 0), t = 24 / 16 = 1.5 becomes 1 and the distance is 2.
    if (t < real_zero) t = SCReal();
    if (t > real_one) t = SCReal(real_one);
    const SCReal ex = u.x + t * d.x;
    const SCReal ey = u.y + t * d.y;
    return sqrt(ex * ex + ey * ey);
}

SCReal distance(const s_line& l, const s_circle& c) { return fabs(c.cx * l.a + c.cy * l.b + l.c) - c.r; }

SCReal distance(const s_line& l1, const s_line& l2) {
    int status = 0;
    point_tl_tl(l1, l2, status, s_point());
    if (status == 0) return SCReal();
    // The lines are parallel here, so one point of l1 is enough; the sign follows the direction of
    // l2's normal.
    const s_point f = projectpointonline(s_point(), l1);
    return f.x * l2.a + f.y * l2.b + l2.c;
}

SCReal distance(const s_circle& c1, const s_circle& c2) {
    const SCReal d = distance(s_point(c1.cx, c1.cy), s_point(c2.cx, c2.cy));
    const SCReal tiny(plane::kTiny);
    if (d > (c1.r + c2.r) + tiny) return d - (c1.r + c2.r);
    // One circle inside the other has a positive gap: radii 5 and 1 with centres 2 apart give 5 -
    // (2 + 1) = 2. Crossing circles reach the last return: radii 3 and 3 at distance 4 give -2.
    if (c1.r > (d + c2.r) - tiny) return c1.r - (d + c2.r);
    if (c2.r > (d + c1.r) - tiny) return c2.r - (d + c1.r);
    return d - (c1.r + c2.r);
}

bool between(const s_point& p, const s_point& a, const s_point& b) {
    return fabs((distance(p, a) + distance(p, b)) - distance(a, b)) <= plane::kTiny;
}

SCReal angle(const s_vector& a, const s_vector& b) {
    const SCReal beta = fullTurnAngle(b.y, b.x);
    const SCReal alpha = fullTurnAngle(a.y, a.x);
    SCReal r = beta - alpha;
    // From 3π/2 to 0 the difference is -3π/2, and the added turn makes it π/2.
    if (r < real_zero) r = r + SCReal(real_2pi);
    return r;
}

SCReal angle(const s_line& l) { return fullTurnAngle(l.b, l.a); }

SCReal angle(const s_point& a, const s_point& v, const s_point& b) {
    const s_vector u = a - v;
    const s_vector w = b - v;
    const SCReal nu = sqrt(u * u);
    const SCReal nw = sqrt(w * w);
    if (istiny(nu) || istiny(nw)) return SCReal();
    const SCReal k = (u * w) / (nu * nw);
    // Rounding can push the cosine just past 1 or -1, outside the domain of acos.
    if (k >= real_one) return SCReal();
    if (k <= -SCReal(real_one)) return SCReal(real_Pi);
    return acos(k);
}
