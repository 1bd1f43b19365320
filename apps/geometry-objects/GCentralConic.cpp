/*
 * Keeps a conic tied to the objects that define it, through drawing, copying, transforming, saving
 * and deletion. The constructors compute the curve from those objects, and the linking edges are
 * made later, when the conic is added to a constraint engine. A parabola uses the same handles
 * differently: the second holds the directrix, and its constructor puts the focus in the curve
 * point's place too. Most methods therefore branch on is_parabola before they use the second or
 * third handle. Deletion works through marks that pass between the conic, its defining objects and
 * its edges.
 */
#include "apps/geometry-objects/GCentralConic.h"

#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/ReadReference.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWLine.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"

namespace {

// Callers test the result before using it, because a handle may be empty, for instance the edges
// before the conic joins an engine.
gobject* CentralG(const SCGObject& h) { return as_gobject(h); }

} // namespace

gcentral_conic::gcentral_conic(gpoint* f1, gpoint* f2, gpoint* q, conic_type k)
    : m_focus1(f1), m_focus2(f2), m_curve_point(q), kind_made(k) {
    // With a point missing, the handles and the kind are still stored but no curve is computed.
    if (f1 && f2 && q) conic = ellipse_foci_point(f1->as_point(), f2->as_point(), q->as_point(), k);
    // Starts the previous curve equal to the current one.
    previous = conic;
    SetChangedByUser(true);
}

// The third handle repeats the focus, which does not lie on the parabola; code that treats
// m_curve_point as a point of the curve must exclude parabolas first.
gcentral_conic::gcentral_conic(gline* d, gpoint* f) : m_focus1(f), m_focus2(d), m_curve_point(f), kind_made(CONIC_PARABOLA) {
    if (d && f) conic = parabola_focus_directrix(f->as_point(), d->as_line());
    previous = conic;
    SetChangedByUser(true);
}

// The order of the handles is the file format: Read takes them one by one into the same members,
// so a change here needs the same change there.
void gcentral_conic::Write(QDWriteFile& file) {
    gellipse::Write(file);
    for (SCGObject* h : {&m_focus1, &m_focus2, &m_curve_point, &m_focus_edge1, &m_focus_edge2, &m_on_curve_edge})
        file.WriteObject(CentralG(*h));
    file.WriteInt(kind_made);
}

// An empty second handle passes the last check, but a line there for an ellipse or hyperbola, or
// anything else there for a parabola, marks the file as bad data.
void gcentral_conic::Read(QDReadFile& file) {
    gellipse::Read(file);
    m_focus1 = read_reference_as<gpoint>(file);
    m_focus2 = read_reference_as<gbasic_geomobj>(file);
    m_curve_point = read_reference_as<gpoint>(file);
    m_focus_edge1 = read_reference_as<gconic_focus>(file);
    m_focus_edge2 = read_reference_as<edge>(file);
    m_on_curve_edge = read_reference_as<gon_curve>(file);
    const int k = file.ReadInt();
    // Relies on the ellipse being the lowest and the parabola the highest value of conic_type. On
    // failure the kind falls back to the ellipse, so the object never keeps a number outside the
    // range.
    if (k < CONIC_ELLIPSE || k > CONIC_PARABOLA) {
        file.SetErrorFlag(QDFile::ErrDataError);
        kind_made = CONIC_ELLIPSE;
        return;
    }
    kind_made = static_cast<conic_type>(k);
    // A parabola's second handle is its directrix, else the second focus.
    if (CentralG(m_focus2) && (CentralG(m_focus2)->type() == gtype::kLine) != is_parabola()) file.SetErrorFlag(QDFile::ErrDataError);
}

// The conic cannot outlast an object that defines it, so one marked handle is enough. The edges
// are not consulted.
void gcentral_conic::perhaps_mark_for_deletion() {
    for (SCGObject* h : {&m_focus1, &m_focus2, &m_curve_point})
        if (CentralG(*h) && CentralG(*h)->marked_for_deletion()) set_marked_for_deletion(true);
}

// The marks are tentative because another object may still need the same points. A surviving conic
// clears them again in unmark_used_tentative_deletions, so this step has to run first; in the
// opposite order, shared points would end up marked.
void gcentral_conic::mark_tentative_deletions() {
    if (!marked_for_deletion()) return;
    for (SCGObject* h : {&m_focus_edge1, &m_focus_edge2, &m_focus1, &m_focus2, &m_curve_point})
        if (CentralG(*h)) CentralG(*h)->set_tentative_deletion(true);
    // A parabola gets no on-curve edge when it is added to an engine, so there is none to mark.
    if (!is_parabola() && CentralG(m_on_curve_edge)) CentralG(m_on_curve_edge)->set_tentative_deletion(true);
}

