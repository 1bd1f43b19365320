/*
 * Finds a circle (X, Y, R) at given distances from three points or lines by solving for centre and
 * radius at once. PointPair and LineRow turn conditions into planes in that space. If a point is
 * among the inputs, two planes are met with its cone or cylinder and Choose picks an answer; three
 * lines give a 3 × 3 system. The disc_ functions compute the sign that separates two answers,
 * which the caller takes from the drawn circle and passes as sel.
 */
#include "apps/geometry-engine/CircleDistanceSolvers.h"

#include "apps/geometry-engine/ChordSolvers.h"
#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SVector3D.h"

namespace {

struct Row {
    s_vector3D a;
    SCReal b;
};

// The difference of the squared forms of two point conditions.
Row PointPair(const s_point& pi, const SCReal& ri, int si, const s_point& pj, const SCReal& rj, int sj) {
    const s_vector d = pj - pi;
    const SCReal two = plane::Int(2);
    Row row;
    // Each condition is |X − p|² = (r + s · R)². Subtracting cancels |X|², and R² too when si² =
    // sj², leaving a plane.
    row.a = s_vector3D(two * d.x, two * d.y, two * (plane::Int(sj) * rj - plane::Int(si) * ri));
    // Points (0, 0) and (10, 0) with ri = rj = 1 and equal s give 20 · X = 100, so the centre lies
    // on X = 5.
    row.b = (ri - rj) * (ri + rj) + d * (pi + pj);
    return row;
}

Row LineRow(const s_line& l, const SCReal& d, int s, int k) {
    const SCReal kk = plane::Int(k);
    Row row;
    // Says n · X + c = k · (d + R), or k · d when s is zero; the sign of s is not used. For the
    // line y = 0 with d = 2 and k = 1, a circle of radius 3 has its centre at y = 5.
    row.a = s_vector3D(l.a, l.b, s != 0 ? -kk : SCReal());
    row.b = kk * d - l.c;
    return row;
}

s_circle Default() { return s_circle(SCReal(), SCReal(), SCReal(real_one)); }

s_circle Circle(const s_vector3D& v) { return s_circle(v.x, v.y, v.z); }

// The choice among the chord solver's solutions.
template <typename Side>
s_circle Choose(int n, const s_vector3D& x1, const s_vector3D& x2, int sel, int& status, Side side) {
    // Writes status on failure alone, so callers clear it first.
    const SCReal zero;
    if (n < 1) {
        status = 1;
        return Default();
    }
    if (n == 1) {
        // A single solution may have radius zero, but not a negative one.
        if (x1.z < zero) {
            status = 1;
            return Default();
        }
        return Circle(x1);
    }
    const bool first = x1.z > zero, second = x2.z > zero;
    // With two usable circles the recorded sign decides; x2 is taken when x1 lies on the other
    // side.
    if (first && second) return side(x1) * sel < 0 ? Circle(x2) : Circle(x1);
    if (first) return Circle(x1);
    if (second) return Circle(x2);
    status = 1;
    return Default();
}

} // namespace

s_circle circle_dp_dp_dp(s_point p1, SCReal r1, int s1, s_point p2, SCReal r2, int s2, s_point p3, SCReal r3,
                         int s3, int sel, int, int& status) {
    const Row a = PointPair(p1, r1, s1, p2, r2, s2);
    const Row b = PointPair(p2, r2, s2, p3, r3, s3);
    status = 0;
    s_vector3D x1, x2;
    // p2 occurs in both planes and supplies the cone, so the conditions for p1 and p3 follow from
    // the differences.
    const int n = gspecialhchord(a.a, a.b, b.a, b.b, s_vector3D(p2.x, p2.y, -r2), SCReal(), s2, x1, x2, status);
    // The solver's flag is dropped because Choose judges by the count.
    status = 0;
    return Choose(n, x1, x2, sel, status, [&](const s_vector3D& x) {
        return disc_c_dp_dp_dp(p1, r1, p2, r2, p3, r3, s_point(x.x, x.y), x.z);
    });
}

