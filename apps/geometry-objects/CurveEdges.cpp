/*
 * Stores a point's tie to a curve and drives the point's animation along a parameter range. The
 * parameter comes from projecting the point on the curve, both when an animation is made and when
 * its bounds change. Bounds on a polar graph are held in radians and converted only where text
 * goes in or out. Write and Read must handle the same fields in the same order.
 */
#include "apps/geometry-objects/CurveEdges.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/graphics/GraphAngles.h"
#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

void gon_curve::Write(QDWriteFile& file) {
    edge::Write(file);
    file.WriteInt(projection_mode);
}

void gon_curve::Read(QDReadFile& file) {
    edge::Read(file);
    projection_mode = file.ReadInt();
}

bool gon_curve::exists() const { return first && second && first->exists() && second->exists(); }

ganimation::ganimation(gobject* point, gobject* curve, SCReal, SCReal start, SCReal end)
    : gon_curve(point, curve), t0(start), t1(end) {
    set_t_from_point_position();
}

edge* ganimation::copy_edge(gobject* point, gobject* curve) { return new ganimation(point, curve, initial_t, t0, t1); }

namespace {

bool OnPolarGraph(const edge* e) { return e->second && e->second->type() == gtype::kPolar; }

} // namespace

QDString ganimation::t0_display() { return (OnPolarGraph(this) ? RadiansToDisplay(t0) : t0).AsString(); }

QDString ganimation::t1_display() { return (OnPolarGraph(this) ? RadiansToDisplay(t1) : t1).AsString(); }

bool ganimation::set_bounds(QDString& s0, QDString& s1) {
    SCReal v0(s0), v1(s1);
    if (OnPolarGraph(this)) {
        v0 = DisplayToRadians(v0);
        v1 = DisplayToRadians(v1);
    }
    if (!v0.IsFinite() || !v1.IsFinite()) return false;
    const SCReal limit = plane::Int(1000000);
    // The limit applies to the converted values, and both bounds must pass or neither is stored: 0
    // and 2000000 leave the old range in place.
    if (fabs(v0) < limit && fabs(v1) < limit) {
        t0 = v0;
        t1 = v1;
        set_t_from_point_position();
    }
    return true;
}

void ganimation::Write(QDWriteFile& file) {
    // Calls the edge version directly, because gon_curve::Write would insert the mode and shift
    // every field that Read expects.
    edge::Write(file);
    initial_t.Write(file);
    t0.Write(file);
    t1.Write(file);
    step.Write(file);
}

void ganimation::Read(QDReadFile& file) {
    edge::Read(file);
    initial_t.Read(file);
    t0.Read(file);
    t1.Read(file);
    step.Read(file);
    t = initial_t;
}

void ganimation::set_t_from_point_position() {
    // With an end missing there is nothing to project, so both parameters keep their values.
    if (!first || !second) return;
    SCReal u = t;
    second->project_point_on_curve(first->as_point(), u);
    initial_t = u;
    t = u;
}

// For a range from 2 to 10, r = 0.25 gives 1.5 + 2.5 = 4, and t_relative turns 4 back into 0.25. r
// is not clamped, so values outside 0 to 1 leave the range.
void ganimation::set_t_relative(SCReal r) { t = add_rnd(t0 * (SCReal(real_one) - r), t1 * r); }

SCReal ganimation::t_relative(SCReal x) const {
    const SCReal range = t1 - t0;
    if (istiny(range)) return SCReal();
    return (x - t0) / range;
}

void ganimation::replace_needed_incidences(constraint_engine* engine) {
    if (!engine || !first || !second) return;
    auto* point = dynamic_cast<gpoint*>(first);
    // Nothing is added unless the curve says that it needs an incidence with this point.
    if (!point || !second->requires_incidence_with(point)) return;
    if (auto* conic = dynamic_cast<gcentral_conic*>(second)) {
        auto* on = new gon_curve(first, second, kProject);
        engine->add_no_display(on);
        conic->replace_on_curve(on);
        // Returns here so that a central conic doesn't also get the gincidence made below.
        return;
    }
    auto* incidence = new gincidence(first, second);
    engine->add_no_display(incidence);
    // The type is tested as well as the class, so a figure derived from gcircle that reports
    // another type gets the incidence but no replace_incidence call.
    if (auto* circle = dynamic_cast<gcircle*>(second); circle && second->type() == gtype::kCircle)
        circle->replace_incidence(incidence);
}
