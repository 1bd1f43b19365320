/*
 * Computes points held on curves, and tangent lines, as steps that can be run again when their
 * inputs change. The steps that place a point start from edges: prepare_construction follows them
 * from the point to the curve or line at the far end, so it has to run before do_construction can
 * use those handles. An intersection that cannot be found clears the point. The point's stored
 * parameter carries over between runs and keeps a function intersection on its root.
 */
#include "apps/geometry-objects/CurvePointConstructions.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/StepHandles.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/RootAndMinFinders.h"

namespace {

// Placing a point keeps its curve parameter.
void PlaceKeepingParameter(gbasic_geomobj* p, s_point q) {
    // The parameter is read before set_point and written back after it, so it survives whatever
    // set_point puts in value.c.
    const SCReal t = p->parameter();
    p->set_point(q);
    p->value.c = t;
}
SCReal Length(const SWInterval& i) { return i.hi - i.lo; }

} // namespace

SCDistanceFromLinearFunction::~SCDistanceFromLinearFunction() { delete m_owned; }

// The result is a true distance when (a, b) has length 1 and a multiple of it otherwise, with the
// same zeros. For a = 3, b = 4, c = -5 the point (3, 4) gives 20, while its distance from the line
// is 4.
SCReal SCDistanceFromLinearFunction::operator()(SCReal t) {
    if (!m_graph) return SCFunction::operator()(t);
    const SCReal x = m_graph->X(t);
    if (!plane::IsNumber(x)) return x;
    const SCReal y = m_graph->Y(t);
    if (!plane::IsNumber(y)) return y;
    return m_line.a * x + m_line.b * y + m_line.c;
}

SCFunction* SCDistanceFromLinearFunction::clone() {
    // The copy of the graph belongs to the clone and goes with it.
    Graph* copy = m_graph ? m_graph->clone() : nullptr;
    auto* c = new SCDistanceFromLinearFunction(copy, m_line);
    c->m_owned = copy;
    return c;
}

// Projected onto a curve.
construct_p_on_curve::construct_p_on_curve(gbasic_geomobj* point, edge* e) : m_e(e), m_point(point) {}

void construct_p_on_curve::prepare_construction() { m_curve = gstep::E(m_e)->other_vertex(gstep::G(m_point)); }
bool construct_p_on_curve::inputs_exist() { return gstep::Defined(m_curve) && gstep::Defined(m_e); }
void construct_p_on_curve::make_outputs_non_existant() { gstep::Clear(m_point); }
void construct_p_on_curve::set_output_dof() { gstep::G(m_point)->set_dof(1); }

// With a projection mode other than kProject the point gets back its own position and parameter.
// m_curve is used without a check, so inputs_exist() must have held.
void construct_p_on_curve::do_construction() {
    gbasic_geomobj* p = gstep::B(m_point);
    if (!p) return;
    SCReal t = p->parameter();
    s_point q = p->as_point();
    auto* on = dynamic_cast<gon_curve*>(gstep::G(m_e));
    if (on && on->projection_mode == gon_curve::kProject) q = gstep::G(m_curve)->project_point_on_curve(q, t);
    p->set_point(q);
    p->set_parameter(t);
}

// Where a line meets a conic.
construct_p_on_line_on_conic::construct_p_on_line_on_conic(gbasic_geomobj* point, edge* e1, edge* e2)
    : m_e1(e1), m_e2(e2), m_point(point) {}

// Returns the number of intersections. fail stays 1 if the conic is not a gellipse or the line is
// missing, and is cleared just before the solver gets it.
int construct_p_on_line_on_conic::solve(s_vector& p1, s_vector& p2, int& fail) {
    fail = 1;
    auto* k = dynamic_cast<gellipse*>(gstep::G(m_conic));
    if (!k || !gstep::G(m_line)) return 0;
    const s_line l = gstep::G(m_line)->as_line();
    quadratic_form q;
    k->conic.get_quadratic_form(q);
    fail = 0;
    return q.solve_linear(l.a, l.b, l.c, p1, p2, fail);
}

void construct_p_on_line_on_conic::prepare_construction() {
    m_conic = gstep::E(m_e2)->other_vertex(gstep::G(m_point));
    m_line = gstep::E(m_e1)->other_vertex(gstep::G(m_point));
    m_side = 1;
    s_vector p1, p2;
    int fail = 0;
    const int n = solve(p1, p2, fail);
    if (n >= 2 && fail == 0) {
        const s_line l = gstep::G(m_line)->as_line();
        const s_point m = plane::Real(plane::kHalf) * (p1 + p2);
        // The sign tells on which side of the chord's midpoint the point lies along the line. For
        // y = 0 with normal (0, 1), ends (-2, 0) and (2, 0) and the point at (1.5, 0), the cross
        // product is 1.5 and m_side is 1. It is relative to the normal, so a normal that turns
        // round later selects the other end.
        m_side = ((gstep::G(m_point)->as_point() - m) ^ s_vector(l.a, l.b)) > SCReal() ? 1 : -1;
    }
}

