/*
 * Recomputes a conic from the points and lines tied to it by edges and, in the other direction,
 * moves a point or line onto the centre, axis end, focus or directrix of a conic. A conic step
 * needs prepare_construction first, because that call looks up the figure at the far end of each
 * edge, and the later calls read those inputs. do_construction then gets a complete value from the
 * subclass through find_constructed_ellipse and hands it to the conic. Where the inputs don't
 * settle the whole curve, the subclass reads the rest from the conic itself, so one result feeds
 * the next run.
 */
#include "apps/geometry-objects/ConicSteps.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/PointLineSolvers.h"
#include "apps/geometry-engine/StepHandles.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"

namespace {

bool Central(conic_type k) { return k == CONIC_ELLIPSE || k == CONIC_HYPERBOLA; }
// An edge that is not a gconic_focus counts as focus 0, and so does a null one, since dynamic_cast
// gives null for both.
int FocusIndex(const gobject* e) {
    auto* f = dynamic_cast<const gconic_focus*>(e);
    return f ? f->focus_index() : 0;
}
// The directrix moved parallel so that P is as far from it as from F, on
// the side where P was.
s_line ShiftedDirectrix(s_point f, s_line d, s_point p) {
    const SCReal d1 = distance(f, p);
    // This distance is signed, and the sign tells on which side of d the point lies. With d1 = 5
    // and d2 = 3 the line moves by -2, which leaves P at 5; with d2 = -3 it moves by 2, which
    // leaves P at -5. A point exactly on d takes the second branch.
    const SCReal d2 = distance(p, d);
    return d2 > SCReal() ? line_offset(d, d2 - d1) : line_offset(d, d2 + d1);
}

} // namespace

conic_placing_step::conic_placing_step(gellipse* conic, std::vector<edge*> edges, conic_type kind)
    : m_conic(conic), m_kind(kind) {
    for (edge* e : edges) m_edges.emplace_back(e);
    m_inputs.resize(m_edges.size());
}

gellipse* conic_placing_step::conic() const { return static_cast<gellipse*>(gstep::G(m_conic)); }
s_ellipse conic_placing_step::current() const { return conic()->conic; }
gobject* conic_placing_step::input(size_t i) const { return gstep::G(m_inputs[i]); }
edge* conic_placing_step::edge_at(size_t i) const { return static_cast<edge*>(gstep::G(m_edges[i])); }

// Looks the inputs up again from the edges at each call. Until it has run, m_inputs has the right
// length but holds no figures, so it must come before the methods that call input().
void conic_placing_step::prepare_construction() {
    for (size_t i = 0; i < m_edges.size(); ++i) m_inputs[i] = edge_at(i)->other_vertex(conic());
}

bool conic_placing_step::inputs_exist() {
    for (size_t i = 0; i < m_edges.size(); ++i)
        if (!edge_at(i)->defined() || !input(i) || !input(i)->defined()) return false;
    return true;
}

void conic_placing_step::make_outputs_non_existant() { conic()->set_placed(false); }

void conic_placing_step::do_construction() {
    // The value is built apart from the conic because many subclasses read current() while they
    // work; the conic must keep its old value until the new one is complete.
    s_ellipse v;
    find_constructed_ellipse(v);
    conic()->set_conic(v);
}

bool conic_placing_step::is_constructible() {
    // An edge with no figure at its other end (a damaged drawing) gives
    // nothing to place the conic by.
    for (size_t i = 0; i < m_inputs.size(); ++i)
        if (!input(i)) return false;
    // The trial result goes into a scratch value, so asking the question leaves the conic as it
    // was.
    s_ellipse scratch;
    find_constructed_ellipse(scratch);
    return true;
}

void conic_placing_step::set_output_dof() { conic()->set_dof(0); }

bool construct_central_conic_oncurve_focus_focus::find_constructed_ellipse(s_ellipse& v) {
    v = ellipse_foci_point(input(1)->as_point(), input(2)->as_point(), input(0)->as_point(), m_kind);
    return false;
}

bool construct_central_conic_oncurve_focus::find_constructed_ellipse(s_ellipse& v) {
    s_ellipse cur = current();
    const s_point p = input(0)->as_point(), f = input(1)->as_point();
    if (Central(cur.type)) {
        s_point f1, f2;
        cur.get_foci(f1, f2);
        // The focus with the edge's index is replaced and the other is kept: index 1 pairs the old
        // f1 with the new f, index 0 pairs the new f with the old f2. Keeping each in its own slot
        // preserves the numbering.
        v = FocusIndex(edge_at(1)) == 1 ? ellipse_foci_point(f1, f, p, m_kind) : ellipse_foci_point(f, f2, p, m_kind);
    } else if (cur.type == CONIC_PARABOLA) {
        s_point old;
        s_line d;
        cur.get_focus_directrix(old, d);
        v = parabola_focus_directrix(f, ShiftedDirectrix(f, d, p));
    } else {
        v = s_ellipse();
    }
    return false;
}

