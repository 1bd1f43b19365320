#include "apps/geometry-objects/GPoint.h"

#include "apps/geometry-engine/CircleConstructions.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/CurveEdges.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/ConstructLine.h"
#include "apps/geometry-engine/PointConstructions.h"
#include "apps/geometry-objects/GTransform.h"

namespace {

// The un-eliminated edges that still take freedom away.
std::vector<edge*> LoadingEdges(gobject* o) {
    std::vector<edge*> out;
    for (edge* e : o->adjacent_edges_now())
        if (!e->eliminated() && e->dof() > 0) out.push_back(e);
    return out;
}

bool Answer(construction*& out, bool create, construction* made) {
    if (create) out = made;
    else delete made;
    return true;
}

} // namespace

bool gcirc::match_construction(construction*& out, bool create) {
    out = nullptr;
    const int n = load();
    if (n == 0) return Answer(out, create, new null_construction(this));
    const bool held = locked() || temporarily_fixed();
    const std::vector<edge*> edges = LoadingEdges(this);
    if (held) {
        if (n == 2 && edges.empty()) return Answer(out, create, new null_construction(this));
        return false;
    }
    std::vector<edge*> distances, radii, concentric;
    for (edge* e : edges) {
        if (e->ce_type() == cetype::kDistance && e->other_vertex(this)) distances.push_back(e);
        else if (e->type() == gtype::kRadius) radii.push_back(e);
        else if (e->type() == gtype::kConcentric && e->other_vertex(this)) concentric.push_back(e);
    }
    const size_t count = edges.size();
    if (n == 1 && count == 1) {
        edge* e = edges.front();
        if (distances.size() == 1) return Answer(out, create, new construct_c_d(this, e));
        if (radii.size() == 1) return Answer(out, create, new construct_c_radius(this, e));
        if (e->type() == gtype::kAnimation && e->first == this && type() == gtype::kPoint)
            return Answer(out, create, new construct_p_animation(this, e));
        return false;
    }
    if (n == 2) {
        if (count == 1 && edges[0]->type() == gtype::kVectorDifference && edges[0]->other_vertex(this))
            return Answer(out, create, new construct_p_vector_difference(this, edges[0]));
        if (count == 1 && concentric.size() == 1)
            return Answer(out, create, new construct_c_concentric(this, concentric[0]));
        if (count == 2 && distances.size() == 1 && radii.size() == 1)
            return Answer(out, create, new construct_c_d_radius(this, distances[0], radii[0]));
        if (count == 2 && distances.size() == 2) {
            gobject* a = distances[0]->other_vertex(this);
            gobject* b = distances[1]->other_vertex(this);
            if (a->has_constraint_with(b, gtype::kConcentric) || b->has_constraint_with(a, gtype::kConcentric))
                return false;
            // Any further edge left (an opposite intersection) decides the side.
            edge* third = nullptr;
            for (edge* e : adjacent_edges_now())
                if (!e->eliminated() && e != distances[0] && e != distances[1]) third = e;
            if (radius_fixed())
                return Answer(out, create, new construct_c_d_d(this, distances[0], distances[1], third));
            return Answer(out, create, new construct_c_d_d_free_radius(this, distances[0], distances[1], third));
        }
        return false;
    }
    if (n == 3 && !radius_fixed()) {
        if (count == 2 && concentric.size() == 1 && distances.size() == 1)
            return Answer(out, create, new construct_c_concentric_d(this, concentric[0], distances[0]));
        if (count == 2 && concentric.size() == 1 && radii.size() == 1)
            return Answer(out, create, new construct_c_concentric_radius(this, concentric[0], radii[0]));
        if (count == 3 && distances.size() == 3)
            return Answer(out, create, new construct_c_d_d_d(this, distances[0], distances[1], distances[2]));
    }
    return false;
}

gpoint::gpoint(s_point p) {
    value.set_point(p);
    previous_value = value;
    set_temporarily_fixed(true);
}

gobject* gpoint::create_transformed_object(gtransform* t) {
    if (!t) return nullptr;
    return new gpoint(t->xform * as_point());
}

void gpoint::add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                    unsigned short s2, unsigned short s3) {
    if (e) e->create_or_get_transformed_point(t, this, p, s1, s2, s3);
}

bool gpoint::on_line(gline* l) {
    for (edge* e : adjacent_edges_now())
        if ((e->type() == gtype::kIncidence || e->type() == gtype::kOnCurve) && e->other_vertex(this) == l)
            return true;
    return false;
}

gcircle::gcircle(s_circle c) {
    value.set_circle(c);
    previous_value = value;
    set_radius_fixed(false);
}

gline::gline(s_line l) {
    value.set_line(l);
    previous_value = value;
}

bool gline::match_construction(construction*& out, bool create) {
    out = nullptr;
    const int n = load();
    const bool held = locked() || temporarily_fixed();
    const std::vector<edge*> edges = LoadingEdges(this);
    if (n == 0 || (n == 2 && held && edges.empty())) return Answer(out, create, new null_construction(this));
    if (held) return false;
    std::vector<edge*> distances, angles, directions;
    for (edge* e : edges) {
        if (e->ce_type() == cetype::kDistance && e->other_vertex(this)) distances.push_back(e);
        else if (e->type() == gtype::kAngle && e->other_vertex(this)) angles.push_back(e);
        else if (e->type() == gtype::kDirection) directions.push_back(e);
    }
    const size_t count = edges.size();
    if (n == 1 && count == 1) {
        if (distances.size() == 1) return Answer(out, create, new construct_l_d(this, distances[0]));
        if (angles.size() == 1) return Answer(out, create, new construct_l_a(this, angles[0]));
        if (directions.size() == 1) return Answer(out, create, new construct_l_dir(this, directions[0]));
        return false;
    }
    if (n == 2) {
        if (count == 1 && distances.size() == 1 && distances[0]->dof() == 2)
            return Answer(out, create, new construct_l_parallel_d(this, distances[0]));
        if (count == 2 && distances.size() == 2)
            return Answer(out, create, new construct_l_d_d(this, distances[0], distances[1]));
        if (count == 2 && distances.size() == 1 && angles.size() == 1)
            return Answer(out, create, new construct_l_a_d(this, angles[0], distances[0]));
        if (count == 2 && distances.size() == 1 && directions.size() == 1)
            return Answer(out, create, new construct_l_dir_d(this, directions[0], distances[0]));
    }
    return false;
}

gobject* gline::create_transformed_object(gtransform* t) {
    if (!t) return nullptr;
    return new gline(t->xform * as_line());
}

s_point gline::seed_point() const {
    s_line l = as_line();
    l.normalise();
    return s_point(-(l.a * l.c), -(l.b * l.c));
}
