#include "apps/pictureplot/PicturePlotGraphModes.h"

#include <cstdlib>

#include "apps/pictureplot/PicturePlotGeomWindow.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "mathedit/windows/SCWindow.h"

namespace {

PicturePlotGeomWindow* ViewOf(SCWMode* mode) { return dynamic_cast<PicturePlotGeomWindow*>(mode->window); }

// The box's four edges, inverted: drawing it twice leaves nothing.
void InvertBox(SCWMode* mode, const QDRect& b) {
    SCWindow* view = mode->window;
    if (!view) return;
    view->DrawXOR(QDLine(QDPoint(b.left, b.top), QDPoint(b.right, b.top)), false);
    view->DrawXOR(QDLine(QDPoint(b.right, b.top), QDPoint(b.right, b.bottom)), false);
    view->DrawXOR(QDLine(QDPoint(b.left, b.bottom), QDPoint(b.right, b.bottom)), false);
    view->DrawXOR(QDLine(QDPoint(b.left, b.top), QDPoint(b.left, b.bottom)), false);
}

} // namespace

// ---- select ------------------------------------------------------------------------------

void PicturePlotGraphSelectMode::DrawBox() { InvertBox(this, box); }

void PicturePlotGraphSelectMode::StartDragOn(SCEvent& e) {
    PicturePlotGeomWindow* view = ViewOf(this);
    if (!view) return;
    box = window->GetSelectionRect();
    auto* drag = new PicturePlotGraphDragMode(window, box, window->GetDragDirections());
    boxShown = 1;
    DrawBox();
    view->nextMode = drag;
    drag->SetScreen(view);
    view->ProcessEvent(e);
}

void PicturePlotGraphSelectMode::OnLButtonDownEvent(SCEvent& e) {
    if (pressed || !window) return;
    window->SetPointerStatus(QDString());
    pressed = 1;
    lastPoint = e.point;
    if (window->traceOn) {
        // Trace mode takes the pen from here on.
        if (PicturePlotGeomWindow* view = ViewOf(this)) {
            PSCMode trace = window->traceMode;
            view->SetMode(trace.Get());
            view->ProcessEvent(e);
        }
        return;
    }
    window->SetDragObject();
    if (window->HighlightSelectEntity(e.point, false)) StartDragOn(e);
}

void PicturePlotGraphSelectMode::OnMouseMoveEvent(SCEvent& e) {
    if (!pressed || !window) return;
    // A tremor of one pixel is no movement.
    if (std::abs(e.point.x - lastPoint.x) < 2 && std::abs(e.point.y - lastPoint.y) < 2) return;
    lastPoint = e.point;
    window->HighlightSelectEntity(e.point, false);
}

void PicturePlotGraphSelectMode::OnLButtonUpEvent(SCEvent& e) {
    if (!pressed || !window) return;
    pressed = 0;
    window->HighlightSelectEntity(e.point, true);
    window->UpdateStatusFromSelection(false);
}

void PicturePlotGraphSelectMode::OnMouseExitEvent(SCEvent& e) { OnLButtonUpEvent(e); }

void PicturePlotGraphSelectMode::OnGetDragObject(QDDragAndDropObject* drop) {
    if (window && pressed && window->IsDragObject()) window->GetSelection(drop);
}

// ---- plot --------------------------------------------------------------------------------

void PicturePlotGraphPlotMode::OnLButtonDownEvent(SCEvent& e) {
    if (pressed || !window) return;
    window->SetPointerStatus(QDString());
    pressed = 1;
    window->SetDragObject();
    lastPoint = e.point;
    // The picked point can still be dragged; that ends plotting.
    if (window->HighlightSelectEntity(e.point, false)) StartDragOn(e);
}

void PicturePlotGraphPlotMode::OnLButtonUpEvent(SCEvent& e) {
    if (!pressed || !window) return;
    pressed = 0;
    window->HighlightPlotEntity(e.point, true);
}

// ---- drag --------------------------------------------------------------------------------

PicturePlotGraphDragMode::PicturePlotGraphDragMode(PicturePlotGraphModuleWindow* w, const QDRect& b,
                                                   unsigned short d)
    : window(w), box(b), directions(d) {}

void PicturePlotGraphDragMode::DrawBox() { InvertBox(this, box); }

void PicturePlotGraphDragMode::OnLButtonDownEvent(SCEvent& e) {
    pressed = 1;
    startPoint = lastPoint = e.point;
    if (window) window->UpdateStatusOnMove(0, 0);
}

void PicturePlotGraphDragMode::OnMouseMoveEvent(SCEvent& e) {
    if (!pressed || !window) return;
    currentPoint = e.point;
    const int dx = (directions & 1) ? currentPoint.x - lastPoint.x : 0;
    const int dy = (directions & 2) ? currentPoint.y - lastPoint.y : 0;
    if (dx || dy) {
        DrawBox();
        QDRectTranslate(&box, QDPoint(static_cast<short>(dx), static_cast<short>(dy)));
        DrawBox();
        lastPoint = currentPoint;
    }
    window->UpdateStatusOnMove(currentPoint.x - startPoint.x, currentPoint.y - startPoint.y);
}

void PicturePlotGraphDragMode::OnLButtonUpEvent(SCEvent& e) {
    if (!pressed || !window) return;
    pressed = 0;
    DrawBox();
    currentPoint = e.point;
    // The window may replace this mode below.
    PicturePlotGraphModuleWindow* w = window;
    if (currentPoint.x == startPoint.x && currentPoint.y == startPoint.y) {
        // A tap selects; it changes no value.
        w->HighlightSelectEntity(e.point, true);
    } else {
        w->MoveSelectedEntities(currentPoint.x - startPoint.x, currentPoint.y - startPoint.y);
    }
    w->UpdateStatusFromSelection(false);
    w->SetSelectMode(true);
}

void PicturePlotGraphDragMode::OnMouseExitEvent(SCEvent&) {
    if (!pressed || exited || !window) return;
    DrawBox();
    // The release that follows ends a selection, not a move.
    if (PicturePlotGeomWindow* view = ViewOf(this)) {
        auto* select = new PicturePlotGraphSelectMode(window, 1);
        select->SetScreen(view);
        view->nextMode = select;
    }
    exited = 1;
    window->UpdateStatusFromSelection(false);
}

// ---- waiting for a drop ------------------------------------------------------------------

void PicturePlotGraphWaitForDropMode::OnLButtonDownEvent(SCEvent&) { pressed = 1; }

void PicturePlotGraphWaitForDropMode::OnLButtonUpEvent(SCEvent& e) {
    // A tap inside the view is no drop.
    if (pressed) {
        pressed = 0;
        return;
    }
    if (highlighted && window) window->InvertScreen();
    highlighted = 0;
    pressed = 0;
    if (window) window->DoDrop(e.point);
}

void PicturePlotGraphWaitForDropMode::OnMouseEnterEvent(SCEvent&) {
    if (highlighted || !window || !window->HaveDrop()) return;
    window->InvertScreen();
    highlighted = 1;
}

void PicturePlotGraphWaitForDropMode::OnMouseExitEvent(SCEvent&) {
    if (highlighted && window) window->InvertScreen();
    highlighted = 0;
    pressed = 0;
}
