/*
 * Places a point from one constraint, read from the step's edge when the step runs. The distance
 * step must be prepared first, because prepare_construction finds the point at the edge's other
 * end, which inputs_exist and do_construction rely on. The animation step reaches its path through
 * the edge instead. A result that is not a real point clears the output's placed state and leaves
 * its coordinates alone.
 */
#include "apps/geometry-engine/PointConstructions.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/CurveEdges.h"
#include "apps/geometry-engine/Edge.h"

construct_c_d::construct_c_d(gbasic_geomobj* output, edge* d) : m_output(output), m_edge(d) {}

void construct_c_d::prepare_construction() {
    auto* e = static_cast<edge*>(as_gobject(m_edge));
    m_input = e ? e->other_vertex(as_gobject(m_output)) : nullptr;
}

bool construct_c_d::inputs_exist() {
    gobject* in = as_gobject(m_input);
    gobject* e = as_gobject(m_edge);
    return in && e && in->defined() && e->defined();
}

void construct_c_d::make_outputs_non_existant() {
    if (gobject* o = as_gobject(m_output)) o->set_placed(false);
}

void construct_c_d::set_output_dof() {
    // At a fixed distance the point can still move round a circle, hence one degree of freedom; a
    // point set by its animation has none.
    if (gobject* o = as_gobject(m_output)) o->set_dof(1);
}

void construct_c_d::do_construction() {
    auto* out = static_cast<gbasic_geomobj*>(as_gobject(m_output));
    auto* e = static_cast<edge*>(as_gobject(m_edge));
    gobject* in = as_gobject(m_input);
    if (!out || !e || !in) return;
    const SCReal d = e->value();
    // Zero is accepted and puts the point on the centre.
    if (!d.IsFinite() || d.IsNegative()) {
        make_outputs_non_existant();
        return;
    }
    const s_point centre = in->as_point();
    // The direction comes from where the output lies now: with the centre at (0, 0) and a distance
    // of 5, an output at (6, 8) moves to (3, 4).
    s_vector dir = out->as_point() - centre;
    dir.normalise();
    const s_point p = centre + d * dir;
    if (!p.IsReal()) {
        make_outputs_non_existant();
        return;
    }
    out->set_point(p);
}

construct_p_animation::construct_p_animation(gbasic_geomobj* output, edge* animation)
    : m_output(output), m_edge(animation) {}

bool construct_p_animation::inputs_exist() {
    auto* a = static_cast<edge*>(as_gobject(m_edge));
    return a && a->second && a->second->defined();
}

void construct_p_animation::make_outputs_non_existant() {
    if (gobject* o = as_gobject(m_output)) o->set_placed(false);
}

void construct_p_animation::set_output_dof() {
    if (gobject* o = as_gobject(m_output)) o->set_dof(0);
}

void construct_p_animation::do_construction() {
    auto* out = static_cast<gbasic_geomobj*>(as_gobject(m_output));
    auto* a = dynamic_cast<ganimation*>(as_gobject(m_edge));
    if (!out || !a || !a->second) return;
    const s_point p = a->second->evaluate(a->t);
    if (!p.IsReal()) {
        make_outputs_non_existant();
        return;
    }
    out->set_point(p);
    // Stored only once the point is accepted, so a refused step leaves the old point and parameter
    // together.
    out->set_parameter(a->t);
}
