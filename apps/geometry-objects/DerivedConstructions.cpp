/*
 * Recomputes midpoints, bisectors, mirror images, transformed images and transformations from the
 * objects that define them. A line's equation can be negated without moving the line, so several
 * steps settle the sign: some store it in m_sign during prepare_construction by comparing with the
 * output as it then stands, others hand the previous line to perpendicular_bisector. Steps that
 * fill a transformation set its defining field and then call recompute_transform.
 */
#include "apps/geometry-objects/DerivedConstructions.h"

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/StepHandles.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"

namespace {

// Sources of these two kinds are handled through their line equation, whose sign has to be
// settled; for others m_sign stays 1.
bool LineKind(const gobject* o) {
    const geometry_type t = o->actual_type();
    return t == gtype::kLine || t == gtype::kSegment;
}
// Positive when the normals point less than 90 degrees apart. The callers use the sign alone, so
// the lines need not be normalised, and c plays no part.
SCReal NormalDot(const s_line& a, const s_line& b) { return a.a * b.a + a.b * b.b; }
// l is a copy, so normalising it leaves the caller's mirror line as it was.
transform Mirror(s_line l) {
    l.normalise();
    return reflect(l);
}

} // namespace

// Midpoint.
construct_mid_point::construct_mid_point(gobject* a, gobject* b, gobject* out, int mode)
    : m_a(a), m_b(b), m_out(out), m_mode(mode) {}
bool construct_mid_point::inputs_exist() { return gstep::Defined(m_a) && gstep::Defined(m_b); }
void construct_mid_point::make_outputs_non_existant() { gstep::Clear(m_out); }
void construct_mid_point::do_construction() {
    gbasic_geomobj* out = gstep::B(m_out);
    if (!out) return;
    const s_point a = gstep::G(m_a)->as_point(), b = gstep::G(m_b)->as_point();
    // With a = (0, 0) and b = (4, 2) the midpoint is (2, 1); in mode 0, a = (2, 1) and b = (4, 2)
    // give the other end (0, 0). The s_point conversions give both branches of the conditional one
    // type.
    out->set_point(m_mode != 0 ? s_point(plane::Real(plane::kHalf) * (a + b)) : s_point(plane::Int(2) * a - b));
}

// Congruence marks.
construct_congruence_endpoint::construct_congruence_endpoint(gobject* a, gobject* b, gobject* c, gobject* d,
                                                             gobject* mark)
    : m_a(a), m_b(b), m_c(c), m_d(d), m_mark(mark) {}
bool construct_congruence_endpoint::inputs_exist() { return gstep::Defined(m_a) && gstep::Defined(m_b) && gstep::Defined(m_c); }
// The length is marked undefined while the mark is marked as not existing; these are separate
// flags, so gstep::Clear is not used here.
void construct_congruence_endpoint::make_outputs_non_existant() {
    if (gobject* d = gstep::G(m_d)) d->set_defined(false);
    if (gobject* m = gstep::G(m_mark)) m->set_exists(false);
}
void construct_congruence_endpoint::do_construction() {
    // For a = (0, 0) and b = (3, 4) the other segment's length object receives 5.
    if (gobject* d = gstep::G(m_d)) d->set_scalar(distance(gstep::G(m_a)->as_point(), gstep::G(m_b)->as_point()));
    if (gbasic_geomobj* m = gstep::B(m_mark)) m->set_point(gstep::G(m_c)->as_point());
}

construct_congruence_midpoint::construct_congruence_midpoint(gobject* a, gobject* b, gobject* mark)
    : m_a(a), m_b(b), m_mark(mark) {}
bool construct_congruence_midpoint::inputs_exist() { return gstep::Defined(m_a) && gstep::Defined(m_b); }
void construct_congruence_midpoint::make_outputs_non_existant() { gstep::Clear(m_mark); }
void construct_congruence_midpoint::do_construction() {
    gbasic_geomobj* m = gstep::B(m_mark);
    if (!m) return;
    // The mark's present line is an input too: it goes in as the third argument before set_line
    // replaces it, so the step is fed its own last result.
    m->set_line(perpendicular_bisector(gstep::G(m_a)->as_point(), gstep::G(m_b)->as_point(), m->as_line()));
}

// Bisectors and mirror images.
construct_perpendicular_bisector::construct_perpendicular_bisector(gobject* a, gobject* b, gobject* out)
    : m_a(a), m_b(b), m_out(out) {}
