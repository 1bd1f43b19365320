/*
 * Saves and restores edges that bind a point to a curve, and converts an animated point's
 * parameter to and from a fraction of its range.
 */
#include "apps/geometry-engine/CurveEdges.h"

#include "apps/geometry-engine/ConstraintEngine.h"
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

void ganimation::Write(QDWriteFile& file) {
    // The gon_curve record is bypassed here and in Read alike; both must keep the same field order
    // or the stream goes out of step.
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
    // With an end missing, t and initial_t stay as they are.
    if (!first || !second) return;
    SCReal u = t;
    second->project_point_on_curve(first->as_point(), u);
    initial_t = u;
    t = u;
}

// With t0 = 2, t1 = 6 and r = 0.25 this gives 1.5 + 1.5 = 3; r is not clamped.
void ganimation::set_t_relative(SCReal r) { t = add_rnd(t0 * (SCReal(real_one) - r), t1 * r); }

SCReal ganimation::t_relative(SCReal x) const {
    const SCReal range = t1 - t0;
    // Guards the division below, which otherwise maps 3 in the range 2 to 6 back to 0.25.
    if (istiny(range)) return SCReal();
    return (x - t0) / range;
}

void ganimation::replace_needed_incidences(constraint_engine* engine) {
    if (!engine || !first || !second) return;
    switch (second->type()) {
    case gtype::kArc:
    case gtype::kCircle:
    case gtype::kLine:
    case gtype::kSegment:
    case gtype::kRay:
        // An incidence that already exists is kept, so no duplicate constraint is added.
        if (!first->has_constraint_with(second, gtype::kIncidence))
            engine->add_no_display(new gincidence(first, second));
        break;
    default:
        break;
    }
}
