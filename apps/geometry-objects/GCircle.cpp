/*
 * Holds circles as a centre and radius, draws, fills and measures them, and ties a circle built
 * from two points to the constraint engine. Drawing and hit testing read the value through
 * as_circle() and pass over one that CircleNumeric rejects. A gcircle computes its first value
 * from its points in the constructor, then makes its two edges when it enters an engine, for which
 * both points must be present. Copying, deletion marks and implied selection pass from the circle
 * on to those points. A transformed gcircle is rebuilt through the image points where the
 * transform allows it, while a gbasic_circle has its value transformed directly.
 */
#include "apps/geometry-objects/GCircle.h"

#include "apps/geometry-engine/ReadReference.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SEllipse.h"
#include "apps/graphics/SRegion.h"
#include <algorithm>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/RealConstants.h"
#include "system/Messages.h"

namespace {

// 1/sqrt 2 to 19 digits.
constexpr obcd CirclekRootHalf = ScConstant({0x07, 0x07, 0x10, 0x67, 0x81, 0x18, 0x65, 0x47, 0x52, 0x44}, 0x0999);

// A circle there is something of: numeric, with a radius above zero.
bool CircleNumeric(const s_circle& c) {
    // A circle whose two points coincide has r = 0 and fails the last test, so it is neither
    // drawn, filled, highlighted nor hit, although it may still exist.
    return c.cx.IsFinite() && c.cy.IsFinite() && c.r.IsFinite() && c.r > SCReal();
}

// The width is kept in one byte, so it has to lie between 0 and 255. Without a window there is no
// pen to set and nothing happens.
void CircleSetPen(SCWorldWindow* w, int width) {
    if (w->window) w->window->lineWidth = static_cast<unsigned char>(width);
}

} // namespace

// ---- gbasic_circle

gbasic_circle::gbasic_circle() {
    value.set_circle(s_circle(SCReal(), SCReal(), SCReal(real_one)));
    previous_value = value;
    set_radius_fixed(false);
    set_name_shown(true);
}

// Unlike the default constructor, this one leaves the name display as the base class set it.
gbasic_circle::gbasic_circle(const s_circle& c) {
    value.set_circle(c);
    previous_value = value;
    set_radius_fixed(false);
}

geometry_type gbasic_circle::actual_type() const { return (ui_flags & 2u) ? gtype::kSegment : gtype::kCircle; }

SCReal gbasic_circle::area() { return SCReal(real_Pi) * radius() * radius(); }

SCReal gbasic_circle::perimeter() { return SCReal(real_2pi) * radius(); }

gobject* gbasic_circle::clone() { return new gbasic_circle(as_circle()); }


// A circle held by value has no points to copy first, so a clone is enough. An index_pointer that
// is already set is taken as the copy, which keeps a second request from making another.
gobject* gbasic_circle::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    return file_copy(target, clone());
}

// The properties are copied before set_style, so whatever s1, s2 and s3 set is not overwritten by
// the source's style. The image enters the engine before the edge that joins it to its source.
void gbasic_circle::add_transformed_object(constraint_engine* e, gtransform* t, gpoint*, unsigned short s1,
                                           unsigned short s2, unsigned short s3) {
    if (!e || !t) return;
    auto* image = new gbasic_circle(t->xform * as_circle());
    image->copy_properties(this);
    image->set_style(s1, s2, s3);
    e->add(image);
    e->add_transformation_image(t, this, image);
}

// Carries the present value over to an existing image, by the inverse of t when inverse is not
// zero. An ellipse image keeps a conic instead of a circle value, so the circle is turned into an
// ellipse before the transform is applied.
void gbasic_circle::update_transformed_object(gobject* image, const transform& t, int inverse, int) {
    if (!image) return;
    const transform m = inverse ? t.inverse() : t;
    if (image->type() == gtype::kEllipse) {
        if (auto* conic = dynamic_cast<gellipse*>(image)) {
            s_ellipse v = as_circle().as_ellipse();
            v.apply_transform(m);
            conic->conic = v;
        }
    } else if (auto* target = dynamic_cast<gbasic_geomobj*>(image)) {
        target->set_circle(m * as_circle());
    }
    image->SetChangedByUser(true);
}

