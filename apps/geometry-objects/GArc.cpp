/*
 * Builds an arc on top of a circle: the centre and P fix the radius, and Q gives the direction
 * where the arc stops. Measuring, drawing and projecting all start from end_point_angles, which
 * orders the two directions so that the arc runs anticlockwise. Joining a constraint engine
 * creates the helper objects that tie Q, and for a semicircle the centre, to the curve. The
 * handles to those helpers are then used by saving, deletion and transforming, so they must match
 * what the engine holds.
 */
#include "apps/geometry-objects/GArc.h"

#include <vector>

#include "apps/geometry-engine/ReadReference.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/SWLine.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/RealConstants.h"
#include "system/Messages.h"

namespace {

gobject* ArcG(const SCGObject& h) { return as_gobject(h); }

SCReal ArcTwoPi() { return SCReal(real_2pi); }

bool ArcNumeric(const SCReal& r) { return r.IsFinite(); }

} // namespace

// The base circle takes the centre and P, so Q has no part in the radius.
garc::garc(gpoint* p, gpoint* q, gpoint* c, int semi, int k)
    : gcircle(c, p), semicircle(semi), kind(k), m_end(q) {}

gpoint* garc::end_point() const { return static_cast<gpoint*>(ArcG(m_end)); }
edge* garc::end_incidence() const { return static_cast<edge*>(ArcG(m_end_incidence)); }

void garc::Write(QDWriteFile& file) {
    gcircle::Write(file);
    file.WriteObject(end_point());
    file.WriteObject(end_incidence());
    QDBitFieldWriteBuffer& bits = file.BitFields();
    bits.Start(2);
    bits.WriteFlags(semicircle ? 1 : 0, 1);
    bits.WriteFlags(kind & 7, 3);
    // A chord that as_segment made for a plain arc is not saved; it can be made again on demand.
    bits.WriteFlags(ArcG(m_chord) && semicircle ? 1 : 0, 1);
    // These flags and the objects written below must keep the same order, which Read repeats:
    // midpoint, anchor point, anchor distance, anchor segment.
    for (SCGObject* h : {&m_midpoint, &m_anchor_point, &m_anchor_distance, &m_anchor_segment})
        bits.WriteFlags(ArcG(*h) ? 1 : 0, 1);
    bits.WriteFlags(end_point_free ? 1 : 0, 1);
    bits.Flush();
    if (ArcG(m_chord) && semicircle) file.WriteObject(ArcG(m_chord));
    for (SCGObject* h : {&m_midpoint, &m_anchor_point, &m_anchor_distance, &m_anchor_segment})
        if (ArcG(*h)) file.WriteObject(ArcG(*h));
}

void garc::Read(QDReadFile& file) {
    gcircle::Read(file);
    m_end = read_reference_as<gpoint>(file);
    m_end_incidence = read_reference_as<gincidence>(file);
    // Defaults come before the version test, because older records end after the incidence and
    // would otherwise leave earlier values in place.
    end_point_free = 1;
    semicircle = 0;
    kind = 0;
    for (SCGObject* h : {&m_chord, &m_midpoint, &m_anchor_point, &m_anchor_distance, &m_anchor_segment}) *h = nullptr;
    if (file.GetDocumentVersion() < 10) return;
    QDBitFieldReadBuffer& bits = file.BitFields();
    bits.Start(2);
    semicircle = bits.ReadFlags(1);
    kind = bits.ReadFlags(3);
    bool present[5];
    for (bool& b : present) b = bits.ReadFlags(1) != 0;
    // Version 10 records have no such bit, so Q stays free as set above.
    if (file.GetDocumentVersion() >= 11) end_point_free = static_cast<unsigned char>(bits.ReadFlags(1));
    bits.Flush();
    if (present[0]) m_chord = read_reference_as<gsegment>(file);
    if (present[1]) m_midpoint = read_reference_as<gmidpoint>(file);
    if (present[2]) m_anchor_point = read_reference_as<gpoint>(file);
    if (present[3]) m_anchor_distance = read_reference_as<gdistance>(file);
    if (present[4]) m_anchor_segment = read_reference_as<gsegment>(file);
}

