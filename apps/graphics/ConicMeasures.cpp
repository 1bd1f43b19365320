/*
 * Answers geometric questions about ellipses, hyperbolas and parabolas: foci, curve parameters,
 * projected points, tangency and contact with a rectangular region. Parameters, and projections
 * onto hyperbolas and parabolas, go through the conic's own frame, where the curves are (cos,
 * sin), (±cosh, sinh) and (x, x²). Tangency and ellipse projection use the quadratic form instead.
 * The region test for a parabola rests on focus and directrix, whose line must be normalised
 * because its value at a point serves as a distance.
 */
#include "apps/graphics/ConicMeasures.h"

#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SRegion.h"

namespace {

// The hyperbola's branch parameter is kept within ±3 and shifted by 3 away
// from 0, so that both branches share one parameter line.
const int kHyperbolaBranch = 3;

SCReal ConicTwoPi() { return SCReal(real_2pi); }

} // namespace

void s_ellipse::get_focus_directrix(s_point& focus, s_line& directrix) const {
    focus = p1;
    s_vector d = p0 - p1;
    // q mirrors the focus p1 in p0 and must be taken before d is normalised. With p0 = (0, 0) and
    // p1 = (0, 1), q is (0, -1) and the directrix is -y - 1 = 0.
    const s_point q = p0 + d;
    d.normalise();
    directrix = s_line(d.x, d.y, -(d.x * q.x + d.y * q.y));
}

void s_ellipse::get_foci(s_point& f1, s_point& f2) {
    const SCReal a = distance(p0, p1), b = distance(p0, p2);
    s_vector u = p1 - p0;
    u.normalise();
    // c stays 0 for a parabola, so both results are then p0.
    SCReal c;
    s_vector dir = u;
    if (type == CONIC_HYPERBOLA) {
        c = sqrt(a * a + b * b);
    } else if (type == CONIC_ELLIPSE) {
        // The foci lie on the longer axis: lengths 3 along p1 and 5 along p2 give c = 4 across the
        // p1 direction. Turning u by a right angle assumes perpendicular axes.
        if (b > a) {
            c = sqrt(b * b - a * a);
            dir = s_vector(-u.y, u.x);
            dir.normalise();
        } else {
            c = sqrt(a * a - b * b);
        }
    }
    f1 = p0 - c * dir;
    f2 = p0 + c * dir;
}

SCReal s_ellipse::get_parameter(const s_point& p) {
    transform t = get_transform();
    t.invert();
    const s_point s = t * p;
    if (type == CONIC_PARABOLA) return s.x;
    if (type == CONIC_HYPERBOLA) {
        const SCReal limit = plane::Int(kHyperbolaBranch);
        // Limiting u to ±3 puts the right branch on 0 to 6 and the left on -6 to 0. Points farther
        // out get the parameter of the branch's end.
        SCReal u = asinh(s.y);
        if (u < -limit) u = -limit;
        if (u > limit) u = limit;
        return s.x > real_zero ? u + limit : u - limit;
    }
    if (type == CONIC_ELLIPSE) {
        SCReal u = atan2(s.y, s.x);
        // The angle becomes a fraction of a turn: (0, -1) has angle -π/2, then 3π/2, and returns
        // 0.75. The later corrections catch values that rounding leaves outside 0 to 1.
        if (u < real_zero) u = u + ConicTwoPi();
        u = u / ConicTwoPi();
        if (u < real_zero) u = u + SCReal(real_one);
        if (u > real_one) u = u - SCReal(real_one);
        return u;
    }
    return SCReal();
}

s_point s_ellipse::evaluate(const SCReal& t, int& fail) {
    fail = 0;
    s_point s;
    const SCReal shift = plane::Int(kHyperbolaBranch);
    if (type == CONIC_PARABOLA) {
        s = s_point(t, t * t);
    } else if (type == CONIC_HYPERBOLA) {
        // Undoes the shift of get_parameter: 3 gives the right vertex and -3 the left one, while 0
        // counts as right.
        if (t < real_zero) s = s_point(-cosh(t + shift), sinh(t + shift));
        else s = s_point(cosh(t - shift), sinh(t - shift));
    } else if (type == CONIC_ELLIPSE) {
        const SCReal u = t * (SCReal(real_Pi) * plane::Int(2));
        s = s_point(cos(u), sin(u));
    }
    return get_transform() * s;
}

