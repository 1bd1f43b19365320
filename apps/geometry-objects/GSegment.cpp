/*
 * Implements a segment between two point objects, and the directed vector and half-line that
 * derive from it. The figure holds handles to its ends rather than coordinates, so drawing,
 * measuring and hit tests take the ends' current positions on every call; projection and the ray's
 * hit test also use the stored line value. Code that makes a further figure, by copying or
 * transforming, goes through the virtual create_same_type, so a vector yields a vector and a ray a
 * ray. Ends may be null after reading, hence the checks before they are used. Deletion and copying
 * run in passes that share flags and index pointers with the points.
 */
#include "apps/geometry-objects/GSegment.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/graphics/LineMeets.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWLine.h"
#include "mathedit/windows/SCWindow.h"
#include "system/Messages.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// A null reference is accepted as a missing end and sets no error. An object of another class sets
// the data error and also yields null, so nothing but a gpoint reaches the end handles.
gpoint* ReadPoint(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    if (!o) return nullptr;
    auto* p = dynamic_cast<gpoint*>(o);
    if (!p) file.SetErrorFlag(QDFile::ErrDataError);
    return p;
}

// Only incidence edges: they hold no handles, so no chain of handles read
// from a record can close on itself.
gobject* ReadIncidence(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    if (!o) return nullptr;
    auto* g = dynamic_cast<gincidence*>(o);
    if (!g) file.SetErrorFlag(QDFile::ErrDataError);
    return g;
}

// Weights the two points by t: 0 gives a, 1 gives b, and values outside that range continue along
// the same line. From (0,0) to (4,2), t = 1/2 gives (2,1).
s_point Between(const s_point& a, const s_point& b, const SCReal& t) {
    return s_point(t * b.x + (plane::Int(1) - t) * a.x, t * b.y + (plane::Int(1) - t) * a.y);
}

} // namespace

gsegment::gsegment(gpoint* p1, gpoint* p2) : m_p1(p1), m_p2(p2) {
    if (p1 && p2) set_line(line_tp_tp(p1->as_point(), p2->as_point(), s_line(plane::Int(1), SCReal(), SCReal())));
    SetChangedByUser(true);
}

// The unchecked cast relies on the two places that fill the handle: the constructor takes a
// gpoint, and Read goes through ReadPoint, which rejects other classes. A new way of setting m_p1
// or m_p2 must keep to that.
gpoint* gsegment::p1() const { return static_cast<gpoint*>(as_gobject(m_p1)); }
gpoint* gsegment::p2() const { return static_cast<gpoint*>(as_gobject(m_p2)); }

// A true result also means that both ends are non-null, which draw, distance_to_point and
// intersects_region count on when they use p1() and p2() unchecked.
bool gsegment::exists() const {
    return gobject::exists() && p1() && p2() && p1()->exists() && p2()->exists();
}

// On false, a and b are left as the caller had them.
bool gsegment::end_points(s_point& a, s_point& b) const {
    if (!p1() || !p2()) return false;
    a = p1()->as_point();
    b = p2()->as_point();
    return true;
}

void gsegment::perhaps_mark_for_deletion() {
    if ((p1() && p1()->marked_for_deletion()) || (p2() && p2()->marked_for_deletion()))
        set_marked_for_deletion(true);
}

// First half of a two-step pass. With AB deleted and BC staying, this flags A and B; BC's
// unmark_used_tentative_deletions then clears B and C, so A alone stays flagged. Marking has to be
// finished for all figures before the unmarking starts, or AB could flag B again afterwards.
void gsegment::mark_tentative_deletions() {
    if (!marked_for_deletion()) return;
    if (p1()) p1()->set_tentative_deletion(true);
    if (p2()) p2()->set_tentative_deletion(true);
}

void gsegment::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    if (p1()) p1()->set_tentative_deletion(false);
    if (p2()) p2()->set_tentative_deletion(false);
}

void gsegment::clean_for_deletion() {
    m_incidence1 = nullptr;
    m_incidence2 = nullptr;
}

void gsegment::unmark_used_constraints() {
    for (gobject* e : {incidence1(), incidence2()})
        if (e) e->set_tentative_deletion(false);
}

// A set index_pointer is returned as it is, so a figure reached twice in one pass gives one copy.
// The ends go first because the new segment is built on their copies, not on the source points.
gobject* gsegment::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    if (!p1() || !p2()) return nullptr;
    auto* a = dynamic_cast<gpoint*>(p1()->copy_to_list(target));
    auto* b = dynamic_cast<gpoint*>(p2()->copy_to_list(target));
    if (!a || !b) return nullptr;
    return file_copy(target, create_same_type(a, b));
}

