// The geometry window's operations on the whole view and the whole
// drawing: zooming in and out (taken back when the drawing would leave the
// screen's coordinate range), the view-window command, the order in which
// objects are drawn, and the preparation before a special figure.
#include <algorithm>
#include <vector>

#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry/PolygonGeometrySelection.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDWindow.h"

// The dialog runner is held in a function-local static and handed out by reference, so a caller
// installs it by assigning to the result. Until then it is null, which OnViewWindow treats like a
// dialog that was not confirmed.
GeometryViewWindowRun& geometryViewWindowRun() {
    static GeometryViewWindowRun run = nullptr;
    return run;
}

// Null when there is no view, and also when the view's graph is null or of another kind.
GeometryView* GeometryModuleWindow::ViewGraph() const {
    return view ? dynamic_cast<GeometryView*>(view->graph) : nullptr;
}

using geometry_window::ScreenDrawing;

namespace geometry_view {

// Reads and clears the view's overflow mark.
bool TakeOverflow(GeomWindow* view) {
    // Reading clears the mark, so an answer covers just what was drawn since the last call, and a
    // second call in a row gives false.
    if (!view || !view->worldWindow) return false;
    const bool set = view->worldWindow->overflow != 0;
    view->worldWindow->overflow = 0;
    return set;
}

} // namespace geometry_view

void GeometryModuleWindow::OnZoomIn() {
    ClearStatusBar();
    CalcBusyDispON();
    {
        ScreenDrawing drawing(this);
        SaveStateForUndo();
        if (view) view->OnZoomFactor(-1);
        CalcBusyDispON();
        // A drawing pushed out of the screen's coordinates takes the zoom
        // back.
        if (geometry_view::TakeOverflow(view)) {
            if (view) view->OnZoomFactor(1);
        } else {
            KeepViewRegion();
        }
        ReturnToSelection();
    }
}

void GeometryModuleWindow::OnZoomOut() {
    ClearStatusBar();
    CalcBusyDispON();
    // A mark left by an earlier operation would otherwise pass for an overflow of this zoom and
    // cost an extra step out.
    geometry_view::TakeOverflow(view);
    {
        ScreenDrawing drawing(this);
        if (view) {
            view->OnZoomFactor(1);
            // Out until the drawing fits, and never forever.
            for (int steps = 1; steps < kZoomOutSteps && geometry_view::TakeOverflow(view); ++steps)
                view->OnZoomFactor(1);
        }
    }
    CalcBusyDispON();
    KeepViewRegion();
    ReturnToSelection();
}

void GeometryModuleWindow::OnViewWindow() {
    if (!view || !view->worldWindow || !view->graph) return;
    // The mapping is adjusted before the range is read, so the dialog starts from the adjusted
    // range and a zoom taken back returns to it.
    view->graph->AdjustMapping(*view->worldWindow);
    const s_region old = view->worldWindow->world;
    CalcBusyDispON();
    SCReal xmin = old.xmin, xmax = old.xmax;
    SCReal yc = (old.ymax + old.ymin) / plane::Int(2);
    // Copies of the values as shown. ApplyViewWindow compares the answer with them to tell an
    // unchanged dialog from an edited one.
    const SCReal shownXmin = xmin, shownXmax = xmax, shownYc = yc;
    GeometryViewWindowRun run = geometryViewWindowRun();
    dialogOpen = true;
    const unsigned short answer = run ? run(9, xmin, xmax, yc) : 0;
    dialogOpen = false;
    // Any answer but 1002 leaves the view alone, including the 0 used when no runner is installed.
    if (answer != 1002) return;
    CalcBusyDispON();
    ApplyViewWindow(old, xmin, xmax, yc, shownXmin, shownXmax, shownYc);
}