s_circle circle_dp_dp_dl(s_point p1, SCReal r1, int s1, s_point p2, SCReal r2, int s2, s_line l, SCReal d, int s3,
                         int k, int sel, int& status) {
    const Row a = PointPair(p1, r1, s1, p2, r2, s2);
    const Row b = LineRow(l, d, s3, k);
    s_vector3D x1, x2;
    const int n = gspecialhchord(a.a, a.b, b.a, b.b, s_vector3D(p2.x, p2.y, -r2), SCReal(), s2, x1, x2, status);
    status = 0;
    return Choose(n, x1, x2, sel, status,
                  [&](const s_vector3D& x) { return disc_c_dp_dp_dl(p1, p2, s_point(x.x, x.y)); });
}

s_circle circle_dp_dl_dl(s_point p, SCReal r, int s1, s_line l1, SCReal d1, int s2, int k1, s_line l2, SCReal d2,
                         int s3, int k2, int sel, int& status) {
    const Row a = LineRow(l1, d1, s2, k1);
    const Row b = LineRow(l2, d2, s3, k2);
    s_vector3D x1, x2;
    const int n = gspecialhchord(a.a, a.b, b.a, b.b, s_vector3D(p.x, p.y, -r), SCReal(), s1, x1, x2, status);
    status = 0;
    return Choose(n, x1, x2, sel, status,
                  [&](const s_vector3D& x) { return disc_c_dp_dl_dl(p, l1, l2, s_point(x.x, x.y)); });
}

s_circle circle_dl_dl_dl(s_line l1, SCReal d1, int s1, int k1, s_line l2, SCReal d2, int s2, int k2, s_line l3,
                         SCReal d3, int s3, int k3, int& status) {
    const Row a = LineRow(l1, d1, s1, k1);
    const Row b = LineRow(l2, d2, s2, k2);
    const Row c = LineRow(l3, d3, s3, k3);
    // The sides k1 to k3 are fixed beforehand, so at most one circle results and no selection is
    // needed.
    const s_vector3D x = solvelinears(a.a, a.b, b.a, b.b, c.a, c.b, status);
    // A circle of negative radius is no solution either.
    if (status == 0 && x.z < SCReal()) status = 1;
    return Circle(x);
}

int disc_c_dp_dp_dl(s_point p1, s_point p2, s_point q) {
    const s_line l = line_tp_tp(p1, p2, s_line(SCReal(real_one), SCReal(), SCReal()));
    return s_vector(l.a, l.b) * (q - p1) < SCReal() ? -1 : 1;
}

int disc_c_dp_dl_dl(s_point p, s_line l1, s_line l2, s_point q) {
    int parallel = 0;
    const s_point x = point_tl_tl(l1, l2, parallel, s_point());
    // For parallel lines, crossing the normal with q − p measures how far q lies along them from
    // p.
    const SCReal v = parallel == 0 ? (x - p) * (q - p) : s_vector(l1.a, l1.b) ^ (q - p);
    return v < SCReal() ? -1 : 1;
}

int disc_c_dp_dp_dp(s_point p1, SCReal r1, s_point p2, SCReal r2, s_point p3, SCReal r3, s_point q, SCReal) {
    s_vector u = p2 - p1;
    const s_vector w = p3 - p1;
    if (istiny(u ^ w)) {
        // If p1 and p2 coincide, p3 gives the direction of the line through the centres.
        if (u.infinitynorm() < plane::kTiny) u = w;
        return (u ^ (q - p1)) > SCReal() ? 1 : -1;
    }
    const SCReal two = plane::Int(2), minus = -SCReal(real_one);
    int singular = 0;
    // Looks for the point with equal power to all three circles; the third unknown stands for |c|²
    // minus that power.
    const s_vector3D c = solvelinears(
        s_vector3D(two * p1.x, two * p1.y, minus), s_circle(p1.x, p1.y, r1).as_vector3D().z,
        s_vector3D(two * p2.x, two * p2.y, minus), s_circle(p2.x, p2.y, r2).as_vector3D().z,
        s_vector3D(two * p3.x, two * p3.y, minus), s_circle(p3.x, p3.y, r3).as_vector3D().z, singular);
    if (singular) return 1;
    const SCReal t = c.x * c.x + c.y * c.y - c.z;
    const s_vector off = q - s_point(c.x, c.y);
    // Compares q's squared distance from that point with the size of the power, separating near
    // centres from far ones.
    return off * off > fabs(t) ? 1 : -1;
}
