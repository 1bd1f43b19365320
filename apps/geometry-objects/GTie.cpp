/*
 * Ties together three figures with dependency edges and builds the step that places one of them
 * from the other two. A tie makes its edges on entering a constraint engine, and the two
 * straight-line bisectors first make their missing line there. The solver later asks
 * match_construction for a step; it checks the load and leaves the choice to create_construction,
 * which finds the figure to place by its eliminated edge. Figures and edges share the indices 0, 1
 * and 2, so edge i belongs to figure i throughout.
 */
#include "apps/geometry-objects/GTie.h"

#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurvePointConstructions.h"
#include "apps/geometry-objects/DerivedConstructions.h"
#include "apps/geometry-objects/GCurve.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

gtie::gtie(gobject* a, gobject* b, gobject* c) {
    m_objects[0] = a;
    m_objects[1] = b;
    m_objects[2] = c;
}

namespace {

// A null reference is accepted as an edge not made. An object of another class sets the error flag
// and becomes null, which keeps the unchecked cast in dependency() valid.
gobject* ReadDependency(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    if (o && !dynamic_cast<gdependency*>(o)) {
        file.SetErrorFlag(QDFile::ErrDataError);
        return nullptr;
    }
    return o;
}

// Folds the stored integer to exactly −1 or 1: −7 gives −1, while 0 and 5 give 1.
int ReadSign(QDReadFile& file) { return file.ReadInt() < 0 ? -1 : 1; }

} // namespace

void gtie::Write(QDWriteFile& file) {
    gobject::Write(file);
    for (SCGObject& o : m_objects) file.WriteObject(as_gobject(o));
    for (SCGObject& d : m_dependencies) file.WriteObject(as_gobject(d));
}

bool gtie::fits(int, gobject* o) const { return dynamic_cast<gbasic_geomobj*>(o) || dynamic_cast<gcurve*>(o); }

bool gmidpoint::fits(int, gobject* o) const { return dynamic_cast<gpoint*>(o); }

bool gperpendicular_bisector::fits(int i, gobject* o) const {
    return i == 2 ? dynamic_cast<gline*>(o) != nullptr : dynamic_cast<gpoint*>(o) != nullptr;
}

bool gangle_bisector::fits(int, gobject* o) const { return dynamic_cast<gline*>(o); }

// The three slots differ: a curve or figure with a value at 0, a point at 1, a line at 2.
bool gcurve_tangent::fits(int i, gobject* o) const {
    if (i == 0) return gtie::fits(i, o);
    return i == 1 ? dynamic_cast<gpoint*>(o) != nullptr : dynamic_cast<gline*>(o) != nullptr;
}

// Anything that does not fit puts the stream in error and is not held.
void gtie::Read(QDReadFile& file) {
    gobject::Read(file);
    // The loop runs on after a misfit, so all three references are consumed in the order Write put
    // them. A null figure passes without an error.
    for (int i = 0; i < 3; ++i) {
        gobject* o = gobject::read_reference(file);
        if (o && !fits(i, o)) {
            file.SetErrorFlag(QDFile::ErrDataError);
            o = nullptr;
        }
        m_objects[i] = o;
    }
    for (SCGObject& d : m_dependencies) d = ReadDependency(file);
}

void gangle_bisector::Write(QDWriteFile& file) {
    gtie::Write(file);
    file.WriteInt(sign1);
    file.WriteInt(sign2);
}

void gangle_bisector::Read(QDReadFile& file) {
    gtie::Read(file);
    sign1 = ReadSign(file);
    sign2 = ReadSign(file);
}

edge* gtie::dependency(int i) const { return static_cast<edge*>(as_gobject(m_dependencies[i])); }

