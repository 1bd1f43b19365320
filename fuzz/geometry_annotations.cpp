// The labels of a geometry drawing as a document reads them: text labels
// with their captions, number formats, pins and unit titles, math labels
// with their math objects, congruence marks, polygons, transformations and
// function, polar and parametric graphs, point plots, measurements with
// their angle marks and expressions over them (and the other
// objects an engine record may hold), all from an engine record. Every
// label is then drawn (with its pin), highlighted, picked by a tap and a
// region, fitted, pinned and unpinned, given formats, copied, undone;
// graphs are evaluated, searched (a quarter of the inputs), moved and
// printed through the CAS,
// measurements and expressions give their values and expressions take
// their own text again; and
// the drawing is solved and written again.
//
// Byte 0: bits 0-1 pick the document version (9, 10, 11 or 12), bit 2 the
// unit setting (none or cm). The rest is the record.
#include <cstdlib>

#include "FuzzGeometry.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GAttachedAngle.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SRegion.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "system/GeometrySetupFlags.h"

namespace {

void Label(gannotation* a, SCWorldWindow& w, const s_region& pick) {
    a->draw(&w);
    a->draw(&w, 1, a->chara_color);
    a->highlight(&w, true);
    a->highlight(&w, false);
    a->intersects_region(pick);
    a->is_selected_by_box(pick, QDRect());
    s_region box;
    a->has_bounding_box(box, true);
    a->has_bounding_box(box, false);
    int kind = 0, digits = 0;
    a->get_display_format(kind, digits, true);
    a->set_old_value();
    a->set_display_format(kind, digits);
    a->set_pinned(&w, !a->is_pinned());
    a->move_pinned(7, -3);
    a->draw(&w, 0, a->chara_color);
    a->set_pinned(&w, !a->is_pinned());
    a->swap_old_and_new_values();
    gannotation::IsUnit(a->kind_title());
    if (auto* m = dynamic_cast<gannotation2D*>(a)) {
        m->AsString();
        m->set_selected(true);
        m->draw(&w);
    }
}

// Measurements (and the halves of angle marks) and expressions: their
// values, drags, copies, and the text of an expression typed again.
void Value(gannotation* a, constraint_engine& engine) {
    gob_list copies;
    if (auto* m = dynamic_cast<gmeasurement*>(a)) {
        m->GetValueAsString();
        m->CopyCaption();
        m->preferred_selection();
        m->gets_button();
        m->apply_movement(nullptr, Movement{s_point(), s_point(plane::Int(1), plane::Int(1)), SCReal()});
        m->copy_to_list(&copies);
    }
    if (auto* x = dynamic_cast<gexpression*>(a)) {
        x->GetValueAsString();
        x->ReferencesItself();
        QDString error;
        x->SetExpressionString(&engine, x->GetExpressionString(), error);
        x->create_display_object();
        x->copy_to_list(&copies);
    }
}

// The searches on a curve (the nearest point, tangent, minimum, axis
// crossing) evaluate it hundreds of times: they run for a quarter of the
// inputs, picked by the input's hash.
void Curve(ggraph* g, SCWorldWindow& w, bool searches) {
    SCReal t = plane::Int(1);
    g->evaluate(t);
    if (searches) {
        g->project_point_on_curve(s_point(plane::Int(2), plane::Int(3)), t);
        g->tangent(s_point(plane::Int(1), plane::Int(1)), t);
        t = plane::Int(1);
        g->minimum(s_point(), t);
        t = plane::Int(-1);
        g->x_intercept(s_point(), t);
    }
    g->is_valid();
    g->StringInfo();
    g->highlight(&w, true);
    g->save_state_for_undo();
    g->move(s_point(plane::Int(1), plane::Int(-2)));
    g->draw(&w);
    g->undo();
    if (auto* f = dynamic_cast<gfunction*>(g)) f->AsMathInput();
    if (auto* c = dynamic_cast<gparametric_curve*>(g)) c->AsMathInput();
    if (auto* p = dynamic_cast<gpointplot*>(g)) p->AsString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    // Graph formulas are parsed and evaluated by the CAS.
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        return true;
    }();
    (void)started;
    static const unsigned short versions[] = {9, 10, 11, 12};
    SetGeometrySETUP_FLAG(1, (data[0] & 4) ? 3 : 1);
    constraint_engine engine;
    {
        QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
        file.Set("geometry", "fuzz");
        gobject_factory::Install(file);
        file.SetObjectVersion(10);
        file.SetDocumentVersion(versions[data[0] & 3]);
        engine.Read(file);
    }
    engine.resolve_constraints();
    SCWorldWindow w(fuzz::geometryView(), s_region(plane::Int(-10), plane::Int(-10), plane::Int(10), plane::Int(10)), 1);
    const s_region pick(plane::Int(-1), plane::Int(-1), plane::Int(1), plane::Int(1));
    const bool searches = fuzz::oneInFour(data, size);
    KitScreen* screen = KitThing::Screen();
    screen->BeginDraw(KitThing::Presentation());
    for (gobject* o : engine.object_list.live()) {
        if (auto* a = dynamic_cast<gannotation*>(o)) {
            Label(a, w, pick);
            Value(a, engine);
        }
        if (auto* g = dynamic_cast<ggraph*>(o)) Curve(g, w, searches);
        o->draw(&w);
        o->draw_shaded(&w);
        if (auto* f = dynamic_cast<closed_figure*>(o)) {
            f->area();
            f->perimeter();
        }
        if (auto* p = dynamic_cast<gpolygon*>(o)) {
            p->self_intersects();
            p->is_arc_polygon();
            p->perhaps_select();
        }
        if (auto* t = dynamic_cast<gtransform*>(o)) {
            t->is_similarity();
            t->save_state_for_undo();
            t->apply_transform(translate(s_vector(plane::Int(1), plane::Int(2))));
            t->undo();
        }
    }
    screen->EndDraw();
    {
        gob_list copies;
        engine.object_list.select_all(true);
        engine.object_list.set_implied_selections();
        engine.object_list.copy_selected_entities(&copies);
        engine.object_list.clear_index_pointers();
    }
    engine.resolve_constraints();
    fuzz::writeEngine(engine);
    engine.delete_selected_objects();
    fuzz::writeEngine(engine);
    return 0;
}
