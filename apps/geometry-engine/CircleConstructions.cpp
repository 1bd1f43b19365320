/*
 * Places a circle or point from the constraints that tie it to objects already placed. A step's
 * prepare_construction finds the object at the far end of an edge and records signs for the drawn
 * configuration; do_construction later turns edge values and those signs into centre distances,
 * solves for the centre or the whole circle, and writes it to the output or marks the output as
 * not placed. Preparation therefore has to run first. When the radius is known, distances include
 * it (c_distance_value); when it is unknown, it is kept apart as a coefficient (radius_coefficient
 * with c_exterior_distance_value).
 */
#include "apps/geometry-engine/CircleConstructions.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/CircleDistanceSolvers.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/PointLineSolvers.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/Transform.h"

namespace {

// Asks type(), whereas circle_like asks actual_type(), so the two tests are not interchangeable.
bool CircleOrArc(const gobject* o) { return o->type() == gtype::kCircle || o->type() == gtype::kArc; }
SCReal Value(edge* e) { return e->value(); }
edge* E(const SCGObject& h) { return static_cast<edge*>(as_gobject(h)); }
gobject* G(const SCGObject& h) { return as_gobject(h); }
bool Defined(const SCGObject& h) { return G(h) && G(h)->defined(); }
s_line XLine() { return s_line(SCReal(real_one), SCReal(), SCReal()); }

// The side of the line through the centres a and b that q lies on: +1 on
// the negative side.
int c_dc_dc_sign(s_point a, s_point b, s_point q) {
    const s_line l = line_tp_tp(a, b, XLine());
    return signed_distance(q, l) < SCReal() ? 1 : -1;
}

// For a circle with centre a and a line m: -1 when the line from a to q's
// foot on m points against m's normal, else +1.
int c_dc_dl_sign(s_point a, const s_line& m, s_point q) {
    const s_point f = projectpointonline(q, m);
    // The product of the two normals changes sign as f passes a's own foot on m, which tells the
    // two meets apart: for a = (0, 0) and m at y = 2, f = (3, 2) and f = (−3, 2) give opposite
    // results.
    const s_line n = line_tp_tp(a, f, XLine());
    return n.a * m.a + n.b * m.b < SCReal() ? -1 : 1;
}

} // namespace

bool circle_like(const gobject* o) {
    const geometry_type t = o->actual_type();
    return t == gtype::kCircle || t == gtype::kPoint;
}

bool line_like(const gobject* o) {
    const geometry_type t = o->actual_type();
    return t == gtype::kLine || t == gtype::kSegment;
}

bool circles_are_exterior(s_circle a, s_circle b) {
    const SCReal d = distance(s_point(a.cx, a.cy), s_point(b.cx, b.cy));
    // Overlapping circles can still count as exterior: radii 3 and 2 with centres 4 apart do, with
    // centres 2.5 apart they do not.
    return !(d < a.r || d < b.r);
}

int c_distance_sign(edge* e) {
    gobject* a = e->first;
    gobject* b = e->second;
    // −1 stands for outside, or for the positive side of a line, and is also the answer when an
    // object is missing or the pair is of another kind.
    if (!a || !b) return -1;
    if (circle_like(a) && circle_like(b)) return circles_are_exterior(a->as_circle(), b->as_circle()) ? -1 : 1;
    SCReal t;
    if (circle_like(a) && line_like(b)) t = signed_distance(a->as_point(), b->as_line());
    else if (line_like(a) && circle_like(b)) t = signed_distance(b->as_point(), a->as_line());
    else if (line_like(a) && line_like(b)) t = distance(b->as_line(), a->as_line());
    else return -1;
    // A centre exactly on the line counts as being on its positive side. Code that needs the side
    // itself as +1 or −1 passes the negated sign.
    return t >= SCReal() ? -1 : 1;
}