bool construct_perpendicular_bisector::inputs_exist() { return gstep::Defined(m_a) && gstep::Defined(m_b); }
void construct_perpendicular_bisector::make_outputs_non_existant() { gstep::Clear(m_out); }
void construct_perpendicular_bisector::do_construction() {
    gbasic_geomobj* out = gstep::B(m_out);
    if (!out) return;
    out->set_line(perpendicular_bisector(gstep::G(m_a)->as_point(), gstep::G(m_b)->as_point(), out->as_line()));
}

construct_reflection::construct_reflection(gobject* source, gobject* mirror, gobject* out)
    : m_mirror(mirror), m_source(source), m_out(out) {}
bool construct_reflection::inputs_exist() { return gstep::Defined(m_source) && gstep::Defined(m_mirror); }
void construct_reflection::make_outputs_non_existant() { gstep::Clear(m_out); }
// Has to run while the output still holds the line whose direction is to be kept; after
// do_construction the image would be compared with the step's own result.
void construct_reflection::prepare_construction() {
    gobject* s = gstep::G(m_source);
    if (!s || !gstep::G(m_mirror) || !gstep::G(m_out) || !LineKind(s)) return;
    const s_line image = Mirror(gstep::G(m_mirror)->as_line()) * s->as_line();
    // An image normal of (0, 1) against a present normal of (0, -1) gives -1, so do_construction
    // negates the image. Perpendicular normals also give -1.
    m_sign = NormalDot(image, gstep::G(m_out)->as_line()) > SCReal() ? 1 : -1;
}
void construct_reflection::do_construction() {
    gobject* s = gstep::G(m_source);
    gbasic_geomobj* out = gstep::B(m_out);
    if (!s || !out) return;
    const s_line mirror = gstep::G(m_mirror)->as_line();
    // A source that is neither a line kind nor a point leaves the output untouched.
    if (LineKind(s)) {
        s_line image = Mirror(mirror) * s->as_line();
        if (m_sign == -1) image = -image;
        out->set_line(image);
    } else if (s->actual_type() == gtype::kPoint) {
        out->set_point(reflect_point_in_line(s->as_point(), mirror));
    }
}

construct_angle_bisector_mid_line::construct_angle_bisector_mid_line(gobject* l1, gobject* l2, int s1, int s2,
                                                                     gobject* out)
    : m_l1(l1), m_l2(l2), m_out(out), m_s1(s1), m_s2(s2) {}
bool construct_angle_bisector_mid_line::inputs_exist() { return gstep::Defined(m_l1) && gstep::Defined(m_l2); }
void construct_angle_bisector_mid_line::make_outputs_non_existant() { gstep::Clear(m_out); }
void construct_angle_bisector_mid_line::do_construction() {
    gbasic_geomobj* out = gstep::B(m_out);
    if (!out) return;
    bool opposite = false;
    // For crossing lines, reversing one normal selects the other of the two bisectors: normals (1,
    // 0) and (0, 1) give a bisector with its normal along (1, 1), and with m_s2 = -1 along (1,
    // -1).
    const s_line l = angle_bisector(gstep::G(m_l1)->as_line(), m_s1, gstep::G(m_l2)->as_line(), m_s2, opposite);
    if (opposite) make_outputs_non_existant();
    else out->set_line(l);
}

// Images under a transformation.
construct_transformation_image::construct_transformation_image(gtransform* t, gobject* source, gobject* image,
                                                               int inverse)
    : m_t(t), m_source(source), m_image(image), m_inverse(inverse) {}
bool construct_transformation_image::inputs_exist() { return gstep::Defined(m_source) && gstep::Defined(m_t); }
void construct_transformation_image::make_outputs_non_existant() { gstep::Clear(m_image); }
void construct_transformation_image::prepare_construction() {
    m_sign = 1;
    auto* t = static_cast<gtransform*>(gstep::G(m_t));
    gobject* s = gstep::G(m_source);
    if (!t || !s || !gstep::G(m_image) || !LineKind(s)) return;
    const transform map = m_inverse ? t->xform.inverse() : t->xform;
    const s_line image = map * s->as_line();
    m_sign = NormalDot(image, gstep::G(m_image)->as_line()) > SCReal() ? 1 : -1;
}
void construct_transformation_image::do_construction() {
    auto* t = static_cast<gtransform*>(gstep::G(m_t));
    if (!t || !gstep::G(m_source) || !gstep::G(m_image)) return;
    // The forward map goes along with m_inverse, whereas prepare_construction inverts the map
    // itself; inverting here as well would hand over a map that no longer fits the flag.
    const transform map = t->xform;
    gstep::G(m_source)->update_transformed_object(gstep::G(m_image), map, m_inverse, m_sign);
}

// Transformations from what defines them, and back.
construct_central_transform_p::construct_central_transform_p(gobject* centre, gcentral_transform* t)
    : m_centre(centre), m_t(t) {}