// The edges need the finished segment as their second member, so they are made here and not in the
// constructor. Until then both incidence handles are null, which is why unmark_used_constraints
// tests them.
void gsegment::on_added_to_constraint_engine(constraint_engine* e) {
    if (!e || !p1() || !p2()) return;
    auto* i1 = new gincidence(p1(), this);
    auto* i2 = new gincidence(p2(), this);
    m_incidence1 = i1;
    m_incidence2 = i2;
    e->add_no_display(i1);
    e->add_no_display(i2);
}

// AB and BA count as the same segment. The type comparison keeps a segment and a vector on the
// same two points apart, although both pass the cast.
bool gsegment::is_duplicate(gobject* o) {
    auto* s = dynamic_cast<gsegment*>(o);
    if (!s || s == this || s->type() != type()) return false;
    return (s->p1() == p1() && s->p2() == p2()) || (s->p1() == p2() && s->p2() == p1());
}

bool gvector::is_duplicate(gobject* o) {
    auto* s = dynamic_cast<gsegment*>(o);
    if (!s || s == this || s->type() != type()) return false;
    return s->p1() == p1() && s->p2() == p2();
}

s_vector gsegment::as_vector() const {
    if (!p1() || !p2()) return s_vector();
    return p2()->as_point() - p1()->as_point();
}

// Maps the ends and joins their images instead of transforming the line itself. Each image point
// takes the colours of its own end. The style arguments are set after copy_properties so that they
// win over the copied ones.
void gsegment::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* centre, unsigned short s1,
                                      unsigned short s2, unsigned short s3) {
    if (!e || !p1() || !p2()) return;
    gpoint* ends[2] = {p1(), p2()};
    gpoint* images[2] = {};
    for (int i = 0; i < 2; ++i)
        images[i] = dynamic_cast<gpoint*>(e->create_or_get_transformed_point(
            t, ends[i], centre, vertex::Get_chara_color(ends[i]), vertex::Get_line_color(ends[i]),
            vertex::Get_area_color(ends[i])));
    if (!images[0] || !images[1]) return;
    gsegment* image = create_same_type(images[0], images[1]);
    image->copy_name_added_dash(this);
    image->copy_properties(this);
    image->set_style(s1, s2, s3);
    e->add(image);
}

s_region gsegment::bounding_box() const {
    if (!p1() || !p2()) return s_region();
    return s_region(p1()->as_point(), p2()->as_point());
}

bool gsegment::has_bounding_box(s_region& box, bool) {
    box = bounding_box();
    return true;
}

void gsegment::set_implied_selections() {
    if (!selected()) return;
    for (gpoint* p : {p1(), p2()})
        if (p) p->set_selected_in_consequence(true);
}

// The ends are cleared too, because copy_to_list copies them along with the segment; an old
// pointer left there would make the next copy reuse a point of the earlier one.
void gsegment::clear_index_pointers() {
    index_pointer = nullptr;
    for (gpoint* p : {p1(), p2()})
        if (p) p->clear_index_pointers();
}

s_point gsegment::evaluate(SCReal t) {
    if (!p1() || !p2()) return s_point();
    return Between(p1()->as_point(), p2()->as_point(), t);
}

// Steps back from p along the normal (a, b) by the distance to the line, which needs a normal of
// length 1 and a signed distance. For the x axis as (0, 1, 0) and p = (3,4), the foot is (3,0).
// With ends (1,0) and (5,0), t is (2·4)/16 = 0.5. The test on the squared length avoids dividing
// by nearly zero when the ends coincide.
s_point gsegment::project_point_on_curve(s_point p, SCReal& t) {
    s_line l = as_line();
    const s_point q(p.x - l.a * distance(p, l), p.y - l.b * distance(p, l));
    t = SCReal();
    if (p1() && p2()) {
        const s_vector d = p2()->as_point() - p1()->as_point();
        const SCReal square = d * d;
        if (!istiny(square)) t = ((q - p1()->as_point()) * d) / square;
    }
    return q;
}

void gsegment::set_old_value() {
    gline::set_old_value();
    saved_congruence_number = congruence_number;
}

// An exchange, not a restore: a second call brings back the state before the first, for the line
// value and the congruence number together.
void gsegment::swap_old_and_new_values() {
    gline::swap_old_and_new_values();
    std::swap(congruence_number, saved_congruence_number);
}

s_point gsegment::seed_point() const { return location(); }

s_point gsegment::location() const {
    if (!p1() || !p2()) return s_point();
    return Between(p1()->as_point(), p2()->as_point(), plane::Int(1) / plane::Int(2));
}

