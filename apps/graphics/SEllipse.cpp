/*
 * Converts conics between three points and an equation. set_points classifies six coefficients and
 * finds centre and axes, handing parabolas to set_parabola_points; get_quadratic_form goes back by
 * mapping a standard curve with get_transform, or by multiplying two lines. Transforming and
 * printing work on that form, so a transformed conic is classified afresh. In the form's matrix
 * m[1], m[2] and m[5] hold half the xy, x and y coefficients.
 */
#include "apps/graphics/SEllipse.h"

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"

namespace {

SCReal ConicUnit() { return SCReal(real_one); }
SCReal ConicHalf() { return SCReal(plane::kHalf); }

quadratic_form StandardConicForm(conic_type t) {
    const SCReal o = ConicUnit(), z;
    if (t == CONIC_HYPERBOLA) return quadratic_form(o, -o, z, z, z, -o);
    if (t == CONIC_PARABOLA) return quadratic_form(o, z, z, z, -ConicHalf(), z);
    return quadratic_form();
}

bool AllCoefficientsFinite(std::initializer_list<SCReal> values) {
    for (const SCReal& v : values)
        if (!v.IsFinite()) return false;
    return true;
}

} // namespace

s_ellipse::s_ellipse() : p1(ConicUnit(), SCReal()), p2(SCReal(), ConicUnit()) {}

s_ellipse::s_ellipse(const SCReal& A, const SCReal& B, const SCReal& C, const SCReal& D, const SCReal& E,
                     const SCReal& F) {
    if (!set_points(A, B, C, D, E, F)) type = CONIC_INVALID;
}

s_ellipse::s_ellipse(quadratic_form& q) {
    if (!set_points(q.m[0], q.m[4], q.m[1], q.m[2], q.m[5], q.m[8])) type = CONIC_INVALID;
}

s_ellipse::s_ellipse(const s_point& focus, const s_line& directrix) : type(CONIC_PARABOLA) {
    // The vertex lies halfway between the focus and its foot on the directrix: focus (0, 1) and
    // directrix y = -1 give foot (0, -1) and vertex (0, 0).
    const s_point foot = projectpointonline(focus, directrix);
    p0 = s_point(ConicHalf() * (focus.x + foot.x), ConicHalf() * (focus.y + foot.y));
    p1 = focus;
}

s_ellipse::s_ellipse(const s_point& a, const s_point& b, const s_point& c, conic_type t)
    : p0(a), p1(b), p2(c), type(t) {}

bool s_ellipse::set_points(const SCReal& A, const SCReal& B, const SCReal& C, const SCReal& D, const SCReal& E,
                           SCReal F) {
    // An undefined coefficient describes no curve at all.
    if (!AllCoefficientsFinite({A, B, C, D, E, F})) return false;
    // Near zero means a parabola, negative a hyperbola, positive an ellipse. Parabolas must leave
    // before the centre is computed, since that divides by disc.
    const SCReal disc = A * B - C * C;
    if (istiny(disc)) {
        type = CONIC_PARABOLA;
        return set_parabola_points(A, B, C, D, E, F);
    }
    type = disc < real_zero ? CONIC_HYPERBOLA : CONIC_ELLIPSE;
    p0 = s_point((C * E - B * D) / disc, (C * D - A * E) / disc);

    const SCReal two(plane::kTwo);
    const SCReal r2 = ((A * A + B * B) + (plane::Int(4) * C) * C) - (two * A) * B;
    const SCReal r = istiny(r2) ? SCReal() : sqrt(r2);
    s_vector u(ConicUnit(), SCReal());
    SCReal l1 = A, l2 = B;
    // Without an xy term the axes run along x and y with A and B as eigenvalues, and C could not
    // be divided by. Otherwise u is the eigenvector of l1.
    if (!istiny(C)) {
        u = s_vector((A - B + r) * ConicHalf() / C, ConicUnit());
        u.normalise();
        l1 = ConicHalf() * (A + B + r);
        l2 = ConicHalf() * (A + B - r);
    }
    if (istiny(l1) || istiny(l2)) return false;

    // f is the equation's left side at the centre. Seen from there the curve is l1·x² + l2·y² + f
    // = 0 along its axes, so s1 and s2 are signed squares of the semi-axes: x² + 4y² - 4 = 0 has f
    // = -4 and squares 4 and 1, giving p1 = (2, 0) and p2 = (0, 1).
    const SCReal f = F + (D * p0.x + E * p0.y);
    if (!istiny(f)) {
        const SCReal s1 = -f / l1, s2 = -f / l2;
        // Both negative: x² + y² + 1 = 0 and its kin have no real point.
        if (s1 < real_zero && s2 < real_zero) return false;
        const SCReal a = sqrt(fabs(s1)), b = sqrt(fabs(s2));
        const s_vector w(-u.y, u.x);
        // p1 has to lie on the curve, because get_transform lays the standard x axis through it.
        // For y² - x² = 1, s1 is -1 and s2 is 1, so the axes swap and p1 becomes (0, 1).
        if (!(s1 < real_zero)) {
            p1 = p0 + a * u;
            p2 = p0 + b * w;
        } else {
            p1 = p0 + b * w;
            p2 = p0 + a * u;
        }
        return true;
    }

    // The curve passes through its own centre. The slopes m of the two lines solve Bm² + 2Cm + A =
    // 0; a negative W, the ellipse case, leaves one point and fails. For x² - y² = 0 the slopes
    // are -1 and 1.
    type = CONIC_LINE_PAIR;
    if (B != real_zero) {
        const SCReal W = C * C - A * B;
        if (W < real_zero) return false;
        const SCReal root = sqrt(W);
        p1 = p0 + s_vector(ConicUnit(), (-C + root) / B);
        p2 = p0 + s_vector(ConicUnit(), (-C - root) / B);
        return true;
    }
    if (C == real_zero) return false;
    // With B = 0 the form factors into x(Ax + 2Cy) about the centre: a vertical line and one of
    // slope -A/(2C).
    p1 = p0 + s_vector(SCReal(), ConicUnit());
    p2 = p0 + s_vector(ConicUnit(), -A / (two * C));
    return true;
}