// Tests Exists, not Defined as the steps above do; the two ask different things, so exchanging
// them can change when the step runs.
bool construct_central_transform_p::inputs_exist() { return gstep::Exists(m_centre); }
void construct_central_transform_p::make_outputs_non_existant() { gstep::Clear(m_t); }
void construct_central_transform_p::do_construction() {
    auto* t = static_cast<gcentral_transform*>(gstep::G(m_t));
    if (!t) return;
    // recompute_transform takes no arguments, so the centre must be in place before the call.
    t->centre = gstep::G(m_centre)->as_point();
    t->recompute_transform();
}

construct_p_central_transform::construct_p_central_transform(gcentral_transform* t, gobject* point)
    : m_t(t), m_point(point) {}
bool construct_p_central_transform::inputs_exist() { return gstep::Exists(m_t); }
void construct_p_central_transform::make_outputs_non_existant() { gstep::Clear(m_point); }
void construct_p_central_transform::do_construction() {
    auto* t = static_cast<gcentral_transform*>(gstep::G(m_t));
    if (gbasic_geomobj* p = gstep::B(m_point)) p->set_point(t->centre);
}

construct_reflection_p_p::construct_reflection_p_p(gobject* a, gobject* b, greflection* r) : m_a(a), m_b(b), m_r(r) {}
bool construct_reflection_p_p::inputs_exist() { return gstep::Defined(m_a) && gstep::Defined(m_b); }
void construct_reflection_p_p::make_outputs_non_existant() { gstep::Clear(m_r); }
void construct_reflection_p_p::do_construction() {
    auto* r = static_cast<greflection*>(gstep::G(m_r));
    if (!r) return;
    // a = (0, 0) and b = (4, 0) put the mirror on x = 2. The old mirror goes in as the third
    // argument and is then replaced.
    r->mirror = perpendicular_bisector(gstep::G(m_a)->as_point(), gstep::G(m_b)->as_point(), r->mirror);
    r->recompute_transform();
}

construct_reflection_l::construct_reflection_l(gobject* line, greflection* r) : m_line(line), m_r(r) {}
bool construct_reflection_l::inputs_exist() { return gstep::Exists(m_line); }
void construct_reflection_l::make_outputs_non_existant() { gstep::Clear(m_r); }
// No sign is kept: a line and its negation describe the same mirror, so the reflection is the same
// either way.
void construct_reflection_l::do_construction() {
    auto* r = static_cast<greflection*>(gstep::G(m_r));
    if (!r) return;
    r->mirror = gstep::G(m_line)->as_line();
    r->recompute_transform();
}

construct_l_reflection::construct_l_reflection(greflection* r, gobject* line) : m_r(r), m_line(line) {}
bool construct_l_reflection::inputs_exist() { return gstep::Exists(m_r); }
void construct_l_reflection::make_outputs_non_existant() { gstep::Clear(m_line); }
void construct_l_reflection::prepare_construction() {
    auto* r = static_cast<greflection*>(gstep::G(m_r));
    if (!r || !gstep::G(m_line)) return;
    // Here perpendicular normals give 1, unlike in construct_reflection, because the test is for a
    // negative product.
    m_sign = NormalDot(r->mirror, gstep::G(m_line)->as_line()) < SCReal() ? -1 : 1;
}
void construct_l_reflection::do_construction() {
    auto* r = static_cast<greflection*>(gstep::G(m_r));
    gbasic_geomobj* l = gstep::B(m_line);
    if (!r || !l) return;
    // Negation turns the normal without moving the line: y - 3 = 0 and -y + 3 = 0 hold for the
    // same points.
    l->set_line(m_sign == -1 ? -r->mirror : r->mirror);
}

construct_translation_v::construct_translation_v(gobject* v, gtranslation* t) : m_v(v), m_t(t) {}
bool construct_translation_v::inputs_exist() { return gstep::Exists(m_v); }
void construct_translation_v::make_outputs_non_existant() { gstep::Clear(m_t); }
void construct_translation_v::do_construction() {
    auto* t = static_cast<gtranslation*>(gstep::G(m_t));
    if (!t) return;
    t->vector = gstep::G(m_v)->as_vector();
    t->recompute_transform();
}

construct_ob_definition::construct_ob_definition(edge* def, gobject* out) : m_def(def), m_out(out) {}
// An edge that is not a gdefinition makes the step do nothing; otherwise the stored value
// overwrites the output on each run.
void construct_ob_definition::do_construction() {
    auto* d = dynamic_cast<gdefinition*>(gstep::G(m_def));
    gbasic_geomobj* out = gstep::B(m_out);
    if (d && out) out->set_basic_geomobj(d->definition);
}