// Minus one cannot be mistaken for a distance, so callers must test for it before looking for the
// nearest object.
SCReal gsegment::distance_to_point(s_point p) {
    if (!exists() || !visible()) return plane::Int(-1);
    return distance(p, p1()->as_point(), p2()->as_point());
}

// When both ends are shared, this segment's p1 is the one returned.
gpoint* gsegment::shared_point(gsegment* other) const {
    if (!other) return nullptr;
    for (gpoint* p : {p1(), p2()})
        if (p && (p == other->p1() || p == other->p2())) return p;
    return nullptr;
}

void gsegment::Write(QDWriteFile& file) {
    gbasic_geomobj::Write(file);
    file.WriteObject(p1());
    file.WriteObject(p2());
    file.WriteObject(as_gobject(m_incidence1));
    file.WriteObject(as_gobject(m_incidence2));
    file.WriteInt(congruence_number);
}

// Must read in exactly the order in which Write stores the fields, since the entries carry no
// labels here. The saved congruence number is not part of the record.
void gsegment::Read(QDReadFile& file) {
    gbasic_geomobj::Read(file);
    m_p1 = ReadPoint(file);
    m_p2 = ReadPoint(file);
    m_incidence1 = ReadIncidence(file);
    m_incidence2 = ReadIncidence(file);
    congruence_number = file.ReadInt();
}

gsegment* gvector::create_same_type(gpoint* a, gpoint* b) {
    auto* v = new gvector(a, b);
    v->set_name_shown(true);
    return v;
}

gsegment* gsemi_infinite_line::create_same_type(gpoint* a, gpoint* b) {
    auto* r = new gsemi_infinite_line(a, b);
    r->set_name_shown(true);
    return r;
}

// ---- display

void gsegment::draw(SCWorldWindow* pw) {
    if (!pw) return;
    SCWorldWindow& w = *pw;
    if (!exists() || !visible()) return;
    const s_point a = p1()->as_point(), b = p2()->as_point();
    if (w.window) w.window->lineWidth = static_cast<unsigned char>(StraightPenWidth(this));
    w.DrawClippedLine2(SWLine(a, b), line_color);
    // The width belongs to the window, not to this line, so it is put back to 1 before the name
    // and later objects are drawn.
    if (w.window) w.window->lineWidth = 1;
    if (!name_shown()) return;
    const SCReal two = plane::Int(2);
    const s_point middle((a.x + b.x) / two, (a.y + b.y) / two);
    // The sign of the product tells the slope whichever end comes first. From (0,0) to (4,2) it is
    // 8, so the name goes north-west; to (4,-2) it is -8 and the name goes north-east, as it does
    // for horizontal and vertical segments, where it is 0.
    const bool rising = (b.x - a.x) * (b.y - a.y) > SCReal();
    w.Annotate(middle, get_name(), rising ? NorthWest : NorthEast, 2, chara_color, 0, false);
}

bool gsegment::intersects_region(const s_region& r) {
    if (!exists() || !visible()) return false;
    const s_point a = p1()->as_point(), b = p2()->as_point();
    // Ends with coordinates that are not finite never reach the region test and count as no hit.
    for (const SCReal& v : {a.x, a.y, b.x, b.y})
        if (!v.IsFinite()) return false;
    return r.intersects(a, b);
}

void gsegment::highlight(SCWorldWindow* pw, bool on) {
    if (!pw) return;
    SCWorldWindow& w = *pw;
    if (!p1() || !p2()) return;
    const s_point a = p1()->as_point(), b = p2()->as_point();
    const SCReal three = plane::Int(3);
    // The handle nearer p2 comes first: for ends (0,0) and (6,3) the handles are at (4,2) and
    // (2,1).
    w.DragHandle(s_point((a.x + b.x + b.x) / three, (a.y + b.y + b.y) / three), on, 3);
    w.DragHandle(s_point((a.x + a.x + b.x) / three, (a.y + a.y + b.y) / three), on, 3);
}

QDString gsegment::StringInfo() {
    return (p1() ? p1()->get_name() : QDString()) + (p2() ? p2()->get_name() : QDString());
}

QDString gsegment::SnapToString() { return QDString(GetLang(1195)) + StringInfo(); }

// ---- vectors and rays

