// The pen modes of the picture plot's graph view. Select picks a data
// point or curve and hands a pen-down on the picked one to drag, which
// moves the point's cells when the pen comes up elsewhere; plot writes
// each tap on the picture into the next row of the sheet; wait-for-drop
// takes what another window drags onto the graph.
#pragma once

#include "mathedit/windows/SCWMode.h"
#include "toolkit/kit/QDGeometry.h"

class PicturePlotGraphModuleWindow;

class PicturePlotGraphSelectMode : public SCWMode {
public:
    explicit PicturePlotGraphSelectMode(PicturePlotGraphModuleWindow* w, int pressedAlready = 0)
        : window(w), pressed(pressedAlready) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent&) override {}
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject* drop) override;
    SCWMode* Clone() override { return new PicturePlotGraphSelectMode(*this); }
    void DrawBox();

    PicturePlotGraphModuleWindow* window = nullptr;
    int pressed = 0;
    unsigned char boxShown = 0;
    QDRect box;
    QDPoint lastPoint;

protected:
    // A pen-down on the picked point or curve starts a drag.
    void StartDragOn(SCEvent& e);
};

class PicturePlotGraphPlotMode : public PicturePlotGraphSelectMode {
public:
    using PicturePlotGraphSelectMode::PicturePlotGraphSelectMode;

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new PicturePlotGraphPlotMode(*this); }
};

class PicturePlotGraphDragMode : public SCWMode {
public:
    PicturePlotGraphDragMode(PicturePlotGraphModuleWindow* w, const QDRect& box, unsigned short directions);

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseEnterEvent(SCEvent&) override {}
    void OnMouseExitEvent(SCEvent& e) override;
    void OnGetDragObject(QDDragAndDropObject*) override {}
    SCWMode* Clone() override { return new PicturePlotGraphDragMode(*this); }
    void DrawBox();

    PicturePlotGraphModuleWindow* window = nullptr;
    int pressed = 0;
    QDPoint startPoint, lastPoint, currentPoint;
    QDRect box;
    unsigned char exited = 0;
    // Bit 0: x may change, bit 1: y may change.
    unsigned short directions = 0;
};

class PicturePlotGraphWaitForDropMode : public SCWMode {
public:
    explicit PicturePlotGraphWaitForDropMode(PicturePlotGraphModuleWindow* w) : window(w) {}

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent&) override {}
    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new PicturePlotGraphWaitForDropMode(*this); }

    PicturePlotGraphModuleWindow* window = nullptr;
    int pressed = 0;
    unsigned char highlighted = 0;
};
