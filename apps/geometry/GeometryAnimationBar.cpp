// The animation controls of the toolbar: while they are shown they take the
// place of the measurement box and the lock toggle (which are kept), with
// a menu button of the Animate commands, a bar over the animation's steps
// and a button that puts the measurement controls back.
#include "apps/geometry/GeometryAnimationArt.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"
#include "toolkit/widgets/QDToolbarScroll.h"

namespace geometry_animation_bar {

// Each entry holds a picture, a command number and a name; the null entry ends the table.
const QDMultiButtonDescription kAnimate[] = {
    {&gbGeomAnimeAdd, 2009, "AnimeAdd"},         {&gbGeomAnimeReplace, 2013, "AnimeReplace"},
    {&gbGeomAnimeTrace, 2124, "AnimeTrace"},     {&gbGeomAnimeGo, 2010, "AnimeGo"},
    {&gbGeomAnimeGoCycle, 2011, "AnimeGoCycle"}, {&gbGeomAnimeGoToAndFro, 2012, "AnimeGoToAndFro"},
    {&gbGeomAnimeStop, 2014, "AnimeStop"},       {nullptr, 0, nullptr},
};

// Takes the control out of its parent without deleting it, so it can be put back later. Null and
// parentless controls are left alone.
void Detach(KitThing* t) {
    if (t && t->parent) t->parent->Remove(t, 0);
}

// The control leaves its parent before it is deleted, so the parent keeps no pointer to it. The
// caller's own pointer becomes null, and passing a null one does no harm.
template <class T>
void Discard(T*& t) {
    Detach(t);
    delete t;
    t = nullptr;
}

// The area is marked for repainting in either case, but the panel draws itself only while it has a
// parent.
void RedrawPanel(KitThing* panel) {
    if (!panel) return;
    if (KitScreen* s = KitThing::Screen()) s->Invalidate(panel->fullRect);
    if (panel->parent) panel->Redraw();
}

// Where the bar stands for a step: mirrored while the run goes backwards.
short BarValue(animation& a) {
    int value = a.get_position();
    if (value < 0) value = 0;
    if (value > a.get_steps()) value = a.get_steps();
    // At position 30 of 100 steps, a backward run puts the bar at 70. UpdateAnimationFromSlider
    // does the reverse, and the two must stay in step.
    if (a.direction == -1) value = a.get_steps() - value;
    return static_cast<short>(value);
}

} // namespace geometry_animation_bar

using geometry_animation_bar::Detach;
using geometry_animation_bar::Discard;

// Swaps the measurement controls for the animation controls. The box and the lock are only
// detached, so RemoveAnimationUI can put the same objects back, while the animation controls are
// built anew on each showing.
void GeometryModuleWindow::AddAnimationUI() {
    if (animationUIShown) return;
    if (measurementBox) measurementBox->expression_mode = 0;
    RemoveMeasurementButtons();
    animationUIShown = true;
    SetMeasureSelectButton(nullptr);
    auto* panel = dynamic_cast<QDTabbedWindow*>(uiWindow);
    QDTabbedPanel* pane = panel ? panel->firstPane : nullptr;
    // The controls take the box's and the lock's room, beside the
    // geometry mode button.
    const short left = measurementBox ? measurementBox->fullRect.left : (pane ? pane->fullRect.left : 0);
    const short top = pane ? pane->fullRect.top : 0;
    // With no lock button to measure from, the controls get a width of 298 pixels. The menu button
    // then spans left to left + 44, the close button left + 257 to left + 298, and the bar fills
    // the room between, 2 pixels clear of each.
    const short right = lockButton ? lockButton->fullRect.right : static_cast<short>(left + 298);
    Detach(measurementBox);
    Detach(lockButton);
    // Controls kept from an earlier showing are deleted, so the new ones fit the present room and
    // the document's present step count.
    Discard(animationButton);
    Discard(animationMenuButton);
    Discard(animationCloseButton);
    Discard(animationBar);
    if (!pane) return;

    KitRect menuAt(left, top, static_cast<short>(left + 44), static_cast<short>(top + 36));
    animationMenuButton = new QDDropDownButton(menuAt, geometry_animation_bar::kAnimate, 2, 1, 1, 0x8000);
    KitRect closeAt(static_cast<short>(right - 41), top, right, static_cast<short>(top + 36));
    animationCloseButton = new KitBitmapButton(closeAt, &gbGeomAnimeClose, CmdAnimationUI, 0x8000,
                                               KitBitmapButton::TypeToolbarButton, 0);
    animationCloseButton->RemoveStatus(64);
    GeometryDocument* d = Document();
    // The bar runs from 0 to the number of steps; without a document both ends are 0.
    KitScrollInfo info{0, static_cast<short>(d ? d->anim.get_steps() : 0),
                       static_cast<short>(d ? d->anim.get_position() : 0), 1, 1};
    // A position below zero would lie outside the bar's range.
    if (info.current < 0) info.current = 0;
    const KitRect barAt(static_cast<short>(menuAt.right + 2), static_cast<short>(menuAt.top + 2),
                        static_cast<short>(closeAt.left - 2), static_cast<short>(menuAt.top + 33));
    animationBar = new QDToolbarScroll(barAt, &info, CmdAnimationBar);
    pane->Add(animationMenuButton, 0);
    pane->Add(animationBar, 0);
    pane->Add(animationCloseButton, 0);
    panel->ActivateFirstPane();
    geometry_animation_bar::RedrawPanel(panel);
}

