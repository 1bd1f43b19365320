// The pen modes that draw new figures in the geometry view: a point per tap,
// and two-point figures (segment, line, ray, vector; a circle from its
// centre) drawn as a tap for the first point and a press-drag-release for
// the second, with a rubber band or circle while the pen moves; arcs,
// ellipses and central conics go on to a third point, and polygons chain
// sides until one ends on the first vertex. The window turns the screen
// points into world positions and asks the document for the figure.
#pragma once

#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SVector.h"
#include "core/streams/QDLinkableObject.h"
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
    // bar; lifted, the status line clears.
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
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
    // The tool's command id.
    int Id() override { return kind == 6 ? 2047 : kind == 11 ? 2051 : kind == 13 ? 2050 : 2049; }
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

// An arc: the centre tapped, a drag to its start (the circle stays shown),
// then a press-drag-release to where it ends.
class CreateArcMode : public CreateCircleMode {
public:
    enum : int { kId = 2027 };
    using CreateCircleMode::CreateCircleMode;
    int Id() override { return kId; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    bool AfterLButtonUp(QDPoint centre, QDPoint p) override;
    // With the start set: its circle, the centre's marker and the two
    // radii to the start and to the pen.
    void DrawXOR() override;
    SCWMode* Clone() override { return new CreateArcMode(*this); }

    bool secondSet = false;
    QDPoint second;
};

// A closed chain of segments: each side drawn as the segment tool draws
// one, the next starting where the last ended, until a side ends on the
// first vertex.
class CreatePolygonMode : public SnappablePointMode {
public:
    enum : int { kId = 2038 };
    using SnappablePointMode::SnappablePointMode;
    CreatePolygonMode(const CreatePolygonMode& o)
        : SnappablePointMode(o), first(o.first), state(o.state), firstVertex(o.firstVertex) {}
    int Id() override { return kId; }
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    void DrawXOR() override;
    SCWMode* Clone() override { return new CreatePolygonMode(*this); }

    QDPoint first;
    // -1 idle, 0 the first vertex, n the side being drawn.
    int state = -1;
    SCGObject firstVertex;
    gob_list sides;
};

// A figure of three points: the first two as the segment tool takes them,
// then a press-drag-release that places the third, shown as it goes.
class CreateThirdPointMode : public CreateLineMode {
public:
    explicit CreateThirdPointMode(GeometryModuleWindow* owner) : CreateLineMode(owner, 10) {}
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    void OnMouseExitEvent(SCEvent& e) override;
    // The third point follows the pen; true when it moved.
    virtual bool FollowPen(QDPoint pen);
    // Makes the figure once the pen lets go at pen.
    virtual void Finish(QDPoint pen) = 0;

    bool third_phase = false;
    QDPoint thirdPoint;
};

// An ellipse: its centre tapped, a drag to the end of the major axis, then
// the pen fixes the minor axis, kept on the line through the centre at
// right angles to the major one.
class CreateEllipseMode : public CreateThirdPointMode {
public:
    enum : int { kId = 2030 };
    using CreateThirdPointMode::CreateThirdPointMode;
    int Id() override { return kId; }
    bool AfterLButtonUp(QDPoint centre, QDPoint p) override;
    // In the third phase: the half axes from the centre.
    void DrawXOR() override;
    SCWMode* Clone() override { return new CreateEllipseMode(*this); }
    // The third point follows the pen projected onto the minor axis.
    bool FollowPen(QDPoint pen) override;
    void Finish(QDPoint pen) override;

    QDPoint centre, secondPoint;
    s_vector minorAxis;
    s_point worldCentre, worldSecond;
    // The third point as projected, exactly on the minor axis.
    s_point worldThird;
};

// A central conic of its kind from three points: an ellipse or a
// hyperbola by its foci and a point on it, a parabola by two points of its
// directrix and its focus.
class CreateCentralConicMode : public CreateThirdPointMode {
public:
    CreateCentralConicMode(GeometryModuleWindow* owner, int conicType)
        : CreateThirdPointMode(owner), conicType(conicType) {}
    int Id() override { return conicType == 0 ? 2031 : conicType == 1 ? 2032 : 2033; }
    bool AfterLButtonUp(QDPoint a, QDPoint b) override;
    // In the third phase: the directrix and the focus of a parabola, else
    // the lines from both points to the pen.
    void DrawXOR() override;
    SCWMode* Clone() override { return new CreateCentralConicMode(*this); }
    void Finish(QDPoint pen) override;

    QDPoint firstPoint, secondPoint;
    s_point worldFirst, worldSecond;
    int conicType;
};
