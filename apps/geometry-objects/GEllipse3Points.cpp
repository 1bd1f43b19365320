/*
 * Builds an ellipse on three points, its centre and one point per axis, and looks after the
 * helpers that bind them. Adding the ellipse to the engine creates three edges from the points to
 * the ellipse and a right angle between two hidden segments along the axes. All of these are held
 * as references that may be null, so the methods test them before use. Deletion marks, selection,
 * copies and images are passed on to the points and helpers. While keep_axis_point2 is false,
 * drawing also moves the second axis point.
 */
#include "apps/geometry-objects/GEllipse3Points.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/ReadReference.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/ConicSteps.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/RealConstants.h"

namespace {

gobject* E3G(const SCGObject& h) { return as_gobject(h); }

// Hands the component of larger size to istiny, so a vector is not tiny while either component is
// large: (0, -5) is judged by -5.
bool E3TinyVector(const s_vector& v) { return istiny(fabs(v.x) < fabs(v.y) ? v.y : v.x); }

} // namespace

// With any point null the conic keeps its default value, the unit circle, though the other points
// are still stored.
gellipse3points::gellipse3points(gpoint* c, gpoint* a1, gpoint* a2) : m_center(c), m_axis_point1(a1), m_axis_point2(a2) {
    if (c && a1 && a2) conic = s_ellipse(c->as_point(), a1->as_point(), a2->as_point(), CONIC_ELLIPSE);
    previous = conic;
    SetChangedByUser(true);
}

gpoint* gellipse3points::center() const { return static_cast<gpoint*>(E3G(m_center)); }
gpoint* gellipse3points::axis_point1() const { return static_cast<gpoint*>(E3G(m_axis_point1)); }
gpoint* gellipse3points::axis_point2() const { return static_cast<gpoint*>(E3G(m_axis_point2)); }
edge* gellipse3points::right_angle_edge() const { return static_cast<edge*>(E3G(m_right_angle)); }

void gellipse3points::Write(QDWriteFile& file) {
    gellipse::Write(file);
    // Read takes the nine references back in exactly this order, each with its own type, so both
    // lists must change together.
    for (SCGObject* h : {&m_center, &m_axis_point1, &m_axis_point2, &m_axis_segment1, &m_axis_segment2, &m_center_edge,
                         &m_axis_edge1, &m_axis_edge2, &m_right_angle})
        file.WriteObject(E3G(*h));
    file.WriteInt(keep_axis_point2 ? 1 : 0);
}

void gellipse3points::Read(QDReadFile& file) {
    gellipse::Read(file);
    m_center = read_reference_as<gpoint>(file);
    m_axis_point1 = read_reference_as<gpoint>(file);
    m_axis_point2 = read_reference_as<gpoint>(file);
    m_axis_segment1 = read_reference_as<gsegment>(file);
    m_axis_segment2 = read_reference_as<gsegment>(file);
    m_center_edge = read_reference_as<gellipse_center>(file);
    m_axis_edge1 = read_reference_as<gellipse_axis_point>(file);
    m_axis_edge2 = read_reference_as<gellipse_axis_point>(file);
    m_right_angle = read_reference_as<gangle>(file);
    // Documents below version 11 hold no such integer; reading one there would consume data that
    // belongs to whatever follows.
    keep_axis_point2 = file.GetDocumentVersion() >= 11 ? file.ReadInt() != 0 : true;
}

// Losing any one of the points condemns the ellipse. The segments follow even when the ellipse was
// already marked, but the points are left alone.
void gellipse3points::perhaps_mark_for_deletion() {
    for (gpoint* p : {center(), axis_point1(), axis_point2()})
        if (p && p->marked_for_deletion()) set_marked_for_deletion(true);
    if (!marked_for_deletion()) return;
    for (SCGObject* s : {&m_axis_segment1, &m_axis_segment2})
        if (E3G(*s)) E3G(*s)->set_marked_for_deletion(true);
}

void gellipse3points::mark_tentative_deletions() {
    if (!marked_for_deletion()) return;
    for (SCGObject* h : {&m_right_angle, &m_center_edge, &m_axis_edge1, &m_axis_edge2, &m_axis_segment1,
                         &m_axis_segment2, &m_center, &m_axis_point1, &m_axis_point2})
        if (E3G(*h)) E3G(*h)->set_tentative_deletion(true);
}

