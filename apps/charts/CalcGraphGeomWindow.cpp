/*
 * Changes the visible part of a chart and turns pen events into selections, moves and drops. Key
 * and button zooms pass through ZoomAndTest, which checks a region before it touches the graph;
 * panning sets domain and range directly, and both end in AdjustOutDomainRange and a redraw. The
 * pen modes keep only the state of one gesture and leave the picking, moving and drawing to their
 * owner. A pen-down in select mode may hand the same event to a drag or trace mode, and the drag
 * mode returns to a select mode when the pen comes up or leaves.
 */
#include "apps/charts/CalcGraphGeomWindow.h"

#include <cstdlib>

#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphModuleWindow.h"
#include "apps/charts/CalcGraphPointerTarget.h"
#include "apps/charts/ChartAngleUnit.h"
#include "apps/graphics/GeoViewWindowHooks.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

SCReal AreaInt(int n) { return plane::Int(n); }

// The narrowest and widest view of any chart, and of a pie.
SCReal Narrowest() { return SCReal(plane::kMillionth); }
SCReal Widest() { return AreaInt(1000000); }
SCReal PieNarrowest() { return SCReal(plane::kHundredth); }
SCReal PieWidest() { return AreaInt(100); }

} // namespace

// ---- the drawing area --------------------------------------------------------------------

unsigned short CalcGraphGeomWindow::Message(const KitMessage& m) {
    // The named object lives until the base class has finished with the message; an unnamed
    // temporary would be gone before the handling starts.
    const ChartAngleUnit angles;
    return GeomWindow::Message(m);
}

int CalcGraphGeomWindow::OnKeyEvent(SCEvent& e) {
    if (e.code == 45) {
        OnZoomOut();
        return 1;
    }
    if (e.code == 43) {
        OnZoomIn();
        return 1;
    }
    return GeomWindow::OnKeyEvent(e);
}

// The centre of the view stays in place. Zooming in moves each edge inwards by a quarter of the
// span and halves it, zooming out moves each edge outwards by half and doubles it, so one undoes
// the other: 0 .. 8 becomes 2 .. 6 and then 0 .. 8 again.
void CalcGraphGeomWindow::ZoomBy(bool in) {
    if (!worldWindow || !graph) return;
    CalcBusyDispON();
    const s_region& v = worldWindow->world;
    const SCReal f = in ? SCReal(plane::kQuarter) : SCReal(plane::kHalf);
    const SCReal dx = (v.xmax - v.xmin) * f, dy = (v.ymax - v.ymin) * f;
    s_region r = in ? s_region(v.xmin + dx, v.ymin + dy, v.xmax - dx, v.ymax - dy)
                    : s_region(v.xmin - dx, v.ymin - dy, v.xmax + dx, v.ymax + dy);
    // Zoom drops the result of the limit test, so a step beyond the limits leaves the view as it
    // is without a message.
    Zoom(r);
}

void CalcGraphGeomWindow::OnZoomIn() { ZoomBy(true); }

void CalcGraphGeomWindow::OnZoomOut() { ZoomBy(false); }

void CalcGraphGeomWindow::Zoom(s_region region) { ZoomAndTest(region); }

bool CalcGraphGeomWindow::ZoomAndTest(s_region region) {
    if (!graph) return false;
    const SCReal w = region.xmax - region.xmin, h = region.ymax - region.ymin;
    // A region with its edges swapped has a negative span and fails here too. These limits are
    // exclusive, while a pie's own limits below accept a span that lies exactly on them. Nothing
    // in the graph has changed yet when false is returned.
    if (!(w > Narrowest()) || !(h > Narrowest()) || !(w < Widest()) || !(h < Widest())) return false;
    auto* chart = dynamic_cast<CalcGraph*>(graph);
    if (chart && chart->Type() == CalcGraph::TypePie)
        if (w < PieNarrowest() || w > PieWidest() || h < PieNarrowest() || h > PieWidest()) return false;
    CalcBusyDispON();
    graph->domain = SWInterval(region.xmin, region.xmax);
    graph->AutoGridIntervals();
    graph->range = SWInterval(region.ymin, region.ymax);
    graph->AutoGridIntervals();
    // Domain and range must both be set by now, since the adjustment compares their spans. With
    // false it changes only the range, so the x span that was asked for is kept and the y span may
    // differ on a chart with equal scales.
    AdjustOutDomainRange(false);
    FullRedraw();
    return true;
}

