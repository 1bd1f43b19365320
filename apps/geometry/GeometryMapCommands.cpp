// Maps of the selection: a general affine map typed as a matrix and a
// translation column, a translation typed or picked as a vector of the
// drawing, and the reflection, dilatation and rotation that the pen tools
// build from picked objects. Each files the map and the images of the
// selected objects (of every shown object when nothing is selected).
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTransform.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometrySelectionModes.h"
#include "apps/graphics/Transform.h"
#include "runtime/SystemState.h"

namespace geometry_maps {

constexpr int kSelectVector = 1382;
constexpr unsigned short kAccepted = 1002, kCancelled = 1003, kPickVector = 1006, kClosed = 1000;

} // namespace geometry_maps

SCWMode* GeometryModuleWindow::NewTranslationMode() { return new CreateTranslationMode(this); }

// After a map's images are filed: the drawing follows, and Undo is offered.
void GeometryModuleWindow::FinishMap() {
    GeometryDocument* d = Document();
    if (!d) return;
    d->engine.resolve_constraints();
    d->OnChangedData(this);
    ActivateUndo();
    FullRedraw();
}

void GeometryModuleWindow::CreateMatrixTransformation() {
    GeometryDocument* d = Document();
    if (!d) return;
    transform t;
    if (TransformDialog2(t, false) != geometry_maps::kAccepted) return;
    d->SaveStateForUndo();
    auto* map = new gtransform(t, translationEntered ? 1 : 0);
    map->set_placed(true);
    map->set_exists(true);
    d->engine.add_no_display(map);
    d->CreateTransformOfSelection(map, nullptr);
    d->OnChangedData(this);
    ActivateUndo();
    FullRedraw();
}

void GeometryModuleWindow::CreateTranslation() {
    GeometryDocument* d = Document();
    if (!d) return;
    s_vector v;
    switch (TranslationDialog(v, false)) {
    case geometry_maps::kAccepted: {
        d->SaveStateForUndo();
        auto* map = new gtransform(translate(v), 1);
        map->set_placed(true);
        map->set_exists(true);
        d->engine.add_no_display(map);
        d->CreateTransformOfSelection(map, nullptr);
        FinishMap();
        ReturnToSelection();
        break;
    }
    case geometry_maps::kPickVector:
        // The vector is picked in the drawing; the mode then calls
        // CreateTranslation(vector).
        InstallMode(NewTranslationMode());
        SetStatusMessage(geometry_maps::kSelectVector);
        dialogOpen = true;
        break;
    case geometry_maps::kClosed:
    case geometry_maps::kCancelled:
    default:
        ReturnToSelection();
        break;
    }
}

void GeometryModuleWindow::CreateTranslation(gvector* vector) {
    GeometryDocument* d = Document();
    dialogOpen = false;
    if (!d || !vector) return;
    d->SaveStateForUndo();
    d->CreateTransformOfSelection(d->engine.add_translation(vector), vector);
    FinishMap();
}

void GeometryModuleWindow::CreateReflection(gline* line) {
    GeometryDocument* d = Document();
    if (!d || !line) return;
    CalcBusyDispON();
    d->SaveStateForUndo();
    d->CreateTransformOfSelection(d->engine.add_reflection(line), line);
    d->engine.resolve_constraints();
    d->OnChangedData();
    UpdateMeasureButton();
    ActivateUndo();
    FullRedraw();
}

void GeometryModuleWindow::CreateDilatation(gpoint* centre, const SCReal& factor) {
    GeometryDocument* d = Document();
    if (!d || !centre) return;
    CalcBusyDispON();
    d->CreateTransformOfSelection(d->engine.add_dilatation(centre, factor), centre);
    FinishMap();
}

void GeometryModuleWindow::CreateRotation(gpoint* centre, const SCReal& angle) {
    GeometryDocument* d = Document();
    if (!d || !centre) return;
    CalcBusyDispON();
    d->CreateTransformOfSelection(d->engine.add_rotation(centre, angle), centre);
    FinishMap();
}