// A surviving ellipse takes back marks that another object may have put on points they share, so
// this has an effect only after the marking.
void gellipse3points::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    for (SCGObject* h : {&m_center, &m_axis_point1, &m_axis_point2, &m_axis_segment1, &m_axis_segment2})
        if (E3G(*h)) E3G(*h)->set_tentative_deletion(false);
}

// Unlike the method above, this does not look at the ellipse's own mark: the edges are released
// whenever it is called.
void gellipse3points::unmark_used_constraints() {
    for (SCGObject* h : {&m_right_angle, &m_center_edge, &m_axis_edge1, &m_axis_edge2})
        if (E3G(*h)) E3G(*h)->set_tentative_deletion(false);
}

// Only the edge references are dropped; points and segments stay. Afterwards copy_data finds no
// edges and builds no steps.
void gellipse3points::clean_for_deletion() {
    m_right_angle = nullptr;
    m_center_edge = nullptr;
    m_axis_edge1 = nullptr;
    m_axis_edge2 = nullptr;
}

void gellipse3points::set_implied_selections() {
    if (!selected()) return;
    for (gpoint* p : {center(), axis_point1(), axis_point2()})
        if (p) p->set_selected_in_consequence(true);
}

// The centre is left out because it does not lie on the curve.
bool gellipse3points::requires_incidence_with(gpoint* p) { return p && (p == axis_point1() || p == axis_point2()); }

// copy_to_list returns index_pointer when it is set, so a stale one would hand back the object of
// an earlier copy.
void gellipse3points::clear_index_pointers() {
    index_pointer = nullptr;
    for (SCGObject* h : {&m_center, &m_axis_point1, &m_axis_point2, &m_axis_segment1, &m_axis_segment2})
        if (E3G(*h)) E3G(*h)->index_pointer = nullptr;
}

gobject* gellipse3points::create_same_type(gobject* c, gobject* a1, gobject* a2) {
    return new gellipse3points(dynamic_cast<gpoint*>(c), dynamic_cast<gpoint*>(a1), dynamic_cast<gpoint*>(a2));
}

gobject* gellipse3points::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    // The points are copied first because the new ellipse is constructed from their copies.
    gobject* c = center() ? center()->copy_to_list(target) : nullptr;
    gobject* a1 = axis_point1() ? axis_point1()->copy_to_list(target) : nullptr;
    gobject* a2 = axis_point2() ? axis_point2()->copy_to_list(target) : nullptr;
    return file_copy(target, create_same_type(c, a1, a2));
}

void gellipse3points::on_added_to_constraint_engine(constraint_engine* e) {
    if (!e || !center() || !axis_point1() || !axis_point2()) return;
    auto* centre = new gellipse_center(center(), this);
    auto* axis1 = new gellipse_axis_point(axis_point1(), this);
    auto* axis2 = new gellipse_axis_point(axis_point2(), this);
    m_center_edge = centre;
    m_axis_edge1 = axis1;
    m_axis_edge2 = axis2;
    for (edge* x : {static_cast<edge*>(centre), static_cast<edge*>(axis1), static_cast<edge*>(axis2)})
        e->add_no_display(x);
    // The segments exist to carry the right angle, which needs both of them, and are hidden before
    // they are added.
    auto* s1 = new gsegment(center(), axis_point1());
    auto* s2 = new gsegment(center(), axis_point2());
    m_axis_segment1 = s1;
    m_axis_segment2 = s2;
    for (gsegment* s : {s1, s2}) {
        s->set_visible(false);
        e->add_no_display(s);
    }
    auto* right = new gangle(s1, s2, SCReal(piby2));
    m_right_angle = right;
    e->add_no_display(right);
}