void CalcGraphGeomWindow::Pan(QDPoint delta) {
    if (!graph || !worldWindow) return;
    CalcBusyDispON();
    QDRect r(clientRect);
    QDRectTranslate(&r, delta);
    // The client rectangle is moved on the screen and then converted with the current mapping, so
    // the new view is the part of the plane that lies under the moved rectangle.
    const s_region v = worldWindow->ScreenToWorld(r);
    graph->domain = SWInterval(v.xmin, v.xmax);
    graph->AutoGridIntervals();
    graph->range = SWInterval(v.ymin, v.ymax);
    graph->AutoGridIntervals();
    AdjustOutDomainRange(false);
    FullRedraw();
}

// Scales are equal when the ratio of the y span to the x span matches that of the window's height
// to its width. One of the two spans is multiplied to reach this.
void CalcGraphGeomWindow::AdjustOutDomainRange(bool mayWidenX) {
    // Only a chart that keeps equal scales (a pie) is adjusted.
    if (!graph || !worldWindow || !graph->Flag(Graph::equalScales)) return;
    // The rectangle includes its last row and column, hence the + 1.
    const SCReal p = AreaInt(clientRect.bottom - clientRect.top + 1) / AreaInt(clientRect.right - clientRect.left + 1);
    const SCReal r = (graph->range.hi - graph->range.lo) / (graph->domain.hi - graph->domain.lo);
    // An empty domain gives no finite ratio, and an empty range gives 0, by which the line below
    // would divide. Either way the view stays as it is.
    if (!p.IsFinite() || !r.IsFinite() || !(r > SCReal(obcd{}))) return;
    // Example: a window 100 high and 200 wide has p = 0.5, and spans of 10 by 10 have r = 1.
    // Widening x doubles the domain's span to 20; otherwise the range's span is halved to 5.
    if (mayWidenX && p < r) graph->domain = graph->domain * (r / p);
    else graph->range = graph->range * (p / r);
    graph->AutoGridIntervals();
}

// ---- view window -------------------------------------------------------------------------

namespace {

constexpr int kViewWindowHeading = 1512, kViewWindowErrorTitle = 340, kInvalidViewWindow = 359;

} // namespace

bool CalcGraphModuleWindow::OnViewWindow(SCReal& xMin, SCReal& xMax, SCReal& yMin, SCReal& yMax) {
    CalcGraph* chart = Chart();
    if (!chart) return false;
    // The user sees and types the sheet's own values.
    chart->UnshiftDomainRange(xMin, xMax, yMin, yMax);
    // On any other result the four values stay unshifted, so the caller must not use them after
    // false.
    if (geoViewWindowHooks().run(kViewWindowHeading, &xMin, &xMax, &yMin, &yMax) != 1002) return false;
    chart->ShiftDomainRange(xMin, xMax, yMin, yMax);
    return true;
}

void CalcGraphModuleWindow::OnViewWindow() {
    if (!geomWindow || !geomWindow->worldWindow || !Chart()) return;
    const s_region& v = geomWindow->worldWindow->world;
    SCReal xMin = v.xmin, xMax = v.xmax, yMin = v.ymin, yMax = v.ymax;
    // Asks again until a region is accepted or the dialog is given up. The rejected values stay in
    // the four locals, so the user corrects the last entry instead of starting over. The document
    // is updated only after the view has taken the region.
    while (OnViewWindow(xMin, xMax, yMin, yMax)) {
        if (geomWindow->ZoomAndTest(s_region(xMin, yMin, xMax, yMax))) {
            UpdateDocumentFromWindow();
            return;
        }
        ErrorWindow(GetLangText(kViewWindowErrorTitle), GetLangText(kInvalidViewWindow), true);
    }
}

