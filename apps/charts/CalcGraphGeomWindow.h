// The chart window's drawing area and its pointer modes. The area zooms by
// fixed factors within limits (a pie keeps a narrower window), pans without
// limits and keeps equal scales for the charts that ask for them. The
// select mode picks a data point or curve and hands a pen-down on it to the
// drag mode, which moves the point's value (and so its cell) when the pen
// comes up elsewhere; the wait-for-drop mode takes what another window
// drags onto the chart.
#pragma once

#include "apps/graphics/GeomWindow.h"
#include "mathedit/windows/SCWMode.h"

class CalcGraphModuleWindow;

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

class CalcGraphSelectMode : public SCWMode {
public:
    explicit CalcGraphSelectMode(CalcGraphModuleWindow* w, bool pressedAlready = false)
        : pressed(pressedAlready), window(w) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* drop) override;
    SCWMode* Clone() override { return new CalcGraphSelectMode(*this); }

    QDRect box;
    int boxShown = 0;
    bool pressed = false;
    CalcGraphModuleWindow* window = nullptr;
    QDPoint lastPoint;
};

class CalcGraphDragMode : public SCWMode {
public:
    CalcGraphDragMode(CalcGraphModuleWindow* w, const KitRect& box, unsigned short directions);

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new CalcGraphDragMode(*this); }
    void DrawBox();

    bool pressed = false;
    CalcGraphModuleWindow* window = nullptr;
    QDPoint startPoint, lastPoint, currentPoint;
    QDRect box;
    bool leftWindow = false;
    unsigned short directions = 0;
};

class CalcGraphWaitForDropMode : public SCWMode {
public:
    explicit CalcGraphWaitForDropMode(CalcGraphModuleWindow* w) : window(w) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new CalcGraphWaitForDropMode(*this); }

    CalcGraphModuleWindow* window = nullptr;
    int pressed = 0;
    bool highlighted = false;
};