bool s_ellipse::set_parabola_points(const SCReal& A, const SCReal& B, const SCReal& C, const SCReal& D,
                                    const SCReal& E, const SCReal& F) {
    quadratic_form q(A, B, C, D, E, F);
    // Turn the axis parallel to the y axis; the two plain cases exactly.
    SCReal c = ConicUnit(), s;
    if (!istiny(C)) {
        // With AB = C² the second-degree terms are a perfect square, and this turn brings the axis
        // upright, so the xy and y² terms vanish.
        const SCReal phi = atan(B / C);
        c = cos(-phi);
        s = sin(-phi);
    } else if (istiny(A)) {
        c = SCReal();
        s = -ConicUnit();
    }
    const transform turn = rotate(c, s);
    q.apply_transform(turn);
    const SCReal a = q.m[0];
    if (istiny(a)) return false;
    const SCReal d = q.m[2] / a, e = q.m[5] / a, f = q.m[8] / a;
    if (istiny(e)) return false;
    // Completing the square in x² + 2dx + 2ey + f = 0 gives (x + d)² = -2e(y - vy), with the focus
    // -e/2 above the vertex. For y = x², e = -1/2 puts it at (0, 1/4).
    const SCReal vy = (d * d - f) / (SCReal(plane::kTwo) * e);
    const s_point vertex(-d, vy);
    const s_point focus(-d, vy - e * ConicHalf());
    const transform back = turn.inverse();
    p0 = back * vertex;
    p1 = back * focus;
    return true;
}

transform s_ellipse::get_transform() const {
    const transform shift(s_vector(ConicUnit(), SCReal()), s_vector(SCReal(), ConicUnit()), p0, s_vector(ConicUnit(), SCReal()),
                          s_vector(SCReal(), ConicUnit()), -p0);
    s_vector u = p1 - p0;
    u.normalise();
    if (type == CONIC_PARABOLA) {
        // The focus of y = x² is 1/4 from its vertex, so the scale is four times the wanted
        // distance: distance 1 gives k = 4 and x² = 4y.
        const SCReal k = plane::Int(4) * distance(p0, p1);
        return shift * (aligndirections(u, s_vector(SCReal(), ConicUnit())) * scalexy(k, k));
    }
    const SCReal a = distance(p0, p1), b = distance(p0, p2);
    return shift * (aligndirections(u, s_vector(ConicUnit(), SCReal())) * scalexy(a, b));
}