SCReal distance_c_c_value(edge* e, gobject* c1, gobject* c2, int s) {
    const SCReal r1 = c1->radius(), r2 = c2->radius();
    switch (e->type()) {
    case gtype::kDistance:
        // With value 2 and radii 5 and 1, circles outside one another have centres 2 + 6 = 8
        // apart; with one inside the other it is −2 + 4 = 2.
        return s <= 0 ? Value(e) + fabs(r1 + r2) : -Value(e) + fabs(r1 - r2);
    case gtype::kTangency:
        return s <= 0 ? fabs(r1 + r2) : fabs(r1 - r2);
    case gtype::kIncidence:
        // A point on a circle is as far from the centre as the circle's radius; between two points
        // the distance is zero.
        if (c1->actual_type() == gtype::kCircle) return r1;
        if (c2->actual_type() == gtype::kCircle) return r2;
        return SCReal();
    default:
        return SCReal();
    }
}

SCReal distance_c_l_value(edge* e, gobject* c, gobject*, int s) {
    SCReal v;
    switch (e->type()) {
    case gtype::kDistance:
        v = Value(e) + c->radius();
        break;
    case gtype::kTangency:
        v = c->radius();
        break;
    default:
        // Returns here without the sign step below, so s has no effect on other edge types.
        return Value(e);
    }
    // The result is a signed distance along the line's normal: value 2 and radius 3 give 5 on the
    // positive side (s = −1) and −5 on the negative side (s = 1).
    return s > 0 ? -v : v;
}

SCReal c_distance_value(edge* e, int s) {
    gobject* a = e->first;
    gobject* b = e->second;
    if (!a || !b) return SCReal();
    if (circle_like(a) && circle_like(b)) return distance_c_c_value(e, a, b, s);
    if (circle_like(a) && line_like(b)) return distance_c_l_value(e, a, b, s);
    if (line_like(a) && circle_like(b)) return distance_c_l_value(e, b, a, s);
    if (line_like(a) && line_like(b)) return s != 0 ? -Value(e) : Value(e);
    return SCReal();
}

int radius_coefficient(edge* e, gobject* out, int s) {
    gobject* other = e->other_vertex(out);
    // Outside another circle the centre distance grows with the output's radius (+1); inside it
    // the distance shrinks as the output grows (−1).
    if (other && other->actual_type() == gtype::kCircle) return CircleOrArc(other) ? (s <= 0 ? 1 : -1) : 0;
    // Against a point or a line the distance grows with the output's own radius; an output that is
    // neither circle nor arc has no radius to add.
    return CircleOrArc(out) ? 1 : 0;
}

bool constraint_is_exterior(edge*, gobject* other) { return other && CircleOrArc(other); }

SCReal adjust_for_exterior_distance(edge* e, gobject*, gobject* other, int s) {
    if (!constraint_is_exterior(e, other)) return Value(e);
    // The output's radius is left out on purpose, since the caller adds it through
    // radius_coefficient. For value 2 and other radius 5 this is 7 outside, to be read as 7 + R,
    // and 3 inside, to be read as 3 − R.
    return (s >= 0 ? -Value(e) : Value(e)) + other->radius();
}

// The line's side is not applied here; callers handle it separately, so the value stays unsigned
// by s.
SCReal exterior_distance_c_l_value(edge* e, gobject*, gobject*, int) { return Value(e); }

SCReal c_exterior_distance_value(edge* e, gobject* out, gobject* other, int s) {
    if (!other) return SCReal();
    if (circle_like(other)) return adjust_for_exterior_distance(e, out, other, s);
    if (line_like(other)) return exterior_distance_c_l_value(e, out, other, s);
    return SCReal();
}

// A fixed radius.
construct_c_radius::construct_c_radius(gbasic_geomobj* out, edge* radius) : m_radius(radius), m_output(out) {}

void construct_c_radius::do_construction() {
    if (auto* o = static_cast<gbasic_geomobj*>(G(m_output))) o->set_radius(G(m_radius)->as_scalar());
}

// The two coordinates of the centre remain free once the radius is fixed.
void construct_c_radius::set_output_dof() { G(m_output)->set_dof(2); }
void construct_c_radius::make_outputs_non_existant() { G(m_output)->set_placed(false); }

// One distance-type condition.
construct_c_d::construct_c_d(gbasic_geomobj* out, edge* e) : m_edge(e), m_output(out) {}

