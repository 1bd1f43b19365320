// The window's side of the drawing's animation: adding animations and
// traces, running them on the window's timer (once, repeating, to and fro)
// and stopping them with every point back at its start, the editor beside
// the window, and Clear All, which also forgets the geometry sliders.
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/EditAnimationWindow.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "cas/kernel/AlgebraSystem.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace geometry_animation {

constexpr int kTicks = 9;

} // namespace geometry_animation

// Makes an animation from the selected objects and adds it to the drawing, or puts it in place of
// the existing ones when replace is set.
void GeometryModuleWindow::AddAnimation(bool replace) {
    GeometryDocument* d = Document();
    if (!d) return;
    // A run in progress is stopped first, so the state saved for undo has the points at their
    // starting places and not somewhere along the way.
    StopAnimation();
    d->SaveStateForUndo();
    GeometrySelection* s = CurrentSelection();
    const s_region region =
        view && view->worldWindow ? view->worldWindow->world : s_region();
    // Null when there is no selection or none that can be animated; the drawing is then left as it
    // was, with only a status message.
    edge* run = s ? s->CreateAnimation(d, region) : nullptr;
    if (!run) {
        SetStatusMessage(1218);
        ModifyUIForAnimation();
        return;
    }
    // The old animations go only once the new one has been made, so an unsuitable selection does
    // not cost the user the existing ones.
    if (replace) {
        d->anim.remove_all_animations(&d->engine);
        d->OnChangedData(this);
    }
    // The engine needs the new edge before solving, as the result decides whether it can stay.
    d->engine.add_no_display(run);
    if (d->engine.resolve_constraints() != 0) {
        // The edge is not yet in the animation's list, so removing it from the engine is enough.
        d->engine.totally_delete_object(run);
        SetStatusMessage(1230);
        ModifyUIForAnimation();
        return;
    }
    d->anim.add(run);
    d->engine.resolve_constraints();
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    d->OnChangedData(this);
    SetStatusMessage(2212);
    FullRedraw();
    ModifyUIForAnimation();
}

void GeometryModuleWindow::AddTracePoints() {
    GeometryDocument* d = Document();
    if (!d) return;
    // Saved before the traces change, so that undo brings the previous ones back.
    d->SaveStateForUndo();
    // Taken first: each trace files its point plot at the list's head.
    std::vector<gpoint*> selected;
    gob_list_iterator it(&d->engine.object_list);
    while (gobject* o = it.next()) {
        auto* p = dynamic_cast<gpoint*>(o);
        // The exact type is tested as well as the class, which leaves out objects derived from
        // gpoint that report another type.
        if (p && o->type() == gtype::kPoint && o->selected()) selected.push_back(p);
    }
    int traced = 0;
    for (gpoint* p : selected) {
        // Old traces are cleared once, at the first selected point. With three points selected
        // they go before the first is added, and with none selected they stay.
        if (traced++ == 0) d->anim.remove_traces(&d->engine);
        d->anim.add_trace(p, &d->engine);
    }
    if (traced > 0) d->OnChangedData(this);
    else SetStatusMessage(1367);
}

void GeometryModuleWindow::StartAnimation(int style) {
    GeometryDocument* d = Document();
    if (!d) return;
    // Starting again during a run first brings the points back, so each run begins from the same
    // places.
    StopAnimation();
    d->SaveStateForUndo();
    // Without animations no timer is set and the selection stays.
    if (d->anim.animated().empty()) return;
    UnselectAll();
    ReturnToSelection();
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kAnimationTimer, geometry_animation::kTicks,
                                                          geometry_animation::kTicks);
    // StepAnimation and StopAnimation do nothing while this is false.
    animationRunning = true;
    d->anim.initialize(&d->engine);
    // The cast is unchecked, so callers must pass a value of animation_style.
    d->anim.style = static_cast<animation_style>(style);
    d->engine.resolve_constraints();
    FullRedraw();
}

// Advances the run by one step. The run ends by itself when increment reports no further step, or
// early when the user breaks it off.
void GeometryModuleWindow::StepAnimation() {
    GeometryDocument* d = Document();
    if (!d || !animationRunning) return;
    if (d->anim.increment()) {
        d->engine.resolve_constraints();
        FullRedraw();
    } else {
        // StopAnimation solves and redraws on its own, so this branch does neither.
        StopAnimation();
        ReturnToSelection();
    }
    // A run that has just ended above is not tested for a break.
    if (animationRunning && BreakCheck()) {
        cleanup_algebra_system();
        StopAnimation();
        ReturnToSelection();
        d->engine.resolve_constraints();
        FullRedraw();
    }
    d->OnChangedData(this);
    // Comes last, so after a stop the bar shows the restored position.
    UpdateSliderFromAnimation();
}

void GeometryModuleWindow::StopAnimation() {
    // This test lets callers stop without asking whether anything runs.
    if (!animationRunning) return;
    // Timer and flag are dealt with before the document is looked up, so ticking ends even without
    // one.
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kAnimationTimer);
    animationRunning = false;
    GeometryDocument* d = Document();
    if (!d) return;
    // Puts the points back at their start; the solving after it brings along what depends on them.
    d->anim.restore_initial_t();
    d->engine.resolve_constraints();
    FullRedraw();
    d->OnChangedData(this);
}

void GeometryModuleWindow::AddAnimationEditWindow() {
    GeometryDocument* d = Document();
    if (!d || !mainFrame) return;
    auto* editor = new EditAnimationWindow(mainFrame->AccompanyWindowRectangle(this), this, d, mainFrame);
    // The mark by which OnClear recognises the editor and closes it.
    editor->SetCompanion(true);
    mainFrame->AccompanyWindow(this, editor, 1);
}

void GeometryModuleWindow::OnClear() {
    GeometryDocument* d = Document();
    if (!d) return;
    // The animation holds pointers to objects in the engine, so it lets go of them before the
    // document is cleared.
    d->anim.clear_and_remove(&d->engine);
    ModifyUIForAnimation();
    d->Clear();
    if (mainFrame) {
        QDModuleWindow* other = mainFrame->OtherWindow(this);
        // Only a companion window is closed; an independent neighbour stays open.
        if (other && other->IsCompanion()) {
            mainFrame->CloseWindow(other);
            if (KitScreen* screen = Screen()) screen->Invalidate(mainFrame->fullRect);
            static_cast<KitThing*>(mainFrame)->Redraw();
        }
    }
    UnselectAll();
    CalcBusyDispON();
    FullRedraw();
    d->OnChangedData(this);
    ClearStatusBar();
    if (animationUIShown) RemoveAnimationUI();
    // The geometry sliders' records go with the drawing, present or not.
    char name[] = "SLD_GEO1";
    // Index 7 is the digit in the name, so the loop deletes SLD_GEO1 to SLD_GEO4.
    for (char digit = '1'; digit <= '4'; ++digit) {
        name[7] = digit;
        BMCSDeleteVariable(CONST_MCS_SYSTEM_FOLDER_NAME, name);
    }
}