bool gbasic_circle::has_bounding_box(s_region& r, bool) {
    const s_circle c = as_circle();
    r = s_region(c.cx - c.r, c.cy - c.r, c.cx + c.r, c.cy + c.r);
    return true;
}

// The pen goes back to width 1 after the outline so that later drawing in the same window does not
// inherit it. The name hangs half a radius above the centre: for centre (0, 0) and radius 4 it is
// placed at (0, 2).
void gbasic_circle::draw(SCWorldWindow* w) {
    if (!w || !exists() || !visible()) return;
    const s_circle c = as_circle();
    if (!CircleNumeric(c)) return;
    CircleSetPen(w, StraightPenWidth(this));
    w->DrawCircle(s_point(c.cx, c.cy), c.r, line_color);
    CircleSetPen(w, 1);
    if (name_shown())
        w->Annotate(s_point(c.cx, c.cy + c.r * plane::Real(plane::kHalf)), get_name(), North, 0, chara_color, 0, false);
}

// Works out the square around the circle in screen pixels, then picks one of three outcomes:
// nothing, the whole window, or the circle itself. The window is needed for its client rectangle,
// hence the extra null test compared with draw.
void gbasic_circle::draw_shaded(SCWorldWindow* w) {
    if (!w || !w->window || !exists() || !visible()) return;
    const s_circle c = as_circle();
    if (!CircleNumeric(c)) return;
    const QDPoint centre = w->WorldToScreen(s_point(c.cx, c.cy));
    // World radius times pixels per unit: a radius of 2 at 50 pixels per unit gives 100. The
    // result is cut to 16 bits like the edges computed from it.
    const short R = static_cast<short>((c.r * w->xPixelsPerUnit).AsInt());
    const KitRect W = w->window->clientRect;
    // 16-bit screen arithmetic, as the fill works in.
    const short left = static_cast<short>(centre.x - R), right = static_cast<short>(centre.x + R);
    const short top = static_cast<short>(centre.y - R), bottom = static_cast<short>(centre.y + R);
    const short width = static_cast<short>(W.right - W.left), height = static_cast<short>(W.bottom - W.top);
    // Covers the window with a circle about its middle whose radius is the larger side. In a 600
    // by 400 window that is 600 pixels, well beyond the corners, which lie about 361 from the
    // middle.
    auto fill_window = [&] {
        w->FillCircleFast(static_cast<short>((W.left + W.right) / 2), static_cast<short>((W.top + W.bottom) / 2),
                          std::max(width, height), area_color, fill_pattern, false);
    };
    // Edges in the wrong order on both axes mean the sums have wrapped past 16 bits. With the
    // centre at (100, 100) and R = 32700, left is -32600 while right is 32800, stored as -32736.
    // This test must come before the one for circles outside the window, which would take that
    // right edge as lying off to the left and draw nothing.
    if (left > right && top > bottom) {
        fill_window();
        return;
    }
    if (right < W.left || left > W.right || bottom < W.top || top > W.bottom) return;
    // Bit 14 is set for radii from 16384 to 32767 pixels. When such a circle's square also covers
    // the window, the window fill with its smaller radius takes its place.
    if ((R & 0x4000) && left <= W.left && right >= W.right && top <= W.top && bottom >= W.bottom) {
        fill_window();
        return;
    }
    w->FillCircleFast(centre.x, centre.y, R, area_color, fill_pattern, false);
}

bool gbasic_circle::intersects_region(const s_region& r) {
    if (!exists()) return false;
    const s_circle c = as_circle();
    if (!CircleNumeric(c)) return false;
    return r.intersects(c);
}

