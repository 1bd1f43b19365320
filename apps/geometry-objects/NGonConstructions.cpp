/*
 * Computes the centre and first corner of a regular n-gon from its corners, or a corner from the
 * n-gon. The edges tie corner points to the n-gon and carry the corner index. Preparation looks up
 * the points at the far ends of the edges and works out the sines and cosines, which depend on
 * index and side count alone. Each construction then needs just the current positions, so
 * preparation must come first and be repeated if an index or the side count changes.
 */
#include "apps/geometry-objects/NGonConstructions.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/StepHandles.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/graphics/PlaneReals.h"

namespace {

gngon* NGonOf(const SCGObject& h) { return static_cast<gngon*>(as_gobject(h)); }
// An edge that is not a gngon_point counts as index 0, the first corner.
int CornerIndex(const SCGObject& h) {
    auto* e = dynamic_cast<gngon_point*>(gstep::G(h));
    return e ? e->vertex_index() : 0;
}
SCReal NGonTwoPi() { return plane::Int(2) * SCReal(real_Pi); }
// 2π·k/n.
SCReal NGonTurn(int k, int n) { return NGonTwoPi() * plane::Int(k) / plane::Int(n); }

// p turned about c by the angle whose cosine and sine are given (positive
// turns (1, 0) towards (0, 1)); the same as the rotation transform without
// building its matrices on every replay.
s_point NGonTurnAbout(s_point p, s_point c, const SCReal& cs, const SCReal& sn) {
    const s_vector d = p - c;
    return s_point(c.x + (cs * d.x - sn * d.y), c.y + (sn * d.x + cs * d.y));
}

} // namespace

construct_ngon_p_p::construct_ngon_p_p(gngon* ngon, edge* e1, edge* e2) : m_e1(e1), m_e2(e2), m_ngon(ngon) {}

void construct_ngon_p_p::prepare_construction() {
    m_p1 = static_cast<edge*>(gstep::G(m_e1))->other_vertex(NGonOf(m_ngon));
    m_p2 = static_cast<edge*>(gstep::G(m_e2))->other_vertex(NGonOf(m_ngon));
    m_k1 = CornerIndex(m_e1);
    m_k2 = CornerIndex(m_e2);
    gngon* g = NGonOf(m_ngon);
    const int n = g->sides();
    int m = m_k2 - m_k1;
    // Counts the steps from the first point's corner to the second's round the n-gon: from corner
    // 3 to corner 0 of a square, -3 becomes 1.
    if (m < 0) m += n;
    const SCReal pi = SCReal(real_Pi);
    const SCReal half = plane::Real(plane::kHalf);
    // The base angle of the triangle formed by the centre and both points. Neighbouring corners of
    // a square give (π - π/2)/2 = π/4 with tangent 1. Beyond half a turn the angle is negative,
    // which puts the centre on the other side of the line.
    const SCReal alpha = (pi - NGonTurn(m, n)) * half;
    const SCReal quarter = pi * half;
    // Equal indices give an angle of π/2, where the tangent has no value; 0 is used, which puts
    // the centre at the midpoint.
    m_tan = istiny(alpha - quarter) || istiny(alpha + quarter) ? SCReal() : tan(alpha);
    const SCReal turn = NGonTurn(m_k2, n);
    m_cos = cos(turn);
    m_sin = sin(turn);
}

bool construct_ngon_p_p::inputs_exist() {
    return gstep::Defined(m_p1) && gstep::Defined(m_p2) && gstep::Defined(m_e1) && gstep::Defined(m_e2);
}

void construct_ngon_p_p::make_outputs_non_existant() { NGonOf(m_ngon)->set_placed(false); }
void construct_ngon_p_p::set_output_dof() { NGonOf(m_ngon)->set_dof(0); }

void construct_ngon_p_p::do_construction() {
    gngon* g = NGonOf(m_ngon);
    if (!g->centre() || !g->corner()) return;
    const s_point a = gstep::G(m_p1)->as_point(), b = gstep::G(m_p2)->as_point();
    const s_vector h = (b - a) * plane::Real(plane::kHalf);
    const SCReal d = h.length() * m_tan;
    // Goes from the midpoint of the two points at right angles to the line between them. For
    // neighbouring corners of a square at (0, 0) and (2, 0), half the side is 1 and so is d.
    const s_point c = a + h - d * h.perpendicular();
    g->centre()->set_point(c);
    // Corner k lies 2πk/n in the negative sense from the first, so the positive turn leads from
    // the second point back to the first corner. It needs the centre just computed.
    g->corner()->set_point(NGonTurnAbout(b, c, m_cos, m_sin));
    g->set_placed(true);
}

construct_ngon_p::construct_ngon_p(gngon* ngon, edge* e) : m_e(e), m_ngon(ngon) {}

void construct_ngon_p::prepare_construction() {
    m_p = static_cast<edge*>(gstep::G(m_e))->other_vertex(NGonOf(m_ngon));
    m_k = CornerIndex(m_e);
    const SCReal turn = NGonTurn(m_k, NGonOf(m_ngon)->sides());
    m_cos = cos(turn);
    m_sin = sin(turn);
}

bool construct_ngon_p::inputs_exist() { return gstep::Defined(m_p) && gstep::Defined(m_e); }
void construct_ngon_p::make_outputs_non_existant() { NGonOf(m_ngon)->set_placed(false); }
void construct_ngon_p::set_output_dof() { NGonOf(m_ngon)->set_dof(0); }

// The centre is taken as it stands and just the first corner is set, so the given point fixes both
// size and direction.
void construct_ngon_p::do_construction() {
    gngon* g = NGonOf(m_ngon);
    if (!g->centre() || !g->corner()) return;
    g->corner()->set_point(NGonTurnAbout(gstep::G(m_p)->as_point(), g->centre()->as_point(), m_cos, m_sin));
    g->set_placed(true);
}

construct_c_ngon_special_point::construct_c_ngon_special_point(gobject* point, edge* e, bool centre)
    : m_centre(centre), m_e(e), m_point(point) {}

void construct_c_ngon_special_point::prepare_construction() {
    m_ngon = static_cast<edge*>(gstep::G(m_e))->other_vertex(gstep::G(m_point));
    auto* g = dynamic_cast<gngon*>(gstep::G(m_ngon));
    // Without an n-gon at the other end no turn is set, and do_construction stops at the same
    // cast.
    if (!g) return;
    g->prepare_contents(gstep::G(m_e));
    // The opposite turn to that of construct_ngon_p. For corner 1 of a square the cosine is 0 and
    // the sine -1, so with centre (0, 0) and first corner (1, 0) the point comes to (0, -1).
    const SCReal turn = -NGonTurn(CornerIndex(m_e), g->sides());
    m_cos = cos(turn);
    m_sin = sin(turn);
}

bool construct_c_ngon_special_point::inputs_exist() { return gstep::Defined(m_ngon); }
void construct_c_ngon_special_point::make_outputs_non_existant() { gstep::G(m_point)->set_placed(false); }
void construct_c_ngon_special_point::set_output_dof() { gstep::G(m_point)->set_dof(0); }

void construct_c_ngon_special_point::do_construction() {
    if (m_centre) return;
    auto* g = dynamic_cast<gngon*>(gstep::G(m_ngon));
    auto* p = dynamic_cast<gbasic_geomobj*>(gstep::G(m_point));
    if (!g || !p || !g->centre() || !g->corner()) return;
    p->set_point(NGonTurnAbout(g->corner()->as_point(), g->centre()->as_point(), m_cos, m_sin));
}
