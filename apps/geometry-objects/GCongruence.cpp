/*
 * Keeps two segments equal in length by means of a mark that stands in the constraint graph with
 * auxiliary edges to their end points. The edges are made when the mark enters an engine, and
 * their position in the array tells which end point each one serves. prepare_contents gives the
 * mark the point or line that suits the edge being asked about. Once an edge has been eliminated
 * and the load fits, match_construction has create_construction build the step for that edge's end
 * point. Drawing does not touch the edges and works from the segments alone.
 */
#include "apps/geometry-objects/GCongruence.h"

#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/ReadReference.h"
#include "apps/geometry-objects/DerivedConstructions.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

// The value starts as a point, since the mark has no place of its own until prepare_contents gives
// it one.
gcongruence::gcongruence(gsegment* a, gsegment* b) : m_a(a), m_b(b) {
    area_color = 0;
    value.set_point(s_point());
    previous_value = value;
}

gsegment* gcongruence::l0() const { return static_cast<gsegment*>(as_gobject(m_a)); }
gsegment* gcongruence::l1() const { return static_cast<gsegment*>(as_gobject(m_b)); }

bool gcongruence::congruent_segments(gobject*& a, gobject*& b) const {
    a = l0();
    b = l1();
    return true;
}
// The number is read from the first segment and used for both. Without that segment it is 0, for
// which draw_congruence draws nothing.
int gcongruence::congruence_class() const { return l0() ? l0()->congruence_number : 0; }

bool gcongruence::exists() const { return gobject::exists() && l0() && l1() && l0()->exists() && l1()->exists(); }

// Either segment going takes the mark with it, as equality needs two.
void gcongruence::perhaps_mark_for_deletion() {
    if ((l0() && l0()->marked_for_deletion()) || (l1() && l1()->marked_for_deletion()))
        set_marked_for_deletion(true);
}

// The auxiliary edges go along with the mark. Slots are empty until the mark has entered an
// engine, hence the null test.
void gcongruence::on_mark_constraints_for_deletion() {
    set_marked_for_deletion(true);
    int n = 0;
    SCGObject* aux = auxiliary(n);
    for (int i = 0; i < n; ++i)
        if (gobject* e = as_gobject(aux[i])) e->set_marked_for_deletion(true);
}

// Emptying the slots also lets on_added_to_constraint_engine make edges again, because it stops
// when the first slot it looks at is filled.
void gcongruence::clean_for_deletion() {
    int n = 0;
    SCGObject* aux = auxiliary(n);
    for (int i = 0; i < n; ++i) aux[i] = nullptr;
}

namespace {

bool MarkChosen(const gobject* o) { return o && (o->selected() || o->selected_in_consequence()); }

bool MarkShown(const gobject* o) { return o && o->exists() && o->visible(); }

} // namespace

void gcongruence::perhaps_select() {
    if (MarkChosen(l0()) && MarkChosen(l1())) set_selected_in_consequence(true);
}

void gcongruence::draw(SCWorldWindow* w) {
    if (!w || !MarkShown(l0()) || !MarkShown(l1())) return;
    if (!has_ends()) return;
    const int n = congruence_class();
    draw_congruence(w, l0(), n, line_color);
    draw_congruence(w, l1(), n, area_color);
}

void gcongruence::draw_congruence(SCWorldWindow* w, gsegment* s, int n, unsigned short colour) {
    if (!w || !s || n <= 0 || !s->p1() || !s->p2()) return;
    // The scale is divided by below, so zero, negative and non-finite values are turned away
    // first.
    if (!w->xPixelsPerUnit.IsFinite() || !(w->xPixelsPerUnit > SCReal())) return;
    const s_point a = s->p1()->as_point(), b = s->p2()->as_point();
    const s_point m((a.x + b.x) / plane::Int(2), (a.y + b.y) / plane::Int(2));
    // The world length of one pixel: at 50 pixels per unit it is 0.02, so the ticks keep their
    // screen size at every zoom.
    const SCReal pixel = plane::Int(1) / w->xPixelsPerUnit;
    s_vector u = b - a;
    s_vector v = u.perpendicular();
    u.normalise();
    v.normalise();
    // u becomes the step between ticks, 2 pixels along the segment. v is half a tick, 3 pixels
    // across it, used on both sides of the centre.
    u = u * (plane::Int(2) * pixel);
    v = v * (plane::Int(3) * pixel);
    for (int k = 0; k < n; ++k) {
        // Whole-number division pairs the ticks around the middle: k = 0, 1, 2, 3, 4 gives 0, 1,
        // 1, 2, 2 steps. Odd k goes towards b and even k towards a, so the offsets are 0, +2, -2,
        // +4 and -4 pixels.
        const SCReal steps = plane::Int((k + 1) / 2);
        const s_vector along = u * steps;
        const s_point c = k % 2 == 0 ? m - along : m + along;
        w->DrawClippedLine(SWLine(c + v, c - v), colour);
    }
}

