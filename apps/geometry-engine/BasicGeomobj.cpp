/*
 * Implements a tagged triple of reals, whose meaning depends on kind, and the figure that wraps
 * one with change tracking and undo. A circle keeps its centre in a and b and its radius in c, a
 * line uses all three, and a point or vector uses a and b. Apart from set_point, the figure's
 * setters copy value to previous_value, change value and then raise the changed flag. Undo
 * exchanges value with undo_value, which save_state_for_undo must have filled beforehand. Write
 * and the regular path of Read have to agree field by field.
 */
#include "apps/geometry-engine/BasicGeomobj.h"

#include <cstring>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

void basic_geomobj::set_point(s_point p) {
    kind = gtype::kPoint;
    a = p.x;
    b = p.y;
    // Reset so that no radius or line coefficient from an earlier kind remains; Write stores c
    // whatever the kind.
    c = SCReal();
}

void basic_geomobj::set_vector(s_vector v) {
    kind = gtype::kVector;
    a = v.x;
    b = v.y;
    c = SCReal();
}

void basic_geomobj::set_line(s_line l) {
    kind = gtype::kLine;
    a = l.a;
    b = l.b;
    c = l.c;
}

void basic_geomobj::set_circle(s_circle k) {
    kind = gtype::kCircle;
    a = k.cx;
    b = k.cy;
    c = k.r;
}

void basic_geomobj::set_vector3D(const s_vector3D& v) {
    kind = gtype::kVector3D;
    a = v.x;
    b = v.y;
    c = v.z;
}

void basic_geomobj::apply_transform(const transform& t) {
    switch (kind) {
    case gtype::kCircle: {
        const s_point centre = t * s_point(a, b);
        a = centre.x;
        b = centre.y;
        // The radius takes only the scale: radius 3 under a scale of 2 becomes 6.
        c = c * t.scale();
        break;
    }
    case gtype::kLine:
        set_line(t * s_line(a, b, c));
        break;
    case gtype::kPoint:
        set_point(t * s_point(a, b));
        break;
    case gtype::kVector:
        set_vector(t * s_vector(a, b));
        break;
    // Other kinds, kVector3D among them, stay unchanged.
    default:
        break;
    }
}

// c counts only for circles and lines. A kind outside the four tested here never compares equal,
// not even to itself.
bool basic_geomobj::operator==(const basic_geomobj& o) const {
    if (kind != o.kind) return false;
    if (kind == gtype::kCircle || kind == gtype::kLine) return a == o.a && b == o.b && c == o.c;
    if (kind == gtype::kPoint || kind == gtype::kVector) return a == o.a && b == o.b;
    return false;
}

bool basic_geomobj::is_close(const basic_geomobj& o) const {
    if (kind != o.kind) return false;
    // Numbers are compared one by one without rescaling, so lines stored as (1, 0, 2) and (2, 0,
    // 4) are not close.
    const bool ab = istiny(a - o.a) && istiny(b - o.b);
    if (kind == gtype::kCircle || kind == gtype::kLine) return ab && istiny(c - o.c);
    if (kind == gtype::kPoint || kind == gtype::kVector) return ab;
    return false;
}

void basic_geomobj::Write(QDWriteFile& file) const {
    QDBitFieldWriteBuffer& bits = file.BitFields();
    bits.Start(1);
    bits.WriteFlags(1, 2);
    bits.Flush();
    // Filler that Read skips byte for byte; a different number here would shift every field after
    // it.
    for (int i = 0; i < 3; ++i) file.WriteByte(0);
    file.WriteInt(static_cast<int>(kRecordMark));
    file.WriteInt(kind);
    a.Write(file);
    b.Write(file);
    c.Write(file);
}

void obsolete_basic_geomobj::get_basic_geomobj(basic_geomobj& v) const {
    int k;
    std::memcpy(&k, image + 12, 4);
    v.kind = k;
    SCReal* reals[3] = {&v.a, &v.b, &v.c};
    for (int i = 0; i < 3; ++i) {
        obcd x;
        // Cleared first, so that bytes the two copies below don't cover are zero.
        std::memset(x.b, 0, sizeof x.b);
        // Each real has a 12-byte slot: i = 2 starts at 40 and ends before 52, inside the 56-byte
        // image.
        const unsigned char* at = image + 16 + 12 * i;
        std::memcpy(x.b, at, CINDIG);
        std::memcpy(x.b + CINDIG, at + CINDIG, 2);
        *reals[i] = SCReal(x);
    }
}