void gellipse3points::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                             unsigned short s2, unsigned short s3) {
    if (!e || !t || !center() || !axis_point1() || !axis_point2()) return;
    auto image_of = [&](gpoint* q) {
        return dynamic_cast<gpoint*>(e->create_or_get_transformed_point(
            t, q, p, vertex::Get_chara_color(q), vertex::Get_line_color(q), vertex::Get_area_color(q)));
    };
    gpoint* a1 = image_of(axis_point1());
    gpoint* a2 = image_of(axis_point2());
    gpoint* c = image_of(center());
    auto* image = static_cast<gellipse3points*>(create_same_type(c, a1, a2));
    image->copy_name_added_dash(this);
    image->copy_properties(this);
    image->set_style(s1, s2, s3);
    // For a similarity other than a reflection, draw places the image's second axis point itself.
    if (t->type() != gtype::kReflection && t->xform.is_similarity()) image->keep_axis_point2 = false;
    e->add(image);
    // The angle can be removed only after the image is added. A general map need not keep the axes
    // perpendicular: a shear by x + y takes (1, 0) and (0, 1) to (1, 0) and (1, 1).
    if (edge* right = image->right_angle_edge()) {
        e->totally_delete_object_only(right);
        image->m_right_angle = nullptr;
    }
}

void gellipse3points::draw(SCWorldWindow* w) {
    if (!w || !exists() || !visible() || !center() || !axis_point1() || !axis_point2()) return;
    const int pen = pen_width();
    const s_point c = center()->as_point(), a1 = axis_point1()->as_point(), a2 = axis_point2()->as_point();
    auto through_centre = [&](const s_point& a) {
        if (w->window) w->window->lineWidth = static_cast<unsigned char>(pen);
        // The second point is a mirrored in the centre: c = (1, 1) and a = (3, 2) give (-1, 0).
        w->DrawClippedLine(SWLine(a, plane::Int(2) * c - a), line_color);
        if (w->window) w->window->lineWidth = 1;
    };
    // With one axis point on the centre the ellipse has collapsed, so a line through the centre
    // and the other axis point stands in for it.
    if (E3TinyVector(a1 - c)) through_centre(a2);
    else if (E3TinyVector(a2 - c)) through_centre(a1);
    else draw_with_label(w, kLabelAxis, line_color);
    if (keep_axis_point2) return;
    // A2 onto the second axis: the first axis turned by nine tenths of 10
    // degrees steps, as the ellipse's own points are made.
    const transform turn = rotate(SCReal(real_Pi) / plane::Int(18));
    s_vector u{SCReal(real_one), SCReal()};
    // Nine turns of 10 degrees take (1, 0) to (0, 1) up to rounding, which the placement maps to
    // the end of the second axis.
    for (int k = 0; k < 9; ++k) u = turn * u;
    const s_point q = placement() * s_point(u);
    if (!q.x.IsFinite() || !q.y.IsFinite()) return;
    // The stored value and the point are changed together so that they agree. The curve was drawn
    // above, before this change.
    conic.p2 = q;
    SetChangedByUser(true);
    axis_point2()->set_point(q);
    axis_point2()->SetChangedByUser(true);
}

// The base fill tests neither existence nor visibility, so both are tested here.
void gellipse3points::draw_shaded(SCWorldWindow* w) {
    if (exists() && visible()) gellipse::draw_shaded(w);
}

// After the base has taken the new value, the three points are brought into line with it through
// their edges; a point without an edge is skipped.
void gellipse3points::copy_data(gobject* other) {
    gellipse::copy_data(other);
    construction* steps[3] = {};
    int n = 0;
    if (center() && E3G(m_center_edge))
        steps[n++] = new construct_c_ellipse_special_point(center(), static_cast<edge*>(E3G(m_center_edge)), true);
    if (axis_point1() && E3G(m_axis_edge1))
        steps[n++] = new construct_c_ellipse_special_point(axis_point1(), static_cast<edge*>(E3G(m_axis_edge1)), false);
    if (axis_point2() && E3G(m_axis_edge2))
        steps[n++] = new construct_c_ellipse_special_point(axis_point2(), static_cast<edge*>(E3G(m_axis_edge2)), false);
    // Every step is prepared before the first is carried out, so no preparation sees the result of
    // another step.
    for (int i = 0; i < n; ++i) steps[i]->prepare_construction();
    for (int i = 0; i < n; ++i) steps[i]->do_construction();
    for (int i = 0; i < n; ++i) delete steps[i];
}
