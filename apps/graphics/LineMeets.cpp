#include "apps/graphics/LineMeets.h"

#include "apps/graphics/PlaneReals.h"

s_point point_tl_tl(s_line l1, s_line l2, int& fail, s_point ref) {
    fail = 0;
    const SCReal det = l1.a * l2.b - l1.b * l2.a;
    if (!(fabs(det) < plane::kParallel)) {
        const SCReal f = SCReal(real_one) / det;
        return s_point((l1.b * l2.c - l2.b * l1.c) * f, (l2.a * l1.c - l1.a * l2.c) * f);
    }
    // Parallel: the same line when a point of the first lies on the second.
    // Measured through the normals' lengths, so unnormalised lines of
    // either orientation compare alike.
    const SCReal n1 = l1.a * l1.a + l1.b * l1.b;
    const SCReal n2 = sqrt(l2.a * l2.a + l2.b * l2.b);
    const SCReal k = -l1.c / n1;
    const s_point onFirst(k * l1.a, k * l1.b);
    const SCReal gap = (onFirst.x * l2.a + onFirst.y * l2.b + l2.c) / n2;
    if (fabs(gap) < plane::kTiny) return projectpointonline(ref, l1);
    fail = 1;
    return ref;
}

s_point projectpointonline(s_point p, s_line l) {
    const SCReal d = p.x * l.a + p.y * l.b + l.c;
    return s_point(p.x - l.a * d, p.y - l.b * d);
}

s_line line_tp_tp(s_point p, s_point q, s_line fallback) {
    s_vector d = q - p;
    s_vector n(fallback.a, fallback.b);
    if (!(d.infinitynorm() < plane::kTiny)) n = d.perpendicular();
    return s_line(n.x, n.y, -(n.x * p.x + n.y * p.y));
}
