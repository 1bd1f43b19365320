// Pen-drag-a-shape modes: the shape follows the pen, drawn by exclusive
// or so that showing and removing it are the same drawing.
#pragma once

#include "mathedit/windows/SCWMode.h"

class SCWRubberBandMode : public SCWMode {
public:
    using SCWMode::SCWMode;
    SCWRubberBandMode(const SCWRubberBandMode&) = default;

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new SCWRubberBandMode(*this); }

    virtual void XOR() { DrawXOR(); }
    virtual void DrawXOR() {}
    virtual void WriteOver() { XOR(); }
    virtual void RestoreOverwritten() { XOR(); }

    QDPoint start;
    QDPoint end;
    unsigned char dragging = 0;
};

class SCWRubberRectangleMode : public SCWRubberBandMode {
public:
    using SCWRubberBandMode::SCWRubberBandMode;
    SCWRubberRectangleMode(const SCWRubberRectangleMode&) = default;

    void DrawXOR() override;
    SCWMode* Clone() override { return new SCWRubberRectangleMode(*this); }
};