s_point s_ellipse::project_point_on_curve(const s_point& p) {
    if (type == CONIC_ELLIPSE) {
        s_vector d = p - p0;
        d.normalise();
        quadratic_form q;
        get_quadratic_form(q);
        // The point moves along the ray from the centre, not to the nearest point of the ellipse.
        // With p0 + r·d in the form, the linear term drops out at the centre and k·r² + f = 0
        // remains. For x²/4 + y² = 1 and d = (1, 0), k = 1/4 and f = -1 give r = 2.
        const SCReal k = q.m[0] * d.x * d.x + q.m[4] * d.y * d.y + SCReal(plane::kTwo) * q.m[1] * d.x * d.y;
        if (istiny(k)) return p;
        const SCReal f = q.m[8] + (q.m[2] * p0.x + q.m[5] * p0.y);
        const SCReal r2 = -f / k;
        if (r2 > real_zero) return p0 + sqrt(r2) * d;
        return p;
    }
    if (type == CONIC_HYPERBOLA || type == CONIC_PARABOLA) {
        const transform t = get_transform();
        const s_point s = t.inverse() * p;
        if (type == CONIC_PARABOLA) return t * s_point(s.x, s.x * s.x);
        // The hyperbola keeps the frame's y and solves x² - y² = 1 for x, staying on the side of
        // the given point.
        const SCReal w = sqrt(SCReal(real_one) + s.y * s.y);
        return t * s_point(s.x < real_zero ? -w : w, s.y);
    }
    return p;
}

bool s_ellipse::is_tangent(const s_line& l) {
    quadratic_form q;
    get_quadratic_form(q);
    quadratic_form dual;
    // Without a dual there is nothing to test the line against.
    if (!q.find_inverse(dual)) return false;
    // A line touches the conic when its coefficients make the dual form zero: the unit circle and
    // x - 1 = 0 give 1 + 0 - 1.
    return istiny(dual.evaluate(s_vector3D(l.a, l.b, l.c)));
}

bool closer_to_point(const s_point& p, const s_point& f, const s_line& l) {
    return distance(p, f) < fabs(l.a * p.x + l.b * p.y + l.c);
}

int intersects(s_point a, s_point b, quadratic_form& q, s_point& r1, s_point& r2) {
    const SCReal la = b.y - a.y, lb = a.x - b.x;
    const SCReal lc = -(la * a.x + lb * a.y);
    int fail = 0;
    const int n = q.solve_linear(la, lb, lc, r1, r2, fail);
    if (fail) return 0;
    if (n == 2) {
        // A lone hit has to end up in r1, so r2 is moved there when only it lies on the segment.
        if (between(r2, a, b)) {
            if (between(r1, a, b)) return 2;
            r1 = r2;
            return 1;
        }
    } else if (n != 1) {
        return n;
    }
    return between(r1, a, b) ? 1 : 0;
}

bool s_region::intersects_parabola(const s_ellipse& e) const {
    s_point f;
    s_line l{SCReal(real_one), SCReal(), SCReal()};
    e.get_focus_directrix(f, l);
    const bool c1 = closer_to_point(s_point(xmin, ymax), f, l);
    const bool c2 = closer_to_point(s_point(xmax, ymax), f, l);
    const bool c3 = closer_to_point(s_point(xmin, ymin), f, l);
    const bool c4 = closer_to_point(s_point(xmax, ymin), f, l);
    // Corners that disagree lie on different sides of the curve, so the parabola passes between
    // them.
    return !(c1 == c2 && c2 == c3 && c3 == c4);
}

bool s_region::intersects(const s_ellipse& e) const {
    if (e.type == CONIC_PARABOLA) return intersects_parabola(e);
    if (e.type == CONIC_ELLIPSE) {
        // The ellipse lies within its centre ± (|u.x| + |v.x|, |u.y| + |v.y|)
        // for its semi-axes u and v: a region clear of that box misses it,
        // which spares pen picks the equation of every ellipse far away.
        const SCReal wx = fabs(e.p1.x - e.p0.x) + fabs(e.p2.x - e.p0.x);
        const SCReal wy = fabs(e.p1.y - e.p0.y) + fabs(e.p2.y - e.p0.y);
        if (xmax < e.p0.x - wx || e.p0.x + wx < xmin || ymax < e.p0.y - wy || e.p0.y + wy < ymin) return false;
    }
    const SCReal two(plane::kTwo);
    // a1 and a2 mirror p1 and p2 in the centre, so that each pair spans a full axis.
    const s_point a1(two * e.p0.x - e.p1.x, two * e.p0.y - e.p1.y);
    const s_point a2(two * e.p0.x - e.p2.x, two * e.p0.y - e.p2.y);
    quadratic_form q;
    e.get_quadratic_form(q);
    const s_point corner[4] = {s_point(xmin, ymax), s_point(xmax, ymax), s_point(xmax, ymin), s_point(xmin, ymin)};
    int inside = 0;
    for (const s_point& c : corner)
        if (q.evaluate(c) < real_zero) ++inside;
    if (intersects(e.p1, a1) || intersects(e.p2, a2)) return inside != 4;
    // For an ellipse, which is convex, four negative corners put the whole region inside, clear of
    // the outline; one to three mean that the outline separates them.
    if (inside > 0) return inside != 4;
    s_point r1, r2;
    // Catches a curve that cuts an edge without holding a corner. The :: is needed because the
    // member of the same name hides the free function.
    for (int i = 0; i < 4; ++i)
        if (::intersects(corner[i], corner[(i + 1) % 4], q, r1, r2) != 0) return true;
    return false;
}