void gcentral_conic::unmark_used_tentative_deletions() {
    if (marked_for_deletion()) return;
    for (SCGObject* h : {&m_focus1, &m_focus2, &m_curve_point})
        if (CentralG(*h)) CentralG(*h)->set_tentative_deletion(false);
}

// Unlike the method before it, this does not look at the conic's own deletion mark, so its edges
// are cleared whether or not the conic is to go.
void gcentral_conic::unmark_used_constraints() {
    for (SCGObject* h : {&m_focus_edge1, &m_focus_edge2, &m_on_curve_edge})
        if (CentralG(*h)) CentralG(*h)->set_tentative_deletion(false);
}

// The edges were built with a pointer to this conic; here the conic lets go of them. The handles
// to the defining objects stay.
void gcentral_conic::clean_for_deletion() {
    m_focus_edge1 = nullptr;
    m_focus_edge2 = nullptr;
    m_on_curve_edge = nullptr;
}

void gcentral_conic::set_implied_selections() {
    if (!selected()) return;
    if (is_parabola()) {
        for (SCGObject* h : {&m_focus1, &m_focus2})
            if (CentralG(*h)) CentralG(*h)->set_selected_in_consequence(true);
        // The directrix is flagged as selected in the loop first, then asked to pass the selection
        // on to whatever it depends on in turn.
        if (CentralG(m_focus2)) CentralG(m_focus2)->set_implied_selections();
        return;
    }
    for (SCGObject* h : {&m_focus1, &m_focus2, &m_curve_point})
        if (CentralG(*h)) CentralG(*h)->set_selected_in_consequence(true);
}

// A null point never matches. The parabola is excluded because its third handle is the focus,
// which would otherwise be reported as lying on the curve.
bool gcentral_conic::requires_incidence_with(gpoint* p) {
    return !is_parabola() && p && p == CentralG(m_curve_point);
}

// copy_to_list returns index_pointer at once when it is set, so a value left from an earlier copy
// would be handed out again in place of a new one. The defining objects are cleared along with the
// conic.
void gcentral_conic::clear_index_pointers() {
    index_pointer = nullptr;
    for (SCGObject* h : {&m_focus1, &m_focus2, &m_curve_point})
        if (CentralG(*h)) CentralG(*h)->index_pointer = nullptr;
}

// Changes just the handle; the edge is not added to an engine here.
void gcentral_conic::replace_on_curve(gon_curve* e) { m_on_curve_edge = e; }

// An argument that is not a point becomes null in the cast, and the constructor then leaves the
// curve uncomputed. The kind carries over, so a hyperbola yields a hyperbola.
gobject* gcentral_conic::create_same_type(gobject* a, gobject* b, gobject* c) {
    return new gcentral_conic(dynamic_cast<gpoint*>(a), dynamic_cast<gpoint*>(b), dynamic_cast<gpoint*>(c), kind_made);
}

// The defining objects are copied first, because the constructor computes the curve from the
// copies. Edges are not copied: the new conic starts with empty edge handles.
gobject* gcentral_conic::copy_to_list(gob_list* target) {
    if (index_pointer) return index_pointer;
    gobject* copy;
    if (is_parabola()) {
        gobject* d = CentralG(m_focus2) ? CentralG(m_focus2)->copy_to_list(target) : nullptr;
        gobject* f = CentralG(m_focus1) ? CentralG(m_focus1)->copy_to_list(target) : nullptr;
        copy = new gcentral_conic(dynamic_cast<gline*>(d), dynamic_cast<gpoint*>(f));
    } else {
        gobject* f1 = CentralG(m_focus1) ? CentralG(m_focus1)->copy_to_list(target) : nullptr;
        gobject* f2 = CentralG(m_focus2) ? CentralG(m_focus2)->copy_to_list(target) : nullptr;
        gobject* q = CentralG(m_curve_point) ? CentralG(m_curve_point)->copy_to_list(target) : nullptr;
        copy = create_same_type(f1, f2, q);
    }
    return file_copy(target, copy);
}