gbasic_geomobj* construct_c_d::out() const { return static_cast<gbasic_geomobj*>(G(m_output)); }

void construct_c_d::prepare_construction() {
    m_other = E(m_edge)->other_vertex(out());
    // Has to precede c_distance_sign, which reads the positions of both objects.
    if (G(m_other)) G(m_other)->prepare_contents(E(m_edge));
    m_sign = c_distance_sign(E(m_edge));
}

bool construct_c_d::inputs_exist() { return Defined(m_other) && Defined(m_edge); }
void construct_c_d::make_outputs_non_existant() { out()->set_placed(false); }
// The centre can still slide along a circle around the other object or along a parallel to the
// line.
void construct_c_d::set_output_dof() { out()->set_dof(1); }

void construct_c_d::do_construction() {
    gobject* o = G(m_other);
    if (!o) return;
    // For a distance or tangency this includes the output's current radius, so a new radius must
    // be set before this runs.
    const SCReal r = c_distance_value(E(m_edge), m_sign);
    // The present centre serves as the starting position, so that the new one is chosen in
    // relation to it.
    s_point q = out()->as_point();
    if (circle_like(o)) {
        out()->set_center(point_dp(o->as_point(), r, q));
        return;
    }
    const s_line l = o->as_line();
    if (auto* b = dynamic_cast<gbasic_geomobj*>(o)) {
        // With unit normals the product is the cosine of the turn, so a limit of one tenth is
        // passed at roughly 26 degrees. After smaller turns the old centre is used as it is.
        const s_line l0(b->previous_value.a, b->previous_value.b, b->previous_value.c);
        // A turning line carries the point with it.
        if (SCReal(real_one) - (l0.a * l.a + l0.b * l.b) > plane::kTenth) q = align(l0, l) * q;
    }
    out()->set_center(point_dl(l, r, q));
}

construct_c_d_radius::construct_c_d_radius(gbasic_geomobj* out, edge* e, edge* radius)
    : construct_c_d(out, e), m_radius(radius) {}

void construct_c_d_radius::do_construction() {
    // The radius goes first because the base step reads it when it works out the centre distance.
    out()->set_radius(G(m_radius)->as_scalar());
    construct_c_d::do_construction();
}

// Two distance-type conditions.
construct_c_d_d::construct_c_d_d(gbasic_geomobj* out, edge* e1, edge* e2, edge* e3)
    : m_e1(e1), m_e2(e2), m_e3(e3), m_output(out) {}

gbasic_geomobj* construct_c_d_d::out() const { return static_cast<gbasic_geomobj*>(G(m_output)); }

void construct_c_d_d::prepare_construction() {
    m_o1 = E(m_e1)->other_vertex(out());
    m_o2 = E(m_e2)->other_vertex(out());
    if (G(m_o1)) G(m_o1)->prepare_contents(E(m_e1));
    if (G(m_o2)) G(m_o2)->prepare_contents(E(m_e2));
    // The optional third edge has one use, here: its object pushes the centre to the opposite
    // side. Without such an object the centre keeps the side it is on now.
    gobject* x = E(m_e3) ? E(m_e3)->other_vertex(out()) : nullptr;
    if (x && x->exists()) m_side = -compute_sign(x->as_point());
    else m_side = compute_sign(out()->as_point());
    m_s1 = c_distance_sign(E(m_e1));
    m_s2 = c_distance_sign(E(m_e2));
}

int construct_c_d_d::compute_sign(s_point q) {
    gobject* o1 = G(m_o1);
    gobject* o2 = G(m_o2);
    // Both objects are needed to tell sides apart; +1 matches the initial value of m_side.
    if (!o1 || !o2) return 1;
    if (circle_like(o1) && circle_like(o2)) return c_dc_dc_sign(o1->as_point(), o2->as_point(), q);
    const bool firstCircle = circle_like(o1) && line_like(o2);
    const bool secondCircle = line_like(o1) && circle_like(o2);
    if (firstCircle || secondCircle) {
        gobject* c = firstCircle ? o1 : o2;
        const int v = c_dc_dl_sign(c->as_point(), (firstCircle ? o2 : o1)->as_line(), q);
        // The sign is reversed when the circle comes second, and find_point reverses its own sign
        // for that order too, so point_dp_dl receives the same choice whichever edge was given
        // first.
        return firstCircle ? v : -v;
    }
    // Two lines have a single meet, so no side needs recording and find_point does not use m_side
    // for them.
    return 1;
}

