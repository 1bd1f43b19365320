/*
 * Places a line so that it touches a conic, either keeping the line's direction or passing it
 * through a given point. Each step finds its figures through its edges in prepare_construction,
 * turns the conic into its dual form, and intersects that form with the linear conditions on the
 * line's coefficients. This gives up to two candidates, and the line's earlier position decides
 * between them. When no tangent can be found, the line is marked as not placed.
 */
#include "apps/geometry-objects/ConicTangentLines.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/StepHandles.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/graphics/QuadraticForm.h"

namespace {


// The dual conic; false when the form has no inverse.
bool Dual(gobject* o, quadratic_form& dual) {
    // A line (a, b, c) touches a conic exactly when its coefficients satisfy the dual form, so
    // tangency becomes one quadratic equation in a, b and c. A null or other kind of figure gives
    // false too, and both callers then unplace their line.
    auto* k = dynamic_cast<gellipse*>(o);
    if (!k) return false;
    quadratic_form q;
    k->conic.get_quadratic_form(q);
    return q.find_inverse(dual);
}

s_line Normalised(const s_vector3D& v) {
    // Solutions are homogeneous, so any multiple stands for the same line: (0, 2, -4) is the line
    // (0, 1, -2).
    s_line l(v.x, v.y, v.z);
    l.normalise();
    return l;
}

} // namespace

construct_l_tangent_to_conic::construct_l_tangent_to_conic(gbasic_geomobj* out, edge* tangency)
    : m_edge(tangency), m_output(out) {}

void construct_l_tangent_to_conic::prepare_construction() {
    m_conic = static_cast<edge*>(gstep::G(m_edge))->other_vertex(gstep::G(m_output));
}

bool construct_l_tangent_to_conic::inputs_exist() { return gstep::Defined(m_conic) && gstep::Defined(m_edge); }
void construct_l_tangent_to_conic::make_outputs_non_existant() { gstep::G(m_output)->set_placed(false); }
// A line has two degrees of freedom and tangency takes one.
void construct_l_tangent_to_conic::set_output_dof() { gstep::G(m_output)->set_dof(1); }

void construct_l_tangent_to_conic::do_construction() {
    gbasic_geomobj* out = gstep::B(m_output);
    quadratic_form dual;
    if (!out || !Dual(gstep::G(m_conic), dual)) {
        make_outputs_non_existant();
        return;
    }
    const s_line cur = out->as_line();
    const SCReal one(real_one), zero;
    s_vector3D p1, p2;
    int fail = 0;
    // The two conditions hold the first two coefficients at cur.a and cur.b, so the direction
    // stays and only c is solved for.
    const int n = dual.solve_linears(one, zero, zero, cur.a, zero, one, zero, cur.b, p1, p2, fail);
    if (n <= 0 || fail != 0) {
        make_outputs_non_existant();
        return;
    }
    SCReal c = p1.z;
    // Takes the tangent nearer to the present line. For the unit circle and the line (0, 1, -0.8)
    // the candidates are c = 1 and c = -1, at distances 1.8 and 0.2, so -1 wins. p2 is read only
    // when there are two solutions.
    if (n == 2 && fabs(p2.z - cur.c) < fabs(p1.z - cur.c)) c = p2.z;
    out->set_line(s_line(cur.a, cur.b, c));
}

construct_l_tp_tangent_to_conic::construct_l_tp_tangent_to_conic(gbasic_geomobj* out, edge* incidence,
                                                                 edge* tangency)
    : m_incidence(incidence), m_tangency(tangency), m_output(out) {}

int construct_l_tp_tangent_to_conic::sign_of_line(s_line l) {
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    if (!k || !gstep::G(m_point)) return 1;
    s_point f;
    if (k->conic.type == CONIC_ELLIPSE || k->conic.type == CONIC_HYPERBOLA) {
        f = k->conic.p0;
    } else if (k->conic.type == CONIC_PARABOLA) {
        s_line d;
        k->conic.get_focus_directrix(f, d);
    }
    // u runs along the line. As the point lies on the line, the sign of the product tells on which
    // side of f the line passes; zero counts as -1. Negating a and b reverses the sign.
    const s_vector u = s_vector(l.a, l.b).perpendicular();
    return ((gstep::G(m_point)->as_point() - f) ^ u) > SCReal() ? 1 : -1;
}

void construct_l_tp_tangent_to_conic::prepare_construction() {
    m_point = static_cast<edge*>(gstep::G(m_incidence))->other_vertex(gstep::G(m_output));
    m_conic = static_cast<edge*>(gstep::G(m_tangency))->other_vertex(gstep::G(m_output));
    // Must follow the two lookups, because sign_of_line reads m_point and m_conic. The side is
    // fixed here, before do_construction overwrites the line.
    m_side = sign_of_line(gstep::G(m_output)->as_line());
}

bool construct_l_tp_tangent_to_conic::inputs_exist() {
    return gstep::Defined(m_point) && gstep::Defined(m_conic) && gstep::Defined(m_incidence) && gstep::Defined(m_tangency);
}
void construct_l_tp_tangent_to_conic::make_outputs_non_existant() { gstep::G(m_output)->set_placed(false); }
void construct_l_tp_tangent_to_conic::set_output_dof() { gstep::G(m_output)->set_dof(1); }

void construct_l_tp_tangent_to_conic::do_construction() {
    gbasic_geomobj* out = gstep::B(m_output);
    quadratic_form dual;
    if (!out || !Dual(gstep::G(m_conic), dual)) {
        make_outputs_non_existant();
        return;
    }
    const s_point x = gstep::G(m_point)->as_point();
    s_vector3D p1, p2;
    int fail = 0;
    // The condition is a·x + b·y + c = 0, which says that the line goes through the point. A point
    // inside an ellipse has no real tangent, and the line is then unplaced.
    const int n = dual.solve_linear(x.x, x.y, SCReal(real_one), p1, p2, fail);
    if (n <= 0 || fail != 0) {
        make_outputs_non_existant();
        return;
    }
    s_line l = Normalised(p1);
    if (n == 2 && sign_of_line(l) != m_side) l = Normalised(p2);
    out->set_line(l);
}