// Nothing is made without both the first and second handles. Each edge is stored in its handle as
// well as added, since the deletion methods reach it through the handle. The last argument of
// gconic_focus is 0 for the first focus and 1 for the second.
void gcentral_conic::on_added_to_constraint_engine(constraint_engine* e) {
    if (!e || !CentralG(m_focus1) || !CentralG(m_focus2)) return;
    auto* f1 = new gconic_focus(CentralG(m_focus1), this, 0);
    m_focus_edge1 = f1;
    e->add_no_display(f1);
    if (is_parabola()) {
        auto* d = new gparabola_directrix(CentralG(m_focus2), this);
        m_focus_edge2 = d;
        e->add_no_display(d);
        return;
    }
    if (!CentralG(m_curve_point)) return;
    auto* f2 = new gconic_focus(CentralG(m_focus2), this, 1);
    auto* on = new gon_curve(CentralG(m_curve_point), this, gon_curve::kProject);
    m_focus_edge2 = f2;
    m_on_curve_edge = on;
    e->add_no_display(f2);
    e->add_no_display(on);
}

// The curve itself is not transformed: the images of its defining objects are found or made, and a
// new conic is built from them. Those images take the colours of their originals, while s1 to s3
// apply to the new conic alone.
void gcentral_conic::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                            unsigned short s2, unsigned short s3) {
    if (!e || !t || !CentralG(m_focus1) || !CentralG(m_focus2)) return;
    auto point_image = [&](gobject* q) {
        auto* pt = dynamic_cast<gpoint*>(q);
        return pt ? dynamic_cast<gpoint*>(e->create_or_get_transformed_point(
                        t, pt, p, vertex::Get_chara_color(q), vertex::Get_line_color(q), vertex::Get_area_color(q)))
                  : nullptr;
    };
    gpoint* f1 = point_image(CentralG(m_focus1));
    gobject* image;
    if (is_parabola()) {
        gobject* d = CentralG(m_focus2);
        gobject* d2 = e->create_or_get_transformed_object(t, d, p, vertex::Get_chara_color(d),
                                                          vertex::Get_line_color(d), vertex::Get_area_color(d));
        image = new gcentral_conic(dynamic_cast<gline*>(d2), f1);
    } else {
        if (!CentralG(m_curve_point)) return;
        gpoint* f2 = point_image(CentralG(m_focus2));
        gpoint* q = point_image(CentralG(m_curve_point));
        image = create_same_type(f1, f2, q);
    }
    image->copy_name_added_dash(this);
    image->copy_properties(this);
    // Set after copy_properties so that the requested style stands, whatever was copied before.
    image->set_style(s1, s2, s3);
    e->add(image);
}

void gcentral_conic::draw(SCWorldWindow* w) {
    if (!w || !exists() || !visible()) return;
    if (w->window) w->window->lineWidth = static_cast<unsigned char>(pen_width());
    // Without all three points the distance tests below cannot be made, and they have no meaning
    // for a parabola, so the curve is drawn directly.
    if (is_parabola() || !CentralG(m_focus1) || !CentralG(m_focus2) || !CentralG(m_curve_point)) {
        draw_with_label(w, kLabelCentre, line_color);
    } else {
        const s_point f1 = CentralG(m_focus1)->as_point(), f2 = CentralG(m_focus2)->as_point(), q = CentralG(m_curve_point)->as_point();
        const SCReal d1 = distance(f1, q), d2 = distance(f2, q), c2 = distance(f1, f2);
        // An ellipse has collapsed when its point lies between the foci. With foci (0, 0) and (4,
        // 0) and point (1, 0), d1 = 1, d2 = 3 and c2 = 4, so the difference is 0 and the segment
        // is drawn. A hyperbola with the same foci and point (6, 0) has |2 - 6| = 4 = c2 and draws
        // nothing. Coincident foci still give an ellipse, since c2 = 0 differs from d1 + d2.
        if (kind_made == CONIC_ELLIPSE && istiny(c2 - d2 - d1)) {
            w->DrawClippedLine(SWLine(f1, f2), line_color);
        } else if (kind_made == CONIC_HYPERBOLA && istiny(c2 - fabs(d2 - d1))) {
            // On the focal line outside the foci: no curve.
        } else {
            draw_with_label(w, kLabelCentre, line_color);
        }
    }
    // Restores the width for whatever is drawn next, so a return added between the two assignments
    // would leave this conic's pen width behind.
    if (w->window) w->window->lineWidth = 1;
}