s_point construct_c_d_d::find_point(int& status) {
    gobject* o1 = G(m_o1);
    gobject* o2 = G(m_o2);
    // Both distances are worked out anew from the current edge values and radii; just the signs
    // come from the preparation, which lets the figure change size without jumping to another
    // configuration.
    const SCReal r1 = c_distance_value(E(m_e1), m_s1);
    const SCReal r2 = c_distance_value(E(m_e2), m_s2);
    const s_point q = out()->as_point();
    status = 0;
    if (circle_like(o1) && circle_like(o2))
        return point_dp_dp(o1->as_point(), r1, o2->as_point(), r2, -m_side, status, q);
    if (circle_like(o1)) return point_dp_dl(o1->as_point(), r1, o2->as_line(), r2, -m_side, status);
    // The circle-like object and its distance always go first in this call, hence the swapped
    // arguments and the unnegated side.
    if (circle_like(o2)) return point_dp_dl(o2->as_point(), r2, o1->as_line(), r1, m_side, status);
    return point_dl_dl(o1->as_line(), r1, o2->as_line(), r2, status, q);
}

// The third edge is not required, since it matters during preparation alone.
bool construct_c_d_d::inputs_exist() { return Defined(m_o1) && Defined(m_o2) && Defined(m_e1) && Defined(m_e2); }
void construct_c_d_d::make_outputs_non_existant() { out()->set_placed(false); }
void construct_c_d_d::set_output_dof() { out()->set_dof(0); }

bool construct_c_d_d::is_constructible() {
    if (!G(m_o1) || !G(m_o2)) return false;
    int status = 0;
    // A trial run: the point is dropped and the output stays as it was, only the status counts.
    find_point(status);
    return status == 0;
}

void construct_c_d_d::do_construction() {
    int status = 0;
    const s_point p = find_point(status);
    // A zero status is not enough, as the coordinates must also be real numbers before they reach
    // the output.
    if (status != 0 || !p.IsReal()) {
        make_outputs_non_existant();
        return;
    }
    out()->set_center(p);
}

// A free radius: grown or shrunk by exactly what makes the conditions meet.
namespace {

// Changes the radius by one delta that makes the two distances just reach each other. a and b say
// how r1 and r2 follow the radius; r1, r2 and radius are updated together so that they stay
// consistent. When no case applies, delta is zero and nothing changes.
void Adjust(const SCReal& d, SCReal& r1, SCReal& r2, SCReal& radius, int a, int b, bool nested) {
    SCReal delta;
    const SCReal fa = plane::Int(a), fb = plane::Int(b);
    // Too far apart: d = 10, r1 = 3, r2 = 5 and a = b = 1 give delta 1, so the distances become 4
    // and 6 and sum to 10. A zero divisor rules the case out.
    if (d > r1 + r2 && a + b != 0) delta = (d - r1 - r2) / plane::Int(a + b);
    else if (nested && r1 > d + r2 && a != b) delta = (d - r1 + r2) / plane::Int(a - b);
    else if (nested && r2 > d + r1 && a != b) delta = (d - r2 + r1) / plane::Int(b - a);
    r1 = r1 + fa * delta;
    r2 = r2 + fb * delta;
    radius = radius + delta;
}

} // namespace

void construct_c_d_d_free_radius::prepare_construction() {
    construct_c_d_d::prepare_construction();
    // The drawn radius is the starting point for later runs.
    m_r0 = out()->radius();
}

