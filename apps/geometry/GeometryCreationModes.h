// The pen modes that draw new figures in the geometry view: a point per tap,
// and two-point figures (segment, line, ray, vector; a circle from its
// centre) drawn as a tap for the first point and a press-drag-release for
// the second, with a rubber band or circle while the pen moves. The window turns the screen points into world
// positions and asks the document for the figure.
#pragma once

#include "mathedit/windows/SCWRubberBandMode.h"

class GeometryModuleWindow;

// The pen of every creation mode: the band follows it; leaving the view
// ends an unfinished drag.
class SnappablePointMode : public SCWRubberBandMode {
public:
    explicit SnappablePointMode(GeometryModuleWindow* owner) : geometry(owner) {}
    SnappablePointMode(const SnappablePointMode&) = default;

    void OnMouseEnterEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    // The pen shows what a point there snaps to, and says so in the status
    // bar.
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    // A point marker at the band's end.
    void DrawXOR() override;

    GeometryModuleWindow* geometry;
};

class CreatePointMode : public SnappablePointMode {
public:
    enum : int { kId = 2048 };
    using SnappablePointMode::SnappablePointMode;
    int Id() override { return kId; }
    // One point per tap, where the pen lifts.
    void OnLButtonUpEvent(SCEvent& e) override;
    SCWMode* Clone() override { return new CreatePointMode(*this); }
};

class DoubleSnappablePointMode : public SnappablePointMode {
public:
    enum State : int { kIdle = -1, kFirst = 0, kSecond = 1 };
    using SnappablePointMode::SnappablePointMode;

    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent&) override { return state != kIdle; }
    int OnExtendedKeyEvent(SCEvent&) override { return state != kIdle; }
    // The marker while the first point is placed, the band from the first
    // point after it.
    void DrawXOR() override;
    // True when the figure is finished.
    virtual bool AfterLButtonUp(QDPoint, QDPoint) { return true; }

    QDPoint first;
    int state = kIdle;
};

class CreateLineMode : public DoubleSnappablePointMode {
public:
    // kind: 10 segment, 6 line, 11 ray, 13 vector.
    CreateLineMode(GeometryModuleWindow* owner, int kind) : DoubleSnappablePointMode(owner), kind(kind) {}
    int Id() override { return 2000 + kind; }
    void OnLButtonDownEvent(SCEvent& e) override;
    bool AfterLButtonUp(QDPoint a, QDPoint b) override;
    SCWMode* Clone() override { return new CreateLineMode(*this); }

    int kind;
};

// A circle: the centre tapped, then a drag to a point on it.
class CreateCircleMode : public DoubleSnappablePointMode {
public:
    enum : int { kId = 2028 };
    using DoubleSnappablePointMode::DoubleSnappablePointMode;
    int Id() override { return kId; }
    void OnLButtonDownEvent(SCEvent& e) override;
    bool AfterLButtonUp(QDPoint centre, QDPoint p) override;
    // While dragging, the circle about the first point through the pen and
    // the centre's marker.
    void DrawXOR() override;
    SCWMode* Clone() override { return new CreateCircleMode(*this); }
    // The preview's radius in pixels: never below 2.
    static int PreviewRadius(QDPoint centre, QDPoint p);
};