void GeometryModuleWindow::ApplyViewWindow(const s_region& old, SCReal xmin, SCReal xmax, const SCReal& yc,
                                           const SCReal& shownXmin, const SCReal& shownXmax, const SCReal& shownYc) {
    if (!view || !view->worldWindow) return;
    // Limits typed in reverse are accepted. Unswapped they would make the half height negative and
    // turn the region upside down.
    if (xmin > xmax) std::swap(xmin, xmax);
    if (xmin == shownXmin && xmax == shownXmax && yc == shownYc) return;
    // The view keeps its shape: the y range grows with the x range.
    const SCReal h = (xmax - xmin) / (old.xmax - old.xmin) * (old.ymax - old.ymin) / plane::Int(2);
    // Cleared before the zoom, so that the mark taken afterwards speaks of this zoom alone.
    view->worldWindow->overflow = 0;
    ScreenDrawing drawing(this);
    CalcBusyDispON();
    // With an old range of -5 to 5 by -3 to 3 and a new x range of -10 to 10, the half height is
    // 20 / 10 * 6 / 2 = 6, so around a centre of 0 the y range becomes -6 to 6.
    view->Zoom(s_region(xmin, yc - h, xmax, yc + h));
    CalcBusyDispON();
    const bool overflow = geometry_view::TakeOverflow(view);
    // The standard range is kept even when the drawing overflows in it.
    if (overflow && !(xmin == -plane::Int(5) && xmax == plane::Int(5))) view->Zoom(old);
}

// ---- drawing order

void GeometryModuleWindow::LineShift(bool toFront) {
    GeometryDocument* d = Document();
    if (!d) return;
    gob_list& list = d->engine.display_list;
    // The objects are gathered first and moved afterwards, because the moves below change the list
    // that this loop walks.
    std::vector<gobject*> moved;
    for (gobject* o : list.live())
        if (o->selected()) moved.push_back(o);
    if (moved.empty()) return;
    // Objects sent to the back go to the head one by one, which turns their order round. Reversing
    // first cancels that: for A, B the head receives B, then A, and the list again reads A, B.
    if (!toFront) std::reverse(moved.begin(), moved.end());
    // A polygon selection brings the drawing's own polygon along.
    GeometrySelection* s = CurrentSelection();
    if (s && s->type() == 6) {
        // The polygon is erased before it is placed, so it is not moved twice. Added last at the
        // end, or first at the head, it comes after the other moved objects in the list either
        // way.
        if (gpolygon* p = static_cast<PolygonGeometrySelection*>(s)->IsExplicit(&d->engine)) {
            std::erase(moved, static_cast<gobject*>(p));
            if (toFront) moved.push_back(p);
            else moved.insert(moved.begin(), p);
        }
    }
    d->SaveStateForUndo();
    for (gobject* o : moved) {
        // The holder lives to the end of the pass, beyond the add, so the object is still held
        // while it is in no list.
        SCGObject held = list.remove2(o, true);
        if (toFront) list.add(o);
        else list.add_to_head(o);
    }
}

void GeometryModuleWindow::ToSurface() {
    // Both refusals come before the state is saved, so a call that does nothing leaves the undo
    // state as it was.
    if (!QDWindow::MemoryCheck(17408, true, false) || !CurrentSelection()) return;
    SaveStateForUndo();
    ClearStatusBar();
    LineShift(true);
    FullRedraw();
    ActivateUndo();
}

void GeometryModuleWindow::ToBack() {
    if (!QDWindow::MemoryCheck(17408, true, false) || !CurrentSelection()) return;
    SaveStateForUndo();
    ClearStatusBar();
    LineShift(false);
    FullRedraw();
    ActivateUndo();
}

void GeometryModuleWindow::TextSurface() {
    GeometryDocument* d = Document();
    if (!d) return;
    gob_list& list = d->engine.display_list;
    std::vector<gobject*> texts;
    // Picks by type, whatever is selected. Hidden or non-existing text keeps its place, and the
    // texts that move keep their order among themselves.
    for (gobject* o : list.live()) {
        const int t = o->type();
        if ((t == gtype::kAnnotation || t == gtype::kExpression || t == gtype::kMeasurement ||
             t == gtype::kMathAnnotation) &&
            o->exists() && o->visible())
            texts.push_back(o);
    }
    if (texts.empty()) return;
    d->SaveStateForUndo();
    for (gobject* o : texts) {
        SCGObject held = list.remove2(o, true);
        list.add(o);
    }
}

void GeometryModuleWindow::AllText() {
    // Unlike ToSurface and ToBack, this needs no selection.
    if (!QDWindow::MemoryCheck(17408, true, false)) return;
    SaveStateForUndo();
    ClearStatusBar();
    TextSurface();
    FullRedraw();
    ActivateUndo();
}

void GeometryModuleWindow::CleanBeforeDraw() { PrepareDrawing(); }