// ---- select mode -------------------------------------------------------------------------

void CalcGraphSelectMode::DrawBox() {
    if (owner) owner->DrawDragBox(box);
}

SCWMode* CalcGraphSelectMode::NewDragMode(const QDRect& b, unsigned short directions) {
    return new CalcGraphDragMode(owner, b, directions);
}

void CalcGraphSelectMode::StartDragOn(SCEvent& e) {
    auto* view = dynamic_cast<SCWindowWithPMode*>(window);
    if (!view) return;
    box = owner->GetSelectionRect();
    SCWMode* drag = NewDragMode(box, owner->GetDragDirections());
    boxShown = 1;
    DrawBox();
    // The box is already on the screen and the drag mode has a copy of it, which it needs for
    // removing the box later. From here on only locals are used, because drag takes the place of
    // this mode.
    view->SetMode(drag);
    // The drag mode must see this pen-down itself: it sets its pressed flag and start point there
    // and ignores moves and releases without them.
    drag->OnLButtonDownEvent(e);
}

void CalcGraphSelectMode::OnLButtonDownEvent(SCEvent& e) {
    // A mode made with the pen already down starts as pressed, so another pen-down before the
    // release does nothing.
    if (pressed || !owner) return;
    owner->SetPointerStatus(QDString());
    pressed = true;
    lastPoint = e.point;
    if (SCWMode* trace = owner->PenTraceMode()) {
        // Trace mode takes the pen from here on.
        if (auto* view = dynamic_cast<SCWindowWithPMode*>(window)) {
            view->SetMode(trace);
            // The event is sent through the view again so that the trace mode receives the
            // pen-down that started it.
            view->ProcessEvent(e);
        }
        return;
    }
    owner->OfferDragSource();
    if (owner->HighlightSelectEntity(e.point, false)) StartDragOn(e);
}

void CalcGraphSelectMode::OnMouseMoveEvent(SCEvent& e) {
    if (!pressed || !owner) return;
    // A tremor of one pixel is no movement.
    if (std::abs(e.point.x - lastPoint.x) < 2 && std::abs(e.point.y - lastPoint.y) < 2) return;
    // Ignored moves leave lastPoint alone, so slow drift adds up: from x = 10 a move to 11 is
    // skipped, but 12 is two pixels away and counts.
    lastPoint = e.point;
    owner->HighlightSelectEntity(e.point, false);
}

void CalcGraphSelectMode::OnLButtonUpEvent(SCEvent& e) {
    if (!pressed || !owner) return;
    pressed = false;
    // The picks made while the pen is down pass false; this final one passes true.
    owner->HighlightSelectEntity(e.point, true);
    owner->UpdateStatusFromSelection(false);
}

// Leaving the view ends the selection as a release would. It clears pressed, so the real release
// that comes later does nothing.
void CalcGraphSelectMode::OnMouseExitEvent(SCEvent& e) { OnLButtonUpEvent(e); }

void CalcGraphSelectMode::OnGetDragObject(QDDragAndDropObject* drop) {
    if (owner && pressed && owner->IsDragSource()) owner->GetSelection(drop);
}

// ---- drag mode ---------------------------------------------------------------------------

CalcGraphDragMode::CalcGraphDragMode(CalcGraphPointerTarget* w, const QDRect& b, unsigned short d)
    : owner(w), box(b), directions(d) {}

void CalcGraphDragMode::DrawBox() {
    if (owner) owner->DrawDragBox(box);
}

SCWMode* CalcGraphDragMode::ResumedSelectMode() { return new CalcGraphSelectMode(owner, true); }