bool construct_central_conic_oncurve::find_constructed_ellipse(s_ellipse& v) {
    s_ellipse cur = current();
    const s_point p = input(0)->as_point();
    if (Central(cur.type)) {
        s_point f1, f2;
        cur.get_foci(f1, f2);
        v = ellipse_foci_point(f1, f2, p, m_kind);
    } else if (cur.type == CONIC_PARABOLA) {
        s_point f;
        s_line d;
        cur.get_focus_directrix(f, d);
        v = parabola_focus_directrix(f, ShiftedDirectrix(f, d, p));
    } else {
        v = s_ellipse();
    }
    return false;
}

bool construct_central_conic_focus_focus::find_constructed_ellipse(s_ellipse& v) {
    // Two foci fix the centre and the axis directions but not the size, so this length is taken
    // from the present conic. For an ellipse with foci 6 apart and b = 4, the semi-major axis is
    // 5, since 3² + 4² = 5².
    const SCReal b = current().semi_minor_axis();
    const s_point f1 = input(0)->as_point(), f2 = input(1)->as_point();
    v = FocusIndex(edge_at(0)) == 0 ? ellipse_foci_semi_minor_axis(f2, f1, b, m_kind)
                                     : ellipse_foci_semi_minor_axis(f1, f2, b, m_kind);
    return false;
}

bool construct_central_conic_focus::find_constructed_ellipse(s_ellipse& v) {
    s_ellipse cur = current();
    const s_point f = input(0)->as_point();
    if (Central(cur.type)) {
        const SCReal b = cur.semi_minor_axis();
        s_point f1, f2;
        cur.get_foci(f1, f2);
        // Keeps the focus farther from f. With foci at (-3, 0) and (3, 0) and f at (4, 0), the
        // distances are 7 and 1, so (-3, 0) stays. A tie keeps f2.
        const s_point kept = distance(f, f1) > distance(f, f2) ? f1 : f2;
        v = ellipse_foci_semi_minor_axis(f, kept, b, m_kind);
    } else if (cur.type == CONIC_PARABOLA) {
        s_point old;
        s_line d;
        cur.get_focus_directrix(old, d);
        v = parabola_focus_directrix(f, d);
    } else {
        v = s_ellipse();
    }
    return false;
}

bool construct_parabola_focus_directrix::find_constructed_parabola(s_ellipse& v) {
    v = parabola_focus_directrix(input(0)->as_point(), input(1)->as_line());
    return false;
}

bool construct_parabola_directrix::find_constructed_parabola(s_ellipse& v) {
    s_point f;
    s_line old;
    current().get_focus_directrix(f, old);
    v = parabola_focus_directrix(f, input(0)->as_line());
    return false;
}

// The directrix is given but the focus is not, so the two coordinates of the focus remain free.
void construct_parabola_directrix::set_output_dof() { conic()->set_dof(2); }

bool construct_ellipse_c_ax_ax::find_constructed_ellipse(s_ellipse& v) {
    v = s_ellipse(input(0)->as_point(), input(1)->as_point(), input(2)->as_point(), CONIC_ELLIPSE);
    return false;
}

bool construct_ellipse_c_ax::find_constructed_ellipse(s_ellipse& v) {
    const s_ellipse cur = current();
    const s_point c = input(0)->as_point(), a = input(1)->as_point();
    s_vector u, w2;
    cur.principal_axes(u, w2);
    // Both axes are brought to unit length so that the test below compares directions only. For w
    // = (1, 3) and axes (5, 0) and (0, 1), the raw products would be 5 and 3 and favour the first
    // axis; the unit vectors give 1 and 3 and favour the second.
    u.normalise();
    w2.normalise();
    const s_vector w = a - c;
    SCReal s1, s2;
    cur.semi_principal_axes(s1, s2);
    const s_vector q = w.perpendicular();
    const SCReal r = fabs(w * w2) > fabs(w * u) ? s1 : s2;
    v = s_ellipse(c, a, c + r * q, CONIC_ELLIPSE);
    return false;
}

bool construct_ellipse_c::find_constructed_ellipse(s_ellipse& v) {
    v = current();
    // A pure translation by the gap between the wanted and present centre, which leaves axis
    // lengths and directions alone.
    v.move(input(0)->as_point() - v.p0);
    return false;
}

void construct_ellipse_ax::prepare_construction() {
    // The base call has to come first, because it fills the input that is read below.
    conic_placing_step::prepare_construction();
    const s_ellipse cur = current();
    const s_point a = input(0)->as_point();
    // Decided once here, so the conic hangs on the same axis end in later constructions even if
    // the other end comes nearer to the point. Equal distances choose p1.
    m_first_axis = !(distance(a, cur.p2) < distance(a, cur.p1));
}

bool construct_ellipse_ax::find_constructed_ellipse(s_ellipse& v) {
    v = current();
    v.move(input(0)->as_point() - (m_first_axis ? v.p1 : v.p2));
    return false;
}