s_point construct_c_d_d_free_radius::find_with_radius(int& status, SCReal& radius) {
    // Restores the recorded radius before the distances are read, so that repeated runs do not
    // build on an earlier adjustment. is_constructible passes through here too and thus also
    // resets the output's radius.
    out()->set_radius(m_r0);
    gobject* o1 = G(m_o1);
    gobject* o2 = G(m_o2);
    SCReal r1 = c_distance_value(E(m_e1), m_s1);
    SCReal r2 = c_distance_value(E(m_e2), m_s2);
    const int k1 = radius_coefficient(E(m_e1), out(), m_s1);
    const int k2 = radius_coefficient(E(m_e2), out(), m_s2);
    radius = m_r0;
    const s_point q = out()->as_point();
    status = 0;
    if (circle_like(o1) && circle_like(o2)) {
        // Centres of two circles or points can be too far apart or nested, so both kinds of gap
        // are closed.
        Adjust(distance(o1->as_point(), o2->as_point()), r1, r2, radius, k1, k2, true);
        return point_dp_dp(o1->as_point(), r1, o2->as_point(), r2, -m_side, status, q);
    }
    if (circle_like(o1)) {
        // The line's distance r2 carries a sign, negative for m_s2 = 1, so its coefficient has to
        // turn with it: −k2 · m_s2 is k2 on the positive side and −k2 on the negative.
        Adjust(signed_distance(o1->as_point(), o2->as_line()), r1, r2, radius, k1, -k2 * m_s2, false);
        return point_dp_dl(o1->as_point(), r1, o2->as_line(), r2, -m_side, status);
    }
    if (circle_like(o2)) {
        // Roles are exchanged: the circle-like object is the second one, so r2 and k2 take the
        // first places.
        Adjust(signed_distance(o2->as_point(), o1->as_line()), r2, r1, radius, k2, -k1 * m_s1, false);
        return point_dp_dl(o2->as_point(), r2, o1->as_line(), r1, m_side, status);
    }
    // Lines that cross can be met at any radius, so the recorded one is kept.
    return point_dl_dl(o1->as_line(), r1, o2->as_line(), r2, status, q);
}

bool construct_c_d_d_free_radius::is_constructible() {
    if (!G(m_o1) || !G(m_o2)) return false;
    int status = 0;
    SCReal radius;
    find_with_radius(status, radius);
    return status == 0;
}

void construct_c_d_d_free_radius::do_construction() {
    int status = 0;
    SCReal radius;
    const s_point p = find_with_radius(status, radius);
    if (status != 0 || !p.IsReal()) {
        make_outputs_non_existant();
        return;
    }
    // Centre and radius belong to the same solution and have to be written together; either alone
    // would break the two conditions.
    out()->set_center(p);
    out()->set_radius(radius);
}

// Three conditions.
construct_c_d_d_d::construct_c_d_d_d(gbasic_geomobj* out, edge* e1, edge* e2, edge* e3)
    : m_e{SCGObject(e1), SCGObject(e2), SCGObject(e3)}, m_output(out) {}

void construct_c_d_d_d::prepare_construction() {
    gobject* o = G(m_output);
    for (int i = 0; i < 3; ++i) {
        m_o[i] = E(m_e[i])->other_vertex(o);
        if (G(m_o[i])) G(m_o[i])->prepare_contents(E(m_e[i]));
        // Read after prepare_contents, so that the sign reflects the object's prepared position.
        m_s[i] = c_distance_sign(E(m_e[i]));
    }
    gobject* a = G(m_o[0]);
    gobject* b = G(m_o[1]);
    gobject* c = G(m_o[2]);
    // Stays at +1 if an object is missing or all three are lines, a case where there is nothing to
    // choose.
    m_sel = 1;
    if (!a || !b || !c) return;
    const s_point q = o->as_point();
    // The branches below must pair objects in the same order as find_circle. The recorded sign is
    // compared there with the sign of a candidate circle, and swapping two centres can reverse it.
    const bool ca = circle_like(a), cb = circle_like(b), cc = circle_like(c);
    if (ca && cb && cc)
        m_sel = disc_c_dp_dp_dp(a->as_point(), a->radius(), b->as_point(), b->radius(), c->as_point(), c->radius(),
                                q, o->radius());
    else if (ca && cb) m_sel = disc_c_dp_dp_dl(a->as_point(), b->as_point(), q);
    else if (ca && cc) m_sel = disc_c_dp_dp_dl(a->as_point(), c->as_point(), q);
    else if (ca) m_sel = disc_c_dp_dl_dl(a->as_point(), b->as_line(), c->as_line(), q);
    else if (cb && cc) m_sel = disc_c_dp_dp_dl(b->as_point(), c->as_point(), q);
    else if (cb) m_sel = disc_c_dp_dl_dl(b->as_point(), a->as_line(), c->as_line(), q);
    else if (cc) m_sel = disc_c_dp_dl_dl(c->as_point(), a->as_line(), b->as_line(), q);
}