void CalcGraphDragMode::OnLButtonDownEvent(SCEvent& e) {
    pressed = true;
    startPoint = lastPoint = e.point;
    if (owner) owner->UpdateStatusOnMove(0, 0);
}

void CalcGraphDragMode::OnMouseMoveEvent(SCEvent& e) {
    if (!pressed || !owner) return;
    currentPoint = e.point;
    // An axis whose bit is clear contributes 0, so the box slides along the permitted axis only.
    const int dx = (directions & 1) ? currentPoint.x - lastPoint.x : 0;
    const int dy = (directions & 2) ? currentPoint.y - lastPoint.y : 0;
    if (dx || dy) {
        // Drawing the box a second time at the same place removes it. Each move therefore draws at
        // the old place, shifts the box and draws at the new one; a missing or extra call would
        // leave a stray box.
        DrawBox();
        QDRectTranslate(&box, QDPoint(static_cast<short>(dx), static_cast<short>(dy)));
        DrawBox();
        lastPoint = currentPoint;
    }
    owner->UpdateStatusOnMove(currentPoint.x - startPoint.x, currentPoint.y - startPoint.y);
}

void CalcGraphDragMode::OnLButtonUpEvent(SCEvent& e) {
    if (!pressed || !owner) return;
    pressed = false;
    DrawBox();
    currentPoint = e.point;
    // The window replaces this mode below.
    CalcGraphPointerTarget* w = owner;
    if (currentPoint.x == startPoint.x && currentPoint.y == startPoint.y) {
        // A tap selects; it changes no value.
        w->HighlightSelectEntity(e.point, true);
    } else {
        // The offset runs from the pen-down point, not from the last move. A pen that moved only
        // along a barred axis is still no tap and asks for a move by 0, 0.
        const int dx = (directions & 1) ? currentPoint.x - startPoint.x : 0;
        const int dy = (directions & 2) ? currentPoint.y - startPoint.y : 0;
        w->MoveSelectedEntities(dx, dy);
    }
    w->UpdateStatusFromSelection(false);
    w->SetSelectMode(true);
}

void CalcGraphDragMode::OnMouseExitEvent(SCEvent&) {
    // The box may be removed only once, since another draw would bring it back; leftWindow stops a
    // repeated exit from doing so.
    if (!pressed || leftWindow || !owner) return;
    DrawBox();
    // The release that follows ends a selection, not a move.
    if (auto* view = dynamic_cast<SCWindowWithPMode*>(window)) view->SetMode(ResumedSelectMode());
    leftWindow = true;
    owner->UpdateStatusFromSelection(false);
}

// ---- waiting for a drop ------------------------------------------------------------------

void CalcGraphWaitForDropMode::OnMouseEnterEvent(SCEvent&) {
    // Inverting the screen twice restores it, so highlighted records whether one inversion is
    // outstanding. It must change together with each InvertScreen call.
    if (highlighted || !owner || !owner->HaveDrop()) return;
    owner->InvertScreen();
    highlighted = true;
}

void CalcGraphWaitForDropMode::OnMouseExitEvent(SCEvent&) {
    if (highlighted && owner) owner->InvertScreen();
    highlighted = false;
    // Forgetting the pen-down here means that a pen which leaves and comes back before its release
    // counts as a drop.
    pressed = 0;
}

void CalcGraphWaitForDropMode::OnLButtonDownEvent(SCEvent&) { pressed = 1; }

void CalcGraphWaitForDropMode::OnLButtonUpEvent(SCEvent& e) {
    // A tap inside the window is no drop.
    if (pressed) {
        pressed = 0;
        return;
    }
    // The inversion is undone before the drop is carried out. DoDrop is called whether or not the
    // window was highlighted.
    if (highlighted && owner) owner->InvertScreen();
    highlighted = false;
    if (owner) owner->DoDrop(e.point);
}