bool construct_p_on_line_on_conic::inputs_exist() {
    return gstep::Defined(m_conic) && gstep::Defined(m_line) && gstep::Defined(m_e1) && gstep::Defined(m_e2);
}
void construct_p_on_line_on_conic::make_outputs_non_existant() { gstep::Clear(m_point); }
void construct_p_on_line_on_conic::set_output_dof() { gstep::G(m_point)->set_dof(1); }

void construct_p_on_line_on_conic::do_construction() {
    gbasic_geomobj* p = gstep::B(m_point);
    if (!p) return;
    s_vector p1, p2;
    int fail = 0;
    const int n = solve(p1, p2, fail);
    if (n <= 0 || fail != 0) {
        make_outputs_non_existant();
        return;
    }
    s_point q = p1;
    if (n == 2) {
        const s_line l = gstep::G(m_line)->as_line();
        // m_side makes the choice independent of the order of the two ends: in the example p2 - p1
        // = (4, 0) gives 4 and p2 is taken, while with the ends swapped it gives -4 and p1 stays.
        if (plane::Int(m_side) * ((p2 - p1) ^ s_vector(l.a, l.b)) > SCReal()) q = p2;
    }
    PlaceKeepingParameter(p, q);
}

// Where a line meets a function graph.
construct_p_on_line_on_function::construct_p_on_line_on_function(gbasic_geomobj* point, edge* e1, edge* e2)
    : m_e1(e1), m_e2(e2), m_point(point) {}

void construct_p_on_line_on_function::prepare_construction() {
    m_function = gstep::E(m_e2)->other_vertex(gstep::G(m_point));
    m_line = gstep::E(m_e1)->other_vertex(gstep::G(m_point));
    gbasic_geomobj* p = gstep::B(m_point);
    if (!p || !gstep::G(m_function)) return;
    SCReal t = p->parameter();
    // The projected point is dropped; just the parameter is wanted, as the start of the root
    // search in do_construction.
    gstep::G(m_function)->project_point_on_curve(p->as_point(), t);
    p->set_parameter(t);
}

bool construct_p_on_line_on_function::inputs_exist() {
    return gstep::Defined(m_function) && gstep::Defined(m_line) && gstep::Defined(m_e1) && gstep::Defined(m_e2);
}
void construct_p_on_line_on_function::make_outputs_non_existant() { gstep::Clear(m_point); }
void construct_p_on_line_on_function::set_output_dof() { gstep::G(m_point)->set_dof(1); }

void construct_p_on_line_on_function::do_construction() {
    gbasic_geomobj* p = gstep::B(m_point);
    auto* f = dynamic_cast<ggraph*>(gstep::G(m_function));
    Graph* graph = f ? f->graph() : nullptr;
    if (!p || !graph) {
        make_outputs_non_existant();
        return;
    }
    const s_line l = gstep::G(m_line)->as_line();
    // A vertical line meets y = f(x) at one x, so no search is needed: a = 2, b = 0, c = -6 gives
    // x = 3. The test on l.a keeps a near-zero divisor out.
    if (f->type() == gtype::kFunction && istiny(l.b) && !istiny(l.a)) {
        const SCReal x = -l.c / l.a;
        PlaceKeepingParameter(p, s_point(x, graph->Y(x)));
        return;
    }
    SCDistanceFromLinearFunction distance(graph, l);
    const SCReal t0 = p->parameter();
    // The search window is t0 ± d, a small share of the parameter range, so the point follows a
    // nearby root instead of jumping to a distant one: for a range of 0 to 10 and a factor of
    // 0.001, d is 0.01.
    const SCReal d = plane::Real(plane::kThousandth) * Length(graph->ParameterDomain());
    // A graph without a parameter interval has nowhere to search.
    if (!plane::IsNumber(d) || !(d > SCReal()) || istiny(d) || !plane::IsNumber(t0)) {
        make_outputs_non_existant();
        return;
    }
    const SCReal valueTol = plane::Real(plane::kMillionth) * plane::Real(plane::kTenth) * Length(graph->domain);
    UnknownDomainBisectionRootFinder finder(&distance, plane::Real(plane::kHundredth) * d, valueTol,
                                            SWInterval(t0 - d, t0 + d), 4, plane::Real(plane::kFive));
    SCReal t = t0;
    if (finder.FindRoot(t) != 2) {
        make_outputs_non_existant();
        return;
    }
    // Position and parameter come from the same t, which becomes the centre of the next run's
    // window.
    p->set_point(s_point(graph->X(t), graph->Y(t)));
    p->set_parameter(t);
}

// Tangent of a curve.
construct_curve_tangent::construct_curve_tangent(gobject* curve, gobject* point, gobject* line)
    : m_curve(curve), m_point(point), m_line(line) {}
bool construct_curve_tangent::inputs_exist() { return gstep::Defined(m_curve) && gstep::Defined(m_point); }
void construct_curve_tangent::make_outputs_non_existant() { gstep::Clear(m_line); }
void construct_curve_tangent::do_construction() {
    auto* c = dynamic_cast<gcurve*>(gstep::G(m_curve));
    gbasic_geomobj* l = gstep::B(m_line);
    gbasic_geomobj* p = gstep::B(m_point);
    if (!l || !p) return;
    l->set_line(c ? c->tangent(p->as_point(), p->parameter()) : s_line());
}