// Solves for centre and radius together. The three objects must be non-null, because both their
// point and line forms are read up front whatever their kind; is_constructible checks this before
// calling.
s_circle construct_c_d_d_d::find_circle(int& status) {
    gobject* out = G(m_output);
    gobject* o[3];
    SCReal r[3];
    int k[3];
    s_point p[3];
    s_line m[3];
    bool c[3];
    for (int i = 0; i < 3; ++i) {
        o[i] = G(m_o[i]);
        // r holds the part of the distance that does not depend on the unknown radius, and k tells
        // how the radius enters: centre distance = r + k · R.
        r[i] = c_exterior_distance_value(E(m_e[i]), out, o[i], m_s[i]);
        k[i] = radius_coefficient(E(m_e[i]), out, m_s[i]);
        c[i] = circle_like(o[i]);
        p[i] = o[i]->as_point();
        m[i] = o[i]->as_line();
    }
    status = 0;
    if (c[0] && c[1] && c[2])
        return circle_dp_dp_dp(p[0], r[0], k[0], p[1], r[1], k[1], p[2], r[2], k[2], m_sel, 0, status);
    // Circle-like objects are moved to the front, each keeping its own r and k. The negated sign
    // gives a line's side as +1 for positive.
    if (c[0] && c[1])
        return circle_dp_dp_dl(p[0], r[0], k[0], p[1], r[1], k[1], m[2], r[2], k[2], -m_s[2], m_sel, status);
    if (c[0] && c[2])
        return circle_dp_dp_dl(p[0], r[0], k[0], p[2], r[2], k[2], m[1], r[1], k[1], -m_s[1], m_sel, status);
    if (c[0])
        return circle_dp_dl_dl(p[0], r[0], k[0], m[1], r[1], k[1], -m_s[1], m[2], r[2], k[2], -m_s[2], m_sel,
                               status);
    if (c[1] && c[2])
        return circle_dp_dp_dl(p[1], r[1], k[1], p[2], r[2], k[2], m[0], r[0], k[0], -m_s[0], m_sel, status);
    if (c[1])
        return circle_dp_dl_dl(p[1], r[1], k[1], m[0], r[0], k[0], -m_s[0], m[2], r[2], k[2], -m_s[2], m_sel,
                               status);
    if (c[2])
        return circle_dp_dl_dl(p[2], r[2], k[2], m[0], r[0], k[0], -m_s[0], m[1], r[1], k[1], -m_s[1], m_sel,
                               status);
    // The three sides already single out one circle, so m_sel is not passed.
    return circle_dl_dl_dl(m[0], r[0], k[0], -m_s[0], m[1], r[1], k[1], -m_s[1], m[2], r[2], k[2], -m_s[2], status);
}

bool construct_c_d_d_d::inputs_exist() {
    for (int i = 0; i < 3; ++i)
        if (!Defined(m_o[i]) || !Defined(m_e[i])) return false;
    return true;
}

void construct_c_d_d_d::make_outputs_non_existant() { G(m_output)->set_placed(false); }
void construct_c_d_d_d::set_output_dof() { G(m_output)->set_dof(0); }

bool construct_c_d_d_d::is_constructible() {
    for (const SCGObject& o : m_o)
        if (!G(o)) return false;
    int status = 0;
    // Solves once on trial and discards the circle; the output is not changed.
    find_circle(status);
    return status == 0;
}