void basic_geomobj::Read(QDReadFile& file) {
    // The layout is chosen by a setting of QDFile, not by anything in the record itself.
    if (QDFile::ReadByteSwappingDisabled()) {
        obsolete_basic_geomobj old;
        file.ReadBytes(old.image, obsolete_basic_geomobj::kImageBytes);
        // After a failed read the value stays as it was; a partly filled image is not decoded.
        if (file.IsNotError()) old.get_basic_geomobj(*this);
        return;
    }
    QDBitFieldReadBuffer& bits = file.BitFields();
    bits.Start(1);
    bits.ReadFlags(2);
    bits.Flush();
    for (int i = 0; i < 3; ++i) file.ReadByte();
    file.ReadInt();
    kind = file.ReadInt();
    a.Read(file);
    b.Read(file);
    c.Read(file);
}

void gbasic_geomobj::set_point(s_point p) {
    value.set_point(p);
    set_placed(true);
    SetChangedByUser(true);
}

void gbasic_geomobj::set_center(s_point p) {
    previous_value = value;
    // Changes only a and b, so a circle keeps its radius and the kind stays.
    value.set_center(p);
    set_placed(true);
    SetChangedByUser(true);
}

void gbasic_geomobj::set_line(s_line l) {
    previous_value = value;
    value.set_line(l);
    set_placed(true);
    SetChangedByUser(true);
}

void gbasic_geomobj::set_circle(s_circle k) {
    previous_value = value;
    value.set_circle(k);
    // A negative radius is still stored, but the object then counts as not placed.
    set_placed(!k.r.IsNegative());
    SetChangedByUser(true);
}

void gbasic_geomobj::set_radius(SCReal r) {
    previous_value = value;
    value.c = r;
    // Only withdraws the placed mark: going from -1 back to 2 does not set it again, unlike
    // set_circle.
    if (r.IsNegative()) set_placed(false);
    SetChangedByUser(true);
}

void gbasic_geomobj::set_parameter(SCReal t) {
    previous_value = value;
    value.c = t;
    SetChangedByUser(true);
}

void gbasic_geomobj::set_basic_geomobj(const basic_geomobj& v) {
    previous_value = value;
    value = v;
    SetChangedByUser(true);
}

void gbasic_geomobj::apply_transform(const transform& t) {
    previous_value = value;
    value.apply_transform(t);
    SetChangedByUser(true);
}

void gbasic_geomobj::update_transformed_object(gobject* image, const transform& t, int inverse, int sign) {
    auto* target = dynamic_cast<gbasic_geomobj*>(image);
    if (!target) return;
    // Works on a copy, since this figure must keep its own value while the image takes the result.
    basic_geomobj v = value;
    v.apply_transform(inverse ? t.inverse() : t);
    target->previous_value = target->value;
    // set_line also makes the kind a line, whatever it was before.
    if (sign == -1) v.set_line(-s_line(v.a, v.b, v.c));
    target->value = v;
    target->SetChangedByUser(true);
    target->set_placed(true);
}

void gbasic_geomobj::save_state_for_undo() {
    set_old_value();
    gobject::save_state_for_undo();
}

void gbasic_geomobj::undo() {
    // With 3 saved and 5 set since, undo gives 3 and keeps 5 in undo_value, so another undo
    // without a new save returns to 5.
    swap_old_and_new_values();
    gobject::undo();
    SetChangedByUser(true);
}

bool gbasic_geomobj::same_data(gobject* other) {
    auto* o = dynamic_cast<gbasic_geomobj*>(other);
    // Compares within the tolerance of is_close; a null object or one of another class gives
    // false.
    return o && value.is_close(o->value);
}

void gbasic_geomobj::copy_data(gobject* other) {
    auto* o = dynamic_cast<gbasic_geomobj*>(other);
    if (!o) return;
    previous_value = value;
    // Only the value is taken over; the placed mark and undo_value stay this object's own.
    value = o->value;
    SetChangedByUser(true);
}

void gbasic_geomobj::Write(QDWriteFile& file) {
    gobject::Write(file);
    value.Write(file);
}

void gbasic_geomobj::Read(QDReadFile& file) {
    gobject::Read(file);
    value.Read(file);
    // The previous value is not in the stream, so it starts out equal to the one read and holds
    // nothing left from before.
    previous_value = value;
}
