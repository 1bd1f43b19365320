// The chart window's drawing area and the pen modes of calculated graphs.
// The area zooms by fixed factors within limits (a pie keeps a narrower
// window), pans without limits and keeps equal scales for the charts that
// ask for them. The select mode picks a data point or curve and hands a
// pen-down on it to the drag mode, which moves the point's value (and so
// its cell) when the pen comes up elsewhere; the wait-for-drop mode takes
// what another window drags onto the graph.
#pragma once

#include "apps/graphics/GeomWindow.h"
#include "mathedit/windows/SCWMode.h"

class CalcGraphPointerTarget;

class CalcGraphGeomWindow : public GeomWindow {
public:
    explicit CalcGraphGeomWindow(const KitRect& rect) : GeomWindow(rect, 0, 1) {}

    unsigned short Message(const KitMessage& m) override;
    void Zoom(s_region region) override;
    using GeomWindow::Zoom;
    void AdjustOutDomainRange(bool mayWidenX) override;
    void Pan(QDPoint delta) override;
    int OnKeyEvent(SCEvent& e) override;

    // Applies the region when it lies within the zoom limits; false leaves
    // the view as it was.
    bool ZoomAndTest(s_region region);
    void OnZoomIn();
    void OnZoomOut();

private:
    void ZoomBy(bool in);
};

// The modes work for any window that answers CalcGraphPointerTarget; a
// window that wants its own kinds of mode derives from these and says
// which select and drag modes follow (NewDragMode, ResumedSelectMode).
class CalcGraphSelectMode : public SCWMode {
public:
    explicit CalcGraphSelectMode(CalcGraphPointerTarget* w, bool pressedAlready = false)
        : pressed(pressedAlready), owner(w) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent&) override {}
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* drop) override;
    SCWMode* Clone() override { return new CalcGraphSelectMode(*this); }
    void DrawBox();

    QDRect box;
    int boxShown = 0;
    bool pressed = false;
    CalcGraphPointerTarget* owner = nullptr;
    QDPoint lastPoint;

protected:
    // A pen-down on the picked point or curve: the drag mode takes over
    // with this event.
    void StartDragOn(SCEvent& e);
    virtual SCWMode* NewDragMode(const QDRect& box, unsigned short directions);
};

class CalcGraphDragMode : public SCWMode {
public:
    CalcGraphDragMode(CalcGraphPointerTarget* w, const QDRect& box, unsigned short directions);

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent&) override {}
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject*) override {}
    SCWMode* Clone() override { return new CalcGraphDragMode(*this); }
    void DrawBox();

    bool pressed = false;
    CalcGraphPointerTarget* owner = nullptr;
    QDPoint startPoint, lastPoint, currentPoint;
    QDRect box;
    bool leftWindow = false;
    // Bit 0: x may change, bit 1: y may change.
    unsigned short directions = 0;

protected:
    // The select mode, pen already down, that takes the pen once it has
    // left the view.
    virtual SCWMode* ResumedSelectMode();
};

class CalcGraphWaitForDropMode : public SCWMode {
public:
    explicit CalcGraphWaitForDropMode(CalcGraphPointerTarget* w) : owner(w) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent&) override {}
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new CalcGraphWaitForDropMode(*this); }

    CalcGraphPointerTarget* owner = nullptr;
    int pressed = 0;
    bool highlighted = false;
};
