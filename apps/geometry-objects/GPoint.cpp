#include "apps/geometry-objects/GPoint.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/CurveEdges.h"
#include "apps/geometry-engine/Edge.h"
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
    if (n == 2 && held && LoadingEdges(this).empty()) return Answer(out, create, new null_construction(this));
    if (n != 1 || held) return false;
    const std::vector<edge*> edges = LoadingEdges(this);
    if (edges.size() != 1) return false;
    edge* e = edges.front();
    if (type() != gtype::kPoint) return false;
    if (e->type() == gtype::kDistance) {
        gobject* other = e->other_vertex(this);
        if (!other || other->actual_type() != gtype::kPoint) return false;
        return Answer(out, create, new construct_c_d(this, e));
    }
    if (e->type() == gtype::kAnimation && e->first == this)
        return Answer(out, create, new construct_p_animation(this, e));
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
    if (n == 0 || (n == 2 && held)) {
        if (create) out = new null_construction(this);
        return true;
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
