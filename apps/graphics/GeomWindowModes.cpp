// The interaction modes of the zoomable graph window: a dragged box zooms,
// a drag pans, and a drag moves the trace point with its label.
#include <cstdlib>

#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/SCWorldWindow.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// Null when the mode has no window or one of another class, so callers test the result.
GeomWindow* Owner(SCWMode* m) { return dynamic_cast<GeomWindow*>(m->window); }

void NotifyViewChanged(GeomWindow* w) {
    if (w && w->parent)
        if (KitMessageQueue* q = KitThing::MessageQueue()) {
            KitMessage m(GeomWindow::MsgViewChanged, w->parent, w, 0);
            q->Push(&m);
        }
}

} // namespace

void GraphZoomBoxMode::OnLButtonUpEvent(SCEvent& e) {
    // Read before the base handler, which may end the drag and clear it.
    const bool was = dragging != 0;
    SCWRubberRectangleMode::OnLButtonUpEvent(e);
    GeomWindow* w = Owner(this);
    if (!was || !w)
        return;
    // Event points are relative to the client area; the mapping takes
    // screen points.
    QDRect r(start, end);
    QDRectTranslate(&r, QDPoint(w->clientRect.left, w->clientRect.top));
    // A box spanning fewer than 3 pixels either way counts as a click: from 10 to 12 is a span of
    // 2 and does not zoom.
    if (r.right - r.left < 3 || r.bottom - r.top < 3)
        return;
    CalcBusyDispON();
    w->Zoom(r);
    NotifyViewChanged(w);
}

int GraphZoomBoxMode::OnKeyEvent(SCEvent& e) {
    switch (e.code) {
    case 43:
    case 45:
    case 61:
    case 120: {
        SCEvent up = e;
        up.point = end;
        // Calls the base class's release by name, passing over the override above, so the drag
        // ends at its last point without zooming.
        SCWRubberRectangleMode::OnLButtonUpEvent(up);
        return 1;
    }
    default:
        return 0;
    }
}

void GraphPanMode::OnLButtonDownEvent(SCEvent& e) {
    lastPoint = e.point;
    dragging = 1;
}

void GraphPanMode::OnLButtonUpEvent(SCEvent&) { dragging = 0; }

void GraphPanMode::OnMouseMoveEvent(SCEvent& e) {
    if (!dragging)
        return;
    // Last point minus current point makes the picture follow the pen: a pen moving 5 pixels right
    // gives -5, and the view shifts to what lies on the left.
    const QDPoint d(static_cast<short>(lastPoint.x - e.point.x), static_cast<short>(lastPoint.y - e.point.y));
    // Too small a move returns without advancing lastPoint, so slow movement adds up until it
    // exceeds one pixel.
    if (std::abs(d.x) <= 1 && std::abs(d.y) <= 1)
        return;
    GeomWindow* w = Owner(this);
    if (!w)
        return;
    CalcBusyDispON();
    w->Pan(d);
    lastPoint = e.point;
    NotifyViewChanged(w);
}

// The copy carries the drag state, so it can go on with a drag under way.
SCWMode* GraphPanMode::Clone() {
    auto* copy = new GraphPanMode();
    copy->lastPoint = lastPoint;
    copy->dragging = dragging;
    return copy;
}

GraphAnnotateMode::~GraphAnnotateMode() { saved.Reset(); }

void GraphAnnotateMode::OnLButtonDownEvent(SCEvent& e) {
    GeomWindow* w = Owner(this);
    if (!w || !w->graph)
        return;
    // Redrawing with the trace off wipes the old point and label before the band starts. The flag
    // goes back on before the base handler and the last redraw, which show the point again.
    w->graph->SetFlag(Graph::traceShown, false);
    w->FullRedraw();
    w->graph->SetFlag(Graph::traceShown, true);
    SCWRubberBandMode::OnLButtonDownEvent(e);
    w->FullRedraw();
}

void GraphAnnotateMode::WriteOver() {
    GeomWindow* w = Owner(this);
    if (!w || !w->graph || !w->worldWindow)
        return;
    // The band's end is relative to the client area: the mapping takes a
    // screen point, so the trace point lands under the pen.
    const KitPoint at(static_cast<short>(end.x + w->clientRect.left), static_cast<short>(end.y + w->clientRect.top));
    w->graph->tracePoint = w->worldWindow->ScreenToWorld(at);
    w->graph->SetFlag(Graph::traceValid, true);
    // The point is adjusted before its rectangle is asked for, so the area saved is the one the
    // label will occupy.
    w->graph->AdjustTracePoint();
    KitRect r = w->graph->TracePointAnnotationRect(*w->worldWindow);
    // The pixels have to be saved before the label is drawn over them; RestoreOverwritten puts
    // them back.
    if (KitScreen* screen = KitThing::Screen())
        screen->Capture(&saved, r);
    w->InvalidateR(r);
    XOR();
    w->graph->DrawTracePoint(*w->worldWindow, 2);
}

void GraphAnnotateMode::XOR() {
    GeomWindow* w = Owner(this);
    KitScreen* screen = KitThing::Screen();
    if (!w || !w->graph || !w->worldWindow || !screen)
        return;
    screen->BeginDraw(w);
    w->graph->DrawTracePoint(*w->worldWindow, 3);
    screen->EndDraw();
}

void GraphAnnotateMode::RestoreOverwritten() {
    XOR();
    GeomWindow* w = Owner(this);
    // Without a valid capture, as before the first WriteOver, there is nothing to put back.
    if (KitScreen* screen = KitThing::Screen(); w && screen && saved.valid)
        screen->Restore(w, &saved, 0);
}
