/*
 * Builds lines, mirror images and conics in closed form from points and lines, keeping no state
 * between calls. A line is (a, b, c) with ax + by + c = 0, so it is made by choosing a normal and
 * a point and setting c to minus their product. angle_bisector takes its normal from
 * bisector_vector, and ellipse_foci_point hands its semi-axis to ellipse_foci_semi_minor_axis.
 */
#include "apps/geometry-engine/BisectorSolvers.h"

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneReals.h"

namespace {

SCReal Half() { return plane::Real(plane::kHalf); }

} // namespace

s_line perpendicular_bisector(s_point a, s_point b, s_line fallback) {
    s_vector v = b - a;
    if (v.infinitynorm() < plane::kTiny)
        return s_line(fallback.a, fallback.b, -(fallback.a * a.x + fallback.b * a.y));
    v.normalise();
    const s_point m = Half() * (a + b);
    // For a = (0, 0) and b = (4, 0) the normal is (1, 0) and m is (2, 0), giving x − 2 = 0.
    return s_line(v.x, v.y, -(v * m));
}

s_point reflect_point_in_line(s_point p, s_line l) {
    const s_point foot = projectpointonline(p, l);
    return p + plane::Int(2) * (foot - p);
}

s_vector bisector_vector(s_vector u, s_vector v, bool& opposite) {
    opposite = false;
    s_vector w = u + v;
    if (!(w.infinitynorm() < plane::kTiny)) {
        w.normalise();
        return w;
    }
    if (!(u.infinitynorm() < plane::kTiny)) {
        opposite = true;
        return u.perpendicular();
    }
    return u;
}

s_line angle_bisector(s_line l1, int o1, s_line l2, int o2, bool& opposite) {
    s_vector n1(l1.a, l1.b), n2(l2.a, l2.b);
    if (o1 == -1) n1 = -n1;
    if (o2 == -1) n2 = -n2;
    const s_vector nb = bisector_vector(n1, n2, opposite);
    int status = 0;
    s_point x = point_tl_tl(l1, l2, status, s_point());
    // Parallel lines do not cross, so the feet of one common point on both are averaged: x = 2 and
    // x = 6 give a point on x = 4.
    if (status != 0) x = Half() * (projectpointonline(s_point(), l1) + projectpointonline(s_point(), l2));
    return s_line(nb.x, nb.y, -(nb * x));
}

s_ellipse ellipse_foci_semi_minor_axis(s_point f1, s_point f2, SCReal b, conic_type type) {
    const s_point c = Half() * (f1 + f2);
    s_vector u = f2 - f1;
    u.normalise();
    const s_vector w = u.perpendicular();
    const SCReal e = (f1 - c).length();
    const SCReal a = type == CONIC_ELLIPSE ? sqrt(b * b + e * e) : sqrt(e * e - b * b);
    return s_ellipse(c, c + a * u, c + b * w, type);
}

s_ellipse ellipse_foci_point(s_point f1, s_point f2, s_point p, conic_type type) {
    const SCReal d1 = (p - f1).length(), d2 = (p - f2).length();
    const SCReal e = Half() * (f1 - f2).length();
    SCReal b;
    if (type == CONIC_ELLIPSE) {
        const SCReal a = Half() * (d1 + d2);
        // From a² = b² + e²: foci (−3, 0) and (3, 0) with p = (0, 4) give a = 5, e = 3 and b = 4.
        b = sqrt(a * a - e * e);
    } else {
        const SCReal a = Half() * fabs(d1 - d2);
        b = sqrt(e * e - a * a);
    }
    return ellipse_foci_semi_minor_axis(f1, f2, b, type);
}

s_ellipse parabola_focus_directrix(const s_point& f, const s_line& l) { return s_ellipse(f, l); }