bool garc::exists() const {
    return gobject::exists() && point() && end_point() && point()->exists() && end_point()->exists();
}

// With P at 300 degrees and Q at 60, a1 becomes -60 and a2 stays 60, a span of 120 degrees across
// the zero direction. A missing point is replaced by the centre. Callers must allow for a negative
// a1.
void garc::end_point_angles(SCReal& a1, SCReal& a2) const {
    const s_point c = centre_point() ? centre_point()->as_point() : get_center();
    const s_point p = point() ? point()->as_point() : c;
    const s_point q = end_point() ? end_point()->as_point() : c;
    a1 = ::angle(p - c);
    a2 = ::angle(q - c);
    if (a1 > a2) a1 = a1 - ArcTwoPi();
}

// Zero when P and Q lie in one direction; span() is the variant that reads this as a full turn.
SCReal garc::angle() const {
    SCReal a1, a2;
    end_point_angles(a1, a2);
    return a2 - a1;
}

SCReal garc::length() const { return radius() * angle(); }

SCReal garc::segment_area() const {
    const SCReal d = angle(), r = radius();
    // The sector r*r*d/2 less the triangle r*r*sin(d)/2. Beyond half a turn the sine is negative
    // and the triangle is added. A semicircle gives pi*r*r/2.
    return r * r * (d - sin(d)) / plane::Int(2);
}

SCReal garc::span() const {
    const SCReal d = angle();
    return istiny(d) ? ArcTwoPi() : d;
}

int garc::get_point_count(SCWorldWindow* w) const { return point_count(w, span()); }

// An arc of 92 degrees gets 92/5 + 1 = 19 points with a window and 92/10 + 1 = 10 without. One of
// 14.5 degrees gets 2*14 + 1 = 29 with a window. A span that is not finite gives 1, which the
// drawing methods reject as fewer than two points.
int garc::point_count(SCWorldWindow* w, const SCReal& d) const {
    const SCReal degrees = radians_to_degrees(d);
    if (!degrees.IsFinite()) return 1;
    const int whole = floor(degrees).AsInt();
    if (!w) return whole / 10 + 1;
    if (degrees < plane::Int(15)) return 2 * whole + 1;
    return whole / 5 + 1;
}

int garc::get_points(s_point* points, int n, bool reverse) const {
    // Two points are the least that work, since the step divides the span by n - 1.
    if (!points || n < 2) return 0;
    fill_points(points, n, span(), reverse);
    return n;
}

void garc::fill_points(s_point* points, int n, const SCReal& d, bool reverse) const {
    const s_point c = centre_point() ? centre_point()->as_point() : get_center();
    // n points have n - 1 gaps: 19 points over 90 degrees are 5 degrees apart, and the last falls
    // at the end of the span.
    const transform turn = rotate(d / plane::Int(n - 1));
    s_vector v = (point() ? point()->as_point() : c) - c;
    for (int i = 0; i < n; ++i) {
        // With reverse, P goes into the last slot and the end of the arc into slot 0.
        points[reverse ? n - 1 - i : i] = c + v;
        v = turn * v;
    }
}

// The centre at both ends closes the outline for filling. The arc itself is at indexes 1 to n,
// which draw relies on when it skips the first entry.
std::vector<s_point> garc::sector(int n, const SCReal& d) const {
    const s_point c = centre_point() ? centre_point()->as_point() : get_center();
    std::vector<s_point> pts(static_cast<size_t>(n + 2));
    pts.front() = c;
    fill_points(pts.data() + 1, n, d, false);
    pts.back() = c;
    return pts;
}

gsegment* garc::as_segment() {
    // A semicircle that has joined an engine already has its chord, and that one is returned. A
    // chord made here is not added to an engine.
    if (!ArcG(m_chord)) m_chord = new gsegment(point(), end_point());
    return static_cast<gsegment*>(ArcG(m_chord));
}