bool construct_ellipse_ax_ax::find_constructed_ellipse(s_ellipse& v) {
    const s_ellipse cur = current();
    const SCReal half = plane::Real(plane::kHalf);
    const s_point a1 = input(0)->as_point(), a2 = input(1)->as_point();
    const s_point m = half * (a1 + a2);
    const s_point m0 = half * (cur.p1 + cur.p2);
    // n points from the midpoint of the old axis ends to the old centre, which keeps the new
    // centre on that side. By Thales' theorem a centre on the circle over a1 and a2 sees them at a
    // right angle: for (-2, 0), (2, 0) and n = (0, 1) it is (0, 2).
    s_vector n = cur.p0 - m0;
    n.normalise();
    v = s_ellipse(m + distance(a1, m) * n, a1, a2, CONIC_ELLIPSE);
    return false;
}

// Special points and lines of a conic.
construct_c_ellipse_special_point::construct_c_ellipse_special_point(gobject* point, edge* e, bool centre)
    : m_e(e), m_point(point) {
    m_conic = e->other_vertex(point);
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    if (k) k->prepare_contents(e);
    if (centre || !k) return;
    const s_ellipse& cur = k->conic;
    const s_vector w = point->as_point() - cur.p0;
    // Chooses the axis whose end vector has the larger product with the point's offset from the
    // centre, whatever its sign; equal products choose axis 2.
    m_axis = fabs(w * (cur.p1 - cur.p0)) > fabs(w * (cur.p2 - cur.p0)) ? 1 : 2;
}

void construct_c_ellipse_special_point::prepare_construction() {
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    if (!k) return;
    k->prepare_contents(gstep::G(m_e));
    if (m_axis == 0) return;
    const s_ellipse& cur = k->conic;
    const s_point end = m_axis == 1 ? cur.p1 : cur.p2;
    // Remembers which end of the axis the point is at before the conic changes, so the point
    // doesn't jump across later. A zero product counts as the opposite end.
    m_sign = (gstep::G(m_point)->as_point() - cur.p0) * (end - cur.p0) > SCReal() ? 1 : -1;
}

bool construct_c_ellipse_special_point::inputs_exist() { return gstep::G(m_conic) && gstep::G(m_conic)->defined(); }
void construct_c_ellipse_special_point::make_outputs_non_existant() { gstep::G(m_point)->set_placed(false); }
void construct_c_ellipse_special_point::set_output_dof() { gstep::G(m_point)->set_dof(0); }

void construct_c_ellipse_special_point::do_construction() {
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    auto* p = dynamic_cast<gbasic_geomobj*>(gstep::G(m_point));
    if (!k || !p) return;
    const s_ellipse& cur = k->conic;
    s_point q = cur.p0;
    if (m_axis != 0) {
        q = m_axis == 1 ? cur.p1 : cur.p2;
        // Reflects the axis end in the centre: with p0 = (1, 0) and p1 = (5, 0) the opposite end
        // is (-3, 0).
        if (m_sign == -1) q = plane::Int(2) * cur.p0 - q;
    }
    p->set_center(q);
}

construct_c_conic_focus::construct_c_conic_focus(gobject* point, edge* e) : m_e(e), m_point(point) {
    m_conic = e->other_vertex(point);
    m_focus = FocusIndex(e);
}

bool construct_c_conic_focus::inputs_exist() { return gstep::G(m_conic) && gstep::G(m_conic)->defined(); }
void construct_c_conic_focus::make_outputs_non_existant() { gstep::G(m_point)->set_placed(false); }
void construct_c_conic_focus::set_output_dof() { gstep::G(m_point)->set_dof(0); }

void construct_c_conic_focus::do_construction() {
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    auto* p = dynamic_cast<gbasic_geomobj*>(gstep::G(m_point));
    if (!k || !p) return;
    s_ellipse cur = k->conic;
    if (Central(cur.type)) {
        s_point f1, f2;
        cur.get_foci(f1, f2);
        if (m_focus == 0) p->set_center(f1);
        else if (m_focus == 1) p->set_center(f2);
    } else if (cur.type == CONIC_PARABOLA) {
        s_point f;
        s_line d;
        cur.get_focus_directrix(f, d);
        // A parabola has a single focus here, so m_focus plays no part. For conic types outside
        // these branches the point is left where it is.
        p->set_center(f);
    }
}

construct_l_parabola_directrix::construct_l_parabola_directrix(gobject* line, edge* e) : m_e(e), m_line(line) {}
void construct_l_parabola_directrix::prepare_construction() {
    // The conic is looked up here and not in the constructor, so inputs_exist and do_construction
    // depend on this call.
    m_conic = static_cast<edge*>(gstep::G(m_e))->other_vertex(gstep::G(m_line));
}
bool construct_l_parabola_directrix::inputs_exist() { return gstep::G(m_conic) && gstep::G(m_conic)->defined(); }
void construct_l_parabola_directrix::make_outputs_non_existant() { gstep::G(m_line)->set_placed(false); }
void construct_l_parabola_directrix::set_output_dof() { gstep::G(m_line)->set_dof(0); }
void construct_l_parabola_directrix::do_construction() {
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    auto* l = dynamic_cast<gbasic_geomobj*>(gstep::G(m_line));
    if (!k || !l) return;
    s_point f;
    s_line d;
    k->conic.get_focus_directrix(f, d);
    l->set_line(d);
}
