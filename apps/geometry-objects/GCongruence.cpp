#include "apps/geometry-objects/GCongruence.h"

#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// A reference of the given class read from a record; anything else puts
// the stream in error.
template <typename T>
T* ReadAs(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    if (!o) return nullptr;
    auto* t = dynamic_cast<T*>(o);
    if (!t) file.SetErrorFlag(QDFile::ErrDataError);
    return t;
}

} // namespace

gcongruence::gcongruence(gsegment* a, gsegment* b) : m_a(a), m_b(b) {
    area_color = 0;
    value.set_point(s_point());
    previous_value = value;
}

gsegment* gcongruence::l0() const { return static_cast<gsegment*>(as_gobject(m_a)); }
gsegment* gcongruence::l1() const { return static_cast<gsegment*>(as_gobject(m_b)); }
int gcongruence::congruence_class() const { return l0() ? l0()->congruence_number : 0; }

bool gcongruence::exists() const { return gobject::exists() && l0() && l1() && l0()->exists() && l1()->exists(); }

void gcongruence::perhaps_mark_for_deletion() {
    if ((l0() && l0()->marked_for_deletion()) || (l1() && l1()->marked_for_deletion()))
        set_marked_for_deletion(true);
}

bool gcongruence::match_construction(construction*& out, bool create) {
    out = nullptr;
    if (load() != 0) return false;
    if (create) out = new null_construction(this);
    return true;
}

void gcongruence::write_segments(QDWriteFile& file) {
    gbasic_geomobj::Write(file);
    file.WriteObject(l0());
    file.WriteObject(l1());
}

void gcongruence::read_segments(QDReadFile& file) {
    gbasic_geomobj::Read(file);
    m_a = ReadAs<gsegment>(file);
    m_b = ReadAs<gsegment>(file);
}

void gcongruence4::Write(QDWriteFile& file) {
    write_segments(file);
    for (SCGObject& d : m_dist) file.WriteObject(as_gobject(d));
}

void gcongruence4::Read(QDReadFile& file) {
    read_segments(file);
    for (SCGObject& d : m_dist) d = ReadAs<gdistance>(file);
}

gcongruence3::gcongruence3(gsegment* a, gsegment* b, gpoint* shared) : gcongruence(a, b), m_shared(shared) {}

void gcongruence3::Write(QDWriteFile& file) {
    write_segments(file);
    file.WriteObject(as_gobject(m_incidence));
    for (SCGObject& d : m_dist) file.WriteObject(as_gobject(d));
}

void gcongruence3::Read(QDReadFile& file) {
    read_segments(file);
    m_incidence = ReadAs<gincidence>(file);
    for (SCGObject& d : m_dist) d = ReadAs<gdistance>(file);
    m_shared = l0() ? l0()->shared_point(l1()) : nullptr;
}
