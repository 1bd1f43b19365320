// Interaction modes of the older drawing windows: plain objects owned by
// exactly one holder (a window or a saved state), with no count; whoever
// needs a second copy clones one.
#pragma once

#include "toolkit/kit/QDGeometry.h"

class SCWindow;
struct SCEvent;
class QDDragAndDropObject;

class SCMode {
public:
    SCMode() = default;
    explicit SCMode(SCWindow* w) : screen(w) {}
    SCMode(const SCMode&) = default;
    SCMode& operator=(const SCMode&) = delete;

    virtual int Id() { return 0; }
    virtual SCWindow* GetScreen() { return screen; }
    virtual void SetScreen(SCWindow* w) { screen = w; }
    virtual void OnLButtonDownEvent(SCEvent&) {}
    virtual void OnLButtonUpEvent(SCEvent&) {}
    virtual void OnMouseMoveEvent(SCEvent&) {}
    virtual void OnMouseEnterEvent(SCEvent&) {}
    virtual void OnMouseExitEvent(SCEvent&) {}
    virtual void OnGetDragObject(QDDragAndDropObject*) {}
    virtual int OnKeyEvent(SCEvent&) { return 0; }
    virtual int OnExtendedKeyEvent(SCEvent&) { return 0; }
    virtual int Persistant() { return 0; }
    virtual ~SCMode() = default;
    virtual void LosingFocus() {}
    // A new mode of the same kind and contents, owned by the caller.
    virtual SCMode* Clone() = 0;

    SCWindow* screen = nullptr;
};

// A line dragged out with the pen, shown by XOR (drawn by the derived kinds).
class SCRubberBandMode : public SCMode {
public:
    using SCMode::SCMode;
    SCRubberBandMode(const SCRubberBandMode&) = default;

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    SCMode* Clone() override { return new SCRubberBandMode(*this); }

    virtual void XOR() { DrawXOR(); }
    virtual void DrawXOR() {}
    virtual void WriteOver() { XOR(); }
    virtual void RestoreOverwritten() { XOR(); }

    QDPoint start;
    QDPoint end;
    unsigned char dragging = 0;
};

class SCRubberRectangleMode : public SCRubberBandMode {
public:
    using SCRubberBandMode::SCRubberBandMode;
    SCRubberRectangleMode(const SCRubberRectangleMode&) = default;

    void DrawXOR() override;
    SCMode* Clone() override { return new SCRubberRectangleMode(*this); }
};