// The segments are copied first so that the new mark refers to their copies. The copy starts with
// empty auxiliary slots.
gobject* gcongruence::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    auto* a = l0() ? dynamic_cast<gsegment*>(l0()->copy_to_list(target)) : nullptr;
    auto* b = l1() ? dynamic_cast<gsegment*>(l1()->copy_to_list(target)) : nullptr;
    gobject* copy = create_same_type(a, b);
    copy->copy_flags_and_colours(this);
    if (target) target->add(copy);
    keep_copy(target, copy);
    return copy;
}

// Says whether the mark can be removed from the graph now, and hands over the step when create is
// set. Otherwise the step is built merely as a test and deleted again, with out left null.
bool gcongruence::match_construction(construction*& out, bool create) {
    out = nullptr;
    int n = 0;
    SCGObject* aux = auxiliary(n);
    bool any = false;
    // This counts filled slots, not live edges: an eliminated edge still fills its slot. A mark
    // that once had edges therefore never passes for one without them.
    for (int i = 0; i < n; ++i) any = any || as_gobject(aux[i]);
    construction* made = nullptr;
    if (!any && load() == 0) made = new null_construction(this);
    else if (any && load() == matching_load()) made = create_construction();
    if (!made) return false;
    if (create) out = made;
    else delete made;
    return true;
}

namespace {

// An empty slot counts as not eliminated.
bool Eliminated(const SCGObject& h) { return as_gobject(h) && as_gobject(h)->eliminated(); }

} // namespace

// A filled first slot means the edges exist already, so entering an engine twice does not double
// them. Slots 0 and 1 belong to the ends of the first segment, 2 and 3 to those of the second;
// prepare_contents and create_construction rely on this order.
void gcongruence4::on_added_to_constraint_engine(constraint_engine* e) {
    if (!e || !l0() || !l1() || as_gobject(m_dist[0])) return;
    gpoint* ends[4] = {l0()->p1(), l0()->p2(), l1()->p1(), l1()->p2()};
    // All ends are checked before the first edge is made, so the mark gets four edges or none.
    for (int i = 0; i < 4; ++i) {
        if (!ends[i]) return;
    }
    for (int i = 0; i < 4; ++i) {
        auto* d = new gdistance(ends[i], this, SCReal());
        m_dist[i] = d;
        e->add_no_display(d);
    }
}

// Edge 0 starts from p1 of the first segment, so for it the mark takes the position of p2 of that
// segment. An edge that is not one of the four leaves the value as it was.
void gcongruence4::prepare_contents(gobject* e) {
    if (!l0() || !l1()) return;
    gpoint* p = nullptr;
    if (e == as_gobject(m_dist[0])) p = l0()->p2();
    else if (e == as_gobject(m_dist[1])) p = l0()->p1();
    else if (e == as_gobject(m_dist[2])) p = l1()->p2();
    else if (e == as_gobject(m_dist[3])) p = l1()->p1();
    if (p) set_point(p->as_point());
}

// The step gets both ends of the other segment, for the length, and the end of its own segment
// that stays put. If edge 0 is gone, these are b's two ends and a->p2. Edge 3 is returned without
// a test, relying on match_construction to call this when one of the four has been eliminated.
construction* gcongruence4::create_construction() {
    gsegment* a = l0();
    gsegment* b = l1();
    if (!a || !b) return nullptr;
    if (Eliminated(m_dist[0])) return new construct_congruence_endpoint(b->p1(), b->p2(), a->p2(), as_gobject(m_dist[0]), this);
    if (Eliminated(m_dist[1])) return new construct_congruence_endpoint(b->p1(), b->p2(), a->p1(), as_gobject(m_dist[1]), this);
    if (Eliminated(m_dist[2])) return new construct_congruence_endpoint(a->p1(), a->p2(), b->p2(), as_gobject(m_dist[2]), this);
    return new construct_congruence_endpoint(a->p1(), a->p2(), b->p1(), as_gobject(m_dist[3]), this);
}