namespace {

SCReal Whole(int n) { return plane::Int(n); }

// The arrowhead's size factor by thickness.
SCReal BarbFactor(int t) {
    if (t == 1) return Whole(1);
    // Divided as SCReal; the int quotient 3 / 2 would be 1.
    if (t == 3) return Whole(3) / Whole(2);
    if (t == 5) return Whole(2);
    return Whole(t);
}

void Label(SCWorldWindow& w, gobject* o, const s_point& a, const s_point& b) {
    const SCReal two = Whole(2);
    const s_point middle((a.x + b.x) / two, (a.y + b.y) / two);
    const bool rising = (b.x - a.x) * (b.y - a.y) > SCReal();
    w.Annotate(middle, o->get_name(), rising ? NorthWest : NorthEast, 2, o->chara_color, 0, false);
}

} // namespace

bool gvector::barb_ends(const SCReal& pixel, s_point& left, s_point& right) const {
    if (!p1() || !p2()) return false;
    const s_point a = p1()->as_point(), b = p2()->as_point();
    const s_vector d = b - a;
    const SCReal length = d.length();
    // Leaves before the division by length below, also for coincident ends, where 0 > 0 fails with
    // a pixel of 0.
    if (!(length > Whole(5) * pixel)) return false;
    const s_vector u(d.x / length, d.y / length);
    const s_vector n(-u.y, u.x);
    // Thickness 0 is treated as 1. For a vector from (0,0) to (100,0) with pixel 1 and thickness
    // 1, f is 1, base is (88,0), left is (88,-6) and right is (88,6).
    const SCReal f = BarbFactor(thickness() == 0 ? 1 : thickness()) * pixel;
    const s_vector base = b - Whole(12) * f * u;
    left = s_point(base - Whole(6) * f * n);
    right = s_point(base + Whole(6) * f * n);
    return true;
}

void gvector::draw(SCWorldWindow* pw) {
    if (!pw || !exists() || !visible()) return;
    SCWorldWindow& w = *pw;
    const s_point a = p1()->as_point(), b = p2()->as_point();
    if (w.window) w.window->lineWidth = static_cast<unsigned char>(StraightPenWidth(this));
    w.DrawClippedLine2(SWLine(a, b), line_color);
    s_point left, right;
    // World length of one pixel: 50 pixels per unit give 0.02. A scale that is zero, negative or
    // not finite is not inverted but passed on as indeterminate.
    const SCReal pixel = w.yPixelsPerUnit.IsFinite() && w.yPixelsPerUnit > SCReal() ? w.yPixelsPerUnit.inverse()
                                                                                   : SCReal(SC_INDETERMINATE);
    if (barb_ends(pixel, left, right)) {
        w.DrawClippedArrow(SWLine(b, left), line_color);
        w.DrawClippedArrow(SWLine(b, right), line_color);
        if (name_shown()) Label(w, this, a, b);
    }
    if (w.window) w.window->lineWidth = 1;
}

QDString gvector::StringInfo() { return QDString(GetLang(1203)) + QDString(" ") + get_name(); }

QDString gvector::SnapToString() { return QDString(GetLang(1238)) + get_name(); }

void gsemi_infinite_line::draw(SCWorldWindow* pw) {
    if (!pw || !exists() || !visible()) return;
    SCWorldWindow& w = *pw;
    s_point a = p1()->as_point();
    const s_point b = p2()->as_point();
    const s_line l = line_tp_tp(a, b, s_line());
    if (w.window) w.window->lineWidth = static_cast<unsigned char>(StraightPenWidth(this));
    // The point b is not passed on, so the side to which the ray runs can come only from the order
    // of a and b in line_tp_tp.
    w.DrawClippedRay2(a, l.a, l.b, l.c, line_color);
    if (w.window) w.window->lineWidth = 1;
    if (name_shown()) Label(w, this, a, b);
}

bool gsemi_infinite_line::intersects_region(const s_region& r) {
    if (!exists() || !visible() || !p1() || !p2()) return false;
    const s_line v = as_line();
    if (!v.a.IsFinite() || !v.b.IsFinite() || !v.c.IsFinite() || !r.intersects(v)) return false;
    const SCReal two = Whole(2);
    const s_point centre((r.xmin + r.xmax) / two, (r.ymin + r.ymax) / two);
    const s_point a = p1()->as_point();
    // The line runs both ways, so the sign of this product picks the half. For a ray from (0,0)
    // through (1,0), a region centred at (5,1) gives 5 and is hit, while one centred at (-5,1)
    // gives -5 and is not.
    return (p2()->as_point() - a) * (centre - a) > SCReal();
}

QDString gsemi_infinite_line::StringInfo() { return QDString(GetLang(1666)) + QDString(" ") + get_name(); }

QDString gsemi_infinite_line::SnapToString() { return QDString(GetLang(1237)) + get_name(); }
