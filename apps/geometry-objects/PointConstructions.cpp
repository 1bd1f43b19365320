/*
 * Places a point from one edge and the object at that edge's other end, either at an animation's
 * parameter on a path or at a vector from another point. Both steps write their result through
 * set_point and do nothing if an object they need is gone.
 */
#include "apps/geometry-objects/PointConstructions.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/CurveEdges.h"

construct_p_animation::construct_p_animation(gbasic_geomobj* output, edge* animation)
    : m_output(output), m_edge(animation) {}

void construct_p_animation::prepare_construction() {
    // Must run before inputs_exist, which answers false while m_path is empty.
    if (auto* a = static_cast<edge*>(as_gobject(m_edge))) m_path = a->other_vertex(as_gobject(m_output));
}

bool construct_p_animation::inputs_exist() {
    gobject* a = as_gobject(m_edge);
    gobject* path = as_gobject(m_path);
    return a && a->defined() && path && path->defined();
}

void construct_p_animation::make_outputs_non_existant() {
    if (gobject* o = as_gobject(m_output)) o->set_placed(false);
}

void construct_p_animation::set_output_dof() {
    if (gobject* o = as_gobject(m_output)) o->set_dof(1);
}

// The point's own curve parameter stays: the animation keeps its own.
void construct_p_animation::do_construction() {
    auto* out = static_cast<gbasic_geomobj*>(as_gobject(m_output));
    auto* a = dynamic_cast<ganimation*>(as_gobject(m_edge));
    gobject* path = as_gobject(m_path);
    if (!out || !a || !path) return;
    const s_point p = path->evaluate(a->t);
    // The path has no real point at this parameter, so the output is marked as not placed and
    // keeps its old coordinates.
    if (!p.IsReal()) {
        make_outputs_non_existant();
        return;
    }
    // Taken before set_point and put back afterwards, so whatever set_point does to the parameter
    // is undone.
    const SCReal t = out->parameter();
    out->set_point(p);
    out->value.c = t;
}

// The other point is found here, so no preparation is needed. m_reversed is true when the point is
// not the edge's second end.
construct_p_vector_difference::construct_p_vector_difference(gbasic_geomobj* point, edge* e)
    : m_edge(e), m_other(e->other_vertex(point)), m_point(point), m_reversed(e->second != point) {}

bool construct_p_vector_difference::inputs_exist() {
    gobject* o = as_gobject(m_other);
    return o && o->defined();
}

void construct_p_vector_difference::make_outputs_non_existant() {
    if (gobject* p = as_gobject(m_point)) p->set_placed(false);
}

void construct_p_vector_difference::set_output_dof() {
    if (gobject* p = as_gobject(m_point)) p->set_dof(0);
}

void construct_p_vector_difference::do_construction() {
    auto* p = static_cast<gbasic_geomobj*>(as_gobject(m_point));
    gobject* o = as_gobject(m_other);
    gobject* e = as_gobject(m_edge);
    if (!p || !o || !e) return;
    const s_vector d = e->as_vector();
    // With the other point at (5, 5) and d = (2, 1), a second point goes to (7, 6) and a first
    // point to (3, 4).
    p->set_point(m_reversed ? o->as_point() - d : o->as_point() + d);
}
