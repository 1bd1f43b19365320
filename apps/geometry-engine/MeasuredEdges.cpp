/*
 * Implements the edges that carry a measured value between two objects: distance, vector
 * difference, angle, radius and direction. Each record is the common edge part followed by the
 * value, so Write and Read of a class must keep the same order. The geometry rests on one seed
 * point per line, which measured_distance uses for lengths and gangle uses to decide which angle
 * between two lines is meant.
 */
#include "apps/geometry-engine/MeasuredEdges.h"

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "numbers/format/RealConstants.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

s_point line_seed_point(const gobject* o) {
    s_point a, b;
    if (o->end_points(a, b)) return plane::Real(plane::kHalf) * (a + b);
    s_line l = o->as_line();
    l.normalise();
    // Without end points, the foot of the perpendicular from the origin stands for the line. For
    // 3x + 4y - 10 = 0 the normalised form is (0.6, 0.8, -2), which gives (1.2, 1.6).
    return s_point(-(l.a * l.c), -(l.b * l.c));
}

gdistance::gdistance(gobject* a, gobject* b, SCReal d) : edge(a, b), distance(d) {
    // The null tests come first because ce_type() is called on both ends; an edge with a missing
    // end gets 1.
    const bool lines = a && b && a->ce_type() == cetype::kLine && b->ce_type() == cetype::kLine;
    set_dof(lines ? 2 : 1);
}

void gdistance::Write(QDWriteFile& file) {
    edge::Write(file);
    distance.Write(file);
}

void gdistance::Read(QDReadFile& file) {
    edge::Read(file);
    distance.Read(file);
}

bool gdistance::exists() const { return first && second && first->exists() && second->exists(); }

void gdistance::set_scalar(SCReal d) {
    distance = d;
    set_defined(true);
}

namespace {

bool LineLike(const gobject* o) { return o->actual_type() == gtype::kLine || o->actual_type() == 10; }

s_point SeedPoint(const gobject* o) { return line_seed_point(o); }

SCReal SignedDistance(const s_point& p, const gobject* o) {
    s_line l = o->as_line();
    // Only after normalising is the result a true length that can be compared with kTiny. Its sign
    // tells the side of the line.
    l.normalise();
    return ::distance(p, l);
}

// The tangent direction of a line, turned so that its left normal points
// along the line's own normal (a, b).
s_vector Oriented(const gobject* o) {
    const s_line l = o->as_line();
    s_vector u(l.b, -l.a);
    s_point a, b;
    if (o->end_points(a, b)) u = b - a;
    if (u.perpendicular() * s_vector(l.a, l.b) < SCReal()) u = s_vector(-u.x, -u.y);
    return u;
}

} // namespace

SCReal gdistance::measured_distance() const {
    if (!first || !second) return SCReal();
    const bool l1 = LineLike(first), l2 = LineLike(second);
    const bool p1 = first->actual_type() == gtype::kPoint, p2 = second->actual_type() == gtype::kPoint;
    // Two lines are compared by their seed points. For the unbounded lines x = 1 and x = 4 these
    // are (1, 0) and (4, 0), which gives 3; where there are end points, the midpoints count.
    if (l1 && l2) return (SeedPoint(first) - SeedPoint(second)).length();
    if (l1 && p2) {
        s_line l = first->as_line();
        l.normalise();
        return fabs(::distance(second->as_point(), l));
    }
    if (p1 && l2) {
        s_line l = second->as_line();
        l.normalise();
        return fabs(::distance(first->as_point(), l));
    }
    if (p1 && p2) return (first->as_point() - second->as_point()).length();
    // Pairs other than points and lines have no measure here and give the default value.
    return SCReal();
}

bool gdistance::should_use_for_scaling_drawing() const {
    if (istiny(distance)) return false;
    for (const gobject* o : {first, second})
        if (o && (o->type() == gtype::kCongruence3 || o->type() == gtype::kCongruence4)) return false;
    return true;
}

gvector_difference::gvector_difference(gobject* a, gobject* b, s_vector d) : edge(a, b), difference(d) {
    set_dof(2);
}

void gvector_difference::Write(QDWriteFile& file) {
    edge::Write(file);
    difference.x.Write(file);
    difference.y.Write(file);
}