void s_ellipse::get_quadratic_form(quadratic_form& q) const {
    switch (type) {
    case CONIC_ELLIPSE:
    case CONIC_HYPERBOLA:
    case CONIC_PARABOLA:
        q = StandardConicForm(type);
        q.apply_transform(get_transform());
        return;
    case CONIC_LINE_PAIR: {
        const s_line fallback(ConicUnit(), SCReal(), SCReal());
        const s_line l1 = line_tp_tp(p0, p1, fallback), l2 = line_tp_tp(p0, p2, fallback);
        const SCReal h = ConicHalf();
        // Multiplies out the two line equations; each mixed coefficient is split evenly over its
        // two symmetric entries.
        q.m[0] = l1.a * l2.a;
        q.m[4] = l1.b * l2.b;
        q.m[8] = l1.c * l2.c;
        q.m[1] = q.m[3] = h * (l1.a * l2.b + l1.b * l2.a);
        q.m[2] = q.m[6] = h * (l1.a * l2.c + l1.c * l2.a);
        q.m[5] = q.m[7] = h * (l1.b * l2.c + l1.c * l2.b);
        return;
    }
    default:
        q.apply_transform(get_transform());
        return;
    }
}

void s_ellipse::get_coefficients(SCReal& A, SCReal& B, SCReal& C, SCReal& D, SCReal& E, SCReal& F) const {
    quadratic_form q;
    get_quadratic_form(q);
    A = q.m[0], B = q.m[4], C = q.m[1], D = q.m[2], E = q.m[5], F = q.m[8];
}

QDString s_ellipse::equation_as_string() {
    quadratic_form q;
    get_quadratic_form(q);
    const SCReal two(plane::kTwo);
    SCReal coef[6] = {q.m[0], q.m[4], two * q.m[1], two * q.m[2], two * q.m[5], q.m[8]};
    SCReal a, b;
    semi_principal_axes(a, b);
    // Multiplying by (ab)² clears the denominators: semi-axes 2 and 1 turn 1/4, 1, -1 into 1, 4,
    // -4. A product near zero is skipped, as it would wipe out the terms.
    const SCReal k = (a * b) * (a * b);
    if (!istiny(k))
        for (SCReal& v : coef) v = v * k;
    const QDString xy = (QDString("x") += plane::kTimes) += "y";
    const char* names[6] = {"x^2", "y^2", xy.Text(), "x", "y", ""};
    QDString text;
    bool first = true;
    for (int i = 0; i < 6; ++i) {
        int neg = 0;
        const QDString t = coef[i].AsRoundedString(neg, 4);
        if (t == QDString("0")) continue;
        if (first) {
            if (neg) text += "-";
            first = false;
        } else {
            text += neg ? "-" : "+";
        }
        if (i == 5) {
            text += t;
        } else {
            if (!istiny(fabs(coef[i]) - ConicUnit())) {
                text += t;
                text += plane::kTimes;
            }
            text += names[i];
        }
    }
    text += "=0";
    return text;
}

bool s_ellipse::operator==(const s_ellipse& o) const {
    return p0.x == o.p0.x && p0.y == o.p0.y && p1.x == o.p1.x && p1.y == o.p1.y && p2.x == o.p2.x &&
           p2.y == o.p2.y && type == o.type;
}

bool s_ellipse::is_close_to(const s_ellipse& o, const SCReal& tol) const {
    quadratic_form a, b;
    get_quadratic_form(a);
    o.get_quadratic_form(b);
    return a.is_close_to(b, tol);
}

void s_ellipse::apply_transform(const transform& t) {
    // Goes through the equation because a stretch or shear need not keep the axes perpendicular,
    // so the images of p1 and p2 may not be axis ends.
    quadratic_form q;
    get_quadratic_form(q);
    q.apply_transform(t);
    if (!set_points(q.m[0], q.m[4], q.m[1], q.m[2], q.m[5], q.m[8])) type = CONIC_INVALID;
}

void s_ellipse::move(s_point d) {
    p0 += d;
    p1 += d;
    p2 += d;
}

void s_ellipse::semi_principal_axes(SCReal& a, SCReal& b) const {
    a = distance(p0, p1);
    b = distance(p0, p2);
    if (type == CONIC_HYPERBOLA) b = -b;
}

SCReal s_ellipse::semi_minor_axis() const {
    SCReal a, b;
    semi_principal_axes(a, b);
    if (type == CONIC_HYPERBOLA) return b;
    // p1 need not end the longer axis: 4x² + y² - 4 = 0 gives a = 1 and b = 2.
    return b > a ? a : b;
}

void s_ellipse::principal_axes(s_vector& u, s_vector& v) const {
    u = p1 - p0;
    v = p2 - p0;
}

s_ellipse operator*(const transform& t, const s_ellipse& e) {
    quadratic_form q;
    e.get_quadratic_form(q);
    q.apply_transform(t);
    return s_ellipse(q);
}
