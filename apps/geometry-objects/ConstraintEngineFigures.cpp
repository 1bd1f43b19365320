// The constraint engine's operations that make or look for figures of
// this folder: congruence marks, transformations with their definitions
// and image pairs, images of figures, perpendicular bisectors and the
// graphs' caches. The engine itself never calls them; the figures, the
// geometry window and the tests do.
#include "apps/geometry-engine/ConstraintEngine.h"

#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"

namespace {

// get_congruence casts to gcongruence on the strength of this test, so a type added here must
// derive from that class.
bool IsMark(const gobject* o) { return o->type() == gtype::kCongruence3 || o->type() == gtype::kCongruence4; }

} // namespace

gcongruence* constraint_engine::add_congruence(gsegment* a, gsegment* b) {
    if (!a || !b) return nullptr;
    gcongruence* mark = nullptr;
    // Segments with a common end get the three-point kind of mark, built with that point; others
    // get the four-point kind.
    if (gpoint* s = a->shared_point(b)) mark = new gcongruence3(a, b, s);
    else mark = new gcongruence4(a, b);
    if (!get_congruence(a, b)) {
        add_no_display(mark);
        display_list.add(mark);
    }
    return mark;
}

gcongruence* constraint_engine::get_congruence(gsegment* a, gsegment* b) {
    for (gobject* o : object_list.live()) {
        if (!IsMark(o)) continue;
        auto* m = static_cast<gcongruence*>(o);
        // The order of the segments doesn't matter: a mark made for (a, b) is also found when
        // asked for (b, a).
        if ((m->l0() == a && m->l1() == b) || (m->l0() == b && m->l1() == a)) return m;
    }
    return nullptr;
}

gtranslation* constraint_engine::add_translation(gobject* v) {
    if (!v) return nullptr;
    auto* t = new gtranslation(v->as_vector());
    add_no_display(t);
    // The transformation is built from the value v has now, and this separate object records which
    // figure it came from. The other add methods for transformations follow the same pattern.
    add_no_display(new gtransform_definition(t, v));
    return t;
}

grotation* constraint_engine::add_rotation(gpoint* c, SCReal angle) {
    if (!c) return nullptr;
    auto* t = new grotation(c->as_point(), angle);
    add_no_display(t);
    // Only the centre is recorded as a defining figure; the angle is a plain number held by the
    // rotation.
    add_no_display(new gtransform_definition(t, c));
    return t;
}

gdilatation* constraint_engine::add_dilatation(gpoint* c, SCReal factor) {
    if (!c) return nullptr;
    auto* t = new gdilatation(c->as_point(), factor);
    add_no_display(t);
    add_no_display(new gtransform_definition(t, c));
    return t;
}

greflection* constraint_engine::add_reflection(gline* l) {
    if (!l) return nullptr;
    auto* t = new greflection(l->as_line());
    add_no_display(t);
    add_no_display(new gtransform_definition(t, l));
    return t;
}

// Records that a and b correspond under t. Each figure gets its own gimage to t, and the two are
// linked to each other, which is how create_or_get_transformed_object gets from a figure to its
// counterpart. Both must exist before they can be linked.
void constraint_engine::add_transformation_image(gtransform* t, gobject* a, gobject* b) {
    auto* ia = new gimage(t, a, 1);
    auto* ib = new gimage(t, b, 0);
    add_no_display(ia);
    add_no_display(ib);
    ia->set_image(ib);
    ib->set_image(ia);
}

gobject* constraint_engine::create_or_get_transformed_object(gtransform* t, gobject* o, gpoint* p,
                                                             unsigned short s1, unsigned short s2,
                                                             unsigned short s3) {
    if (!t || !o) return nullptr;
    // The figure passed as p counts as its own image, so no copy is made and no pair recorded.
    if (o == p) return o;
    for (edge* e : o->adjacent_edges_now()) {
        // Image edges that lead to another transformation are passed over, since one figure may
        // have images under several. An edge without a partner doesn't end the search either.
        if (e->type() != gtype::kImage || e->other_vertex(o) != t) continue;
        if (gimage* partner = static_cast<gimage*>(e)->partner()) return partner->other_vertex(t);
    }
    gobject* image = o->create_transformed_object(t);
    if (!image) return nullptr;
    image->copy_name_added_dash(o);
    image->copy_properties(o);
    // The style is set after the properties are copied, so the caller's three values are the last
    // ones written.
    image->set_style(s1, s2, s3);
    // The image goes through add only if the original is in the display list and the image is no
    // duplicate. Otherwise it is kept without display, but it is still paired below, so the next
    // request finds it again.
    if (display_list.contains(o) && !is_duplicate(image)) add(image);
    else add_no_display(image);
    add_transformation_image(t, o, image);
    return image;
}

gobject* constraint_engine::create_or_get_transformed_point(gtransform* t, gpoint* o, gpoint* p,
                                                            unsigned short s1, unsigned short s2,
                                                            unsigned short s3) {
    return create_or_get_transformed_object(t, o, p, s1, s2, s3);
}

void constraint_engine::add_transformed_object(gtransform* t, gobject* o, gpoint* p, unsigned short s1,
                                               unsigned short s2, unsigned short s3) {
    // The figure itself decides what its image consists of; it is given the engine so that it can
    // call back into it. A null figure is ignored.
    if (o) o->add_transformed_object(this, t, p, s1, s2, s3);
}

// Tests one direction only: a must be the line that pb produced, and both figures pb was made from
// must be points on b. Figures that are not points fail the casts and give false.
bool constraint_engine::is_perpendicular_bisector(gperpendicular_bisector* pb, gline* a, gline* b) {
    if (!pb || !a || !b || pb->result() != a) return false;
    auto* p = dynamic_cast<gpoint*>(pb->object1());
    auto* q = dynamic_cast<gpoint*>(pb->object2());
    return p && q && p->on_line(b) && q->on_line(b);
}

bool constraint_engine::have_perpendicular_bisector(gline* a, gline* b) {
    for (gobject* o : object_list.live()) {
        if (o->type() != gtype::kPerpendicularBisector) continue;
        auto* pb = static_cast<gperpendicular_bisector*>(o);
        // Both orders are tried because the test above is not symmetric. If a bisects PQ and P and
        // Q lie on b, a call with (b, a) fails the first test, where pb's result is not b, and
        // passes the second.
        if (is_perpendicular_bisector(pb, a, b) || is_perpendicular_bisector(pb, b, a)) return true;
    }
    return false;
}

void constraint_engine::reset_caches() {
    for (gobject* o : object_list.live())
        if (o->ce_type() == cetype::kGraph)
            if (auto* g = dynamic_cast<ggraph*>(o)) g->reset_cache();
}
