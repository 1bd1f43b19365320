// The interaction modes of the differential-equation graph window: pan,
// the cursor modes (point: free by pixels; value: snapped to the field's
// sample points; trace: snapped to the computed curves and stepping along
// them) and the add-flow and edit-flow (select) modes that place and move
// start points. Every mode shows its cursor's coordinates in the status
// bar and pans with the arrow keys.
//
// A copy of a mode (the handle's copy on write) shares the on-screen
// cursor and the pan capture with the original by count, so that neither
// is released twice.
#pragma once

#include <memory>

#include "apps/graphics/SVector.h"
#include "mathedit/windows/SCWMode.h"
#include "toolkit/kit/QDGeometry.h"
#include "toolkit/kit/KitScreen.h"

class GeomWindow;
class VFieldGraphWindow;
class VGraphCursor;
class VPointCursor;

class VFieldMode : public SCWMode {
public:
    explicit VFieldMode(GeomWindow* w);
    VFieldMode(const VFieldMode& other) = default;

    int OnExtendedKeyEvent(SCEvent& e) override;
    virtual void CursorOff() {}
    virtual void OnResize() {}
    // Arrow keys: pans the window by (20·dx, −20·dy) pixels.
    virtual bool Pan(int dx, int dy);

    // "t,x:", "t,y:" or "x,y:" and the world point, or nothing when clear
    // or the point is not real.
    void UpdateStatusMessage(bool clear);
    // The status text of a point for an axis mode (1 t,x; 2 t,y; else x,y).
    static QDString StatusText(const s_vector& p, bool clear, int axisMode);
    // Picture plot's axis mode while its graph window is active, else 0.
    static int AxisMode();
    // The differential-equation graph window, or null when the mode runs
    // on another graph window (picture plot's trace).
    VFieldGraphWindow* Window() const;
    GeomWindow* Geom() const;
    QDPoint ClientOrigin() const;

    unsigned char keyGuard = 0;
    s_vector vectorValue;
    s_vector worldPoint;
    QDPoint screenPoint;
    unsigned char penHeld = 0;
    unsigned char spare = 0;
};

class VFieldPanMode : public VFieldMode {
public:
    using VFieldMode::VFieldMode;
    int Id() override { return 914; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new VFieldPanMode(*this); }

    QDPoint lastPoint;
    std::shared_ptr<KitCapture> capture;
};

class VFieldCursorMode : public VFieldMode {
public:
    explicit VFieldCursorMode(GeomWindow* w);
    VFieldCursorMode(GeomWindow* w, const QDPoint& start);
    VFieldCursorMode(const VFieldCursorMode& other) = default;

    virtual void Move(int dx, int dy) = 0;
    virtual void Snap();
    // Whether the point stands on a stored curve point (its world point is
    // then that point's value).
    virtual bool OnCurve() const { return false; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void CursorOff() override;
    void OnResize() override;
    bool Pan(int dx, int dy) override;

    // Creates the cross-hair at the screen point, shows it and the status.
    void StartCursor();
    void RecentreCursor();
    VGraphCursor* Cursor() const { return cursor.get(); }

    std::shared_ptr<VGraphCursor> cursor;
};

class VFieldPointMode : public VFieldCursorMode {
public:
    explicit VFieldPointMode(GeomWindow* w);
    VFieldPointMode(GeomWindow* w, const QDPoint& start);
    int Id() override { return 903; }
    void Move(int dx, int dy) override;
    SCWMode* Clone() override { return new VFieldPointMode(*this); }

protected:
    struct NoCursor {};
    VFieldPointMode(GeomWindow* w, NoCursor);
};

class VFieldValueMode : public VFieldCursorMode {
public:
    explicit VFieldValueMode(GeomWindow* w);
    VFieldValueMode(GeomWindow* w, const QDPoint& start);
    int Id() override { return 1018; }
    void Snap() override;
    void Move(int dx, int dy) override;
    SCWMode* Clone() override { return new VFieldValueMode(*this); }
};

class VFieldTraceMode : public VFieldCursorMode {
public:
    explicit VFieldTraceMode(GeomWindow* w);
    int Id() override { return 915; }
    void Snap() override;
    void Move(int dx, int dy) override;
    bool OnCurve() const override { return flowLine >= 0 && point >= 0; }
    SCWMode* Clone() override { return new VFieldTraceMode(*this); }

    int flowLine = -1;
    int point = -1;
};

class VFieldAddFlowMode : public VFieldPointMode {
public:
    explicit VFieldAddFlowMode(VFieldGraphWindow* w, bool edit = false);
    VFieldAddFlowMode(const VFieldAddFlowMode& other) = default;
    ~VFieldAddFlowMode() override;
    int Id() override { return 910; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new VFieldAddFlowMode(*this); }

    int picked = -1;
    QDPoint pickOffset;
    unsigned char edit = 0;
    unsigned char follow = 0;
    std::shared_ptr<VPointCursor> pointCursor;
};

class VFieldEditFlowMode : public VFieldAddFlowMode {
public:
    explicit VFieldEditFlowMode(VFieldGraphWindow* w) : VFieldAddFlowMode(w, true) {}
    int Id() override { return 917; }
    SCWMode* Clone() override { return new VFieldEditFlowMode(*this); }
};