void gbasic_circle::highlight(SCWorldWindow* w, bool on) {
    if (!w || !exists() || !visible()) return;
    const s_circle c = as_circle();
    if (!CircleNumeric(c)) return;
    // The handles lie on the circle itself: a radius of 10 gives k of about 7.07, and a point
    // offset by k both ways is again 10 from the centre.
    const SCReal k = c.r * SCReal(CirclekRootHalf);
    const s_point o(c.cx, c.cy);
    w->DragHandle(s_point(o.x + k, o.y + k), on, 3);
    w->DragHandle(s_point(o.x - k, o.y - k), on, 3);
    w->DragHandle(s_point(o.x + k, o.y - k), on, 3);
    w->DragHandle(s_point(o.x - k, o.y + k), on, 3);
}

QDString gbasic_circle::StringInfo() { return QDString(GetLang(704)); }

QDString gbasic_circle::SnapToString() { return QDString(GetLang(1239)); }

// One turn is one unit of t, so t = 0.25 gives the point straight above the centre and t = 1 comes
// back to the start.
s_point gbasic_circle::evaluate(SCReal t) {
    const s_circle c = as_circle();
    const SCReal a = SCReal(real_2pi) * t;
    return s_point(c.cx + c.r * cos(a), c.cy + c.r * sin(a));
}

// Projects along the ray from the centre through p. The point is computed from the angle a and not
// from t, so bringing t into range cannot move it.
s_point gbasic_circle::project_point_on_curve(s_point p, SCReal& t) {
    const s_circle c = as_circle();
    const SCReal a = angle(s_vector(p.x - c.cx, p.y - c.cy));
    t = a / SCReal(real_2pi);
    const SCReal one(real_one);
    // A single turn is added or taken off: an angle of -pi/2 gives t = -0.25, which becomes 0.75.
    if (t < SCReal()) t = t + one;
    else if (t > one) t = t - one;
    return s_point(c.cx + c.r * cos(a), c.cy + c.r * sin(a));
}

// ---- gcircle

gcircle::gcircle() = default;

// previous_value takes the unit circle left by the base constructor, because it is copied before
// the new value is set. With either point missing the radius is 0, which still counts as placed.
gcircle::gcircle(gpoint* centre, gpoint* p) : m_centre(centre), m_point(p) {
    const s_point c = centre ? centre->as_point() : s_point();
    const SCReal r = centre && p ? distance(c, p->as_point()) : SCReal();
    previous_value = value;
    value.set_circle(s_circle(c.x, c.y, r));
    set_placed(!(r < SCReal()));
    SetChangedByUser(true);
    set_radius_fixed(false);
}

// These four casts are unchecked, so the handles may hold nothing but the types named here. The
// constructor, Read and on_added_to_constraint_engine keep to that.
gpoint* gcircle::centre_point() const { return static_cast<gpoint*>(as_gobject(m_centre)); }
gpoint* gcircle::point() const { return static_cast<gpoint*>(as_gobject(m_point)); }
edge* gcircle::concentric_edge() const { return static_cast<edge*>(as_gobject(m_concentric)); }
edge* gcircle::incidence_edge() const { return static_cast<edge*>(as_gobject(m_incidence)); }

// Changes the handle alone; the former edge is not taken out of an engine here.
void gcircle::replace_incidence(gincidence* e) { m_incidence = e; }

void gcircle::Write(QDWriteFile& file) {
    gbasic_geomobj::Write(file);
    file.WriteObject(centre_point());
    file.WriteObject(point());
    file.WriteObject(concentric_edge());
    file.WriteObject(incidence_edge());
}

// Reads in the order in which Write writes, so the two have to be changed together.
void gcircle::Read(QDReadFile& file) {
    gbasic_geomobj::Read(file);
    m_centre = read_reference_as<gpoint>(file);
    m_point = read_reference_as<gpoint>(file);
    m_concentric = read_reference_as<gconcentric>(file);
    m_incidence = read_reference_as<gincidence>(file);
}