// The base circle is evaluated by fractions of a turn. With P at 300 degrees and Q at 60, u1 is
// -1/6 and u2 is 1/6; t = 1/4 gives -1/12, which is raised to 11/12, the direction of 330 degrees.
s_point garc::evaluate(SCReal t) {
    SCReal a1, a2;
    end_point_angles(a1, a2);
    const SCReal u1 = a1 / ArcTwoPi(), u2 = a2 / ArcTwoPi();
    SCReal s = u1 + t * (u2 - u1);
    if (s < SCReal()) s = s + SCReal(real_one);
    return gbasic_circle::evaluate(s);
}

// The inverse of evaluate. The point returned lies on the whole circle, even where t shows it to
// be off the arc.
s_point garc::project_point_on_curve(s_point p, SCReal& t) {
    SCReal a1, a2;
    end_point_angles(a1, a2);
    const SCReal u1 = a1 / ArcTwoPi(), u2 = a2 / ArcTwoPi();
    SCReal s;
    const s_point q = gbasic_circle::project_point_on_curve(p, s);
    // Moves s into the range that starts at a negative u1. With u1 = -1/6 and u2 = 1/6, s = 11/12
    // becomes -1/12 and t comes out as 1/4; without this step t would be 13/4.
    if (u1 < SCReal() && s > SCReal(real_one) + u1) s = s - SCReal(real_one);
    // A span near zero cannot be divided by.
    t = istiny(u2 - u1) ? u1 : (s - u1) / (u2 - u1);
    return q;
}

void garc::draw(SCWorldWindow* w) {
    if (!w || !exists() || !visible()) return;
    const s_point c = centre_point() ? centre_point()->as_point() : get_center();
    const SCReal d = span();
    if (ArcNumeric(d) && ArcNumeric(radius())) {
        const int n = point_count(w, d);
        if (n < 2) return;
        const int drawn = n > kMostDrawnPoints ? kMostDrawnPoints : n;
        const std::vector<s_point> pts = sector(drawn, d);
        if (w->window) w->window->lineWidth = static_cast<unsigned char>(StraightPenWidth(this));
        w->DrawClippedPolyline(pts.data() + 1, drawn, line_color);
        // Puts the pen back to width 1 so that later drawing in the window does not inherit this
        // arc's width.
        if (w->window) w->window->lineWidth = 1;
        // A Q that is not free is moved by drawing: it takes the last arc point, at index drawn
        // because index 0 is the centre. This puts it at the circle's radius.
        if (!end_point_free && end_point()) {
            end_point()->set_point(pts[static_cast<size_t>(drawn)]);
            end_point()->SetChangedByUser(true);
        }
    }
    if (!name_shown()) return;
    // The name is anchored halfway along the arc, and its side is chosen from the outward
    // direction there.
    const s_point m = evaluate(plane::Real(plane::kHalf));
    SCReal a = ::angle(m - c) + SCReal(real_Pi) / plane::Int(8);
    w->Annotate(m, get_name(), w->AngleToCompassDirection(a), 2, chara_color, 0, false);
}

void garc::draw_shaded(SCWorldWindow* w) {
    // The colour of no fill fills nothing: the points are not worked out.
    if (!w || area_color == SCWorldWindow::NoFill || !exists() || !visible()) return;
    const SCReal d = span();
    if (!ArcNumeric(d) || !ArcNumeric(radius())) return;
    const int n = point_count(w, d);
    if (n < 2) return;
    const std::vector<s_point> pts = sector(n, d);
    w->DrawPolygon_inner(pts.data(), n + 2, area_color, fill_pattern);
}

bool garc::intersects_region(const s_region& r) {
    if (!exists() || !visible() || !gbasic_circle::intersects_region(r)) return false;
    // One point stands for the whole region in the test against the arc's ends.
    const s_point middle((r.xmin + r.xmax) / plane::Int(2), (r.ymin + r.ymax) / plane::Int(2));
    SCReal t;
    project_point_on_curve(middle, t);
    return t > SCReal() && t < SCReal(real_one);
}

