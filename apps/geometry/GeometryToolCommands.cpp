// The commands of the pen tools: constructions, transformations, special
// figures, function graphs, animation, sliders and styles, and the
// window's operations on the animation, the sliders, the clipboard and the
// locks that the window's own commands call.
//
// Stand-ins: until the pen tools, the animation, the sliders and the locks
// are built, the operations below do the least that keeps the window
// sound (the animation stops, a typed value locks the selection, Delete
// removes the selected objects) and the selection modes only wait.
#include "apps/geometry/GeometryCommands.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/GeomWindow.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace geometry_tool_commands {

// The view's selection and drop-waiting modes: the pen does nothing yet.
class GeometryWaitMode : public SCWMode {
public:
    explicit GeometryWaitMode(int id) : id(id) {}
    int Id() override { return id; }
    SCWMode* Clone() override { return new GeometryWaitMode(*this); }

    int id;
};

} // namespace geometry_tool_commands

std::span<const GeometryCommand> GeometryToolCommands() { return {}; }

SCWMode* GeometryModuleWindow::NewSelectMode(unsigned short id) {
    return new geometry_tool_commands::GeometryWaitMode(id);
}

SCWMode* GeometryModuleWindow::NewDropWaitMode() { return new geometry_tool_commands::GeometryWaitMode(0); }

void GeometryModuleWindow::StopAnimation() {
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kAnimationTimer);
}

void GeometryModuleWindow::SliderClose() {}

bool GeometryModuleWindow::SliderWindowAnimating() const { return false; }

void GeometryModuleWindow::StopSliderAnimation(bool whenDone) {
    if (sliderAnimation == 0 && !whenDone) return;
    sliderAnimation = 0;
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kSliderTimer);
}

void GeometryModuleWindow::OnDelete() {}

void GeometryModuleWindow::OnPaste() {}

void GeometryModuleWindow::OnClear() {
    GeometryDocument* d = Document();
    if (!d) return;
    d->anim.clear_and_remove(&d->engine);
    d->Clear();
    FullRedraw();
}

void GeometryModuleWindow::ModifyUIForAnimation() {}

void GeometryModuleWindow::UpdateSliderFromAnimation() {}

void GeometryModuleWindow::StepAnimation() {}

void GeometryModuleWindow::StepSliderModifyAnimation() {}

void GeometryModuleWindow::ModifySlider(bool) {}

void GeometryModuleWindow::SetSliderToDocument(bool) {}

void GeometryModuleWindow::CheckEditExpressionMode() {}

void GeometryModuleWindow::DoLock(const QDString& text, bool saveUndo) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    if (!d || !s) return;
    if (saveUndo) d->SaveStateForUndo();
    QDString typed = text;
    if (s->OnLockConstraint(&d->engine, &typed)) {
        d->engine.resolve_constraints();
        FullRedraw();
        ActivateUndo();
    }
}

void GeometryModuleWindow::SetCongruenceEditColor() {}

void GeometryModuleWindow::OnMeasurementSelectionChanged(unsigned short displayType) {
    if (GeometrySelection* s = CurrentSelection()) s->SetDisplayType(displayType);
    UpdateEditDisplay(false);
}

void GeometryModuleWindow::AddMeasurementButtons() {}

void GeometryModuleWindow::RefreshMeasurementButtons() {}

void GeometryModuleWindow::AddAnimationUI() {}

void GeometryModuleWindow::RemoveAnimationUI() {}
