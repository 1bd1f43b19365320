#include "apps/geometry-engine/MeasuredEdges.h"

#include "apps/graphics/PlaneDistances.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

gdistance::gdistance(gobject* a, gobject* b, SCReal d) : edge(a, b), distance(d) {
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

// The foot of the origin on a line.
s_point SeedPoint(const gobject* o) {
    s_line l = o->as_line();
    l.normalise();
    return s_point(-(l.a * l.c), -(l.b * l.c));
}

} // namespace

SCReal gdistance::measured_distance() const {
    if (!first || !second) return SCReal();
    const bool l1 = LineLike(first), l2 = LineLike(second);
    const bool p1 = first->actual_type() == gtype::kPoint, p2 = second->actual_type() == gtype::kPoint;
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