void gvector_difference::Read(QDReadFile& file) {
    edge::Read(file);
    difference.x.Read(file);
    difference.y.Read(file);
}

gangle::gangle(gobject* from, gobject* to, SCReal a) : edge(from, to), angle(a) { set_flags(); }

void gangle::set_flags() {
    flags = 0;
    if (!first || !second) return;
    const SCReal half_pi(piby2), pi(real_Pi);
    const bool segments = first->type() == gtype::kSegment && second->type() == gtype::kSegment;
    // The angle's size matters for two segments only, when it lies between a right angle and a
    // straight one, both included.
    const int obtuse = segments && angle >= half_pi && angle <= pi;
    int in = 0, sd = 0;
    compute_flags(first, second, in, sd, obtuse);
    if (in) flags |= kInside;
    if (sd) flags |= kSide;
}

void gangle::compute_flags(gobject* l1, gobject* l2, int& inside, int& side, int obtuse) {
    const SCReal tiny = plane::Real(plane::kTiny);
    const s_point s1 = SeedPoint(l1), s2 = SeedPoint(l2);
    // The point midway between the seeds shows which of the sectors formed by the lines is meant.
    // Its signed distances give inside when they agree in sign, and the turn from one oriented
    // direction to the other gives side.
    s_point m = plane::Real(plane::kHalf) * (s1 + s2);
    SCReal d1 = SignedDistance(m, l1), d2 = SignedDistance(m, l2);
    const bool on1 = fabs(d1) < tiny, on2 = fabs(d2) < tiny;
    if (on1 != on2) {
        // On one line only: halfway towards the other line.
        gobject* other = on2 ? l1 : l2;
        s_line l = other->as_line();
        l.normalise();
        // A point on one of the lines has no side there, so it moves halfway towards its
        // projection on the other line and both distances are taken again.
        m = plane::Real(plane::kHalf) * (m + projectpointonline(m, l));
        d1 = SignedDistance(m, l1);
        d2 = SignedDistance(m, l2);
    }
    if (!(fabs(d1) < tiny) && !(fabs(d2) < tiny)) {
        inside = d1 * d2 > SCReal();
        const s_vector u1 = Oriented(l1), u2 = Oriented(l2);
        side = u1.x * u2.y - u1.y * u2.x > SCReal();
        // For segments centred at (1, 0) on the x axis and (0, 1) on the y axis, with normals (0,
        // 1) and (1, 0), m is (0.5, 0.5) and inside is 1. The directions point along (1, 0) and
        // (0, -1), their cross product is negative, and side turns from 0 to 1.
        if (inside) side = !side;
        return;
    }
    const s_line a = l1->as_line(), b = l2->as_line();
    // When the point still lies on a line, the normals decide: a positive dot product without an
    // obtuse angle means outside, while perpendicular normals, with product 0, take the other
    // branch.
    if (!obtuse && a.a * b.a + a.b * b.b > SCReal()) {
        inside = 0;
        side = 1;
    } else {
        inside = 1;
        side = 0;
    }
}

void gradius::Write(QDWriteFile& file) {
    edge::Write(file);
    radius.Write(file);
}

void gradius::Read(QDReadFile& file) {
    edge::Read(file);
    radius.Read(file);
}

void gangle::Write(QDWriteFile& file) {
    edge::Write(file);
    angle.Write(file);
    QDBitFieldWriteBuffer& bits = file.BitFields();
    // Both flags share one bit field, kAddPi first and kReverse second, and Read takes them back
    // in that order.
    bits.Start(1);
    bits.WriteFlags((flags & kAddPi) ? 1 : 0, 1);
    bits.WriteFlags((flags & kReverse) ? 1 : 0, 1);
    bits.Flush();
}

void gangle::Read(QDReadFile& file) {
    edge::Read(file);
    angle.Read(file);
    QDBitFieldReadBuffer& bits = file.BitFields();
    bits.Start(1);
    flags = 0;
    if (bits.ReadFlags(1)) flags |= kAddPi;
    if (bits.ReadFlags(1)) flags |= kReverse;
    bits.Flush();
}

void gdirection::Write(QDWriteFile& file) {
    edge::Write(file);
    direction.x.Write(file);
    direction.y.Write(file);
}

void gdirection::Read(QDReadFile& file) {
    edge::Read(file);
    direction.x.Read(file);
    direction.y.Read(file);
}
