// The curved figures of a geometry drawing as a document reads them:
// circles, arcs and semicircles with their helpers, conics of every kind,
// three-point ellipses, central conics and parabolas, the ties of midpoints,
// bisectors and curve tangents, and the measured, on-curve and animation
// edges, all from an engine record. Every figure is then measured, its
// curve evaluated and projected, picked, drawn with its fill and handles
// into a world window, given the animation range of a conic, copied and
// mapped by a transformation; the drawing is solved and written again.
//
// Byte 0: bits 0-1 pick the document version (9, 10, 11 or 12 for any
// other), bit 2 an object version below 3 (conics without their kind). The
// rest is the record.
#include <vector>

#include "FuzzGeometry.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"

namespace {

void Figure(gobject* o, SCWorldWindow& w, const s_region& pick) {
    o->StringInfo();
    o->SnapToString();
    s_region box;
    o->has_bounding_box(box, false);
    o->intersects_region(pick);
    o->draw_shaded(&w);
    o->draw(&w);
    o->highlight(&w, true);
    SCReal t = plane::Real(plane::kHalf);
    o->evaluate(t);
    o->project_point_on_curve(s_point(plane::Int(1), plane::Int(2)), t);
    if (auto* f = dynamic_cast<closed_figure*>(o)) {
        f->area();
        f->perimeter();
    }
    if (auto* k = dynamic_cast<gellipse*>(o)) {
        SCReal t0, t1;
        k->get_parameter_limits(w.world, k->conic.p1, t0, t1);
        k->tangent(s_point(plane::Int(3), plane::Int(-1)), t0);
    }
    if (auto* a = dynamic_cast<garc*>(o)) {
        a->segment_area();
        a->length();
        a->get_point_count(&w);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    static const unsigned short versions[] = {9, 10, 11, 12};
    constraint_engine engine;
    {
        QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
        file.Set("geometry", "fuzz");
        gobject_factory::Install(file);
        file.SetObjectVersion((data[0] & 4) ? 2 : 10);
        file.SetDocumentVersion(versions[data[0] & 3]);
        engine.Read(file);
    }
    engine.resolve_constraints();
    SCWorldWindow w(fuzz::geometryView(), s_region(plane::Int(-10), plane::Int(-10), plane::Int(10), plane::Int(10)), 1);
    const s_region pick(plane::Int(-1), plane::Int(-1), plane::Int(1), plane::Int(1));
    KitScreen* screen = KitThing::Screen();
    screen->BeginDraw(KitThing::Presentation());
    for (gobject* o : engine.object_list.live()) Figure(o, w, pick);
    screen->EndDraw();
    {
        gob_list copies;
        engine.object_list.select_all(true);
        engine.object_list.set_implied_selections();
        engine.object_list.copy_selected_entities(&copies);
        engine.object_list.clear_index_pointers();
    }
    // Images under a map that is not a similarity: circles become conics.
    auto* stretch = new gtransform(scalexy(plane::Int(2), plane::Int(1)));
    engine.add(stretch);
    for (gobject* o : engine.object_list.live())
        if (o != stretch && !o->is_edge() && o->type() != gtype::kPoint) {
            o->add_transformed_object(&engine, stretch, nullptr, 0, 0, 254);
            break;
        }
    engine.resolve_constraints();
    fuzz::writeEngine(engine);
    engine.delete_selected_objects();
    fuzz::writeEngine(engine);
    return 0;
}
