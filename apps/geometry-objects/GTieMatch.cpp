/*
 * Turns one edge of a figure into the construction that places the figure, switching on the edge's
 * type and taking what it needs from the far end.
 */
#include "apps/geometry-objects/GTieMatch.h"

#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/DerivedConstructions.h"
#include "apps/geometry-objects/GTransform.h"

construction* match_tie_or_image(gobject* o, edge* e) {
    if (!o || !e) return nullptr;
    switch (e->type()) {
    case gtype::kDependency:
        // A figure at the sink end takes a null step; at the source end it gets none.
        if (static_cast<gdependency*>(e)->is_sink(o)) return new null_construction(o);
        return nullptr;
    case gtype::kImage: {
        auto* mine = static_cast<gimage*>(e);
        auto* t = dynamic_cast<gtransform*>(e->other_vertex(o));
        gimage* partner = mine->partner();
        gobject* source = partner ? partner->other_vertex(t) : nullptr;
        // A figure paired with itself would be placed from itself, so it gets no step.
        if (!t || !source || source == o) return nullptr;
        // The flag tells which way to map: 1 means o is the original.
        return new construct_transformation_image(t, source, o, mine->is_source);
    }
    case gtype::kTransformDefinition: {
        gobject* t = e->other_vertex(o);
        if (auto* c = dynamic_cast<gcentral_transform*>(t)) {
            if (o->actual_type() == gtype::kPoint) return new construct_p_central_transform(c, o);
        } else if (auto* r = dynamic_cast<greflection*>(t)) {
            if (o->actual_type() == gtype::kLine || o->actual_type() == gtype::kSegment)
                return new construct_l_reflection(r, o);
        }
        return nullptr;
    }
    case gtype::kDefinition:
        return new construct_ob_definition(e, o);
    default:
        return nullptr;
    }
}