void gtie::on_added_to_constraint_engine(constraint_engine* e) {
    for (int i = 0; i < 3; ++i) {
        gobject* o = as_gobject(m_objects[i]);
        // An absent figure gets no edge, and a slot already filled, as after a read, is not given
        // a second one.
        if (!o || as_gobject(m_dependencies[i])) continue;
        // The first argument is the edge's source. A tangent tie feeds only slot 2, so its edges
        // run curve to tie, point to tie and tie to line; the other kinds point outward to all
        // three figures.
        auto* d = feeds(i) ? new gdependency(this, o) : new gdependency(o, this);
        m_dependencies[i] = d;
        if (e) e->add_no_display(d);
    }
}

void gtie::clean_for_deletion() {
    // Only the edge slots are emptied. The figures stay, so entering an engine again finds the
    // slots free and makes new edges.
    for (SCGObject& d : m_dependencies) d = nullptr;
}

void gtie::perhaps_mark_for_deletion() {
    for (SCGObject& o : m_objects)
        if (as_gobject(o) && as_gobject(o)->marked_for_deletion()) set_marked_for_deletion(true);
}

namespace {

bool Chosen(const gobject* o) { return o && (o->selected() || o->selected_in_consequence()); }

} // namespace

void gtie::perhaps_select() {
    if (Chosen(object1()) && Chosen(object2()) && Chosen(result())) set_selected_in_consequence(true);
}

gobject* gtie::copy_to_list(gob_list* target) {
    // A copy made earlier is returned as it is, so no second one arises. Otherwise the figures are
    // copied first, because the new tie is built over their copies; an absent figure stays null.
    if (index_pointer) return index_pointer;
    gobject* copies[3] = {};
    for (int i = 0; i < 3; ++i)
        if (gobject* o = as_gobject(m_objects[i])) copies[i] = o->copy_to_list(target);
    return file_copy(target, create_same_type(copies[0], copies[1], copies[2]));
}

// With create false this only answers whether a step exists: the step is still built, then
// deleted, and out stays null.
bool gtie::match_construction(construction*& out, bool create) {
    out = nullptr;
    // A load of 4 means two edges are left, so the third is eliminated and its figure is the one
    // to place.
    if (load() != 4) return false;
    construction* c = create_construction();
    if (!c) return false;
    if (create) out = c;
    else delete c;
    return true;
}

namespace {

bool Eliminated(edge* e) { return e && e->eliminated(); }

} // namespace

gmidpoint::gmidpoint(gpoint* a, gpoint* b, gpoint* m) : gtie(a, b, m) {}

gobject* gmidpoint::create_same_type(gobject* a, gobject* b, gobject* c) {
    return new gmidpoint(dynamic_cast<gpoint*>(a), dynamic_cast<gpoint*>(b), dynamic_cast<gpoint*>(c));
}

construction* gmidpoint::create_construction() {
    // The edge that is gone names the figure to place. With edge 2 gone, M comes from A and B;
    // with edge 1 gone, B comes from M and A. If neither is gone, A is taken as the one left.
    if (Eliminated(dependency(2))) return new construct_mid_point(object1(), object2(), result(), 1);
    if (Eliminated(dependency(1))) return new construct_mid_point(result(), object1(), object2(), 0);
    return new construct_mid_point(result(), object2(), object1(), 0);
}

gperpendicular_bisector::gperpendicular_bisector(gpoint* a, gpoint* b, gline* l) : gtie(a, b, l) {}

gobject* gperpendicular_bisector::create_same_type(gobject* a, gobject* b, gobject* c) {
    return new gperpendicular_bisector(dynamic_cast<gpoint*>(a), dynamic_cast<gpoint*>(b), dynamic_cast<gline*>(c));
}

void gperpendicular_bisector::on_added_to_constraint_engine(constraint_engine* e) {
    // The line must be made and added before the base call, which skips empty slots and would
    // otherwise leave the result without an edge.
    if (!result() && object1() && object2() && e) {
        const s_line fallback = s_line();
        auto* l = new gline(perpendicular_bisector(object1()->as_point(), object2()->as_point(), fallback));
        m_objects[2] = l;
        e->add(l);
    }
    gtie::on_added_to_constraint_engine(e);
}