void garc::highlight(SCWorldWindow* w, bool on) {
    if (!w) return;
    const SCReal three = plane::Int(3);
    w->DragHandle(evaluate(SCReal(real_one) / three), on, 3);
    w->DragHandle(evaluate(plane::Int(2) / three), on, 3);
}

QDString garc::StringInfo() {
    QDString s = point() ? point()->get_name() : QDString();
    if (end_point()) s = s + end_point()->get_name();
    return s;
}

QDString garc::SnapToString() { return QDString(GetLang(1240)) + StringInfo(); }

void garc::perhaps_mark_for_deletion() {
    // The arc cannot outlive a point it is defined by, so one marked point marks the arc. Its
    // helpers then follow, as they serve no purpose without it.
    for (gpoint* p : {centre_point(), point(), end_point()})
        if (p && p->marked_for_deletion()) set_marked_for_deletion(true);
    if (!marked_for_deletion()) return;
    for (SCGObject* h : {&m_midpoint, &m_chord, &m_anchor_point, &m_anchor_distance, &m_anchor_segment})
        if (ArcG(*h)) ArcG(*h)->set_marked_for_deletion(true);
}

// Puts the points of a deleted arc forward for deletion. unmark_used_tentative_deletions withdraws
// this for arcs that stay, so it has to run after the marking for a shared point to be kept.
void garc::mark_tentative_deletions() {
    if (!marked_for_deletion()) return;
    for (gpoint* p : {centre_point(), point(), end_point()})
        if (p) p->set_tentative_deletion(true);
}

void garc::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    for (gpoint* p : {centre_point(), point(), end_point()})
        if (p) p->set_tentative_deletion(false);
}

// Keeps the constraints this arc depends on. The midpoint tie also loses its definite deletion
// mark, not just the tentative one.
void garc::unmark_used_constraints() {
    for (SCGObject* h : {&m_concentric, &m_incidence, &m_end_incidence, &m_anchor_distance, &m_midpoint})
        if (ArcG(*h)) ArcG(*h)->set_tentative_deletion(false);
    if (ArcG(m_midpoint)) ArcG(m_midpoint)->set_marked_for_deletion(false);
}

void garc::clean_for_deletion() {
    gcircle::clean_for_deletion();
    m_end_incidence = nullptr;
}

// Makes a new incidence for Q when the handle is empty; one that is still held is left alone, so
// no second is added.
void garc::after_clear_constraints(constraint_engine* e) {
    if (!e || ArcG(m_end_incidence) || !end_point()) return;
    auto* on = new gincidence(end_point(), this);
    m_end_incidence = on;
    e->add_no_display(on);
}

void garc::set_implied_selections() {
    if (!selected()) return;
    for (gpoint* p : {centre_point(), point(), end_point()})
        if (p) p->set_selected_in_consequence(true);
}

// copy_to_list returns index_pointer when it is set, so these must be empty before a new copy, or
// the old copies would be reused.
void garc::clear_index_pointers() {
    index_pointer = nullptr;
    for (gpoint* p : {centre_point(), point(), end_point()})
        if (p) p->index_pointer = nullptr;
}

// An argument that is not a point becomes null. The semicircle flag and kind carry over;
// end_point_free does not and starts at 1.
gobject* garc::create_same_type3(gobject* p, gobject* q, gobject* c) {
    return new garc(dynamic_cast<gpoint*>(p), dynamic_cast<gpoint*>(q), dynamic_cast<gpoint*>(c), semicircle, kind);
}

gobject* garc::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    // The points are copied first so that the new arc refers to points in the target list. Through
    // their index pointers, arcs that share a point can share its copy.
    gobject* p = point() ? point()->copy_to_list(target) : nullptr;
    gobject* q = end_point() ? end_point()->copy_to_list(target) : nullptr;
    gobject* c = centre_point() ? centre_point()->copy_to_list(target) : nullptr;
    return file_copy(target, create_same_type3(p, q, c));
}