// Does nothing unless the animation controls are shown and the toolbar has a pane to take the old
// ones back.
void GeometryModuleWindow::RemoveAnimationUI() {
    auto* panel = dynamic_cast<QDTabbedWindow*>(uiWindow);
    QDTabbedPanel* pane = panel ? panel->firstPane : nullptr;
    if (!pane || !animationUIShown) return;
    // The controls stay the window's for the next time.
    Detach(animationMenuButton);
    Detach(animationBar);
    Detach(animationCloseButton);
    // These are the objects AddAnimationUI detached, so they return with whatever state they had.
    if (measurementBox) pane->Add(measurementBox, 0);
    if (lockButton) pane->Add(lockButton, 0);
    panel->ActivateFirstPane();
    animationUIShown = false;
    ModifyUIForAnimation();
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    geometry_animation_bar::RedrawPanel(panel);
}

// Resets range and position together, since adding or removing animations may change the step
// count. Without the controls on show it does nothing.
void GeometryModuleWindow::UpdateSliderFromAnimation() {
    GeometryDocument* d = Document();
    if (!d || !animationUIShown || !animationBar || !animationBar->scroll) return;
    KitScrollInfo info{0, static_cast<short>(d->anim.get_steps()), geometry_animation_bar::BarValue(d->anim), 1, 1};
    animationBar->scroll->Reset(&info);
    // A bar that has been put away is updated but not drawn.
    if (animationBar->parent) animationBar->Draw();
}

// The other direction: the user has moved the bar and the drawing follows.
void GeometryModuleWindow::UpdateAnimationFromSlider() {
    GeometryDocument* d = Document();
    if (!d || !animationBar || !animationBar->scroll) return;
    const KitScrollInfo& info = animationBar->scroll->info;
    // Undoes the mirroring of BarValue: with a maximum of 100, a bar at 70 in a backward run means
    // step 30.
    const int step = d->anim.direction == -1 ? info.maximum - info.current : info.current;
    d->anim.set_position(step);
    // Setting the position moves only the animation; the constraints have to be solved before the
    // change is announced and drawn, or dependent objects would show their old places.
    d->engine.resolve_constraints();
    d->OnChangedData(this);
    FullRedraw();
}

void GeometryModuleWindow::DeleteAnimationControls() {
    // Those in the toolbar go with it; those put away are the window's.
    auto drop = [](auto*& t) {
        // While the animation controls are shown, the box and the lock have no parent and are
        // deleted here; at other times it is the animation controls that were put away. Deleting
        // one that still has a parent would free it twice.
        if (t && !t->parent) delete t;
        t = nullptr;
    };
    drop(animationMenuButton);
    drop(animationBar);
    drop(animationCloseButton);
    drop(measurementBox);
    drop(lockButton);
    animationUIShown = false;
}