construction* gperpendicular_bisector::create_construction() {
    if (Eliminated(dependency(2))) return new construct_perpendicular_bisector(object1(), object2(), result());
    // B is A mirrored in the bisector, and the last case mirrors B back onto A.
    if (Eliminated(dependency(1))) return new construct_reflection(object1(), result(), object2());
    return new construct_reflection(object2(), result(), object1());
}

gangle_bisector::gangle_bisector(gobject* l1, gobject* l2, int which) : gtie(l1, l2, nullptr) {
    if (!l1 || !l2) return;
    // The signs record on which side of each line the point m lies, midway between the two seed
    // points. For y = 0 as (0, 1, 0) and x = 0 as (1, 0, 0), with seeds (2, 0) and (0, 2), m is
    // (1, 1) and both values are 1, so sign1 is −1 and sign2 is 1, or −1 when which is negative. A
    // value of zero counts as not positive.
    const s_point m = plane::Real(plane::kHalf) * (line_seed_point(l1) + line_seed_point(l2));
    const s_line a = l1->as_line(), b = l2->as_line();
    sign1 = a.a * m.x + a.b * m.y + a.c > SCReal() ? -1 : 1;
    sign2 = (b.a * m.x + b.b * m.y + b.c > SCReal() ? 1 : -1) * (which < 0 ? -1 : 1);
}

gangle_bisector::gangle_bisector(gobject* l1, gobject* l2, gobject* bisector, int s1, int s2)
    : gtie(l1, l2, bisector), sign1(s1), sign2(s2) {}

gobject* gangle_bisector::create_same_type(gobject* a, gobject* b, gobject* c) {
    // The signs go along, so the copy keeps to the same one of the two bisectors.
    return new gangle_bisector(a, b, c, sign1, sign2);
}

void gangle_bisector::on_added_to_constraint_engine(constraint_engine* e) {
    if (!result() && object1() && object2() && e) {
        bool opposite = false;
        const s_line v = angle_bisector(object1()->as_line(), sign1, object2()->as_line(), sign2, opposite);
        auto* l = new gline(v);
        // The line is added even when it is marked as not existing, so slot 2 is filled and the
        // base call can give it an edge.
        if (opposite) l->set_exists(false);
        m_objects[2] = l;
        e->add(l);
    }
    gtie::on_added_to_constraint_engine(e);
}

construction* gangle_bisector::create_construction() {
    // Only the bisector itself needs the signs; a line mirrored in a known bisector is settled
    // without them.
    if (Eliminated(dependency(2)))
        return new construct_angle_bisector_mid_line(object1(), object2(), sign1, sign2, result());
    if (Eliminated(dependency(1))) return new construct_reflection(object1(), result(), object2());
    return new construct_reflection(object2(), result(), object1());
}

gcurve_tangent::gcurve_tangent(gobject* curve, gpoint* point, gobject* line) : gtie(curve, point, line) {}

gobject* gcurve_tangent::create_same_type(gobject* a, gobject* b, gobject* c) {
    return new gcurve_tangent(a, dynamic_cast<gpoint*>(b), c);
}

void gcurve_tangent::perhaps_mark_for_deletion() {
    bool any = false;
    for (SCGObject& o : m_objects) any = any || (as_gobject(o) && as_gobject(o)->marked_for_deletion());
    if (!any) return;
    set_marked_for_deletion(true);
    // The curve and the point are not marked here, so deleting the tangent line alone leaves both
    // in the drawing.
    for (SCGObject& d : m_dependencies)
        if (as_gobject(d)) as_gobject(d)->set_marked_for_deletion(true);
    if (result()) result()->set_marked_for_deletion(true);
}

void gcurve_tangent::perhaps_select() {
    if (!Chosen(object1()) || !Chosen(result())) return;
    set_selected_in_consequence(true);
    if (object2()) object2()->set_selected_in_consequence(true);
}

construction* gcurve_tangent::create_construction() {
    // No edge is examined, since the line is the only figure this tie ever places.
    return new construct_curve_tangent(object1(), object2(), result());
}