void construct_c_d_d_d::do_construction() {
    int status = 0;
    const s_circle k = find_circle(status);
    if (status != 0) {
        make_outputs_non_existant();
        return;
    }
    // Replaces centre and radius in one go, as both are unknowns of the same system.
    static_cast<gbasic_geomobj*>(G(m_output))->set_circle(k);
}

// A common centre.
construct_c_concentric::construct_c_concentric(gbasic_geomobj* out, edge* concentric)
    : m_edge(concentric), m_output(out) {}

void construct_c_concentric::prepare_construction() {
    m_other = E(m_edge)->other_vertex(G(m_output));
    if (G(m_other)) G(m_other)->prepare_contents(E(m_edge));
}

// Only the other object is checked, since a common centre takes no value from the edge.
bool construct_c_concentric::inputs_exist() { return Defined(m_other); }
void construct_c_concentric::make_outputs_non_existant() { G(m_output)->set_placed(false); }
void construct_c_concentric::set_output_dof() { G(m_output)->set_dof(0); }

void construct_c_concentric::do_construction() {
    gobject* o = G(m_other);
    // A line has no centre to share, so the output is marked as not placed.
    if (!o || !circle_like(o)) {
        make_outputs_non_existant();
        return;
    }
    static_cast<gbasic_geomobj*>(G(m_output))->set_center(o->as_point());
}

construct_c_concentric_radius::construct_c_concentric_radius(gbasic_geomobj* out, edge* concentric, edge* radius)
    : construct_c_concentric(out, concentric), m_radius(radius) {}

void construct_c_concentric_radius::do_construction() {
    // Set independently of the centre, which the base step copies; the order does not influence
    // the result here.
    static_cast<gbasic_geomobj*>(G(m_output))->set_radius(G(m_radius)->as_scalar());
    construct_c_concentric::do_construction();
}

construct_c_concentric_d::construct_c_concentric_d(gbasic_geomobj* out, edge* concentric, edge* e)
    : m_e1(concentric), m_e2(e), m_output(out) {}

void construct_c_concentric_d::prepare_construction() {
    m_o1 = E(m_e1)->other_vertex(G(m_output));
    m_o2 = E(m_e2)->other_vertex(G(m_output));
    if (G(m_o1)) G(m_o1)->prepare_contents(E(m_e1));
    if (G(m_o2)) G(m_o2)->prepare_contents(E(m_e2));
    // The sign belongs to the second edge alone, as the concentric edge has no sides to tell
    // apart.
    m_sign = c_distance_sign(E(m_e2));
}

bool construct_c_concentric_d::inputs_exist() { return Defined(m_o1) && Defined(m_o2) && Defined(m_e2); }
void construct_c_concentric_d::make_outputs_non_existant() { G(m_output)->set_placed(false); }
void construct_c_concentric_d::set_output_dof() { G(m_output)->set_dof(0); }

void construct_c_concentric_d::do_construction() {
    auto* out = static_cast<gbasic_geomobj*>(G(m_output));
    gobject* o1 = G(m_o1);
    gobject* o2 = G(m_o2);
    // The first object supplies the centre and must be circle-like; the second may be of either
    // kind.
    if (!o1 || !o2 || !circle_like(o1)) {
        make_outputs_non_existant();
        return;
    }
    const SCReal r = c_exterior_distance_value(E(m_e2), out, o2, m_sign);
    const SCReal k = plane::Int(radius_coefficient(E(m_e2), out, m_sign));
    const s_point c = o1->as_point();
    SCReal radius;
    if (circle_like(o2)) {
        const SCReal d = distance(c, o2->as_point());
        // The output's present radius decides whether it reaches past the other centre, so it is
        // read before set_circle replaces it. Otherwise d = r + k · R is solved for R: d = 10, r =
        // 4 and k = 1 give 6.
        radius = out->radius() > d ? d + r : k * (d - r);
    } else {
        // The side of the line is irrelevant, hence the absolute value: a centre 7 away with r = 2
        // and k = 1 gives radius 5. A zero k gives radius zero.
        radius = k * (fabs(signed_distance(c, o2->as_line())) - r);
    }
    out->set_circle(s_circle(c.x, c.y, radius));
}