// A plain arc needs one incidence to hold Q. A semicircle's centre is tied to P and Q, so there a
// hidden anchor is put on the arc and Q is held to it by a zero distance.
void garc::on_added_to_constraint_engine(constraint_engine* e) {
    gcircle::on_added_to_constraint_engine(e);
    if (!e || !end_point()) return;
    if (!semicircle) {
        auto* on = new gincidence(end_point(), this);
        m_end_incidence = on;
        e->add_no_display(on);
        return;
    }
    auto* middle = new gmidpoint(point(), end_point(), centre_point());
    m_midpoint = middle;
    e->add_no_display(middle);
    // Starts at Q's position, so the zero distance already holds when it is added.
    auto* anchor = new gpoint(end_point()->as_point());
    anchor->set_visible(false);
    anchor->spare_style = 1;
    m_anchor_point = anchor;
    e->add_no_display(anchor);
    auto* on = new gincidence(anchor, this);
    // For a semicircle this handle holds the anchor's incidence, not one of Q itself.
    m_end_incidence = on;
    e->add_no_display(on);
    auto* tie = new gsegment(end_point(), anchor);
    m_anchor_segment = tie;
    e->add(tie);
    m_chord = new gsegment(point(), end_point());
    e->add(ArcG(m_chord));
    auto* zero = new gdistance(end_point(), anchor, SCReal());
    m_anchor_distance = zero;
    e->add_no_display(zero);
}

bool garc::is_duplicate(gobject* o) {
    auto* a = dynamic_cast<garc*>(o);
    if (!a || a == this || a->type() != type() || a->semicircle != semicircle) return false;
    // The centre of a semicircle follows from P and Q, so it is compared for plain arcs only. The
    // order of P and Q counts, because swapping them gives the other part of the circle.
    if (!semicircle && a->centre_point() != centre_point()) return false;
    return a->point() == point() && a->end_point() == end_point();
}

void garc::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                  unsigned short s3) {
    if (!e || !t || !point() || !end_point() || !centre_point()) return;
    auto image_of = [&](gpoint* q) {
        return dynamic_cast<gpoint*>(e->create_or_get_transformed_point(
            t, q, p, vertex::Get_chara_color(q), vertex::Get_line_color(q), vertex::Get_area_color(q)));
    };
    gpoint* p2 = image_of(point());
    gpoint* q2 = image_of(end_point());
    gpoint* c2 = image_of(centre_point());
    // A negative determinant mirrors the plane and reverses the sense. Mirrored in the x axis, an
    // arc from 0 to 90 degrees covers 270 to 360, which runs anticlockwise from the image of Q to
    // the image of P, so the two are swapped.
    const bool keeps_sense = t->xform.determinant() > SCReal();
    auto* image = static_cast<garc*>(keeps_sense ? create_same_type3(p2, q2, c2) : create_same_type3(q2, p2, c2));
    image->copy_name_added_dash(this);
    image->copy_properties(this);
    image->set_style(s1, s2, s3);
    // Draw then sets the image's end point from the arc's last point.
    if (t->xform.is_similarity()) image->end_point_free = 0;
    // Has to come before the steps below, which work on the helpers made when the image joins the
    // engine.
    e->add(image);
    if (semicircle) {
        if (gobject* chord = image->chord()) {
            chord->chara_color = s1;
            chord->line_color = s2;
        }
        if (gobject* middle = image->midpoint_object()) {
            // The image's points come from the transform, so the tie made for a new semicircle is
            // taken out again. Its handle is emptied with it, since Write and the deletion methods
            // follow any handle that is set.
            e->totally_delete_object_only(middle);
            image->m_midpoint = nullptr;
        }
    } else if (edge* on = image->end_incidence()) {
        e->totally_delete_object_only(on);
        image->m_end_incidence = nullptr;
    }
}