void gcongruence::write_segments(QDWriteFile& file) {
    gbasic_geomobj::Write(file);
    file.WriteObject(l0());
    file.WriteObject(l1());
}

void gcongruence::read_segments(QDReadFile& file) {
    gbasic_geomobj::Read(file);
    m_a = read_reference_as<gsegment>(file);
    m_b = read_reference_as<gsegment>(file);
}

// The comparison falls through to p1 when s does not start at the shared point, so the answer
// means something only while m_shared is an end of s. For segment AB with B shared it is A.
gpoint* gcongruence3::far_end(gsegment* s) const {
    if (!s) return nullptr;
    return s->p1() == m_shared ? s->p2() : s->p1();
}

void gcongruence3::on_added_to_constraint_engine(constraint_engine* e) {
    gpoint* fa = far_end(l0());
    gpoint* fb = far_end(l1());
    if (!e || !m_shared || !fa || !fb || as_gobject(m_aux[0])) return;
    gobject* made[3] = {new gincidence(m_shared, this), new gdistance(fa, this, SCReal()), new gdistance(fb, this, SCReal())};
    for (int i = 0; i < 3; ++i) {
        m_aux[i] = made[i];
        e->add_no_display(made[i]);
    }
}

// The mark changes its kind of value with the edge: a point for the two distances, a line for the
// incidence. With equal segments the shared point is equally far from both far ends, so it has to
// lie on their perpendicular bisector.
void gcongruence3::prepare_contents(gobject* e) {
    if (!m_shared) return;
    if (e == as_gobject(m_aux[1]) || e == as_gobject(m_aux[2])) {
        set_point(m_shared->as_point());
    } else if (e == as_gobject(m_aux[0])) {
        gpoint* fa = far_end(l0());
        gpoint* fb = far_end(l1());
        if (fa && fb) set_line(perpendicular_bisector(fa->as_point(), fb->as_point(), as_line()));
    }
}

// With the incidence gone the shared point is the one to be placed, from the two far ends.
// Otherwise a far end is placed, and m_shared is passed twice: as one end of the segment giving
// the length and as the fixed end of the other.
construction* gcongruence3::create_construction() {
    gpoint* fa = far_end(l0());
    gpoint* fb = far_end(l1());
    if (!m_shared || !fa || !fb) return nullptr;
    if (Eliminated(m_aux[0])) return new construct_congruence_midpoint(fa, fb, this);
    if (Eliminated(m_aux[1])) return new construct_congruence_endpoint(m_shared, fb, m_shared, as_gobject(m_aux[1]), this);
    return new construct_congruence_endpoint(m_shared, fa, m_shared, as_gobject(m_aux[2]), this);
}

void gcongruence4::Write(QDWriteFile& file) {
    write_segments(file);
    for (SCGObject& d : m_dist) file.WriteObject(as_gobject(d));
}

void gcongruence4::Read(QDReadFile& file) {
    read_segments(file);
    for (SCGObject& d : m_dist) d = read_reference_as<gdistance>(file);
}

gcongruence3::gcongruence3(gsegment* a, gsegment* b, gpoint* shared) : gcongruence(a, b), m_shared(shared) {}

// The shared point is looked up again between the given segments, because copies meet in a copied
// point and not in the m_shared of this mark.
gobject* gcongruence3::create_same_type(gsegment* a, gsegment* b) {
    return new gcongruence3(a, b, a ? a->shared_point(b) : nullptr);
}

void gcongruence3::Write(QDWriteFile& file) {
    write_segments(file);
    for (SCGObject& d : m_aux) file.WriteObject(as_gobject(d));
}

void gcongruence3::Read(QDReadFile& file) {
    read_segments(file);
    m_aux[0] = read_reference_as<gincidence>(file);
    m_aux[1] = read_reference_as<gdistance>(file);
    m_aux[2] = read_reference_as<gdistance>(file);
    // The shared point is not stored in the stream but found from the segments, so this has to
    // follow read_segments.
    m_shared = l0() ? l0()->shared_point(l1()) : nullptr;
    // Without a common point there are no far ends; the segments stay (the
    // reader's table still names them) but the mark is never used.
    if (!m_shared && (l0() || l1())) file.SetErrorFlag(QDFile::ErrDataError);
}

bool gcongruence3::exists() const { return m_shared && gcongruence::exists(); }