// One marked point is enough, since the circle cannot be defined without both.
void gcircle::perhaps_mark_for_deletion() {
    for (gpoint* p : {centre_point(), point()})
        if (p && p->marked_for_deletion()) set_marked_for_deletion(true);
}

// Works as a pair with unmark_used_tentative_deletions, and this pass has to finish over all
// objects first. If two circles share a centre and one is marked, this pass flags the centre and
// the surviving circle then clears the flag, so the shared point is kept.
void gcircle::mark_tentative_deletions() {
    if (!marked_for_deletion()) return;
    for (gpoint* p : {centre_point(), point()})
        if (p) p->set_tentative_deletion(true);
}

void gcircle::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    for (gpoint* p : {centre_point(), point()})
        if (p) p->set_tentative_deletion(false);
}

// Drops the edge handles but keeps the centre and the point, which can still be reached
// afterwards.
void gcircle::clean_for_deletion() {
    m_concentric = nullptr;
    m_incidence = nullptr;
}

void gcircle::unmark_used_constraints() {
    for (edge* e : {concentric_edge(), incidence_edge()})
        if (e) e->set_tentative_deletion(false);
}

gobject* gcircle::create_same_type(gobject* centre, gobject* p) {
    return new gcircle(dynamic_cast<gpoint*>(centre), dynamic_cast<gpoint*>(p));
}

// The points are copied first because the new circle is built on the copies, not on the points of
// this drawing. A missing point is passed on as null, which the constructor accepts.
gobject* gcircle::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    gobject* c = centre_point() ? centre_point()->copy_to_list(target) : nullptr;
    gobject* p = point() ? point()->copy_to_list(target) : nullptr;
    return file_copy(target, create_same_type(c, p));
}

// Both handles are set before either edge is added, so code reached from add_no_display already
// finds them through incidence_edge() and concentric_edge().
void gcircle::on_added_to_constraint_engine(constraint_engine* e) {
    if (!e || !centre_point() || !point()) return;
    auto* on = new gincidence(point(), this);
    auto* centre = new gconcentric(centre_point(), this);
    m_incidence = on;
    m_concentric = centre;
    e->add_no_display(on);
    e->add_no_display(centre);
}

// The images of both points are made or found in either case, each with the colours of its source.
void gcircle::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                     unsigned short s2, unsigned short s3) {
    if (!e || !t || !centre_point() || !point()) return;
    gpoint* c = centre_point();
    gpoint* q = point();
    auto* c2 = dynamic_cast<gpoint*>(e->create_or_get_transformed_point(
        t, c, p, vertex::Get_chara_color(c), vertex::Get_line_color(c), vertex::Get_area_color(c)));
    auto* q2 = dynamic_cast<gpoint*>(e->create_or_get_transformed_point(
        t, q, p, vertex::Get_chara_color(q), vertex::Get_line_color(q), vertex::Get_area_color(q)));
    gobject* image;
    if (t->xform.is_similarity()) {
        image = create_same_type(c2, q2);
    } else {
        s_ellipse v = as_circle().as_ellipse();
        v.apply_transform(t->xform);
        image = new gellipse(v);
    }
    image->copy_name_added_dash(this);
    image->copy_properties(this);
    image->set_style(s1, s2, s3);
    e->add(image);
    // An ellipse image holds a value of its own and needs the edge to be updated from this circle.
    // A circle image is tied to its image points by its own edges instead.
    if (image->type() == gtype::kEllipse) e->add_transformation_image(t, this, image);
}

void gcircle::set_implied_selections() {
    if (!selected()) return;
    for (gpoint* p : {centre_point(), point()})
        if (p) p->set_selected_in_consequence(true);
}

// Clears the points as well, so that a later copy does not pick up their copies from an earlier
// one.
void gcircle::clear_index_pointers() {
    index_pointer = nullptr;
    for (gpoint* p : {centre_point(), point()})
        if (p) p->index_pointer = nullptr;
}
